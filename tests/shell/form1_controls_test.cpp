// Every page of the main window declares its controls with the program's names, kinds, index
// ranges and containers.

#include "shell/form1.h"
#include "shell/wallpage.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row stands for a whole control array or for one single control. The container is given for
// element `first` alone, because the other elements of an array may lie on other pages;
// PerElementContainersFollowTheTab samples those.
struct Declared
{
    const char *name;
    int first, last; // -1, -1: a single control
    // The kind is also read from element `first` only, while the index range is checked over every
    // element of that name.
    ui::Kind kind;
    const char *container; // display name of the container of element `first`
};

// Representative controls of every page.
const Declared declared[] = {
    // window frame
    {"FramePaso", 0, 19, ui::Kind::Frame, "Form1"},
    {"FrameMenu", -1, -1, ui::Kind::Frame, "Form1"},
    {"Menu_Pasos", 0, 19, ui::Kind::OptionButton, "FrameMenu"},
    {"PasoSiguiente", -1, -1, ui::Kind::CommandButton, "Form1"},
    {"PasoAnterior", -1, -1, ui::Kind::CommandButton, "Form1"},
    {"salir", -1, -1, ui::Kind::CommandButton, "Form1"},
    {"Banner", -1, -1, ui::Kind::PictureBox, "Form1"},
    {"Ayuda_Picture1", 0, 8, ui::Kind::PictureBox, "Form1"},
    {"ANivel2_Image01", -1, -1, ui::Kind::Image, "Ayuda_Picture1(8)"},
    {"TitPaso", 0, 31, ui::Kind::Label, "FramePaso(0)"},
    {"DatosPort_Image01", 0, 19, ui::Kind::Image, "DatosPort_Picture01"},
    {"PictHor", 0, 0, ui::Kind::PictureBox, "Form1"},
    {"PictVert", 0, 0, ui::Kind::PictureBox, "Form1"},
    {"ToolTip", -1, -1, ui::Kind::PictureBox, "Form1"},
    {"ToolTip_Label01", -1, -1, ui::Kind::Label, "ToolTip"},
    {"Timer1", -1, -1, ui::Kind::Timer, "Form1"},
    // project data and cover
    {"Fr_Datos", -1, -1, ui::Kind::Frame, "Form1"},
    {"Datos_Label02", 0, 5, ui::Kind::Label, "Fr_Datos"},
    {"Datos_Text01", 0, 5, ui::Kind::TextBox, "Fr_Datos"},
    {"Datos_Aceptar", -1, -1, ui::Kind::CommandButton, "Fr_Datos"},
    {"DatosPort_Picture01", -1, -1, ui::Kind::PictureBox, "Fr_Datos"},
    {"DatosPort_Label03", 0, 1, ui::Kind::Label, "DatosPort_Picture01"},
    // step 0
    {"Paso00_Option01", 0, 1, ui::Kind::OptionButton, "FramePaso(0)"},
    {"Paso00_Text01", -1, -1, ui::Kind::TextBox, "FramePaso(0)"},
    {"Paso00_combo01", -1, -1, ui::Kind::ComboBox, "FramePaso(0)"},
    {"Paso00_Frame02", -1, -1, ui::Kind::Frame, "FramePaso(0)"},
    {"Paso00_Label02", -1, -1, ui::Kind::Label, "Paso00_Frame02"},
    {"Paso00_Option02", 0, 1, ui::Kind::OptionButton, "Paso00_Frame02"},
    // step 1
    {"Paso01_Option01", 0, 3, ui::Kind::ImageOption, "FramePaso(1)"},
    // step 2
    {"Paso02_TabStrip01", -1, -1, ui::Kind::TabStrip, "FramePaso(2)"},
    {"Paso02_Frame01", 1, 10, ui::Kind::Frame, "FramePaso(2)"},
    {"Paso02_Combo01", 1, 10, ui::Kind::ComboBox, "Paso02_Frame01(1)"},
    {"Paso02_Text02", 1, 10, ui::Kind::TextBox, "Paso02_Frame01(1)"},
    {"Paso02_OptionB", 1, 10, ui::Kind::OptionButton, "Paso02_Frame03(1)"},
    {"Paso02_Label06", 1, 10, ui::Kind::Label, "Paso02_Frame04(1)"},
    {"Paso02_VScroll03", 1, 10, ui::Kind::VScrollBar, "Paso02_Frame02(1)"},
    {"Paso02_FC01", 1, 10, ui::Kind::ImageOption, "Paso02_Picture02(1)"},
    {"Paso02_FC17", 1, 10, ui::Kind::ImageOption, "Paso02_Picture03(1)"},
    {"Paso02_FC28", 1, 10, ui::Kind::ImageOption, "Paso02_Picture04(1)"},
    {"Paso02_Picture01", -1, -1, ui::Kind::PictureBox, "FramePaso(2)"},
    {"Paso02_Image01", -1, -1, ui::Kind::Image, "Paso02_Picture01"},
    {"Paso02_Label03", 0, 1, ui::Kind::Label, "Paso02_Picture01"},
    // step 3
    {"Paso03_Frame03", 1, 5, ui::Kind::Frame, "Paso03_Frame02(1)"},
    {"Paso03_Option02", 1, 5, ui::Kind::OptionButton, "Paso03_Frame03(1)"},
    {"Paso03_Option05", 1, 5, ui::Kind::OptionButton, "Paso03_Frame04(1)"},
    {"Paso03_QB08", 1, 5, ui::Kind::ImageOption, "Paso03_Picture01(1)"},
    {"Paso03_QB09", 1, 5, ui::Kind::ImageOption, "Paso03_Picture02(1)"},
    {"Paso03_Label05", 1, 5, ui::Kind::Label, "Paso03_Frame05(1)"},
    // step 4
    {"Paso04_ME3", 1, 5, ui::Kind::ImageOption, "Paso04_Picture01(1)"},
    {"Paso04_ME4", 1, 5, ui::Kind::ImageOption, "Paso04_Picture02(1)"},
    {"Paso04_OptionA", 1, 5, ui::Kind::OptionButton, "Paso04_Frame02(1)"},
    {"Paso04_Option02", 1, 5, ui::Kind::OptionButton, "Paso04_Frame01(1)"},
    {"Paso04_Picture_Ados", -1, -1, ui::Kind::PictureBox, "FramePaso(4)"},
    {"Paso04_PictureLabel1", -1, -1, ui::Kind::Label, "Paso04_Picture_Ados"},
    // steps 5 and 6
    {"Paso05_MT3", 1, 5, ui::Kind::ImageOption, "Paso05_Picture01(1)"},
    {"Paso05_Label03", 1, 5, ui::Kind::Label, "Paso05_Frame02(1)"},
    {"Paso06_ST1", 1, 5, ui::Kind::ImageOption, "Paso06_Picture01(1)"},
    {"Paso06_TabStrip01", -1, -1, ui::Kind::TabStrip, "FramePaso(6)"},
    // separating walls
    {"Paso07_Picture01", -1, -1, ui::Kind::PictureBox, "FramePaso(7)"},
    {"Paso07_Label02", 0, 1, ui::Kind::Label, "Paso07_Picture01"},
    {"Paso07_OptionA", 0, 1, ui::Kind::OptionButton, "Paso07_Frame01"},
    {"Paso07_Text01", -1, -1, ui::Kind::TextBox, "Paso07_Frame02"},
    {"Paso07_Option01", 1, 5, ui::Kind::ImageOption, "Paso07_Picture02"},
    {"Paso08_Option01", 1, 5, ui::Kind::ImageOption, "Paso08_Picture02"},
    {"Paso10_Label05", -1, -1, ui::Kind::Label, "FramePaso(10)"},
    {"Paso11_Option01", 1, 5, ui::Kind::ImageOption, "Paso11_Picture02"},
    // pages not in use
    {"Paso12_Option01", 0, 2, ui::Kind::ImageOption, "FramePaso(12)"},
    {"Paso16_Option01", 0, 9, ui::Kind::ImageOption, "FramePaso(16)"},
    {"Paso17_Option01", 0, 9, ui::Kind::ImageOption, "FramePaso(17)"},
    // steps 13 to 15
    {"Paso13_Option01", 1, 5, ui::Kind::ImageOption, "Paso13_Picture02"},
    {"Paso13_Text01", -1, -1, ui::Kind::TextBox, "Paso13_Frame02"},
    {"Paso14_Option01", 0, 0, ui::Kind::ImageOption, "Paso14_Picture02"},
    {"Paso14_Image01", -1, -1, ui::Kind::Image, "Paso14_Picture01"},
    {"Paso15_TextA", 0, 3, ui::Kind::TextBox, "FramePaso(15)"},
    {"Paso15_TextB", 0, 6, ui::Kind::TextBox, "FramePaso(15)"},
    {"Paso15_Label1", 0, 19, ui::Kind::Label, "FramePaso(15)"},
    {"Paso15_Picture1", 0, 5, ui::Kind::PictureBox, "FramePaso(15)"},
    // step 17b and the report
    {"Paso17b_TabStrip01", -1, -1, ui::Kind::TabStrip, "FramePaso(18)"},
    {"Paso17b_RI2", 1, 5, ui::Kind::ImageOption, "Paso17b_Frame01(1)"},
    {"Paso17b_Option04", 1, 5, ui::Kind::OptionButton, "Paso17b_Frame02(1)"},
    {"Paso17b_Option06", 1, 5, ui::Kind::OptionButton, "Paso17b_Frame03(1)"},
    {"Paso17b_Image01", -1, -1, ui::Kind::Image, "Paso17b_Picture01"},
    {"picBuffer", 0, 0, ui::Kind::PictureBox, "FramePaso(19)"},
    {"Paso18_Image", 0, 3, ui::Kind::Image, "picBuffer(0)"},
};

