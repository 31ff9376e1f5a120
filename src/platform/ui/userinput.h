#pragma once

// One input of the user (a click, a key, a pick, a tab): the outermost one asks its window's
// input gate first, so that an input the program cannot serve now is dropped before it changes
// anything. Inputs that arrive while one that entered a gate is being handled (in a modal window
// it opened) ask it `again`; inputs the gate does not ask for, and those its own window takes
// while it asks, pass.

#include <exception>
#include <functional>

namespace ui {

class Control;

struct InputGate
{
    // Whether an input on the control asks the gate at all; none: every one asks.
    std::function<bool(const Control &)> asks;
    std::function<bool()> enter; // false drops the input; it may tell the user why
    std::function<void()> leave; // after an input that entered
    // An input inside one that entered: false drops it. None lets it pass.
    std::function<bool()> again;
    // A handler of an input on the window failed (UserInput::run): tells the user and returns, so
    // that the program goes on, or throws the failure on. None throws it on.
    std::function<void(std::exception_ptr failure)> failed;
};

// The one rule every input passes once the focus has moved to its control (UserInput::takeFocus):
// the box that had the focus lets it go first, and what that applies may hide, disable or strike
// the control, or take what it was for. The input runs only if the control is shown and enabled,
// each by its own flags up to its window (a control in a frame the program hid is not shown), is
// not a struck image option (value 2), and its window's own rule (Form::onTakesInput) lets it.
bool takesInput(const Control &control);

class UserInput
{
public:
    // Numbers the input (a key's release: as its press was, `pressed`); it asks nothing and changes
    // nothing: takeFocus and admit do.
    explicit UserInput(const Control &control, unsigned long long pressed = 0);
    ~UserInput();
    UserInput(const UserInput &) = delete;
    UserInput &operator=(const UserInput &) = delete;

    // The focus moves to the control, as a click, a key or a paste on it moves it (not a key's
    // release: its press did). The box that has the focus lets it go first (TextBox::onLostFocus),
    // which finishes the number typed there: that can ask the user and apply a step. False when
    // that box keeps the focus, or when the control no longer takes the input (takesInput): the
    // input is refused.
    bool takeFocus();
    // Asks the window's gate, unless the input was refused already; false drops the input.
    bool admit();
    // Whether admit let the input in.
    explicit operator bool() const { return m_admitted; }

    // Runs what the input does, admitted or not; a failure of it goes to the window's gate
    // (`failed`).
    void run(const std::function<void()> &handler) const;

    // The number of the outermost input being handled (from 1; 0 while none is). The inputs taken
    // inside it, in a modal window it opened, are part of it and carry its number.
    static unsigned long long current();

private:
    const Control &m_control;
    std::function<void()> m_leave;
    std::function<void(std::exception_ptr)> m_failed;
    bool m_refused = false;  // the box that had the focus kept it, or the control does not take the input
    bool m_admitted = false;
    bool m_entered = false;
};

} // namespace ui
