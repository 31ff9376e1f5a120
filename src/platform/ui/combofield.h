#pragma once

// The field of a combo box. A chosen text that does not fit on one line takes the lines the field
// has, or leaves out words it shares with every other item of the list; the words that tell it
// apart always show whole. The combo's text stays whole, only the drawing changes.

#include "platform/ui/control.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <functional>
#include <optional>

namespace ui {

// What a field shows of text when fits() says the whole does not fit: the text with as few of
// the words it shares with every other item of the list left out as make it fit, each run of
// left-out words drawn as "…". The words that some other item lacks, or has fewer times, stay:
// those farthest from them go first, the first word last. Null when even leaving out every shared word does not fit.
QString elidedText(const QString &text, const QStringList &items, const std::function<bool(const QString &)> &fits);

// The text with the places where a field may break it between lines marked: besides its blanks,
// between a name and the bracket that opens its range ("LM(11,5-13)" breaks before "(").
QString withLineBreaks(const QString &text);

// The height of that many lines of text in that font, as the painter stacks them.
int linesHeight(const QFont &font, int lines);

// The combo box's widget. resting gives what to draw in the field instead of the chosen text;
// none draws the field as it is (the user is editing it).
class ComboWidget : public QComboBox
{
public:
    explicit ComboWidget(QWidget *parent);

    std::function<std::optional<DrawnText>()> resting;
    // The edit field, in the widget, for a widget of this size.
    QRect fieldRect(const QSize &size) const;
    // Where the field draws lines of text, in the widget, for a widget of this size and that
    // font: centred in the edit field, as a line edit centres its one line.
    QRect textRect(const QSize &size, const QFont &font, int lines = 1) const;
    // How the field lays one line of text out in that rectangle, and several.
    static constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    static constexpr int wrappedFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

    // The list opens under the field; one wider than the room the window leaves right of the field
    // opens further left, inside the window where it can.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The edit field of an editable combo box: draws the combo's resting text while the user is not
// editing; a press in it, or a key that edits, starts the editing (see ComboBox).
class ComboField : public QLineEdit
{
public:
    explicit ComboField(ComboWidget *combo);

    std::function<void()> onPress;    // the user pressed the mouse in the field
    std::function<void()> onFocusOut; // the combo lost the keyboard focus

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    ComboWidget *m_combo;
};

} // namespace ui
