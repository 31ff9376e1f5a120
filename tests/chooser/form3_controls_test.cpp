// The chooser window declares every control of its pages under the program's names, with the
// kind, index range and container that the pages' code and layout rely on.

#include "chooser/form3.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::Literals::StringLiterals;
using ui::Kind;

namespace {

// Each row describes a run of elements that share a kind and a container. An array whose elements
// lie in different containers takes several rows under the same name, and together those rows must
// name all its indices, because the first test compares their union with the elements the window
// really has. A new element therefore needs its row widened or a row added.
struct Row
{
    // Compared through find() as the control's plain name, without an index; the index goes in the
    // two numbers below.
    QString name;
    Kind kind;
    // Both ends are inclusive. A control that is not an array element has -1 in both, so the loop
    // over the range still runs once, with index -1, and looks it up like the others.
    int first, last;
    QString container; // display name of the container; %1 stands for the element's index
};

// Representative controls of every page, and every control array whose elements lie in
// different containers, element by element.
const Row rows[] = {
    // Window furniture.
    {u"Frame_Pasos"_s, Kind::Frame, 0, 13, u"Form3"_s},
    {u"Banner"_s, Kind::PictureBox, -1, -1, u"Form3"_s},
    {u"Banner_Label1"_s, Kind::Label, -1, -1, u"Banner"_s},
    {u"DatosPort_Image01"_s, Kind::Image, 0, 1, u"Form3"_s},
    {u"DatosPort_Image01"_s, Kind::Image, 15, 16, u"Banner"_s},
    {u"DatosPort_Image01"_s, Kind::Image, 19, 19, u"Banner"_s},
    {u"Picture00"_s, Kind::PictureBox, -1, -1, u"Form3"_s},
    {u"Picture01"_s, Kind::PictureBox, -1, -1, u"Form3"_s},
    {u"Picture01_Im"_s, Kind::Image, -1, -1, u"Picture01"_s},
    {u"Ayuda_Picture1"_s, Kind::PictureBox, 0, 3, u"Form3"_s},
    {u"Vuelta"_s, Kind::Label, -1, -1, u"Ayuda_Picture1(1)"_s},
    {u"Otros"_s, Kind::Label, 0, 0, u"Ayuda_Picture1(2)"_s},
    {u"Otros"_s, Kind::Label, 1, 1, u"Ayuda_Picture1(3)"_s},
    {u"PictHor"_s, Kind::PictureBox, 0, 10, u"Form3"_s},
    {u"PictVert"_s, Kind::PictureBox, 0, 10, u"Form3"_s},
    {u"ToolTip"_s, Kind::PictureBox, -1, -1, u"Form3"_s},
    {u"ToolTip_Label01"_s, Kind::Label, -1, -1, u"ToolTip"_s},
    {u"Timer1"_s, Kind::Timer, -1, -1, u"Form3"_s},
    {u"fr3_Aceptar"_s, Kind::CommandButton, -1, -1, u"Form3"_s},

    // Step 2, facades.
    {u"Frame_Paso02_FC"_s, Kind::Frame, 1, 10, u"Frame_Pasos(0)"_s},
    {u"Paso02_FC_Combo01"_s, Kind::ComboBox, 1, 10, u"Frame_Paso02_FC(%1)"_s},
    {u"Paso02_FC_Combo03"_s, Kind::ComboBox, 1, 10, u"Frame_Paso02_FC(%1)"_s},
    {u"Paso02_FC_Text01"_s, Kind::TextBox, 1, 10, u"Frame_Paso02_FC(%1)"_s},
    {u"Paso02_FC_Label01"_s, Kind::Label, 1, 10, u"Frame_Paso02_FC(%1)"_s},
    {u"Paso02_FC_Label17"_s, Kind::Label, 1, 10, u"Frame_Paso02_FC(%1)"_s},
    {u"Paso02_FC_OptBut01_max"_s, Kind::OptionButton, 1, 10, u"Frame_Paso02_FC(%1)"_s},
    {u"Paso02_Frame01"_s, Kind::Frame, 1, 10, u"Frame_Paso02_FC(%1)"_s},
    {u"Paso02_FC_Label18"_s, Kind::Label, 1, 10, u"Paso02_Frame01(%1)"_s},
    {u"Paso02_FC_OptBut02_3"_s, Kind::OptionButton, 1, 10, u"Paso02_Frame01(%1)"_s},

    // Step 3, roofs.
    {u"Frame_Paso03_QB"_s, Kind::Frame, 1, 5, u"Frame_Pasos(1)"_s},
    {u"Paso03_QB_Combo01"_s, Kind::ComboBox, 1, 5, u"Frame_Paso03_QB(%1)"_s},
    {u"Paso03_QB_Label10"_s, Kind::Label, 1, 5, u"Frame_Paso03_QB(%1)"_s},
    {u"Paso03_QB_Text03"_s, Kind::TextBox, 1, 5, u"Frame_Paso03_QB(%1)"_s},

    // Step 4, party walls.
    {u"Frame_Paso04_ME"_s, Kind::Frame, 1, 5, u"Frame_Pasos(2)"_s},
    {u"Paso04_ME_Combo02"_s, Kind::ComboBox, 1, 5, u"Frame_Paso04_ME(%1)"_s},
    {u"Paso04_ME_Label12"_s, Kind::Label, 1, 5, u"Frame_Paso04_ME(%1)"_s},
    {u"Paso04_ME_Option2"_s, Kind::OptionButton, 1, 5, u"Frame_Paso04_ME(%1)"_s},
    {u"Paso04_ME_Text02"_s, Kind::TextBox, 1, 5, u"Frame_Paso04_ME(%1)"_s},

    // Step 5, walls against the ground.
    {u"Frame_Paso05_MT"_s, Kind::Frame, 1, 5, u"Frame_Pasos(3)"_s},
    {u"Paso05_MT_Combo01"_s, Kind::ComboBox, 1, 5, u"Frame_Paso05_MT(%1)"_s},
    {u"Paso05_MT_Label10"_s, Kind::Label, 1, 5, u"Frame_Paso05_MT(%1)"_s},
    {u"Paso05_MT_Option1"_s, Kind::OptionButton, 1, 5, u"Frame_Paso05_MT(%1)"_s},
    {u"Paso05_MT_Text01"_s, Kind::TextBox, 1, 5, u"Frame_Paso05_MT(%1)"_s},

    // Step 6, floors over outdoor air: one tab frame.
    {u"Frame_Paso06_ST"_s, Kind::Frame, 1, 1, u"Frame_Pasos(6)"_s},
    {u"Paso06_ST_Combo01"_s, Kind::ComboBox, 1, 1, u"Frame_Paso06_ST(1)"_s},
    {u"Paso06_ST_Label10"_s, Kind::Label, 1, 1, u"Frame_Paso06_ST(1)"_s},
    {u"Paso06_ST_Text02"_s, Kind::TextBox, 1, 1, u"Frame_Paso06_ST(1)"_s},

    // Step 7: the question text is label 0, inside the question frame.
    {u"Paso07_PV_Label"_s, Kind::Label, 0, 0, u"Paso07_PV_FrameAA"_s},
    {u"Paso07_PV_Label"_s, Kind::Label, 1, 16, u"Frame_Pasos(4)"_s},
    {u"Paso07_PV_Combo03"_s, Kind::ComboBox, -1, -1, u"Frame_Pasos(4)"_s},
    {u"Paso07_PV_Text01"_s, Kind::TextBox, -1, -1, u"Frame_Pasos(4)"_s},
    {u"Paso07_PV_Text02"_s, Kind::TextBox, 0, 1, u"Frame_Pasos(4)"_s},
    {u"Paso07_PV_Opt_med"_s, Kind::OptionButton, -1, -1, u"Frame_Pasos(4)"_s},
    {u"Paso07_PV_FrameAA"_s, Kind::Frame, -1, -1, u"Frame_Pasos(4)"_s},
    {u"Paso07_PV02_R1"_s, Kind::OptionButton, 0, 1, u"Paso07_PV_FrameAA"_s},

    // Step 8.
    {u"Paso08_PV_Label"_s, Kind::Label, 1, 16, u"Frame_Pasos(7)"_s},
    {u"Paso08_PV_Combo01"_s, Kind::ComboBox, -1, -1, u"Frame_Pasos(7)"_s},
    {u"Paso08_PV_Text02"_s, Kind::TextBox, 0, 1, u"Frame_Pasos(7)"_s},
    {u"Paso08_PV_Opt_max"_s, Kind::OptionButton, -1, -1, u"Frame_Pasos(7)"_s},

    // Step 9, not in use.
    {u"Paso09_PV_Combo02"_s, Kind::ComboBox, -1, -1, u"Frame_Pasos(8)"_s},
    {u"Paso09_PV_Text01"_s, Kind::TextBox, -1, -1, u"Frame_Pasos(8)"_s},

    // Step 10.
    {u"Paso10_PV_Label"_s, Kind::Label, 0, 0, u"Paso10_PV_FrameAA"_s},
    {u"Paso10_PV_Label"_s, Kind::Label, 1, 16, u"Frame_Pasos(9)"_s},
    {u"Paso10_PV_Combo02"_s, Kind::ComboBox, -1, -1, u"Frame_Pasos(9)"_s},
    {u"Paso10_PV_FrameAA"_s, Kind::Frame, -1, -1, u"Frame_Pasos(9)"_s},
    {u"Paso10_PV02_R1"_s, Kind::OptionButton, 0, 1, u"Paso10_PV_FrameAA"_s},

    // Step 11.
    {u"Paso11_PV_Label"_s, Kind::Label, 1, 16, u"Frame_Pasos(10)"_s},
    {u"Paso11_PV_Combo03"_s, Kind::ComboBox, -1, -1, u"Frame_Pasos(10)"_s},
    {u"Paso11_PV_Text01"_s, Kind::TextBox, -1, -1, u"Frame_Pasos(10)"_s},

    // Step 13, interior partitions.
    {u"Paso13_PV_Label"_s, Kind::Label, 1, 14, u"Frame_Pasos(11)"_s},
    {u"Paso13_PV_Label1"_s, Kind::Label, -1, -1, u"Frame_Pasos(11)"_s},
    {u"Paso13_PV_Combo03"_s, Kind::ComboBox, -1, -1, u"Frame_Pasos(11)"_s},
    {u"Paso13_PV_Opt_min"_s, Kind::OptionButton, -1, -1, u"Frame_Pasos(11)"_s},

    // Step 14, base slab.
    {u"Paso14_PH_Label"_s, Kind::Label, 1, 10, u"Frame_Pasos(5)"_s},
    {u"Paso14_PH_Combo01"_s, Kind::ComboBox, -1, -1, u"Frame_Pasos(5)"_s},
    {u"Paso14_PH_Text03"_s, Kind::TextBox, -1, -1, u"Frame_Pasos(5)"_s},

    // Step 17b, first page.
    {u"Frame_Paso17b_A"_s, Kind::Frame, 1, 5, u"Frame_Pasos(12)"_s},
    {u"Frame_Paso17b_Label"_s, Kind::Label, 1, 5, u"Frame_Paso17b_A(%1)"_s},
    {u"Frame_Paso17b_Picture1"_s, Kind::PictureBox, 1, 5, u"Frame_Paso17b_A(%1)"_s},
    {u"Frame_Paso17b_Opciones1"_s, Kind::ImageOption, 1, 5, u"Frame_Paso17b_Picture1(%1)"_s},
    {u"Frame_Paso17b_Opciones2"_s, Kind::ImageOption, 1, 5, u"Frame_Paso17b_Picture1(%1)"_s},
    {u"Frame_Paso17b_Nota"_s, Kind::Label, 1, 5, u"Frame_Paso17b_A(%1)"_s},
    {u"Frame_Paso17b_A2"_s, Kind::Frame, 1, 5, u"Frame_Paso17b_A(%1)"_s},
    {u"Paso17b_Combo01"_s, Kind::ComboBox, 1, 5, u"Frame_Paso17b_A2(%1)"_s},
    {u"Paso17b_Text1"_s, Kind::TextBox, 1, 5, u"Frame_Paso17b_A2(%1)"_s},
    {u"Paso17b_Label00"_s, Kind::Label, 1, 5, u"Frame_Paso17b_A2(%1)"_s},
    {u"Paso17b_Label10"_s, Kind::Label, 1, 5, u"Frame_Paso17b_A2(%1)"_s},
    {u"Paso17b_PV_Opt_max"_s, Kind::OptionButton, 1, 5, u"Frame_Paso17b_A2(%1)"_s},
    {u"Paso17b_Text3"_s, Kind::TextBox, 1, 5, u"Frame_Paso17b_A2(%1)"_s},
    {u"Frame_Paso17b_Picture2"_s, Kind::PictureBox, 1, 5, u"Frame_Paso17b_A(%1)"_s},
    {u"Frame_Paso17b_Combo1"_s, Kind::ComboBox, 1, 5, u"Frame_Paso17b_Picture2(%1)"_s},
    {u"Frame_Paso17b_Label01"_s, Kind::Label, 1, 5, u"Frame_Paso17b_Picture2(%1)"_s},
    {u"Frame_Paso17b_Label10"_s, Kind::Label, 1, 5, u"Frame_Paso17b_Picture2(%1)"_s},
    {u"Frame_Paso17b_Recinto1"_s, Kind::Label, 1, 5, u"Frame_Paso17b_Picture2(%1)"_s},
    {u"Frame_Paso17b_Recinto2"_s, Kind::Label, 1, 5, u"Frame_Paso17b_Picture2(%1)"_s},
    {u"Frame_Paso17b_Label000"_s, Kind::Label, 1, 1, u"Frame_Paso17b_Picture2(1)"_s},
    {u"Frame_Paso17b_Label000"_s, Kind::Label, 2, 2, u"Frame_Paso17b_Picture2(5)"_s},
    {u"Frame_Paso17b_Label000"_s, Kind::Label, 3, 3, u"Frame_Paso17b_Picture2(4)"_s},
    {u"Frame_Paso17b_Label000"_s, Kind::Label, 4, 4, u"Frame_Paso17b_Picture2(3)"_s},
    {u"Frame_Paso17b_Label000"_s, Kind::Label, 5, 5, u"Frame_Paso17b_Picture2(2)"_s},

    // Step 17b, second page: one diagram per configuration B, C, D with its labels.
    {u"Frame_Paso17b_BCD_Picture2"_s, Kind::PictureBox, 0, 2, u"Frame_Pasos(13)"_s},
    {u"Frame_Paso17b_BCD_Label01"_s, Kind::Label, 0, 3, u"Frame_Paso17b_BCD_Picture2(0)"_s},
    {u"Frame_Paso17b_BCD_Label01"_s, Kind::Label, 4, 5, u"Frame_Paso17b_BCD_Picture2(1)"_s},
    {u"Frame_Paso17b_BCD_Label01"_s, Kind::Label, 6, 7, u"Frame_Paso17b_BCD_Picture2(2)"_s},
};

// Walks the container tree depth first and appends each child before that child's own children, so
// a frame comes before the controls inside it. The container passed in is not added itself, and
// out is appended to without being cleared, so callers start with an empty vector. The pointers
// refer to controls of the caller's form and are of use only while that form exists.
void collect(ui::Control &container, std::vector<ui::Control *> &out)
{
    for (ui::Control *child : container.children()) {
        out.push_back(child);
        collect(*child, out);
    }
}

// Works in two passes. The first takes the table row by row and checks that each named element
// exists with the right kind and container. The second turns the question round and asks the
// window for the elements it has under each name, so that an element the table does not name fails
// as well.
TEST(Form3Controls, ControlsHaveTheirKindIndexRangeAndContainer)
{
    // A newly built form, on which nothing is opened or filled first: what is checked here is the
    // state the constructor leaves.
    chooser::Form3 f;
    EXPECT_EQ(f.name().toStdString(), "Form3");

    // Keyed by name and not by row, so that split arrays are gathered before they are compared.
    // The three DatosPort_Image01 rows, for example, add up to {0, 1, 15, 16, 19}.
    std::map<QString, std::set<int>> declared; // name -> indices the table names
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        for (int i = row.first; i <= row.last; ++i) {
            // Recorded before the lookup, so the set holds what the table asks for, whatever the
            // window answers.
            declared[row.name].insert(i);
            ui::Control *c = f.find(row.name, i);
            // An assertion and not an expectation, because the next lines dereference the pointer.
            // A missing control thus ends the whole test at its first occurrence, and later rows
            // are not looked at.
            ASSERT_NE(c, nullptr) << "element " << i;
            EXPECT_EQ(c->kind(), row.kind) << "element " << i;
            ASSERT_NE(c->container(), nullptr);
            // The index is put in only where the text has the %1 marker, since QString::arg warns
            // when there is nothing to replace. For index 4, "Frame_Paso02_FC(%1)" becomes
            // "Frame_Paso02_FC(4)", while "Frame_Pasos(0)" stays the same for all ten facade
            // frames.
            const QString expected = row.container.contains(u"%1"_s) ? row.container.arg(i) : row.container;
            EXPECT_EQ(c->container()->displayName().toStdString(), expected.toStdString()) << "element " << i;
        }
    }
    // No element beyond the ranges above.
    for (const auto &[name, indices] : declared) {
        // The sets must be equal, not merely overlap. Paso07_PV_Label has to give exactly 0 to 16:
        // label 0 from the question frame's row and 1 to 16 from the step frame's. For a control
        // outside any array both sets are {-1}.
        std::set<int> actual;
        for (ui::Control *c : f.findAll(name))
            actual.insert(c->index());
        EXPECT_EQ(actual, indices) << name.toStdString();
    }
}

