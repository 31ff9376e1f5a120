// The shared-wall question of steps 7 and 10: a PV02 wall between dwellings of a tall building
// asks whether the wall to the common zone is a PV02 too, when both requirement sets hold a value.

#include "partition_fixture.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST_F(PartitionTest, TheQuestionWaitsForAnAnswerAndTheAnswerChoosesTheList)
{
    startWith();
    buildingType(0);
    ctx->req.Paso07_Consulta1_PV02noZC_Ra_Pared = {0, 48, 0};
    ctx->req.Paso07_Consulta1_PV02siZC_Ra_Pared = {0, 52, 0};
    open(7, 0, 2, [&] {
        chooser::Form3 &w = f();
        EXPECT_TRUE(w.Paso07_PV_FrameAA.visible());
        EXPECT_EQ(w.Paso07_PV02_Resp, 0);
        EXPECT_FALSE(w.Paso07_PV_Combo03.visible());
        EXPECT_FALSE(w.Paso07_PV_Text01.visible());
        EXPECT_FALSE(w.Paso07_PV_Label(4).visible());
        EXPECT_FALSE(w.fr3_Aceptar.enabled());
        EXPECT_EQ(w.Paso07_PV_Label(3).caption(), u"Particiones verticales de una hoja sin bandas."_s);
        // The catalogue is read only for whether each answer has walls, never for a list.
        EXPECT_TRUE(catalogueQueries().filter(u"DISTINCT"_s).isEmpty());
        // The user reads the question and its two answers.
        EXPECT_TRUE(w.Paso07_PV_Label(0).caption().startsWith(
            u"¿La separadora con zona común va a ser una partición vertical de una hoja (PV02)?"_s));
        EXPECT_TRUE(w.Paso07_PV_Label(0).caption().contains(u"para la profundidad de este paso"_s));
        EXPECT_EQ(w.Paso07_PV02_R1(0).caption(), u"Sí"_s);
        EXPECT_EQ(w.Paso07_PV02_R1(1).caption(), u"No"_s);
        EXPECT_EQ(w.Paso10_PV_Label(0).caption(), QString(w.Paso07_PV_Label(0).caption()).replace(u"paso 8"_s, u"paso 10"_s));
        EXPECT_EQ(w.Paso10_PV02_R1(0).caption(), u"Sí"_s);
        EXPECT_EQ(w.Paso10_PV02_R1(1).caption(), u"No"_s);

        enableAllSteps();
        click(w.Paso07_PV02_R1(0)); // "Si"
        EXPECT_EQ(w.Paso07_PV02_Resp, 6);
        EXPECT_TRUE(w.Paso07_PV_Combo03.visible());
        EXPECT_TRUE(w.Paso07_PV_Combo03.enabled());
        EXPECT_TRUE(w.Paso07_PV_Text01.visible());
        EXPECT_EQ(items(w.Paso07_PV_Combo03),
                  QStringList({u"LHX'O"_s, u"LP(11,5-13) + LP(11,5-13)"_s, u"LP(24-28)"_s}));
        EXPECT_TRUE(disabledSteps().contains(8));
        pick(w.Paso07_PV_Combo03, u"LP(24-28)"_s);
        EXPECT_EQ(w.Paso07_PV_Text01.text(), u"PV02.3"_s);
        // Levels compare with the shared-wall list: 52 at the mean level passes, 51 does not.
        EXPECT_FALSE(w.Paso07_PV_Opt_min.enabled());
        EXPECT_TRUE(w.Paso07_PV_Opt_med.enabled());

        enableAllSteps();
        click(w.Paso07_PV02_R1(1)); // "No"
        EXPECT_EQ(w.Paso07_PV02_Resp, 7);
        EXPECT_EQ(w.Paso07_PV_Combo03.text(), QString());
        EXPECT_EQ(w.Paso07_PV_Text01.text(), QString());
        EXPECT_TRUE(items(w.Paso07_PV_Combo03).contains(u"LM(11,5-13)"_s));
        EXPECT_TRUE(disabledSteps().contains(8));
    });
}

TEST_F(PartitionTest, TheDataOrTheBuildingAnswerTheQuestionWhenOnlyOneCaseIsOpen)
{
    startWith();
    const struct
    {
        const char *name;
        int building, no, si;
        int resp;
    } cases[] = {
        {"tall, only the no set", 0, 48, 0, 7},
        {"tall, only the yes set", 0, 0, 52, 6},
        {"semi-detached, both sets", 1, 48, 52, 7},
        {"detached, both sets", 3, 48, 52, 7},
    };
    for (const auto &c : cases) {
        buildingType(c.building);
        ctx->state.Paso07.PV_Familia = 0; // as a step reset leaves it: the page is set up again
        ctx->req.Paso07_Consulta1_PV02noZC_Ra_Pared = {0, c.no, 0};
        ctx->req.Paso07_Consulta1_PV02siZC_Ra_Pared = {0, c.si, 0};
        open(7, 0, 2, [&] {
            chooser::Form3 &w = f();
            EXPECT_EQ(w.Paso07_PV02_Resp, c.resp) << c.name;
            EXPECT_FALSE(w.Paso07_PV_FrameAA.visible()) << c.name;
            EXPECT_TRUE(w.Paso07_PV_Combo03.visible()) << c.name;
            EXPECT_GT(w.Paso07_PV_Combo03.listCount(), 0) << c.name;
        });
    }
}

TEST_F(PartitionTest, TheAnswerOnStep10ClearsFromStep11)
{
    startWith();
    buildingType(0);
    ctx->req.Paso10_Consulta1_PV02noZC_Ra_Pared = {0, 48, 0};
    ctx->req.Paso10_Consulta1_PV02siZC_Ra_Pared = {0, 52, 0};
    open(10, 0, 2, [&] {
        chooser::Form3 &w = f();
        EXPECT_TRUE(w.Paso10_PV_FrameAA.visible());
        EXPECT_EQ(w.Paso10_PV02_Resp, 0);
        enableAllSteps();
        click(w.Paso10_PV02_R1(1));
        EXPECT_EQ(w.Paso10_PV02_Resp, 7);
        EXPECT_EQ(w.Paso07_PV02_Resp, 0);
        EXPECT_TRUE(disabledSteps().contains(11));
        EXPECT_FALSE(disabledSteps().contains(10));
        EXPECT_TRUE(items(w.Paso10_PV_Combo03).contains(u"LM(11,5-13)"_s));
    });
}

} // namespace
