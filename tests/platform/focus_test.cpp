// The focus of a window's text boxes as the user moves it: the box the user types, pastes or
// clicks in has it until Tab leaves it or an input on another control of the window takes it, and
// the box's LostFocus may keep it there, dropping that input. Enter reaches the box as a key press
// of its own, and a change handler tells the user's edits from texts set in code.
#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

namespace user = ui::user;

struct Window
{
    ui::Form form{u"Form1"_s};
    ui::TextBox box{&form, u"Text1"_s};
    ui::TextBox other{&form, u"Text2"_s};
    ui::OptionButton option{&form, u"Option1"_s};
    ui::CommandButton next{&form, u"PasoSiguiente"_s};
    ui::ImageOption type{&form, u"Paso02_FC05"_s};
    ui::Label note{&form, u"Label1"_s};
    ui::ComboBox combo{&form, u"Combo1"_s};
    ui::TabStrip strip{&form, u"TabStrip1"_s};
    ui::VScrollBar bar{&form, u"VScroll1"_s};
    bool keep = false; // what LostFocus answers: false lets the focus go
    QStringList log;

    Window()
    {
        form.move(0, 0, 500, 400);
        box.move(10, 10, 100, 22);
        other.move(10, 40, 100, 22);
        option.move(10, 70, 100, 20);
        next.move(10, 100, 100, 25);
        type.move(10, 130, 40, 40);
        note.move(10, 180, 200, 20);
        note.setCaption(u"nota"_s);
        combo.move(10, 210, 150, 22);
        combo.addItem(u"uno"_s);
        combo.addItem(u"dos"_s);
        strip.move(0, 240, 300, 30);
        strip.addTab(u"Fachada 1"_s);
        strip.addTab(u"Fachada 2"_s);
        bar.move(300, 10, 17, 200);
        bar.setMax(100);
        box.onLostFocus = [this] {
            log << u"lost"_s;
            return !keep;
        };
        box.onChange = [this] { log << u"change "_s + box.text(); };
        other.onChange = [this] { log << u"other "_s + other.text(); };
        option.onClick = [this] { log << u"option"_s; };
        next.onClick = [this] { log << u"next"_s; };
        type.onClick = [this] { log << u"type"_s; };
        note.onClick = [this] { log << u"note"_s; };
        combo.onClick = [this] { log << u"pick"_s; };
        strip.onClick = [this] { log << u"tab"_s; };
        bar.onChange = [this] { log << u"scroll"_s; };
        form.onClick = [this] { log << u"background"_s; };
        form.show();
    }
};

// The inputs that take the focus from the box, and what each raises once it passes.
const std::pair<const char *, std::function<QString(Window &)>> takingInputs[] = {
    {"a click on an option", [](Window &w) { return user::click(w.option); }},
    {"a click on a button", [](Window &w) { return user::click(w.next); }},
    {"a click on a type button", [](Window &w) { return user::click(w.type); }},
    {"a click on a label", [](Window &w) { return user::click(w.note); }},
    {"a pick", [](Window &w) { return user::pick(w.combo, 1); }},
    {"a tab", [](Window &w) { return user::selectTab(w.strip, 2); }},
    {"a key in another box", [](Window &w) { return user::type(w.other, u"7"_s); }},
    {"a paste in another box", [](Window &w) { return user::paste(w.other, u"7"_s); }},
    {"Enter on the window", [](Window &w) {
         w.form.setDefaultControl(&w.next);
         return user::key(w.form, ui::key::Enter);
     }},
};

TEST(UiFocus, AnInputOnAnotherControlTakesTheFocusAfterTheBoxsLostFocus)
{
    for (const auto &[what, input] : takingInputs) {
        SCOPED_TRACE(what);
        Window w;
        EXPECT_EQ(w.form.focusedBox(), nullptr);
        ASSERT_EQ(user::type(w.box, u"3"_s), QString());
        EXPECT_EQ(w.form.focusedBox(), &w.box);
        w.log.clear();
        ASSERT_EQ(input(w), QString());
        ASSERT_FALSE(w.log.isEmpty());
        EXPECT_EQ(w.log.first(), u"lost"_s);
        EXPECT_EQ(w.log.size(), 2) << w.log.join(u", "_s).toStdString();
        EXPECT_NE(w.form.focusedBox(), &w.box);
        // Gone, the focus is not lost again.
        w.log.clear();
        ASSERT_EQ(user::click(w.option), QString());
        EXPECT_FALSE(w.log.contains(u"lost"_s));
    }
}