// Covers the controls the table leaves out, by walking the whole tree instead of a list of names.
// Each control reached must lead back to itself through find(), which ties the container tree and
// the lookup by name together.
TEST(Form3Controls, EveryControlIsFoundUnderItsOwnNameAndIndexOnce)
{
    chooser::Form3 f;
    std::vector<ui::Control *> all;
    collect(f, all);
    // Keeps the loop below from passing with little or nothing to check, as it would if the tree
    // came back empty or cut short. It is a lower bound, so adding controls does not disturb it.
    ASSERT_GT(all.size(), 900u);

    std::set<QString> seen;
    for (ui::Control *c : all) {
        // The name is put in lower case first, so two controls whose names differ only in their
        // letters' case also count as a duplicate. The set's insert reports false when the key is
        // already there.
        EXPECT_TRUE(seen.insert(c->displayName().toLower()).second) << "declared twice: " << c->displayName().toStdString();
        // Compares addresses, not names: a second control under the same name and index would be
        // found in place of one of the two, and fail here.
        EXPECT_EQ(f.find(c->name(), c->index()), c) << c->displayName().toStdString();
        // Holds for nested controls too: the owner is the window itself, however many frames lie
        // between.
        EXPECT_EQ(c->form(), &f);
    }
}

// Pages reach controls through the form's members, while the other tests reach them by name.
// Comparing addresses shows that both ways give the same object and not two objects with equal
// properties.
TEST(Form3Controls, MembersAreTheWindowsControls)
{
    chooser::Form3 f;
    EXPECT_EQ(&f.Frame_Pasos(12), f.find(u"Frame_Pasos"_s, 12));
    EXPECT_EQ(&f.Paso02_FC_Combo02(10), f.find(u"Paso02_FC_Combo02"_s, 10));
    EXPECT_EQ(&f.Paso07_PV_Label(0), f.find(u"Paso07_PV_Label"_s, 0));
    // Label 0 is the one element of its array inside the question frame, so the page hides it
    // together with that frame; its siblings 1 to 16 lie directly in the step's frame.
    EXPECT_EQ(f.Paso07_PV_Label(0).container(), &f.Paso07_PV_FrameAA);
    EXPECT_EQ(f.Paso10_PV02_R1(1).container(), &f.Paso10_PV_FrameAA);
    EXPECT_EQ(f.Paso14_PH_Combo01.container(), &f.Frame_Pasos(5));
    EXPECT_EQ(f.Frame_Paso17b_Opciones2(3).container(), &f.Frame_Paso17b_Picture1(3));
    EXPECT_EQ(f.Vuelta.container(), &f.Ayuda_Picture1(1));
    EXPECT_EQ(f.Paso02_FC_RA_Exigido.size(), 11u);
    // An index outside the array must throw rather than yield some other control. Here 0 lies
    // below the first element, and 2 lies above the single element of the one-tab floor page.
    EXPECT_THROW(f.Paso03_QB_Label1(0), ui::Error);
    EXPECT_THROW(f.Paso06_ST_Combo01(2), ui::Error);
}

