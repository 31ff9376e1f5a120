// The chooser's page view refresh after an event: the separator lines each page draws for the
// state of its controls, the drop-down widths of the page's lists, and the common part (roof
// picture, help icon, return hint, notes).

#include "chooser_fixture.h"

#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "shell/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double parked = -1000.0 / 15;
const QRgb orange = ui::rgb(255, 102, 0);

} // namespace

class ChooserRefreshTest : public ChooserTest
{
protected:
    void expectLines(std::initializer_list<LineAt> lines, int firstParked)
    {
        ::expectLines(f(), lines, firstParked);
    }

    // Puts every line somewhere visible, as another page may have left them.
    void scatterLines()
    {
        for (int i = 0; i <= 10; ++i) {
            f().PictHor(i).move(10, 10 + i, 50, 1);
            f().PictVert(i).move(10 + i, 10, 1, 50);
        }
    }

    // A list the refresh fitted is as wide as its widest item; an empty one, as its box.
    static void expectFitted(const ui::ComboBox &combo)
    {
        EXPECT_DOUBLE_EQ(combo.dropDownWidth(), combo.itemsWidth()) << combo.displayName().toStdString();
    }

    void writePicture(const QString &relative, int width, int height)
    {
        const QString path = desktop::programPath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(path, "PNG"));
    }
};

// ---- Facades -------------------------------------------------------------------------------

TEST_F(ChooserRefreshTest, FacadeTabBeforeAnySubtypeIsChosen)
{
    showPage(0);
    f().Form3_Pestana = 3;
    f().Paso02_FC_Label16(3).setVisible(false);
    f().Paso02_FC_Label17(3).setVisible(false);
    f().Paso02_Frame01(3).setVisible(false);
    scatterLines();
    refresh();
    expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, 114, 343, 442}, {3, parked, any, any},
                 {4, parked, any, any}, {5, parked, any, any}, {6, parked, any, any}},
                7);
}

TEST_F(ChooserRefreshTest, FacadeTabWithEverythingShownAndTheMassHighlighted)
{
    showPage(0);
    f().Form3_Pestana = 10;
    f().Paso02_FC_Label09(10).setBackColor(orange);
    refresh();
    expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, 114, 343, 442}, {3, 180, 343, 442},
                 {4, 238, 40, 590}, {5, 238, 634, 147}, {6, 341, 40, 741}},
                7);
}

TEST_F(ChooserRefreshTest, FacadeMassLineFollowsTheValuePromptsLine)
{
    showPage(0);
    f().Form3_Pestana = 1;
    refresh(); // line 4 from 40 px
    f().Paso02_FC_Label17(1).setVisible(false);
    f().Paso02_FC_Label09(1).setBackColor(orange);
    refresh();
    // The mass line takes the parked Top of the value line; the ventilation line still starts
    // where the value line was last placed.
    expectLines({{4, parked, 40, 590}, {5, parked, 634, 147}, {6, 341, 40, 741}}, 7);
}

TEST_F(ChooserRefreshTest, FacadeListsOfTheTabOnShowFitTheirItems)
{
    showPage(0);
    f().Form3_Pestana = 2;
    ui::ComboBox &leaf = f().Paso02_FC_Combo01(2);
    leaf.addItem(u"LP"_s);
    leaf.addItem(u"LHD 11,5"_s);
    refresh();
    expectFitted(leaf);
    expectFitted(f().Paso02_FC_Combo02(2)); // empty
    expectFitted(f().Paso02_FC_Combo03(2));
    EXPECT_DOUBLE_EQ(f().Paso02_FC_Combo01(1).dropDownWidth(), 0); // another tab
}

// ---- Roofs ---------------------------------------------------------------------------------

