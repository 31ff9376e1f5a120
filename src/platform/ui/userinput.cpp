#include "platform/ui/userinput.h"

#include "platform/ui/form.h"

namespace ui {

namespace {
int depth = 0; // inputs being handled, the outermost first (GUI thread only)
} // namespace

UserInput::UserInput(const Control &control)
{
    // Counted before the gate runs, so that the window it may show takes its own inputs.
    if (depth++ > 0)
        return;
    const Form *form = control.form();
    if (!form || !form->inputGate().enter)
        return;
    try {
        m_admitted = form->inputGate().enter();
    } catch (...) {
        --depth; // no destructor runs for this input
        throw;
    }
    if (m_admitted)
        m_leave = form->inputGate().leave; // a copy: the input may close the window
}

UserInput::~UserInput()
{
    if (m_leave)
        m_leave();
    --depth;
}

} // namespace ui