TEST(Form3Controls, OnlyTheCombinationListRefusesTypedText)
{
    chooser::Form3 f;
    std::vector<ui::Control *> all;
    collect(f, all);
    // The loop alone would accept a window that lacks a combo, since it judges only those it
    // meets. The total, 93, closes that gap and has to be changed whenever a page gains or loses
    // one.
    int combos = 0;
    for (ui::Control *c : all) {
        if (c->kind() != Kind::ComboBox)
            continue;
        ++combos;
        // The cast is unchecked and relies on the kind test above, which has already skipped
        // whatever is not a combo box.
        const auto style = static_cast<ui::ComboBox *>(c)->style();
        const auto expected = c->name() == u"Frame_Paso17b_Combo1"_s ? ui::ComboBox::DropdownList : ui::ComboBox::DropdownCombo;
        EXPECT_EQ(style, expected) << c->displayName().toStdString();
    }
    // 30 facade, 5 roof, 10 party-wall, 10 ground-wall, 1 floor, 3 x 5 partition pages
    // (steps 7, 8, 9, 10, 11), 1 partition, 1 slab, 15 + 5 installation-room combos.
    EXPECT_EQ(combos, 30 + 5 + 10 + 10 + 1 + 15 + 1 + 1 + 20);
}

// Designed properties the layout and the pages read before anything sets them.
TEST(Form3Controls, DesignedGeometryAndCaptions)
{
    chooser::Form3 f;
    // Holds a reference, so array elements and single members of different control classes fit in
    // one table. The form has to be declared before the table and outlive it.
    struct Geometry
    {
        ui::Control &control;
        double left, top, width, height;
    };
    const Geometry geometry[] = {
        // The spare party-wall and ground-wall labels copy this rectangle: 145 x 17 px at 8, 96.
        {f.Paso02_FC_Label08(4), 8, 96, 145, 17},
        {f.Frame_Paso03_QB(5), 448, 72, 145, 49},
        {f.Paso03_QB_Combo01(2), 48, 56, 161, 21},
        {f.Frame_Paso17b_Opciones1(2), 2, 59, 108, 108},
        {f.Frame_Paso17b_Opciones2(5), 112, 59, 108, 108},
        {f.Frame_Paso17b_Label000(3), 16, 8, 189, 31},
        {f.Frame_Paso17b_BCD_Picture2(0), 24, 16, 497, 185},
        {f.Frame_Paso17b_BCD_Label01(5), 8, 160, 141, 15},
        {f.Ayuda_Picture1(1), 664, 472, 57, 33},
        {f.Picture01_Im, 16, 8, 41, 25},
    };
    // Compares with the few-ulp tolerance of EXPECT_DOUBLE_EQ. The trace names the control, as the
    // four messages would otherwise look alike for every row.
    for (const Geometry &g : geometry) {
        SCOPED_TRACE(g.control.displayName().toStdString());
        EXPECT_DOUBLE_EQ(g.control.left(), g.left);
        EXPECT_DOUBLE_EQ(g.control.top(), g.top);
        EXPECT_DOUBLE_EQ(g.control.width(), g.width);
        EXPECT_DOUBLE_EQ(g.control.height(), g.height);
    }
    EXPECT_DOUBLE_EQ(f.Frame_Paso17b_Picture2(1).height(), 145);
    // This panel is slightly taller than the first one, 2179 / 15 = 145.27 against 145. The
    // fraction is written out because a rounded decimal would fall outside the tolerance.
    EXPECT_DOUBLE_EQ(f.Frame_Paso17b_Picture2(4).height(), 2179.0 / 15);
    EXPECT_DOUBLE_EQ(f.Paso07_PV_Opt_max.height(), 17);
    EXPECT_DOUBLE_EQ(f.Paso05_MT_Text01(3).height(), 19);

    EXPECT_EQ(f.Frame_Paso17b_Opciones1(1).caption(), u"PV04"_s);
    EXPECT_EQ(f.Frame_Paso17b_Opciones2(1).caption(), u"PV05"_s);
    EXPECT_EQ(f.Frame_Paso17b_Label(2).caption(), u"Seleccione la separadora:"_s);
    // By the table above, label 5 lies in the panel of room 2, not of room 5: from index 2 on the
    // labels run against the panels. Code that wants a room's heading cannot use the room's number
    // as the label's index.
    EXPECT_EQ(f.Frame_Paso17b_Label000(5).caption(), u"Seleccione una combinación de recubrimientos y trasdosados"_s);
    EXPECT_EQ(f.Frame_Paso17b_BCD_Label01(7).caption(), u"00"_s);
    // 8.25 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(f.Frame_Paso17b_BCD_Label01(7).font().size, 8.25);

    EXPECT_EQ(f.Paso02_FC_Text01(6).alignment(), ui::AlignCenter);
    EXPECT_TRUE(f.Paso02_FC_Text01(6).locked());
    EXPECT_TRUE(f.Paso07_PV_Text01.locked());
    EXPECT_TRUE(f.Vuelta.autoSize());
    EXPECT_EQ(f.Timer1.interval(), 50);
    EXPECT_EQ(f.fr3_Aceptar.style(), 1);
}

} // namespace
