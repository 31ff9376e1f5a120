// The window toolkit layer: the event behaviour the program's handlers rely on.
#include "platform/desktop/desktop.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textediting.h"
#include "platform/ui/useractions.h"
#include "scratchfiles.h"
#include "shell/exitquestion.h"
#include "shell/noticewindow.h"
#include "xkeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QTextLayout>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint &point, std::ostream *os)
{
    *os << point.x() << ',' << point.y();
}

inline void PrintTo(const QRect &rect, std::ostream *os)
{
    *os << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

namespace user = ui::user;

QString bits(std::initializer_list<const ui::OptionButton *> options)
{
    QString s;
    for (const ui::OptionButton *o : options)
        s += o->value() ? u'1' : u'0';
    return s;
}

// ---- Option buttons ------------------------------------------------------------------------

struct OptionGroup
{
    ui::Form form{u"Form1"_s};
    ui::Frame frame{&form, u"Frame1"_s};
    ui::OptionButton a{&frame, u"OptionA"_s};
    ui::OptionButton b{&frame, u"OptionB"_s};
    ui::OptionButton c{&frame, u"OptionC"_s};
    QStringList log;

    OptionGroup()
    {
        form.show();
        for (ui::OptionButton *o : {&a, &b, &c})
            o->onClick = [this, o] { log << o->name().right(1) + u':' + bits({&a, &b, &c}); };
    }
    ui::OptionButton &at(int i) { return i == 0 ? a : i == 1 ? b : c; }
};

TEST(UiOptionButton, SelectingInCodeOrByClickRaisesClickOnceAndOnlyOnAChange)
{
    enum Action { SetTrue, SetFalse, UserClick };
    struct Case
    {
        const char *what;
        int before; // selected button before, -1 none
        int target;
        Action action;
        QStringList clicks; // button:values of a, b, c as the handler saw them
        QString after;
    };
    const Case cases[] = {
        {"code selects in an empty group", -1, 1, SetTrue, {u"B:010"_s}, u"010"_s},
        {"code selects another", 0, 1, SetTrue, {u"B:010"_s}, u"010"_s},
        {"code selects the selected one", 1, 1, SetTrue, {}, u"010"_s},
        {"code deselects the selected one: the group is empty", 1, 1, SetFalse, {}, u"000"_s},
        {"code deselects an unselected one", 0, 1, SetFalse, {}, u"100"_s},
        {"user clicks an unselected one", 0, 2, UserClick, {u"C:001"_s}, u"001"_s},
        {"user clicks in an empty group", -1, 0, UserClick, {u"A:100"_s}, u"100"_s},
        {"user clicks the selected one", 1, 1, UserClick, {}, u"010"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OptionGroup g;
        if (c.before >= 0)
            g.at(c.before).setValue(true);
        g.log.clear();
        ui::OptionButton &target = g.at(c.target);
        switch (c.action) {
        case SetTrue: target.setValue(true); break;
        case SetFalse: target.setValue(false); break;
        case UserClick: EXPECT_EQ(user::click(target), QString()); break;
        }
        EXPECT_EQ(g.log, c.clicks);
        EXPECT_EQ(bits({&g.a, &g.b, &g.c}), c.after);
    }
}

TEST(UiOptionButton, AClickHandlerThatSelectsAnotherOptionRunsItNestedBeforeTheAssignmentReturns)
{
    for (const bool byUser : {false, true}) {
        SCOPED_TRACE(byUser ? "user click" : "set in code");
        OptionGroup g;
        g.a.onClick = [&g] {
            g.log << u"A begin "_s + bits({&g.a, &g.b, &g.c});
            g.b.setValue(true);
            g.log << u"A end "_s + bits({&g.a, &g.b, &g.c});
        };
        if (byUser)
            user::click(g.a);
        else
            g.a.setValue(true);
        g.log << u"returned"_s;
        EXPECT_EQ(g.log, (QStringList{u"A begin 100"_s, u"B:010"_s, u"A end 010"_s, u"returned"_s}));
        EXPECT_EQ(bits({&g.a, &g.b, &g.c}), u"010"_s);
    }

    // Selecting and then deselecting runs the handler once and leaves the group empty.
    OptionGroup g;
    g.a.setValue(true);
    g.a.setValue(false);
    EXPECT_EQ(g.log, QStringList{u"A:100"_s});
    EXPECT_EQ(bits({&g.a, &g.b, &g.c}), u"000"_s);
}

TEST(UiOptionButton, GroupsArePerContainer)
{
    ui::Form form(u"Form1"_s);
    ui::Frame frame1(&form, u"Frame1"_s);
    ui::Frame frame2(&form, u"Frame2"_s);
    ui::OptionButton a(&frame1, u"A"_s), b(&frame1, u"B"_s);
    ui::OptionButton c(&frame2, u"C"_s), d(&frame2, u"D"_s);
    ui::OptionButton e(&form, u"E"_s), f(&form, u"F"_s);
    const auto all = [&] { return bits({&a, &b, &c, &d, &e, &f}); };

    const std::pair<ui::OptionButton *, QString> steps[] = {
        {&a, u"100000"_s}, {&c, u"101000"_s}, {&e, u"101010"_s},
        {&b, u"011010"_s}, {&d, u"010110"_s}, {&f, u"010101"_s},
    };
    for (const auto &[option, expected] : steps) {
        option->setValue(true);
        EXPECT_EQ(all(), expected) << option->name().toStdString();
    }
}

// ---- Combo boxes ----------------------------------------------------------------------------

struct ComboCounts
{
    int clicks = 0;
    int changes = 0;
    void watch(ui::ComboBox &combo)
    {
        combo.onClick = [this] { ++clicks; };
        combo.onChange = [this] { ++changes; };
    }
};

TEST(UiComboBox, FillingTheListSelectsNothing)
{
    struct Case
    {
        ui::ComboBox::Style style;
        QString text;
    };
    const Case cases[] = {
        {ui::ComboBox::DropdownCombo, QString()},
        {ui::ComboBox::DropdownCombo, u"escrito"_s},
        {ui::ComboBox::DropdownList, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        ui::Form form(u"Form1"_s);
        ui::ComboBox combo(&form, u"Combo"_s, -1, c.style);
        combo.setText(c.text);
        ComboCounts n;
        n.watch(combo);
        for (const QString &item : {u"Fachada a zona tranquila"_s, u"Otra fachada"_s, u"Patio"_s})
            combo.addItem(item);
        EXPECT_EQ(combo.listCount(), 3);
        EXPECT_EQ(combo.listIndex(), -1);
        EXPECT_EQ(combo.text(), c.text);
        EXPECT_EQ(n.clicks + n.changes, 0);
        // Qt selects the first item of a filled combo on its own: the layer must not let it.
        auto *w = static_cast<QComboBox *>(combo.widget());
        EXPECT_EQ(w->currentIndex(), -1);
        if (w->lineEdit()) {
            EXPECT_EQ(w->lineEdit()->text(), c.text);
        }

        // An item inserted before the selected one keeps the same item selected.
        combo.setListIndex(1);
        n = {};
        n.watch(combo);
        combo.addItem(u"Primera"_s, 0);
        EXPECT_EQ(combo.listIndex(), 2);
        EXPECT_EQ(combo.text(), u"Otra fachada"_s);
        EXPECT_EQ(n.clicks + n.changes, 0);

        combo.clear();
        EXPECT_EQ(combo.listCount(), 0);
        EXPECT_EQ(combo.listIndex(), -1);
        EXPECT_EQ(combo.text(), QString());
        EXPECT_EQ(n.clicks + n.changes, 0);
    }
}

TEST(UiComboBox, AChosenItemTheFieldCutsShowsSmallerWhenThatShowsItWhole)
{
    // The field's room as the style gives it, less the field's own margins.
    const auto room = [](const QComboBox &w) {
        QStyleOptionComboBox opt;
        opt.initFrom(&w);
        opt.editable = w.isEditable();
        opt.frame = true;
        return w.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &w).width() - 4;
    };
    ui::Form form(u"Form3"_s);
    form.show();
    for (const auto style : {ui::ComboBox::DropdownCombo, ui::ComboBox::DropdownList}) {
        ui::ComboBox combo(&form, u"Paso02_FC_Combo01"_s, 1, style);
        combo.setFont(ui::Font{u"Myriad Pro"_s, 9.75});
        combo.move(389, 149, 75, 21);
        const QString items[] = {u"LH(7-9)"_s, u"LP(11,5-13)"_s,
                                 u"Forjado unidireccional con bovedilla de hormigón, canto 25+5"_s};
        for (const QString &item : items)
            combo.addItem(item);
        const auto &w = *static_cast<const QComboBox *>(combo.widget());
        const QWidget &field = w.lineEdit() ? static_cast<const QWidget &>(*w.lineEdit()) : w;
        const int designed = combo.font().toQFont().pixelSize();

        // Fits: the designed size, no tooltip.
        combo.userPick(0);
        EXPECT_EQ(field.font().pixelSize(), designed);
        EXPECT_TRUE(w.toolTip().isEmpty());
        // Cut at the designed size, whole a little smaller: smaller, and the tooltip kept.
        combo.userPick(1);
        EXPECT_LT(field.font().pixelSize(), designed);
        EXPECT_GE(field.font().pixelSize(), std::max(9, int(std::lround(designed * 0.75))));
        EXPECT_LE(QFontMetricsF(field.font()).horizontalAdvance(items[1]), room(w));
        EXPECT_EQ(w.toolTip(), items[1]);
        // Whole at no size down to the floor: shortened (in a field this narrow, between letters at
        // the smallest size), read whole in the tooltip.
        combo.userPick(2);
        EXPECT_EQ(field.font().pixelSize(), std::max(9, int(std::lround(designed * 0.75))));
        EXPECT_TRUE(combo.drawnText()->text.endsWith(u'…')) << combo.drawnText()->text.toStdString();
        EXPECT_EQ(w.toolTip(), items[2]);
        // The open list keeps the designed size.
        EXPECT_EQ(w.view()->font().pixelSize(), designed);
    }
}

TEST(UiComboBox, APickRaisesClickButNoChangeAlsoForTheSameItem)
{
    for (const auto style : {ui::ComboBox::DropdownCombo, ui::ComboBox::DropdownList}) {
        SCOPED_TRACE(style);
        ui::Form form(u"Form1"_s);
        form.show();
        ui::ComboBox combo(&form, u"Combo"_s, -1, style);
        for (const QString &item : {u"uno"_s, u"dos"_s, u"tres"_s})
            combo.addItem(item);
        ComboCounts n;
        n.watch(combo);

        struct Step
        {
            std::function<QString()> act;
            int listIndex;
            int clicks;
        };
        const Step steps[] = {
            {[&] { return user::pick(combo, 1); }, 1, 1},
            {[&] { return user::pick(combo, 1); }, 1, 2},
            {[&] { return user::pick(combo, u"tres"_s); }, 2, 3},
            {[&] {
                 // The widget's own pick signal.
                 Q_EMIT static_cast<QComboBox *>(combo.widget())->activated(0);
                 return QString();
             },
             0, 4},
        };
        for (const Step &s : steps) {
            EXPECT_EQ(s.act(), QString());
            EXPECT_EQ(combo.listIndex(), s.listIndex);
            EXPECT_EQ(combo.text(), combo.list(s.listIndex));
            EXPECT_EQ(n.clicks, s.clicks);
            EXPECT_EQ(n.changes, 0);
        }
    }
}

// While its Click runs, the combo tells a pick that changed nothing (the same item, the same
// text) from one that changed the choice; a choice made in code is never a repick.
TEST(UiComboBox, RepickedTellsThePickOfTheItemAlreadyChosen)
{
    for (const auto style : {ui::ComboBox::DropdownCombo, ui::ComboBox::DropdownList}) {
        SCOPED_TRACE(style);
        ui::Form form(u"Form1"_s);
        form.show();
        ui::ComboBox combo(&form, u"Combo"_s, -1, style);
        for (const QString &item : {u"uno"_s, u"dos"_s, u"tres"_s})
            combo.addItem(item);
        std::vector<bool> seen;
        combo.onClick = [&] { seen.push_back(combo.repicked()); };
        EXPECT_EQ(user::pick(combo, 1), QString());
        EXPECT_EQ(user::pick(combo, 1), QString());
        combo.setListIndex(2);
        EXPECT_EQ(user::pick(combo, 2), QString());
        EXPECT_EQ(user::pick(combo, 0), QString());
        EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false}));
        EXPECT_FALSE(combo.repicked());
        if (style == ui::ComboBox::DropdownCombo) {
            combo.setText(u"DOS"_s); // the item's index, another text
            seen.clear();
            EXPECT_EQ(user::pick(combo, 1), QString());
            EXPECT_EQ(seen, std::vector<bool>{false});
        }
    }
}

// ---- Text in code and typed ------------------------------------------------------------------

// A text box or an editable combo seen through the same few operations.
struct Editable
{
    QString kind;
    std::function<void(const QString &)> setText;
    std::function<QString()> text;
    std::function<void(std::function<void()>)> onChange;
    std::function<void(std::function<void(int &)>)> onKeyPress;
    std::function<void(std::function<void(int)>)> onKeyUp;
    QLineEdit *lineEdit;
    ui::Control *control;
};

struct EditableFixture
{
    ui::Form form{u"Form1"_s};
    ui::TextBox text{&form, u"Text1"_s};
    ui::ComboBox combo{&form, u"Combo1"_s};