// Collects the index of every control on the form with this name, in ascending order. A name the
// form lacks gives an empty list, and an index declared twice appears twice, so both differ from
// the expected range.
std::vector<int> indicesOf(const ui::Form &form, const QString &name)
{
    std::vector<int> out;
    for (const ui::Control *c : form.findAll(name))
        out.push_back(c->index());
    // Sorting makes the comparison independent of the order in which findAll returns the elements.
    std::sort(out.begin(), out.end());
    return out;
}

class Form1Controls : public ::testing::Test
{
protected:
    // The test framework builds a new fixture for each test, so every test starts from a newly
    // constructed form and values set in one cannot reach another.
    shell::Form1 f;
};

// Checks each table row in two stages: first the full set of indices, then the kind and container
// of the row's first element.
TEST_F(Form1Controls, EveryDeclaredControlHasItsKindRangeAndContainer)
{
    for (const Declared &d : declared) {
        // All rows run through the same assertions, so the control's name has to be added to the
        // failure message to tell which row failed.
        SCOPED_TRACE(d.name);
        const QString name = QString::fromUtf8(d.name);
        // The list is compared whole: a row of 1 to 5 expects exactly 1, 2, 3, 4, 5, so an extra
        // element 0 fails just as a missing element 5 does.
        std::vector<int> expected;
        for (int i = d.first; i <= d.last; ++i)
            expected.push_back(i);
        if (d.first == -1)
            expected = {-1};
        EXPECT_EQ(indicesOf(f, name), expected);
        const ui::Control *first = f.find(name, d.first);
        // The lines below dereference this pointer, so a missing control ends the test here and
        // the later rows go unchecked. The index comparison above lets the test go on and has
        // already reported the difference.
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->kind(), d.kind);
        ASSERT_NE(first->container(), nullptr);
        // The display name carries the index of an array element, as in "Paso02_Frame01(1)", so
        // this comparison fixes both the container array and the element within it.
        EXPECT_EQ(first->container()->displayName(), QString::fromUtf8(d.container));
    }
}

