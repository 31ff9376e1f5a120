// The load-time looks of the chooser's element pages. The tabbed pages style every tab, whichever
// the user opens later, and yield once per tab; the code boxes of the other pages copy their look
// from the facade page's code box as the load has left it (only its font changed).

#include "pictures/chooserstyle.h"

#include "chooser/form3.h"
#include "chooser/partitionwallpage.h"
#include "platform/desktop/desktop.h"

using namespace Qt::Literals::StringLiterals;

namespace pictures::chooserstyle {

namespace {

using enum Look;

// Labels 1 to 15 of a separating-wall page: heading, type code, description, leaf prompt, code
// caption, the formula cells 6 to 11, mass caption, level prompt, RA caption, formula cell 15.
constexpr std::initializer_list<Look> wallLabels = {Title, TypeCode, Body, Title, Body, Band, Band, Band,
                                                    Band,  Band,     Band, Body, Title, Body, Band, Body};

// Labels 01 to 12 of the party-wall and ground-wall pages.
constexpr std::initializer_list<Look> wallTabLabels = {Title, TypeCode, Body, Title, Body, Band,
                                                       Band,  Band,     Band, Body,  Title, Body};

} // namespace

// Tabs are numbered from 1 up to the frame array's count, and every control array here is read
// with the same index. The yield comes after the last control of a tab, so a tab is complete
// whenever control is given up.
void styleFacades(const Styler &s)
{
    chooser::Form3 &f = s.form();
    const int tabs = f.Frame_Paso02_FC.count();
    for (int i = 1; i <= tabs; ++i) {
        Styler::borderless(f.Frame_Paso02_FC(i));
        s.apply(Body, {&f.Paso02_FC_Combo01(i), &f.Paso02_FC_Combo02(i), &f.Paso02_FC_Combo03(i)});
        s.apply(Band, {&f.Paso02_FC_Label01(i), &f.Paso02_FC_Label02(i), &f.Paso02_FC_Label03(i)});
        // The text boxes get only the font, not a look. Their colours, border and appearance must
        // stay as loaded, because the other pages copy them through codeBox.
        s.commonFont(f.Paso02_FC_Text01(i));
        s.commonFont(f.Paso02_FC_Text02(i));
        // The party-wall page copies this alignment for its own second box, so it has to be set
        // before stylePartyWalls runs.
        f.Paso02_FC_Text02(i).setAlignment(ui::AlignCenter);
        s.apply(Body, {&f.Paso02_FC_OptBut01_min(i), &f.Paso02_FC_OptBut01_med(i), &f.Paso02_FC_OptBut01_max(i),
                       &f.Paso02_FC_OptBut02_1(i), &f.Paso02_FC_OptBut02_2(i), &f.Paso02_FC_OptBut02_3(i)});
        s.apply(Title, f.Paso02_FC_Label04(i));
        s.apply(TypeCode, f.Paso02_FC_Label05(i));
        s.apply(Body, f.Paso02_FC_Label06(i));
        s.apply(Title, f.Paso02_FC_Label07(i));
        s.apply(Body, {&f.Paso02_FC_Label08(i), &f.Paso02_FC_Label09(i), &f.Paso02_FC_Label10(i),
                       &f.Paso02_FC_Label11(i)});
        s.apply(Band, f.Paso02_FC_Label12(i));
        s.apply(Body, f.Paso02_FC_Label13(i));
        s.apply(Band, f.Paso02_FC_Label14(i));
        s.apply(Body, f.Paso02_FC_Label15(i));
        s.apply(Title, {&f.Paso02_FC_Label16(i), &f.Paso02_FC_Label17(i), &f.Paso02_FC_Label18(i)});
        desktop::yield();
    }
}

// Each roof tab reads the facade code box with the same index, so the facade page needs at least
// as many tabs as this one.
void styleRoofs(const Styler &s)
{
    chooser::Form3 &f = s.form();
    const int tabs = f.Frame_Paso03_QB.count();
    for (int i = 1; i <= tabs; ++i) {
        Styler::borderless(f.Frame_Paso03_QB(i));
        s.apply(Body, f.Paso03_QB_Combo01(i));
        s.commonFont(f.Paso03_QB_Text01(i));
        // The null alignment source makes codeBox leave the alignment alone; the next statement
        // centres the box whatever the facade box uses.
        s.codeBox(f.Paso03_QB_Text01(i), f.Paso02_FC_Text01(i), nullptr);
        f.Paso03_QB_Text01(i).setAlignment(ui::AlignCenter);
        s.apply(Body, {&f.Paso03_QB_Text02(i), &f.Paso03_QB_Text03(i)});
        s.apply(Title, f.Paso03_QB_Label1(i));
        s.apply(TypeCode, f.Paso03_QB_Label2(i));
        s.apply(Body, f.Paso03_QB_Label3(i));
        s.apply(Title, f.Paso03_QB_Label4(i));
        s.apply(Body, f.Paso03_QB_Label5(i));
        s.apply(BodyToBand, {&f.Paso03_QB_Label6(i), &f.Paso03_QB_Label7(i)});
        s.apply(Body, {&f.Paso03_QB_Label8(i), &f.Paso03_QB_Label9(i)});
        s.apply(Band, f.Paso03_QB_Label10(i));
        s.apply(Body, f.Paso03_QB_Label11(i));
        f.Paso03_QB_Label11(i).setBackStyle(0);
        desktop::yield();
    }
}

namespace {

// The party-wall and ground-wall pages are styled control for control alike; only the party-wall
// page has a second text box, which copies the facade page's value box.
struct WallTab
{
    // The count of this array sets how many tabs are styled, so every other array in the struct
    // must have elements from 1 to that count.
    ui::ControlArray<ui::Frame> &panel;
    ui::ControlArray<ui::ComboBox> &combo1, &combo2;
    ui::ControlArray<ui::TextBox> &text1;
    // A pointer rather than a reference, since null marks a page without a second box.
    ui::ControlArray<ui::TextBox> *text2;
    ui::ControlArray<ui::OptionButton> &option1, &option2;
    // The list does not own its elements and its backing array is a temporary of the caller's
    // braces, so a WallTab is good for the duration of the call and must not be stored.
    std::initializer_list<ui::ControlArray<ui::Label> *> labels; // 01 to 12
};

// Works on one tab at a time, taking box looks from the facade tab of the same number. Tab 3, for
// instance, copies from Paso02_FC_Text01(3), so that facade tab must exist.
void styleWallTabs(const Styler &s, const WallTab &page)
{
    chooser::Form3 &f = s.form();
    const int tabs = page.panel.count();
    for (int k = 1; k <= tabs; ++k) {
        Styler::borderless(page.panel(k));
        s.apply(Body, {&page.combo1(k), &page.combo2(k)});
        s.commonFont(page.text1(k));
        s.codeBox(page.text1(k), f.Paso02_FC_Text01(k), &f.Paso02_FC_Text01(k));
        if (page.text2) {
            s.commonFont((*page.text2)(k));
            s.codeBox((*page.text2)(k), f.Paso02_FC_Text02(k), &f.Paso02_FC_Text02(k));
        }
        s.apply(Body, {&page.option1(k), &page.option2(k)});
        // Looks and labels advance in step, so position alone pairs them: the fourth label gets
        // Title and the sixth to ninth get Band. The iterator has no end check, so a page must not
        // list more labels than wallTabLabels has looks.
        auto look = wallTabLabels.begin();
        for (ui::ControlArray<ui::Label> *label : page.labels)
            s.apply(*look++, (*label)(k));
        desktop::yield();
    }
}

} // namespace

// Must run after styleFacades, because the second box copies the centred alignment given there to
// Paso02_FC_Text02. Run earlier, it would pick up the alignment from before that change.
void stylePartyWalls(const Styler &s)
{
    chooser::Form3 &f = s.form();
    styleWallTabs(s, {f.Frame_Paso04_ME, f.Paso04_ME_Combo01, f.Paso04_ME_Combo02, f.Paso04_ME_Text01,
                      &f.Paso04_ME_Text02, f.Paso04_ME_Option1, f.Paso04_ME_Option2,
                      {&f.Paso04_ME_Label01, &f.Paso04_ME_Label02, &f.Paso04_ME_Label03, &f.Paso04_ME_Label04,
                       &f.Paso04_ME_Label05, &f.Paso04_ME_Label06, &f.Paso04_ME_Label07, &f.Paso04_ME_Label08,
                       &f.Paso04_ME_Label09, &f.Paso04_ME_Label10, &f.Paso04_ME_Label11, &f.Paso04_ME_Label12}});
}

// The null in place of the second box makes styleWallTabs skip that step, so this page relies only
// on the facade's first box, whose alignment styleFacades does not touch.
void styleGroundWalls(const Styler &s)
{
    chooser::Form3 &f = s.form();
    styleWallTabs(s, {f.Frame_Paso05_MT, f.Paso05_MT_Combo01, f.Paso05_MT_Combo02, f.Paso05_MT_Text01, nullptr,
                      f.Paso05_MT_Option1, f.Paso05_MT_Option2,
                      {&f.Paso05_MT_Label01, &f.Paso05_MT_Label02, &f.Paso05_MT_Label03, &f.Paso05_MT_Label04,
                       &f.Paso05_MT_Label05, &f.Paso05_MT_Label06, &f.Paso05_MT_Label07, &f.Paso05_MT_Label08,
                       &f.Paso05_MT_Label09, &f.Paso05_MT_Label10, &f.Paso05_MT_Label11, &f.Paso05_MT_Label12}});
}

// Close to the roof page, but the code box takes the facade box's alignment instead of being
// centred outright, and labels 6 and 7 go straight to Band.
void styleOutdoorFloors(const Styler &s)
{
    chooser::Form3 &f = s.form();
    const int tabs = f.Frame_Paso06_ST.count();
    for (int i = 1; i <= tabs; ++i) {
        Styler::borderless(f.Frame_Paso06_ST(i));
        s.apply(Body, f.Paso06_ST_Combo01(i));
        s.commonFont(f.Paso06_ST_Text01(i));
        s.codeBox(f.Paso06_ST_Text01(i), f.Paso02_FC_Text01(i), &f.Paso02_FC_Text01(i));
        s.apply(Body, {&f.Paso06_ST_Text02(i), &f.Paso06_ST_Text03(i)});
        s.apply(Title, f.Paso06_ST_Label1(i));
        s.apply(TypeCode, f.Paso06_ST_Label2(i));
        s.apply(Body, f.Paso06_ST_Label3(i));
        s.apply(Title, f.Paso06_ST_Label4(i));
        s.apply(Body, f.Paso06_ST_Label5(i));
        s.apply(Band, {&f.Paso06_ST_Label6(i), &f.Paso06_ST_Label7(i)});
        s.apply(Body, {&f.Paso06_ST_Label8(i), &f.Paso06_ST_Label9(i)});
        s.apply(Band, f.Paso06_ST_Label10(i));
        desktop::yield();
    }
}

// The four steps share one routine through the WallPage that wallPage returns for each. Step 7 has
// to stay first in the list, because the later steps copy the alignment of its code box and the
// border of its frame.
void styleSeparatingWalls(AppContext &ctx, const Styler &s)
{
    chooser::Form3 &f = s.form();
    for (int paso : {7, 8, 10, 11}) {
        const chooser::WallPage p = chooser::wallPage(ctx, paso);
        s.apply(Body, {p.Combo[1], p.Combo[2], p.Combo[3]});
        s.commonFont(p.Text01);
        // Step 7 takes the facade box's alignment; the later pages take step 7's, the same value.
        s.codeBox(p.Text01, f.Paso02_FC_Text01(1), paso == 7 ? &f.Paso02_FC_Text01(1) : &f.Paso07_PV_Text01);
        s.commonFont(p.Text02(0));
        s.commonFont(p.Text02(1));
        s.apply(Body, {p.Level[0], p.Level[1], p.Level[2]});
        // Starting at 1 leaves label 0 out; it holds the question and is dealt with below only on
        // pages that have the frame.
        s.labels(p.Label, 1, wallLabels);
        // A null frame marks a page without the question. R1 is dereferenced only past this point,
        // so a page that supplies the frame must supply R1 too.
        if (!p.FrameAA)
            continue;
        p.FrameAA->setBorderStyle(paso == 7 ? 0 : f.Paso07_PV_FrameAA.borderStyle());
        (*p.R1)(0).setCaption(u"Sí"_s);
        (*p.R1)(1).setCaption(u"No"_s);
        // What the program does: the question follows the tables for this step's depth; the
        // common-zone step reads its own.
        p.Label(0).setCaption(
            u"¿La separadora con zona común va a ser una partición vertical de una hoja (PV02)? NOTA: Se pregunta solo "
            u"si las tablas de combinaciones recogen las dos respuestas para la profundidad de este paso; en el paso "_s
            + (paso == 7 ? u"8"_s : u"10"_s) + u" la separadora con zona común se comprueba con la de su recinto"_s);
        // The question and its two answers get the common font only, so their colours and bold
        // setting stay as they were.
        s.commonFont(p.Label(0));
        s.commonFont((*p.R1)(0));
        s.commonFont((*p.R1)(1));
    }
}

// Run this after styleSeparatingWalls: the code box takes colours and border from the first facade
// tab but its alignment from step 7's box, which is set there.
void styleInteriorPartitions(const Styler &s)
{
    chooser::Form3 &f = s.form();
    s.apply(Body, f.Paso13_PV_Combo03);
    s.commonFont(f.Paso13_PV_Text01);
    s.codeBox(f.Paso13_PV_Text01, f.Paso02_FC_Text01(1), &f.Paso07_PV_Text01);
    s.apply(Body, {&f.Paso13_PV_Opt_min, &f.Paso13_PV_Opt_med, &f.Paso13_PV_Opt_max});
    // Fourteen looks cover labels 1 to 14, with Band on 6 to 11 and Title on 1, 4 and 13.
    s.labels(f.Paso13_PV_Label, 1,
             {Title, TypeCode, Body, Title, Body, Band, Band, Band, Band, Band, Band, Body, Title, Body});
    // This is a control of its own, separate from element 1 of the Paso13_PV_Label array styled
    // above.
    s.apply(Title, f.Paso13_PV_Label1);
}

// A single page without tabs. Its code box copies from the second facade tab, so the facade arrays
// must reach index 2.
void styleBaseSlab(const Styler &s)
{
    chooser::Form3 &f = s.form();
    s.apply(Body, f.Paso14_PH_Combo01);
    s.commonFont(f.Paso14_PH_Text01);
    s.codeBox(f.Paso14_PH_Text01, f.Paso02_FC_Text01(2), &f.Paso02_FC_Text01(2));
    s.apply(Body, {&f.Paso14_PH_Text02, &f.Paso14_PH_Text03});
    // Ten looks for labels 1 to 10. Label 7 passes through the body colour but ends white and
    // centred like its neighbour 6.
    s.labels(f.Paso14_PH_Label, 1, {Title, TypeCode, Body, Title, Body, Band, BodyToBand, Body, Body, Band});
}

} // namespace pictures::chooserstyle