    EditableFixture() { form.show(); }

    std::vector<Editable> both()
    {
        return {
            {u"TextBox"_s,
             [this](const QString &t) { text.setText(t); },
             [this] { return text.text(); },
             [this](std::function<void()> f) { text.onChange = std::move(f); },
             [this](std::function<void(int &)> f) { text.onKeyPress = std::move(f); },
             [this](std::function<void(int)> f) { text.onKeyUp = [f](int k, int) { f(k); }; },
             static_cast<QLineEdit *>(text.widget()), &text},
            {u"ComboBox"_s,
             [this](const QString &t) { combo.setText(t); },
             [this] { return combo.text(); },
             [this](std::function<void()> f) { combo.onChange = std::move(f); },
             [this](std::function<void(int &)> f) { combo.onKeyPress = std::move(f); },
             [this](std::function<void(int)> f) { combo.onKeyUp = [f](int k, int) { f(k); }; },
             static_cast<QComboBox *>(combo.widget())->lineEdit(), &combo},
        };
    }
};

TEST(UiText, SettingTheTextInCodeRaisesChangeOnceAndTheSameTextNone)
{
    const std::pair<QString, int> steps[] = {
        {u"abc"_s, 1}, {u"abc"_s, 0}, {u"ABC"_s, 1}, {u" ABC "_s, 1}, {QString(), 1}, {u""_s, 0}, {QString(), 0},
    };
    EditableFixture f;
    for (const Editable &e : f.both()) {
        SCOPED_TRACE(e.kind.toStdString());
        int changes = 0;
        e.onChange([&changes] { ++changes; });
        for (const auto &[text, expected] : steps) {
            changes = 0;
            e.setText(text);
            EXPECT_EQ(changes, expected) << '"' << text.toStdString() << '"';
            EXPECT_EQ(e.text(), text);
        }
    }
}

TEST(UiText, AChangeHandlerThatEmptiesTheTextRunsOnceMoreNested)
{
    EditableFixture f;
    for (const Editable &e : f.both()) {
        SCOPED_TRACE(e.kind.toStdString());
        QStringList log;
        e.onChange([&] {
            log << u"change "_s + e.text();
            e.setText(QString());
            log << u"end "_s + e.text();
        });
        e.setText(u"Otra fachada"_s);
        EXPECT_EQ(log, (QStringList{u"change Otra fachada"_s, u"change "_s, u"end "_s, u"end "_s}));
        log.clear();
        EXPECT_EQ(user::type(*e.control, u"x"_s), QString());
        EXPECT_EQ(log, (QStringList{u"change x"_s, u"change "_s, u"end "_s, u"end "_s}));
        EXPECT_EQ(e.text(), QString());
    }
}

TEST(UiText, TypingRaisesKeyPressChangeAndKeyUpForEveryKeyInOrder)
{
    // Each way of typing: the user action, and real key events on the widget.
    const std::pair<const char *, std::function<void(const Editable &, const QString &)>> ways[] = {
        {"user::type", [](const Editable &e, const QString &t) { EXPECT_EQ(user::type(*e.control, t), QString()); }},
        {"key events on the edit field", [](const Editable &e, const QString &t) { QTest::keyClicks(e.lineEdit, t); }},
        // An editable combo box takes the focus and hands the keys to its edit field.
        {"key events on the control", [](const Editable &e, const QString &t) { QTest::keyClicks(e.control->widget(), t); }},
    };
    for (const auto &[way, typeText] : ways) {
        EditableFixture f;
        for (const Editable &e : f.both()) {
            SCOPED_TRACE(e.kind.toStdString() + " by " + way);
            QStringList log;
            e.onKeyPress([&log](int &k) { log << u"press "_s + QChar(k); });
            e.onChange([&] { log << u"change "_s + e.text(); });
            e.onKeyUp([&log](int k) { log << u"up %1"_s.arg(k); });
            typeText(e, u"4a5"_s);
            EXPECT_EQ(log, (QStringList{u"press 4"_s, u"change 4"_s, u"up 52"_s, u"press a"_s, u"change 4a"_s,
                                        u"up 65"_s, u"press 5"_s, u"change 4a5"_s, u"up 53"_s}));
            EXPECT_EQ(e.text(), u"4a5"_s);
            EXPECT_EQ(e.lineEdit->text(), u"4a5"_s);
        }
    }
}

