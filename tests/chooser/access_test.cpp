// The second-level button of the main window: whether it shows, its caption, and the page, tab
// and type it tells the chooser, for every step and for step 17b's rules.

#include "chooser/chooser.h"
#include "layout/layout.h"
#include "platform/ui/userinput.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Puts the main window into a chosen state by hand, calls AccesoANivel2 and reads back whether the
// box shows, its caption, and the step, tab and type left in Form3. Each table-driven test calls
// SetUp again for every row, so that no selection carries over from the row before. The three
// numbers are preset before the call, which tells a number the call wrote from one it left alone.
// One test also wires the level button and the layout, to check which controls take input once the
// window has changed after the call.
struct Members
{
    // The case tables list them in this order: {2, 3, 12} is step 2, tab 3, type 12.
    int paso, pestana, familia;
    bool operator==(const Members &) const = default;
};

// GoogleTest picks this up to print both sides of a failed comparison; without it the struct would
// appear as raw bytes.
std::ostream &operator<<(std::ostream &os, const Members &m)
{
    return os << "(" << m.paso << ", " << m.pestana << ", " << m.familia << ")";
}

// Holds a bare context with just the two windows these tests need; the program's start-up is not
// run.
class AccessButton : public ::testing::Test
{
protected:
    // Also called by hand for each table row: assigning new windows destroys the old ones with
    // their selections. The context itself is not rebuilt, so anything kept outside the two
    // windows survives from row to row.
    void SetUp() override
    {
        ctx.form1 = std::make_unique<shell::Form1>();
        ctx.form3 = std::make_unique<chooser::Form3>();
        // The installation-room cases use 10000 for "no roof"; configuration A then needs no
        // under-roof answer.
        main().RA_Cub_Desf = 10000;
        // An intro picture in view keeps the button away, so all four start hidden and a case that
        // needs one shows it.
        for (ui::Control *intro : std::initializer_list<ui::Control *>{&main().Paso02_Picture01, &main().Paso07_Picture01,
                                                                       &main().Paso14_Picture01, &main().Paso17b_Image01})
            intro->setVisible(false);
    }

    shell::Form1 &main() { return *ctx.form1; }
    chooser::Form3 &f() { return *ctx.form3; }

    // Only step frame k in view.
    void step(int k)
    {
        // The step in view is told by its visible frame, so exactly one may show. Frame 18 is the
        // page of step 17b.
        main().FramePaso.forEach([k](int i, ui::Frame &frame) { frame.setVisible(i == k); });
        main().Fr_Datos.setVisible(false);
    }
    // Presets the numbers before a call. A preset equal to the expected number proves nothing, so
    // tests that check for untouched members use 9.
    void members(Members m)
    {
        f().Form3_Paso = m.paso;
        f().Form3_Pestana = m.pestana;
        f().Form3_Familia = m.familia;
    }
    Members members() const { return {ctx.form3->Form3_Paso, ctx.form3->Form3_Pestana, ctx.form3->Form3_Familia}; }
    bool shown() { return main().Ayuda_Picture1(8).visible(); }
    QString caption() { return main().TitPaso(31).caption(); }

    AppContext ctx;
};

