// The page cycle: numbering, footer, conditions and the project page of the tall building.

#include "reporttest.h"

#include "chooser/form3.h"
#include "platform/fonts/fonts.h"
#include "reports/engine/stamp.h"
#include "reports/reports.h"
#include "shell/form1.h"
#include "steps/pages.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

namespace {

Catalogue catalogueOf(const QString &layout)
{
    const std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>(); // read at once
    QDir().mkpath(dir->filePath(u"layouts"_s));
    QDir().mkpath(dir->filePath(u"maps"_s));
    QFile l(dir->filePath(u"layouts/prueba.layout"_s));
    EXPECT_TRUE(l.open(QIODevice::WriteOnly));
    l.write(layout.toUtf8());
    l.close();
    QFile m(dir->filePath(u"maps/prueba.map"_s));
    EXPECT_TRUE(m.open(QIODevice::WriteOnly));
    m.write("folder \"Prueba\"\npage \"Pag 01.jpg\" prueba\n");
    m.close();
    return Catalogue::fromFolder(dir->path());
}

} // namespace

using PageCycleTest = ReportTest;

TEST_F(PageCycleTest, NumbersFootersAndDroppedPages)
{
    const Catalogue c = catalogueOf(u"field a 100 100 200 : ctl:Datos_Text01(0)\n"_s);
    f().Datos_Text01(0).setText(u"Torre Sur"_s);
    ctx->report.NumPagina = 7;
    Recording r;
    PageCycle pc(*ctx, r, c);
    pc.page(u"Prueba/Pag 01.jpg"_s);
    pc.drop(u"Prueba/Pag 01.jpg"_s);
    pc.page(u"Prueba/Pag 01.jpg"_s);
    pc.page(u"Prueba/Pag 01.jpg"_s);
    EXPECT_EQ(ctx->report.NumPagina, 7) << "only the composer's end writes it";
    pc.finish();
    EXPECT_EQ(ctx->report.NumPagina, 10);

    ASSERT_EQ(r.pages.size(), 3u);
    ASSERT_EQ(r.droppedPages.size(), 1u);
    const QStringList footers = {u"08"_s, u"09"_s, u"10"_s};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.pages[i].number, int(8 + i));
        const Stamp *name = stampAt(r.pages[i], 200, 1596);
        const Stamp *number = stampAt(r.pages[i], 1101, 1596);
        ASSERT_TRUE(name && number);
        EXPECT_EQ(name->text, u"Torre Sur"_s);
        EXPECT_EQ(number->text, footers[qsizetype(i)]);
        EXPECT_EQ(number->points, 12);
        EXPECT_EQ(number->back, paperWhite);
    }
    EXPECT_EQ(stampTexts(r.droppedPages[0]), QStringList{u"Torre Sur"_s}) << "a dropped page has no footer";
}

TEST_F(PageCycleTest, ConditionsSourcesAndTheFormFooter)
{
    const Catalogue c = catalogueOf(uR"(footer form
field t 10 10 50 : tab
field si 10 40 80 when=si : "Sí" & " " & val:resto
field no 10 70 50 when=!si : "No"
field ld 10 100 50 : num:Paso00_Ld
field texto 10 130 50 : nctl:Datos_Text01(1)
mark m 30 30 r=60 ratio=0.3 when=si
)"_s);
    ctx->req.Paso00_Ld = 65;
    f().Datos_Text01(1).setText(u"sin número"_s);
    Recording r;
    PageCycle pc(*ctx, r, c);
    Scope s;
    s.tab = 3;
    s.flag(u"si"_s).value(u"resto"_s, u"y más"_s);
    pc.page(u"Prueba/Pag 01.jpg"_s, s);
    s.flag(u"si"_s, false);
    pc.page(u"Prueba/Pag 01.jpg"_s, s);

    // The field whose condition fails prints the dash in its box, as the nameless footer does.
    EXPECT_EQ(stampTexts(r.pages[0]), (QStringList{u"3"_s, u"Sí y más"_s, u"---"_s, u" 65"_s, u"---"_s, u"---"_s, u"01"_s}));
    EXPECT_EQ(stampTexts(r.pages[1]), (QStringList{u"3"_s, u"---"_s, u"No"_s, u" 65"_s, u"---"_s, u"---"_s, u"02"_s}));
    ASSERT_TRUE(std::holds_alternative<Ring>(r.pages[0].operations[5]));
    EXPECT_EQ(std::get<Ring>(r.pages[0].operations[5]).ratio, 0.3);
    const Stamp *number = stampAt(r.pages[0], 1101, 1681);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->points, 10);
}

