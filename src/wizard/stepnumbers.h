#pragma once

// The numbers a step holds and can refuse: step 0's Ld and the room depth of the separating-wall
// steps 7, 8, 10 and 11. Each box shows what the user typed; the step decides for the number it
// holds, which every check, note, question and search of the step reads here, and tells why it
// refuses the one in the box while it does. The number box writes `held`; the refusal is written
// and the lock it sets is decided in wizard/numberlock.cpp.

#include <QString>

#include <array>

// The steps with a number box, in step order.
inline constexpr std::array<int, 5> numberSteps{0, 7, 8, 10, 11};

struct StepNumber
{
    QString held;    // the number the step decided for, as its box held it
    QString refusal; // why the step refuses the number its box shows; empty while it takes it
};

class StepNumbers
{
public:
    // The number of step paso; null for a step without one.
    StepNumber *of(int paso);
    const StepNumber *of(int paso) const;
    // Why step paso refuses the number in its box; empty for none, or a step without a number.
    QString refusal(int paso) const;
    bool refuses(int paso) const { return !refusal(paso).isEmpty(); }
    // The number step paso holds; empty for none, or a step without a number.
    QString held(int paso) const;

private:
    std::array<StepNumber, numberSteps.size()> m_numbers{}; // by the place of the step in numberSteps
};
