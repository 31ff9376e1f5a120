#include "platform/ui/userinput.h"

#include "platform/ui/form.h"

namespace ui {

namespace {
// GUI thread only.
int entered = 0;     // inputs being handled that entered a gate
bool asking = false; // a gate is asked now: the window it shows takes its own inputs
} // namespace

UserInput::UserInput(const Control &control)
{
    const Form *form = control.form();
    if (!form || asking)
        return;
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