TEST(UiText, AKeyPressHandlerCanDropOrChangeTheKey)
{
    struct Case
    {
        const char *what;
        QString before;
        std::function<void(ui::TextBox &, int &)> filter;
        QString typed;
        QString after;
        int changes;
        int keyUps;
    };
    const auto digitsOnly = [](ui::TextBox &, int &k) {
        if (!(k >= '0' && k <= '9') && k != '.' && k != ui::key::Backspace)
            k = 0;
    };
    const Case cases[] = {
        {"every key dropped", u"12"_s, [](ui::TextBox &, int &k) { k = 0; }, u"3x"_s, u"12"_s, 0, 2},
        {"letters dropped", QString(), digitsOnly, u"1a2.b5"_s, u"12.5"_s, 4, 6},
        {"a key changed", QString(), [](ui::TextBox &, int &k) { k = QChar(k).toUpper().unicode(); }, u"ab"_s,
         u"AB"_s, 2, 2},
        // The percentage filter: the handler sets the text itself and drops the key.
        {"text set by the handler", u"99"_s,
         [](ui::TextBox &box, int &k) {
             if (QString(box.text() + QChar(k)).toDouble() > 100) {
                 k = 0;
                 box.setText(u"100"_s);
             }
         },
         u"5"_s, u"100"_s, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui::Form form(u"Form1"_s);
        form.show();
        ui::TextBox box(&form, u"Paso02_Text01"_s, 1);
        box.setText(c.before);
        int changes = 0, keyUps = 0;
        box.onChange = [&changes] { ++changes; };
        box.onKeyUp = [&keyUps](int, int) { ++keyUps; };
        box.onKeyPress = [&box, &c](int &k) { c.filter(box, k); };
        EXPECT_EQ(user::type(box, c.typed), QString());
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(keyUps, c.keyUps);
    }
}

TEST(UiText, APasteGoesThroughOnPasteAndNotThroughKeyPress)
{
    struct Case
    {
        const char *what;
        QString before;
        int caret;
        QString pasted;
        std::function<void(QString &)> onPaste; // empty: no handler
        QString after;
        int changes;
    };
    const Case cases[] = {
        {"no handler", QString(), 0, u"12"_s, {}, u"12"_s, 1},
        {"the handler filters", QString(), 0, u"1a2"_s,
         [](QString &t) { t.remove(QRegularExpression(u"[^0-9.]"_s)); }, u"12"_s, 1},
        {"the handler refuses", u"7"_s, 1, u"abc"_s, [](QString &t) { t.clear(); }, u"7"_s, 0},
        // One line: a line break or a tab a blank, other controls (DEL, C1) dropped.
        {"a line break", QString(), 0, u"34\r\n56"_s, {}, u"34 56"_s, 1},
        {"breaks and tabs", QString(), 0, u"a\tb\nc\rd\u2028e\u0085f\r\n"_s, {}, u"a b c d e f "_s, 1},
        {"controls", QString(), 0, u"x\x7fy\u0080z\u0001\u009f"_s, {}, u"xyz"_s, 1},
        {"controls only", u"7"_s, 1, u"\x7f\u0002"_s, {}, u"7"_s, 0},
        {"at the caret", u"19"_s, 1, u"2"_s, {}, u"129"_s, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui::Form form(u"Form1"_s);
        form.show();
        ui::TextBox box(&form, u"Text1"_s);
        box.setText(c.before);
        box.setSelStart(c.caret);
        int changes = 0, presses = 0;
        box.onChange = [&changes] { ++changes; };
        box.onKeyPress = [&presses](int &) { ++presses; };
        box.onPaste = c.onPaste;
        EXPECT_EQ(user::paste(box, c.pasted), QString());
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(presses, 0);
    }

    // The paste key takes the same path, with the clipboard's text.
    ui::Form form(u"Form1"_s);
    form.show();
    ui::TextBox box(&form, u"Text1"_s);
    QStringList offered;
    box.onPaste = [&offered](QString &t) {
        offered << t;
        t.remove(QRegularExpression(u"[^0-9.]"_s));
    };
    QGuiApplication::clipboard()->setText(u"4x5"_s);
    QTest::keyClick(box.widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(offered, QStringList{u"4x5"_s});
    EXPECT_EQ(box.text(), u"45"_s);
}

TEST(UiText, EditingHappensAtTheCaret)
{
    struct Case
    {
        const char *what;
        int selStart;
        int selLength;
        std::function<void(ui::TextBox &)> edit;
        QString after;
        int caret;
        int changes;
    };
    const auto typed = [](const QString &t) { return [t](ui::TextBox &b) { user::type(b, t); }; };
    const auto keys = [](std::initializer_list<int> ks, QString then = {}) {
        return [v = std::vector<int>(ks), then](ui::TextBox &b) {
            for (int k : v)
                user::key(b, k);
            if (!then.isEmpty())
                user::type(b, then);
        };
    };
    const Case cases[] = {
        {"typed in the middle", 2, 0, typed(u"x"_s), u"12x34"_s, 3, 1},
        {"typed over a selection", 1, 2, typed(u"y"_s), u"1y4"_s, 2, 1},
        {"backspace in the middle", 2, 0, keys({ui::key::Backspace}), u"134"_s, 1, 1},
        {"backspace at the start", 0, 0, keys({ui::key::Backspace}), u"1234"_s, 0, 0},
        {"delete in the middle", 2, 0, keys({ui::key::Delete}), u"124"_s, 2, 1},
        {"delete at the end", 4, 0, keys({ui::key::Delete}), u"1234"_s, 4, 0},
        {"delete a selection", 1, 2, keys({ui::key::Delete}), u"14"_s, 1, 1},
        {"home, then typed", 3, 0, keys({ui::key::Home}, u"0"_s), u"01234"_s, 1, 1},
        {"end, then typed", 1, 0, keys({ui::key::End}, u"5"_s), u"12345"_s, 5, 1},
        {"left twice, then typed", 3, 0, keys({ui::key::Left, ui::key::Left}, u"a"_s), u"1a234"_s, 2, 1},
        {"right past the end", 3, 0, keys({ui::key::Right, ui::key::Right}, u"z"_s), u"1234z"_s, 5, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui::Form form(u"Form1"_s);
        form.show();
        ui::TextBox box(&form, u"Text1"_s);
        box.setText(u"1234"_s);
        box.setSelStart(c.selStart);
        box.setSelLength(c.selLength);
        EXPECT_EQ(box.selText(), u"1234"_s.mid(c.selStart, c.selLength));
        int changes = 0;
        box.onChange = [&changes] { ++changes; };
        c.edit(box);
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(box.selStart(), c.caret);
        EXPECT_EQ(box.selLength(), 0);
        EXPECT_EQ(changes, c.changes);
    }
}

// The keys as an X server sends them, with their texts: Delete sends DEL and must delete, no
// key's control character is typed. The walks' keys carry the same texts.
TEST(UiText, KeysWithTheTextsOfAnXKeyboardEditAsTheirKeys)
{
    using namespace xkeys;
    struct Case
    {
        const char *what;
        std::vector<XKey> keys;
        QString after; // from "abc"
    };
    const Case cases[] = {
        {"home, delete", {home, del}, u"bc"_s},
        {"home, keypad delete", {home, keypadDel}, u"bc"_s},
        {"home, keypad delete sending DEL", {home, keypadDelText}, u"bc"_s},
        {"select all, delete", {selectAll, del}, QString()},
        {"shift+end from the start, delete", {home, shiftEnd, del}, QString()},
        {"end, delete", {end, del}, u"abc"_s},
        {"end, backspace", {end, backspace}, u"ab"_s},
        {"enter, escape and tab type nothing", {end, enter, keypadEnter, escape, tab}, u"abc"_s},
        {"ctrl+h is no backspace", {end, ctrlH}, u"abc"_s},
        {"control characters type nothing", {end, unitSeparator, nextLine}, u"abc"_s},
        {"a character beyond 16 bits is typed whole", {home, emoji}, u"\U0001F600abc"_s},
    };
    enum Way { FieldKeys, UserKeys };
    for (const Way way : {FieldKeys, UserKeys}) {
        EditableFixture f;
        for (const Editable &e : f.both()) {
            for (const Case &c : cases) {
                const bool walkable = std::all_of(c.keys.begin(), c.keys.end(), [](const XKey &k) { return k.vbKey != 0; });
                if (way == UserKeys && !walkable)
                    continue;
                SCOPED_TRACE(e.kind.toStdString() + (way == UserKeys ? " user keys: " : " field keys: ") + c.what);
                e.setText(u"abc"_s);
                for (const XKey &k : c.keys) {
                    if (way == UserKeys) {
                        EXPECT_EQ(ui::keyText(k.vbKey, k.shift), k.text);
                        EXPECT_EQ(user::key(*e.control, k.vbKey, k.shift), QString());
                        continue;
                    }
                    xkeys::send(e.lineEdit, k);
                }
                EXPECT_EQ(e.text(), c.after);
                EXPECT_EQ(e.lineEdit->text(), c.after);
            }
        }
    }
}

// Typing a text as a user does (the walks' "type") gives each sign as a keyboard gives it: one
// beyond 16 bits comes whole, in one key, never as two halves of its surrogate pair.
TEST(UiText, TypedSignsBeyondSixteenBitsComeWholeInOneKey)
{
    EditableFixture f;
    for (const Editable &e : f.both()) {
        SCOPED_TRACE(e.kind.toStdString());
        e.setText(QString());
        std::vector<int> pressed;
        e.onKeyPress([&pressed](int &ascii) { pressed.push_back(ascii); });
        EXPECT_EQ(user::type(*e.control, u"a\U0001D400\U0001F600b"_s), QString());
        EXPECT_EQ(e.text().toStdString(), u"a\U0001D400\U0001F600b"_s.toStdString());
        EXPECT_EQ(pressed, (std::vector<int>{'a', 0x1D400, 0x1F600, 'b'}));
    }
}

TEST(UiText, ShiftAndCtrlWithTheArrowsSelectAndMoveByWordsAsInAnyTextField)
{
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    struct Case
    {
        const char *what;
        QString text;
        int selStart; // set in code: the selection runs from here
        int selLength;
        std::vector<Key> keys;
        int afterStart;
        int afterLength;
        QString typed; // then typed over the selection
        QString after;
    };
    const Case cases[] = {
        {"shift+left from the end", u"abc"_s, 3, 0, {{Qt::Key_Left, shift}}, 2, 1, u"X"_s, u"abX"_s},
        {"shift+left twice", u"abc"_s, 3, 0, {{Qt::Key_Left, shift}, {Qt::Key_Left, shift}}, 1, 2, u"X"_s, u"aX"_s},
        {"shift+right, then back over the anchor", u"abcd"_s, 2, 0,
         {{Qt::Key_Right, shift}, {Qt::Key_Left, shift}, {Qt::Key_Left, shift}}, 1, 1, u"X"_s, u"aXcd"_s},
        {"shift+home", u"abcd"_s, 2, 0, {{Qt::Key_Home, shift}}, 0, 2, u"X"_s, u"Xcd"_s},
        {"shift+end", u"abcd"_s, 1, 0, {{Qt::Key_End, shift}}, 1, 3, u"X"_s, u"aX"_s},
        {"shift+left shrinks a selection set in code", u"abcd"_s, 0, 3, {{Qt::Key_Left, shift}}, 0, 2, {}, {}},
        {"left leaves a selection at its start", u"abcd"_s, 1, 2, {{Qt::Key_Left}}, 1, 0, u"X"_s, u"aXbcd"_s},
        {"right leaves a selection at its end", u"abcd"_s, 1, 2, {{Qt::Key_Right}}, 3, 0, u"X"_s, u"abcXd"_s},
        {"ctrl+left over a word and the blank before the caret", u"abc def"_s, 7, 0, {{Qt::Key_Left, ctrl}}, 4, 0,
         u"X"_s, u"abc Xdef"_s},
        {"ctrl+left twice", u"abc def"_s, 7, 0, {{Qt::Key_Left, ctrl}, {Qt::Key_Left, ctrl}}, 0, 0, {}, {}},
        {"ctrl+right to the next word", u"abc def"_s, 1, 0, {{Qt::Key_Right, ctrl}}, 4, 0, {}, {}},
        {"ctrl+right to the end", u"abc def"_s, 4, 0, {{Qt::Key_Right, ctrl}}, 7, 0, {}, {}},
        {"ctrl+right stops at signs", u"LP(11,5-13)"_s, 0, 0, {{Qt::Key_Right, ctrl}, {Qt::Key_Right, ctrl}}, 3, 0, {},
         {}},
        {"ctrl+shift+left selects a word", u"abc def"_s, 7, 0, {{Qt::Key_Left, ctrl | shift}}, 4, 3, u"X"_s,
         u"abc X"_s},
        {"ctrl+shift+right extends by words", u"abc def"_s, 0, 0,
         {{Qt::Key_Right, ctrl | shift}, {Qt::Key_Right, ctrl | shift}}, 0, 7, {}, {}},
    };
    const auto vbKey = [](Qt::Key k) {
        switch (k) {
        case Qt::Key_Left: return ui::key::Left;
        case Qt::Key_Right: return ui::key::Right;
        case Qt::Key_Home: return ui::key::Home;
        default: return ui::key::End;
        }
    };
    enum Way { FieldKeys, ControlKeys, UserKeys };
    for (const Way way : {FieldKeys, ControlKeys, UserKeys}) {
        EditableFixture f;
        for (const Editable &e : f.both()) {
            for (const Case &c : cases) {
                SCOPED_TRACE(e.kind.toStdString() + " way " + std::to_string(way) + ": " + c.what);
                e.setText(QString());
                e.setText(c.text);
                if (e.control->kind() == ui::Kind::TextBox) {
                    auto &box = static_cast<ui::TextBox &>(*e.control);
                    box.setSelStart(c.selStart);
                    box.setSelLength(c.selLength);
                } else {
                    // The combo box has no selection properties: the same selection by keys.
                    user::key(*e.control, ui::key::Home);
                    for (int i = 0; i < c.selStart; ++i)
                        user::key(*e.control, ui::key::Right);
                    for (int i = 0; i < c.selLength; ++i)
                        user::key(*e.control, ui::key::Right, 1);
                }
                for (const Key &k : c.keys) {
                    if (way == UserKeys)
                        EXPECT_EQ(user::key(*e.control, vbKey(k.key), ui::vbShiftState(k.modifiers)), QString());
                    else
                        QTest::keyClick(way == FieldKeys ? static_cast<QWidget *>(e.lineEdit) : e.control->widget(), k.key,
                                        k.modifiers);
                }
                if (e.control->kind() == ui::Kind::TextBox) {
                    auto &box = static_cast<ui::TextBox &>(*e.control);
                    EXPECT_EQ(box.selStart(), c.afterStart);
                    EXPECT_EQ(box.selLength(), c.afterLength);
                }
                EXPECT_EQ(e.lineEdit->selectionStart(), c.afterLength > 0 ? c.afterStart : -1);
                EXPECT_EQ(e.lineEdit->selectedText().size(), c.afterLength);
                if (!c.typed.isEmpty()) {
                    EXPECT_EQ(user::type(*e.control, c.typed), QString());
                    EXPECT_EQ(e.text(), c.after);
                    EXPECT_EQ(e.lineEdit->text(), c.after);
                }
            }
        }
    }
}

TEST(UiText, SelectAllAndCopyTakeTheControlsText)
{
    EditableFixture f;
    for (const Editable &e : f.both()) {
        SCOPED_TRACE(e.kind.toStdString());
        e.setText(u"abc"_s);
        QTest::keyClick(e.lineEdit, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(e.lineEdit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"abc"_s);
        EXPECT_EQ(e.lineEdit->selectedText(), u"abc"_s);
        EXPECT_EQ(user::type(*e.control, u"z"_s), QString());
        EXPECT_EQ(e.text(), u"z"_s);
    }
}

// A long text set in code, or picked from a list, shows from its start, as classic controls show it.
TEST(UiText, ATextSetInCodeOrPickedShowsItsStart)
{
    const QString longText = u"Uso residencial, hospitalario, educativo o cultural con predominio de suelo"_s;
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 400, 200);
    ui::TextBox box(&form, u"Text1"_s);
    box.move(8, 8, 60, 21);
    ui::ComboBox combo(&form, u"Combo1"_s);
    combo.move(8, 40, 90, 21);
    combo.addItem(u"LP(11,5-13)"_s);
    combo.addItem(longText);
    form.show();
    auto *comboWidget = static_cast<QComboBox *>(combo.widget());
    QLineEdit *boxEdit = static_cast<QLineEdit *>(box.widget());
    QLineEdit *comboEdit = comboWidget->lineEdit();

    box.setText(longText);
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(boxEdit->cursorPosition(), 0);
    combo.setText(longText);
    EXPECT_EQ(comboEdit->cursorPosition(), 0);
    combo.setListIndex(0);
    EXPECT_EQ(comboEdit->cursorPosition(), 0);

    // A pick selects the whole text, shown from its start.
    EXPECT_EQ(user::pick(combo, 1), QString());
    EXPECT_EQ(comboEdit->selectedText(), longText);
    EXPECT_EQ(comboEdit->cursorPosition(), 0);
    // Picks from the open list.
    for (const int item : {0, 1, 0}) {
        SCOPED_TRACE(item);
        comboWidget->showPopup();
        QAbstractItemView *list = comboWidget->view();
        list->setCurrentIndex(list->model()->index(item, 0)); // the pointer over the item
        QTest::keyClick(list, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(combo.text(), combo.list(item));
        EXPECT_EQ(comboEdit->text(), combo.list(item));
        EXPECT_EQ(comboEdit->cursorPosition(), 0);
    }

    // Typing goes on after the key, also when a change handler rewrites the text.
    box.setText(QString());
    box.onChange = [&box] { box.setText(box.text().toUpper()); };
    QTest::keyClicks(boxEdit, u"ab"_s);
    EXPECT_EQ(box.text(), u"AB"_s);
    EXPECT_EQ(box.selStart(), 2);
    EXPECT_EQ(boxEdit->cursorPosition(), 2);
}

// The shown text is a view of the control's text: an edit that does not pass the layer (with its
// key and paste handlers and its change event) must not reach it either.
TEST(UiText, EditsPastTheLayerNeverReachTheShownText)
{
    struct Key
    {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {
        {"Ctrl+U", Qt::Key_U, Qt::ControlModifier},
        {"Ctrl+K", Qt::Key_K, Qt::ControlModifier},
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier},
        {"Ctrl+H", Qt::Key_H, Qt::ControlModifier},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Delete", Qt::Key_Delete, Qt::ControlModifier},
        {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier},
        {"Insert", Qt::Key_Insert, Qt::NoModifier},
        {"Alt+5", Qt::Key_5, Qt::AltModifier},
        {"Ctrl+5", Qt::Key_5, Qt::ControlModifier},
    };
    for (const bool onControl : {false, true}) {
        EditableFixture f;
        for (const Editable &e : f.both()) {
            QWidget *target = onControl ? e.control->widget() : static_cast<QWidget *>(e.lineEdit);
            for (const Key &k : keys) {
                SCOPED_TRACE(e.kind.toStdString() + (onControl ? " control " : " field ") + k.what);
                e.setText(u"7,0"_s);
                QTest::keyClick(target, Qt::Key_End);
                QTest::keyClick(target, Qt::Key_Left);
                int changes = 0;
                e.onChange([&changes] { ++changes; });
                QTest::keyClick(target, k.key, k.modifiers);
                EXPECT_EQ(e.text(), u"7,0"_s);
                EXPECT_EQ(e.lineEdit->text(), u"7,0"_s);
                EXPECT_EQ(changes, 0);
                e.onChange({});
                e.setText(QString());
            }
        }
    }

    // An emptied-looking box still holding its text took the next keys at the wrong place.
    EditableFixture f;
    for (const Editable &e : f.both()) {
        SCOPED_TRACE(e.kind.toStdString());
        e.setText(u"70"_s);
        QTest::keyClick(e.lineEdit, Qt::Key_End);
        QTest::keyClick(e.lineEdit, Qt::Key_U, Qt::ControlModifier);
        QTest::keyClick(e.lineEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e.lineEdit, u"99"_s);
        EXPECT_EQ(e.text(), u"99"_s);
        EXPECT_EQ(e.lineEdit->text(), u"99"_s);
    }
}

TEST(UiText, TheShownTextFollowsTheControlWhateverReachesTheField)
{
    EditableFixture f;
    for (const Editable &e : f.both()) {
        SCOPED_TRACE(e.kind.toStdString());
        e.setText(u"12"_s);
        int changes = 0;
        e.onChange([&changes] { ++changes; });
        // A key handed to the field past its event filters, as a combo box hands its keys on.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"x"_s);
        static_cast<QObject *>(e.lineEdit)->event(&press);
        EXPECT_EQ(e.lineEdit->text(), u"12"_s);
        EXPECT_EQ(e.text(), u"12"_s);
        EXPECT_EQ(changes, 0);
        // The control's own edits still show.
        EXPECT_EQ(user::type(*e.control, u"3"_s), QString());
        EXPECT_EQ(e.lineEdit->text(), e.text());
    }
}

TEST(UiText, AMiddleClickPastesTheSelectionThroughThePasteHandlerAtThePointer)
{
    QClipboard *clip = QGuiApplication::clipboard();
    const QClipboard::Mode mode = clip->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard;
    struct Case
    {
        const char *what;
        QString selection;
        bool filtered;
        QString after;
    };
    const Case cases[] = {
        {"digits", u"5"_s, true, u"152"_s},
        {"letters refused by the handler", u"abc"_s, true, u"12"_s},
        {"no handler", u"ab"_s, false, u"1ab2"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui::Form form(u"Form1"_s);
        form.move(0, 0, 300, 100);
        form.show();
        ui::TextBox box(&form, u"Text1"_s);
        box.move(0, 0, 200, 24);
        box.setText(u"12"_s);
        QStringList offered;
        if (c.filtered) {
            box.onPaste = [&offered](QString &t) {
                offered << t;
                t.remove(QRegularExpression(u"[^0-9.]"_s));
            };
        }
        int changes = 0;
        box.onChange = [&changes] { ++changes; };
        clip->setText(c.selection, mode);
        auto *edit = static_cast<QLineEdit *>(box.widget());
        // A point between the two digits.
        QPoint between(0, edit->height() / 2);
        while (between.x() < edit->width() && edit->cursorPositionAt(between) < 1)
            between.rx() += 1;
        ASSERT_EQ(edit->cursorPositionAt(between), 1);
        QTest::mouseClick(edit, Qt::MiddleButton, {}, between);
        if (mode == QClipboard::Selection) {
            EXPECT_EQ(box.text(), c.after);
            EXPECT_EQ(changes, c.after == u"12"_s ? 0 : 1);
            if (c.filtered) {
                EXPECT_EQ(offered, QStringList{c.selection});
            }
        } else {
            EXPECT_EQ(box.text(), u"12"_s);
        }
        EXPECT_EQ(edit->text(), box.text());
    }
}

// A locked box shows a result: whatever the user does, its text stays and raises no change, it
// draws as the same box unlocked, Tab passes it by, and its text can still be copied.
TEST(UiText, ALockedBoxKeepsItsTextWhateverTheUserDoes)
{
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 300, 200);
    ui::TextBox before(&form, u"Text1"_s), result(&form, u"Text2"_s), after(&form, u"Text3"_s), twin(&form, u"Text4"_s);
    for (ui::TextBox *box : {&before, &result, &after, &twin}) {
        box->move(10, 10 + 30 * (box->name().back().digitValue() - 1), 65, 19);
        box->setForeColor(qRgb(51, 51, 51));
        box->setBackColor(qRgb(200, 200, 200));
        box->setFontBold(true);
    }
    result.setText(u"6"_s);
    twin.setText(u"6"_s);
    result.setLocked(true);
    result.setTabStop(false);
    int changes = 0;
    result.onChange = [&changes] { ++changes; };
    form.show();
    form.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.widget()));
    auto *edit = static_cast<QLineEdit *>(result.widget());
    EXPECT_EQ(edit->grab().toImage(), twin.widget()->grab().toImage());

    const auto send = [edit](QEvent &e) { QApplication::sendEvent(edit, &e); };
    QMimeData dropped;
    dropped.setText(u"12"_s);
    const std::pair<const char *, std::function<void()>> inputs[] = {
        {"typed", [edit] { QTest::keyClicks(edit, u"9"_s); }},
        {"typed through the layer", [&result] { EXPECT_EQ(user::type(result, u"95"_s), QString()); }},
        {"backspace at the end", [edit] { QTest::keyClick(edit, Qt::Key_End); QTest::keyClick(edit, Qt::Key_Backspace); }},
        {"delete at the start", [edit] { QTest::keyClick(edit, Qt::Key_Home); QTest::keyClick(edit, Qt::Key_Delete); }},
        {"cut", [edit] { QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier); QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier); }},
        {"the paste key", [edit] { QGuiApplication::clipboard()->setText(u"12"_s); QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }},
        {"pasted through the layer", [&result] { EXPECT_EQ(user::paste(result, u"12"_s), QString()); }},
        {"a middle click", [edit] {
             if (QGuiApplication::clipboard()->supportsSelection())
                 QGuiApplication::clipboard()->setText(u"12"_s, QClipboard::Selection);
             QTest::mouseClick(edit, Qt::MiddleButton, {}, edit->rect().center());
         }},
        {"dropped", [&] {
             QDragEnterEvent enter(edit->rect().center(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
             send(enter);
             QDropEvent drop(QPointF(edit->rect().center()), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
             send(drop);
         }},
        {"the wheel, both ways", [&result] {
             EXPECT_EQ(user::wheel(result, 3), QString());
             EXPECT_EQ(user::wheel(result, -3), QString());
         }},
    };
    for (const auto &[what, input] : inputs) {
        SCOPED_TRACE(what);
        edit->setFocus();
        input();
        EXPECT_EQ(result.text(), u"6"_s);
        EXPECT_EQ(edit->text(), u"6"_s);
        EXPECT_EQ(changes, 0);
    }
    // Selected and copied, as any value on screen.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"6"_s);
    edit->deselect();

    // Tab and Shift+Tab pass it by; the unlocked twin keeps its tab stop.
    before.setFocus();
    QTest::keyClick(before.widget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after.widget());
    QTest::keyClick(after.widget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), before.widget());
    result.widget()->clearFocus();
    before.widget()->clearFocus();
    EXPECT_EQ(edit->grab().toImage(), twin.widget()->grab().toImage());
}

// ---- Own flags and captions ------------------------------------------------------------------

TEST(UiControl, FlagsAreTheControlsOwnWhateverItsContainers)
{
    struct Case
    {
        const char *what;
        std::function<void(ui::Form &, ui::Frame &, ui::PictureBox &)> setUp;
    };
    const Case cases[] = {
        {"window never shown", [](ui::Form &, ui::Frame &, ui::PictureBox &) {}},
        {"window hidden again", [](ui::Form &f, ui::Frame &, ui::PictureBox &) { f.show(); f.hide(); }},
        {"frame hidden", [](ui::Form &f, ui::Frame &fr, ui::PictureBox &) { f.show(); fr.setVisible(false); }},
        {"outer picture box hidden", [](ui::Form &f, ui::Frame &, ui::PictureBox &p) { f.show(); p.setVisible(false); }},
        {"frame disabled", [](ui::Form &f, ui::Frame &fr, ui::PictureBox &) { f.show(); fr.setEnabled(false); }},
        {"window disabled", [](ui::Form &f, ui::Frame &, ui::PictureBox &) { f.show(); f.setEnabled(false); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui::Form form(u"Form1"_s);
        ui::PictureBox outer(&form, u"Picture1"_s);
        ui::Frame frame(&outer, u"Frame1"_s);
        ui::CommandButton button(&frame, u"Command1"_s);
        int clicks = 0;
        button.onClick = [&clicks] { ++clicks; };
        c.setUp(form, frame, outer);
        EXPECT_TRUE(button.visible());
        EXPECT_TRUE(button.enabled());
        EXPECT_FALSE(button.isShownToUser() && button.isEnabledForUser());
        EXPECT_NE(user::click(button), QString());
        EXPECT_EQ(clicks, 0);
    }

    // The own flag changes only when set, and is kept while the container is hidden.
    ui::Form form(u"Form1"_s);
    ui::Frame frame(&form, u"Frame1"_s);
    ui::Label label(&frame, u"Label1"_s);
    form.show();
    frame.setVisible(false);
    label.setVisible(false);
    frame.setVisible(true);
    EXPECT_FALSE(label.visible());
    label.setVisible(true);
    EXPECT_TRUE(label.visible());
    EXPECT_TRUE(label.isShownToUser());
}

// The control's pixels whose grey level lies in [from, to).
int pixelsOfGrey(ui::Control &c, int from, int to)
{
    const QImage image = c.widget()->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) >= from && qGray(image.pixel(x, y)) < to;
    return n;
}

// Pixels drawn in the fore colour (black) or near it.
int darkPixels(ui::Control &c)
{
    return pixelsOfGrey(c, 0, 64);
}

// Pixels of a greyed text (an etched grey, never near black).
int greyPixels(ui::Control &c)
{
    return pixelsOfGrey(c, 100, 170);
}

using NamedControls = std::vector<std::pair<ui::Control *, std::string>>;

// Stacks the controls in their frame, in a bold font that draws plenty of text pixels.
void stackInFrame(const NamedControls &controls)
{
    double top = 10;
    for (const auto &[control, what] : controls) {
        control->move(10, top, 160, 30);
        top += 40;
        control->setFont(ui::Font{u"Arial"_s, 12, true});
    }
}

struct EnabledCase
{
    const char *what;
    bool own;       // the control's own Enabled flag
    bool container; // its frame's
    bool greyed;
};

// Sets each case's flags and checks whether every control draws its text greyed or live.
void expectGreyedByOwnFlag(ui::Frame &frame, const NamedControls &controls, const std::vector<EnabledCase> &cases)
{
    for (const EnabledCase &c : cases) {
        frame.setEnabled(c.container);
        for (const auto &[control, what] : controls) {
            SCOPED_TRACE(std::string(c.what) + ' ' + what);
            control->setEnabled(c.own);
            if (c.greyed) {
                EXPECT_EQ(darkPixels(*control), 0);
                EXPECT_GT(greyPixels(*control), 20);
            } else {
                EXPECT_GT(darkPixels(*control), 20);
            }
        }
    }
}

// A disabled button draws its caption greyed, by its own Enabled flag only.
TEST(UiControl, DisabledButtonsDrawTheirCaptionsGreyed)
{
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 400, 300);
    ui::Frame frame(&form, u"Frame1"_s);
    frame.move(0, 0, 380, 260);
    ui::CommandButton command(&frame, u"Aceptar"_s);
    ui::OptionButton option(&frame, u"Option1"_s);
    ui::OptionButton graphical(&frame, u"Option2"_s);
    ui::CheckBox check(&frame, u"Check1"_s);
    graphical.setStyle(1);
    command.setCaption(u"Aceptar"_s);
    option.setCaption(u"Valores Máximos"_s);
    graphical.setCaption(u"Siguiente"_s);
    check.setCaption(u"Máximos"_s);
    const NamedControls buttons = {
        {&command, "command button"}, {&option, "option button"}, {&graphical, "graphical option"}, {&check, "check box"}};
    stackInFrame(buttons);
    form.show();
    expectGreyedByOwnFlag(frame, buttons,
                          {
                              {"enabled", true, true, false},
                              {"disabled", false, true, true},
                              {"enabled in a disabled frame", true, false, false},
                          });
}

// Labels, text boxes and combo boxes draw their text greyed when disabled, by their own flag.
TEST(UiControl, DisabledLabelsAndFieldsDrawTheirTextGreyed)
{
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 400, 300);
    ui::Frame frame(&form, u"Frame1"_s);
    frame.move(0, 0, 380, 260);
    ui::Label label(&frame, u"Label1"_s);
    ui::TextBox text(&frame, u"Text1"_s);
    ui::ComboBox list(&frame, u"Combo1"_s, -1, ui::ComboBox::DropdownList);
    ui::ComboBox combo(&frame, u"Combo2"_s, -1, ui::ComboBox::DropdownCombo);
    label.setCaption(u"Zona climática"_s);
    text.setText(u"Edificio 1"_s);
    for (ui::ComboBox *box : {&list, &combo}) {
        box->addItem(u"Zona A"_s);
        box->addItem(u"Zona B"_s);
        box->setListIndex(0);
    }
    const NamedControls controls = {{&label, "label"}, {&text, "text box"}, {&list, "list"}, {&combo, "combo box"}};
    stackInFrame(controls);
    form.show();
    expectGreyedByOwnFlag(frame, controls,
                          {
                              {"enabled", true, true, false},
                              {"disabled", false, true, true},
                              {"enabled in a disabled frame", true, false, false},
                              {"disabled in a disabled frame", false, false, true},
                              {"enabled again", true, true, false},
                          });
}

TEST(UiControl, CaptionsAndTextsAreKeptExactly)
{
    const QString texts[] = {
        u"  Paso 1  "_s, u"Línea 1\r\nLínea 2"_s, u"\r\n"_s, u" "_s, u"a\rb\nc"_s, u"<b>100</b> & 50 %"_s,
    };
    for (const QString &t : texts) {
        SCOPED_TRACE(t.toStdString());
        ui::Form form(u"Form1"_s);
        ui::Label label(&form, u"Label1"_s);
        ui::OptionButton option(&form, u"Option1"_s);
        ui::CheckBox check(&form, u"Check1"_s);
        ui::CommandButton command(&form, u"Command1"_s);
        ui::Frame frame(&form, u"Frame1"_s);
        ui::ImageOption image(&form, u"Opciones1"_s);
        ui::TabStrip tabs(&form, u"TabStrip1"_s);
        ui::TextBox text(&form, u"Text1"_s);
        ui::ComboBox combo(&form, u"Combo1"_s);
        form.setCaption(t);
        label.setCaption(t);
        option.setCaption(t);
        check.setCaption(t);
        command.setCaption(t);
        frame.setCaption(t);
        image.setCaption(t);
        tabs.addTab(t);
        text.setText(t);
        combo.setText(t);
        combo.addItem(t);
        EXPECT_EQ(form.caption(), t);
        EXPECT_EQ(label.caption(), t);
        EXPECT_EQ(option.caption(), t);
        EXPECT_EQ(check.caption(), t);
        EXPECT_EQ(command.caption(), t);
        EXPECT_EQ(frame.caption(), t);
        EXPECT_EQ(image.caption(), t);
        EXPECT_EQ(tabs.tabCaption(1), t);
        EXPECT_EQ(text.text(), t);
        EXPECT_EQ(combo.text(), t);
        EXPECT_EQ(combo.list(0), t);
    }
}

// ---- Image option button ------------------------------------------------------------------------

TEST(UiImageOption, ValueClicksBeepsAndFace)
{
    const ui::Picture up(QImage(4, 4, QImage::Format_RGB32));
    const ui::Picture down(QImage(5, 5, QImage::Format_RGB32));
    const ui::Picture disabled(QImage(6, 6, QImage::Format_RGB32));
    const QRgb buttonFace = qRgb(240, 240, 240);
    const QRgb highlight = qRgb(255, 255, 255);
    constexpr int click = -1;

    struct Case
    {
        std::vector<int> setUp; // values set in code first
        int action;             // a value set in code, or click
        int value;
        int clicks;
        int beeps;
        const ui::Picture *face;
        QRgb color;
    };
    const Case cases[] = {
        {{0}, click, 1, 1, 0, &down, highlight},
        {{1}, click, 1, 1, 0, &down, highlight},
        {{2}, click, 2, 0, 1, &disabled, buttonFace},
        {{0}, 1, 1, 0, 0, &down, highlight},
        {{1}, 1, 1, 0, 0, &down, highlight},
        {{2}, 1, 1, 0, 0, &down, highlight},
        {{1}, 0, 0, 0, 0, &up, buttonFace},
        {{2}, 0, 0, 0, 0, &up, buttonFace},
        {{0}, 2, 2, 0, 0, &disabled, buttonFace},
        {{1}, 2, 2, 0, 0, &disabled, buttonFace},
        // Any other value keeps the face and colour, and a click does nothing at all.
        {{1}, 3, 3, 0, 0, &down, highlight},
        {{1, 3}, click, 3, 0, 0, &down, highlight},
        {{2, 3}, click, 3, 0, 0, &disabled, buttonFace},
        {{0, -1}, click, -1, 0, 0, &up, buttonFace},
    };
    int beeps = 0;
    desktop::setBeepHook([&beeps] { ++beeps; });
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "set " << c.setUp.back() << ", then " << c.action);
        ui::Form form(u"Form1"_s);
        form.show();
        ui::ImageOption button(&form, u"Paso02_FC01"_s, 1);
        button.setPicture(up);
        button.setDownPicture(down);
        button.setDisabledPicture(disabled);
        int clicks = 0;
        button.onClick = [&] {
            ++clicks;
            EXPECT_EQ(button.value(), 1); // set before Click is raised
        };
        for (int v : c.setUp)
            button.setValue(v);
        beeps = 0;
        desktop::resetBeepCount();
        if (c.action == click)
            EXPECT_EQ(user::click(button), QString());
        else
            button.setValue(c.action);
        EXPECT_EQ(button.value(), c.value);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(desktop::beepCount(), c.beeps);
        EXPECT_EQ(beeps, c.beeps);
        EXPECT_TRUE(button.currentFace() == *c.face);
        EXPECT_EQ(button.faceColor(), c.color);
    }
    desktop::setBeepHook({});

    // Out of the 16-bit range: refused, nothing stored.
    ui::Form form(u"Form1"_s);
    ui::ImageOption button(&form, u"Opciones1"_s);
    button.setValue(2);
    EXPECT_THROW(button.setValue(40000), ui::Error);
    EXPECT_EQ(button.value(), 2);

    // A mouse move reaches a disabled button's handler.
    form.show();
    int moves = 0;
    button.onMouseMove = [&moves](int, int, double, double) { ++moves; };
    EXPECT_EQ(user::hover(button, 3, 4), QString());
    EXPECT_EQ(moves, 1);
}

