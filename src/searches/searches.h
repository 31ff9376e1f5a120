#pragma once

// Searches in the combination tables: the base slab, the floor and ceiling coverings and the
// installation rooms, with the two largest-value queries they share.

#include <QString>
#include <QStringList>

#include <array>

struct AppContext;
struct ProjectState;

namespace searches {

// The largest distinct value of campo in tabla (rows meeting condicion, which is empty or starts
// with " WHERE ") that is not above limite and above 0; 0 when there is none. Null values and
// texts that spell no number never count; texts that spell a number count as that number.
int ValorMaximoHasta(AppContext &ctx, const QString &campo, int limite, const QString &tabla,
                     const QString &condicion);
// The largest value of campo over "SELECT DISTINCT " campo resto (resto starts with " FROM ");
// 0 when there is no row. Null values and texts that spell no number are passed over.
int ValorMaximo(AppContext &ctx, const QString &resto, const QString &campo);

// ---- Coverings page (step 15) ----------------------------------------------------------------

// Empties and fills Paso15_TextA(0..3): floor ARA, ALw and ceiling ARA, ALw of the intermediate
// storeys, the least coverings that meet one combination of every table searched for the
// separating walls chosen on steps 7 and 8 (a ceiling value a combination leaves empty asks
// nothing). All four show "---" when a table searched holds no combination for the walls: false
// then.
bool Paso15_RecubrimientosPL(AppContext &ctx);

// What the under-roof search found.
struct UnderRoofCoverings
{
    // False when a table searched holds no combination for the walls under the roof.
    bool found = true;
    // The roofs whose false ceiling sets the ceiling under the roof because the combinations ask
    // less of it (or nothing), and that ceiling's dBA; empty when none does.
    QStringList ceilingCountedBy;
    int countedCeiling = 0;
};
// Empties and fills Paso15_TextB(0..4) for the walls under the roof (steps 10 and 11), asking
// for the ceiling improvement when the tables leave it open. The slab under the under-roof
// storey carries the least coverings that meet one combination of every table of the walls it
// serves, those of steps 7 and 8 below it and those of steps 10 and 11 above, searched together;
// the ceiling under the roof is at least the false ceiling that a roof counts in its RA. A table
// without a combination for the walls shows "---" in cells 0 to 3.
UnderRoofCoverings Paso15_RecubrimientosBC(AppContext &ctx);

// ---- Installation rooms (step 17b) -----------------------------------------------------------

// Configuration "C" or "D" of tab 1..5: the floor covering RI_Diag_ARA and RI_Diag_ALw of the
// tab; without a row they keep their values. RI_Diag_Hallado of the tab says whether it found one.
void Paso17b_ConsultaRIDiag(AppContext &ctx, const QString &configuracion, int tab);
// The single-leaf RA key (dBA) under which a room next to a single-leaf envelope element finds
// its rows: the largest tabulated key not above the least favourable single-leaf RA RA1H_Desf;
// while no single-leaf element is chosen (RA1H_Desf holds no value), the lowest key, whose rows
// are the least favourable.
struct SingleLeafKey
{
    int key = 0;          // the key taken; 0 when none is
    int lowest = 0;       // the lowest key of the room's rows; 0 when they have none
    bool unknown = false; // no single-leaf element chosen: the lowest key was taken

    // The single-leaf RA is below every key of the room's rows: no row covers it.
    bool below() const { return !unknown && key == 0 && lowest != 0; }
};
// The key of configuration B (RI_Vert) for the slab type and the partition of the project.
SingleLeafKey verticalSingleLeafKey(AppContext &ctx);
// The key of configuration A in tabla for the wall type tipoMuro, the slab type and, under the
// roof, the roof element elemConstr.
SingleLeafKey combinationSingleLeafKey(AppContext &ctx, const QString &tabla, const QString &tipoMuro,
                                       const QString &elemConstr);

// Configuration B of tab 1..5: hoja 1 when the room adjoins a single-leaf envelope element (the
// rows of verticalSingleLeafKey), 2 when not; the floor and ceiling coverings RI_Vert_* of the
// tab. Without a row they keep their values; RI_Vert_Hallado of the tab says whether it found one.
void Paso17b_ConsultaRIVert(AppContext &ctx, int hoja, int tab);
// Whether Paso17b_ConsultaRIVert would find a row for the answer hoja; changes nothing.
bool anyVerticalRow(AppContext &ctx, int hoja);
// Configuration A of tab 1..5: the covering combinations of tabla ("RI_BC_Hori" or "RI_PL_Hori")
// for the wall type tipoMuro ("TIPO B" or "TRIPLE") and, under the roof, the roof element
// elemConstr (empty for "RI_PL_Hori"). The rows go to Paso17b_Comb[tab] and the chooser's
// Frame_Paso17b_Combo1(tab) lists them as "combinación nº 1", "combinación nº 2"...; when no row
// matches, both stay as they were.
void Paso17b_Combinaciones(AppContext &ctx, const QString &tabla, int tab, const QString &tipoMuro,
                           const QString &elemConstr);
// Whether Paso17b_Combinaciones would find any row; changes nothing.
bool anyCombination(AppContext &ctx, const QString &tabla, int tab, const QString &tipoMuro,
                              const QString &elemConstr);

// ---- Base slab (step 14) ---------------------------------------------------------------------

// The least RA (dBA) that the base slab needs for the separating wall chosen on step 7, 8, 10
// or 11; 10000 when the tables hold no combination for it. Each clears the slab-type flags
// Paso14_Admite_lho, _ubc, _ubh of the types its combinations do not offer (never sets them).
int RAForjado_Paso07(AppContext &ctx);
int RAForjado_Paso08(AppContext &ctx);
int RAForjado_Paso10(AppContext &ctx);
int RAForjado_Paso11(AppContext &ctx);
// What the wall chosen on step 7, 8, 10 or 11 asks of the base slab, by slab type (lho, ubc,
// ubh): whether its combinations admit the type, and the least RA (dBA) they ask of a slab of
// that type (10000 for a type not admitted); and, whatever the type, the least RA of the
// RAForjado_ functions.
struct SlabNeed
{
    std::array<bool, 3> admitted{};
    std::array<int, 3> leastRA{10000, 10000, 10000};
    int least = 10000;
};
SlabNeed slabNeed(AppContext &ctx, int paso);
// What the combinations of a wall step (7, 8, 10 or 11) ask of the base slab whatever wall is
// chosen there: the least RA any row of any table the step could search asks of a slab of a type
// the catalogue's base slabs have (10000 when none does), and whether a base slab of the catalogue
// reaches some row of its type. Not reached: no wall of the step can be met by a slab of this
// catalogue.
struct AnyWallNeed
{
    int least = 10000;
    bool reached = false;
};
AnyWallNeed anyWallNeed(AppContext &ctx, int paso);
// The slab types in the order of SlabNeed's arrays, as the catalogue's temp column names them,
// and the project's flags of the types that the walls admit.
const std::array<QString, 3> &slabTypeNames();
std::array<bool *, 3> slabTypeFlags(ProjectState &s);

} // namespace searches
