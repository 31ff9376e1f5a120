// A modal window closed by a click: the second click of a double click reaches the window below,
// where a button may lie under the pointer, and is dropped; later clicks count again.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"
#include "windowmouse.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A window with a button and, over it, a modal window whose accept button lies on the same spot.
struct Windows
{
    Windows()
    {
        for (ui::Form *w : {&below, &over}) {
            w->setBorderStyle(0);
            w->move(40, 40, 400, 300);
        }
        next.move(300, 250, 76, 18);
        accept.move(300, 250, 60, 18);
        next.onClick = [this] { ++clicks; };
        accept.onClick = [this] { over.hide(); };
        below.show();
    }

    ui::Form below{u"Below"_s};
    ui::CommandButton next{&below, u"Siguiente"_s};
    ui::Form over{u"Over"_s};
    ui::CommandButton accept{&over, u"Aceptar"_s};
    int clicks = 0;
};

struct Press
{
    int at;              // after the press that closed the modal window, in ms
    int releasedAt = -1; // -1: 60 ms after the press
};

TEST(ClickGuard, ClicksOnTheWindowBelowWithinTheDoubleClickIntervalAreDropped)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const struct
    {
        const char *what;
        std::vector<Press> presses; // on the window below, on the accept button's spot
        int clicks;
    } cases[] = {
        {"the second click of a double click", {{90}}, 0},
        {"a click just inside the interval", {{interval - 1}}, 0},
        {"a click after the interval", {{interval + 60}}, 1},
        {"a dropped click, then one after the interval", {{100}, {interval + 200}}, 1},
        {"a dropped press held past the interval: its release is dropped too",
         {{100, interval + 500}, {interval + 900}}, 1},
        {"a double click, then a double click after the interval", {{90}, {interval + 300}, {interval + 400}}, 2},
    };
    int base = 1000000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        base += 100000;
        Windows w;
        const QPoint spot = windowmouse::centreOf(w.accept.widget());
        ASSERT_TRUE(w.next.widget()->rect().contains(w.next.widget()->mapFromGlobal(spot)));
        ui::user::ModalScript modal;
        modal.then([&](ui::Form &) { windowmouse::click(w.over.widget(), spot, base); });
        w.over.showModal();
        ASSERT_FALSE(w.over.visible());

        for (const Press &p : c.presses) {
            windowmouse::send(w.below.widget(), spot, QEvent::MouseButtonPress, base + p.at);
            windowmouse::send(w.below.widget(), spot, QEvent::MouseButtonRelease,
                              base + (p.releasedAt < 0 ? p.at + 60 : p.releasedAt));
        }
        EXPECT_EQ(w.clicks, c.clicks);
    }
}

// Without a modal window closing, quick clicks all count, and a click made in code is never
// dropped.
TEST(ClickGuard, OnlyClicksAfterAModalWindowClosedAreDropped)
{
    Windows w;
    const QPoint spot = windowmouse::centreOf(w.next.widget());
    windowmouse::click(w.below.widget(), spot, 5000000);
    windowmouse::click(w.below.widget(), spot, 5000090);
    EXPECT_EQ(w.clicks, 2);

    ui::user::ModalScript modal;
    modal.then([&](ui::Form &) { windowmouse::click(w.over.widget(), spot, 5100000); });
    w.over.showModal();
    EXPECT_TRUE(ui::user::click(w.next).isEmpty());
    EXPECT_EQ(w.clicks, 3);
}

} // namespace
