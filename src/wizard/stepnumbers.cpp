#include "wizard/stepnumbers.h"

namespace {

int slot(int paso)
{
    switch (paso) {
    case 0: return 0;
    case 7: return 1;
    case 8: return 2;
    case 10: return 3;
    case 11: return 4;
    default: return -1;
    }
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
