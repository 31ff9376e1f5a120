#include "platform/ui/userinput.h"

#include "platform/ui/form.h"

namespace ui {

namespace {
// GUI thread only.
int entered = 0;     // inputs being handled that entered a gate
bool asking = false; // a gate is asked now: the window it shows takes its own inputs
int depth = 0;       // inputs being handled, the outermost one included
unsigned long long number = 0; // of the outermost input being handled
unsigned long long last = 0;   // the last number given

void begin(unsigned long long pressed)
{
    if (depth++ == 0)
        number = pressed != 0 ? pressed : ++last;
}
} // namespace

UserInput::UserInput(const Control &control)
{
    begin(0);
    try {
        admit(control, true);
    } catch (...) {
        --depth; // no destructor follows
        throw;
    }
}

UserInput::UserInput(const Control &control, unsigned long long pressed)
{
    begin(pressed);
    try {
        admit(control, false);
    } catch (...) {
        --depth; // no destructor follows
        throw;
    }
}

void UserInput::admit(const Control &control, bool takesFocus)
{
    Form *form = control.form();
    if (!form || asking)
        return;
    if (takesFocus && !form->moveFocus(control)) {
        m_admitted = false; // the box the focus was in keeps it
        return;
    }
    const InputGate &gate = form->inputGate();
    m_failed = gate.failed; // a copy: the input may close the window
    if (gate.asks && !gate.asks(control))
        return;
    if (entered > 0) {
        if (gate.again)
            m_admitted = gate.again();
        return;
    }
    if (!gate.enter)
        return;
    asking = true;
    try {
        m_admitted = gate.enter();
    } catch (...) {
        asking = false;
        throw;
    }
    asking = false;
    if (m_admitted) {
        m_leave = gate.leave;
        m_entered = true;
        ++entered;
    }
}

UserInput::~UserInput()
{
    if (m_entered)
        --entered;
    if (m_leave)
        m_leave();
    --depth;
}

unsigned long long UserInput::current()
{
    return depth > 0 ? number : 0;
}

void UserInput::run(const std::function<void()> &handler) const
{
    try {
        handler();
    } catch (...) {
        if (!m_failed)
            throw;
        m_failed(std::current_exception());
    }
}

} // namespace ui
