#pragma once

// An envelope element as the chooser leaves it in the project: the type and RA of a tab of step 2
// (facades), 4 (party walls) or 5 (walls against the ground).

#include "steps/projectstate.h"

struct EnvelopeElement
{
    int step, tab, type, ra;
};

inline void chooseElement(ProjectState &s, const EnvelopeElement &e)
{
    const auto t = std::size_t(e.tab);
    (e.step == 2 ? s.Paso02_FC_Familia[t] : e.step == 4 ? s.Paso04_ME_Familia[t] : s.Paso05_MT_Familia[t]) = e.type;
    (e.step == 2 ? s.Paso02_FC_RA[t] : e.step == 4 ? s.Paso04_ME_RA[t] : s.Paso05_MT_RA[t]) = e.ra;
}