// While its Click runs, the button tells a click on it already selected from a click that
// selects it.
TEST(UiImageOption, ReclickedTellsAClickOnTheSelectedButton)
{
    ui::Form form(u"Form1"_s);
    form.show();
    ui::ImageOption button(&form, u"Opciones1"_s);
    std::vector<bool> seen;
    button.onClick = [&] { seen.push_back(button.reclicked()); };
    EXPECT_EQ(user::click(button), QString());
    EXPECT_EQ(user::click(button), QString());
    button.setValue(0);
    EXPECT_EQ(user::click(button), QString());
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(button.reclicked());
}

// ---- Tab strip ---------------------------------------------------------------------------------

TEST(UiTabStrip, TabsAreNumberedFromOneAndRaiseClick)
{
    ui::Form form(u"Form1"_s);
    form.show();
    ui::TabStrip strip(&form, u"Paso02_TabStrip"_s);
    for (int i = 1; i <= 3; ++i)
        strip.addTab(u"Fachada %1"_s.arg(i));
    int clicks = 0;
    QList<int> seen;
    strip.onClick = [&] {
        ++clicks;
        seen << strip.selectedIndex();
    };
    EXPECT_EQ(strip.tabCount(), 3);
    EXPECT_EQ(strip.selectedIndex(), 1);
    EXPECT_EQ(strip.tabCaption(3), u"Fachada 3"_s);

    auto *bar = static_cast<QTabBar *>(strip.widget());
    const std::pair<std::function<QString()>, int> steps[] = {
        {[&] { strip.setSelectedIndex(2); return QString(); }, 1}, // in code, a change
        {[&] { strip.setSelectedIndex(2); return QString(); }, 0}, // in code, the same tab
        {[&] { return user::selectTab(strip, 3); }, 1},
        {[&] { return user::selectTab(strip, 3); }, 1},           // the user, the same tab
        {[&] { Q_EMIT bar->tabBarClicked(0); return QString(); }, 1}, // the widget's own click
    };
    for (const auto &[act, expected] : steps) {
        clicks = 0;
        EXPECT_EQ(act(), QString());
        EXPECT_EQ(clicks, expected);
    }
    EXPECT_EQ(seen, (QList<int>{2, 3, 3, 1}));
    EXPECT_EQ(bar->currentIndex(), 0);

    // Captions show as written: an ampersand is no shortcut mark.
    strip.setTabCaption(2, u"Patio & calle"_s);
    EXPECT_EQ(strip.tabCaption(2), u"Patio & calle"_s);
    EXPECT_EQ(bar->tabText(1), u"Patio && calle"_s);

    EXPECT_NE(user::selectTab(strip, 0), QString());
    EXPECT_NE(user::selectTab(strip, 4), QString());
    EXPECT_THROW(strip.setSelectedIndex(4), ui::Error);
    EXPECT_THROW((void)strip.tabCaption(0), ui::Error);
    EXPECT_EQ(strip.selectedIndex(), 1);
}