TEST_F(ChooserRefreshTest, RoofPageLinesAndCatalogueNote)
{
    showPage(1);
    f().Form3_Pestana = 2;
    f().Form3_Familia = 2; // no second picture
    scatterLines();
    refresh();
    expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, 114, 343, 442}, {3, 200, 343, 93}, {4, 200, 443, 93}}, 5);
    EXPECT_FALSE(f().Picture01.visible());

    const ui::Label &note = f().Otros(0);
    EXPECT_TRUE(f().Ayuda_Picture1(2).visible());
    EXPECT_EQ(note.caption(), u"Valores medios del catálogo de Elementos Constructivos IETcc"_s);
    EXPECT_DOUBLE_EQ(note.font().size, main().TitPaso(21).font().size);
    EXPECT_EQ(note.alignment(), ui::AlignLeft);
    EXPECT_EQ(note.backStyle(), 0);
    expectPlaced({{note, 5, 5, any, any}, {f().Ayuda_Picture1(2), 345, 343, 439, note.height() + 10}});
}

TEST_F(ChooserRefreshTest, RoofTypesWithASecondPictureShowItAndMoveTheLineBelowIt)
{
    writePicture(u"Imagenes/bot/cubiertas/pi/09.jpg"_s, 216, 90);
    writePicture(u"Imagenes/bot/cubiertas/pi/13.jpg"_s, 216, 108);
    showPage(1);
    f().Form3_Pestana = 1;

    f().Form3_Familia = 9;
    refresh();
    EXPECT_TRUE(f().Picture01.visible());
    EXPECT_EQ(f().Picture01.backColor(), ui::rgb(240, 240, 240));
    EXPECT_EQ(f().Picture01_Im.picture().height(), 90);
    EXPECT_DOUBLE_EQ(f().PictHor(1).top(), 228 + 90 + 10);

    f().Form3_Familia = 13;
    refresh();
    refresh(); // a second refresh leaves the line where it is
    EXPECT_DOUBLE_EQ(f().PictHor(1).top(), 346);

    // Type 4 without its file: the box shows the last picture, and the line moves under it.
    f().Form3_Familia = 4;
    refresh();
    EXPECT_TRUE(f().Picture01.visible());
    EXPECT_EQ(f().Picture01_Im.picture().height(), 108);
    EXPECT_DOUBLE_EQ(f().PictHor(1).top(), 346);

    // Another page hides the box.
    showPage(2);
    refresh();
    EXPECT_FALSE(f().Picture01.visible());
}

// ---- Party walls and walls against the ground ----------------------------------------------

TEST_F(ChooserRefreshTest, PartyWallLinesFollowTheValuePromptAndTheHighlightedMass)
{
    showPage(2);
    f().Form3_Pestana = 4;
    ui::Label &prompt = f().Paso04_ME_Label11(4);
    ui::Label &mass = f().Paso04_ME_Label12(4);
    struct Case
    {
        bool promptShown;
        QRgb massColour;
        double line3, line4;
    };
    const Case cases[] = {
        {false, orange, parked, parked},
        {true, ui::rgb(240, 240, 240), 238, parked},
        {true, orange, 238, 238},
    };
    for (const Case &c : cases) {
        prompt.setVisible(c.promptShown);
        mass.setBackColor(c.massColour);
        scatterLines();
        refresh();
        expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, 114, 343, 442}, {3, c.line3, any, any}, {4, c.line4, any, any}}, 5);
    }
    EXPECT_DOUBLE_EQ(f().PictHor(4).left(), 634);
    EXPECT_DOUBLE_EQ(f().PictHor(4).width(), 147);
}

TEST_F(ChooserRefreshTest, GroundWallLinesFollowTheValuePrompt)
{
    showPage(3);
    f().Form3_Pestana = 5;
    f().Paso05_MT_Label11(5).setVisible(false);
    scatterLines();
    refresh();
    expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, 114, 343, 442}, {3, parked, any, any}}, 4);

    f().Paso05_MT_Label11(5).setVisible(true);
    f().Paso05_MT_Combo01(5).addItem(u"1/2 pie LP"_s);
    refresh();
    expectLines({{3, 238, 40, 590}}, 4);
    expectFitted(f().Paso05_MT_Combo01(5));
}

// ---- Floors over outdoor air and base slab -------------------------------------------------

