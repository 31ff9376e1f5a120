#include "platform/ui/userinput.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace ui {

namespace {
// GUI thread only.
int entered = 0;     // inputs being handled that entered a gate
bool asking = false; // a gate is asked now: the window it shows takes its own inputs
int depth = 0;       // inputs being handled, the outermost one included
unsigned long long number = 0; // of the outermost input being handled
unsigned long long last = 0;   // the last number given
} // namespace

UserInput::UserInput(const Control &control, unsigned long long pressed)
    : m_control(control)
{
    if (depth++ == 0)
        number = pressed != 0 ? pressed : ++last;
    if (const Form *form = control.form())
        m_failed = form->inputGate().failed; // a copy: the input may close the window
}

bool takesInput(const Control &control)
{
    if (!control.isShownToUser() || !control.isEnabledForUser())
        return false;
    if (control.kind() == Kind::ImageOption && static_cast<const ImageOption &>(control).value() == 2)
        return false;
    const Form *form = control.form();
    return !form || !form->onTakesInput || form->onTakesInput(control);
}

bool UserInput::takeFocus()
{
    if (asking)
        return true;
    Form *form = m_control.form();
    m_refused = form && !form->moveFocus(m_control);
    if (!m_refused && !takesInput(m_control)) {
        m_refused = true;
        m_control.inputRefused();
    }
    return !m_refused;
}

bool UserInput::admit()
{
    m_admitted = false;
    if (m_refused)
        return false;
    m_admitted = true;
    Form *form = m_control.form();
    if (!form || asking)
        return true;
    const InputGate &gate = form->inputGate();
    if (gate.asks && !gate.asks(m_control))
        return true;
    if (entered > 0) {
        if (gate.again)
            m_admitted = gate.again();
        return m_admitted;
    }
    if (!gate.enter)
        return true;
    asking = true;
    try {
        m_admitted = gate.enter();
    } catch (...) {
        asking = false;
        m_admitted = false;
        throw;
    }
    asking = false;
    if (m_admitted) {
        m_leave = gate.leave;
        m_entered = true;
        ++entered;
    }
    return m_admitted;
}

UserInput::~UserInput()
{
    if (m_entered)
        --entered;
    if (m_leave)
        m_leave();
    if (--depth == 0)
        Form::inputDone();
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