// ---- Windows ----------------------------------------------------------------------------------

// A message window that takes a scripted answer.
class MessageForm : public ui::Form
{
public:
    MessageForm()
        : ui::Form(u"MsgBox"_s)
    {
    }
    bool applyReply(const QString &reply) override
    {
        answer = reply;
        hide();
        return true;
    }
    bool isInteractive() const override { return false; }
    QString answer;
};

TEST(UiForm, ModalWindowsAreAnsweredByTheScript)
{
    MessageForm message;
    ui::Form chooser(u"Form3"_s);
    user::ModalScript script;
    script.reply(u"yes"_s);
    message.showModal();
    EXPECT_EQ(message.answer, u"yes"_s);
    EXPECT_FALSE(message.visible());
    EXPECT_EQ(ui::Form::modalForm(), nullptr);

    // A window that opens with nothing to answer it is recorded and closed.
    message.showModal();
    EXPECT_FALSE(message.visible());
    // A window that takes no reply text.
    script.reply(u"ok"_s);
    chooser.showModal();
    EXPECT_FALSE(chooser.visible());

    // A scripted piece of work sees the window as the modal one.
    bool ran = false;
    script.then([&](ui::Form &f) {
        ran = true;
        EXPECT_EQ(&f, &chooser);
        EXPECT_EQ(ui::Form::modalForm(), &chooser);
        EXPECT_TRUE(chooser.isModal());
        f.hide();
    });
    chooser.showModal();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(chooser.isModal());

    EXPECT_EQ(script.opened(), (QStringList{u"MsgBox"_s, u"MsgBox"_s, u"Form3"_s, u"Form3"_s}));
    ASSERT_EQ(script.unexpected().size(), 2);
    EXPECT_EQ(script.unexpected().at(0), u"MsgBox"_s);
    EXPECT_TRUE(script.unexpected().at(1).startsWith(u"Form3"_s));
    EXPECT_EQ(script.pending(), 0);
}

TEST(UiForm, ActivationFollowsTheWindowsShownAndHidden)
{
    ui::Form main(u"Form1"_s), chooser(u"Form3"_s), help(u"Ayuda"_s);
    QStringList log;
    for (ui::Form *f : {&main, &chooser, &help}) {
        f->onActivate = [&log, f] { log << f->name() + u'+'; };
        f->onDeactivate = [&log, f] { log << f->name() + u'-'; };
    }
    user::ModalScript script;
    script.then([&](ui::Form &) {
        log << u"in Form3"_s;
        help.showModal();
        log << u"back in Form3"_s;
        chooser.hide();
    });
    script.then([&](ui::Form &) {
        log << u"in Ayuda"_s;
        EXPECT_EQ(ui::Form::activeForm(), &help);
        help.hide();
    });

    main.show();
    main.show(); // already active: nothing
    chooser.showModal();
    log << u"returned"_s;
    EXPECT_EQ(log, (QStringList{u"Form1+"_s, u"Form1-"_s, u"Form3+"_s, u"in Form3"_s, u"Form3-"_s, u"Ayuda+"_s,
                                u"in Ayuda"_s, u"Ayuda-"_s, u"Form3+"_s, u"back in Form3"_s, u"Form3-"_s,
                                u"Form1+"_s, u"returned"_s}));
    EXPECT_EQ(ui::Form::activeForm(), &main);
    EXPECT_EQ(ui::Form::modalForm(), nullptr);

    // Hiding a window that is not the active one raises nothing.
    log.clear();
    help.show();
    main.hide();
    EXPECT_EQ(log, (QStringList{u"Form1-"_s, u"Ayuda+"_s}));
    EXPECT_EQ(ui::Form::activeForm(), &help);
}

// A window the user moves keeps its new place in Left and Top, and raises nothing.
TEST(UiForm, AWindowMovedByTheUserKeepsItsNewPlace)
{
    ui::Form main(u"Form1"_s);
    main.move(100, 50, 300, 200);
    main.show();
    QCoreApplication::processEvents();
    QStringList events;
    main.onResize = [&events] { events << u"resize"_s; };
    main.onActivate = [&events] { events << u"activate"_s; };
    main.onDeactivate = [&events] { events << u"deactivate"_s; };
    main.onClick = [&events] { events << u"click"_s; };

    // The window system moves the window, as a window manager does when the user drags it.
    main.widget()->windowHandle()->setFramePosition(QPoint(260, 140));
    // On a real display the window system answers later.
    EXPECT_TRUE(QTest::qWaitFor([&main] { return main.widget()->pos() == QPoint(260, 140); }));
    EXPECT_EQ(main.left(), 260);
    EXPECT_EQ(main.top(), 140);
    EXPECT_EQ(main.width(), 300);
    EXPECT_EQ(main.height(), 200);
    EXPECT_EQ(events, QStringList());

    // Another window placed from it opens where it is now.
    ui::Form chooser(u"Form3"_s);
    chooser.move(main.left(), main.top(), 300, 200);
    chooser.show();
    EXPECT_TRUE(QTest::qWaitFor([&chooser] { return chooser.widget()->pos() == QPoint(260, 140); }));

    // A place set in code is kept as set, fractions included.
    events.clear();
    main.move(10.5, 20.25);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.left(), 10.5);
    EXPECT_EQ(main.top(), 20.25);
    EXPECT_EQ(events, QStringList());
}

// A window placed from another's Left and Top lies exactly over it, wherever the user dragged
// that one (partly off the screen too), however the window is placed: before its first showing,
// in its activation right after it shows, or while hidden after an earlier showing.
TEST(UiForm, AWindowPlacedFromAnothersPlaceLiesOverIt)
{
    ui::Form main(u"Form1"_s);
    main.move(100, 50, 300, 200);
    main.show();
    QCoreApplication::processEvents();
    ui::Form early(u"Form3"_s);
    ui::Form onActivate(u"Form4"_s);
    ui::Form hidden(u"Form5"_s);
    const auto overMain = [&main](ui::Form &f) { f.move(main.left(), main.top(), 300, 200); };
    onActivate.onActivate = [&] { overMain(onActivate); };
    // Shown once where the main window first was.
    for (ui::Form *f : {&onActivate, &hidden}) {
        overMain(*f);
        f->show();
        QCoreApplication::processEvents();
        f->hide();
    }

    const QPoint drags[] = {{260, 140}, {-50, -10}};
    for (const QPoint &to : drags) {
        SCOPED_TRACE(u"main window at %1,%2"_s.arg(to.x()).arg(to.y()).toStdString());
        main.widget()->windowHandle()->setFramePosition(to);
        ASSERT_TRUE(QTest::qWaitFor([&main, to] { return main.widget()->pos() == to; }));
        overMain(early);
        overMain(hidden);
        for (ui::Form *f : {&early, &onActivate, &hidden}) {
            SCOPED_TRACE(f->name().toStdString());
            f->show();
            QCoreApplication::processEvents();
            // On a real display the window manager frames the window later.
            static_cast<void>(QTest::qWaitFor([f, &main, to] {
                return f->widget()->pos() == to && f->widget()->geometry() == main.widget()->geometry();
            }));
            EXPECT_EQ(f->widget()->pos(), to);
            EXPECT_EQ(QPoint(int(f->left()), int(f->top())), to);
            EXPECT_EQ(f->widget()->geometry(), main.widget()->geometry());
            f->hide();
        }
    }
}

TEST(UiForm, ClosingAsksQueryUnloadFirst)
{
    ui::Form form(u"Form3"_s);
    QStringList log;
    bool cancel = true;
    form.onQueryUnload = [&](bool &c) {
        log << u"query"_s;
        c = cancel;
    };
    form.onUnload = [&] { log << u"unload"_s; };
    form.show();
    EXPECT_EQ(user::close(form), QString());
    EXPECT_TRUE(form.visible());
    cancel = false;
    form.widget()->close(); // the window's own close box
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(log, (QStringList{u"query"_s, u"query"_s, u"unload"_s}));
    EXPECT_NE(user::close(form), QString());
}

