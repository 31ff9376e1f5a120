#pragma once

// The field of a combo box. A chosen text that does not fit shows shortened, keeping what tells it
// from the other items of the list; the combo's text stays whole, only the drawing changes.

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include <functional>

namespace ui {

// How a text was shortened: not at all, at word boundaries, anywhere between letters, or to the
// start that fits whatever the other items.
enum class Shortening { Whole, Words, Letters, Start };

// What a field shows of text when fits() says the whole does not fit: its start and its end with
// "…" between them, cut at word boundaries where that still fits, otherwise between letters, so
// that it shows what tells it from every other item of the list; failing that, as much of the
// start as fits, with "…".
QString shortenedText(const QString &text, const QStringList &items, const std::function<bool(const QString &)> &fits,
                      Shortening *how = nullptr);

// The combo box's widget. restingText gives the text to draw in the field instead of the chosen
// one; a null text draws the field as it is (the user is editing it, or the text fits).
class ComboWidget : public QComboBox
{
public:
    explicit ComboWidget(QWidget *parent);

    std::function<QString()> restingText;
    // Where the field draws its text, in the widget, for a widget of this size and that font: the
    // edit field's line, or the pick-only field's label.
    QRect textRect(const QSize &size, const QFont &font) const;
    // How the field lays the text out in that rectangle.
    static constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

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
