/*
 * Publishes the computed acoustic requirements in a StateRegistry, each under the name of its
 * member in Requirements. One function walks the struct in step order: the noise level and the
 * envelope elements first, then the separating walls of steps 7, 8, 10 and 11, and last the flags
 * saying which of those steps had been reached. The queries write these members in ctx.req, and a
 * reader of the registry finds them by text. Nothing is calculated or changed here, since the
 * struct comes in as const.
 */
#include "queries/requirements.h"

#include "shell/stateregistry.h"

using namespace Qt::Literals::StringLiterals;

namespace queries {

// Each binding writes the name twice, as text and as member, and the compiler checks only the
// member. A renamed member therefore needs its text looked at too. The note texts, the struck
// types, the pv02Walls lists and highestFacadeMinimumMet get no binding.
void registerRequirements(StateRegistry &r, const Requirements &q)
{
    r.bind(u"Paso02_D2m_nT_Atr"_s, q.Paso02_D2m_nT_Atr);
    r.bind(u"Paso02_RA_Minimo"_s, q.Paso02_RA_Minimo);
    r.bind(u"Paso00_Ld"_s, q.Paso00_Ld);
    // This one is a double, because the level it holds can have decimals that the int bound above
    // it drops, such as 60.4 against 60.
    r.bind(u"ldAsClassified"_s, q.ldAsClassified);
    r.bind(u"D2m_nT_Atr_SinAeronaves"_s, q.D2m_nT_Atr_SinAeronaves);
    r.bind(u"Paso06_D2m_nT_Atr"_s, q.Paso06_D2m_nT_Atr);
    r.bind(u"Paso03_D2m_nT_Atr"_s, q.Paso03_D2m_nT_Atr);
    r.bind(u"Paso03_RA_Minimo"_s, q.Paso03_RA_Minimo);
    r.bind(u"Paso04_RA_Minimo"_s, q.Paso04_RA_Minimo);
    r.bind(u"Paso05_RA_Minimo"_s, q.Paso05_RA_Minimo);
    r.bind(u"Paso06_RA_Minimo"_s, q.Paso06_RA_Minimo);

    r.bind(u"Paso07_PV03_RA_Asignado"_s, q.Paso07_PV03_RA_Asignado);
    r.bind(u"Paso07_Consulta1_PV03_Ra_Pared"_s, q.Paso07_Consulta1_PV03_Ra_Pared);
    r.bind(u"Paso07_PV04y5_RA_Asignado"_s, q.Paso07_PV04y5_RA_Asignado);
    r.bind(u"Paso07_Consulta1_PV04y5_Ra_Pared"_s, q.Paso07_Consulta1_PV04y5_Ra_Pared);
    r.bind(u"Paso07_PV02noZC_RA_Asignado"_s, q.Paso07_PV02noZC_RA_Asignado);
    r.bind(u"Paso07_Consulta1_PV02noZC_Ra_Pared"_s, q.Paso07_Consulta1_PV02noZC_Ra_Pared);
    r.bind(u"Paso07_PV02siZC_RA_Asignado"_s, q.Paso07_PV02siZC_RA_Asignado);
    r.bind(u"Paso07_Consulta1_PV02siZC_Ra_Pared"_s, q.Paso07_Consulta1_PV02siZC_Ra_Pared);

    r.bind(u"Paso08_PV03_RA_Asignado"_s, q.Paso08_PV03_RA_Asignado);
    r.bind(u"Paso08_Consulta1_PV03_Ra_Pared"_s, q.Paso08_Consulta1_PV03_Ra_Pared);
    r.bind(u"Paso08_PV04y5_RA_Asignado"_s, q.Paso08_PV04y5_RA_Asignado);
    r.bind(u"Paso08_Consulta1_PV04y5_Ra_Pared"_s, q.Paso08_Consulta1_PV04y5_Ra_Pared);
    // Step 8 has a single PV02 value instead of a list, and no assigned facade RA beside it.
    r.bind(u"Paso08_Consulta1_PV02_Ra_Pared"_s, q.Paso08_Consulta1_PV02_Ra_Pared);

    // From step 10 on, the assigned values come in pairs, facade and roof (Cub), because these
    // walls stand under the roof.
    r.bind(u"Paso10_PV03_RA_Asignado"_s, q.Paso10_PV03_RA_Asignado);
    r.bind(u"Paso10_PV03_RA_Cub_Asignado"_s, q.Paso10_PV03_RA_Cub_Asignado);
    r.bind(u"Paso10_Consulta1_PV03_Ra_Pared"_s, q.Paso10_Consulta1_PV03_Ra_Pared);
    r.bind(u"Paso10_PV04y5_RA_Asignado"_s, q.Paso10_PV04y5_RA_Asignado);
    r.bind(u"Paso10_PV04y5_RA_Cub_Asignado"_s, q.Paso10_PV04y5_RA_Cub_Asignado);
    r.bind(u"Paso10_Consulta1_PV04y5_Ra_Pared"_s, q.Paso10_Consulta1_PV04y5_Ra_Pared);
    r.bind(u"Paso10_PV02noZC_RA_Asignado"_s, q.Paso10_PV02noZC_RA_Asignado);
    r.bind(u"Paso10_PV02noZC_RA_Cub_Asignado"_s, q.Paso10_PV02noZC_RA_Cub_Asignado);
    r.bind(u"Paso10_Consulta1_PV02noZC_Ra_Pared"_s, q.Paso10_Consulta1_PV02noZC_Ra_Pared);
    r.bind(u"Paso10_PV02siZC_RA_Asignado"_s, q.Paso10_PV02siZC_RA_Asignado);
    r.bind(u"Paso10_PV02siZC_RA_Cub_Asignado"_s, q.Paso10_PV02siZC_RA_Cub_Asignado);
    r.bind(u"Paso10_Consulta1_PV02siZC_Ra_Pared"_s, q.Paso10_Consulta1_PV02siZC_Ra_Pared);

    r.bind(u"Paso11_PV03_RA_Asignado"_s, q.Paso11_PV03_RA_Asignado);
    r.bind(u"Paso11_PV03_RA_Cub_Asignado"_s, q.Paso11_PV03_RA_Cub_Asignado);
    r.bind(u"Paso11_Consulta1_PV03_Ra_Pared"_s, q.Paso11_Consulta1_PV03_Ra_Pared);
    r.bind(u"Paso11_PV04y5_RA_Asignado"_s, q.Paso11_PV04y5_RA_Asignado);
    r.bind(u"Paso11_PV04y5_RA_Cub_Asignado"_s, q.Paso11_PV04y5_RA_Cub_Asignado);
    r.bind(u"Paso11_Consulta1_PV04y5_Ra_Pared"_s, q.Paso11_Consulta1_PV04y5_Ra_Pared);
    r.bind(u"Paso11_PV02_RA_Asignado"_s, q.Paso11_PV02_RA_Asignado);
    r.bind(u"Paso11_PV02_RA_Cub_Asignado"_s, q.Paso11_PV02_RA_Cub_Asignado);
    r.bind(u"Paso11_Consulta1_PV02_Ra_Pared"_s, q.Paso11_Consulta1_PV02_Ra_Pared);

    r.bind(u"Paso07_Habilitado"_s, q.Paso07_Habilitado);
    r.bind(u"Paso08_Habilitado"_s, q.Paso08_Habilitado);
    r.bind(u"Paso10_Habilitado"_s, q.Paso10_Habilitado);
    r.bind(u"Paso11_Habilitado"_s, q.Paso11_Habilitado);
}

} // namespace queries