// What lies over a control keeps the mouse from it where it lies; a control is reached while any
// part of it shows, within its container's bounds.
TEST(UiUserActions, AControlIsReachedOnlyWhereItShows)
{
    ui::Form main(u"Form1"_s);
    main.move(0, 0, 400, 300);
    ui::Frame frame(&main, u"Frame1"_s);
    frame.move(0, 0, 200, 100);
    ui::CommandButton button(&frame, u"Command1"_s);
    button.move(10, 10, 50, 20);
    ui::PictureBox over(&frame, u"Picture1"_s); // declared later: in front
    ui::Line line(&frame, u"Line1"_s);
    ui::PictureBox tip(&main, u"ToolTip"_s);
    tip.setFloating(true);
    ui::VScrollBar bar(&main, u"VScroll1"_s);
    bar.move(300, 0, 17, 100);
    bar.setMax(100);
    int clicks = 0;
    button.onClick = [&clicks] { ++clicks; };
    bar.onChange = [&] { button.setTop(bar.value() == 0 ? 110 : 10); };
    main.show();

    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        const char16_t *why; // empty when the click reaches the button
    };
    const Case cases[] = {
        {"alone", [] {}, u""},
        {"a picture over all of it", [&] { over.move(0, 0, 100, 50); }, u"Command1 está tapado por Picture1"},
        {"a picture over half of it", [&] { over.move(0, 0, 35, 50); }, u""},
        {"brought in front of the picture", [&] { over.move(0, 0, 100, 50); button.bringToFront(); }, u""},
        {"a line over it, which takes no clicks", [&] { line.move(0, 0, 100, 50); }, u""},
        {"the floating tooltip over it", [&] { tip.move(0, 0, 100, 50); tip.bringToFront(); }, u""},
        {"below its frame's edge", [&] { button.setTop(110); }, u"Command1 queda fuera de la parte visible de Frame1"},
        {"the frame behind a picture of the window",
         [&] {
             tip.setFloating(false);
             tip.move(0, 0, 100, 50);
             tip.bringToFront();
         },
         u"Command1 está tapado por ToolTip"},
    };
    for (const Case &c : cases) {
        over.move(0, 0, 0, 0);
        line.move(0, 0, 0, 0);
        tip.move(0, 0, 0, 0);
        tip.setFloating(true);
        button.move(10, 10, 50, 20);
        frame.bringToFront();
        c.arrange();
        clicks = 0;
        EXPECT_EQ(user::click(button).toStdString(), QString::fromUtf16(c.why).toStdString()) << c.what;
        EXPECT_EQ(user::hover(button).isEmpty(), QString::fromUtf16(c.why).isEmpty()) << c.what;
        EXPECT_EQ(clicks, QString::fromUtf16(c.why).isEmpty() ? 1 : 0) << c.what;
    }

    // Scrolled into its frame, the button is reached again.
    tip.move(0, 0, 0, 0);
    button.setTop(110);
    EXPECT_FALSE(user::click(button).isEmpty());
    EXPECT_EQ(user::scroll(bar, 50), QString());
    EXPECT_EQ(user::click(button), QString());
    EXPECT_FALSE(user::scroll(button, 1).isEmpty()) << "not a scroll bar";
}

TEST(UiUserActions, TheUserCannotReachWhatIsHiddenDisabledOrBehindAModalWindow)
{
    ui::Form main(u"Form1"_s);
    ui::Frame frame(&main, u"Frame1"_s);
    ui::CommandButton button(&frame, u"Command1"_s);
    ui::TextBox text(&frame, u"Text1"_s);
    ui::ComboBox combo(&frame, u"Combo1"_s);
    ui::ComboBox list(&frame, u"Combo2"_s, -1, ui::ComboBox::DropdownList);
    ui::TabStrip strip(&frame, u"TabStrip1"_s);
    combo.addItem(u"uno"_s);
    list.addItem(u"uno"_s);
    strip.addTab(u"1"_s);
    strip.addTab(u"2"_s);
    int events = 0;
    button.onClick = [&events] { ++events; };
    button.onMouseMove = [&events](int, int, double, double) { ++events; };
    text.onChange = [&events] { ++events; };
    text.onKeyPress = [&events](int &) { ++events; };
    combo.onClick = [&events] { ++events; };
    strip.onClick = [&events] { ++events; };
    main.show();

    const std::vector<std::pair<const char *, std::function<QString()>>> actions = {
        {"click", [&] { return user::click(button); }},
        {"type", [&] { return user::type(text, u"1"_s); }},
        {"key", [&] { return user::key(text, ui::key::Backspace); }},
        {"paste", [&] { return user::paste(text, u"1"_s); }},
        {"pick", [&] { return user::pick(combo, 0); }},
        {"tab", [&] { return user::selectTab(strip, 2); }},
    };
    const std::vector<std::pair<const char *, std::function<void(bool)>>> blocks = {
        {"control hidden", [&](bool on) { for (ui::Control *c : std::initializer_list<ui::Control *>{&button, &text, &combo, &strip}) c->setVisible(!on); }},
        {"control disabled", [&](bool on) { for (ui::Control *c : std::initializer_list<ui::Control *>{&button, &text, &combo, &strip}) c->setEnabled(!on); }},
        {"container hidden", [&](bool on) { frame.setVisible(!on); }},
        {"container disabled", [&](bool on) { frame.setEnabled(!on); }},
        {"window hidden", [&](bool on) { main.setVisible(!on); }},
    };
    for (const auto &[block, apply] : blocks) {
        apply(true);
        for (const auto &[action, act] : actions) {
            events = 0;
            EXPECT_NE(act(), QString()) << block << ": " << action;
            EXPECT_EQ(events, 0) << block << ": " << action;
        }
        apply(false);
    }

    // Requests the control cannot take.
    const std::pair<const char *, std::function<QString()>> refused[] = {
        {"item out of range", [&] { return user::pick(combo, 1); }},
        {"item not in the list", [&] { return user::pick(combo, u"dos"_s); }},
        {"tab out of range", [&] { return user::selectTab(strip, 3); }},
        {"typing into a drop-down list", [&] { return user::type(list, u"u"_s); }},
        {"picking from a text box", [&] { return user::pick(text, 0); }},
    };
    for (const auto &[what, act] : refused) {
        events = 0;
        EXPECT_NE(act(), QString()) << what;
        EXPECT_EQ(events, 0) << what;
    }

    // While a modal window is open, only its own controls are reachable.
    ui::Form chooser(u"Form3"_s);
    ui::CommandButton accept(&chooser, u"Aceptar"_s);
    int accepted = 0;
    accept.onClick = [&] {
        ++accepted;
        chooser.hide();
    };
    user::ModalScript script;
    script.then([&](ui::Form &) {
        for (const auto &[action, act] : actions) {
            events = 0;
            EXPECT_NE(act(), QString()) << "behind the modal window: " << action;
            EXPECT_EQ(events, 0) << action;
        }
        EXPECT_NE(user::close(main), QString());
        EXPECT_NE(user::hover(button), QString());
        EXPECT_EQ(events, 0);
        EXPECT_EQ(user::hover(accept), QString());
        EXPECT_EQ(user::click(accept), QString());
    });
    chooser.showModal();
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(script.unexpected().isEmpty());
    EXPECT_EQ(user::click(button), QString());
    EXPECT_EQ(events, 1);
}

// ---- Control arrays ----------------------------------------------------------------------------

TEST(UiControlArray, ElementsAreIndexedAsTheProgramIndexesThem)
{
    ui::Form form(u"Form1"_s);
    ui::Frame frame(&form, u"Frame1"_s);
    ui::ControlArray<ui::Label> labels(&frame, u"Paso02_Label02"_s, 1, 5);
    EXPECT_EQ(labels.count(), 5);
    EXPECT_EQ(labels.lbound(), 1);
    EXPECT_EQ(labels.ubound(), 5);
    EXPECT_EQ(labels(3).index(), 3);
    EXPECT_EQ(labels(3).displayName(), u"Paso02_Label02(3)"_s);
    EXPECT_EQ(form.find(u"paso02_label02"_s, 3), &labels(3));
    EXPECT_EQ(labels[5].container(), &frame);

    for (int missing : {0, 6, -1}) {
        try {
            (void)labels(missing);
            ADD_FAILURE() << "element " << missing << " found";
        } catch (const ui::Error &e) {
            EXPECT_TRUE(e.message().contains(u"Paso02_Label02"_s)) << e.what();
            EXPECT_TRUE(e.message().contains(QString::number(missing))) << e.what();
        }
    }

    // A loaded element copies the lowest one, hidden.
    ui::Label &first = labels(1);
    first.move(10.5, 20, 100.25, 17);
    first.setFont(ui::Font{u"Arial"_s, 10, true});
    first.setForeColor(qRgb(0, 0, 128));
    first.setBackColor(qRgb(255, 255, 225));
    first.setCaption(u"Primera"_s);
    ui::Label &added = labels.load(7, [](const ui::Label &from, ui::Label &to) { to.setCaption(from.caption()); });
    EXPECT_EQ(labels.count(), 6);
    EXPECT_EQ(labels.ubound(), 7);
    EXPECT_FALSE(labels.exists(6));
    EXPECT_EQ(added.container(), &frame);
    EXPECT_EQ(added.left(), 10.5);
    EXPECT_EQ(added.top(), 20);
    EXPECT_EQ(added.width(), 100.25);
    EXPECT_EQ(added.height(), 17);
    EXPECT_EQ(added.font(), first.font());
    EXPECT_EQ(added.foreColor(), first.foreColor());
    EXPECT_EQ(added.backColor(), first.backColor());
    EXPECT_EQ(added.caption(), u"Primera"_s);
    EXPECT_FALSE(added.visible());
    EXPECT_EQ(form.find(u"Paso02_Label02"_s, 7), &added);
    EXPECT_THROW(labels.load(7), ui::Error);

    const size_t children = frame.children().size();
    labels.unload(7);
    EXPECT_FALSE(labels.exists(7));
    EXPECT_EQ(frame.children().size(), children - 1);
    EXPECT_EQ(form.find(u"Paso02_Label02"_s, 7), nullptr);
    EXPECT_THROW(labels.unload(7), ui::Error);
    EXPECT_THROW((void)labels(7), ui::Error);
}

// ---- Geometry and size ---------------------------------------------------------------------------

TEST(UiGeometry, FractionalNeighboursAbut)
{
    ui::Form form(u"Form1"_s);
    ui::Frame strip(&form, u"Frame1"_s);
    strip.move(0, 0, 7500 / desktop::twipsPerPixel, 20);
    EXPECT_EQ(strip.width(), 500);
    ui::ControlArray<ui::Label> cells(&strip, u"Celda"_s, 1, 16);
    const double w = 500.0 / 16;
    for (int i = 1; i <= 16; ++i)
        cells(i).move((i - 1) * w, 0, w, 20);
    EXPECT_EQ(cells(2).left(), 31.25);
    EXPECT_EQ(cells(2).width(), 31.25);
    int right = 0;
    for (int i = 1; i <= 16; ++i) {
        const QRect g = cells(i).widget()->geometry();
        EXPECT_EQ(g.left(), right) << "cell " << i;
        EXPECT_TRUE(g.width() == 31 || g.width() == 32) << "cell " << i;
        right = g.left() + g.width();
    }
    EXPECT_EQ(right, 500);
}

TEST(UiGeometry, FontsArePixelSizedFor96Dpi)
{
    const std::pair<double, int> sizes[] = {{8.25, 11}, {9.75, 13}, {12, 16}, {18, 24}};
    for (const auto &[points, pixels] : sizes)
        EXPECT_EQ(ui::Font({u"Arial"_s, points}).toQFont().pixelSize(), pixels) << points;
}

// An opaque label with an empty caption lets what lies below it show (the picture it stands on);
// given a caption it paints its background again.
TEST(UiLabel, AnEmptyLabelDrawsNothing)
{
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 200, 100);
    ui::PictureBox cover(&form, u"Picture1"_s);
    cover.setBorderStyle(0);
    cover.move(0, 0, 200, 100);
    QImage bar(200, 100, QImage::Format_RGB32);
    bar.fill(qRgb(240, 240, 240));
    QPainter(&bar).fillRect(0, 0, 14, 100, QColor(255, 102, 0));
    cover.setPicture(ui::Picture(bar));
    ui::Label label(&cover, u"Label1"_s);
    label.move(0, 40, 200, 20);
    label.setBackColor(qRgb(240, 240, 240));
    label.setBackStyle(1);
    form.show();
    const auto barAtLabel = [&] { return cover.widget()->grab().toImage().pixel(5, 50) | 0xff000000u; };
    EXPECT_EQ(barAtLabel(), qRgb(255, 102, 0));
    label.setCaption(u"Datos"_s);
    EXPECT_EQ(barAtLabel(), qRgb(240, 240, 240));
    label.setCaption(QString());
    EXPECT_EQ(barAtLabel(), qRgb(255, 102, 0));
}

