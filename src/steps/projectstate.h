#pragma once

// The project state: what the chooser works out for each step and tab, and what the searches
// find. Every value starts at 0, empty or false; nothing is saved between runs. Per-tab arrays
// are indexed by the tab (facades 1..10, the other elements 1..5); element 0 is never used.
// Shown values (index 0 minimum, 1 mean, 2 maximum) describe the solution on display in the
// chooser; chosen values are what the user settled for a tab or step.

#include <QString>

#include <array>
#include <vector>

class StateRegistry;

using FacadeInts = std::array<int, 11>;  // facade tabs 1..10
using TabInts = std::array<int, 6>;      // tabs 1..5
using TabTexts = std::array<QString, 6>; // tabs 1..5
using Levels2 = std::array<int, 2>;      // minimum, mean
using Levels3 = std::array<int, 3>;      // minimum, mean, maximum

// One separating-wall step (7, 8, 10 or 11).
struct SeparatingWallState
{
    int PV_Familia = 0;
    Levels3 Masa_Pared_completa{};
    Levels3 RA_Pared_completa{};
    Levels3 Masa_Hoja{};
    Levels3 RA_Hoja{};
    int PV_m = 0;
    int PV_RA = 0;
    int m_Consulta = 0;
    int RA_Consulta = 0;
};

struct ProjectState
{
    // Step 2, facades. The shown values are kept per tab, so that a level chosen on one tab
    // never stores another tab's subtype.
    FacadeInts Paso02_FC_Familia{};
    std::array<Levels2, 11> Paso02_FC_Masa_Completa{};
    std::array<Levels2, 11> Paso02_FC_RA_Completa{};
    std::array<Levels2, 11> Paso02_FC_Masa_Hoja_Principal{};
    FacadeInts Paso02_FC_m{};
    FacadeInts Paso02_FC_RA{};
    FacadeInts Paso02_FC_m_HojaPrincipal{};

    // Step 3, roofs.
    TabInts Paso03_QB_Familia{};
    TabInts Paso03_QB_m{};
    TabInts Paso03_QB_RA{};
    TabTexts Paso03_QB_Elem_constr{};

    // Step 4, party walls.
    TabInts Paso04_ME_Familia{};
    std::array<Levels2, 6> Paso04_ME_Masa_Completa{};
    std::array<Levels2, 6> Paso04_ME_RA_Completa{};
    std::array<Levels2, 6> Paso04_ME_Masa_Hoja_Principal{};
    TabInts Paso04_ME_m{};
    TabInts Paso04_ME_RA{};
    FacadeInts Paso04_ME_m_HojaPrincipal{}; // tabs 1..5 used

    // Step 5, walls against the ground.
    TabInts Paso05_MT_Familia{};
    std::array<Levels2, 6> Paso05_MT_Masa_Completa{};
    std::array<Levels2, 6> Paso05_MT_RA_Completa{};
    TabInts Paso05_MT_m{};
    TabInts Paso05_MT_RA{};

    // Step 6, floors over outdoor air.
    TabInts Paso06_ST_Familia{};
    TabInts Paso06_ST_m{};
    TabInts Paso06_ST_RA{};

    // Steps 7, 8, 10, 11: separating walls, one wall per step.
    SeparatingWallState Paso07;
    SeparatingWallState Paso08;
    SeparatingWallState Paso10;
    SeparatingWallState Paso11;

    // Step 13, internal partitions.
    int Paso13_PV_Familia = 0;
    Levels3 Paso13_Masa_Pared_completa{};
    Levels3 Paso13_RA_Pared_completa{};
    int Paso13_PV_m = 0;
    int Paso13_PV_RA = 0;

    // Step 14, base floor slab.
    int Paso14_PH_Familia = 0;
    int Paso14_PH_RA = 0;
    int Paso14_PH_Lnw = 0;
    QString Paso14_PH_temp;
    bool Paso14_Admite_lho = false;
    bool Paso14_Admite_ubc = false;
    bool Paso14_Admite_ubh = false;

    // Step 17b, installation and activity rooms (tabs 1..5).
    TabInts Paso17b_Familia{};
    TabInts Paso17b_Tipo_Hori{}; // 6 under the roof with a roof value, 7 otherwise
    TabTexts Paso17b_Tabla_Hori{};
    TabTexts Paso17b_Elem_constr{};
    std::array<Levels3, 6> Paso17b_Masa_Pared_completa{};
    std::array<Levels3, 6> Paso17b_RA_Pared_completa{};
    std::array<Levels3, 6> Paso17b_Masa_Hoja{};
    std::array<Levels3, 6> Paso17b_RA_Hoja{};
    TabInts Paso17b_PV_m{};
    TabInts Paso17b_PV_RA{};
    // Rows c1..c10 (element 0 unused) of the combination table last queried for each tab;
    // any number of rows.
    using CombinationRow = std::array<QString, 11>;
    std::array<std::vector<CombinationRow>, 6> Paso17b_Comb{};
    // Columns c1..c10 (element 0 unused) of the combination chosen for each tab.
    std::array<CombinationRow, 6> Paso17b_c{};
    // The single-leaf RA key (dBA) of those rows and of the combination chosen from them; 0 for
    // rows of no single-leaf element.
    TabInts Paso17b_Comb_RA1H{};
    TabInts Paso17b_c_RA1H{};

    // The solution type each chooser page was last left with its accept button for, by step
    // (numbered as the completeness check numbers them, 20 for step 17b) and tab (0 on a page
    // without tabs); 0 from the page's next opening until it is accepted again.
    std::array<FacadeInts, 21> acceptedType{};

    SeparatingWallState &separatingWall(int paso);
};

namespace steps {
// Registers every variable above by its program name (e.g. "Paso02_FC_RA", "Paso07_PV_RA",
// "Paso17b_c1").
void registerProjectState(StateRegistry &registry, const ProjectState &state);
} // namespace steps
