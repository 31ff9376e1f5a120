#pragma once

// What a user does, for tests and walks: each action goes through the same code path as the
// real mouse or keyboard, and only on a control the user can reach (shown and enabled up to
// its window, and in the modal window when one is open). Each returns an empty text on
// success, or says why the user could not do it.

#include "platform/ui/control.h"

#include <QString>

#include <deque>
#include <functional>

namespace ui {
class Form;
}

namespace ui::user {

QString click(Control &control);
QString type(Control &control, const QString &text);
// shift: 1 Shift, 2 Ctrl, 4 Alt. On a window, Enter and Esc click its default and cancel controls.
QString key(Control &control, int keyCode, int shift = 0);
QString paste(Control &control, const QString &text);
QString pick(Control &control, int item);
QString pick(Control &control, const QString &itemText);
QString selectTab(Control &control, int tab);
QString scroll(Control &control, int value); // a scroll bar moved to the value
QString hover(Control &control, double x = 1, double y = 1);
// The mouse wheel turned by whole notches over the control (down when positive), taken by it or
// by the first container that takes a wheel, as a real wheel is.
QString wheel(Control &control, int notches);
// The pointer leaves the control, wherever it goes: another control, the background, out of the
// window.
QString leave(Control &control);
// The mouse pressed and released on the control, for controls that act on the release.
QString press(Control &control);
QString close(Form &form);

// Whether the user can reach the control, or why not.
QString reachable(const Control &control);

// Key names of walks: Backspace, Delete, Enter, Left, Right, Home, End, Escape, Tab, Up, Down,
// Shift (the key alone), F1; 0 when unknown.
int keyCodeFromName(const QString &name);

// Answers modal windows in tests: each window that opens takes the next answer in turn.
// An answer is a reply text for a message window or a function that works the window.
// A window that opens with no answer waiting is recorded as unexpected and closed.
class ModalScript
{
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;

    void reply(const QString &answer);
    void then(std::function<void(Form &)> work);

    int pending() const { return int(m_answers.size()); }
    // Names of windows that opened with nothing to answer them, or refused their answer.
    const QStringList &unexpected() const { return m_unexpected; }
    // Names of the windows that opened, in order.
    const QStringList &opened() const { return m_opened; }

private:
    std::deque<std::function<void(Form &)>> m_answers;
    QStringList m_unexpected;
    QStringList m_opened;
};

} // namespace ui::user
