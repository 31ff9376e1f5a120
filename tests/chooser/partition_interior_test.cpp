// The interior-partition page of step 13: the leaf list by partition type and building type,
// the level gating at 33 dBA and the values stored.

#include "partition_fixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// "SIN CODIGO" has no subtype code: never listed.
const QString withBC14 = u"LH(7-9) LHGF(5-6) BC14"_s;
const QString withoutBC14 = u"LH(7-9) LHGF(5-6)"_s;

// One started program serves every case, so each pass sets all the inputs again and no value from
// the case before can leak in. The table changes one condition at a time: the last two rows differ
// only in the roof value.
TEST_F(PartitionTest, TheLeafListDependsOnTypeBuildingAndTheSeparatingWalls)
{
    startWith();
    const struct
    {
        const char *name;
        int family, building;
        bool pv02Step7, pv02Step10; // a PV02 wall whose values no combination admits BC14 with
        // The step 10 wall counts only under a roof: with the same refusal, 10000 (no roof) still
        // lists BC14 and 50 drops it. A step 7 refusal drops it even at 10000.
        int roof;
        QString expected;
    } cases[] = {
        {"type 1 lists BC14 alone", 1, 0, false, false, 10000, u"BC14"_s},
        {"type 2, tall building", 2, 0, false, false, 10000, withoutBC14},
        {"type 2, independent semi-detached", 2, 2, false, false, 10000, withBC14},
        {"type 2, detached", 2, 3, false, false, 10000, withBC14},
        {"type 2, semi-detached, no PV02 walls", 2, 1, false, false, 10000, withBC14},
        {"type 2, semi-detached, step 7 refuses", 2, 1, true, false, 10000, withoutBC14},
        {"type 2, semi-detached, step 10 refuses, no roof", 2, 1, false, true, 10000, withBC14},
        {"type 2, semi-detached, step 10 refuses under a roof", 2, 1, false, true, 50, withoutBC14},
    };
    for (const auto &c : cases) {
        buildingType(c.building);
        main().Paso07_Option01(2).setValue(c.pv02Step7 ? 1 : 0);
        main().Paso10_Option01(2).setValue(c.pv02Step10 ? 1 : 0);
        main().RA_Cub_Desf = c.roof;
        // Clearing the stored type makes the opening set the page up again. Several cases in a row
        // use type 2, and a kept page would show the list of the case before.
        ctx->state.Paso13_PV_Familia = 0;
        open(13, 0, c.family, [&] {
            // The leaves are compared as one joined string, so their order is checked as well as
            // their presence.
            EXPECT_EQ(items(f().Paso13_PV_Combo03).join(u' '), c.expected) << c.name;
            EXPECT_EQ(f().Paso13_PV_Label1.visible(), c.building == 1) << c.name;
        });
    }
}

TEST_F(PartitionTest, PartitionLevelsNeed33DecibelsAndTheLevelChosenIsStored)
{
    startWith();
    buildingType(1);
    open(13, 0, 2, [&] {
        chooser::Form3 &w = f();
        const ui::Label &heading = w.Paso13_PV_Label(13);
        EXPECT_DOUBLE_EQ(w.Paso13_PV_Label1.top(), heading.top() + heading.height() + 63);
        EXPECT_DOUBLE_EQ(w.Paso13_PV_Label1.height(), 39);
        EXPECT_FALSE(w.Paso13_PV_Opt_min.visible());

        pick(w.Paso13_PV_Combo03, u"LH(7-9)"_s); // RA 32, 33 and no maximum
        EXPECT_EQ(w.Paso13_PV_Text01.text(), u"PV01.2"_s);
        // The limit of 33 is inclusive: the minimum, 32, is refused, the mean, exactly 33, is
        // allowed, and the missing maximum cannot be chosen.
        EXPECT_FALSE(w.Paso13_PV_Opt_min.enabled());
        EXPECT_TRUE(w.Paso13_PV_Opt_med.enabled());
        EXPECT_FALSE(w.Paso13_PV_Opt_max.enabled());
        EXPECT_EQ(w.Paso13_PV_Opt_max.caption(),
                  u"Valores Máximos: no disponibles en el catálogo."_s);
        EXPECT_EQ(w.Paso13_PV_Opt_med.caption(),
                  u"Valores Medios: m 102 kg/m² / RA 33 dBA garantizados por LA MAYORÍA de ladrillos del mercado."_s);
        EXPECT_FALSE(w.fr3_Aceptar.enabled());

        // Every step is enabled first, so the steps found disabled afterwards were disabled by the
        // click.
        enableAllSteps();
        click(w.Paso13_PV_Opt_med);
        EXPECT_EQ(ctx->state.Paso13_PV_m, 102);
        EXPECT_EQ(ctx->state.Paso13_PV_RA, 33);
        EXPECT_TRUE(w.fr3_Aceptar.enabled());
        // Choosing a level invalidates the steps from 14 on, while step 13 itself must stay open.
        EXPECT_TRUE(disabledSteps().contains(14));
        EXPECT_FALSE(disabledSteps().contains(13));

        // Another leaf: the level is unselected, the stored choice stays until a new one.
        pick(w.Paso13_PV_Combo03, u"LHGF(5-6)"_s);
        EXPECT_FALSE(w.Paso13_PV_Opt_med.value());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_EQ(ctx->state.Paso13_PV_RA, 33);
        EXPECT_TRUE(w.Paso13_PV_Opt_max.enabled());

        // Typing returns the page to the state before a leaf was chosen.
        type(w.Paso13_PV_Combo03, u"B"_s);
        EXPECT_EQ(w.Paso13_PV_Combo03.text(), QString());
        // Typing clears the choice but leaves the list filled: BC14, LH(7-9) and LHGF(5-6) can
        // still be picked.
        EXPECT_EQ(w.Paso13_PV_Combo03.listCount(), 3);
        EXPECT_FALSE(w.Paso13_PV_Opt_min.visible());
        EXPECT_FALSE(w.Paso13_PV_Label(13).visible());
        EXPECT_EQ(w.Paso13_PV_Label(5).foreColor(), ui::rgb(180, 180, 180));
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
    });
}

} // namespace
