#pragma once

// What the installation-room searches found, per step-17b tab 1..5 (element 0 unused). A value
// changes only when its tab's search finds a row; nothing else clears it. Whether the tab's last
// search found one is kept beside: without it the values are none of the room's.

#include <array>

class StateRegistry;

struct SearchResults
{
    using TabValues = std::array<int, 6>;
    using TabFlags = std::array<bool, 6>;

    // Configuration B: floor covering and false ceiling.
    TabValues RI_Vert_ARA_Suelo{};
    TabValues RI_Vert_ALw_Suelo{};
    TabValues RI_Vert_ARA_Techo{};
    TabValues RI_Vert_ALw_Techo{};
    TabFlags RI_Vert_Hallado{};
    // The single-leaf RA key (dBA) of the row the values were found in; 0 for a row of no
    // single-leaf element.
    TabValues RI_Vert_RA1H{};
    // Configurations C and D: floor covering.
    TabValues RI_Diag_ARA{};
    TabValues RI_Diag_ALw{};
    TabFlags RI_Diag_Hallado{};
};

namespace searches {
// Registers every value above by its program name ("RI_Vert_ARA_Suelo" ...).
void registerSearchResults(StateRegistry &registry, const SearchResults &results);
} // namespace searches