// Looks past the first elements that the table covers. Addresses are compared where control and
// container share an index, and display names where the index of a shared array says nothing
// regular about its page.
TEST_F(Form1Controls, PerElementContainersFollowTheTab)
{
    // Element 7 must sit in element 7 of the picture, which in turn sits in element 7 of the
    // frame; if one link used a fixed index, the controls of one tab would turn up on another.
    EXPECT_EQ(f.Paso02_FC05(7).container(), &f.Paso02_Picture02(7));
    EXPECT_EQ(f.Paso02_Picture02(7).container(), &f.Paso02_Frame02(7));
    EXPECT_EQ(f.Paso03_QB12(4).container(), &f.Paso03_Picture02(4));
    EXPECT_EQ(f.Paso17b_Label04(5).container(), &f.Paso17b_Frame03(5));
    EXPECT_EQ(f.Paso17b_Frame03(5).container(), &f.Paso17b_Frame01(5));

    // The arrays shared by the pages put each element on its own page or panel.
    const std::pair<int, const char *> titles[] = {
        {1, "FramePaso(1)"},        {9, "FramePaso(9)"},         {12, "FramePaso(12)"},
        {16, "FramePaso(16)"},      {17, "FramePaso(17)"},       {18, "FramePaso(19)"},
        {19, "FramePaso(18)"},      {20, "Fr_Datos"},            {21, "FramePaso(0)"},
        {22, "FramePaso(1)"},       {23, "FramePaso(14)"},       {24, "FramePaso(15)"},
        {25, "FramePaso(18)"},      {26, "picBuffer(0)"},        {27, "picBuffer(0)"},
        {28, "Ayuda_Picture1(2)"},  {29, "Ayuda_Picture1(5)"},   {30, "Ayuda_Picture1(7)"},
        {31, "Ayuda_Picture1(8)"},
    };
    // The title's index is no guide to its page: 18 lies on FramePaso(19) and 19 on FramePaso(18).
    // The message names the element because all pairs share this one assertion.
    for (const auto &[i, container] : titles)
        EXPECT_EQ(f.TitPaso(i).container()->displayName(), QString::fromUtf8(container)) << "TitPaso " << i;

    // For elements 4 to 10 the page is the index less two, so 10 lies on FramePaso(8). Then the
    // offset changes, with 11 on FramePaso(10), and some elements lie on the banner, so each pair
    // is written out.
    const std::pair<int, const char *> pictures[] = {
        {1, "Fr_Datos"},      {2, "Fr_Datos"},       {3, "Banner"},         {4, "FramePaso(2)"},
        {5, "FramePaso(3)"},  {6, "FramePaso(4)"},   {7, "FramePaso(5)"},   {8, "FramePaso(6)"},
        {9, "FramePaso(7)"},  {10, "FramePaso(8)"},  {11, "FramePaso(10)"}, {12, "FramePaso(11)"},
        {13, "FramePaso(13)"}, {14, "FramePaso(14)"}, {15, "Banner"},       {16, "Banner"},
        {17, "FramePaso(15)"}, {18, "FramePaso(18)"}, {19, "Banner"},
    };
    for (const auto &[i, container] : pictures)
        EXPECT_EQ(f.DatosPort_Image01(i).container()->displayName(), QString::fromUtf8(container))
            << "DatosPort_Image01 " << i;
}