// A measured program value (the Ld a requirement was classified on) prints as number text with
// its decimals after a decimal comma; a whole one as any number text.
TEST_F(PageCycleTest, DecimalValuesKeepTheirDecimals)
{
    const Catalogue c = catalogueOf(u"footer none\nfield ld 10 100 50 : num:ldAsClassified\n"_s);
    const std::pair<double, QString> cases[] = {
        {60.4, u" 60,4"_s}, {60.5, u" 60,5"_s}, {75.25, u" 75,25"_s}, {65, u" 65"_s}, {0, u" 0"_s}, {32767, u" 32767"_s},
    };
    for (const auto &[ld, text] : cases) {
        ctx->req.ldAsClassified = ld;
        ctx->req.Paso00_Ld = 1; // the rounded level the program keeps is not what prints
        Recording r;
        PageCycle pc(*ctx, r, c);
        pc.page(u"Prueba/Pag 01.jpg"_s);
        EXPECT_EQ(stampTexts(r.pages[0]), QStringList{text}) << ld;
    }
}

// Every box prints something, once: its text, another field printed in it, or else the dash.
TEST_F(PageCycleTest, NoBoxStaysEmpty)
{
    const Catalogue c = catalogueOf(uR"(footer none
field blank 10 10 200 : "  "
field gone 10 50 200 when=si : "valor"
field hoja 10 90 200 when=si,hoja : "130"
field hoja_no 11 91 200 nobox when=si,!hoja : "No procede"
field b 10 130 200 when=b : "B"
field triple 10 130 200 when=triple : "Triple"
field suelto 10 170 200 nobox when=si : ""
field cubre 10 210 200 when=si : ""
field otro 11 211 200 nobox when=si : "otro"
)"_s);
    struct Case
    {
        QStringList flags;
        QStringList texts;
    };
    const std::vector<Case> cases = {
        // The condition fails: a boxed field prints the dash, a nobox one nothing.
        {{}, {u"---"_s, u"---"_s, u"---"_s, u"---"_s, u"---"_s}},
        // The nobox alternative prints in the box; a blank nobox text prints the dash at its place;
        // a blank text gives way to another field's text in its box.
        {{u"si"_s}, {u"---"_s, u"valor"_s, u"No procede"_s, u"---"_s, u"---"_s, u"otro"_s}},
        {{u"si"_s, u"hoja"_s, u"triple"_s}, {u"---"_s, u"valor"_s, u"130"_s, u"Triple"_s, u"---"_s, u"otro"_s}},
    };
    for (const Case &k : cases) {
        Recording r;
        PageCycle pc(*ctx, r, c);
        Scope s;
        s.flags = k.flags;
        pc.page(u"Prueba/Pag 01.jpg"_s, s);
        EXPECT_EQ(stampTexts(r.pages[0]), k.texts) << k.flags.join(u',').toStdString();
    }
}

