#pragma once

// One input of the user (a click, a key, a pick, a tab): the outermost one asks its window's
// input gate first, so that an input the program cannot serve now is dropped before it changes
// anything. Inputs that arrive while another is being handled (in a modal window it opened) pass.

#include <functional>

namespace ui {

class Control;

struct InputGate
{
    std::function<bool()> enter; // false drops the input; it may tell the user why
    std::function<void()> leave; // after an input that entered
};

class UserInput
{
public:
    explicit UserInput(const Control &control);
    ~UserInput();
    UserInput(const UserInput &) = delete;
    UserInput &operator=(const UserInput &) = delete;

    explicit operator bool() const { return m_admitted; }

private:
    std::function<void()> m_leave;
    bool m_admitted = true;
};

} // namespace ui
