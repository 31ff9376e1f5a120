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

class UserInput
{
public:
    explicit UserInput(const Control &control);
    // A key's release: one input with its press, numbered as the press was (`pressed`, 0 for none).
    // It takes no focus: the press did, where it was pressed.
    UserInput(const Control &control, unsigned long long pressed);
    ~UserInput();
    UserInput(const UserInput &) = delete;
    UserInput &operator=(const UserInput &) = delete;

    explicit operator bool() const { return m_admitted; }

    // Runs what the input does; a failure of it goes to the window's gate (`failed`).
    void run(const std::function<void()> &handler) const;

    // The number of the outermost input being handled (from 1; 0 while none is). The inputs taken
    // inside it, in a modal window it opened, are part of it and carry its number.
    static unsigned long long current();

private:
    // Asks the window's gate; first, where the input takes the focus, the box that has it lets it go.
    void admit(const Control &control, bool takesFocus);

    std::function<void()> m_leave;
    std::function<void(std::exception_ptr)> m_failed;
    bool m_admitted = true;
    bool m_entered = false;
};

} // namespace ui