// The project page, Pag 01, for a few projects.
TEST_F(PageCycleTest, TallBuildingProjectPage)
{
    const QStringList data = {u"Torre Sur"_s, u"12/05/2024"_s, u"Sevilla"_s, u"A. Pérez"_s, u"Promociones Sur"_s, QString()};
    for (int k = 0; k <= 5; ++k)
        f().Datos_Text01(k).setText(data[k]);
    ctx->req.ldAsClassified = 65;
    ctx->report.GrosorLinea = 3;
    struct Case
    {
        int aircraft; // -1 unanswered, 0 Si, 1 No
        std::optional<double> ringX;
    };
    for (const Case c : {Case{-1, std::nullopt}, Case{0, 816.7758}, Case{1, 877.6826}}) {
        f().Paso00_Option02(0).setValue(false);
        f().Paso00_Option02(1).setValue(false);
        if (c.aircraft >= 0)
            f().Paso00_Option02(c.aircraft).setValue(true);
        Recording r;
        ctx->report.NumPagina = 0;
        Informe_EnAltura(*ctx, r);
        ASSERT_FALSE(r.pages.empty());
        const Page &p = r.pages.front();
        EXPECT_EQ(p.picture, u"01 Edificios en altura/Pag 01.jpg"_s);
        EXPECT_EQ(p.number, 1);
        for (int k = 0; k <= 5; ++k) {
            const Stamp *s = stampAt(p, 427, 203 + 53 * k);
            ASSERT_TRUE(s) << k;
            EXPECT_EQ(s->text, data[k].isEmpty() ? u"---"_s : data[k]);
            EXPECT_EQ(s->back, fieldGrey);
            EXPECT_EQ(s->points, 14);
            EXPECT_EQ(s->font, u"verdana"_s);
            EXPECT_EQ(s->fore, textColour);
        }
        const Stamp *ld = stampAt(p, 501, 735);
        ASSERT_TRUE(ld);
        EXPECT_EQ(ld->text, u" 65"_s);
        EXPECT_EQ(ld->back, paperWhite);
        std::vector<Ring> rings;
        for (const Operation &op : p.operations)
            if (const auto *ring = std::get_if<Ring>(&op))
                rings.push_back(*ring);
        if (!c.ringX) {
            EXPECT_TRUE(rings.empty());
        } else {
            ASSERT_EQ(rings.size(), 1u);
            EXPECT_DOUBLE_EQ(rings[0].cx, *c.ringX);
            EXPECT_DOUBLE_EQ(rings[0].cy, 801);
            EXPECT_EQ(rings[0].radius, 20);
            EXPECT_EQ(rings[0].lineWidth, 3);
            EXPECT_EQ(rings[0].colour, markColour);
        }
        EXPECT_EQ(stampAt(p, 1101, 1596)->text, u"01"_s);
    }
}

// Where the site's Ld is not known, the project page says that the Ld it prints is the one the
// program takes for the acoustic area chosen, naming the area by step 0's words for its use of
// land; a typed Ld is the site's and is printed alone.
TEST_F(PageCycleTest, TheProjectPageSaysWhereItsLdComesFrom)
{
    steps::startupPaso00(*ctx); // the list of acoustic areas
    ASSERT_EQ(f().Paso00_combo01.listCount(), 5);
    const QString said = u"Valor que el programa toma para un área acústica\r\nde %1, al no conocerse\r\nel Ld del "
                         u"emplazamiento."_s;
    struct Case
    {
        int area; // -1: the Ld typed
        QString use;
    };
    const Case cases[] = {
        {-1, {}},
        {0, u"uso sanitario, docente y cultural"_s},
        {1, u"uso residencial"_s},
        {2, u"uso terciario"_s},
        {3, u"uso recreativo y de espectáculos"_s},
        {4, u"uso industrial"_s},
    };
    for (const Case &c : cases) {
        f().Paso00_Option01(c.area < 0 ? 0 : 1).setValue(true);
        if (c.area >= 0) {
            f().Paso00_combo01.setListIndex(c.area);
            EXPECT_TRUE(f().Paso00_combo01.text().contains(u"predominio de suelo de "_s + c.use))
                << "step 0 names the area so: " << f().Paso00_combo01.text().toStdString();
        }
        Recording r;
        ctx->report.NumPagina = 0;
        Informe_Aislado(*ctx, r);
        ASSERT_FALSE(r.pages.empty());
        const Stamp *origin = stampAt(r.pages.front(), 610, 726);
        if (c.area < 0) {
            EXPECT_EQ(origin, nullptr) << origin->text.toStdString();
        } else {
            ASSERT_TRUE(origin) << c.area;
            EXPECT_EQ(origin->text.toStdString(), said.arg(c.use).toStdString());
            EXPECT_EQ(origin->points, 10) << "whole in its box";
        }
    }
}

