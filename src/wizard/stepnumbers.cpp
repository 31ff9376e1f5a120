/*
 * Finds a step's number by the step's place in numberSteps: step 10 is the fourth entry and uses
 * slot 3. Both lookups give null for a step not listed, which the text readers turn into an empty
 * string.
 */
#include "wizard/stepnumbers.h"

#include <algorithm>

namespace {

int slot(int paso)
{
    const auto found = std::find(numberSteps.begin(), numberSteps.end(), paso);
    return found == numberSteps.end() ? -1 : int(found - numberSteps.begin());
}

} // namespace

StepNumber *StepNumbers::of(int paso)
{
    const int i = slot(paso);
    return i < 0 ? nullptr : &m_numbers[std::size_t(i)];
}

const StepNumber *StepNumbers::of(int paso) const
{
    const int i = slot(paso);
    return i < 0 ? nullptr : &m_numbers[std::size_t(i)];
}

QString StepNumbers::refusal(int paso) const
{
    const StepNumber *n = of(paso);
    return n ? n->refusal : QString();
}

QString StepNumbers::held(int paso) const
{
    const StepNumber *n = of(paso);
    return n ? n->held : QString();
}
