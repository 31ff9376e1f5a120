/*
 * Binds five fields of the export state to the registry under their member names; the last
 * export's results, such as files and failure, stay unbound.
 */
#include "reports/exportstate.h"

#include "shell/stateregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace reports {

void registerExportState(StateRegistry &registry, const ExportState &state)
{
    registry.bind(u"ModoSalida"_s, state.ModoSalida);
    registry.bind(u"RutaBaseBmp"_s, state.RutaBaseBmp);
    registry.bind(u"TipoInforme"_s, state.TipoInforme);
    registry.bind(u"GrosorLinea"_s, state.GrosorLinea);
    registry.bind(u"NumPagina"_s, state.NumPagina);
}

} // namespace reports
