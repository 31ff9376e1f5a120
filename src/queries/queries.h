#pragma once

// The solution availability queries: each works out the acoustic requirement of a step (and
// tab) and sets the step's solution-type buttons to 0 when the solutions database has a
// qualifying solution of that type, to 2 when it has none. The requirements they keep live in
// ctx.req (queries/requirements.h). While Form1's Debuger is on, each appends its trace block.

#include "queries/requirements.h"

#include <QString>
#include <QStringList>

struct AppContext;

namespace queries {

// Step 0: why its noise answers cannot be designed for. The requirement they give a facade not
// onto a quiet zone (D2m,nT,Atr with the aircraft increase) is above the highest one that some
// facade of the catalogue reaches, on a facade without openings (the least it asks): the text
// gives the requirement, what decides it and that highest one. Empty while a facade reaches it,
// and while neither the Ld nor the acoustic area is answered.
QString noiseBeyondCatalogue(AppContext &ctx);
// Whether two Ld typed ask the same of every element the design has: the same D2m,nT,Atr band
// for its facades not onto a quiet zone, roofs and floors over outdoor air, and the same band of
// the Ld 10 dBA lower for its facades onto a quiet zone (each element answered "Si"). Without an
// element of the full Ld, its band may move where step 0's check of the catalogue's reach does
// not (noiseBeyondCatalogue). A change from one to the other keeps every requirement and what
// follows from them.
bool ldSetsTheSame(AppContext &ctx, double held, double edited);
// The Ld step 0 holds, retyped within its bands, becomes the design's: the value the reports print,
// the notes that quote it and the requirement a floor over outdoor air answered later takes.
void ldRetyped(AppContext &ctx);

// Step 2, one facade tab (1..10): zona is the list index of Paso00_combo01, tipo that of the
// tab's Paso02_Combo01 (0 a facade to a quiet zone or courtyard). A requirement above 47 dB
// (which step 0 does not let through) is told, and step 0 selected, every answer kept.
void Consulta_Paso02(AppContext &ctx, int tab, int zona, int tipo);
// Step 3, one roof tab (1..5). A requirement the minimum-RA table does not hold (above 47 dB)
// is refused as the facade's is.
void Consulta_Paso03(AppContext &ctx, int tab, int zona);
// Step 4, one party-wall tab (1..5): fixed requirement 47.
void Consulta_Paso04(AppContext &ctx, int tab);
// Step 5, one ground-wall tab (1..5): fixed requirement 47 on tall and semi-detached buildings,
// none on the others; a type the catalogue has no subtype of that reaches it is struck, and the
// tab's note says why.
void Consulta_Paso05(AppContext &ctx, int tab);
// Step 6, one floor tab: SA01 is offered when the catalogue has a floor that reaches the minimum
// RA of an opaque element without openings for the site's D2m,nT,Atr; the tab's note says so.
void Consulta_Paso06(AppContext &ctx, int tab);
// Step 6: the RA the floor over outdoor air needs and where it comes from (table 2.1 at the
// site's Ld, the aircraft increase, a facade without openings). Empty while the facades have not
// given the floor its D2m,nT,Atr.
QString outdoorFloorRequirement(AppContext &ctx);

// Separating-wall steps. clase is the room-depth class: 1, 2 or 3 from the typed depth, 4 when
// no protected room faces the wall.
void Consulta_Paso07(AppContext &ctx, int clase);          // tall buildings
void Consulta_Paso07_Adosados(AppContext &ctx, int clase); // every other building type
void Consulta_Paso08(AppContext &ctx, int clase);
void Consulta_Paso10(AppContext &ctx, int clase);          // tall buildings
void Consulta_Paso10_Adosados(AppContext &ctx, int clase); // every other building type
void Consulta_Paso11(AppContext &ctx, int clase);
// The query of step paso (7, 8, 10 or 11) for the building type.
void consultWallStep(AppContext &ctx, int paso, int clase);

// Steps 7 and 10 of a tall building: whether the PV02 asks if the wall towards the common zone
// will be a PV02 too, that is whether the catalogue has walls for either answer.
bool sharedWallQuestion(AppContext &ctx, int paso);
// A separating-wall step answered "Sí" whose depth gives no class (none typed, or below 2.5 m):
// every section is struck, and the step's note says why.
void depthWanted(AppContext &ctx, int paso);
// Partition type 1 of a tall building wants a PV02 on every separating-wall step reached: what to
// choose for it ("Elija la PV02 en los pasos 7 y 8 …"), or why that cannot be done as the steps
// stand; `remedy` empty when it cannot.
struct PV02Everywhere
{
    QString why;
    QString remedy;
};
PV02Everywhere pv02Everywhere(AppContext &ctx);

// Step 13, run on every entry into the step: which partition types are offered, and their faces.
void Consulta_Paso13(AppContext &ctx);

// Whether the separating wall chosen on step 7 (step 10) admits partition type 1 (leaf BC14).
bool AdmiteTabique1_Paso07(AppContext &ctx);
bool AdmiteTabique1_Paso10(AppContext &ctx);
// Whether the separating walls chosen admit the leaf BC14: the step-7 wall, and the step-10 wall
// where the building has a roof value.
bool bc14Admitted(AppContext &ctx);
// Whether the interior partitions of a semi-detached house meet a PV02 separating wall: one is
// chosen on step 7 or 10, reached. They then carry elastic bands or reach more than 42 dBA.
bool partitionsMeetPV02(AppContext &ctx);

// "QB12": the roof type of the step-3 tab that gave the least favourable roof; empty for none.
QString leastFavourableRoof(AppContext &ctx);

// "FC03", "QB12", "ME05", "MT 01": the code of solution type n (1..99) of a step's buttons.
QString typeCode(const QString &prefix, int n);

// The minimum RA (dBA) of a facade or roof for a D2m,nT,Atr, with or without openings; 0 when
// the value is not a row of the table.
int TablaRAMinimo(int d2m, bool withOpenings);

// What roof type n (1..15) adds to its catalogue RA on building type 0..3 (-1 none): the light
// ceramic-board roofs QB13 to QB15 take 3 dBA from the false ceiling that the coverings step
// gives the storey under the roof (an improvement of 3 or 8 dBA), which only the types that walk
// that step have: tall and semi-detached buildings. Elsewhere a roof stands on its own RA.
int roofCeilingCredit(int roofType, int buildingType);
// The filter of roof type n for a minimum RA on that building type: " AND RA >= 42" or
// " AND (RA + 3) >= 42".
QString roofRequirementTerm(int roofType, int buildingType, int minimum);
// The false ceiling under the roof that the roofs chosen on step 3 count in their RA: its dBA
// (0 when no roof counts one) and the codes of those roofs ("QB14").
struct CountedRoofCeiling
{
    int dBA = 0;
    QStringList roofs;
};
CountedRoofCeiling countedRoofCeiling(AppContext &ctx);

} // namespace queries