TEST(UiLabel, AutoSizeGrowsToFitTheCaption)
{
    ui::Form form(u"Form1"_s);
    ui::Label label(&form, u"Paso02_Label02"_s);
    label.setFont(ui::Font{u"Arial"_s, 10});
    label.move(8, 8, 10, 5);
    const QString line = u"Porcentaje de huecos en fachada (%)"_s;
    label.setCaption(line);
    EXPECT_EQ(label.width(), 10); // without AutoSize the size stays
    label.setAutoSize(true);
    const QFontMetricsF fm(label.font().toQFont());
    EXPECT_GE(label.width(), fm.horizontalAdvance(line));
    EXPECT_LT(label.width(), fm.horizontalAdvance(line) + 2);
    EXPECT_GE(label.height(), fm.height());
    EXPECT_EQ(label.left(), 8);

    const double oneLine = label.height();
    label.setCaption(line + u"\r\n"_s + line + u" y más"_s);
    EXPECT_GE(label.width(), fm.horizontalAdvance(line + u" y más"_s));
    EXPECT_GE(label.height(), 2 * oneLine - 1);

    // With word wrap the width stays and the height grows.
    ui::Label wrapped(&form, u"Label3"_s);
    wrapped.setFont(ui::Font{u"Arial"_s, 10});
    wrapped.move(0, 0, 80, 5);
    wrapped.setWordWrap(true);
    wrapped.setAutoSize(true);
    wrapped.setCaption(line + u" "_s + line);
    EXPECT_EQ(wrapped.width(), 80);
    EXPECT_GE(wrapped.height(), 3 * fm.height());
}

TEST(UiLabel, AnAutoSizedLabelHoldsItsCaptionAsItIsPainted)
{
    // Word wrap breaks a line whose last letter reaches the edge, an italic one earlier than its
    // advance says: the label is measured with the painter's own layout and keeps room for the ink.
    ui::Form form(u"Form1"_s);
    const QString captions[] = {u"(Conteste NO si no hay muro en contacto con el\r\nterreno)"_s,
                                u"(Conteste NO si no hay suelo en contacto con el\r\naire exterior)"_s,
                                u"Pulse 'Aceptar'\r\npara volver a la pantalla\r\nde tipos de Cubierta"_s};
    int n = 0;
    for (const QString &caption : captions) {
        for (const bool italic : {false, true}) {
            for (const int alignment : {ui::AlignLeft, ui::AlignRight, ui::AlignCenter}) {
                for (const QString &family : {u"verdana"_s, u"arial"_s, u"Myriad Pro"_s}) {
                    ui::Label label(&form, u"Label"_s, n++);
                    label.setFont(ui::Font{family, 8.25, false, italic});
                    label.setAlignment(alignment);
                    label.move(40.5, 217, 10, 5);
                    label.setAutoSize(true);
                    label.setCaption(caption);
                    const auto drawn = label.drawnText();
                    ASSERT_TRUE(drawn);
                    const QFontMetricsF fm(drawn->font);
                    const QRectF laid = fm.boundingRect(QRectF(drawn->rect), drawn->flags, drawn->text);
                    const QString where = family + (italic ? u" italic "_s : u" "_s) + QString::number(alignment) + u' ' + caption;
                    // As many lines as the caption holds, none cut at the bottom...
                    EXPECT_NEAR(laid.height(), fm.height() * (caption.count(u'\n') + 1) + fm.leading() * caption.count(u'\n'), 1.5)
                        << where.toStdString();
                    EXPECT_LE(laid.bottom(), label.widget()->height() + 0.5) << where.toStdString();
                    // ...and every letter inside the widget, an italic overhang included.
                    const QStringList lines = drawn->text.split(u'\n');
                    for (const QString &line : lines) {
                        const double advance = fm.horizontalAdvance(line);
                        double x = 0;
                        if (alignment == ui::AlignRight)
                            x = drawn->rect.width() - advance;
                        else if (alignment == ui::AlignCenter)
                            x = (drawn->rect.width() - advance) / 2;
                        EXPECT_LE(x + fm.tightBoundingRect(line).right(), label.widget()->width() + 0.5)
                            << where.toStdString() << " / " << line.toStdString();
                    }
                }
            }
        }
    }
}

TEST(UiLabel, ACaptionItsBoxCannotHoldDrawsSmallerDownToTheFloorAndShowsWholeAsTooltip)
{
    ui::Form form(u"Form3"_s);
    ui::Label label(&form, u"Paso02_FC_Label06"_s, 1);
    label.setFont(ui::Font{u"Myriad Pro"_s, 9.75});
    label.move(152, 165, 176, 62);
    label.setShrinkFloor(7.5);
    const auto fits = [&label] {
        const auto drawn = label.drawnText();
        const QRectF r = QFontMetricsF(drawn->font).boundingRect(QRectF(drawn->rect), drawn->flags, drawn->text);
        return r.width() <= drawn->rect.width() + 0.5 && r.height() <= drawn->rect.height() + 0.5;
    };
    const int designed = label.font().toQFont().pixelSize();

    label.setCaption(u"Plana, no ventilada, convencional e invertida."_s);
    EXPECT_EQ(label.drawnText()->font.pixelSize(), designed);
    EXPECT_TRUE(label.widget()->toolTip().isEmpty());

    label.setCaption(u"Hoja principal de 1/2 pie con revestimiento discontinuo, cámara ventilada por el exterior, "
                     u"aislante térmico por el exterior."_s);
    EXPECT_LT(label.drawnText()->font.pixelSize(), designed);
    EXPECT_TRUE(fits());
    EXPECT_TRUE(label.widget()->toolTip().isEmpty());
    EXPECT_DOUBLE_EQ(label.font().size, 9.75); // the program's own font is kept

    const QString tooLong = QString(u"Hoja principal de 1/2 pie con revestimiento discontinuo "_s).repeated(4);
    label.setCaption(tooLong);
    EXPECT_EQ(label.drawnText()->font.pixelSize(), 10);
    EXPECT_EQ(label.widget()->toolTip(), tooLong);

    // Room enough again (a taller box): the designed size.
    label.setHeight(300);
    EXPECT_EQ(label.drawnText()->font.pixelSize(), designed);
    EXPECT_TRUE(label.widget()->toolTip().isEmpty());
}

// A layer formula in a column header narrower than it: wrapped as drawn, no line starts with a
// "+" nor holds one alone, whatever width leaves room for all but the last "+"; the caption
// itself keeps its blanks.
TEST(UiLabel, AWrappedFormulaKeepsEachPlusWithTheWordBeforeIt)
{
    ui::Form form(u"Form3"_s);
    ui::Label label(&form, u"Paso02_FC_Label02"_s, 1);
    label.setFont(ui::Font{u"Myriad Pro"_s, 9.75});
    label.setAlignment(ui::AlignCenter);
    const auto shownLines = [&label] {
        const ui::DrawnText drawn = *label.drawnText();
        QTextLayout layout(drawn.text, drawn.font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(drawn.rect.width());
            lines << drawn.text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return lines;
    };
    for (const QString &caption : {u" + RC + C + AT + "_s, u"SF + MA + (CS) + I + (CS) + AT + (B) + FP +"_s}) {
        label.setCaption(caption);
        const QFontMetricsF fm(label.font().toQFont());
        const QString allButLast = caption.trimmed().chopped(1).trimmed();
        for (double width : {(fm.horizontalAdvance(allButLast) + fm.horizontalAdvance(caption.trimmed())) / 2,
                             fm.horizontalAdvance(allButLast) * 0.6}) {
            label.move(0, 0, width, 60);
            const QStringList lines = shownLines();
            SCOPED_TRACE(lines.join(u" | "_s).toStdString());
            EXPECT_GT(lines.size(), 1);
            for (const QString &line : lines) {
                EXPECT_FALSE(line.startsWith(u'+') && line != lines.front()) << line.toStdString();
                EXPECT_NE(line, u"+"_s);
            }
        }
        EXPECT_EQ(label.caption(), caption);
    }
}

// ---- Pictures -----------------------------------------------------------------------------------

TEST(UiPicture, OnlyAReadableFileGivesAPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        return scratch::writeFile(dir, name, bytes);
    };
    const auto encoded = [](const char *format) {
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(qRgb(200, 10, 10));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    const QByteArray jpeg = encoded("JPG");
    struct Case
    {
        const char *what;
        QString path;
        QSize size; // invalid: no picture
    };
    const Case cases[] = {
        {"missing file", dir.filePath(u"FC01.jpg"_s), QSize()},
        {"a folder", dir.path(), QSize()},
        {"an empty file", write(u"vacio.jpg"_s, QByteArray()), QSize()},
        {"text named as a picture", write(u"texto.jpg"_s, QByteArray("no es una imagen\n").repeated(20)), QSize()},
        {"a cut-off picture", write(u"cortada.jpg"_s, jpeg.left(20)), QSize()},
        {"JPEG", write(u"FC02.jpg"_s, jpeg), QSize(7, 5)},
        {"BMP", write(u"Pag 01.bmp"_s, encoded("BMP")), QSize(7, 5)},
        {"GIF-named BMP: the content decides", write(u"logo.gif"_s, encoded("BMP")), QSize(7, 5)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ui::Picture picture = ui::loadPicture(c.path);
        EXPECT_EQ(picture.isNull(), !c.size.isValid());
        if (c.size.isValid()) {
            EXPECT_EQ(picture.width(), c.size.width());
            EXPECT_EQ(picture.height(), c.size.height());
        }
    }
}

TEST(UiPictureBox, PicturesAreDrawnAtTheirOwnSizeFromTheTopLeft)
{
    const QRgb back = qRgb(240, 240, 240);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    QImage small(10, 8, QImage::Format_RGB32);
    small.fill(red);
    QImage large(60, 50, QImage::Format_RGB32);
    large.fill(red);
    large.setPixel(39, 29, blue); // the box's bottom-right pixel: clipped there, never scaled

    ui::Form form(u"Form1"_s);
    form.move(0, 0, 200, 200);
    ui::PictureBox box(&form, u"picBuffer"_s);
    box.setBorderStyle(0);
    box.setBackColor(back);
    box.move(0, 0, 40, 30);
    ui::Image image(&form, u"Image1"_s);
    image.move(50, 0, 90, 90);
    form.show();

    struct Probe
    {
        QPoint at;
        QRgb colour;
    };
    struct Case
    {
        const char *what;
        QImage picture;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"smaller than the box", small, {{{0, 0}, red}, {{9, 7}, red}, {{10, 7}, back}, {{9, 8}, back}, {{39, 29}, back}}},
        {"larger than the box", large, {{{0, 0}, red}, {{38, 28}, red}, {{39, 29}, blue}}},
        {"no picture", QImage(), {{{0, 0}, back}, {{39, 29}, back}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        box.setPicture(ui::Picture(c.picture));
        EXPECT_EQ(box.width(), 40);
        EXPECT_EQ(box.height(), 30);
        const QImage shown = box.widget()->grab().toImage();
        for (const Probe &p : c.probes)
            EXPECT_EQ(shown.pixel(p.at), p.colour) << p.at.x() << "," << p.at.y();
    }

    // Drawing on the box's picture later (the report pages) shows after a refresh.
    box.setPicture(ui::Picture(small));
    {
        QPainter painter(&box.image());
        painter.fillRect(2, 3, 1, 1, QColor(blue));
    }
    box.refresh();
    const QImage drawn = box.widget()->grab().toImage();
    EXPECT_EQ(drawn.pixel(2, 3), blue);
    EXPECT_EQ(drawn.pixel(3, 3), red);
    EXPECT_EQ(small.pixel(2, 3), red); // the picture given is not changed

    // An image takes the size of its picture, or with Stretch keeps its own and fills it.
    image.setPicture(ui::Picture(small));
    EXPECT_EQ(image.width(), 10);
    EXPECT_EQ(image.height(), 8);
    image.setStretch(true);
    image.move(50, 0, 30, 24);
    image.setPicture(ui::Picture(small));
    EXPECT_EQ(image.width(), 30);
    EXPECT_EQ(image.height(), 24);
    EXPECT_EQ(image.widget()->grab().toImage().pixel(29, 23), red);
}

// ---- Real widget events ---------------------------------------------------------------------------

TEST(UiEvents, MouseClicksOnTheWidgetsTakeTheSamePaths)
{
    ui::Form form(u"Form1"_s);
    ui::Frame frame(&form, u"Frame1"_s);
    frame.move(0, 0, 300, 200);
    ui::OptionButton a(&frame, u"A"_s), b(&frame, u"B"_s);
    a.move(10, 10, 100, 20);
    b.move(10, 40, 100, 20);
    ui::ImageOption image(&form, u"Opciones"_s);
    image.move(150, 10, 50, 50);
    form.move(0, 0, 400, 300);
    form.show();
    int clicksA = 0, clicksB = 0, clicksImage = 0;
    a.onClick = [&] { ++clicksA; };
    b.onClick = [&] { ++clicksB; };
    image.onClick = [&] { ++clicksImage; };

    QTest::mouseClick(a.widget(), Qt::LeftButton);
    QTest::mouseClick(a.widget(), Qt::LeftButton);
    QTest::mouseClick(b.widget(), Qt::LeftButton);
    QTest::mouseClick(image.widget(), Qt::LeftButton);
    QTest::mouseClick(image.widget(), Qt::LeftButton);
    QTest::mouseClick(a.widget(), Qt::RightButton);
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksImage, 2);
    EXPECT_EQ(bits({&a, &b}), u"01"_s);
    EXPECT_EQ(image.value(), 1);

    ui::TabStrip strip(&form, u"TabStrip1"_s);
    strip.move(0, 250, 300, 30);
    strip.addTab(u"Fachada 1"_s);
    strip.addTab(u"Fachada 2"_s);
    QList<int> tabClicks;
    strip.onClick = [&] { tabClicks << strip.selectedIndex(); };
    auto *bar = static_cast<QTabBar *>(strip.widget());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(tabClicks, (QList<int>{2, 2, 1}));
}

// The widget a real key goes to: the focused one of the active window, or the window itself.
QWidget *keyTarget(ui::Form &form)
{
    QWidget *window = form.widget();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget *focused = QApplication::focusWidget();
    return focused && focused->window() == window ? focused : window;
}

TEST(UiEvents, ButtonsTakeTheFocusByTabAndSpaceOrEnterClicksThemAsTheMouseDoes)
{
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 400, 300);
    ui::TextBox text(&form, u"Text1"_s);
    text.move(10, 10, 100, 21);
    ui::CommandButton command(&form, u"Aceptar"_s);
    command.move(10, 40, 100, 25);
    ui::Frame frame(&form, u"Frame1"_s);
    frame.move(10, 80, 200, 100);
    ui::OptionButton a(&frame, u"A"_s), b(&frame, u"B"_s);
    a.move(10, 20, 100, 20);
    b.move(10, 50, 100, 20);
    ui::Label label(&form, u"Label1"_s);
    label.move(10, 200, 100, 20);
    QStringList clicks;
    command.onClick = [&clicks] { clicks << u"Aceptar"_s; };
    a.onClick = [&clicks] { clicks << u"A"_s; };
    b.onClick = [&clicks] { clicks << u"B"_s; };
    form.show();
    form.widget()->activateWindow();
    text.widget()->setFocus();
    ASSERT_EQ(keyTarget(form), text.widget());

    // Tab goes through the buttons in their order; a label takes no focus.
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(keyTarget(form), Qt::Key_Tab);
        QWidget *focused = keyTarget(form);
        order << (focused == command.widget() ? u"Aceptar"_s
                  : focused == a.widget()     ? u"A"_s
                  : focused == b.widget()     ? u"B"_s
                  : focused == text.widget()  ? u"Text1"_s
                                              : u"?"_s);
    }
    EXPECT_EQ(order, (QStringList{u"Aceptar"_s, u"A"_s, u"B"_s, u"Text1"_s}));

    struct Case
    {
        const char *what;
        ui::Control *button;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList clicks;
        QString options; // values of A and B after
    };
    const Case cases[] = {
        {"space on a command button", &command, Qt::Key_Space, Qt::NoModifier, {u"Aceptar"_s}, u"00"_s},
        {"enter on a command button", &command, Qt::Key_Return, Qt::NoModifier, {u"Aceptar"_s}, u"00"_s},
        {"keypad enter on a command button", &command, Qt::Key_Enter, Qt::NoModifier, {u"Aceptar"_s}, u"00"_s},
        {"ctrl+space on a command button", &command, Qt::Key_Space, Qt::ControlModifier, {}, u"00"_s},
        {"a letter on a command button", &command, Qt::Key_A, Qt::NoModifier, {}, u"00"_s},
        {"space on an unselected option", &a, Qt::Key_Space, Qt::NoModifier, {u"A"_s}, u"10"_s},
        {"space on the selected option runs nothing", &a, Qt::Key_Space, Qt::NoModifier, {}, u"10"_s},
        {"space on the other option", &b, Qt::Key_Space, Qt::NoModifier, {u"B"_s}, u"01"_s},
        {"enter on an option selects nothing", &a, Qt::Key_Return, Qt::NoModifier, {}, u"01"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.button->widget()->setFocus();
        ASSERT_EQ(keyTarget(form), c.button->widget());
        clicks.clear();
        QTest::keyClick(keyTarget(form), c.key, c.modifiers);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(bits({&a, &b}), c.options);
    }

    // A disabled button takes neither the focus nor keys.
    command.setEnabled(false);
    text.widget()->setFocus();
    QTest::keyClick(keyTarget(form), Qt::Key_Tab);
    EXPECT_EQ(keyTarget(form), a.widget());
}

// Images drawn as buttons take the focus by Tab and a click by Space or Enter once made keyboard
// buttons; other images take neither.
TEST(UiEvents, ImagesMadeKeyboardButtonsTakeTheFocusAndSpaceOrEnterClicksThem)
{
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 300, 120);
    ui::Image plain(&form, u"Image0"_s), first(&form, u"Image1"_s), second(&form, u"Image2"_s);
    plain.move(10, 10, 60, 18);
    first.move(10, 40, 60, 18);
    second.move(80, 40, 60, 18);
    first.setKeyboardButton(true);
    second.setKeyboardButton(true);
    QStringList clicks;
    for (ui::Image *image : {&plain, &first, &second})
        image->onClick = [&clicks, image] { clicks << image->name(); };
    form.show();
    form.widget()->activateWindow();
    first.setFocus();
    ASSERT_EQ(keyTarget(form), first.widget());

    QTest::keyClick(keyTarget(form), Qt::Key_Tab);
    EXPECT_EQ(keyTarget(form), second.widget());
    QTest::keyClick(keyTarget(form), Qt::Key_Tab);
    EXPECT_EQ(keyTarget(form), first.widget()); // the plain image is passed over
    QTest::keyClick(keyTarget(form), Qt::Key_Space);
    QTest::keyClick(keyTarget(form), Qt::Key_Tab);
    QTest::keyClick(keyTarget(form), Qt::Key_Return);
    QTest::keyClick(keyTarget(form), Qt::Key_Escape);
    EXPECT_EQ(clicks, (QStringList{u"Image1"_s, u"Image2"_s}));

    second.setKeyboardButton(false);
    first.setFocus();
    QTest::keyClick(keyTarget(form), Qt::Key_Tab);
    EXPECT_EQ(keyTarget(form), first.widget());
}

