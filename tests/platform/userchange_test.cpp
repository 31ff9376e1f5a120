// A change the user is about to make asks the control's (or its window's) onBeforeUserChange
// first: refused, it is not made and raises nothing; what changes nothing, and changes made in
// code, never ask. A key's press and release are one input.
#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"
#include "platform/ui/userinput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

namespace user = ui::user;

// Builds a shown form of real controls and drives it through the user:: helpers, counting in asked
// how often the form's onBeforeUserChange is consulted and noting in raised which handlers ran.
// Each test makes its own Window, so counters and control state start afresh. The form's hook
// answers with allow, which starts false, so a test must set it before it can expect a user's
// change to go through. Comparing asked, raised and the control values tells apart a refused
// change, an input that changes nothing and a change made in code.
struct Window
{
    ui::Form form{u"Form1"_s};
    ui::Frame frame{&form, u"Frame1"_s};
    // Both options sit in one frame and exclude each other: once no is chosen, yes is cleared, and
    // a click on yes is a change again.
    ui::OptionButton yes{&frame, u"Si"_s};
    ui::OptionButton no{&frame, u"No"_s};
    ui::ImageOption type{&form, u"Opciones"_s};
    ui::ComboBox combo{&form, u"Combo1"_s};
    ui::TextBox text{&form, u"Text1"_s};
    bool allow = false;
    int asked = 0;
    QStringList raised;

    Window()
    {
        frame.move(0, 0, 200, 60);
        yes.move(10, 10, 80, 20);
        no.move(100, 10, 80, 20);
        type.move(10, 70, 40, 40);
        combo.move(10, 120, 150, 22);
        text.move(10, 150, 150, 22);
        form.move(0, 0, 300, 220);
        combo.addItem(u"uno"_s);
        combo.addItem(u"dos"_s);
        combo.setListIndex(0);
        text.setText(u"30"_s);
        yes.setValue(true);
        // The hook and handlers are attached after the starting values are set, so the setup above
        // cannot add to asked or raised.
        form.onBeforeUserChange = [this] {
            ++asked;
            return allow;
        };
        yes.onClick = [this] { raised << u"si"_s; };
        no.onClick = [this] { raised << u"no"_s; };
        type.onClick = [this] { raised << u"type"_s; };
        combo.onClick = [this] { raised << u"pick"_s; };
        combo.onChange = [this] { raised << u"combo change"_s; };
        text.onChange = [this] { raised << u"change"_s; };
        form.show();
    }
};

TEST(UiUserChange, ARefusedChangeIsNotMadeAndRaisesNothing)
{
    Window w;
    // Silences the beep during the attempts. The hook does not belong to w, so the test's last
    // line resets it; the checks are all EXPECT, so a failed one does not skip that.
    desktop::setBeepHook([] {});
    w.raised.clear();
    struct Attempt
    {
        const char *what;
        std::function<QString()> act;
    };
    // The attempts run in order on one Window, each relying on the earlier refusals having left
    // "uno" and "30" in place.
    const Attempt attempts[] = {
        {"the other option", [&] { return user::click(w.no); }},
        {"a type button at 0", [&] { return user::click(w.type); }},
        {"another item", [&] { return user::pick(w.combo, 1); }},
        {"the list's own pick", [&] {
             // Emits the Qt signal a pick in the open list sends, so this path is tested without
             // user::pick.
             Q_EMIT static_cast<QComboBox *>(w.combo.widget())->activated(1);
             return QString();
         }},
        {"a letter typed into the combo", [&] { return user::type(w.combo, u"x"_s); }},
        {"a key typed", [&] { return user::type(w.text, u"5"_s); }},
        {"backspace", [&] {
             // The caret goes after "30" so that Backspace has a character to remove; at 0 it
             // would change nothing and the hook would not be asked.
             w.text.setSelStart(2);
             return user::key(w.text, ui::key::Backspace);
         }},
        {"delete", [&] {
             w.text.setSelStart(0);
             return user::key(w.text, ui::key::Delete);
         }},
        {"a paste", [&] { return user::paste(w.text, u"4"_s); }},
    };
    for (const Attempt &a : attempts) {
        SCOPED_TRACE(a.what);
        const int asked = w.asked;
        EXPECT_EQ(a.act(), QString());
        // Exactly one more: this also catches a control that asks twice for one input.
        EXPECT_EQ(w.asked, asked + 1);
    }
    EXPECT_TRUE(w.raised.isEmpty()) << w.raised.join(u", "_s).toStdString();
    EXPECT_TRUE(w.yes.value());
    EXPECT_FALSE(w.no.value());
    EXPECT_EQ(w.type.value(), 0);
    EXPECT_EQ(w.combo.listIndex(), 0);
    EXPECT_EQ(w.combo.text(), u"uno"_s);
    // The native widget is checked too, as it could show another row while the control still
    // reports 0.
    EXPECT_EQ(static_cast<QComboBox *>(w.combo.widget())->currentIndex(), 0);
    EXPECT_EQ(w.text.text(), u"30"_s);
    EXPECT_EQ(static_cast<QLineEdit *>(w.text.widget())->text(), u"30"_s);

    // What changes nothing asks nothing: the option selected, the item chosen, a button at 1 or 2.
    w.asked = 0;
    EXPECT_EQ(user::click(w.yes), QString());
    EXPECT_EQ(user::pick(w.combo, 0), QString());
    w.type.setValue(1);
    EXPECT_EQ(user::click(w.type), QString());
    w.type.setValue(2);
    EXPECT_EQ(user::click(w.type), QString());
    EXPECT_EQ(user::key(w.text, ui::key::End), QString());
    EXPECT_EQ(w.asked, 0);
    // Not asking does not mean no event: picking the chosen item again still raises its click,
    // while the selected option adds nothing and the type button's two rounds add one entry
    // between them.
    EXPECT_EQ(w.raised, (QStringList{u"pick"_s, u"type"_s}));

    // Changes made in code never ask.
    w.raised.clear();
    w.no.setValue(true);
    w.combo.setListIndex(1);
    w.text.setText(u"45"_s);
    w.type.setValue(0);
    EXPECT_EQ(w.asked, 0);
    // Changes in code still raise their handlers; only the type button set to 0 adds nothing here.
    EXPECT_EQ(w.raised, (QStringList{u"no"_s, u"pick"_s, u"change"_s}));
    desktop::setBeepHook({});
}

