// The chooser's page view after the user's own events: the whole program on the sample database,
// each page opened as the second-level button opens it and worked with clicks and picks; after
// each event the separator lines, the drop-down widths and the notes are where the page's state
// puts them.

#include "chooser_fixture.h"

#include "../wizard/apptest.h"

#include "chooser/chooser.h"
#include "chooser/form3.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double parked = -1000.0 / 15;

class ChooserEventTest : public AppTest
{
protected:
    // Building type 0..3 as step 1 leaves it.
    void buildingType(int type)
    {
        for (int i = 0; i <= 3; ++i)
            main().Paso01_Option01(i).setValue(i == type ? 1 : 0);
    }

    // Opens the chooser on a page, tab and type as the second-level button does and runs work
    // while it is shown; the chooser is hidden afterwards.
    void open(int paso, int tab, int familia, const std::function<void()> &work)
    {
        f().Form3_Paso = paso;
        f().Form3_Pestana = tab;
        f().Form3_Familia = familia;
        modal.then([work](ui::Form &window) {
            work();
            if (window.visible())
                window.hide();
        });
        chooser::ANivel2_Image01_Click(*ctx);
        EXPECT_EQ(modal.pending(), 0) << "the chooser did not open";
    }

    using AppTest::pick;
    void pick(ui::Control &combo, const QString &item)
    {
        ASSERT_EQ(ui::user::pick(combo, item), QString()) << combo.displayName().toStdString();
    }

    void expectLines(std::initializer_list<LineAt> lines, int firstParked)
    {
        ::expectLines(f(), lines, firstParked);
    }

    // The drop-down list of a combo opens as wide as its longest item, in the list's font.
    void expectFitted(const ui::ComboBox &combo)
    {
        const QFontMetricsF metrics(combo.font().toQFont());
        double longest = 0;
        for (int i = 0; i < combo.listCount(); ++i)
            longest = std::max(longest, metrics.horizontalAdvance(combo.list(i)));
        EXPECT_GE(combo.dropDownWidth(), longest) << combo.displayName().toStdString();
        EXPECT_LE(combo.dropDownWidth(), longest + 40) << combo.displayName().toStdString();
    }

    shell::Form1 &main() { return *ctx->form1; }
    chooser::Form3 &f() { return *ctx->form3; }
};

TEST_F(ChooserEventTest, FacadeLinesFollowTheChoice)
{
    buildingType(0);
    ctx->req.Paso02_RA_Minimo[2] = 40;
    open(2, 2, 5, [&] {
        chooser::Form3 &w = f();
        // Nothing chosen: the header lines only.
        expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, 114, 343, 442}, {3, parked}, {4, parked}, {5, parked},
                     {6, parked}},
                    7);
        expectFitted(w.Paso02_FC_Combo01(2));
        ASSERT_GT(w.Paso02_FC_Combo01(2).listCount(), 0);

        pick(w.Paso02_FC_Combo01(2), u"LP(11,5-13)"_s);
        expectFitted(w.Paso02_FC_Combo02(2));
        expectLines({{4, parked}}, 7);

        pick(w.Paso02_FC_Combo02(2), u"LH(7-9)"_s);
        expectLines({{3, parked}, {4, 238, 40, 590}, {5, parked}, {6, parked}}, 7);

        click(w.Paso02_FC_OptBut01_med(2));
        expectLines({{4, 238, 40, 590}, {5, 238, 634, 147}, {6, parked}}, 7);
        EXPECT_TRUE(w.Ayuda_Picture1(1).visible());
        EXPECT_TRUE(w.Vuelta.caption().endsWith(u"de tipos de Fachada"_s));
    });
}

TEST_F(ChooserEventTest, FacadeCladdingAndVentilationLines)
{
    buildingType(0);
    ctx->req.Paso02_RA_Minimo[1] = 40;
    // A cladded type: its fixing prompt and line come with the leaves.
    open(2, 1, 8, [&] {
        chooser::Form3 &w = f();
        expectLines({{3, parked}, {4, parked}}, 7);
        pick(w.Paso02_FC_Combo01(1), 0);
        pick(w.Paso02_FC_Combo02(1), 0);
        expectLines({{3, 180, 343, 442}, {4, parked}}, 7);
        expectFitted(w.Paso02_FC_Combo03(1));
        pick(w.Paso02_FC_Combo03(1), 0);
        expectLines({{3, 180, 343, 442}, {4, 238, 40, 590}, {6, parked}}, 7);
    });
    // A ventilated type: the ventilation frame and its line come with the level.
    ctx->req.Paso02_RA_Minimo[3] = 40;
    open(2, 3, 23, [&] {
        chooser::Form3 &w = f();
        expectLines({{3, parked}, {6, parked}}, 7);
        pick(w.Paso02_FC_Combo01(3), 0);
        pick(w.Paso02_FC_Combo02(3), 0);
        click(w.Paso02_FC_OptBut01_med(3));
        expectLines({{4, 238, 40, 590}, {6, 341, 40, 741}}, 7);
    });
}