TEST(UiControl, AControlSeenThroughAViewportShowsAndIsReachedOnlyThere)
{
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 400, 300);
    ui::Frame frame(&form, u"Frame1"_s);
    frame.move(0, 0, 300, 300);
    ui::PictureBox list(&frame, u"List"_s);
    list.move(0, 100, 200, 400);
    list.setViewport(QRectF(0, 100, 200, 150)); // the window of the frame the list scrolls behind
    ui::ImageOption first(&list, u"First"_s), last(&list, u"Last"_s);
    first.move(10, 10, 100, 100);
    last.move(10, 290, 100, 100);
    form.show();
    EXPECT_EQ(list.widget()->mask().boundingRect(), QRect(0, 0, 200, 150));
    EXPECT_TRUE(ui::user::reachable(first).isEmpty());
    EXPECT_FALSE(ui::user::reachable(last).isEmpty());
    // Scrolled down: the window follows the list's moves; the first button has gone out of sight.
    list.setTop(100 - 250);
    EXPECT_EQ(list.widget()->mask().boundingRect(), QRect(0, 250, 200, 150));
    EXPECT_FALSE(ui::user::reachable(first).isEmpty());
    EXPECT_TRUE(ui::user::reachable(last).isEmpty());
}

TEST(UiEvents, TheWheelOverAListOrItsButtonsScrollsItsBarAsOverTheBar)
{
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 400, 300);
    ui::PictureBox list(&form, u"Paso02_Picture02"_s, 1);
    list.move(0, 0, 200, 400);
    ui::ImageOption type(&list, u"Paso02_FC01"_s, 1);
    type.move(10, 10, 100, 100);
    ui::VScrollBar bar(&form, u"Paso02_VScroll01"_s, 1);
    bar.move(200, 0, 17, 200);
    bar.setMax(3000);
    bar.setSmallChange(100);
    bar.setLargeChange(1000);
    int changes = 0;
    bar.onChange = [&changes] { ++changes; };
    bar.takeWheelOver(list);
    form.show();

    const auto turn = [](QWidget *w, int notches) {
        QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    // Down over the list's button and over the list itself; the bar moves as the wheel over it would.
    turn(type.widget(), 1);
    const int oneNotch = bar.value();
    EXPECT_GT(oneNotch, 0);
    EXPECT_EQ(changes, 1);
    turn(list.widget(), 1);
    EXPECT_EQ(bar.value(), 2 * oneNotch);
    turn(bar.widget(), 1);
    EXPECT_EQ(bar.value(), 3 * oneNotch);
    turn(list.widget(), -10);
    EXPECT_EQ(bar.value(), 0);
    // A disabled bar takes nothing.
    bar.setEnabled(false);
    turn(type.widget(), 1);
    EXPECT_EQ(bar.value(), 0);
}

TEST(UiForm, EnterAndEscClickTheWindowsDefaultAndCancelControls)
{
    struct Case
    {
        const char *what;
        bool withControls;
        bool cancelEnabled;
        Qt::Key key;
        bool onFocusedButton; // the key goes to the focused "Sí" button, not to the window
        QStringList clicks;
    };
    const Case cases[] = {
        {"esc", true, true, Qt::Key_Escape, false, {u"No"_s}},
        {"enter", true, true, Qt::Key_Return, false, {u"Aceptar"_s}},
        {"keypad enter", true, true, Qt::Key_Enter, false, {u"Aceptar"_s}},
        {"enter on a focused button clicks that one", true, true, Qt::Key_Return, true, {u"Si"_s}},
        {"esc with a focused button", true, true, Qt::Key_Escape, true, {u"No"_s}},
        {"esc with the cancel button disabled", true, false, Qt::Key_Escape, false, {}},
        {"esc on a window without a cancel control", false, true, Qt::Key_Escape, false, {}},
        {"enter on a window without a default control", false, true, Qt::Key_Return, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ui::Form dialog(u"Dialog"_s);
        dialog.move(0, 0, 300, 120);
        ui::PictureBox accept(&dialog, u"Aceptar"_s);
        ui::CommandButton yes(&dialog, u"Si"_s), no(&dialog, u"No"_s);
        accept.move(10, 10, 60, 20);
        yes.move(10, 40, 60, 25);
        no.move(80, 40, 60, 25);
        QStringList clicks;
        int unloads = 0;
        for (auto [control, name] : {std::pair<ui::Control *, QString>{&yes, u"Si"_s}, {&no, u"No"_s}})
            static_cast<ui::CommandButton *>(control)->onClick = [&clicks, name] { clicks << name; };
        accept.onClick = [&clicks] { clicks << u"Aceptar"_s; };
        dialog.onQueryUnload = [&unloads](bool &) { ++unloads; };
        if (c.withControls) {
            dialog.setDefaultControl(&accept);
            dialog.setCancelControl(&no);
        }
        no.setEnabled(c.cancelEnabled);
        dialog.show();
        dialog.widget()->activateWindow();
        QWidget *target = dialog.widget();
        if (c.onFocusedButton) {
            yes.widget()->setFocus();
            target = keyTarget(dialog);
            ASSERT_EQ(target, yes.widget());
        }
        QTest::keyClick(target, c.key);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(unloads, 0);
        EXPECT_TRUE(dialog.visible());
    }
}

// Shows the window modally, in its own loop, and types the keys into it; whether it was still
// open after them (it is closed then).
bool stillOpenAfterKeys(ui::Form &form, const std::vector<Qt::Key> &keys)
{
    bool open = false;
    QTimer::singleShot(0, [&] {
        for (const Qt::Key k : keys)
            QTest::keyClick(keyTarget(form), k);
        open = form.visible();
        form.hide();
    });
    form.showModal();
    return open;
}

// The program's message windows answered from the keyboard.
TEST(UiMessageWindows, EnterAndEscAnswerThemAndEscNeverLeavesTheProgram)
{
    struct Case
    {
        const char *what;
        std::vector<Qt::Key> keys;
        bool open; // still open after the keys
        bool leave;
    };
    const Case exitCases[] = {
        {"esc answers no", {Qt::Key_Escape}, false, false},
        {"enter answers no, the focused button", {Qt::Key_Return}, false, false},
        {"space answers no, the focused button", {Qt::Key_Space}, false, false},
        {"tab to yes, then enter", {Qt::Key_Tab, Qt::Key_Return}, false, true},
        {"tab to yes, then esc", {Qt::Key_Tab, Qt::Key_Escape}, false, false},
        {"a letter answers nothing", {Qt::Key_S}, true, false},
    };
    for (const Case &c : exitCases) {
        SCOPED_TRACE(std::string("exit question: ") + c.what);
        shell::ExitQuestion question;
        question.yes = !c.leave;
        EXPECT_EQ(stillOpenAfterKeys(question, c.keys), c.open);
        if (!c.open) {
            EXPECT_EQ(question.yes, c.leave);
        }
    }

    const Case noticeCases[] = {
        {"esc accepts", {Qt::Key_Escape}, false, false},
        {"enter accepts", {Qt::Key_Return}, false, false},
        {"a letter does not", {Qt::Key_A}, true, false},
    };
    for (const Case &c : noticeCases) {
        SCOPED_TRACE(std::string("notice: ") + c.what);
        shell::Form4 notice;
        int accepted = 0;
        notice.Avisos_Aceptar.onClick = [&] {
            ++accepted;
            notice.hide();
        };
        EXPECT_EQ(stillOpenAfterKeys(notice, c.keys), c.open);
        EXPECT_EQ(accepted, c.open ? 0 : 1);
    }
}

} // namespace