// Each row picks a type where the step expects it and checks the button, its caption and the three
// numbers together.
TEST_F(AccessButton, EveryStepWithATypeSelected)
{
    struct Case
    {
        const char *what;
        int frame;
        std::function<void(shell::Form1 &)> prepare;
        // What follows the two fixed caption lines; it may hold a line break of its own when the
        // name is long.
        QString lastLines;
        Members expected;
    };
    // The steps without tabs expect tab 0, and step 14 reports its option 0 as type 1.
    const Case cases[] = {
        {"facade FC12 on tab 3", 2,
         [](shell::Form1 &m) {
             m.Paso02_TabStrip01.setSelectedIndex(3);
             m.Paso02_FC12(3).setValue(1);
         },
         u"de fachada"_s, {2, 3, 12}},
        {"roof QB15 on tab 2", 3,
         [](shell::Form1 &m) {
             m.Paso03_TabStrip01.setSelectedIndex(2);
             m.Paso03_QB15(2).setValue(1);
         },
         u"de cubierta"_s, {3, 2, 15}},
        {"party wall ME7 on tab 5", 4,
         [](shell::Form1 &m) {
             m.Paso04_TabStrip01.setSelectedIndex(5);
             m.Paso04_ME7(5).setValue(1);
         },
         u"de medianería"_s, {4, 5, 7}},
        {"ground wall MT3 on tab 1", 5,
         [](shell::Form1 &m) {
             m.Paso05_TabStrip01.setSelectedIndex(1);
             m.Paso05_MT3(1).setValue(1);
         },
         u"de muro en contacto\r\ncon el terreno"_s, {5, 1, 3}},
        {"floor over outdoor air always tab 1", 6,
         [](shell::Form1 &m) {
             // The strip stands on tab 3 while the type is picked at index 1, yet {6, 1, 1} is
             // expected: the floor step reports tab 1 whatever tab is selected.
             m.Paso06_TabStrip01.setSelectedIndex(3);
             m.Paso06_ST1(1).setValue(1);
         },
         u"de suelo en contacto\r\ncon aire exterior"_s, {6, 1, 1}},
        {"step 7 PV03", 7, [](shell::Form1 &m) { m.Paso07_Option01(3).setValue(1); }, u"de separadora"_s, {7, 0, 3}},
        {"step 8 PV05", 8, [](shell::Form1 &m) { m.Paso08_Option01(5).setValue(1); }, u"de separadora"_s, {8, 0, 5}},
        {"step 10 PV02", 10, [](shell::Form1 &m) { m.Paso10_Option01(2).setValue(1); }, u"de separadora"_s, {10, 0, 2}},
        {"step 11 PV04", 11, [](shell::Form1 &m) { m.Paso11_Option01(4).setValue(1); }, u"de separadora"_s, {11, 0, 4}},
        {"step 13 second type", 13, [](shell::Form1 &m) { m.Paso13_Option01(2).setValue(1); }, u"de tabique"_s, {13, 0, 2}},
        {"step 14", 14, [](shell::Form1 &m) { m.Paso14_Option01(0).setValue(1); },
         u"de forjado base\r\nsin recubrimiento"_s, {14, 0, 1}},
    };
    for (const Case &c : cases) {
        SetUp();
        step(c.frame);
        c.prepare(main());
        members({0, 0, 0});
        chooser::AccesoANivel2(ctx);
        EXPECT_TRUE(shown()) << c.what;
        EXPECT_EQ(caption(), u"Pulse aquí para\r\nelegir subtipo\r\n"_s + c.lastLines) << c.what;
        EXPECT_EQ(members(), c.expected) << c.what;
    }
}

// The members show how far the call got. {2, 1, 9} means that step and tab were written but no
// type was found; {9, 9, 9} means that nothing was written, as under an intro picture or on step
// 15. Step 7 with PV01 ends as {7, 0, 9}: a type is picked, but not one with a second level.
TEST_F(AccessButton, NoButtonWithoutATypeOrUnderAnIntroPicture)
{
    struct Case
    {
        const char *what;
        int frame;
        std::function<void(shell::Form1 &)> prepare;
        Members expected; // from (9, 9, 9)
    };
    const Case cases[] = {
        {"facade tab without a type", 2, [](shell::Form1 &m) { m.Paso02_TabStrip01.setSelectedIndex(1); }, {2, 1, 9}},
        {"type on another tab", 2,
         [](shell::Form1 &m) {
             // Tab 1 is in view and the type sits on tab 2, so it must not count.
             m.Paso02_TabStrip01.setSelectedIndex(1);
             m.Paso02_FC05(2).setValue(1);
         },
         {2, 1, 9}},
        {"facade intro picture", 2,
         [](shell::Form1 &m) {
             // A type is picked as well, so that a missing type cannot be what keeps the button
             // away.
             m.Paso02_FC05(1).setValue(1);
             m.Paso02_Picture01.setVisible(true);
         },
         {9, 9, 9}},
        {"step 7 with PV01: no second level", 7, [](shell::Form1 &m) { m.Paso07_Option01(1).setValue(1); }, {7, 0, 9}},
        {"step 7 intro picture", 7,
         [](shell::Form1 &m) {
             m.Paso07_Option01(3).setValue(1);
             m.Paso07_Picture01.setVisible(true);
         },
         {9, 9, 9}},
        {"step 13 third type is not offered", 13, [](shell::Form1 &m) { m.Paso13_Option01(3).setValue(1); }, {13, 0, 9}},
        {"step 14 intro picture", 14,
         [](shell::Form1 &m) {
             m.Paso14_Option01(0).setValue(1);
             m.Paso14_Picture01.setVisible(true);
         },
         {9, 9, 9}},
        {"step 17b intro picture", 18,
         [](shell::Form1 &m) {
             m.Paso17b_RI3(1).setValue(1);
             m.Paso17b_Image01.setVisible(true);
         },
         {9, 9, 9}},
        {"a step without second level", 15, [](shell::Form1 &) {}, {9, 9, 9}},
    };
    for (const Case &c : cases) {
        SetUp();
        step(c.frame);
        c.prepare(main());
        members({9, 9, 9});
        // Shown beforehand, so that the call has to hide the box and cannot pass by leaving it
        // alone.
        main().Ayuda_Picture1(8).setVisible(true);
        chooser::AccesoANivel2(ctx);
        EXPECT_FALSE(shown()) << c.what;
        EXPECT_EQ(members(), c.expected) << c.what;
    }
}