TEST(UiFocus, TabAndShiftTabLeaveTheBox)
{
    for (int shift : {0, 1}) {
        SCOPED_TRACE(shift);
        Window w;
        ASSERT_EQ(user::type(w.box, u"3"_s), QString());
        w.log.clear();
        ASSERT_EQ(user::key(w.box, ui::key::Tab, shift), QString());
        EXPECT_EQ(w.log, QStringList{u"lost"_s});
        EXPECT_EQ(w.form.focusedBox(), nullptr);
    }
}

// The window's background, a scroll bar, the pointer and the box's own keys leave the focus where
// it is, and so does a window the program opens: the box has it when the window comes back.
TEST(UiFocus, WhatTakesNoFocusLeavesItInTheBox)
{
    Window w;
    ASSERT_EQ(user::type(w.box, u"3"_s), QString());
    const std::pair<const char *, std::function<void()>> inputs[] = {
        {"a click on the background", [&w] { EXPECT_EQ(user::click(w.form), QString()); }},
        {"a scroll bar moved", [&w] { EXPECT_EQ(user::scroll(w.bar, 50), QString()); }},
        {"the pointer over a button", [&w] { EXPECT_EQ(user::hover(w.next), QString()); }},
        {"keys and a paste in the box", [&w] {
             EXPECT_EQ(user::type(w.box, u"4"_s), QString());
             EXPECT_EQ(user::key(w.box, ui::key::Left), QString());
             EXPECT_EQ(user::paste(w.box, u"5"_s), QString());
         }},
        {"a window the program opens", [&w] {
             ui::Form notice(u"Avisos"_s);
             notice.move(0, 0, 200, 100);
             ui::CommandButton ok(&notice, u"Aceptar"_s);
             ok.move(10, 10, 80, 25);
             ok.onClick = [&notice] { notice.hide(); };
             ui::Form::setModalHandler([&ok](ui::Form &) { EXPECT_EQ(user::click(ok), QString()); });
             notice.showModal();
             ui::Form::setModalHandler({});
         }},
    };
    for (const auto &[what, input] : inputs) {
        SCOPED_TRACE(what);
        w.log.clear();
        input();
        EXPECT_FALSE(w.log.contains(u"lost"_s)) << w.log.join(u", "_s).toStdString();
        EXPECT_EQ(w.form.focusedBox(), &w.box);
    }
}

// A box that keeps the focus drops the input that would have taken it: nothing of it happens.
TEST(UiFocus, ABoxThatKeepsTheFocusDropsTheInput)
{
    for (const auto &[what, input] : takingInputs) {
        SCOPED_TRACE(what);
        Window w;
        ASSERT_EQ(user::type(w.box, u"3"_s), QString());
        w.keep = true;
        w.log.clear();
        ASSERT_EQ(input(w), QString());
        EXPECT_EQ(w.log, QStringList{u"lost"_s});
        EXPECT_EQ(w.form.focusedBox(), &w.box);
        EXPECT_FALSE(w.option.value());
        EXPECT_EQ(w.combo.listIndex(), -1);
        EXPECT_EQ(w.strip.selectedIndex(), 1);
        EXPECT_EQ(w.other.text(), QString());
        // Let go, the next input passes.
        w.keep = false;
        w.log.clear();
        ASSERT_EQ(user::click(w.option), QString());
        EXPECT_EQ(w.log, (QStringList{u"lost"_s, u"option"_s}));
    }
    Window w;
    ASSERT_EQ(user::type(w.box, u"3"_s), QString());
    w.keep = true;
    w.log.clear();
    ASSERT_EQ(user::key(w.box, ui::key::Tab), QString());
    EXPECT_EQ(w.log, QStringList{u"lost"_s});
    EXPECT_EQ(w.form.focusedBox(), &w.box);
}