// A wall page gives the controls of its own step; a step without one is refused, not given
// another step's page.
TEST_F(Form1Controls, WallPagesAreTheirStepsOwn)
{
    // Climbs from the control through its containers until it meets the page or runs out of
    // parents. The direct container is not enough, since a control may lie in a frame or picture
    // that is itself on the page.
    const auto onPage = [](const ui::Control &c, const ui::Control &page) {
        for (const ui::Control *p = &c; p; p = p->container())
            if (p == &page)
                return true;
        return false;
    };
    // The range goes one past each end of the FramePaso indices 0 to 19, so steps with no page at
    // all are tried along with pages that are not walls.
    for (int paso = -1; paso <= 20; ++paso) {
        SCOPED_TRACE(paso);
        // The wall steps are not contiguous: 9 lies between them and has to be refused like the
        // rest.
        const bool wall = paso == 7 || paso == 8 || paso == 10 || paso == 11;
        if (!wall) {
            EXPECT_THROW(shell::wallPage(f, paso), ui::Error);
            // std::as_const selects the overload for a constant form, which must refuse the same
            // steps as the other one.
            EXPECT_THROW(shell::wallPage(std::as_const(f), paso), ui::Error);
            continue;
        }
        const shell::WallPage p = shell::wallPage(f, paso);
        EXPECT_EQ(p.paso, paso);
        // Comparing addresses shows that the page refers to the form's own control; a copy with
        // equal contents would fail.
        EXPECT_EQ(&p.title, &f.TitPaso(paso));
        // The number is padded to two digits, so step 7 gives "Paso07_" and step 10 gives
        // "Paso10_", as the controls are named.
        const QString prefix = u"Paso%1_"_s.arg(paso, 2, 10, QChar(u'0'));
        // The list type is written out so that pointers to controls of different kinds convert to
        // one base pointer. The sections are sampled at their two ends, 1 and 5.
        for (const ui::Control *c : std::initializer_list<const ui::Control *>{
                 &p.questionFrame, &p.question, &p.answer(0), &p.answer(1), &p.depthFrame, &p.depthLabel, &p.depth,
                 &p.heading, &p.picture, &p.sections(1), &p.sections(5)}) {
            EXPECT_TRUE(c->name().startsWith(prefix)) << c->displayName().toStdString();
            // The name and the place are separate checks: a control can bear the right prefix and
            // still have been put on another step's page.
            EXPECT_TRUE(onPage(*c, f.FramePaso(paso))) << c->displayName().toStdString();
        }
        // Both overloads must lead to the same section array, not merely to equal ones.
        EXPECT_EQ(&shell::wallPage(std::as_const(f), paso).sections, &p.sections);
    }
}