TEST_F(ChooserRefreshTest, FloorAndBaseSlabPagesDrawTheRoofLinesAndTheCatalogueNote)
{
    for (int page : {6, 5}) {
        SCOPED_TRACE(page);
        showPage(page);
        f().Form3_Pestana = page == 6 ? 1 : 0;
        scatterLines();
        refresh();
        expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, 114, 343, 442}, {3, 200, 343, 93}, {4, 200, 443, 93}}, 5);
        EXPECT_TRUE(f().Ayuda_Picture1(2).visible());
        EXPECT_FALSE(f().Picture01.visible());
    }
    expectFitted(f().Paso06_ST_Combo01(1));
    expectFitted(f().Paso14_PH_Combo01);
}

// ---- Separating walls ----------------------------------------------------------------------

TEST_F(ChooserRefreshTest, SeparatingWallLinesWithAndWithoutTheSharedWallQuestion)
{
    struct Page
    {
        int frame;
        const ui::ControlArray<ui::Label> &label;
        ui::Frame &question;
    };
    const Page pages[] = {{4, f().Paso07_PV_Label, f().Paso07_PV_FrameAA}, {9, f().Paso10_PV_Label, f().Paso10_PV_FrameAA}};
    for (const Page &p : pages) {
        SCOPED_TRACE(p.frame);
        showPage(p.frame);

        // The question asked and not answered: no subtype prompt yet.
        p.label(4).setVisible(false);
        p.label(13).setVisible(false);
        p.label(12).setVisible(false);
        p.question.setVisible(true);
        scatterLines();
        refresh();
        expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, parked, any, any}, {3, parked, any, any},
                     {4, parked, any, any}, {5, 178, 343, 440}},
                    6);

        // Not asked; leaves chosen, a level chosen for a two-leaf type.
        p.question.setVisible(false);
        p.label(4).setVisible(true);
        p.label(13).setVisible(true);
        p.label(12).setVisible(true);
        refresh();
        expectLines({{2, 114, 343, 442}, {3, 238, 40, 590}, {4, 238, 634, 147}, {5, parked, 343, 440}}, 6);

        // Leaf values shown without the value prompt: both lines parked.
        p.label(13).setVisible(false);
        refresh();
        expectLines({{3, parked, any, any}, {4, parked, any, any}}, 6);
    }
}

