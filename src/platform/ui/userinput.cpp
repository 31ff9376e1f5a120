/*
 * Numbers the user's inputs and decides whether a control still takes one after the focus has
 * moved. A UserInput lives while its input is handled; nested ones raise the shared depth and keep
 * the outermost number.
 */
#include "platform/ui/userinput.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace ui {

namespace {
// GUI thread only.
int depth = 0;                 // inputs being handled, the outermost one included
unsigned long long number = 0; // of the outermost input being handled
unsigned long long last = 0;   // the last number given
} // namespace

UserInput::UserInput(const Control &control, unsigned long long pressed)
    : m_control(control)
{
    // A release given 7 carries 7 again and leaves `last` alone; a nested input ignores `pressed`.
    if (depth++ == 0)
        number = pressed != 0 ? pressed : ++last;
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
    Form *form = m_control.form();
    if (form && !form->moveFocus(m_control))
        return false;
    if (!takesInput(m_control)) {
        m_control.inputRefused();
        return false;
    }
    return true;
}

UserInput::~UserInput()
{
    // The depth is already 0 when inputDone runs, so current() gives 0 inside it.
    if (--depth == 0)
        Form::inputDone();
}

unsigned long long UserInput::current()
{
    return depth > 0 ? number : 0;
}

} // namespace ui
