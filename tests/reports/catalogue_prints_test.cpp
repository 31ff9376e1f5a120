// Every catalogue text a page prints is one the start-up check measures: every walk runs on a copy
// of its catalogue whose texts carry a mark, and every stamp of its exports, and of both report
// kinds composed where it ends, that carries the mark is a text the check measured in that field,
// printed whole. A field fed by a catalogue column the check does not read fails here.

#include "databasefile.h"

#include "app/walkrunner.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "reports/compose.h"
#include "cataloguecheck/printedtexts.h"
#include "reports/engine/layout.h"
#include "reports/engine/stamp.h"
#include "reports/reports.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace reports;
using namespace cataloguecheck;

namespace {

// The mark every catalogue text carries: a visible character no text of the sample holds.
const QString mark = u"¤"_s;

// The texts a maker writes, which the program shows and prints: every text column of the
// catalogues but the ones it matches with its own values or across tables (solution-type codes,
// the roof's construction element, the slab type, the keys of the installation-room tables).
QString markingStatements(db::Connection &cnn, QSet<QString> &marked)
{
    static const QSet<QString> keys = {u"codigo_solucion_tipo"_s, u"elem_constr"_s};
    QString sql;
    for (db::RecordSet rs = cnn.execute(
             u"SELECT m.name AS t, p.name AS c FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type = 'table' "
             "AND p.type LIKE 'TEXT%' AND m.name NOT GLOB '[0-9]*' ORDER BY m.name, p.cid"_s);
         !rs.eof(); rs.moveNext()) {
        const QString table = rs.field(u"t"_s).toText();
        const QString column = rs.field(u"c"_s).toText();
        if (keys.contains(column.toLower()) || column.startsWith(u"Campo"_s)
            || (table == u"Descripciones_Part_hori"_s && column == u"temp"_s))
            continue;
        for (db::RecordSet values = cnn.execute(u"SELECT DISTINCT \"%1\" AS v FROM \"%2\""_s.arg(column, table));
             !values.eof(); values.moveNext())
            marked.insert(values.field(u"v"_s).textOrEmpty());
        sql += u"UPDATE \"%1\" SET \"%2\" = \"%2\" || '%3' WHERE coalesce(\"%2\", '') <> '';\n"_s.arg(table, column, mark);
    }
    return sql;
}

std::vector<std::string> walks()
{
    std::vector<std::string> names;
    const QDir base(QStringLiteral(ARCILEX_TEST_WALKS_DIR));
    const QDir here = QFileInfo(QString::fromUtf8(__FILE__)).dir();
    for (const QDir &dir : {base, QDir(base.filePath(u"catalogues"_s)), QDir(here.filePath(u"projects"_s)),
                            QDir(here.filePath(u"catalogues"_s))})
        for (const QFileInfo &file : dir.entryInfoList({u"*.walk"_s}, QDir::Files, QDir::Name))
            names.push_back(file.absoluteFilePath().toStdString());
    return names;
}

// Every character of a text, its line breaks and blanks aside: a text and its fitting into a box.
QString characters(QString text)
{
    return text.remove(u"\r\n"_s).remove(u' ');
}

struct Stamped
{
    QString picture;
    QString kind;
    int x = 0, y = 0;
    QString text;
    QRect box; // empty where the export's record does not keep it
};

class CataloguePrints : public ::testing::TestWithParam<std::string>
{
};

TEST_P(CataloguePrints, EveryMarkedStampIsATextTheCheckMeasured)
{
    const QString source = QString::fromStdString(GetParam());
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(u'\n');
    const QString sql = catalogueChanges(text);

    QTemporaryDir dir;
    ASSERT_NO_FATAL_FAILURE(makeChangedProgramFolder(dir.path(), sql));
    const QString database = QDir(dir.path()).filePath(u"BaseDatos.sqlite"_s);
    QSet<QString> marked;
    QString marking;
    {
        db::Connection cnn;
        cnn.open(database);
        marking = markingStatements(cnn, marked);
    }
    ASSERT_NO_FATAL_FAILURE(writeDatabase(database, marking));

    // The walk picks the marked texts it picked before.
    static const QRegularExpression pick(u"^(pick \\S+ )\"(.*)\"\\s*$"_s);
    int last = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto m = pick.match(lines[i]); m.hasMatch() && marked.contains(m.captured(2)))
            lines[i] = m.captured(1) + u'"' + m.captured(2) + mark + u'"';
        const QString t = lines[i].trimmed();
        if (!t.isEmpty() && !t.startsWith(u'#'))
            last = int(i + 1);
    }
    const QString walk = QDir(dir.path()).filePath(u"marked.walk"_s);
    QFile out(walk);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines.join(u'\n').toUtf8());
    out.close();

    std::vector<Stamped> stamped;
    bool composed = false;
    desktop::setProgramFolder(dir.path());
    walk::runFile(walk, [&](AppContext &ctx, int line) {
        // What an export of the walk wrote.
        if (line > 0 && lines[line - 1].trimmed().startsWith(u"press Paso18_Image"_s) && !ctx.report.running) {
            for (qsizetype p = 0; p < ctx.report.pictures.size() && size_t(p) < ctx.report.stamped.size(); ++p)
                for (const ExportState::Stamped &s : ctx.report.stamped[size_t(p)])
                    stamped.push_back({ctx.report.pictures[p], ctx.report.TipoInforme, s.x, s.y, s.text, {}});
        }
        // Both kinds of the whole report where the walk ends at the report step.
        if (line == last && ctx.form1 && ctx.form1->Menu_Pasos(19).enabled()) {
            composed = true;
            for (const QString &kind : {u"arcx"_s, u"dbh"_s}) {
                ctx.report.TipoInforme = kind;
                ctx.report.NumPagina = 0;
                ctx.report.GrosorLinea = 3;
                Recording r;
                composeReport(ctx, r, 0);
                for (const Page &page : r.pages)
                    for (const Operation &op : page.operations)
                        if (const auto *s = std::get_if<Stamp>(&op))
                            stamped.push_back({page.picture, kind, s->x, s->y, s->text, s->box});
            }
        }
    });
    desktop::setProgramFolder({});

    db::Connection cnn;
    cnn.open(database);
    const Catalogue catalogue = Catalogue::compiled();
    const QHash<QString, QSet<QString>> measured = catalogueTextsPrinted(cnn, catalogue);
    int checked = 0;
    for (const Stamped &s : stamped) {
        if (!s.text.contains(mark))
            continue;
        const std::string where = s.picture.toStdString() + " (" + std::to_string(s.x) + ", " + std::to_string(s.y)
                                  + ") " + s.kind.toStdString() + ": " + s.text.toStdString();
        EXPECT_FALSE(s.text.contains(u'…')) << where;
        const Layout *layout = catalogue.forPicture(s.picture);
        ASSERT_TRUE(layout) << where;
        bool found = false;
        for (const Field &field : layout->fields) {
            const QRect room = fieldRoom(field);
            // A field below another goes down as far as that one reached.
            if (room.x() != s.x || (room.y() != s.y && (field.below.isEmpty() || s.y < room.y())))
                continue;
            if (!s.box.isEmpty() && s.box.size() != room.size())
                continue;
            for (const QString &text : measured.value(s.picture + u'\n' + field.name)) {
                if (!text.startsWith(s.kind + u'\n'))
                    continue;
                const QString printed = text.mid(s.kind.size() + 1);
                if (characters(printed) == characters(s.text)
                    && fitText(printed, field.font, field.points, room.size()).text == s.text) {
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
        EXPECT_TRUE(found) << "the check does not measure " << where;
        ++checked;
    }
    if (composed) {
        EXPECT_GT(checked, 0) << "the report printed no catalogue text";
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, CataloguePrints, ::testing::ValuesIn(walks()),
                         [](const ::testing::TestParamInfo<std::string> &info) {
                             const QFileInfo file(QString::fromStdString(info.param));
                             QString name = file.dir().dirName() + u'_' + file.completeBaseName();
                             name.replace(QRegularExpression(u"[^A-Za-z0-9]"_s), u"_"_s);
                             return name.toStdString();
                         });

} // namespace
