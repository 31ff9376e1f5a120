// Every solution type of the sample catalogue, chosen on the real chooser with its longest
// leaves and supports, as the report and the form print it: one " + " between the pieces of its
// layer formula whatever the captions end with, and every text in its box at the box's size.

#include "cutastold.h"
#include "databasefile.h"

#include "chooser/chooser.h"
#include "platform/db/database.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/useractions.h"
#include "reports/compose.h"
#include "reports/dbhr.h"
#include "cataloguecheck/printedtexts.h"
#include "reports/engine/stamp.h"
#include "reports/flow.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace reports;
using namespace cataloguecheck;

namespace {

class CatalogueFormulas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString copy = QDir(dir.path()).filePath(u"BaseDatos.sqlite"_s);
        ASSERT_TRUE(QFile::copy(QDir(QString::fromUtf8(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"BaseDatos.sqlite"_s), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_NO_FATAL_FAILURE(addEmptyPictureFolder(dir.path()));
        desktop::setProgramFolder(dir.path());
        desktop::setBeepHook([] {});
        ctx = std::make_unique<AppContext>();
        ASSERT_TRUE(shell::startUp(*ctx));
        for (int i = 0; i <= 3; ++i)
            ctx->form1->Paso01_Option01(i).setValue(i == 0 ? 1 : 0);
        ctx->form1->Datos_Text01(0).setText(u"Torre"_s);
        ctx->report.GrosorLinea = 3;
    }

    void TearDown() override
    {
        ctx.reset();
        desktop::setProgramFolder({});
        desktop::setBeepHook({});
        EXPECT_TRUE(modal.unexpected().isEmpty()) << modal.unexpected().join(u", "_s).toStdString();
    }

    // The chooser opened for a step, tab and type as the second-level button opens it; work runs
    // while it is shown. False when the page had nothing to offer: the user was told, the
    // chooser closed.
    bool open(int paso, int tab, int familia, const std::function<void()> &work)
    {
        chooser::Form3 &f3 = *ctx->form3;
        f3.Form3_Paso = paso;
        f3.Form3_Pestana = tab;
        f3.Form3_Familia = familia;
        bool offered = true;
        modal.then([&](ui::Form &window) {
            if (&window != ctx->form3.get()) {
                // The notice of a type without a subtype that meets the requirement.
                offered = false;
                window.hide();
                modal.then([](ui::Form &chooser) { chooser.hide(); });
                return;
            }
            work();
            if (window.visible())
                window.hide();
        });
        chooser::ANivel2_Image01_Click(*ctx);
        return offered;
    }

    // The user picks the longest item of a combo that offers any; returns what was picked.
    QString pickLongest(ui::ComboBox &combo)
    {
        if (!combo.visible() || !combo.enabled() || combo.listCount() == 0)
            return {};
        int longest = 0;
        for (int i = 1; i < combo.listCount(); ++i)
            if (combo.list(i).size() > combo.list(longest).size())
                longest = i;
        const QString why = ui::user::pick(combo, longest);
        EXPECT_TRUE(why.isEmpty()) << why.toStdString();
        return combo.text();
    }

    // The page composed for a tab with flags, in the report kind.
    Page compose(const QString &picture, int tab, const QStringList &flags, const QString &kind,
                 const QHash<QString, QString> &values = {})
    {
        ctx->report.TipoInforme = kind;
        ctx->report.NumPagina = 0;
        Recording r;
        PageCycle pc(*ctx, r, catalogue);
        Scope s;
        s.tab = tab;
        s.flags = flags;
        s.values = values;
        pc.page(picture, s);
        return r.pages.front();
    }

    const Catalogue catalogue = Catalogue::compiled();
    QTemporaryDir dir;
    ui::user::ModalScript modal;
    std::unique_ptr<AppContext> ctx;
};

// What one type printed.
struct Printed
{
    QString where;   // "QB14 on 01 Edificios en altura/Pag 04.jpg"
    QString formula; // as stamped
    QStringList leaves; // the leaves and supports picked, as the stamp prints them
};

// One " + " between two pieces: no "+" without its blanks, none doubled, none at either end, and
// every leaf or support picked stands between two of them (or at an end).
void expectJoined(const Printed &p)
{
    const std::string where = p.where.toStdString() + ": " + p.formula.toStdString();
    static const QRegularExpression badPlus(u"[^ ]\\+|\\+[^ ]|  \\+|\\+  |\\+ \\+"_s);
    EXPECT_FALSE(badPlus.match(p.formula).hasMatch()) << where;
    EXPECT_FALSE(p.formula.startsWith(u'+') || p.formula.endsWith(u'+') || p.formula.startsWith(u' ')) << where;
    for (const QString &leaf : p.leaves) {
        const QString framed = u" + "_s + p.formula + u" + "_s;
        EXPECT_TRUE(framed.contains(u" + "_s + leaf + u" + "_s)) << where << " leaf " << leaf.toStdString();
    }
}

// Every stamp of the page drawn at its field's own size and whole: the box holds it.
void expectInBoxes(const Page &page, const Catalogue &catalogue, const QString &what)
{
    const Layout *layout = catalogue.forPicture(page.picture);
    ASSERT_TRUE(layout);
    for (const Operation &op : page.operations) {
        const auto *s = std::get_if<Stamp>(&op);
        if (!s || s->y > 1500)
            continue; // the footer has tests of its own
        int points = 0;
        for (const Field &f : layout->fields)
            if (fieldRoom(f) == s->box)
                points = f.points;
        EXPECT_EQ(s->points, points) << what.toStdString() << " (" << s->x << "," << s->y << ") " << s->text.toStdString();
        EXPECT_FALSE(s->text.contains(u'…')) << what.toStdString() << " " << s->text.toStdString();
    }
}

const Stamp *stampAt(const Page &page, int x, int y)
{
    for (const Operation &op : page.operations)
        if (const auto *s = std::get_if<Stamp>(&op); s && s->x == x && s->y == y)
            return s;
    return nullptr;
}

} // namespace

TEST_F(CatalogueFormulas, EnvelopeTypesJoinTheirFormulasAndFitTheirBoxes)
{
    chooser::Form3 &f3 = *ctx->form3;
    // Detached houses: no single-leaf facade is held back, so every type lists its subtypes.
    for (int i = 0; i <= 3; ++i)
        ctx->form1->Paso01_Option01(i).setValue(i == 3 ? 1 : 0);
    const QString tall = u"01 Edificios en altura/Pag "_s;
    struct Element
    {
        QString table, code; // the catalogue and its type code before the number ("MT 0")
        int paso, types;
        QStringList pages;   // the report's pages of the element, the first with the formula
        QPoint reportAt;
        QString formPage;    // the form's page, its formula at (482, 384); none for ground walls
        std::function<QStringList()> choose; // picks on the open page; returns the leaves picked
    };
    const std::vector<Element> elements = {
        {u"Descripciones_Fachadas"_s, u"FC"_s, 2, 28, {tall + u"02.jpg"_s, tall + u"03.jpg"_s}, {359, 1193},
         u"00 DBHR/DBHR016.jpg"_s,
         [&] {
             const QStringList leaves = {pickLongest(f3.Paso02_FC_Combo01(1)), pickLongest(f3.Paso02_FC_Combo02(1))};
             pickLongest(f3.Paso02_FC_Combo03(1));
             f3.Paso02_FC_OptBut02_2(1).setValue(true); // the report prints its caption of two lines
             return leaves;
         }},
        {u"Descripciones_Cubiertas"_s, u"QB"_s, 3, 15, {tall + u"04.jpg"_s}, {125, 1030}, u"00 DBHR/DBHR017.jpg"_s,
         [&] { return QStringList{pickLongest(f3.Paso03_QB_Combo01(1))}; }},
        {u"Descripciones_Medianerias"_s, u"ME"_s, 4, 7, {tall + u"05.jpg"_s}, {359, 840}, u"00 DBHR/DBHR015.jpg"_s,
         [&] { return QStringList{pickLongest(f3.Paso04_ME_Combo01(1)), pickLongest(f3.Paso04_ME_Combo02(1))}; }},
        {u"Descripciones_Muros_Cto_Terreno"_s, u"MT "_s, 5, 3, {tall + u"06.jpg"_s}, {359, 893}, QString(),
         [&] { return QStringList{pickLongest(f3.Paso05_MT_Combo01(1)), pickLongest(f3.Paso05_MT_Combo02(1))}; }},
        {u"Descripciones_Suelos_Cto_Aire_ext"_s, u"SA"_s, 6, 1, {tall + u"07.jpg"_s}, {125, 852}, u"00 DBHR/DBHR018.jpg"_s,
         [&] { return QStringList{pickLongest(f3.Paso06_ST_Combo01(1))}; }},
    };
    int printed = 0;
    for (const Element &e : elements) {
        QStringList codes; // the types the sample has rows of
        for (db::RecordSet rs = ctx->cnn.execute(u"SELECT DISTINCT Codigo_solucion_tipo FROM "_s + e.table); !rs.eof();
             rs.moveNext())
            codes << rs.field(u"Codigo_solucion_tipo"_s).toText();
        for (int n = 1; n <= e.types; ++n) {
            const QString code = e.code + (n < 10 ? u"0"_s : QString()) + QString::number(n);
            if (!codes.contains(code, Qt::CaseInsensitive))
                continue;
            QStringList leaves;
            if (!open(e.paso, 1, n, [&] { leaves = e.choose(); }))
                continue; // the main window offers no such type
            leaves.removeAll(QString());
            ASSERT_FALSE(leaves.isEmpty()) << code.toStdString();
            for (QString &leaf : leaves)
                leaf = stampText(leaf, u"arcx"_s); // "canto 25+5" prints "canto 25 + 5"

            // The report's pages with the answer "Si", then the form's page, in both kinds.
            const QHash<QString, QString> values = e.paso == 2 ? flow::facadeScope(*ctx, 1).values : QHash<QString, QString>();
            QString wide, wideCell;
            for (const QString &kind : {u"arcx"_s, u"dbh"_s}) {
                for (const QString &picture : e.pages)
                    expectInBoxes(compose(picture, 1, {u"si"_s}, kind, values), catalogue,
                                  code + u" on "_s + picture + u" "_s + kind);
                const Page report = compose(e.pages.front(), 1, {u"si"_s}, kind, values);
                const Stamp *formula = stampAt(report, e.reportAt.x(), e.reportAt.y());
                ASSERT_TRUE(formula) << code.toStdString();
                const Stamp *cell = nullptr;
                Page form;
                if (!e.formPage.isEmpty()) {
                    form = compose(e.formPage, 1, {}, kind);
                    expectInBoxes(form, catalogue, code + u" on "_s + e.formPage + u" "_s + kind);
                    cell = stampAt(form, 482, 384);
                    ASSERT_TRUE(cell) << code.toStdString();
                }
                if (kind == u"arcx"_s) {
                    wide = formula->text;
                    expectJoined({code + u" on "_s + e.pages.front(), wide, leaves});
                    if (cell) {
                        wideCell = cell->text;
                        expectJoined({code + u" on "_s + e.formPage, wideCell, leaves});
                    }
                    ++printed;
                } else {
                    // The other kind prints the same formula, only its long ones without blanks.
                    EXPECT_TRUE(formula->text == wide || formula->text == QString(wide).replace(u" + "_s, u"+"_s))
                        << formula->text.toStdString();
                    if (cell) {
                        EXPECT_TRUE(cell->text == wideCell || cell->text == QString(wideCell).replace(u" + "_s, u"+"_s))
                            << cell->text.toStdString();
                    }
                }
            }
            if (code == u"QB14"_s) {
                EXPECT_EQ(wide, u"T + (I) + CR + TC + AT + "_s + leaves.value(0) + u" + RF"_s);
            }
        }
    }
    // Every type the sample offers was printed: all but the few it leaves without subtypes.
    EXPECT_GE(printed, 45);
}

// The separating walls of steps 7 and 10 (PV03 to PV05), the interior partitions of step 13
// (PV01, PV02) and the base slab (PH01), with their longest leaves and support: the report's
// page and the form's cell.
TEST_F(CatalogueFormulas, PartitionTypesJoinTheirFormulasAndFitTheirBoxes)
{
    chooser::Form3 &f3 = *ctx->form3;
    struct Case
    {
        int paso, familia;
        QString page;
        QPoint at;
        std::vector<ui::ComboBox *> combos; // in the order the page chains them
    };
    const QString tall = u"01 Edificios en altura/Pag "_s;
    const std::vector<Case> cases = {
        {7, 3, tall + u"08.jpg"_s, {362, 772}, {&f3.Paso07_PV_Combo02, &f3.Paso07_PV_Combo03}},
        {7, 4, tall + u"08.jpg"_s, {362, 772}, {&f3.Paso07_PV_Combo02, &f3.Paso07_PV_Combo03}},
        {7, 5, tall + u"08.jpg"_s, {362, 772}, {&f3.Paso07_PV_Combo01, &f3.Paso07_PV_Combo02, &f3.Paso07_PV_Combo03}},
        {10, 3, tall + u"12.jpg"_s, {362, 772}, {&f3.Paso10_PV_Combo02, &f3.Paso10_PV_Combo03}},
        {13, 1, tall + u"16.jpg"_s, {125, 800}, {&f3.Paso13_PV_Combo03}},
        {13, 2, tall + u"16.jpg"_s, {125, 800}, {&f3.Paso13_PV_Combo03}},
        {14, 1, tall + u"17.jpg"_s, {125, 764}, {&f3.Paso14_PH_Combo01}},
    };
    // Every support of the slab catalogue is admitted.
    ctx->state.Paso14_Admite_lho = ctx->state.Paso14_Admite_ubc = ctx->state.Paso14_Admite_ubh = true;
    for (const Case &c : cases) {
        const std::string name = "step " + std::to_string(c.paso) + (c.paso == 14 ? " PH0" : " PV0") + std::to_string(c.familia);
        ctx->form1->Menu_Pasos(c.paso).setEnabled(true);
        // Every wall reaches what the tables ask: every leaf is offered. Set before each opening,
        // since a page clears the later steps and their lists.
        for (auto *list : {&ctx->req.Paso07_Consulta1_PV03_Ra_Pared, &ctx->req.Paso07_Consulta1_PV04y5_Ra_Pared,
                           &ctx->req.Paso10_Consulta1_PV03_Ra_Pared})
            *list = {0, 1, 0, 0, 0};
        if (c.paso == 14) {
            // The slab is searched for the partition accepted on step 13.
            ctx->state.Paso13_PV_Familia = 2;
            ctx->state.acceptedType[13][0] = 2;
        }
        QStringList leaves;
        ASSERT_TRUE(open(c.paso, 1, c.familia, [&] {
            for (ui::ComboBox *combo : c.combos)
                leaves << pickLongest(*combo);
        })) << name;
        leaves.removeAll(QString());
        ASSERT_EQ(leaves.size(), qsizetype(c.combos.size())) << name;
        for (QString &leaf : leaves)
            leaf = stampText(leaf, u"arcx"_s);
        const Page report = compose(c.page, 1, {}, u"arcx"_s);
        expectInBoxes(report, catalogue, QString::fromStdString(name));
        const Stamp *formula = stampAt(report, c.at.x(), c.at.y());
        ASSERT_TRUE(formula) << name;
        expectJoined({QString::fromStdString(name), formula->text, leaves});
        const QString ends[2] = {c.paso == 14 ? u"P + NM + "_s : u"ENL + "_s, c.paso == 14 ? u" + RF"_s : u" + ENL"_s};
        EXPECT_TRUE(formula->text.startsWith(ends[0]) && formula->text.endsWith(ends[1])) << formula->text.toStdString();
        const dbhr::Gathered g = dbhr::gather(*ctx, dbhr::formType(0));
        if (c.paso == 7)
            expectJoined({QString::fromStdString(name) + u" on the form"_s, g.walls[0].formula, leaves});
        if (c.paso == 14)
            expectJoined({QString::fromStdString(name) + u" on the form"_s, stampText(g.slab, u"arcx"_s), leaves});
    }
}

// A facade and a wall against the ground whose leaves a maker words as his test reports do: the
// start-up check refuses those no box prints whole and says how much fits; cut to that, or
// accepted as they are, they print whole on the report's pages and the form's sheet, with the
// formula's captions, in both report kinds.
TEST_F(CatalogueFormulas, LongLeavesTheCheckAcceptsPrintWhole)
{
    const QString fonoblok = u"Fábrica de ladrillo perforado «Fonoblok» de ½ pie (24x11,5x10 cm), recibida con mortero "
                             "M-7,5, con enlucido de yeso de 15 mm, según ensayo nº 12,5/2023"_s;
    const QString hollow = u"Tabique de ladrillo hueco doble de 7 cm (24x11,5x7 cm) recibido con mortero M-5 y enlucido de yeso"_s;
    struct Case
    {
        const char *what;
        QString main, inner;
        bool refused;
    };
    const Case cases[] = {
        {"leaves of 151 and 98 characters", fonoblok, hollow, false},
        {"leaves of 260 and 180 characters", fonoblok + u", con bandas elásticas perimetrales de 10 mm en su "
                                                        "encuentro con la estructura y los cerramientos de fachada"_s,
         hollow + u", con bandas elásticas perimetrales de 10 mm y trasdosado de placa de yeso laminado"_s, true},
    };
    const QString tall = u"01 Edificios en altura/Pag "_s;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ctx.reset();
        const QString database = QDir(dir.path()).filePath(u"BaseDatos.sqlite"_s);
        QFile::remove(database);
        ASSERT_TRUE(QFile::copy(QDir(QString::fromUtf8(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"BaseDatos.sqlite"_s), database));
        QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
        writeDatabase(database, u"UPDATE Descripciones_Fachadas SET Hoja_Principal = '%1', Hoja_Secundaria = '%2' "
                                "WHERE Codigo_subtipos = 'FC05.1'; UPDATE Descripciones_Muros_Cto_Terreno SET HP = '%1', "
                                "HI = '%2' WHERE Codigo_subtipos = 'MT03.1';"_s.arg(c.main, c.inner));
        {
            db::Connection cnn;
            cnn.open(database);
            const std::vector<CutText> cut = cutCatalogueTexts(cnn, catalogue);
            EXPECT_EQ(!cut.empty(), c.refused);
            const QString shorter = cutAsTold(cut);
            cnn.close();
            if (!shorter.isEmpty())
                writeDatabase(database, shorter);
        }
        ctx = std::make_unique<AppContext>();
        ASSERT_TRUE(shell::startUp(*ctx)) << "cut as told, the catalogue starts";
        for (int i = 0; i <= 3; ++i)
            ctx->form1->Paso01_Option01(i).setValue(i == 3 ? 1 : 0);
        ctx->report.GrosorLinea = 3;
        chooser::Form3 &f3 = *ctx->form3;

        QStringList leaves;
        ASSERT_TRUE(open(2, 1, 5, [&] { leaves = {pickLongest(f3.Paso02_FC_Combo01(1)), pickLongest(f3.Paso02_FC_Combo02(1))}; }));
        ASSERT_TRUE(leaves[0].startsWith(u"Fábrica de ladrillo perforado «Fonoblok»"_s)) << leaves[0].toStdString();
        const QString facade = u"RC + "_s + leaves[0] + u" + AT + "_s + leaves[1] + u" + ENL"_s;
        QStringList walls;
        ASSERT_TRUE(open(5, 1, 3, [&] { walls = {pickLongest(f3.Paso05_MT_Combo01(1)), pickLongest(f3.Paso05_MT_Combo02(1))}; }));
        const QString ground = walls[0] + u" + C + "_s + walls[1];
        struct Printed
        {
            QString picture;
            QPoint at;
            QString formula;
        };
        const QHash<QString, QString> values = flow::facadeScope(*ctx, 1).values;
        for (const Printed &p : {Printed{tall + u"02.jpg"_s, {359, 1193}, facade}, Printed{u"00 DBHR/DBHR016.jpg"_s, {482, 384}, facade},
                                 Printed{tall + u"06.jpg"_s, {359, 893}, ground}}) {
            for (const QString &kind : {u"arcx"_s, u"dbh"_s}) {
                const Page page = compose(p.picture, 1, {u"si"_s}, kind, values);
                const Stamp *s = stampAt(page, p.at.x(), p.at.y());
                ASSERT_TRUE(s) << p.picture.toStdString();
                const std::string where = p.picture.toStdString() + " " + kind.toStdString() + ": " + s->text.toStdString();
                EXPECT_FALSE(s->text.contains(u'…')) << where;
                EXPECT_EQ(QString(s->text).remove(u"\r\n"_s).remove(u' '), QString(p.formula).remove(u' ')) << where;
            }
        }
    }
}