TEST_F(ChooserEventTest, RoofPictureLineAndCatalogueNote)
{
    buildingType(0);
    ctx->req.Paso03_RA_Minimo[1] = 37;
    // Type 1 has a second picture: its box shows (no file yet: the image keeps its own
    // height) and line 1 goes under it.
    open(3, 1, 1, [&] {
        chooser::Form3 &w = f();
        EXPECT_TRUE(w.Picture01.visible());
        const double below = 228 + w.Picture01_Im.height() + 10;
        expectLines({{0, 114, 152, 177}, {1, below, 152, 177}, {2, 114, 343, 442}, {3, 200, 343, 93}, {4, 200, 443, 93}},
                    5);
        EXPECT_TRUE(w.Ayuda_Picture1(2).visible());
        EXPECT_EQ(w.Otros(0).caption(), u"Valores medios del catálogo de Elementos Constructivos IETcc"_s);
        EXPECT_FALSE(w.Ayuda_Picture1(1).visible());

        pick(w.Paso03_QB_Combo01(1), 0);
        EXPECT_TRUE(w.fr3_Aceptar.enabled());
        EXPECT_DOUBLE_EQ(w.PictHor(1).top(), below);
        EXPECT_TRUE(w.Ayuda_Picture1(1).visible());
        EXPECT_TRUE(w.Vuelta.caption().endsWith(u"de tipos de Cubierta"_s));
    });
}

TEST_F(ChooserEventTest, PartyWallLinesForATwoLeafAndASingleLeafType)
{
    buildingType(0);
    ctx->req.Paso04_RA_Minimo[1] = 45;
    ctx->req.Paso04_RA_Minimo[2] = 45;
    open(4, 1, 5, [&] {
        chooser::Form3 &w = f();
        expectLines({{2, 114, 343, 442}, {3, parked}, {4, parked}}, 5);
        expectFitted(w.Paso04_ME_Combo01(1));
        pick(w.Paso04_ME_Combo01(1), u"LP(11,5-13)"_s);
        pick(w.Paso04_ME_Combo02(1), u"LH(7-9)"_s);
        expectLines({{3, 238, 40, 590}, {4, parked}}, 5);
        click(w.Paso04_ME_Option2(1));
        expectLines({{3, 238, 40, 590}, {4, 238, 634, 147}}, 5);
    });
    // The single-leaf type shows no main-leaf mass: no line over it.
    open(4, 2, 3, [&] {
        chooser::Form3 &w = f();
        pick(w.Paso04_ME_Combo02(2), 0);
        click(w.Paso04_ME_Option2(2));
        expectLines({{3, 238, 40, 590}, {4, parked}}, 5);
    });
}

TEST_F(ChooserEventTest, GroundWallValueLineAndTheNotesUnderTheLevels)
{
    buildingType(0);
    ctx->req.Paso05_RA_Minimo[1] = 45;
    open(5, 1, 1, [&] {
        chooser::Form3 &w = f();
        expectLines({{2, 114, 343, 442}, {3, parked}}, 4);
        pick(w.Paso05_MT_Combo02(1), u"LP(24-28)"_s);
        expectLines({{3, 238, 40, 590}}, 4);
        click(w.Paso05_MT_Option2(1));
        expectLines({{3, 238, 40, 590}}, 4);

        // The notes the page fills in are read whole, under the value levels.
        const ui::Label &notes = w.Paso05_MT_Label10(1);
        const ui::Label &levels = w.Paso05_MT_Label11(1);
        EXPECT_FALSE(notes.caption().isEmpty());
        EXPECT_DOUBLE_EQ(notes.top(), levels.top() + levels.height() + 10);
        EXPECT_GT(notes.height(), 255.0 / 15);
        EXPECT_LE(notes.top() + notes.height(), w.Frame_Pasos(3).height());
    });
}

