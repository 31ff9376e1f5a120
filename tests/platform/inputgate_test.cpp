// The input gate of a window: the outermost input of the user asks it first, and an input it
// refuses changes nothing, whichever way it arrives (the user actions or the widgets' events).
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

namespace user = ui::user;

// A window whose gate lets inputs through while `open`, counting what it is asked.
struct GatedWindow
{
    ui::Form form{u"Form1"_s};
    ui::Frame frame{&form, u"Frame1"_s};
    ui::OptionButton option{&frame, u"Option1"_s};
    ui::CheckBox check{&form, u"Check1"_s};
    ui::ImageOption image{&form, u"Opciones"_s};
    ui::ComboBox combo{&form, u"Combo1"_s};
    ui::TextBox text{&form, u"Text1"_s};
    ui::TabStrip strip{&form, u"TabStrip1"_s};
    bool open = false;
    int asked = 0;
    int left = 0;
    QStringList raised; // the handlers that ran

    GatedWindow()
    {
        frame.move(0, 0, 200, 60);
        option.move(10, 10, 100, 20);
        check.move(10, 70, 100, 20);
        image.move(120, 70, 40, 40);
        combo.move(10, 120, 150, 22);
        text.move(10, 150, 150, 22);
        strip.move(0, 180, 300, 30);
        form.move(0, 0, 400, 260);
        combo.addItem(u"uno"_s);
        combo.addItem(u"dos"_s);
        strip.addTab(u"Fachada 1"_s);
        strip.addTab(u"Fachada 2"_s);
        ui::InputGate gate;
        gate.enter = [this] {
            ++asked;
            return open;
        };
        gate.leave = [this] { ++left; };
        form.setInputGate(gate);
        option.onClick = [this] { raised << u"option"_s; };
        check.onClick = [this] { raised << u"check"_s; };
        image.onClick = [this] { raised << u"image"_s; };
        combo.onClick = [this] { raised << u"combo"_s; };
        text.onChange = [this] { raised << u"change"_s; };
        text.onKeyUp = [this](int, int) { raised << u"keyup"_s; };
        strip.onClick = [this] { raised << u"tab"_s; };
        form.show();
    }
};

TEST(UiInputGate, ARefusedInputChangesNothingAndRaisesNothing)
{
    GatedWindow w;
    auto *list = static_cast<QComboBox *>(w.combo.widget());
    auto *bar = static_cast<QTabBar *>(w.strip.widget());

    EXPECT_EQ(user::click(w.option), QString());
    QTest::mouseClick(w.option.widget(), Qt::LeftButton);
    EXPECT_EQ(user::click(w.check), QString());
    QTest::mouseClick(w.image.widget(), Qt::LeftButton);
    EXPECT_EQ(user::pick(w.combo, 1), QString());
    list->setCurrentIndex(0); // the list's own pick
    Q_EMIT list->activated(0);
    EXPECT_EQ(user::type(w.text, u"45"_s), QString());
    EXPECT_EQ(user::paste(w.text, u"45"_s), QString());
    EXPECT_EQ(user::selectTab(w.strip, 2), QString());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());

    EXPECT_TRUE(w.raised.isEmpty()) << w.raised.join(u", "_s).toStdString();
    EXPECT_FALSE(w.option.value());
    EXPECT_EQ(w.check.value(), 0);
    EXPECT_EQ(w.image.value(), 0);
    EXPECT_EQ(w.combo.listIndex(), -1);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(w.text.text(), QString());
    EXPECT_EQ(static_cast<QLineEdit *>(w.text.widget())->text(), QString());
    EXPECT_EQ(w.strip.selectedIndex(), 1);
    EXPECT_EQ(bar->currentIndex(), 0);
    // Once per input: a key's release after its refused press, and the bar moving to the tab
    // clicked, ask nothing more.
    EXPECT_EQ(w.asked, 11);
    EXPECT_EQ(w.left, 0);

    w.open = true;
    w.asked = 0;
    EXPECT_EQ(user::click(w.option), QString());
    EXPECT_EQ(user::pick(w.combo, 1), QString());
    EXPECT_EQ(user::type(w.text, u"4"_s), QString());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(w.raised, (QStringList{u"option"_s, u"combo"_s, u"change"_s, u"keyup"_s, u"tab"_s}));
    EXPECT_TRUE(w.option.value());
    EXPECT_EQ(w.combo.listIndex(), 1);
    EXPECT_EQ(w.text.text(), u"4"_s);
    EXPECT_EQ(w.strip.selectedIndex(), 2);
    EXPECT_EQ(w.asked, 5); // the key's press and its release
    EXPECT_EQ(w.left, w.asked);
}