// The formula row of a separating-wall type with fewer leaves lays its shown pieces from the
// row's start, and its leaf lists share the room the blank pieces leave, up to twice their
// width, so that a leaf's name shows whole; with three leaves the row is the designed one, its
// lists two lines high.
TEST_F(ChooserRefreshTest, SeparatingWallRowSpreadsForTheLeavesShown)
{
    showPage(4);
    auto &l = f().Paso07_PV_Label;
    ui::ComboBox &leaf1 = f().Paso07_PV_Combo01;
    ui::ComboBox &leaf2 = f().Paso07_PV_Combo02;
    ui::ComboBox &leaf3 = f().Paso07_PV_Combo03;
    for (ui::ComboBox *leaf : {&leaf1, &leaf2, &leaf3})
        leaf->setFont(ui::Font{u"Myriad Pro"_s, 9.75}); // as the program's window draws them
    const auto type = [&](bool first, bool second, const char16_t *token15) {
        leaf1.setVisible(first);
        leaf2.setVisible(second);
        leaf3.setVisible(true);
        l(6).setCaption(u"ENL +"_s);
        l(15).setCaption(QString::fromUtf16(token15));
        l(9).setCaption(second ? u"+ AP +"_s : QString());
        l(11).setCaption(u"+ ENL"_s);
        refresh();
    };

    // Three leaves: the row from 343, its pieces 1 px apart instead of 5 and each list 1 px inside
    // its header instead of 3, up to a code column narrowed from 94 px to 60, so that the lists
    // are wide enough for a leaf's name on one line; each list two lines high, so that a name
    // longer still shows whole in it, and the row's pieces and the code's caption one line taller.
    type(true, true, u"+ AP +");
    const double twoLines = leaf1.heightForLines(2);
    EXPECT_GT(twoLines, 315.0 / 15 + 5);
    EXPECT_LT(twoLines, 2 * 315.0 / 15);
    const double row = 151 + twoLines + 1 - 135;
    const auto threeLeaves = [&] {
        expectPlaced({
            // control  top     left   width  height
            {l(6),      135,    343,   35,    row},
            {l(7),      135,    379,   73,    row},
            {leaf1,     151,    380,   71,    twoLines},
            {l(15),     135,    453,   38,    row},
            {l(8),      135,    492,   73,    row},
            {leaf2,     151,    493,   71,    twoLines},
            {l(9),      135,    566,   38,    row},
            {l(10),     135,    605,   73,    row},
            {leaf3,     151,    606,   71,    twoLines},
            {l(11),     135,    679,   35,    row},
            {l(5),      135,    723,   60,    row},
            {f().Paso07_PV_Text01, any, 728, 50, any},
        });
    };
    threeLeaves();
    for (const QString &leaf : {u"LH(7-9)"_s, u"LM(11,5-13)"_s, u"LHGF(>=10)"_s})
        leaf1.addItem(leaf);
    for (int i = 0; i < leaf1.listCount(); ++i) {
        leaf1.setListIndex(i);
        ASSERT_TRUE(leaf1.drawnText());
        EXPECT_EQ(leaf1.drawnText()->text.remove(QChar(0x200b)), leaf1.list(i)) << "the field shows the leaf's name whole";
        EXPECT_EQ(leaf1.widget()->height(), twoLines) << "in the lines its height holds";
    }
    // The names of the sample's leaves, "LM(11,5-13)" the longest, hold on one line.
    leaf1.setListIndex(1);
    EXPECT_FALSE(leaf1.drawnText()->flags & Qt::TextWordWrap);

    // Two leaves: the first header and its token are blank and parked; the row still ends at 681,
    // one line high again.
    type(false, true, u"");
    expectPlaced({
        {l(7),      135,    parked, 54,   38},
        {leaf1,     151,    parked + 3, 48, 315.0 / 15},
        {l(15),     135,    parked, 38,   38},
        {l(6),      135,    343,   35,    38},
        {l(8),      135,    383,   105,   38},
        {leaf2,     151,    386,   99,    315.0 / 15},
        {l(9),      135,    493,   38,    38},
        {l(10),     135,    536,   105,   38},
        {leaf3,     151,    539,   99,    315.0 / 15},
        {l(11),     135,    646,   35,    38},
        {l(5),      135,    689,   94,    38},
    });
    leaf2.addItem(u"LP(11,5-13)"_s);
    leaf2.setListIndex(0);
    EXPECT_EQ(leaf2.drawnText()->text, u"LP(11,5-13)"_s) << "the field shows the leaf's name whole";
    EXPECT_NE(leaf2.widget()->toolTip(), u"LP(11,5-13)"_s) << "and has no need to tell it again";

    // One leaf: its header takes twice its width, no more.
    type(false, false, u"");
    expectPlaced({
        {l(6),      135,    343,   35,    38},
        {l(8),      135,    parked, 54,   38},
        {l(9),      135,    parked, 38,   38},
        {l(10),     135,    383,   108,   38},
        {leaf3,     151,    386,   102,   315.0 / 15},
        {l(11),     135,    496,   35,    38},
    });

    // Three leaves again: the same row as the first time.
    type(true, true, u"+ AP +");
    threeLeaves();
}

TEST_F(ChooserRefreshTest, CommonZoneWallPagesAlwaysDrawTheSubtypeLine)
{
    struct Page
    {
        int frame;
        const ui::ControlArray<ui::Label> &label;
    };
    const Page pages[] = {{7, f().Paso08_PV_Label}, {10, f().Paso11_PV_Label}};
    for (const Page &p : pages) {
        SCOPED_TRACE(p.frame);
        // A line the step-7 page left along its question frame.
        showPage(4);
        refresh();
        ASSERT_DOUBLE_EQ(f().PictHor(5).top(), 178);

        showPage(p.frame);
        p.label(4).setVisible(false);
        p.label(13).setVisible(true);
        p.label(12).setVisible(false);
        refresh();
        expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, 114, 343, 442}, {3, 238, 40, 590}, {4, parked, any, any}}, 5);

        p.label(12).setVisible(true);
        refresh();
        expectLines({{4, 238, 634, 147}}, 5);
    }
}

