/*
 * Enters the installation-room results in the registry, one name for each whole per-tab array, so
 * the unused element 0 goes in with tabs 1 to 5.
 */
#include "searches/searchresults.h"

#include "shell/stateregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace searches {

void registerSearchResults(StateRegistry &registry, const SearchResults &results)
{
    // A field added to SearchResults stays unknown to the registry by name until it gets its own
    // line here.
    registry.bind(u"RI_Vert_ARA_Suelo"_s, results.RI_Vert_ARA_Suelo);
    registry.bind(u"RI_Vert_ALw_Suelo"_s, results.RI_Vert_ALw_Suelo);
    registry.bind(u"RI_Vert_ARA_Techo"_s, results.RI_Vert_ARA_Techo);
    registry.bind(u"RI_Vert_ALw_Techo"_s, results.RI_Vert_ALw_Techo);
    registry.bind(u"RI_Vert_Hallado"_s, results.RI_Vert_Hallado);
    registry.bind(u"RI_Vert_RA1H"_s, results.RI_Vert_RA1H);
    registry.bind(u"RI_Diag_ARA"_s, results.RI_Diag_ARA);
    registry.bind(u"RI_Diag_ALw"_s, results.RI_Diag_ALw);
    registry.bind(u"RI_Diag_Hallado"_s, results.RI_Diag_Hallado);
}

} // namespace searches