// The widgets' own events take the same path: a press in another field, Tab, a click, a middle
// click that pastes into another field. Kept, the focus stays in the box's field.
TEST(UiFocus, TheWidgetsEventsMoveItTheSameWay)
{
    const std::pair<const char *, std::function<void(Window &)>> events[] = {
        {"a press in another field", [](Window &w) { QTest::mouseClick(w.other.widget(), Qt::LeftButton); }},
        {"Tab", [](Window &w) { QTest::keyClick(w.box.widget(), Qt::Key_Tab); }},
        {"Shift+Tab", [](Window &w) { QTest::keyClick(w.box.widget(), Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on a button", [](Window &w) { QTest::mouseClick(w.next.widget(), Qt::LeftButton); }},
        {"a middle click in another field", [](Window &w) {
             QGuiApplication::clipboard()->setText(u"7"_s, QClipboard::Selection);
             QTest::mouseClick(w.other.widget(), Qt::MiddleButton);
         }},
    };
    for (const bool keep : {false, true}) {
        for (const auto &[what, event] : events) {
            SCOPED_TRACE(std::string(what) + (keep ? ", kept" : ""));
            if (what == events[std::size(events) - 1].first && !QGuiApplication::clipboard()->supportsSelection())
                continue; // no selection to paste here
            Window w;
            w.form.widget()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.widget()));
            w.box.widget()->setFocus();
            QTest::keyClicks(w.box.widget(), u"3"_s);
            ASSERT_EQ(w.form.focusedBox(), &w.box);
            w.keep = keep;
            w.log.clear();
            event(w);
            ASSERT_FALSE(w.log.isEmpty());
            EXPECT_EQ(w.log.first(), u"lost"_s);
            if (keep) {
                EXPECT_EQ(w.log.size(), 1) << w.log.join(u", "_s).toStdString();
                EXPECT_EQ(w.form.focusedBox(), &w.box);
                EXPECT_EQ(QApplication::focusWidget(), w.box.widget());
                EXPECT_EQ(w.other.text(), QString());
            } else {
                EXPECT_NE(w.form.focusedBox(), &w.box);
            }
        }
    }
}

// What the box applies when it lets go may hide, disable or strike the control the input is on, or
// take what it was for (the window's own rule): the input is then dropped and raises nothing, as an
// input on such a control would. A struck button answers the click with its beep; a control that
// still takes the input goes on.
TEST(UiFocus, AnInputRunsOnlyOnAControlThatStillTakesItOnceTheBoxLetsGo)
{
    struct Input
    {
        const char *what;
        ui::Control &(*target)(Window &);
        std::function<QString(Window &)> run;
        QString raised;
    };
    const Input inputs[] = {
        {"a click on an option", [](Window &w) -> ui::Control & { return w.option; },
         [](Window &w) { return user::click(w.option); }, u"option"_s},
        {"a click on a button", [](Window &w) -> ui::Control & { return w.next; },
         [](Window &w) { return user::click(w.next); }, u"next"_s},
        {"a click on a type button", [](Window &w) -> ui::Control & { return w.type; },
         [](Window &w) { return user::click(w.type); }, u"type"_s},
        {"a pick", [](Window &w) -> ui::Control & { return w.combo; },
         [](Window &w) { return user::pick(w.combo, 1); }, u"pick"_s},
        {"a tab", [](Window &w) -> ui::Control & { return w.strip; },
         [](Window &w) { return user::selectTab(w.strip, 2); }, u"tab"_s},
        {"a key in another box", [](Window &w) -> ui::Control & { return w.other; },
         [](Window &w) { return user::type(w.other, u"7"_s); }, u"other 7"_s},
        {"a paste in another box", [](Window &w) -> ui::Control & { return w.other; },
         [](Window &w) { return user::paste(w.other, u"7"_s); }, u"other 7"_s},
    };
    struct Change
    {
        const char *what;
        std::function<void(Window &, ui::Control &)> apply; // when the box lets go
        bool runs;
    };
    const Change changes[] = {
        {"nothing: still valid", [](Window &, ui::Control &) {}, true},
        {"hidden", [](Window &, ui::Control &c) { c.setVisible(false); }, false},
        {"disabled", [](Window &, ui::Control &c) { c.setEnabled(false); }, false},
        {"the window hidden", [](Window &w, ui::Control &) { w.form.hide(); }, false},
        {"refused by the window's rule", [](Window &w, ui::Control &c) {
             w.form.onTakesInput = [&c](const ui::Control &on) { return &on != &c; };
         }, false},
        {"the window's rule refusing another control", [](Window &w, ui::Control &c) {
             w.form.onTakesInput = [&c](const ui::Control &on) { return &on == &c; };
         }, true},
    };
    desktop::setBeepHook([] {});
    for (const Input &input : inputs) {
        for (const Change &change : changes) {
            SCOPED_TRACE(std::string(input.what) + ", " + change.what);
            Window w;
            ASSERT_EQ(user::type(w.box, u"3"_s), QString());
            ui::Control &target = input.target(w);
            w.box.onLostFocus = [&w, &target, &change] {
                w.log << u"lost"_s;
                change.apply(w, target);
                return true;
            };
            w.log.clear();
            desktop::resetBeepCount();
            ASSERT_EQ(input.run(w), QString());
            const QStringList raised = change.runs ? QStringList{u"lost"_s, input.raised} : QStringList{u"lost"_s};
            EXPECT_EQ(w.log, raised);
            EXPECT_EQ(w.option.value(), change.runs && &target == &w.option);
            EXPECT_EQ(w.type.value(), change.runs && &target == &w.type ? 1 : 0);
            EXPECT_EQ(w.combo.listIndex(), change.runs && &target == &w.combo ? 1 : -1);
            EXPECT_EQ(w.strip.selectedIndex(), change.runs && &target == &w.strip ? 2 : 1);
            EXPECT_EQ(desktop::beepCount(), 0);
        }
    }

    // In a frame the box hides.
    {
        Window w;
        ui::Frame frame(&w.form, u"Frame1"_s);
        frame.move(200, 100, 150, 60);
        ui::CommandButton open(&frame, u"Abrir"_s);
        open.move(10, 10, 80, 25);
        open.onClick = [&w] { w.log << u"open"_s; };
        ASSERT_EQ(user::type(w.box, u"3"_s), QString());
        w.box.onLostFocus = [&w, &frame] {
            w.log << u"lost"_s;
            frame.setVisible(false);
            return true;
        };
        w.log.clear();
        ASSERT_EQ(user::click(open), QString());
        EXPECT_EQ(w.log, QStringList{u"lost"_s});
    }

    // Struck, the type button only beeps, as it does for any click on it; struck before, the same.
    for (const bool struckBefore : {false, true}) {
        SCOPED_TRACE(struckBefore ? "struck before" : "struck when the box lets go");
        Window w;
        if (struckBefore)
            w.type.setValue(2);
        ASSERT_EQ(user::type(w.box, u"3"_s), QString());
        w.box.onLostFocus = [&w] {
            w.log << u"lost"_s;
            w.type.setValue(2);
            return true;
        };
        w.log.clear();
        desktop::resetBeepCount();
        ASSERT_EQ(user::click(w.type), QString());
        EXPECT_EQ(w.log, QStringList{u"lost"_s});
        EXPECT_EQ(w.type.value(), 2);
        EXPECT_EQ(desktop::beepCount(), 1);
        // With no box to let go, a click on it beeps again and raises nothing.
        w.log.clear();
        ASSERT_EQ(user::click(w.type), QString());
        EXPECT_TRUE(w.log.isEmpty());
        EXPECT_EQ(desktop::beepCount(), 2);
    }
    desktop::setBeepHook({});
    desktop::resetBeepCount();
}

// Enter in a box is a key press of its own (13), and edits nothing; a change handler knows the
// user's edits from the texts set in code, also set inside a user's change.
TEST(UiText, EnterIsAKeyPressAndChangesTellTheUsersEditsFromCode)
{
    Window w;
    QList<int> presses;
    QStringList changes;
    w.box.onKeyPress = [&presses](int &k) { presses << k; };
    w.box.onChange = [&w, &changes] {
        changes << w.box.text() + (w.box.changedByUser() ? u" user"_s : u" code"_s);
        if (w.box.text() == u"12x"_s) {
            w.box.setText(u"12"_s); // a handler that undoes the edit
            changes << u"after: "_s + (w.box.changedByUser() ? u"user"_s : u"code"_s);
        }
    };
    ASSERT_EQ(user::type(w.box, u"1"_s), QString());
    ASSERT_EQ(user::key(w.box, ui::key::Enter), QString());
    EXPECT_EQ(presses, (QList<int>{'1', ui::key::Enter}));
    EXPECT_EQ(w.box.text(), u"1"_s);
    ASSERT_EQ(user::paste(w.box, u"2"_s), QString());
    ASSERT_EQ(user::type(w.box, u"x"_s), QString());
    ASSERT_EQ(user::key(w.box, ui::key::Home), QString());
    ASSERT_EQ(user::key(w.box, ui::key::Delete), QString());
    w.box.setText(u"5"_s);
    EXPECT_EQ(changes, (QStringList{u"1 user"_s, u"12 user"_s, u"12x user"_s, u"12 code"_s, u"after: user"_s,
                                    u"2 user"_s, u"5 code"_s}));
}

} // namespace