TEST_F(ChooserRefreshTest, InteriorPartitionLinesMarkTheValuePromptAndTheSharedWallNote)
{
    showPage(11);
    f().Paso13_PV_Label(13).setVisible(false);
    f().Paso13_PV_Label1.setVisible(false);
    scatterLines();
    refresh();
    expectLines({{0, 114, 152, 177}, {1, 228, 152, 177}, {2, 114, 343, 442}, {3, parked, any, any}, {4, parked, any, any}}, 5);

    f().Paso13_PV_Label(13).setVisible(true);
    f().Paso13_PV_Label1.setVisible(true);
    f().Paso13_PV_Combo03.addItem(u"LHD"_s);
    refresh();
    expectLines({{3, 238, 40, 590}, {4, 409, 40, 590}}, 5);
    expectFitted(f().Paso13_PV_Combo03);
}

// ---- Installation rooms ------------------------------------------------------------------

class ChooserInstallationRoomTest : public ChooserRefreshTest
{
protected:
    void SetUp() override
    {
        ChooserRefreshTest::SetUp();
        showPage(12);
        f().Form3_Pestana = 2;
        f().fr3_Aceptar.setEnabled(false);
    }
    // The tab as the page leaves it: no wall type chosen, nothing below it.
    void nothingChosen(int t)
    {
        f().Frame_Paso17b_A2(t).setVisible(false);
        f().Paso17b_Label08(t).setVisible(false);
        f().Paso17b_Label07(t).setVisible(false);
        f().Frame_Paso17b_Picture2(t).setVisible(false);
    }
    void levelChosen(int t)
    {
        f().Frame_Paso17b_A2(t).setVisible(true);
        f().Paso17b_Label08(t).setVisible(true);
        f().Paso17b_Label07(t).setVisible(true);
        f().Frame_Paso17b_Picture2(t).setVisible(true);
    }
};

TEST_F(ChooserInstallationRoomTest, BeforeAWallTypeIsChosenOnlyTheRoomNoteShows)
{
    nothingChosen(2);
    scatterLines();
    refresh();
    expectLines({{0, 114, 38, 291}, {1, parked, any, any}, {2, parked, any, any}, {3, parked, any, any}}, 4);

    EXPECT_FALSE(f().Ayuda_Picture1(0).visible());
    EXPECT_FALSE(f().Ayuda_Picture1(1).visible());
    EXPECT_FALSE(f().Ayuda_Picture1(2).visible());
    EXPECT_FALSE(f().Picture01.visible());
    const ui::Label &note = f().Otros(1);
    EXPECT_TRUE(f().Ayuda_Picture1(3).visible());
    EXPECT_EQ(note.caption(),
              u"Si el recinto de instalaciones considerado es una caja de ascensor sólo se tendrán que implementar los\r\n"
              u"recubrimientos de suelo y techo y los trasdosados de fachada que resultan del diseño en el recinto "
              u"protegido"_s);
    // Under the tab's covering panel, at its left edge, outside it and clear of the buttons below.
    const ui::PictureBox &panel = f().Ayuda_Picture1(3);
    const ui::PictureBox &covering = f().Frame_Paso17b_Picture2(2);
    const double coveringTop = f().Frame_Paso17b_A(2).top() + covering.top();
    expectPlaced({{note, 0, 0, any, any},
                  {panel, coveringTop + covering.height() + 5, f().Frame_Paso17b_A(2).left() + covering.left(),
                   note.width(), note.height()}});
    const QRectF shown(panel.left(), panel.top(), panel.width(), panel.height());
    for (const ui::Control *button : std::initializer_list<const ui::Control *>{&f().fr3_Aceptar, &f().DatosPort_Image01(0), &f().DatosPort_Image01(1)})
        EXPECT_FALSE(shown.intersects(QRectF(button->left(), button->top(), button->width(), button->height())))
            << button->displayName().toStdString();
    EXPECT_LE(panel.top() + panel.height(), f().height());
}

