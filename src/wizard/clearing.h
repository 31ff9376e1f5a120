#pragma once

#include <QString>

// What the program keeps while a change clears answers: whether a clearing is under way, and
// what the user agreed to lose in the input being handled.

struct ClearingState
{
    int depth = 0; // clearings under way: a reset runs handlers that clear again
    // The user input (ui::UserInput::current) in which the user agreed to clear steps from
    // agreedFirst on; 0 for none.
    unsigned long long agreedInput = 0;
    int agreedFirst = 20;
    // Clearings of answers the user was not asked about: a path that does not ask first is a
    // fault of the program, which the random-use test reports.
    int unasked = 0;
    QString question; // the last question asked ("PreguntaBorrado" in walks)
};
