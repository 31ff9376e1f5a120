// Installation-room page (step 17b, page frame 12): five tabs. Each tab has the wall-type buttons
// at the left margin, the wall panel from 338 px with the controls of the step-8 page moved into
// it (so each lies where its step-8 model lies in the window), and the covering panel below.
// The second installation-room page (page frame 13) is laid out when the window loads.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

#include <algorithm>

namespace layout::chooserpage {

namespace {

// Where the wall panel starts in its tab.
constexpr double panelLeft = 338;
// The value-level box, narrower than the panel's offset so that the leaf values beside it have
// room for their captions.
constexpr double levelsWidth = 320;

// A control of the wall panel that lies where its model lies on the step-8 (or step-7) page.
Place asOnPage(ui::Control &control, const ui::Control &model, bool ownHeight = false)
{
    return {control, topOf(model), leftOf(model) - panelLeft, widthOf(model), ownHeight ? keep : heightOf(model)};
}

} // namespace

void placeInstallationRooms(chooser::Form3 &f)
{
    const auto &p8 = f.Paso08_PV_Label;
    for (int i : f.Frame_Paso17b_A.indices()) {
        ui::Label &prompt = f.Frame_Paso17b_Label(i);
        ui::PictureBox &buttons = f.Frame_Paso17b_Picture1(i);
        ui::Label &levels = f.Paso17b_Label08(i);
        ui::OptionButton &minimum = f.Paso17b_PV_Opt_min(i);
        ui::OptionButton &mean = f.Paso17b_PV_Opt_med(i);
        ui::Label &values = f.Paso17b_Label07(i);
        ui::TextBox &mass = f.Paso17b_Text2(i);
        place(f, {
            sameAs(f.Frame_Paso17b_A(i), f.Frame_Paso02_FC(1)),
            // control                    top                            left                     width                     height
            {prompt,                      topOf(f.Paso02_FC_Label04(i)), margin(),                keep,                     keep},
            {buttons,                     bottomOf(prompt),              margin(),                keep,                     keep},
            {f.Frame_Paso17b_Nota(i),     topOf(buttons),                rightOf(buttons) + 20,   380,                      keep},
            {f.Frame_Paso17b_A2(i),       0,                             panelLeft,               widthOf(f.Frame_Pasos(7)) - panelLeft, 350 - 21},
            asOnPage(f.Paso17b_Combo01(i), f.Paso08_PV_Combo01, true),
            asOnPage(f.Paso17b_Combo02(i), f.Paso08_PV_Combo02, true),
            asOnPage(f.Paso17b_Combo03(i), f.Paso08_PV_Combo03, true),
            asOnPage(f.Paso17b_Text1(i), f.Paso08_PV_Text01),
            // The code caption and the formula pieces: step-8 labels 5 to 11.
            asOnPage(f.Paso17b_Label00(i), p8(5)),
            asOnPage(f.Paso17b_Label01(i), p8(6)),
            asOnPage(f.Paso17b_Label02(i), p8(7)),
            asOnPage(f.Paso17b_Label03(i), p8(8)),
            asOnPage(f.Paso17b_Label04(i), p8(9)),
            asOnPage(f.Paso17b_Label05(i), p8(10)),
            asOnPage(f.Paso17b_Label06(i), p8(11)),
            asOnPage(f.Paso17b_Label09(i), p8(4)),
            asOnPage(f.Paso17b_Label10(i), f.Paso07_PV_Label(15)),
            // Value levels at the panel's left edge: a heading of two lines, then the three
            // options of two lines each, down to the covering panel. The leaf values beside them,
            // to the code caption's right edge, wide enough that each leaf's name holds on one
            // line above its box.
            {levels,                      topOf(p8(13)) - 57,            leftOf(f.Paso17b_Label09(i)), levelsWidth,         115},
            {minimum,                     topOf(levels) + 34,            leftOf(levels),          widthOf(levels),          27},
            {mean,                        bottomOf(minimum),             leftOf(levels),          widthOf(levels),          heightOf(minimum)},
            {f.Paso17b_PV_Opt_max(i),     bottomOf(mean),                leftOf(levels),          widthOf(levels),          heightOf(minimum)},
            {values,                      topOf(levels),                 rightOf(levels) + 5,     rightOf(f.Paso17b_Label00(i)) - rightOf(levels) - 5, heightOf(levels)},
            {mass,                        topOf(values) + 28.6,          leftOf(values) + 10,     widthOf(values) - 20,     13},
            // The leaf RA under its caption's line (the fifth), clear of its descenders.
            {f.Paso17b_Text3(i),          topOf(values) + 82,            leftOf(mass),            widthOf(mass),            heightOf(mass)},
            // The covering panel under the wall-type buttons.
            {f.Frame_Paso17b_Picture2(i), bottomOf(buttons) + 5,         margin(),                743,                      keep},
        });
        fitHeightToCaption(f.Frame_Paso17b_Nota(i));
        desktop::yield();
    }
}

void refreshInstallationRooms(AppContext &ctx, chooser::Form3 &f)
{
    // The page indexes its tab's controls with the tab on show: nothing to do for any other.
    const int t = installationRoomTab(f);
    if (t == 0)
        return;
    fitDropDowns(ctx, {&f.Paso17b_Combo01(t), &f.Paso17b_Combo02(t), &f.Paso17b_Combo03(t)});
    const std::initializer_list<RowPiece> row = {
        {&f.Paso17b_Label01(t)}, {&f.Paso17b_Label02(t), &f.Paso17b_Combo01(t)}, {&f.Paso17b_Label10(t)},
        {&f.Paso17b_Label03(t), &f.Paso17b_Combo02(t)}, {&f.Paso17b_Label04(t)},
        {&f.Paso17b_Label05(t), &f.Paso17b_Combo03(t)}, {&f.Paso17b_Label06(t)},
    };
    const double start = f.Paso17b_Label09(t).left();
    const double bottom = spreadFormulaRow(row, start, start + designedRowWidth(row),
                                           CodeColumn{f.Paso17b_Label00(t), f.Paso17b_Text1(t)});
    f.Paso17b_Label00(t).setHeight(bottom - f.Paso17b_Label00(t).top());
    // The value levels and leaf values move down from a row grown to two lines, as far as the
    // covering panel under them leaves room.
    const double grown = bottom - (f.Paso17b_Combo01(t).top() + leafListHeight + 1);
    const double designedTop = f.Paso08_PV_Label(13).top() - 57;
    const double room = f.Frame_Paso17b_Picture2(t).top() - 4 - (designedTop + f.Paso17b_Label08(t).height());
    const double levelsTop = designedTop + std::clamp(grown, 0.0, std::max(0.0, room));
    const double by = levelsTop - f.Paso17b_Label08(t).top();
    for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso17b_Label08(t), &f.Paso17b_PV_Opt_min(t),
                                                               &f.Paso17b_PV_Opt_med(t), &f.Paso17b_PV_Opt_max(t),
                                                               &f.Paso17b_Label07(t), &f.Paso17b_Text2(t), &f.Paso17b_Text3(t)})
        c->setTop(c->top() + by);

    const bool wallPanel = f.Frame_Paso17b_A2(t).visible();
    drawLines(f, {
        // line  shown                                        top                  left        width
        {0,      true,                                        114,                 152 - 114,  114 + 177},
        {1,      wallPanel,                                   topOf(f.PictHor(0)), 343,        442},
        {2,      wallPanel && f.Paso17b_Label08(t).visible(), levelsTop - 1,       343,        levelsWidth},
        {3,      f.Paso17b_Label07(t).visible(),              topOf(f.PictHor(2)), 343 + levelsWidth + 5, 442 - levelsWidth - 7},
    }, 4);
}

} // namespace layout::chooserpage