TEST_F(ChooserInstallationRoomTest, WallPanelWithoutALevelBox)
{
    nothingChosen(2);
    f().Frame_Paso17b_A2(2).setVisible(true);
    f().Paso17b_Label07(2).setVisible(true);
    refresh();
    // The leaf-values line takes the parked Top of the level line.
    expectLines({{0, 114, 38, 291}, {1, 114, 343, 442}, {2, parked, any, any}, {3, parked, 668, 115}}, 4);
}

TEST_F(ChooserInstallationRoomTest, ALevelChosenShowsTheHelpIconAndTheInformationNote)
{
    levelChosen(2);
    f().Paso17b_Label07(2).setVisible(false);
    refresh();
    expectLines({{0, 114, 38, 291}, {1, 114, 343, 442}, {2, 181, 343, 320}, {3, parked, any, any}}, 4);

    f().Paso17b_Label07(2).setVisible(true);
    refresh();
    expectLines({{3, 181, 668, 115}}, 4);

    // The help icon and the note beside it stand inside the covering panel's frame, clear of its
    // right and bottom lines.
    const ui::PictureBox &covering = f().Frame_Paso17b_Picture2(2);
    const double coveringRight = f().Frame_Paso17b_A(2).left() + covering.left() + covering.width();
    const double coveringBottom = f().Frame_Paso17b_A(2).top() + covering.top() + covering.height();
    const ui::PictureBox &icon = f().Ayuda_Picture1(0);
    EXPECT_TRUE(icon.visible());
    expectPlaced({{icon, coveringBottom - 28, coveringRight - 24, 20, 20}});

    const ui::Label &note = f().Otros(0);
    const ui::PictureBox &panel = f().Ayuda_Picture1(2);
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(note.caption(), u"Información\r\nsobre\r\ntrasdosados"_s);
    EXPECT_EQ(note.alignment(), ui::AlignCenter);
    EXPECT_EQ(note.backStyle(), 1);
    EXPECT_EQ(note.backColor(), ui::rgb(226, 226, 226));
    EXPECT_DOUBLE_EQ(note.font().size, main().TitPaso(21).font().size - 1);
    expectPlaced({{note, 0, 0, any, any},
                  {panel, coveringBottom - 4 - note.height(), icon.left() + 1 - note.width(), note.width(), note.height()}});
    EXPECT_TRUE(f().Ayuda_Picture1(3).visible());

    // Only the tab on show has its lists fitted.
    expectFitted(f().Paso17b_Combo01(2));
    EXPECT_DOUBLE_EQ(f().Paso17b_Combo01(1).dropDownWidth(), 0);

    // Back on the roof page the catalogue note has its full size and left alignment again.
    showPage(1);
    f().Form3_Pestana = 1;
    refresh();
    EXPECT_DOUBLE_EQ(note.font().size, main().TitPaso(21).font().size);
    EXPECT_EQ(note.alignment(), ui::AlignLeft);
    EXPECT_FALSE(icon.visible());
}

TEST_F(ChooserInstallationRoomTest, AcceptEnabledGivesNoReturnHint)
{
    levelChosen(2);
    f().fr3_Aceptar.setEnabled(true);
    f().Vuelta.setCaption(u"Pulse 'Aceptar'"_s);
    refresh();
    EXPECT_EQ(f().Vuelta.caption(), QString());
    EXPECT_FALSE(f().Ayuda_Picture1(1).visible());
}

TEST_F(ChooserInstallationRoomTest, ATabOutsideOneToFiveIsLeftAlone)
{
    for (int tab : {0, 6, -1}) {
        SCOPED_TRACE(tab);
        f().Form3_Pestana = tab;
        scatterLines();
        f().NoBorrarP17b = true;
        EXPECT_NO_THROW(refresh());
        EXPECT_DOUBLE_EQ(f().PictHor(0).top(), 10); // the page block did nothing
        EXPECT_FALSE(f().Ayuda_Picture1(0).visible());
        EXPECT_FALSE(f().Ayuda_Picture1(2).visible());
        EXPECT_TRUE(f().Ayuda_Picture1(3).visible());
        EXPECT_FALSE(f().NoBorrarP17b);
    }
}