TEST(UiUserChange, AnAllowedChangeIsMadeAndTheControlsOwnHookComesFirst)
{
    Window w;
    w.allow = true;
    w.raised.clear();
    EXPECT_EQ(user::click(w.no), QString());
    EXPECT_EQ(user::pick(w.combo, 1), QString());
    w.text.setSelStart(2);
    EXPECT_EQ(user::type(w.text, u"5"_s), QString());
    // One question each for the option, the item and the single key.
    EXPECT_EQ(w.asked, 3);
    EXPECT_EQ(w.raised, (QStringList{u"no"_s, u"pick"_s, u"change"_s}));
    EXPECT_EQ(w.text.text(), u"305"_s);

    // The control's own answer stands: the window is not asked.
    int own = 0;
    // By now no is selected, so this click would be a real change. The form would allow it, so
    // only the control's own refusal can stop it.
    w.yes.onBeforeUserChange = [&own] {
        ++own;
        return false;
    };
    EXPECT_EQ(user::click(w.yes), QString());
    EXPECT_EQ(own, 1);
    EXPECT_EQ(w.asked, 3);
    EXPECT_TRUE(w.no.value());
}

TEST(UiUserChange, AKeysPressAndReleaseAreOneInputAndInputsInsideItShareIt)
{
    Window w;
    w.allow = true;
    EXPECT_EQ(ui::UserInput::current(), 0u);
    QList<unsigned long long> seen;
    w.text.onKeyPress = [&seen](int &) { seen << ui::UserInput::current(); };
    w.text.onKeyUp = [&seen](int, int) { seen << ui::UserInput::current(); };
    EXPECT_EQ(user::type(w.text, u"12"_s), QString());
    // Two characters give press, release, press, release in that order. ASSERT stops the test
    // before the indexing below could run past the end.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_NE(seen[0], 0u);
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_NE(seen[2], seen[0]);
    EXPECT_EQ(seen[3], seen[2]);

    // A pick made while a click is handled (in a window it opened) is part of the click.
    unsigned long long click = 0, pick = 0;
    // The pick runs inside the click's handler, before the click has ended, so both numbers are
    // read during the same input.
    w.no.onClick = [&] {
        click = ui::UserInput::current();
        w.combo.onClick = [&pick] { pick = ui::UserInput::current(); };
        EXPECT_EQ(user::pick(w.combo, 1), QString());
    };
    EXPECT_EQ(user::click(w.no), QString());
    // Both start at 0, so without this check the equality below would pass even if neither handler
    // ran.
    EXPECT_NE(click, 0u);
    EXPECT_EQ(pick, click);
    EXPECT_EQ(ui::UserInput::current(), 0u);
}

} // namespace