// Inputs while another runs (in a window it opened, or one the gate itself shows) do not ask; the
// outermost one's end follows whatever way it ends.
TEST(UiInputGate, OnlyTheOutermostInputAsksAndItsEndAlwaysFollows)
{
    GatedWindow w;
    w.open = true;
    ui::CommandButton button(&w.form, u"Command1"_s);
    button.move(200, 10, 80, 25);
    button.onClick = [&] {
        EXPECT_EQ(user::click(w.check), QString());
        EXPECT_EQ(user::pick(w.combo, 0), QString());
    };
    EXPECT_EQ(user::click(button), QString());
    EXPECT_EQ(w.raised, (QStringList{u"check"_s, u"combo"_s}));
    EXPECT_EQ(w.asked, 1);
    EXPECT_EQ(w.left, 1);

    button.onClick = [] { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(user::click(button), std::runtime_error);
    EXPECT_EQ(w.left, 2);
    w.raised.clear();
    EXPECT_EQ(user::click(w.option), QString()); // outermost again: asks
    EXPECT_EQ(w.asked, 3);
    EXPECT_EQ(w.left, 3);

    // A gate that fails: the input fails with it, and the next one is outermost again.
    const ui::InputGate open = w.form.inputGate();
    ui::InputGate failing;
    failing.enter = []() -> bool { throw std::runtime_error("gate failed"); };
    w.form.setInputGate(failing);
    EXPECT_THROW(user::click(w.check), std::runtime_error);
    w.form.setInputGate(open);
    EXPECT_EQ(user::click(w.option), QString());
    EXPECT_EQ(w.asked, 4);

    // The gate answering through a window of its own: that window's inputs pass.
    ui::Form notice(u"Form4"_s);
    ui::CommandButton accept(&notice, u"Avisos_Aceptar"_s);
    accept.move(10, 10, 80, 25);
    notice.move(0, 0, 200, 100);
    accept.onClick = [&notice] { notice.hide(); };
    ui::InputGate closed;
    closed.enter = [] { return false; };
    notice.setInputGate(closed);
    ui::InputGate telling;
    telling.enter = [&] {
        ++w.asked;
        notice.show();
        EXPECT_EQ(user::click(accept), QString());
        return false;
    };
    w.form.setInputGate(telling);
    EXPECT_EQ(user::click(w.check), QString());
    EXPECT_EQ(w.asked, 5);
    EXPECT_FALSE(notice.visible());
    EXPECT_EQ(w.check.value(), 1); // unchanged from the nested click above

    // A window without a gate lets every input through.
    ui::Form plain(u"Form2"_s);
    ui::CheckBox box(&plain, u"Check1"_s);
    plain.show();
    EXPECT_EQ(user::click(box), QString());
    EXPECT_EQ(box.value(), 1);
}

// The gate asks only for the inputs it guards: the others pass whatever it would say, and an input
// they bring about is the outermost one the gate sees. Inputs inside one that entered are asked
// again (the gate may drop them).
TEST(UiInputGate, InputsItDoesNotGuardPassAndInputsInsideOneThatEnteredAreAskedAgain)
{
    GatedWindow w; // closed
    int again = 0;
    bool openAgain = true;
    ui::InputGate gate = w.form.inputGate();
    gate.asks = [](const ui::Control &c) { return c.name() != u"Text1"_s && c.name() != u"Command1"_s; };
    gate.again = [&] {
        ++again;
        return openAgain;
    };
    w.form.setInputGate(gate);
    EXPECT_EQ(user::type(w.text, u"AB"_s), QString());
    EXPECT_EQ(w.text.text(), u"AB"_s);
    EXPECT_EQ(w.asked, 0);

    ui::CommandButton button(&w.form, u"Command1"_s);
    button.move(200, 10, 80, 25);
    button.onClick = [&] { EXPECT_EQ(user::click(w.check), QString()); };
    EXPECT_EQ(user::click(button), QString());
    EXPECT_EQ(w.asked, 1) << "the check asks as the outermost input";
    EXPECT_EQ(w.check.value(), 0);
    EXPECT_EQ(again, 0);

    w.open = true;
    ui::CommandButton inner(&w.form, u"Command2"_s);
    inner.move(200, 40, 80, 25);
    inner.onClick = [&] {
        EXPECT_EQ(user::click(w.check), QString());
        openAgain = false;
        EXPECT_EQ(user::click(w.option), QString());
        EXPECT_EQ(user::type(w.text, u"C"_s), QString()); // not guarded: passes
    };
    EXPECT_EQ(user::click(inner), QString());
    EXPECT_EQ(again, 2);
    EXPECT_EQ(w.check.value(), 1);
    EXPECT_FALSE(w.option.value());
    EXPECT_EQ(w.text.text(), u"ABC"_s);
    EXPECT_EQ(w.left, w.asked - 1);
}

// A handler that fails goes to the gate, which tells and lets the program go on: at the input that
// failed, so that the input around it goes on too. A modal window whose opening failed is closed.
TEST(UiInputGate, AFailedHandlerIsToldByTheGateAndTheProgramGoesOn)
{
    GatedWindow w;
    w.open = true;
    QStringList told;
    ui::InputGate gate = w.form.inputGate();
    gate.failed = [&told](std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::runtime_error &e) {
            told << QString::fromUtf8(e.what());
        }
    };
    w.form.setInputGate(gate);
    w.option.onClick = [] { throw std::runtime_error("option"); };
    EXPECT_EQ(user::click(w.option), QString());
    EXPECT_EQ(told, QStringList{u"option"_s});
    EXPECT_EQ(w.left, 1);

    ui::Form dialog(u"Form3"_s);
    dialog.move(0, 0, 200, 100);
    ui::CommandButton accept(&dialog, u"fr3_Aceptar"_s);
    accept.move(10, 10, 80, 25);
    dialog.setInputGate(gate);
    dialog.onActivate = [] { throw std::runtime_error("page"); };
    ui::CommandButton button(&w.form, u"Command1"_s);
    button.move(200, 10, 80, 25);
    bool after = false;
    button.onClick = [&] {
        EXPECT_EQ(user::click(w.check), QString()); // fails inside: told there
        after = true;
        dialog.showModal();
    };
    w.check.onClick = [] { throw std::runtime_error("check"); };
    EXPECT_EQ(user::click(button), QString());
    EXPECT_TRUE(after);
    EXPECT_EQ(told, (QStringList{u"option"_s, u"check"_s, u"page"_s}));
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(dialog.widget()->isVisible());
    EXPECT_EQ(dialog.widget()->windowModality(), Qt::NonModal);
    EXPECT_EQ(w.left, 2);

    // Failures that are not its own the gate throws on.
    gate.failed = [](std::exception_ptr failure) { std::rethrow_exception(failure); };
    w.form.setInputGate(gate);
    EXPECT_THROW(user::click(w.check), std::runtime_error);
    EXPECT_EQ(w.left, 3);
}

} // namespace