TEST_F(ChooserRefreshTest, SecondInstallationRoomPageOrNoPageParksEverything)
{
    for (int page : {13, -1}) {
        SCOPED_TRACE(page);
        showPage(page);
        f().fr3_Aceptar.setEnabled(true);
        f().Form3_Familia = 4;
        scatterLines();
        for (int i = 0; i <= 3; ++i)
            f().Ayuda_Picture1(i).setVisible(true);
        f().Picture01.setVisible(true);
        refresh();
        expectLines({}, 0);
        for (int i : {0, 2, 3})
            EXPECT_FALSE(f().Ayuda_Picture1(i).visible()) << i;
        EXPECT_FALSE(f().Picture01.visible());
        // The coverings page of configurations B to D says how to go back, as every page does.
        EXPECT_EQ(f().Ayuda_Picture1(1).visible(), page == 13);
        EXPECT_EQ(f().Vuelta.caption().isEmpty(), page != 13);
    }
}

// ---- Return hint ---------------------------------------------------------------------------

TEST_F(ChooserRefreshTest, ReturnHintNamesThePageInView)
{
    const std::pair<int, QString> pages[] = {
        {0, u"de tipos de Fachada"_s},
        {1, u"de tipos de Cubierta"_s},
        {2, u"de tipos de Medianería"_s},
        {3, u"de tipos de Muros en\r\ncontacto con el terreno"_s},
        {6, u"de tipos de Suelos en\r\ncontacto con el aire exterior"_s},
        {4, u"de tipos de Separadoras\r\nentre viviendas de\r\nplantas intermedias"_s},
        {7, u"de tipos de Separadoras\r\nentre viviendas y zonas\r\ncomunes de plantas\r\nintermedias"_s},
        {9, u"de tipos de Separadoras\r\nentre viviendas\r\nbajo cubierta"_s},
        {10, u"de tipos de Separadoras\r\nentre viviendas y zonas\r\ncomunes bajo cubierta"_s},
        {11, u"de tipos de Tabiques"_s},
        {5, u"de tipos de Forjados base\r\nsin recubrimientos"_s},
        {13, u"de recintos de instalaciones\r\no de actividad"_s},
    };
    f().fr3_Aceptar.setEnabled(true);
    f().Form3_Pestana = 1;
    for (const auto &[page, lines] : pages) {
        SCOPED_TRACE(page);
        showPage(page);
        refresh();
        const ui::Label &hint = f().Vuelta;
        const ui::PictureBox &panel = f().Ayuda_Picture1(1);
        EXPECT_EQ(hint.caption(), u"Pulse 'Aceptar'\r\npara volver a la pantalla\r\n"_s + lines);
        EXPECT_TRUE(panel.visible());
        EXPECT_EQ(hint.alignment(), ui::AlignRight);
        expectPlaced({{hint, 2.5, 2.5, any, any}, {panel, 449 - panel.height(), 782 - panel.width(), hint.width() + 5, hint.height() + 5}});
    }
}

TEST_F(ChooserRefreshTest, ReturnHintHiddenButStillFittedWhileAcceptIsDisabled)
{
    showPage(7);
    f().fr3_Aceptar.setEnabled(true);
    refresh();
    const QString caption = f().Vuelta.caption();

    showPage(0);
    f().Form3_Pestana = 1;
    f().fr3_Aceptar.setEnabled(false);
    refresh();
    const ui::PictureBox &panel = f().Ayuda_Picture1(1);
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(f().Vuelta.caption(), caption);
    EXPECT_DOUBLE_EQ(panel.left() + panel.width(), 782);
    EXPECT_DOUBLE_EQ(panel.top() + panel.height(), 449);
    EXPECT_DOUBLE_EQ(panel.height(), f().Vuelta.height() + 5);
}

TEST_F(ChooserRefreshTest, EveryRefreshClearsTheKeepThePageFlag)
{
    for (int page : {0, 4, 12, 13}) {
        showPage(page);
        f().Form3_Pestana = 1;
        f().NoBorrarP17b = true;
        refresh();
        EXPECT_FALSE(f().NoBorrarP17b) << page;
    }
}
