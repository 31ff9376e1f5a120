// The start-up notice sends a maker to the pages that cannot print a text whole: each report page
// by its printed title, with where it prints as the reports of projects of one facade and of three
// print it.

#include "cutastold.h"
#include "databasefile.h"
#include "reporttest.h"

#include "platform/db/database.h"
#include "cataloguecheck/printedtexts.h"
#include "cataloguecheck/words.h"
#include "reports/engine/layout.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;
using namespace reports;
using namespace cataloguecheck;

namespace {

class CutTextPages : public TypeReportTest
{
public:
    CutTextPages()
        : TypeReportTest(u"01 Edificios en altura"_s)
    {
    }
};

// The title printed in a page's band.
QString titleOf(const Catalogue &catalogue, const QString &picture)
{
    for (const Artwork &a : catalogue.forPicture(picture)->artwork)
        if (a.kind == Artwork::Band)
            return a.text.simplified();
    return {};
}

TEST_F(CutTextPages, ARoofAndASlabAreNamedAsTheReportsPrintThem)
{
    const QString roof = u"Forjado unidireccional de viguetas pretensadas de hormigón y bovedillas cerámicas "
                         "aligeradas, con capa de compresión de hormigón armado de 5 cm y mallazo electrosoldado, "
                         "según ensayo de laboratorio acreditado"_s;
    const QString slab = roof + u", con canto total de 25+5 cm y recrecido de mortero de cemento de 4 cm"_s;
    const QString database = QDir(dir.path()).filePath(u"Changed.sqlite"_s);
    ASSERT_TRUE(QFile::copy(QDir(QString::fromUtf8(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"BaseDatos.sqlite"_s), database));
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    writeDatabase(database, u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = '%1' WHERE Codigo_subtipos = "
                            "'QB01.1'; UPDATE Descripciones_Part_hori SET Soportes_resistentes = '%2' WHERE "
                            "Codigo_subtipos = 'PH01.1';"_s.arg(roof, slab));
    const Catalogue catalogue = Catalogue::compiled();
    db::Connection cnn;
    cnn.open(database);
    // The report pages the notice names for the two texts: by title, with where they print.
    QHash<QString, QString> named;
    static const QRegularExpression page(u"de la página «([^»]+)» del informe \\(([^)]*)\\)$"_s);
    for (const CutText &c : cutCatalogueTexts(cnn, catalogue))
        for (const QString &place : placesInWords(c.places))
            if (place.contains(u" del informe"_s)) {
                const auto m = page.match(place);
                ASSERT_TRUE(m.hasMatch()) << place.toStdString();
                named.insert(m.captured(1), m.captured(2));
            }
    cnn.close();
    ASSERT_EQ(QStringList(named.keys()).size(), 2) << QStringList(named.keys()).join(u", "_s).toStdString();
    ASSERT_TRUE(named.contains(u"Cubiertas"_s) && named.contains(u"Forjados"_s));

    // The titles of the pages a notice says a page follows.
    const QHash<QString, QStringList> follows = {
        {u"las páginas de las fachadas"_s, {u"Fachadas"_s, u"Fachadas (continuación)"_s}},
        {u"la página de la tabiquería"_s, {u"Tabiquería"_s}},
    };
    const QStringList reports = {u"edificios en altura"_s, u"adosados"_s, u"adosados independientes"_s,
                                 u"vivienda aislada"_s};
    for (int type = 0; type < 4; ++type) {
        for (const int facades : {1, 3}) {
            const QStringList printed = sequence(everyPart(type, facades));
            for (auto it = named.cbegin(); it != named.cend(); ++it) {
                SCOPED_TRACE(reports[type].toStdString() + ", " + std::to_string(facades) + " facades: «"
                             + it.key().toStdString() + "» (" + it.value().toStdString() + ")");
                qsizetype at = 0;
                while (at < printed.size() && titleOf(catalogue, printed[at]) != it.key())
                    ++at;
                ASSERT_LT(at, printed.size()) << "not printed";
                // Where it prints in this building type's report: the same in every one, or named for it.
                QString where = it.value();
                const QRegularExpression forType(u"(página \\d+) en %1(,| y |$)"_s.arg(reports[type]));
                if (const auto m = forType.match(where); m.hasMatch())
                    where = m.captured(1);
                if (const auto number = QRegularExpression(u"^página (\\d+)$"_s).match(where); number.hasMatch()) {
                    EXPECT_EQ(at + 1, number.captured(1).toInt());
                } else {
                    ASSERT_TRUE(where.startsWith(u"tras "_s) && follows.contains(where.mid(5)));
                    ASSERT_GT(at, 0);
                    EXPECT_TRUE(follows[where.mid(5)].contains(titleOf(catalogue, printed[at - 1])))
                        << "after «" << titleOf(catalogue, printed[at - 1]).toStdString() << "»";
                }
            }
        }
    }
}

} // namespace