// Counts elements and distinct names in one walk over the form. An array such as Paso01_Option01,
// with indices 0 to 3, adds four to the instances but one to the arrays, because the set keeps
// each name once.
TEST_F(Form1Controls, ImageOptionButtonsNumber483In68Arrays)
{
    QSet<QString> arrays;
    int instances = 0;
    // The lambda calls itself, so it needs a named std::function captured by reference. Only
    // controls reachable through children() are counted, which leaves out one that was never
    // attached to a container.
    std::function<void(const ui::Control &)> walk = [&](const ui::Control &c) {
        if (c.kind() == ui::Kind::ImageOption) {
            ++instances;
            arrays.insert(c.name());
        }
        for (const ui::Control *child : c.children())
            walk(*child);
    };
    walk(f);
    EXPECT_EQ(instances, 483);
    EXPECT_EQ(arrays.size(), 68);
}

TEST_F(Form1Controls, TabStripsHaveTheirTabCounts)
{
    // The tab counts agree with the arrays on these pages: those of step 2 run from 1 to 10, and
    // those of the other tabbed steps from 1 to 5.
    EXPECT_EQ(f.Paso02_TabStrip01.tabCount(), 10);
    for (const ui::TabStrip *s : {&f.Paso03_TabStrip01, &f.Paso04_TabStrip01, &f.Paso05_TabStrip01,
                                  &f.Paso06_TabStrip01, &f.Paso17b_TabStrip01})
        EXPECT_EQ(s->tabCount(), 5) << s->name().toStdString();
}

// Nothing is run here after the form's construction, so these are the values the later code starts
// from.
TEST_F(Form1Controls, DesignCaptionsAndStyles)
{
    EXPECT_EQ(f.caption(), u"Arcilex"_s);
    EXPECT_EQ(f.FramePaso(9).caption(), u"Paso 09 - no se usa"_s);
    EXPECT_EQ(f.FramePaso(17).caption(), u"Paso 17 - No se usa"_s);
    // Step 17b takes a page index of its own, so from here the index and the step number part:
    // FramePaso(18) is step 17b and FramePaso(19) is step 18.
    EXPECT_EQ(f.FramePaso(18).caption(), u"Paso 17b"_s);
    EXPECT_EQ(f.FramePaso(19).caption(), u"Paso 18"_s);
    EXPECT_EQ(f.Paso00_combo01.style(), ui::ComboBox::DropdownCombo);
    EXPECT_EQ(f.Paso02_Combo01(10).style(), ui::ComboBox::DropdownCombo);
    EXPECT_EQ(f.Menu_Pasos(19).style(), 1);
    EXPECT_EQ(f.salir.caption(), u"Salir"_s);
    EXPECT_EQ(f.Paso01_Option01(2).caption(), u"Adosados independientes"_s);
    EXPECT_EQ(f.Paso07_Option01(3).caption(), u"PV03"_s);
    EXPECT_EQ(f.Paso17b_RI4(2).caption(), u"D"_s);
    EXPECT_EQ(f.Paso02_FC09(1).caption(), u"Paso02_FC09"_s);
    // The chooser copies this design font at its load, before the step-0 block restyles it.
    EXPECT_EQ(f.TitPaso(21).font().name, u"Myriad Pro"_s);
    EXPECT_DOUBLE_EQ(f.TitPaso(21).font().size, 9.75);
    EXPECT_EQ(f.Timer1.interval(), 50);
}

TEST_F(Form1Controls, OptionGroupsAreTheirContainers)
{
    // Selecting one answer clears only the other answer of the same question.
    f.Paso17b_Option01(2).setValue(true);
    // These three options have the same index, 2, and can only stay set together if the group is
    // the container. Grouping by tab would leave just the last one set.
    f.Paso17b_Option03(2).setValue(true);
    f.Paso17b_Option05(2).setValue(true);
    // Read before the next selection, so that a value lost at this point is not put down to the
    // click on the other answer.
    EXPECT_TRUE(f.Paso17b_Option01(2).value());
    EXPECT_TRUE(f.Paso17b_Option03(2).value());
    // Setting the second answer must clear the first one by itself; the test never sets an option
    // to false.
    f.Paso17b_Option02(2).setValue(true);
    EXPECT_FALSE(f.Paso17b_Option01(2).value());
    EXPECT_TRUE(f.Paso17b_Option03(2).value());
    EXPECT_TRUE(f.Paso17b_Option05(2).value());
}

} // namespace
