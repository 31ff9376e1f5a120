#include "cataloguecheck/rules.h"

#include "searches/combinationtables.h"
#include "searches/searches.h"

#include <QHash>

#include <span>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

namespace {

// A query that reads another column adds it here; the catalogue layouts are described in
// data/schema.sql. The combination tables' unread columns (reserved or printed only) are left out,
// so that a catalogue without them still runs.
constexpr RequiredTable tables[] = {
    {u"Descripciones_Fachadas",
     u"Codigo_solucion_tipo Hoja_Principal Hoja_Secundaria temp Codigo_subtipos "
     u"Masa_Completa_Minima Masa_Completa_Media RA_completa_Minima RA_completa_Media "
     u"Masa_Hoja_Principal_Minima Masa_Hoja_Principal_Media"},
    {u"Descripciones_Cubiertas", u"Codigo_solucion_tipo Soportes_resistentes Codigo_subtipos m RA elem_constr"},
    {u"Descripciones_Medianerias",
     u"Codigo_solucion_tipo Hoja_Principal Hoja_Secundaria Codigo_subtipos Masa_Completa_Minima "
     u"Masa_Completa_Media RA_completa_Minima RA_completa_Media Masa_Hoja_Principal_Minima "
     u"Masa_Hoja_Principal_Media"},
    {u"Descripciones_Muros_Cto_Terreno",
     u"Codigo_solucion_tipo HP HI Codigo_subtipos Masa_Completa_Minima Masa_Completa_Media "
     u"RA_completa_Minima RA_completa_Media"},
    {u"Descripciones_Suelos_Cto_Aire_ext", u"Codigo_solucion_tipo Soportes_resistentes Codigo_subtipos m RA"},
    {u"Descripciones_Part_hori", u"Soportes_resistentes Codigo_subtipos m RA Lnw temp"},
    {u"Descripciones_Part_vert",
     u"Codigo_solucion_tipo H1 H2 H3 Codigo_subtipos Masa_Pared_completa_Minima "
     u"Masa_Pared_completa_Media Masa_Pared_completa_Maximo RA_Pared_completa_Minima "
     u"RA_Pared_completa_Media RA_Pared_completa_Maximo Masa_H1_Minima Masa_H1_Media Masa_H1_Maxima "
     u"RA_H1_Minima RA_H1_Media RA_H1_Maxima Masa_H2_Minima Masa_H2_Media Masa_H2_Maxima "
     u"RA_H2_Minima RA_H2_Media RA_H2_Maxima"},
    {u"01_AL_PL_Aviv_F2H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"02_AL_PL_Aviv_F1H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"03_AL_PL_Bviv_F2H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo41"},
    {u"04_AL_PL_Bviv_F1H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo20 Campo28"},
    {u"05_AL_PL_Cviv_F2H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"06_AL_PL_Cviv_F1H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"07_AL_PL_CvivSizcC_F2H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"08_AL_PL_CvivSizcC_F1H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"09_AL_PL_Azc_F2H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"10_AL_PL_Azc_F1H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"11_AL_PL_Bzc_F2H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo28"},
    {u"12_AL_PL_Bzc_F1H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo20 Campo28"},
    {u"13_AL_PL_Czc_F1y2H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo18"},
    {u"14_AL_BC_Aviv_F2H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo29"},
    {u"15_AL_BC_Aviv_F1H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo21 "
     u"Campo29"},
    {u"16_AL_BC_Bviv_F2H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo32"},
    {u"17_AL_BC_Bviv_F1H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo24 Campo32"},
    {u"18_AL_BC_Cviv_F2H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo29"},
    {u"19_AL_BC_Cviv_F1H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo21 Campo29"},
    {u"20_AL_BC_CvivSizcC_F2H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo29"},
    {u"21_AL_BC_CvivSizcC_F1H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo21 Campo29"},
    {u"22_AL_BC_Azc_F2H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo29"},
    {u"23_AL_BC_Azc_F1H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo21 "
     u"Campo29"},
    {u"24_AL_BC_Bzc_F2H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo32"},
    {u"25_AL_BC_Bzc_F1H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo24 Campo32"},
    {u"26_AL_BC_Czc_F1y2H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo22"},
    {u"27_AD_PL_Aviv_F2H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"28_AD_PL_Aviv_F1H", u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"29_AD_PL_Bviv_F2H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo28"},
    {u"30_AD_PL_Bviv_F1H", u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo20 Campo28"},
    {u"31_AD_PL_Cviv_F2H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo25"},
    {u"32_AD_PL_Cviv_F1H", u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo17 Campo25"},
    {u"33_AD_BC_Aviv_F2H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo29"},
    {u"34_AD_BC_Aviv_F1H",
     u"Campo2 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 Campo21 "
     u"Campo29"},
    {u"35_AD_BC_Bviv_F2H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo32"},
    {u"36_AD_BC_Bviv_F1H",
     u"Campo2 Campo8 Campo11 Campo12 Campo13 Campo14 Campo15 Campo16 Campo18 Campo19 Campo20 "
     u"Campo24 Campo32"},
    {u"37_AD_BC_Cviv_F2H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo29"},
    {u"38_AD_BC_Cviv_F1H",
     u"Campo2 Campo3 Campo5 Campo8 Campo9 Campo10 Campo11 Campo12 Campo13 Campo15 Campo16 Campo17 "
     u"Campo21 Campo29"},
    {u"RI_Vert", u"Campo1 Campo2 Campo3 Campo4 Campo5 Campo6 Campo7"},
    {u"RI_Diag", u"Campo1 Campo2 Campo3 Campo4"},
    {u"RI_PL_Hori", u"Campo1 Campo2 Campo3 Campo4 c1 c2 c3 c4 c5 c6 c7 c8 c9 c10"},
    {u"RI_BC_Hori", u"Campo1 Campo2 Campo3 Campo4 Campo5 c1 c2 c3 c4 c5 c6 c7 c8 c9 c10"},
};

// The values a real element can have. Each range lies clear of the program's markers: 0 stands
// for "not chosen" or "no value" in the values of a step, 10000 for "no such element" (least
// favourable RA, slab requirement), and a least favourable single-leaf RA below 1000 for "a
// single-leaf element exists".
constexpr Range soundLevel{10, 120};  // RA and RA,tr in dBA, Lnw in dB; the single-leaf keys are RA values
constexpr Range surfaceMass{5, 2000}; // kg/m2
constexpr Range improvement{0, 50};   // a covering's or false ceiling's ARA (dBA) and ALw (dB)
constexpr Range depthClass{1, 3};     // the room-depth classes of the combination tables
constexpr Range anyText{0, 0};        // unused by the texts' needs

struct ValueRule
{
    const char16_t *table;
    const char16_t *columns; // separated by blanks
    Need need;
    Range range;
    const char16_t *rows = nullptr; // the rows the queries read these columns in; none: every row
};

// The texts the program compares as written (in its queries, its lists and their look-ups): a
// blank at either end or a hidden character anywhere would make a text another one. A row without
// its subtype code, or without a key its search looks it up by, is one the program never reaches;
// the texts a chooser page lists are there in the rows of the types it lists them for (Listed,
// from the page's lists). The combination tables' texts, the slab type and the roof element,
// follow from their layouts. A slab type the searches do not know would drop its slabs and
// combinations from step 12 without a word.
constexpr ValueRule comparedTexts[] = {
    {u"Descripciones_Fachadas", u"Hoja_Principal Hoja_Secundaria temp", Need::Compared, anyText},
    {u"Descripciones_Fachadas", u"Codigo_subtipos", Need::Text, anyText},
    {u"Descripciones_Cubiertas", u"Soportes_resistentes", Need::Compared, anyText},
    {u"Descripciones_Cubiertas", u"Codigo_subtipos", Need::Text, anyText},
    // The element names the roof's rows in the tables under the roof.
    {u"Descripciones_Cubiertas", u"elem_constr", Need::Text, anyText},
    {u"Descripciones_Medianerias", u"Hoja_Principal Hoja_Secundaria", Need::Compared, anyText},
    {u"Descripciones_Medianerias", u"Codigo_subtipos", Need::Text, anyText},
    {u"Descripciones_Muros_Cto_Terreno", u"HP HI", Need::Compared, anyText},
    {u"Descripciones_Muros_Cto_Terreno", u"Codigo_subtipos", Need::Text, anyText},
    {u"Descripciones_Suelos_Cto_Aire_ext", u"Soportes_resistentes", Need::Compared, anyText},
    {u"Descripciones_Suelos_Cto_Aire_ext", u"Codigo_subtipos", Need::Text, anyText},
    {u"Descripciones_Part_hori", u"Soportes_resistentes", Need::Compared, anyText},
    {u"Descripciones_Part_hori", u"Codigo_subtipos", Need::Text, anyText},
    {u"Descripciones_Part_hori", u"temp", Need::SlabType, anyText},
    {u"Descripciones_Part_vert", u"H1 H2 H3", Need::Compared, anyText},
    {u"Descripciones_Part_vert", u"Codigo_subtipos", Need::Text, anyText},
    {u"RI_Vert", u"Campo1", Need::Text, anyText},
    {u"RI_Vert", u"Campo2", Need::SlabType, anyText},
    {u"RI_Diag", u"Campo1", Need::Text, anyText},
    {u"RI_Diag", u"Campo2", Need::SlabType, anyText},
    // The single-leaf facade key (Campo3, Campo4) is read only in the single-leaf rows.
    {u"RI_PL_Hori", u"Campo1", Need::SlabType, anyText},
    {u"RI_PL_Hori", u"Campo2", Need::Text, anyText},
    {u"RI_PL_Hori", u"Campo3", Need::Compared, anyText},
    {u"RI_PL_Hori", u"Campo4", Need::Text, anyText},
    {u"RI_BC_Hori", u"Campo1", Need::Text, anyText},
    {u"RI_BC_Hori", u"Campo2", Need::SlabType, anyText},
    {u"RI_BC_Hori", u"Campo3", Need::Text, anyText},
    {u"RI_BC_Hori", u"Campo4", Need::Compared, anyText},
    {u"RI_BC_Hori", u"Campo5", Need::Text, anyText},
};

// The texts the program shows and prints as they are, without comparing them: the linings of a
// covering combination of the installation rooms.
constexpr ValueRule printedTexts[] = {
    {u"RI_PL_Hori", u"c5 c10", Need::Printed, anyText},
    {u"RI_BC_Hori", u"c5 c10", Need::Printed, anyText},
};

// The solution types the steps offer, by catalogue: the prefix and the numbers 1 to `last`, in two
// digits (FC01 to FC28). The walls against the ground are written with a blank (MT 01).
struct TypeFamily
{
    const char16_t *table;
    const char16_t *prefix;
    int last;
};

constexpr TypeFamily typeFamilies[] = {
    {u"Descripciones_Fachadas", u"FC", 28},
    {u"Descripciones_Cubiertas", u"QB", 15},
    {u"Descripciones_Medianerias", u"ME", 7},
    {u"Descripciones_Muros_Cto_Terreno", u"MT ", 3},
    {u"Descripciones_Suelos_Cto_Aire_ext", u"SA", 1},
    {u"Descripciones_Part_vert", u"PV", 5},
};

constexpr const char16_t *pv04 = u"Codigo_solucion_tipo = 'PV04'";
constexpr const char16_t *pv05 = u"Codigo_solucion_tipo = 'PV05'";

// The combination tables' numbers follow from their layouts (searches::describeTable), so they are
// not listed here.
constexpr ValueRule valueRules[] = {
    {u"Descripciones_Fachadas",
     u"Masa_Completa_Minima Masa_Completa_Media Masa_Hoja_Principal_Minima Masa_Hoja_Principal_Media", Need::Number,
     surfaceMass},
    {u"Descripciones_Fachadas", u"RA_completa_Minima RA_completa_Media", Need::Number, soundLevel},
    {u"Descripciones_Cubiertas", u"m", Need::Number, surfaceMass},
    {u"Descripciones_Cubiertas", u"RA", Need::Number, soundLevel},
    {u"Descripciones_Medianerias",
     u"Masa_Completa_Minima Masa_Completa_Media Masa_Hoja_Principal_Minima Masa_Hoja_Principal_Media", Need::Number,
     surfaceMass},
    {u"Descripciones_Medianerias", u"RA_completa_Minima RA_completa_Media", Need::Number, soundLevel},
    {u"Descripciones_Muros_Cto_Terreno", u"Masa_Completa_Minima Masa_Completa_Media", Need::Number, surfaceMass},
    {u"Descripciones_Muros_Cto_Terreno", u"RA_completa_Minima RA_completa_Media", Need::Number, soundLevel},
    {u"Descripciones_Suelos_Cto_Aire_ext", u"m", Need::Number, surfaceMass},
    {u"Descripciones_Suelos_Cto_Aire_ext", u"RA", Need::Number, soundLevel},
    {u"Descripciones_Part_hori", u"m", Need::Number, surfaceMass},
    {u"Descripciones_Part_hori", u"RA Lnw", Need::Number, soundLevel},
    // A Null maximum is a subtype without that level; the leaf columns are read for the type
    // whose decisive leaf they describe.
    {u"Descripciones_Part_vert", u"Masa_Pared_completa_Minima Masa_Pared_completa_Media", Need::Number, surfaceMass},
    {u"Descripciones_Part_vert", u"RA_Pared_completa_Minima RA_Pared_completa_Media", Need::Number, soundLevel},
    {u"Descripciones_Part_vert", u"Masa_Pared_completa_Maximo", Need::NumberOrNull, surfaceMass},
    {u"Descripciones_Part_vert", u"RA_Pared_completa_Maximo", Need::NumberOrNull, soundLevel},
    {u"Descripciones_Part_vert", u"Masa_H1_Minima Masa_H1_Media", Need::Number, surfaceMass, pv04},
    {u"Descripciones_Part_vert", u"RA_H1_Minima RA_H1_Media", Need::Number, soundLevel, pv04},
    {u"Descripciones_Part_vert", u"Masa_H1_Maxima", Need::NumberOrNull, surfaceMass, pv04},
    {u"Descripciones_Part_vert", u"RA_H1_Maxima", Need::NumberOrNull, soundLevel, pv04},
    {u"Descripciones_Part_vert", u"Masa_H2_Minima Masa_H2_Media", Need::Number, surfaceMass, pv05},
    {u"Descripciones_Part_vert", u"RA_H2_Minima RA_H2_Media", Need::Number, soundLevel, pv05},
    {u"Descripciones_Part_vert", u"Masa_H2_Maxima", Need::NumberOrNull, surfaceMass, pv05},
    {u"Descripciones_Part_vert", u"RA_H2_Maxima", Need::NumberOrNull, soundLevel, pv05},
    {u"RI_Vert", u"Campo1", Need::Key, soundLevel, u"Campo1 <> 'F2H'"},
    {u"RI_Vert", u"Campo3", Need::Number, soundLevel},
    {u"RI_Vert", u"Campo4 Campo5 Campo6 Campo7", Need::Number, improvement},
    {u"RI_Diag", u"Campo3 Campo4", Need::Number, improvement},
    {u"RI_PL_Hori", u"Campo3", Need::Key, soundLevel, u"Campo2 = 'F1H'"},
    {u"RI_PL_Hori", u"c1 c2 c3 c4 c6 c7 c8 c9", Need::Number, improvement},
    {u"RI_BC_Hori", u"Campo4", Need::Key, soundLevel, u"Campo3 = 'F1H'"},
    {u"RI_BC_Hori", u"c1 c2 c3 c4 c6 c7 c8 c9", Need::Number, improvement},
};

// Null-able values that describe one level together: where one of them has a value, so must the
// others, or the program would offer the level with a 0 standing in for the missing value ("m 0
// kg/m2"). The ceiling values of a combination stand each on its own: an empty one asks nothing.
struct TogetherRule
{
    const char16_t *table;
    const char16_t *columns; // separated by blanks
    const char16_t *rows;    // the rows the rule holds in, never Null
    Level level;             // what the values describe
};

constexpr TogetherRule togetherRules[] = {
    {u"Descripciones_Part_vert", u"Masa_Pared_completa_Maximo RA_Pared_completa_Maximo",
     u"coalesce(Codigo_solucion_tipo NOT IN ('PV04', 'PV05'), 1)", Level::Maximum},
    // The decisive leaf's values of a level are read with the whole wall's.
    {u"Descripciones_Part_vert", u"Masa_Pared_completa_Maximo RA_Pared_completa_Maximo Masa_H1_Maxima RA_H1_Maxima",
     u"coalesce(Codigo_solucion_tipo = 'PV04', 0)", Level::MaximumOfPV04},
    {u"Descripciones_Part_vert", u"Masa_Pared_completa_Maximo RA_Pared_completa_Maximo Masa_H2_Maxima RA_H2_Maxima",
     u"coalesce(Codigo_solucion_tipo = 'PV05', 0)", Level::MaximumOfPV05},
};

// Gives each Null-able rule the columns its value goes with.
void addPartners(const QString &table, std::vector<ColumnRule> &rules)
{
    struct Group
    {
        QStringList columns;
        QString rows;
        Level level;
    };
    std::vector<Group> groups;
    for (const TogetherRule &rule : togetherRules)
        if (QString::fromUtf16(rule.table) == table)
            groups.push_back({QString::fromUtf16(rule.columns).split(u' ', Qt::SkipEmptyParts),
                              QString::fromUtf16(rule.rows), rule.level});
    for (ColumnRule &rule : rules) {
        if (rule.need != Need::NumberOrNull)
            continue;
        QString names;
        QString levels;
        for (const Group &group : groups) {
            if (!group.columns.contains(rule.column))
                continue;
            for (const QString &other : group.columns) {
                if (other == rule.column)
                    continue;
                const QString when = u" WHEN (%1) AND \"%2\" IS NOT NULL THEN '"_s.arg(group.rows, other);
                names += when + other + u"'"_s;
                levels += when + QString::number(int(group.level)) + u"'"_s;
            }
        }
        if (names.isEmpty())
            continue;
        const QString null = u"CASE WHEN \"%1\" IS NOT NULL THEN NULL"_s.arg(rule.column);
        rule.partner = null + names + u" END"_s;
        rule.partnerLevel = null + levels + u" END"_s;
    }
}

// The lists of one page for some solution types of a catalogue. The types and chains follow the
// chooser's pages (src/chooser): which leaves a facade type lists, which types add the cladding
// fixing, and so on.
struct ChoiceLists
{
    const char16_t *table;
    const char16_t *types; // SQL list of the solution types listed this way; null: every row, whatever its type
    const char16_t *chain; // the columns listed after the type, separated by blanks
};

constexpr ChoiceLists choiceLists[] = {
    {u"Descripciones_Fachadas",
     u"'FC01', 'FC02', 'FC05', 'FC06', 'FC11', 'FC12', 'FC13', 'FC14', 'FC17', 'FC18', 'FC19', 'FC20', 'FC23', 'FC24'",
     u"Hoja_Principal Hoja_Secundaria"},
    {u"Descripciones_Fachadas", u"'FC08', 'FC09', 'FC15', 'FC16', 'FC21', 'FC22', 'FC26', 'FC27'",
     u"Hoja_Principal Hoja_Secundaria temp"},
    {u"Descripciones_Fachadas", u"'FC03', 'FC04', 'FC07', 'FC25', 'FC28'", u"Hoja_Principal"},
    {u"Descripciones_Fachadas", u"'FC10'", u"Hoja_Principal temp"},
    {u"Descripciones_Cubiertas",
     u"'QB01', 'QB02', 'QB03', 'QB04', 'QB05', 'QB06', 'QB07', 'QB08', 'QB09', 'QB10', 'QB11', 'QB12', 'QB13', 'QB14', "
     u"'QB15'",
     u"Soportes_resistentes"},
    {u"Descripciones_Medianerias", u"'ME01', 'ME02', 'ME04', 'ME05', 'ME06', 'ME07'", u"Hoja_Principal Hoja_Secundaria"},
    {u"Descripciones_Medianerias", u"'ME03'", u"Hoja_Principal"},
    {u"Descripciones_Muros_Cto_Terreno", u"'MT 01', 'MT 02'", u"HP"},
    {u"Descripciones_Muros_Cto_Terreno", u"'MT 03'", u"HP HI"},
    {u"Descripciones_Suelos_Cto_Aire_ext", u"'SA01'", u"Soportes_resistentes"},
    // The base-slab page takes the row by its structure alone, whatever filtered its list.
    {u"Descripciones_Part_hori", nullptr, u"Soportes_resistentes"},
    {u"Descripciones_Part_vert", u"'PV01'", u"H1"},
    {u"Descripciones_Part_vert", u"'PV02'", u"H1"},
    {u"Descripciones_Part_vert", u"'PV03'", u"H1 H2"},
    {u"Descripciones_Part_vert", u"'PV04'", u"H1 H2"},
    {u"Descripciones_Part_vert", u"'PV05'", u"H1 H2 H3"},
};

QStringList split(const char16_t *columns)
{
    return QString::fromUtf16(columns).split(u' ', Qt::SkipEmptyParts);
}

ChooserList chooserList(const ChoiceLists &lists)
{
    ChooserList list{QString::fromUtf16(lists.table), split(lists.chain), {}};
    if (lists.types) {
        list.columns.prepend(u"Codigo_solucion_tipo"_s);
        for (QString type : QString::fromUtf16(lists.types).split(u", "_s))
            list.types << type.remove(u'\'');
    }
    return list;
}

constexpr const char16_t *combination = u"c1 c2 c3 c4 c5 c6 c7 c8 c9 c10";

constexpr UniqueKey uniqueKeyList[] = {
    {u"Descripciones_Fachadas", u"Codigo_subtipos", u""},
    {u"Descripciones_Cubiertas", u"Codigo_subtipos", u""},
    {u"Descripciones_Medianerias", u"Codigo_subtipos", u""},
    {u"Descripciones_Muros_Cto_Terreno", u"Codigo_subtipos", u""},
    {u"Descripciones_Suelos_Cto_Aire_ext", u"Codigo_subtipos", u""},
    {u"Descripciones_Part_hori", u"Codigo_subtipos", u""},
    {u"Descripciones_Part_vert", u"Codigo_subtipos", u""},
    {u"RI_Vert", u"Campo1 Campo2 Campo3", u""},
    {u"RI_Diag", u"Campo1 Campo2", u""},
    // The facade key counts only in the rows of a single-leaf facade.
    {u"RI_PL_Hori", u"Campo1 Campo2 Campo4", combination, u"Campo2", u"F2H"},
    {u"RI_PL_Hori", u"Campo1 Campo2 Campo3 Campo4", combination, u"Campo2", u"F1H"},
    {u"RI_BC_Hori", u"Campo1 Campo2 Campo3 Campo5", combination, u"Campo3", u"F2H"},
    {u"RI_BC_Hori", u"Campo1 Campo2 Campo3 Campo4 Campo5", combination, u"Campo3", u"F1H"},
};

QStringList typesListing(const QString &table, const QString &column)
{
    QStringList types;
    for (const ChoiceLists &lists : choiceLists)
        if (lists.types && QString::fromUtf16(lists.table) == table && split(lists.chain).contains(column))
            types << chooserList(lists).types;
    return types;
}

QString rowsListing(const QString &table, const QString &column)
{
    QStringList types;
    for (const ChoiceLists &lists : choiceLists) {
        if (QString::fromUtf16(lists.table) != table || !split(lists.chain).contains(column))
            continue;
        if (!lists.types)
            return u"1"_s;
        types << QString::fromUtf16(lists.types);
    }
    return types.isEmpty() ? QString() : u"\"Codigo_solucion_tipo\" IN (%1)"_s.arg(types.join(u", "_s));
}

} // namespace

// The solution types of the table's lists, as an SQL list.
QString tableTypes(const QString &table)
{
    QStringList types;
    for (const ChoiceLists &lists : choiceLists)
        if (lists.types && QString::fromUtf16(lists.table) == table)
            types << QString::fromUtf16(lists.types);
    return types.join(u", "_s);
}


std::vector<ChooserList> chooserLists(const QSet<QString> &leftOut)
{
    std::vector<ChooserList> all;
    for (const ChoiceLists &lists : choiceLists)
        if (!leftOut.contains(QString::fromUtf16(lists.table).toLower()))
            all.push_back(chooserList(lists));
    return all;
}

namespace {

std::vector<ColumnRule> rulesMadeFor(const QString &table)
{
    std::vector<ColumnRule> rules;
    auto add = [&rules](const QString &column, Need need, Range range, const QString &rows = {}) {
        if (column.isEmpty())
            return;
        rules.push_back({column, need, range, rows, {}, {}, {}, {}});
        if (need == Need::SlabType) {
            const auto &types = searches::slabTypeNames();
            rules.back().known = QStringList(types.begin(), types.end());
        }
    };
    // The texts first: a key with a blank is told as such, not as a key the queries cannot read.
    for (const TypeFamily &family : typeFamilies)
        if (QString::fromUtf16(family.table) == table) {
            add(u"Codigo_solucion_tipo"_s, Need::TypeCode, anyText);
            ColumnRule &rule = rules.back();
            const QString prefix = QString::fromUtf16(family.prefix);
            for (int n = 1; n <= family.last; ++n)
                rule.known << prefix + QString::number(n).rightJustified(2, u'0');
        }
    for (const auto &list : {std::span<const ValueRule>(comparedTexts), std::span<const ValueRule>(printedTexts),
                             std::span<const ValueRule>(valueRules)})
        for (const ValueRule &rule : list)
            if (QString::fromUtf16(rule.table) == table)
                for (const QString &column : QString::fromUtf16(rule.columns).split(u' ', Qt::SkipEmptyParts)) {
                    // Every base slab's page lists its structure: a text there in every row.
                    const QString listing = rule.need == Need::Compared ? rowsListing(table, column) : QString();
                    if (listing == u"1"_s)
                        add(column, Need::Text, anyText);
                    else if (!listing.isEmpty()) {
                        add(column, Need::Listed, anyText, listing);
                        rules.back().listingTypes = typesListing(table, column);
                    }
                    else
                        add(column, rule.need, rule.range, rule.rows ? QString::fromUtf16(rule.rows) : QString());
                }
    if (!table.isEmpty() && table.front().isDigit()) {
        // A Null ceiling value or improvement is a combination without one; the others are read
        // as numbers in every row. A row without a slab type or roof element is one no search
        // reaches.
        const searches::CombinationTable t = searches::describeTable(table);
        add(t.slabType, Need::SlabType, anyText);
        add(t.roofElement, Need::Text, anyText);
        for (const QString &column : {t.wallRA, t.slabRA, t.roofRA, t.partition, t.facade})
            add(column, Need::Number, soundLevel);
        add(t.wallMass, Need::Number, surfaceMass);
        add(t.depthClass, Need::Number, depthClass);
        for (qsizetype i = 0; i < t.coverings.size(); ++i)
            add(t.coverings[i], i < 2 ? Need::Number : Need::NumberOrNull, improvement);
        std::sort(rules.begin(), rules.end(), [](const ColumnRule &a, const ColumnRule &b) {
            return a.column.mid(5).toInt() < b.column.mid(5).toInt();
        });
    }
    addPartners(table, rules);
    return rules;
}

} // namespace

std::vector<ColumnRule> rulesOf(const QString &table)
{
    // The rules follow from the tables' descriptions alone: made once a table.
    static QHash<QString, std::vector<ColumnRule>> made;
    const auto known = made.constFind(table);
    return known != made.cend() ? *known : *made.insert(table, rulesMadeFor(table));
}

bool isTextNeed(Need need)
{
    return need == Need::Text || need == Need::Compared || need == Need::Listed || need == Need::TypeCode
           || need == Need::SlabType || need == Need::Printed;
}


std::span<const RequiredTable> requiredTables()
{
    return tables;
}

std::span<const UniqueKey> uniqueKeys()
{
    return uniqueKeyList;
}

QStringList checkedColumns(const QString &table)
{
    QStringList columns;
    for (const ColumnRule &rule : rulesOf(table))
        if (!columns.contains(rule.column))
            columns << rule.column;
    return columns;
}

TextColumns textColumnsOf(const QString &table)
{
    static const QHash<QString, TextColumns> byTable = [] {
        QHash<QString, TextColumns> all;
        for (const RequiredTable &t : tables) {
            TextColumns &columns = all[QString::fromUtf16(t.name)];
            for (const ColumnRule &rule : rulesOf(QString::fromUtf16(t.name))) {
                if (!isTextNeed(rule.need))
                    continue;
                columns.read.insert(rule.column.toLower());
                if (rule.need != Need::Printed)
                    columns.compared.insert(rule.column.toLower());
            }
        }
        return all;
    }();
    return byTable.value(table);
}

} // namespace cataloguecheck