// Configurations C and D need no answer, B needs the first question answered, and A needs the
// under-roof answer too once there is a roof. A leads to page 20 with type 1 for "Si" or 2 for
// "No"; B, C and D lead to page 21 with types 3, 4 and 5. So A with "No" and a roof of 50 gives no
// button until the under-roof question is answered, and then {20, 4, 2}.
TEST_F(AccessButton, InstallationRoomRules)
{
    struct Case
    {
        const char *what;
        const char *config; // "A".."D" or ""
        int adjoins;        // 0 unanswered, 1 "Si", 2 "No"
        int underRoof;      // 0 unanswered, 1 "Si", 2 "No"
        int roof;           // RA_Cub_Desf
        std::optional<Members> expected; // none: no button, members unchanged
    };
    const Case cases[] = {
        {"C", "C", 0, 0, 10000, Members{21, 4, 4}},
        {"D", "D", 0, 0, 10000, Members{21, 4, 5}},
        {"B answered", "B", 2, 0, 10000, Members{21, 4, 3}},
        {"B unanswered", "B", 0, 0, 10000, std::nullopt},
        {"A unanswered", "A", 0, 1, 10000, std::nullopt},
        {"A 'No', no roof, under-roof unanswered", "A", 2, 0, 10000, Members{20, 4, 2}},
        {"A 'Si', no roof", "A", 1, 0, 10000, Members{20, 4, 1}},
        {"A 'No', roof, under-roof unanswered", "A", 2, 0, 50, std::nullopt},
        {"A 'No', roof, under-roof answered", "A", 2, 2, 50, Members{20, 4, 2}},
        {"A 'Si', roof, under the roof", "A", 1, 1, 50, Members{20, 4, 1}},
        {"no configuration", "", 1, 1, 50, std::nullopt},
    };
    for (const Case &c : cases) {
        SetUp();
        step(18);
        shell::Form1 &m = main();
        m.Paso17b_TabStrip01.setSelectedIndex(4);
        m.RA_Cub_Desf = c.roof;
        const QString config = QString::fromLatin1(c.config);
        // At most one of the four is set to 1; an empty config leaves all of them at 0, the state
        // with no configuration.
        m.Paso17b_RI1(4).setValue(config == u"A"_s ? 1 : 0);
        m.Paso17b_RI2(4).setValue(config == u"B"_s ? 1 : 0);
        m.Paso17b_RI3(4).setValue(config == u"C"_s ? 1 : 0);
        m.Paso17b_RI4(4).setValue(config == u"D"_s ? 1 : 0);
        // For 0 neither option is touched, which is the unanswered state; it differs from "No",
        // which sets the second option of the pair.
        if (c.adjoins)
            (c.adjoins == 1 ? m.Paso17b_Option03(4) : m.Paso17b_Option04(4)).setValue(true);
        if (c.underRoof)
            (c.underRoof == 1 ? m.Paso17b_Option05(4) : m.Paso17b_Option06(4)).setValue(true);
        members({9, 9, 9});
        chooser::AccesoANivel2(ctx);
        // Expected in every row, so the caption is set even where the button stays hidden.
        EXPECT_EQ(caption(), u"Pulse aquí para\r\nacceder al\r\nsegundo nivel"_s) << c.what;
        EXPECT_EQ(shown(), c.expected.has_value()) << c.what;
        // Without a button nothing at all is written here, unlike the facade step, which still
        // writes its step and tab.
        EXPECT_EQ(members(), c.expected.value_or(Members{9, 9, 9})) << c.what;
    }
}