// Long texts stay in their boxes on every page of an export, report and form: a stamp that does
// not fit its field's box is drawn smaller, down to the floor, then over more lines of its box,
// then cut with an ellipsis; the project keeps its texts whole. A 300-character name no longer
// covers "Página NN".
TEST_F(PageCycleTest, LongTextsStayInTheirBoxes)
{
    const QString name = QString(u"Rehabilitación acústica del edificio de viviendas "_s).repeated(6).left(300);
    const QString medium = u"Edificio de viviendas, locales comerciales y garaje en la calle Mayor número 25 de Villanueva"_s;
    const QString slab = QString(u"Forjado unidireccional con bovedilla cerámica y canto 25+5 "_s).repeated(60).left(3000);
    ASSERT_EQ(name.size(), 300);
    ASSERT_EQ(slab.size(), 3000);
    f().Datos_Text01(0).setText(name);
    f().Datos_Text01(1).setText(medium);
    for (int k = 2; k <= 5; ++k)
        f().Datos_Text01(k).setText(name);
    chooser::Form3 &f3 = form3();
    f3.Paso14_PH_Label(6).setCaption(u"P + NM +"_s);
    f3.Paso14_PH_Combo01.addItem(slab);
    f3.Paso14_PH_Combo01.setListIndex(0);
    f3.Paso14_PH_Label(10).setCaption(u"+ RF"_s);

    for (int type = 0; type <= 3; ++type) {
        for (const QString &kind : {u"arcx"_s, u"dbh"_s}) {
            buildingType(type);
            ctx->report.TipoInforme = kind;
            Recording r;
            composeReport(*ctx, r, 0);
            ASSERT_GT(r.pages.size(), 12u);
            bool slabPrinted = false;
            for (const Page &p : r.pages) {
                const std::string where = p.picture.toStdString() + " " + kind.toStdString();
                for (const Operation &op : p.operations) {
                    const auto *s = std::get_if<Stamp>(&op);
                    if (!s)
                        continue;
                    ASSERT_FALSE(s->box.isEmpty()) << where << " " << s->text.toStdString();
                    EXPECT_EQ(s->box.topLeft(), QPoint(s->x, s->y)) << where;
                    const QSize extent = textExtent(fonts::font(s->font, s->points), s->text);
                    EXPECT_LE(extent.width(), s->box.width()) << where << " " << s->text.toStdString();
                    EXPECT_LE(extent.height(), s->box.height()) << where << " " << s->text.toStdString();
                    EXPECT_GE(s->points, lastResortPoints) << where;
                    if (s->text.contains(u"bovedilla"_s)) {
                        slabPrinted = true;
                        EXPECT_TRUE(s->text.endsWith(u'…')) << where;
                        EXPECT_EQ(s->points, lastResortPoints) << where;
                    }
                }
                // The footer: the name cut inside its box at the floor, the number whole beside it.
                const bool form = p.picture.startsWith(u"00 DBHR/"_s);
                const Stamp *footerName = stampAt(p, form ? 170 : 200, form ? 1681 : 1596);
                const Stamp *number = stampAt(p, 1101, form ? 1681 : 1596);
                ASSERT_TRUE(footerName && number) << where;
                EXPECT_EQ(footerName->box, footerNameRoom(form ? Layout::FormFooter : Layout::ReportFooter));
                EXPECT_EQ(footerName->points, lastResortPoints) << where;
                EXPECT_TRUE(footerName->text.endsWith(u'…')) << where;
                EXPECT_TRUE(name.startsWith(footerName->text.chopped(1))) << where;
                EXPECT_GT(footerName->text.size(), 100) << where;
                EXPECT_EQ(number->text, pageNumberText(p.number)) << where;
                EXPECT_EQ(number->points, form ? 10 : 12) << where;
                EXPECT_LT(footerName->box.right(), number->x - 80) << "clear of \"Página\"";
            }
            EXPECT_TRUE(slabPrinted) << type;

            // The project page: a text somewhat too long is drawn smaller but whole, on one line;
            // one that no size holds on one line goes whole over two lines of its box.
            const Page &project = r.pages.front();
            const Stamp *date = stampAt(project, 427, 256);
            ASSERT_TRUE(date);
            EXPECT_EQ(date->text, medium);
            EXPECT_LT(date->points, 14);
            EXPECT_GT(date->points, smallestPoints);
            const Stamp *wrapped = stampAt(project, 427, 203);
            ASSERT_TRUE(wrapped);
            EXPECT_EQ(stampLines(wrapped->text).size(), 2) << wrapped->text.toStdString();
            EXPECT_EQ(QString(wrapped->text).replace(u"\r\n"_s, u" "_s).trimmed(), name.trimmed());
        }
    }
    // The stamp never changes the project.
    EXPECT_EQ(f().Datos_Text01(0).text(), name);
    EXPECT_EQ(f3.Paso14_PH_Combo01.text(), slab);
}
