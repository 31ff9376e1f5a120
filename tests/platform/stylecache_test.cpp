// Controls drawn again and again through colour and Enabled changes: Qt's style keeps a picture
// of each button, combo box and scroll bar it draws, under a key holding the palette's serial
// number, and keeps every key it ever made. A palette copied afresh at each change would add keys
// for as long as the program runs.
#include "liveheap.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(StyleCache, DrawingAgainThroughColourAndEnabledChangesKeepsMemoryFlat)
{
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 400, 300);
    ui::OptionButton graphical(&form, u"Option1"_s);
    graphical.setStyle(1);
    graphical.move(10, 10, 80, 30);
    ui::OptionButton round(&form, u"Option2"_s);
    round.move(10, 50, 80, 20);
    ui::CommandButton button(&form, u"Command1"_s);
    button.move(100, 10, 80, 30);
    ui::ComboBox combo(&form, u"Combo1"_s);
    combo.move(100, 50, 120, 21);
    ui::VScrollBar bar(&form, u"VScroll1"_s);
    bar.move(250, 10, 17, 120);
    form.show();

    const std::initializer_list<ui::Control *> controls = {&graphical, &round, &button, &combo, &bar};
    const auto cycle = [&](int i) {
        for (ui::Control *c : controls) {
            c->setEnabled(i % 2 == 0);
            c->setBackColor(i % 3 == 0 ? qRgb(240, 240, 240) : qRgb(226, 226, 226));
            c->setForeColor(i % 5 == 0 ? qRgb(0, 0, 0) : qRgb(0, 0, 128));
            c->widget()->grab();
        }
    };
    for (int i = 0; i < 60; ++i)
        cycle(i); // every colour, Enabled and hover combination drawn once
    const long before = liveHeapKb();
    for (int i = 0; i < 3000; ++i)
        cycle(i);
    EXPECT_LT(liveHeapKb() - before, 1024) << "kB kept after 3000 rounds of drawing";
}

// Windows made afresh, as each start of the program makes them: the pieces Qt makes inside a
// control (a crowded tab strip's scroll arrows) draw through the same palettes too, so the style's
// pictures of them are not kept again for every new window.
TEST(StyleCache, WindowsMadeAgainKeepMemoryFlat)
{
    const auto make = [] {
        ui::Form form(u"Form1"_s);
        form.move(0, 0, 300, 120);
        ui::TabStrip tabs(&form, u"TabStrip1"_s);
        tabs.move(10, 10, 120, 40);
        tabs.setTabCount(10);
        tabs.setSelectedIndex(5);
        form.show();
        form.widget()->grab();
    };
    for (int i = 0; i < 20; ++i)
        make();
    const long before = liveHeapKb();
    for (int i = 0; i < 300; ++i)
        make();
    EXPECT_LT(liveHeapKb() - before, 256) << "kB kept after 300 windows";
}

} // namespace