// The button, its caption and its box open the chooser only for a type picked on the step and tab in
// view: a type unpicked or struck since the button was shown, or picked on another tab, leaves
// every part of it closed, even while the box still shows; the box hidden closes it too. Other
// controls of the window pass the window's rule, but for the step buttons of a step that refuses
// the number in its box.
TEST_F(AccessButton, OpensOnlyForATypePickedOnTheStepInView)
{
    struct Case
    {
        const char *what;
        int frame;
        // Changes the window after the only call to AccesoANivel2, so the input check has to judge
        // the present state and not the one the button was shown for.
        std::function<void(shell::Form1 &)> after; // once the button was shown
        bool opens;
    };
    // An option holds 1 when picked, 0 when not and 2 when struck; only 1 lets the chooser open.
    const Case cases[] = {
        {"facade FC05 picked", 2, [](shell::Form1 &) {}, true},
        {"facade FC05 unpicked", 2, [](shell::Form1 &m) { m.Paso02_FC05(1).setValue(0); }, false},
        {"facade FC05 struck", 2, [](shell::Form1 &m) { m.Paso02_FC05(1).setValue(2); }, false},
        {"facade tab 2 in view", 2, [](shell::Form1 &m) { m.Paso02_TabStrip01.setSelectedIndex(2); }, false},
        {"the box hidden", 2, [](shell::Form1 &m) { m.Ayuda_Picture1(8).setVisible(false); }, false},
        {"wall PV03 picked", 7, [](shell::Form1 &) {}, true},
        {"wall PV03 struck", 7, [](shell::Form1 &m) { m.Paso07_Option01(3).setValue(2); }, false},
        {"wall PV03 picked, a depth refused since", 7,
         [this](shell::Form1 &) { ctx.numbers.of(7)->refusal = u"profundidad rechazada"_s; }, false},
        {"wall PV04 picked instead", 7,
         [](shell::Form1 &m) {
             // A different type with a second level still opens it: what counts is that one is
             // picked now, not that it is the one picked when the button appeared.
             m.Paso07_Option01(3).setValue(0);
             m.Paso07_Option01(4).setValue(1);
         },
         true},
        {"installation room C", 18, [](shell::Form1 &) {}, true},
        {"installation room C unpicked", 18, [](shell::Form1 &m) { m.Paso17b_RI3(1).setValue(0); }, false},
    };
    for (const Case &c : cases) {
        SetUp();
        // SetUp leaves the context's numbers alone. Without this the depth refused in one row
        // would still lock step 7 in the next, where PV04 must open the chooser.
        ctx.numbers = {};
        // Wired again in each row because SetUp has just replaced the windows.
        chooser::wireLevelButton(ctx);
        layout::wire(ctx);
        main().show();
        step(c.frame);
        // Types are picked on three steps in every row, all at index 1, and both strips are set to
        // match; the frame in view decides which of them counts.
        main().Paso02_TabStrip01.setSelectedIndex(1);
        main().Paso17b_TabStrip01.setSelectedIndex(1);
        main().Paso02_FC05(1).setValue(1);
        main().Paso07_Option01(3).setValue(1);
        main().Paso17b_RI3(1).setValue(1);
        chooser::AccesoANivel2(ctx);
        // Fatal on purpose: if the button had never shown, the rows that expect closed parts would
        // pass for the wrong reason.
        ASSERT_TRUE(shown()) << c.what;
        c.after(main());
        // Picture, caption and box are separate controls, and all three must give the same answer.
        for (const ui::Control *part : std::initializer_list<const ui::Control *>{
                 &main().ANivel2_Image01, &main().TitPaso(31), &main().Ayuda_Picture1(8)})
            EXPECT_EQ(ui::takesInput(*part), c.opens) << c.what << ", " << part->displayName().toStdString();
        // A step that refuses its number is not left either.
        EXPECT_EQ(ui::takesInput(main().PasoSiguiente), !ctx.numbers.refuses(c.frame)) << c.what;
    }
}

// Checks the layout worked out from the caption, then calls again with the caption unchanged.
TEST_F(AccessButton, TheBoxKeepsItsCornerAndMovesOnlyWhenItsWidthChanges)
{
    step(3);
    main().Paso03_TabStrip01.setSelectedIndex(1);
    main().Paso03_QB01(1).setValue(1);
    chooser::AccesoANivel2(ctx);
    const ui::PictureBox &box = main().Ayuda_Picture1(8);
    const ui::Label &label = main().TitPaso(31);
    const ui::Image &image = main().ANivel2_Image01;
    EXPECT_DOUBLE_EQ(label.top(), 5);
    EXPECT_DOUBLE_EQ(label.left(), 5);
    EXPECT_EQ(label.alignment(), int(ui::AlignCenter));
    // The box is as wide as the label plus its left margin on both sides: a label 100 wide with
    // the margin of 5 gives 110.
    EXPECT_DOUBLE_EQ(box.width(), 2 * label.left() + label.width());
    // The bottom right corner is fixed at (780, 445), so a wider caption moves the left edge: a
    // box 110 wide starts at 670.
    EXPECT_DOUBLE_EQ(box.top() + box.height(), 445);
    EXPECT_DOUBLE_EQ(box.left() + box.width(), 780);
    EXPECT_DOUBLE_EQ(image.top(), label.top() + label.height() + 4);
    EXPECT_DOUBLE_EQ(image.left(), (box.width() - image.width()) * 0.5);
    EXPECT_EQ(box.backColor(), qRgb(226, 226, 226));

    // A caption of the same width moves nothing, even when someone moved the box meanwhile.
    main().Ayuda_Picture1(8).setTop(100);
    // Had the call placed the box anew, its bottom would be back at 445; a top still at 100 shows
    // that an unchanged width skips the placing.
    chooser::AccesoANivel2(ctx);
    EXPECT_DOUBLE_EQ(box.top(), 100);
}

} // namespace