TEST_F(ChooserEventTest, FloorAndBaseSlabDrawTheRoofLines)
{
    buildingType(0);
    ctx->req.Paso06_D2m_nT_Atr = 30; // the floor's requirement, as the facades give it
    const struct
    {
        int paso, tab;
        ui::ComboBox &list;
    } pages[] = {{6, 1, f().Paso06_ST_Combo01(1)}, {14, 0, f().Paso14_PH_Combo01}};
    for (const auto &p : pages) {
        SCOPED_TRACE(p.paso);
        if (p.paso == 14)
            chooserAccepted(13, 0, 2); // the slab is searched for the partition accepted
        open(p.paso, p.tab, 1, [&] {
            chooser::Form3 &w = f();
            expectFitted(p.list);
            pick(p.list, 0);
            expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, 114, 343, 442}, {3, 200, 343, 93}, {4, 200, 443, 93}},
                        5);
            EXPECT_FALSE(w.Picture01.visible());
            EXPECT_TRUE(w.Ayuda_Picture1(2).visible());
            EXPECT_TRUE(w.Ayuda_Picture1(1).visible());
        });
    }
}

TEST_F(ChooserEventTest, SharedWallQuestionAskedThenAnsweredOnStepsSevenAndTen)
{
    buildingType(0);
    struct Page
    {
        int paso;
        std::array<int, 3> &no, &yes;
        ui::Frame &question;
        ui::ControlArray<ui::OptionButton> &answers;
        ui::ComboBox &leaf;
        ui::OptionButton &mean;
    };
    chooser::Form3 &w = f();
    const Page pages[] = {
        {7, ctx->req.Paso07_Consulta1_PV02noZC_Ra_Pared, ctx->req.Paso07_Consulta1_PV02siZC_Ra_Pared, w.Paso07_PV_FrameAA,
         w.Paso07_PV02_R1, w.Paso07_PV_Combo03, w.Paso07_PV_Opt_med},
        {10, ctx->req.Paso10_Consulta1_PV02noZC_Ra_Pared, ctx->req.Paso10_Consulta1_PV02siZC_Ra_Pared, w.Paso10_PV_FrameAA,
         w.Paso10_PV02_R1, w.Paso10_PV_Combo03, w.Paso10_PV_Opt_med},
    };
    for (const Page &p : pages) {
        SCOPED_TRACE(p.paso);
        // Both requirement sets hold a value in a tall building: the question is asked.
        p.no = {0, 45, 0};
        p.yes = {0, 45, 0};
        open(p.paso, 0, 2, [&] {
            // Asked, not answered: no subtype prompt yet, the line along the question frame.
            ASSERT_TRUE(p.question.visible());
            expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, parked}, {3, parked}, {4, parked}, {5, 178, 343, 440}},
                        6);
            click(p.answers(0));
            expectLines({{2, 114, 343, 442}, {3, parked}, {5, 178, 343, 440}}, 6);
            expectFitted(p.leaf);
            pick(p.leaf, 0);
            expectLines({{2, 114, 343, 442}, {3, 238, 40, 590}, {4, parked}}, 6);
            click(p.mean);
            expectLines({{3, 238, 40, 590}, {4, parked}, {5, 178, 343, 440}}, 6);
        });
    }
}

TEST_F(ChooserEventTest, LeafValueLinesOfAThreeLeafWallOnStepsEightAndEleven)
{
    buildingType(0);
    struct Page
    {
        int paso;
        ui::ControlArray<ui::Label> &label;
        ui::ComboBox &leaf1, &leaf2, &leaf3;
        ui::OptionButton &mean;
    };
    chooser::Form3 &w = f();
    const Page pages[] = {
        {8, w.Paso08_PV_Label, w.Paso08_PV_Combo01, w.Paso08_PV_Combo02, w.Paso08_PV_Combo03, w.Paso08_PV_Opt_med},
        {11, w.Paso11_PV_Label, w.Paso11_PV_Combo01, w.Paso11_PV_Combo02, w.Paso11_PV_Combo03, w.Paso11_PV_Opt_med},
    };
    for (const Page &p : pages) {
        SCOPED_TRACE(p.paso);
        // Set before each opening: step 8's page clears step 11, which recomputes its lists.
        ctx->req.Paso08_Consulta1_PV04y5_Ra_Pared = {0, 38, 0, 0};
        ctx->req.Paso11_Consulta1_PV04y5_Ra_Pared = {0, 38, 0, 0};
        open(p.paso, 0, 5, [&] {
            // The subtype line is drawn from the start.
            expectLines({{2, 114, 343, 442}, {3, parked}, {4, parked}}, 5);
            pick(p.leaf1, 0);
            pick(p.leaf2, 0);
            expectLines({{3, parked}}, 5);
            pick(p.leaf3, 0);
            expectLines({{3, 238, 40, 590}, {4, parked}}, 5);
            click(p.mean);
            ASSERT_TRUE(p.label(12).visible());
            expectLines({{3, 238, 40, 590}, {4, 238, 634, 147}}, 5);
            // A new first leaf takes the levels and the leaf values away again.
            pick(p.leaf1, p.leaf1.listCount() - 1);
            expectLines({{3, parked}, {4, parked}}, 5);
        });
    }
}

