// The light ceramic-board roofs on the sample catalogue: where their RA counts the 3 dBA of the
// false ceiling under the roof, the chooser's line under the values, the report's roof page and
// the form's roof sheet name the catalogue's RA and the ceiling's share; where it does not, none
// says a word of it.

#include "choosertest.h"

#include "chooser/form3.h"
#include "reports/compose.h"
#include "reports/dbhr.h"
#include "reports/flow.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class RoofCeiling : public ChooserTest
{
protected:
    void SetUp() override
    {
        ChooserTest::SetUp();
        ASSERT_TRUE(start());
    }

    // The report's roof page of tab 1 as the building type's report composes it: the first of
    // its envelope pages.
    reports::Page roofPage(const QString &folder, bool partyWalls)
    {
        reports::Recording r;
        reports::PageCycle pc(*ctx, r);
        reports::flow::envelopePages(*ctx, pc, folder + u"/Pag "_s, partyWalls);
        return r.pages.empty() ? reports::Page{} : r.pages.front();
    }

    // The form's roof sheet of tab 1.
    reports::Page formRoofSheet(int building)
    {
        reports::Recording r;
        reports::dbhr::compose(*ctx, r, building);
        for (const reports::Page &p : r.pages)
            if (p.picture == u"00 DBHR/DBHR017.jpg"_s)
                return p;
        return {};
    }
};

// The text stamped at (x, y), or none.
std::optional<QString> stampedAt(const reports::Page &page, int x, int y)
{
    for (const reports::Operation &op : page.operations)
        if (const auto *s = std::get_if<reports::Stamp>(&op); s && s->x == x && s->y == y)
            return s->text;
    return std::nullopt;
}

TEST_F(RoofCeiling, ChooserAndRoofPageNameTheFalseCeilingWhereTheRACountsIt)
{
    struct Case
    {
        int building;
        QString folder;
        int type;
        QString support;
        int shown;     // the RA shown, stored and printed
        int catalogue; // the catalogue's; 0 where the RA counts no ceiling
    };
    const Case cases[] = {
        {0, u"01 Edificios en altura"_s, 14, u"Doble tablero cerámico sobre vigas de madera"_s, 44, 41},
        {1, u"02 Adosados"_s, 13, u"Tablero cerámico sobre vigas de madera"_s, 42, 39},
        {2, u"03 Adosados independientes"_s, 14, u"Doble tablero cerámico sobre vigas de madera"_s, 41, 0},
        {3, u"04 Vivienda aislada"_s, 14, u"Doble tablero cerámico sobre vigas de madera"_s, 41, 0},
        // A roof of another kind on a building that has the ceiling.
        {0, u"01 Edificios en altura"_s, 12, u"Forjado horizontal con tabiquillos y tablero cerámico"_s, 58, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString() + ", QB" + std::to_string(c.type));
        buildingType(c.building);
        main().Paso03_Option04(1).setValue(true);
        ctx->req.Paso03_RA_Minimo[1] = 40;
        open(3, 1, c.type, [&] {
            pick(f().Paso03_QB_Combo01(1), c.support);
            EXPECT_EQ(f().Paso03_QB_Text02(1).text(), QString::number(c.shown));
            const ui::Label &line = f().Paso03_QB_Label11(1);
            EXPECT_EQ(line.visible(), c.catalogue != 0);
            EXPECT_EQ(line.caption(), c.catalogue == 0 ? QString()
                                      : u"RA = %1 del catálogo + 3 del falso techo bajo cubierta (paso 13)"_s.arg(c.catalogue));
        });
        EXPECT_EQ(ctx->state.Paso03_QB_RA[1], c.shown);

        const reports::Page page = roofPage(c.folder, c.building != 3);
        EXPECT_EQ(page.picture, c.folder + u"/Pag 04.jpg"_s);
        const QString nothing = u"(nothing)"_s;
        EXPECT_EQ(stampedAt(page, 840, 1112).value_or(nothing), u" %1"_s.arg(c.shown));
        EXPECT_EQ(stampedAt(page, 125, 1164).value_or(nothing),
                  c.catalogue == 0 ? nothing
                                   : u"El RA suma %1 dBA del catálogo y 3 dBA del falso techo bajo cubierta, el techo de la "
                                     u"página de recubrimientos bajo cubierta."_s.arg(c.catalogue));

        // The form's roof sheet claims the roof's requirement on the layers it names: the false
        // ceiling with its improvement where the RA counts it.
        const reports::Page sheet = formRoofSheet(c.building);
        EXPECT_EQ(sheet.picture, u"00 DBHR/DBHR017.jpg"_s);
        EXPECT_EQ(stampedAt(sheet, 215, 430).value_or(nothing),
                  c.catalogue == 0 ? nothing
                                   : u"Bajo la cubierta, el falso techo de la planta bajo cubierta, con una mejora ΔRA de 3 "
                                     u"dBA.\r\nEl D2m,nT,Atr en proyecto cuenta con él: RA de la cubierta de %1 dBA, %2 del "
                                     u"catálogo y 3 del falso techo."_s.arg(c.shown).arg(c.catalogue));
    }
}

} // namespace
