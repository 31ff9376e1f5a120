#pragma once

// The requirements the availability queries work out, kept for the chooser pages, the searches
// and the reports. Every value starts at 0 (false); each query overwrites what it computes.
// Per-tab arrays are indexed by the tab (facades 1..10, the other elements 1..5). The wall RA
// lists hold values from element 1 in the order found, 0 = empty; a list filled with 1 means
// "no requirement" (every catalogue wall of that type passes). Element 0 is never used.

#include "queries/struck.h"

#include <QString>

#include <array>
#include <vector>

class StateRegistry;

// A wall the combination tables admit on a separating-wall step: its tabulated RA and the least
// mass they ask of a wall of that RA (0: the tables ask no mass).
struct TabulatedWall
{
    int ra = 0;
    int mass = 0;

    bool operator==(const TabulatedWall &) const = default;
};

struct Requirements
{
    // Step 2, facades: required D2m,nT,Atr (with the aircraft increase) and minimum RA per tab.
    std::array<int, 11> Paso02_D2m_nT_Atr{};
    std::array<int, 11> Paso02_RA_Minimo{};
    // Day noise level and D2m,nT,Atr before the aircraft increase of the last facade computed.
    int Paso00_Ld = 0;
    int D2m_nT_Atr_SinAeronaves = 0;
    // The Ld the last facade's requirement was classified on: the area's level, or the typed
    // number itself (60.4, where Paso00_Ld keeps 60). What the reports print as the site's Ld.
    double ldAsClassified = 0;
    // Step 0: why its noise answers cannot be designed for (queries::noiseBeyondCatalogue), as its
    // answers last left it; the step is not complete while it holds a text.
    QString noiseBeyondCatalogue;
    // The highest minimum RA of a facade tab that some facade of the catalogue meets (step 0's
    // check); -1 until read.
    int highestFacadeMinimumMet = -1;
    // Step 6, floors over outdoor air: the required D2m,nT,Atr (with the aircraft increase), that
    // of a facade not onto a quiet zone for the site's Ld (the bedrooms' value), whichever facade
    // came last.
    int Paso06_D2m_nT_Atr = 0;

    // Step 3, roofs.
    std::array<int, 6> Paso03_D2m_nT_Atr{};
    std::array<int, 6> Paso03_RA_Minimo{};
    // Steps 4 and 5: fixed requirement 47 (step 4's is set by its chooser page).
    std::array<int, 6> Paso04_RA_Minimo{};
    std::array<int, 6> Paso05_RA_Minimo{};

    // Step 7, separating walls between dwellings. *_RA_Asignado: the tabulated single-leaf
    // facade value used (0 = none).
    int Paso07_PV03_RA_Asignado = 0;
    std::array<int, 5> Paso07_Consulta1_PV03_Ra_Pared{};
    int Paso07_PV04y5_RA_Asignado = 0;
    std::array<int, 5> Paso07_Consulta1_PV04y5_Ra_Pared{};
    int Paso07_PV02noZC_RA_Asignado = 0;
    std::array<int, 3> Paso07_Consulta1_PV02noZC_Ra_Pared{};
    int Paso07_PV02siZC_RA_Asignado = 0; // tall buildings only
    std::array<int, 3> Paso07_Consulta1_PV02siZC_Ra_Pared{};

    // Step 8, separating walls towards common zones.
    int Paso08_PV03_RA_Asignado = 0;
    std::array<int, 5> Paso08_Consulta1_PV03_Ra_Pared{};
    int Paso08_PV04y5_RA_Asignado = 0;
    std::array<int, 4> Paso08_Consulta1_PV04y5_Ra_Pared{};
    int Paso08_Consulta1_PV02_Ra_Pared = 0;

    // Step 10, separating walls between dwellings under the roof. *_RA_Cub_Asignado: the
    // tabulated roof value used (0 = none).
    int Paso10_PV03_RA_Asignado = 0;
    int Paso10_PV03_RA_Cub_Asignado = 0;
    std::array<int, 5> Paso10_Consulta1_PV03_Ra_Pared{};
    int Paso10_PV04y5_RA_Asignado = 0;
    int Paso10_PV04y5_RA_Cub_Asignado = 0;
    std::array<int, 4> Paso10_Consulta1_PV04y5_Ra_Pared{};
    int Paso10_PV02noZC_RA_Asignado = 0;
    int Paso10_PV02noZC_RA_Cub_Asignado = 0;
    std::array<int, 3> Paso10_Consulta1_PV02noZC_Ra_Pared{};
    int Paso10_PV02siZC_RA_Asignado = 0; // tall buildings only
    int Paso10_PV02siZC_RA_Cub_Asignado = 0;
    std::array<int, 3> Paso10_Consulta1_PV02siZC_Ra_Pared{};

    // Step 11, separating walls towards common zones under the roof.
    int Paso11_PV03_RA_Asignado = 0;
    int Paso11_PV03_RA_Cub_Asignado = 0;
    std::array<int, 5> Paso11_Consulta1_PV03_Ra_Pared{};
    int Paso11_PV04y5_RA_Asignado = 0;
    int Paso11_PV04y5_RA_Cub_Asignado = 0;
    std::array<int, 4> Paso11_Consulta1_PV04y5_Ra_Pared{};
    int Paso11_PV02_RA_Asignado = 0; // never set; printed by the trace only
    int Paso11_PV02_RA_Cub_Asignado = 0;
    int Paso11_Consulta1_PV02_Ra_Pared = 0;

    // The PV02 walls each separating-wall step's tables admit, with the least mass they ask of
    // each: steps 7 and 10 by the answer to the shared-wall question ([0] no, [1] yes), steps 8
    // and 11 in [0].
    std::array<std::array<std::vector<TabulatedWall>, 2>, 12> pv02Walls{};

    // Why a tab (a separating-wall step) offers no solution type: the note its step shows while
    // every type button stays struck through; empty while the catalogue offers some type. The
    // separating walls are indexed by step (7, 8, 10, 11).
    std::array<QString, 11> facadesNothingOffered{};
    std::array<QString, 6> roofsNothingOffered{};
    std::array<QString, 6> partyWallsNothingOffered{};
    std::array<QString, 12> wallsNothingOffered{};
    // Why each struck type of a tab is struck, by step (2 to 6, the separating walls 7, 8, 10 and
    // 11 and the partitions 13 in tab 0, the installation rooms 18) and tab: the note beside the
    // types tells those in view, while no note above is shown.
    std::array<std::array<queries::StruckTypes, 11>, 19> struck{};

    // Step 6: the minimum RA of the floor over outdoor air of each tab, when it was answered.
    std::array<int, 6> Paso06_RA_Minimo{};

    // Whether steps 7, 8, 10 and 11 had been reached when the base slab was chosen; written by
    // the base-slab page, read by its chooser page.
    bool Paso07_Habilitado = false;
    bool Paso08_Habilitado = false;
    bool Paso10_Habilitado = false;
    bool Paso11_Habilitado = false;
};

namespace queries {
// Registers every variable above by its program name (e.g. "Paso02_RA_Minimo",
// "Paso07_Consulta1_PV03_Ra_Pared").
void registerRequirements(StateRegistry &registry, const Requirements &req);
} // namespace queries