TEST_F(ChooserEventTest, InteriorPartitionNoteLineOnlyForSemiDetachedHouses)
{
    for (int building : {0, 1}) {
        SCOPED_TRACE(building);
        buildingType(building);
        ctx->state.Paso13_PV_Familia = 0;
        open(13, 0, 2, [&] {
            chooser::Form3 &w = f();
            const double note = building == 1 ? 409 : parked;
            expectLines({{2, 114, 343, 442}, {3, parked}, {4, note}}, 5);
            expectFitted(w.Paso13_PV_Combo03);
            pick(w.Paso13_PV_Combo03, 0);
            expectLines({{3, 238, 40, 590}, {4, note}}, 5);
            if (building == 1) {
                // The note lies where its line is drawn.
                EXPECT_DOUBLE_EQ(w.Paso13_PV_Label1.top(), 409);
            }
        });
    }
}

TEST_F(ChooserEventTest, InstallationRoomLinesHelpIconAndNotesFollowTheWall)
{
    buildingType(0);
    ctx->state.Paso14_PH_temp = u"ubc"_s;
    main().Paso17b_Option04(3).setValue(true);
    open(20, 3, 2, [&] {
        chooser::Form3 &w = f();
        const ui::PictureBox &icon = w.Ayuda_Picture1(0);
        // No wall type yet: the top line, and the room note.
        expectLines({{0, 114, 38, 291}, {1, parked}, {2, parked}, {3, parked}}, 4);
        EXPECT_FALSE(icon.visible());
        EXPECT_TRUE(w.Ayuda_Picture1(3).visible());
        EXPECT_FALSE(w.Ayuda_Picture1(2).visible());

        click(w.Frame_Paso17b_Opciones2(3));
        expectLines({{1, 114, 343, 442}, {2, parked}, {3, parked}}, 4);
        expectFitted(w.Paso17b_Combo01(3));
        pick(w.Paso17b_Combo01(3), 0);
        pick(w.Paso17b_Combo02(3), 0);
        pick(w.Paso17b_Combo03(3), 0);
        // The three-leaf row is two lines high: the value levels move down from it, as far as the
        // covering panel under them leaves room, their line with them.
        const ui::Label &levels = w.Paso17b_Label08(3);
        const ui::Label &header = w.Paso17b_Label02(3);
        const double levelsLine = levels.top() - 1;
        EXPECT_GT(header.height(), 38);
        EXPECT_GT(levelsLine, 181);
        EXPECT_GE(levelsLine, header.top() + header.height());
        EXPECT_LE(levels.top() + levels.height(), w.Frame_Paso17b_Picture2(3).top() - 4);
        expectLines({{1, 114, 343, 442}, {2, levelsLine, 343, 320}, {3, parked}}, 4);
        EXPECT_FALSE(icon.visible());

        // A level shows the leaf values and the covering panel: their line, the help icon and
        // the information note.
        click(w.Paso17b_PV_Opt_med(3));
        expectLines({{2, levelsLine, 343, 320}, {3, levelsLine, 668, 115}}, 4);
        EXPECT_TRUE(icon.visible());
        const ui::PictureBox &covering = w.Frame_Paso17b_Picture2(3);
        EXPECT_DOUBLE_EQ(icon.top(), w.Frame_Paso17b_A(3).top() + covering.top() + covering.height() - 28);
        EXPECT_DOUBLE_EQ(icon.left(), w.Frame_Paso17b_A(3).left() + covering.left() + covering.width() - 24);
        EXPECT_TRUE(w.Ayuda_Picture1(2).visible());
        EXPECT_EQ(w.Otros(0).caption(), u"Información\r\nsobre\r\ntrasdosados"_s);

        // Another first leaf takes the level box, the leaf values and the covering panel away.
        pick(w.Paso17b_Combo01(3), w.Paso17b_Combo01(3).listCount() - 1);
        expectLines({{1, 114, 343, 442}, {2, parked}, {3, parked}}, 4);
        EXPECT_FALSE(icon.visible());
        EXPECT_FALSE(w.Ayuda_Picture1(2).visible());
    });
}

TEST_F(ChooserEventTest, SecondInstallationRoomPageParksEveryLine)
{
    buildingType(0);
    open(21, 1, 3, [&] {
        chooser::Form3 &w = f();
        ASSERT_TRUE(w.Frame_Pasos(13).visible());
        expectLines({}, 0);
        for (int i : {0, 2, 3})
            EXPECT_FALSE(w.Ayuda_Picture1(i).visible()) << i;
        EXPECT_EQ(w.Ayuda_Picture1(1).visible(), w.fr3_Aceptar.enabled());
    });
}

} // namespace
