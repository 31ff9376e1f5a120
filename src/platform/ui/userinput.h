#pragma once

// One input of the user (a click, a key, a pick, a tab): numbered, and taken only where its control
// still takes it once the focus has moved there.

namespace ui {

class Control;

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
    // nothing: takeFocus does.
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

    // The number of the outermost input being handled (from 1; 0 while none is). The inputs taken
    // inside it, in a modal window it opened, are part of it and carry its number.
    static unsigned long long current();

private:
    const Control &m_control;
};

} // namespace ui
