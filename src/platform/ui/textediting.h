#pragma once

// The editing of a one-line text field: every key passes the program's key events first, and
// the resulting text reaches the owner as a user edit. Shared by text boxes and combo boxes.

#include <QObject>
#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;

namespace ui {

class Control;

int vbKeyCode(const QKeyEvent *event);
// The text an X keyboard sends with the key (Delete DEL, Enter CR, Ctrl+A 1): simulated keys
// meet the editing as the user's do.
QString keyText(int vbKey, int shift = 0);

class TextEditing : public QObject
{
public:
    struct Hooks
    {
        std::function<QString()> text;
        std::function<void(const QString &)> edited; // a user edit changed the text
        std::function<void(int &, int)> keyDown;
        std::function<void(int &)> keyPress;
        std::function<void(int, int)> keyUp;
        std::function<void(QString &)> paste;
        std::function<QString()> shown; // the text as the field shows it; text() when unset
        // Tab or Shift+Tab would take the focus out of the field: false keeps it there.
        std::function<bool()> leaving;
    };

    // Every key and paste is a user input on the owner (UserInput).
    TextEditing(const Control &owner, QLineEdit *view, Hooks hooks);

    int selStart() const;
    int selLength() const;
    void select(int start, int length);
    void setSelection(int anchor, int caret);
    int maxLength = 0;
    bool locked = false;

    bool keyPress(QKeyEvent *event);
    void keyRelease(QKeyEvent *event);
    void paste(QString text);

    // Simulated keyboard input through keyPress/keyRelease.
    void typeText(const QString &text);
    void typeKey(int vbKey, int shift = 0); // shift: 1 Shift, 2 Ctrl, 4 Alt

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void replaceSelection(const QString &insert);
    void copySelection() const;
    void commit(const QString &text, int cursor);
    void reshow();
    void takeViewSelection();
    void moveCaret(int to, bool extend);
    int wordLeft(int from) const;
    int wordRight(int from) const;

    bool edit(QKeyEvent *event);

    const Control &m_owner;
    QLineEdit *m_view;
    Hooks m_hooks;
    bool m_pressRefused = false; // its release is dropped as well
    unsigned long long m_pressInput = 0; // the input of the last press; its release continues it
    // The selection runs from the anchor to the caret, which keys move.
    int m_anchor = 0;
    int m_caret = 0;
};

} // namespace ui
