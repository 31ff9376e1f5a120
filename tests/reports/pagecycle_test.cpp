// The page cycle: numbering, footer, conditions and the project page of the tall building.

#include "reporttest.h"

#include "reports/reports.h"
#include "shell/form1.h"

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
field si 10 40 50 when=si : "Sí" & " " & val:resto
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

    EXPECT_EQ(stampTexts(r.pages[0]), (QStringList{u"3"_s, u"Sí y más"_s, u" 65"_s, u"---"_s, QString(), u"01"_s}));
    EXPECT_EQ(stampTexts(r.pages[1]), (QStringList{u"3"_s, u"No"_s, u" 65"_s, u"---"_s, QString(), u"02"_s}));
    ASSERT_TRUE(std::holds_alternative<Ring>(r.pages[0].operations[4]));
    EXPECT_EQ(std::get<Ring>(r.pages[0].operations[4]).ratio, 0.3);
    const Stamp *number = stampAt(r.pages[0], 1134, 1681);
    ASSERT_TRUE(number);
    EXPECT_EQ(number->points, 10);
}

// The project page, Pag 01, for a few projects.
TEST_F(PageCycleTest, TallBuildingProjectPage)
{
    const QStringList data = {u"Torre Sur"_s, u"12/05/2024"_s, u"Sevilla"_s, u"A. Pérez"_s, u"Promociones Sur"_s, QString()};
    for (int k = 0; k <= 5; ++k)
        f().Datos_Text01(k).setText(data[k]);
    ctx->req.Paso00_Ld = 65;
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
            EXPECT_EQ(s->text, data[k]);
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
