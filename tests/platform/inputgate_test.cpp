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
        form.setInputGate({[this] {
                               ++asked;
                               return open;
                           },
                           [this] { ++left; }});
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
    w.form.setInputGate({[] () -> bool { throw std::runtime_error("gate failed"); }, {}});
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
    notice.setInputGate({[] { return false; }, {}});
    w.form.setInputGate({[&] {
                             ++w.asked;
                             notice.show();
                             EXPECT_EQ(user::click(accept), QString());
                             return false;
                         },
                         {}});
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

} // namespace
