#include "shell/databasecheck.h"
#include "shell/hiddencharacters.h"
#include "shell/rownames.h"
#include "shell/words.h"

#include "platform/db/database.h"
#include "searches/combinationtables.h"
#include "searches/searches.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace shell {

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

// How a column's values must look in the rows the queries read them from.
enum class Need {
    Number,       // a whole number within the column's range
    NumberOrNull, // the same, or Null where the program reads Null as "no value"
    Key,          // the same; held as text it is written in plain digits, as the queries quote it
    // The texts hold no hidden character (shell/hiddencharacters.h) and no blank at either end.
    Text,         // a text that is there (not Null, not empty or blank)
    Compared,     // a text, or nothing (Null, empty)
    Listed,       // a text in the rows whose chooser page lists it for their type, elsewhere a text or nothing
    TypeCode,     // a solution-type code of the table's families
    SlabType,     // a base slab's type the program knows (searches::slabTypeNames)
    // A text or nothing, shown and printed as written: a blank at either end prints as nothing, a
    // hidden character would print wrongly (a tab, a line break) or not at all (a NUL).
    Printed,
};

// The values a real element can have. Each range lies clear of the program's markers: 0 stands
// for "not chosen" or "no value" in the values of a step, 10000 for "no such element" (least
// favourable RA, slab requirement), and a least favourable single-leaf RA below 1000 for "a
// single-leaf element exists".
struct Range
{
    int low;
    int high;
};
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
    const char16_t *what;    // what the values describe, for the notice
};

constexpr TogetherRule togetherRules[] = {
    {u"Descripciones_Part_vert", u"Masa_Pared_completa_Maximo RA_Pared_completa_Maximo",
     u"coalesce(Codigo_solucion_tipo NOT IN ('PV04', 'PV05'), 1)", u"el nivel máximo necesita su masa y su RA"},
    // The decisive leaf's values of a level are read with the whole wall's.
    {u"Descripciones_Part_vert", u"Masa_Pared_completa_Maximo RA_Pared_completa_Maximo Masa_H1_Maxima RA_H1_Maxima",
     u"coalesce(Codigo_solucion_tipo = 'PV04', 0)",
     u"el nivel máximo de un PV04 necesita la masa y el RA de la pared y de la hoja H1"},
    {u"Descripciones_Part_vert", u"Masa_Pared_completa_Maximo RA_Pared_completa_Maximo Masa_H2_Maxima RA_H2_Maxima",
     u"coalesce(Codigo_solucion_tipo = 'PV05', 0)",
     u"el nivel máximo de un PV05 necesita la masa y el RA de la pared y de la hoja H2"},
};

struct ColumnRule
{
    QString column;
    Need need;
    Range range;
    QString rows;
    QStringList listingTypes; // Need::Listed: the solution types whose rows need the text
    // Where the value is Null: the name of a column that holds a value it goes with, and what the
    // two describe (SQL expressions, Null when nothing is missing). Empty for none.
    QString partner;
    QString partnerWhat;
    // A solution-type code or a slab type: the values the program knows, how the notice names
    // them, and what a value outside them is not.
    QStringList known;
    QString knownWords;
    QString unknownWords;
};

// Gives each Null-able rule the columns its value goes with.
void addPartners(const QString &table, std::vector<ColumnRule> &rules)
{
    struct Group
    {
        QStringList columns;
        QString rows;
        QString what;
    };
    std::vector<Group> groups;
    for (const TogetherRule &rule : togetherRules)
        if (QString::fromUtf16(rule.table) == table)
            groups.push_back({QString::fromUtf16(rule.columns).split(u' ', Qt::SkipEmptyParts),
                              QString::fromUtf16(rule.rows), QString::fromUtf16(rule.what)});
    for (ColumnRule &rule : rules) {
        if (rule.need != Need::NumberOrNull)
            continue;
        QString names;
        QString whats;
        for (const Group &group : groups) {
            if (!group.columns.contains(rule.column))
                continue;
            for (const QString &other : group.columns) {
                if (other == rule.column)
                    continue;
                const QString when = u" WHEN (%1) AND \"%2\" IS NOT NULL THEN '"_s.arg(group.rows, other);
                names += when + other + u"'"_s;
                whats += when + group.what + u"'"_s;
            }
        }
        if (names.isEmpty())
            continue;
        const QString null = u"CASE WHEN \"%1\" IS NOT NULL THEN NULL"_s.arg(rule.column);
        rule.partner = null + names + u" END"_s;
        rule.partnerWhat = null + whats + u" END"_s;
    }
}

// The rules of one table, in the order its problems are told.
std::vector<ColumnRule> rulesOf(const QString &table)
{
    std::vector<ColumnRule> rules;
    auto add = [&rules](const QString &column, Need need, Range range, const QString &rows = {}) {
        if (column.isEmpty())
            return;
        rules.push_back({column, need, range, rows, {}, {}, {}, {}, {}, {}});
        if (need == Need::SlabType) {
            const auto &types = searches::slabTypeNames();
            rules.back().known = QStringList(types.begin(), types.end());
            rules.back().knownWords = listInWords(rules.back().known, u" o "_s);
            rules.back().unknownWords = u"un tipo de forjado del programa (%1)"_s.arg(rules.back().knownWords);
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
            rule.knownWords = family.last == 1 ? rule.known[0] : u"%1 a %2"_s.arg(rule.known[0], rule.known.back());
            rule.unknownWords = u"un tipo de solución del programa (en esta tabla, %1)"_s.arg(rule.knownWords);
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

QString between(const Range &range)
{
    return u" BETWEEN %1 AND %2"_s.arg(range.low).arg(range.high);
}

bool isTextNeed(Need need)
{
    return need == Need::Text || need == Need::Compared || need == Need::Listed || need == Need::TypeCode
           || need == Need::SlabType || need == Need::Printed;
}

// Where a text the program compares holds nothing, what the row needs there.
QString neededText(const ColumnRule &rule, bool required)
{
    if (rule.need == Need::TypeCode)
        return u"donde se necesita un tipo de solución (en esta tabla, %1)"_s.arg(rule.knownWords);
    if (rule.need == Need::Listed && required)
        return u"donde se necesita un texto para las listas de su tipo de solución"_s;
    return required ? u"donde se necesita un texto"_s : u"donde se necesita un texto o nada"_s;
}

// The words of the problems of a value the program cannot read as stored, whatever the rest of
// the catalogue: the notice says once what to do about each kind.
constexpr char16_t notUtf8Words[] = u"en UTF-8, en el texto";
constexpr char16_t utf16Words[] = u"en UTF-16, no en UTF-8";
constexpr char16_t replacementWords[] = u"que deja una conversión fallida en lugar de una letra";
constexpr char16_t blobWords[] = u"guardado como BLOB (datos binarios)";

// A value stored as a BLOB, as the notice tells it (`shown`: its bytes as shownText writes them).
QString blobProblem(const QString &shown)
{
    return (shown.isEmpty() ? u"tiene un valor vacío "_s : u"tiene \u00ab%1\u00bb "_s.arg(shown)) + QStringView(blobWords);
}

// What is wrong with how a text or BLOB is stored, as the notice tells it; empty for a text in
// UTF-8. A list would show bytes that are not UTF-8 with the replacement character U+FFFD, a text
// in UTF-16 with a hidden character after each letter, and a look-up would find neither; a text
// that holds U+FFFD is one an earlier conversion already spoilt.
QString encodingProblem(const db::StoredBytes &stored)
{
    // A BLOB that holds a text in UTF-16 is told as that text: stored as a text, it would be one in UTF-16.
    if (const QString text = utf16Text(stored.bytes); !text.isEmpty())
        return u"tiene el texto \u00ab%1\u00bb guardado %2"_s.arg(shownText(text.toUtf8()).text,
                                                                 stored.blob ? QString(QStringView(blobWords).mid(9) + u", "_s) : QString())
               + QStringView(utf16Words);
    if (stored.blob)
        return blobProblem(shownText(stored.bytes).text);
    if (const QStringList runs = bytesNotUtf8(stored.bytes); !runs.isEmpty()) {
        // Halves of a sign alone are no other encoding's text: told as what they are.
        if (const text::BrokenBytes broken = text::brokenBytes(stored.bytes); !broken.windows && !broken.undefined) {
            const qsizetype halves = (runs.join(u' ').count(u' ') + 1) / 3; // of three bytes each
            return u"tiene los bytes %1, %2, en el texto \u00ab%3\u00bb"_s.arg(
                listInWords(runs),
                halves == 1 ? u"la mitad de un signo tal como la escribe UTF-16"_s
                            : u"%1 mitades de signo tal como las escribe UTF-16"_s.arg(halves),
                shownText(stored.bytes).text);
        }
        const bool one = runs.size() == 1 && !runs[0].contains(u' ');
        return QString(u"tiene %1 %2, que no %3 "_s + QStringView(notUtf8Words) + u" \u00ab%4\u00bb"_s).arg(
            one ? u"el byte"_s : u"los bytes"_s, listInWords(runs), one ? u"es válido"_s : u"son válidos"_s,
            shownText(stored.bytes).text);
    }
    constexpr char replacement[] = "\xEF\xBF\xBD"; // U+FFFD in UTF-8
    if (const qsizetype count = stored.bytes.count(replacement); count > 0)
        return QString(u"tiene %1 \u00ab\uFFFD\u00bb, U+FFFD, "_s + QStringView(replacementWords) + u", en el texto \u00ab%2\u00bb"_s)
            .arg(count == 1 ? u"el carácter de sustitución"_s : u"%1 caracteres de sustitución"_s.arg(count),
                 shownText(stored.bytes).text);
    return {};
}

// Problems of one value in one entry, each about the text as the maker has it once the ones before
// are mended: "tiene A, y B" ("tiene el texto «…» guardado en UTF-16, no en UTF-8, y un guion
// opcional, U+00AD, entre …").
QString oneEntry(const QStringList &told)
{
    QStringList parts;
    for (const QString &problem : told)
        parts << (parts.isEmpty() || !problem.startsWith(u"tiene "_s) ? problem : problem.mid(6));
    return listInWords(parts, u", y "_s);
}

// What is wrong with a text the program reads, as the notice tells it; empty for nothing: how it is
// stored, its hidden characters, and for a text it compares, its blanks, its marks written apart
// from their letters (shell::separateMarksIn) and whether the program knows it. They are looked at
// here rather than in SQL, which keeps the check's queries short. Each is told of the text as the
// earlier requests leave it (a text in UTF-16 as it spells there, without its hidden characters),
// so that one notice asks all that a catalogue needs.
// `listed`: the row's chooser page lists the text (Need::Listed).
QString textProblem(const ColumnRule &rule, const db::Value &value, const db::StoredBytes &stored, bool listed)
{
    const bool required = rule.need == Need::Text || rule.need == Need::TypeCode || rule.need == Need::SlabType
                          || (rule.need == Need::Listed && listed);
    QStringList told;
    QString text = valueText(value);
    if (const QString encoding = encodingProblem(stored); !encoding.isEmpty()) {
        // Told of the text the maker will save: a text in UTF-16 as it spells there, bytes that are not
        // UTF-8 as Windows wrote them. A BLOB of other bytes holds no text to tell more of.
        const bool utf16 = !utf16Text(stored.bytes).isEmpty();
        if (stored.blob && !utf16 && !bytesNotUtf8(stored.bytes).isEmpty())
            return encoding + u", "_s + neededText(rule, required);
        text = text::readText(stored.bytes);
        told << (stored.blob && !utf16 ? encoding + u", "_s + neededText(rule, required) : encoding);
    }
    if (const QString hidden = hiddenCharactersIn(text, neededText(rule, required)); !hidden.isEmpty()) {
        told << hidden;
        text = text::withoutHiddenCharacters(text);
        if (text.trimmed().isEmpty()) // told as holding nothing else
            return oneEntry(told);
    }
    if (rule.need == Need::Printed)
        return oneEntry(told);
    const auto [from, to] = blankFree(text);
    if (from == to) {
        if (!text.isEmpty())
            told << u"tiene solo espacios en blanco, "_s + neededText(rule, required);
        else if (told.isEmpty() && required)
            told << u"no tiene valor "_s + neededText(rule, required);
        return oneEntry(told);
    }
    if (from > 0 || to < text.size()) {
        const qsizetype count = from > 0 && to < text.size() ? 2 : from + text.size() - to;
        const QString where = from == 0 ? u"al final"_s : to == text.size() ? u"al principio"_s : u"al principio y al final"_s;
        told << u"tiene %1 %2 del texto \u00ab%3\u00bb"_s.arg(
            count == 1 ? u"un espacio en blanco"_s : u"espacios en blanco"_s, where, text.mid(from, to - from));
        text = text.mid(from, to - from);
    }
    // A text the program finds by its exact characters would not be found written otherwise.
    if (const QString marks = separateMarksIn(text); !marks.isEmpty()) {
        told << marks;
        text = text.normalized(QString::NormalizationForm_C);
    }
    if (!rule.known.isEmpty()
        && std::none_of(rule.known.begin(), rule.known.end(), [&text](const QString &code) { return db::sameText(text, code); }))
        told << u"tiene el código \u00ab%1\u00bb, que no es %2"_s.arg(text, rule.unknownWords);
    return oneEntry(told);
}

// A quick test for the usual text, in UTF-8: one of printable ASCII characters and plain blanks, or
// of those and the letters and signs of Latin-1 (U+00A0 and the soft hyphen U+00AD left out), that
// neither starts nor ends with a blank (others, and an empty one, are left to textProblem).
bool plainCatalogueText(QUtf8StringView text)
{
    const qsizetype n = text.size();
    if (n == 0 || text.front() == ' ' || text.back() == ' ')
        return false;
    const auto *b = reinterpret_cast<const unsigned char *>(text.data());
    for (qsizetype i = 0; i < n; ++i) {
        if (b[i] >= 0x20 && b[i] <= 0x7e)
            continue;
        // U+00A1 to U+00BF (but U+00AD) and U+00C0 to U+00FF
        if (i + 1 < n && ((b[i] == 0xc2 && b[i + 1] >= 0xa1 && b[i + 1] <= 0xbf && b[i + 1] != 0xad)
                          || (b[i] == 0xc3 && b[i + 1] >= 0x80 && b[i + 1] <= 0xbf))) {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

QString plainText(const QString &c)
{
    return u"plain_text(%1)"_s.arg(c);
}

// What is wrong with a value, as a number: 0 nothing, then the codes of problemText.
QString problemCode(const ColumnRule &rule)
{
    const QString c = u"\"%1\""_s.arg(rule.column);
    const QString inRange = between(rule.range);
    const QString null = rule.need == Need::NumberOrNull ? u"0"_s : u"1"_s;
    QString code;
    switch (rule.need) {
    case Need::Text:
    case Need::Compared:
    case Need::Listed:
    case Need::TypeCode:
    case Need::SlabType:
    case Need::Printed:
        return u"0"_s; // told by textProblem
    case Need::Key:
        code = u"CASE typeof(%1) WHEN 'null' THEN 1 WHEN 'integer' THEN (CASE WHEN %1%2 THEN 0 ELSE 4 END) "
               u"WHEN 'real' THEN (CASE WHEN NOT %1%2 THEN 4 WHEN %1 <> CAST(%1 AS INTEGER) THEN 3 ELSE 0 END) "
               u"WHEN 'text' THEN (CASE WHEN %1 <> CAST(CAST(%1 AS INTEGER) AS TEXT) THEN 5 "
               u"WHEN CAST(%1 AS INTEGER)%2 THEN 0 ELSE 4 END) ELSE 7 END"_s.arg(c, inRange);
        break;
    default:
        code = u"CASE typeof(%1) WHEN 'null' THEN %3 WHEN 'integer' THEN (CASE WHEN %1%2 THEN 0 ELSE 4 END) "
               u"WHEN 'real' THEN (CASE WHEN NOT %1%2 THEN 4 WHEN %1 <> CAST(%1 AS INTEGER) THEN 3 ELSE 0 END) "
               u"WHEN 'blob' THEN 7 ELSE 2 END"_s.arg(c, inRange, null);
        break;
    }
    if (!rule.partner.isEmpty())
        code = u"CASE WHEN (%1) IS NOT NULL THEN 6 ELSE %2 END"_s.arg(rule.partner, code);
    if (!rule.rows.isEmpty())
        code = u"CASE WHEN coalesce(%1, 0) THEN %2 ELSE 0 END"_s.arg(rule.rows, code);
    return code;
}

// A quicker test that passes the usual good value, so that only the other rows are coded.
QString plainlyGood(const ColumnRule &rule)
{
    const QString c = u"\"%1\""_s.arg(rule.column);
    const QString inRange = between(rule.range);
    QString good;
    switch (rule.need) {
    case Need::Text:
        good = u"%1 IS NOT NULL AND %2"_s.arg(c, plainText(c));
        break;
    case Need::Compared:
    case Need::Printed:
        good = u"(%1 IS NULL OR %2)"_s.arg(c, plainText(c));
        break;
    case Need::Listed:
        // Required in the rows listed, told apart by textProblem.
        return u"(CASE WHEN coalesce(%1, 0) THEN %2 IS NOT NULL ELSE 1 END AND (%2 IS NULL OR %3))"_s.arg(
            rule.rows, c, plainText(c));
    case Need::TypeCode:
    case Need::SlabType: {
        // Compared as the program compares codes: the letters A to Z without regard to case.
        QStringList quoted;
        for (const QString &code : rule.known)
            quoted << u"'"_s + code + u"'"_s;
        good = u"%1 IS NOT NULL AND %1 COLLATE NOCASE IN (%2)"_s.arg(c, quoted.join(u", "_s));
        break;
    }
    case Need::Key:
        good = u"(%1) = 0"_s.arg(problemCode({rule.column, rule.need, rule.range, {}, {}, {}, {}, {}, {}, {}}));
        break;
    case Need::NumberOrNull:
        good = u"(%1 IS NULL%3 OR typeof(%1) = 'integer' AND %1%2)"_s.arg(
            c, inRange, rule.partner.isEmpty() ? QString() : u" AND (%1) IS NULL"_s.arg(rule.partner));
        break;
    case Need::Number:
        good = u"typeof(%1) = 'integer' AND %1%2"_s.arg(c, inRange);
        break;
    }
    if (!rule.rows.isEmpty())
        good = u"(NOT coalesce(%1, 0) OR %2)"_s.arg(rule.rows, good);
    return good;
}

// The text of a problem; `shown` is the value as the notice writes it, `encoding` what is wrong
// with how a text is stored (encodingProblem), partner and what name the value a Null one goes
// with (code 6).
QString problemText(int code, const ColumnRule &rule, const QString &shown, const QString &encoding,
                    const QString &partner, const QString &what)
{
    // Where the catalogue may hold no value, the notice says so: a maker who emptied the cell meant none.
    const QString number = rule.need == Need::NumberOrNull ? u"donde se necesita un número entero o ningún valor (Null)"_s
                                                           : u"donde se necesita un número entero"_s;
    if (!encoding.isEmpty() && (code == 2 || code == 5 || code == 7))
        return encoding + u", "_s + number + (code == 5 ? u" escrito con cifras"_s : QString());
    switch (code) {
    case 1:
        return u"no tiene valor "_s + number;
    case 2: {
        // Digits held as text read as a number to the user: what is wrong is how they are stored.
        if (shown.trimmed().isEmpty())
            return (shown.isEmpty() ? u"tiene un texto vacío "_s : u"tiene solo espacios en blanco, "_s) + number;
        bool digits = false;
        shown.trimmed().toDouble(&digits);
        if (digits)
            return u"tiene el número %1 guardado como texto, "_s.arg(shown.trimmed()) + number;
        return u"tiene el texto \u00ab%1\u00bb "_s.arg(shown) + number;
    }
    case 3:
        return u"tiene %1 "_s.arg(shown) + number;
    case 4:
        return u"tiene %1, que no está entre %2 y %3"_s.arg(
            shown.trimmed(), QString::number(rule.range.low), QString::number(rule.range.high));
    case 6:
        return u"no tiene valor y %1 sí: %2"_s.arg(partner, what);
    default:
        return u"tiene \u00ab%1\u00bb "_s.arg(shown) + number + u" escrito con cifras"_s;
    }
}

// A wrong value of a table: its column (`order`, the place of the column's first rule), its row and
// what is wrong with it.
struct WrongValue
{
    size_t order;
    QString column;
    RowRef row;
    QString what;
};

// The wrong values of a table as a notice lists them, grouped by column in rule order: each column
// with the same problem in several rows of one kind names them at once.
QStringList groupedByColumn(const QString &table, const std::vector<WrongValue> &values)
{
    struct Group
    {
        const WrongValue *first;
        std::vector<RowRef> rows;
    };
    std::vector<Group> groups;
    QHash<QString, size_t> index;
    for (const WrongValue &value : values) {
        const QString key = u"%1\n%2\n%3"_s.arg(value.column, QString::number(int(value.row.kind)), value.what);
        const auto known = index.constFind(key);
        const size_t at = known != index.constEnd() ? *known : groups.size();
        if (at == groups.size()) {
            index.insert(key, at);
            groups.push_back({&value, {}});
        }
        groups[at].rows.push_back(value.row);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) { return a.first->order < b.first->order; });
    QStringList entries;
    for (const Group &group : groups)
        entries << u"la columna %1 de la tabla %2, %3, %4"_s.arg(group.first->column, table, rowsInWords(group.rows),
                                                                group.first->what);
    return entries;
}

// One pass over the table: the rows with a problem come back, each with its codes, and are told
// in `wrong` (groupedByColumn). A row is named by its naming columns; one without a name, whose name
// another row shares or holds a mark, and a combination (its number orders the combinations, not
// the rows), by its place in the table as stored (nº 1 the first) as well, which costs a numbering
// of every row: false (and nothing told) when such a row is met before the places were asked for.
bool tellWrongValues(db::Connection &cnn, const QString &table, const std::vector<ColumnRule> &rules,
                     const QStringList &naming, bool withPlaces, QStringList &wrong, text::BrokenBytes &broken)
{
    QStringList selected;
    if (withPlaces)
        selected << u"lugar_de_fila"_s;
    for (qsizetype i = 0; i < naming.size(); ++i)
        selected << u"\"%1\" AS r%2"_s.arg(naming[i]).arg(i);
    QStringList good;
    for (size_t i = 0; i < rules.size(); ++i) {
        selected << u"\"%1\" AS v%2"_s.arg(rules[i].column).arg(i);
        if (rules[i].need == Need::Listed)
            selected << u"coalesce(%1, 0) AS q%2"_s.arg(rules[i].rows).arg(i);
        else if (!isTextNeed(rules[i].need))
            selected << problemCode(rules[i]) + u" AS p%1"_s.arg(i);
        if (!rules[i].partner.isEmpty())
            selected << rules[i].partner + u" AS w%1"_s.arg(i) << rules[i].partnerWhat + u" AS x%1"_s.arg(i);
        good << plainlyGood(rules[i]);
    }
    // Numbered before the filter, in the order the rows are stored; without the numbering SQLite
    // reads the table straight.
    const QString numbered = withPlaces ? u"ROW_NUMBER() OVER (%1) AS lugar_de_fila, "_s.arg(db::storedOrder(cnn, table)) : QString();
    const QString sql = u"SELECT %1 FROM (SELECT %2* FROM \"%3\") WHERE NOT (%4)"_s.arg(selected.join(u", "_s), numbered, table,
                                                                                      good.join(u" AND "_s));
    std::optional<QSet<QString>> shared; // asked for once a row is to be named
    std::vector<WrongValue> found;
    const auto typeRule = std::find_if(rules.begin(), rules.end(), [](const ColumnRule &r) { return r.need == Need::TypeCode; });
    const QString typeField = typeRule == rules.end() ? QString() : u"v%1"_s.arg(typeRule - rules.begin());
    for (db::RecordSet rs = cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        std::vector<WrongValue> problems; // a column told once a row, by its first rule that fails
        QSet<QString> told;
        for (size_t i = 0; i < rules.size(); ++i) {
            if (told.contains(rules[i].column))
                continue;
            const QString field = u"v%1"_s.arg(i);
            QString problem;
            if (isTextNeed(rules[i].need)) {
                // A row whose solution type reads as one of those only once saved as the notice asks
                // needs the text as well.
                const auto listedOnceSaved = [&] {
                    if (typeField.isEmpty())
                        return false;
                    const QString type = text::savedField(rs, typeField);
                    return std::any_of(rules[i].listingTypes.begin(), rules[i].listingTypes.end(),
                                       [&](const QString &t) { return db::sameText(t, type); });
                };
                problem = textProblem(rules[i], rs.field(field), rs.storedBytes(field),
                                      rules[i].need == Need::Listed
                                          && (rs.field(u"q%1"_s.arg(i)).toInt32() != 0 || listedOnceSaved()));
            } else if (const int code = rs.field(u"p%1"_s.arg(i)).toInt32(); code != 0) {
                const bool paired = code == 6;
                problem = problemText(code, rules[i], shownField(rs, field).text, encodingProblem(rs.storedBytes(field)),
                                      paired ? rs.field(u"w%1"_s.arg(i)).textOrEmpty() : QString(),
                                      paired ? rs.field(u"x%1"_s.arg(i)).textOrEmpty() : QString());
            }
            if (problem.isEmpty())
                continue;
            if (const db::StoredBytes stored = rs.storedBytes(field); !stored.bytes.isEmpty() && utf16Text(stored.bytes).isEmpty()) {
                const text::BrokenBytes found = text::brokenBytes(stored.bytes);
                broken.halves = broken.halves || found.halves;
                broken.undefined = broken.undefined || found.undefined;
            }
            told.insert(rules[i].column);
            const auto first = std::find_if(rules.begin(), rules.end(),
                                            [&](const ColumnRule &rule) { return rule.column == rules[i].column; });
            problems.push_back({size_t(first - rules.begin()), rules[i].column, {}, problem});
        }
        if (problems.empty())
            continue;
        const ShownText name = rowName(rs, naming.size());
        const bool byPlace = namedByPlace(table, name, [&] {
            if (!shared)
                shared = sharedNames(cnn, table, naming);
            return shared->contains(db::readingKey(name.text));
        });
        if (byPlace && !withPlaces)
            return false;
        const RowRef row = rowRef(table, name, byPlace, byPlace ? rs.field(u"lugar_de_fila"_s).toText() : QString());
        for (WrongValue &problem : problems) {
            problem.row = row;
            found.push_back(std::move(problem));
        }
    }
    wrong << groupedByColumn(table, found);
    return true;
}

// Values the queries take to stand for one row: a subtype code, the key an installation-room search
// looks a row up by, or a covering combination (the rows of a combination search are all listed,
// so only a row repeated whole is one too many). Rows the queries never reach (a key column without
// a value) are left out.
struct UniqueKey
{
    const char16_t *table;
    const char16_t *key;    // the columns that name the row in a notice, separated by blanks
    const char16_t *values; // further columns that make up a combination
    // The rows of one facade kind only: this key column holds `kind`.
    const char16_t *kindColumn = nullptr;
    const char16_t *kind = nullptr;
};

constexpr const char16_t *combination = u"c1 c2 c3 c4 c5 c6 c7 c8 c9 c10";

constexpr UniqueKey uniqueKeys[] = {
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

// Each value of the key held by more than one reached row of a table, told in `repeated`. Each value
// is taken as it will be once saved as the notice asks (text::savedField) and compared as the mended
// column compares (db::readingKey), as the notice's other checks take it, so that rows that share it
// only then are told at once; they are told so where the column compares them apart now
// (`distinguishing`: its columns that tell capitals apart, "table\x1fcolumn" in lower case), or they
// differ as stored.
void tellRepeated(db::Connection &cnn, const UniqueKey &unique, const QSet<QString> &distinguishing, QStringList &repeated)
{
    const QString table = QString::fromUtf16(unique.table);
    const QStringList key = QString::fromUtf16(unique.key).split(u' ', Qt::SkipEmptyParts);
    const QStringList columns = key + QString::fromUtf16(unique.values).split(u' ', Qt::SkipEmptyParts);
    const QString kind = unique.kind ? QString::fromUtf16(unique.kind) : QString();
    const QString kindColumn = unique.kindColumn ? QString::fromUtf16(unique.kindColumn) : QString();
    const auto tell = [&](const QStringList &shown, qsizetype rows, bool apart) {
        QString told;
        if (key.size() == 1)
            told = u"la tabla %1 tiene %2 filas con el código %3 en la columna %4"_s.arg(table, QString::number(rows), shown[0], key[0]);
        else if (unique.values[0] == u'\0')
            told = u"la tabla %1 tiene %2 filas con la clave %3 en las columnas %4"_s.arg(
                table, QString::number(rows), shown.join(u" / "_s), listInWords(key));
        else
            told = u"la tabla %1 tiene %2 filas con la misma combinación para la clave %3 de las columnas %4"_s.arg(
                table, QString::number(rows), shown.join(u" / "_s), listInWords(key));
        repeated << (apart ? told + u" una vez guardadas como pide este aviso"_s : told);
    };

    // Most catalogues hold their codes and keys as they will be saved, in plain texts and numbers:
    // SQLite groups those rows as the mended columns will compare them. A row with another value
    // where it may be reached (a key column not Null, the facade kind, if plain, the one the key is
    // for) has every row read as saved.
    QStringList plain;
    for (const QString &column : columns)
        plain << u"(typeof(\"%1\") = 'integer' OR plain_text(\"%1\"))"_s.arg(column);
    QStringList keyed;
    for (const QString &column : key)
        keyed << u"\"%1\" IS NOT NULL"_s.arg(column);
    const QString ofKind = kind.isEmpty() ? u"1"_s : u"\"%1\" = '%2' COLLATE NOCASE"_s.arg(kindColumn, kind);
    QStringList reached = keyed;
    if (!kind.isEmpty())
        reached << u"(%1 OR NOT plain_text(\"%2\"))"_s.arg(ofKind, kindColumn);
    QStringList shown;
    QStringList grouped;
    QStringList apart; // a column that compares some of the rows apart now
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i < key.size())
            shown << u"min(\"%1\" COLLATE BINARY) AS k%2"_s.arg(columns[i]).arg(i);
        grouped << u"\"%1\" COLLATE NOCASE"_s.arg(columns[i]);
        apart << u"min(\"%1\") IS NOT max(\"%1\")"_s.arg(columns[i]);
    }
    const QString groups = u"FROM \"%1\" WHERE %2 AND %3 GROUP BY %4 HAVING count(*) > 1"_s.arg(
        table, ofKind, keyed.join(u" AND "_s), grouped.join(u", "_s));
    const db::RecordSet first = cnn.execute(u"SELECT NOT EXISTS (SELECT 1 FROM \"%1\" WHERE %2 AND NOT (%3)) AS llanas, EXISTS "
                                            u"(SELECT 1 %4) AS repetidas"_s.arg(table, reached.join(u" AND "_s),
                                                                               plain.join(u" AND "_s), groups));
    if (first.field(u"llanas"_s).toInt32() != 0) {
        // Mostly none repeated: only then are the rows of each told.
        if (first.field(u"repetidas"_s).toInt32() == 0)
            return;
        for (db::RecordSet rs = cnn.execute(u"SELECT %1, count(*) AS filas, %2 AS aparte "_s.arg(shown.join(u", "_s), apart.join(u" OR "_s)) + groups);
             !rs.eof(); rs.moveNext()) {
            QStringList parts;
            for (qsizetype i = 0; i < key.size(); ++i)
                parts << valueText(rs.field(u"k%1"_s.arg(i)));
            tell(parts, rs.field(u"filas"_s).toInt32(), rs.field(u"aparte"_s).toInt32() != 0);
        }
        return;
    }

    QStringList selected;
    QStringList fields; // the values, then whether each is a BLOB
    for (qsizetype i = 0; i < columns.size(); ++i) {
        selected << u"\"%1\" AS v%2"_s.arg(columns[i]).arg(i);
        fields << u"v%1"_s.arg(i);
    }
    for (qsizetype i = 0; i < columns.size(); ++i) {
        selected << u"typeof(\"%1\") = 'blob' AS b%2"_s.arg(columns[i]).arg(i);
        fields << u"b%1"_s.arg(i);
    }
    struct Repeat
    {
        QStringList shown;               // the key of its first row, saved
        std::vector<QStringList> stored; // each row's values as stored, a BLOB's marked
    };
    std::vector<Repeat> found; // in the order of their first rows
    QHash<QString, size_t> index;
    const qsizetype kindAt = key.indexOf(kindColumn);
    const QString sql = u"SELECT %1 FROM \"%2\" %3"_s.arg(selected.join(u", "_s), table, db::storedOrder(cnn, table));
    for (db::RecordSet rs = cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        // A row without a key the queries find it by is never reached.
        QStringList saved;
        bool keyed = true;
        for (qsizetype i = 0; i < columns.size() && keyed; ++i) {
            saved << text::savedField(rs, fields[i]);
            keyed = i >= key.size() || !saved.back().isEmpty();
        }
        if (!keyed || (kindAt >= 0 && !db::sameText(saved[kindAt], kind)))
            continue;
        QStringList read;
        QStringList stored;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            read << db::readingKey(saved[i]);
            // SQLite never takes a BLOB for a text.
            stored << (rs.field(fields[columns.size() + i]).toInt32() != 0 ? u"\x01"_s : QString()) + valueText(rs.field(fields[i]));
        }
        const QString readKey = read.join(u'\x1f');
        const auto known = index.constFind(readKey);
        if (known == index.cend()) {
            index.insert(readKey, found.size());
            found.push_back({saved.mid(0, key.size()), {stored}});
        } else {
            found[*known].stored.push_back(stored);
        }
    }
    // As the columns compare them now: without regard to case, unless a column tells capitals apart.
    const auto asCompared = [&](QStringList values) {
        for (qsizetype i = 0; i < values.size(); ++i)
            values[i] = distinguishing.contains(table.toLower() + u'\x1f' + columns[i].toLower())
                            ? values[i].normalized(QString::NormalizationForm_C)
                            : db::readingKey(values[i]);
        return values;
    };
    for (const Repeat &r : found) {
        if (r.stored.size() < 2)
            continue;
        const QStringList first = asCompared(r.stored.front());
        tell(r.shown, qsizetype(r.stored.size()), std::any_of(r.stored.begin() + 1, r.stored.end(), [&](const QStringList &v) {
                 return asCompared(v) != first;
             }));
    }
}

// "la columna RA de la tabla Descripciones_Cubiertas", "las columnas m y RA de la tabla ...".
QString columnsInWords(const QStringList &columns, const QString &table)
{
    return u"%1 %2 de la tabla %3"_s.arg(columns.size() == 1 ? u"la columna"_s : u"las columnas"_s, listInWords(columns),
                                         table);
}

QSet<QString> lowerCase(const QStringList &names)
{
    QSet<QString> set;
    for (const QString &name : names)
        set.insert(name.toLower());
    return set;
}

} // namespace

std::span<const RequiredTable> requiredTables()
{
    return tables;
}

QStringList checkedColumns(const QString &table)
{
    QStringList columns;
    for (const ColumnRule &rule : rulesOf(table))
        if (!columns.contains(rule.column))
            columns << rule.column;
    return columns;
}

QStringList missingInDatabase(db::Connection &cnn, QSet<QString> *incomplete)
{
    // Only the tables the program reads are asked about: another table (a virtual one of a module
    // the program lacks, as a map or search tool adds) is left aside.
    QStringList present;
    QStringList views;
    for (db::RecordSet rs = cnn.execute(u"SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view')"_s); !rs.eof();
         rs.moveNext()) {
        present << rs.field(u"name"_s).textOrEmpty();
        if (rs.field(u"type"_s).textOrEmpty() == u"view"_s)
            views << present.back();
    }
    const QSet<QString> presentTables = lowerCase(present);
    const QSet<QString> viewTables = lowerCase(views);

    QStringList missing;
    QStringList whole; // the tables that lack nothing
    for (const RequiredTable &table : tables) {
        const QString name = QString::fromUtf16(table.name);
        if (!presentTables.contains(name.toLower())) {
            missing << u"la tabla %1"_s.arg(name);
            if (incomplete)
                incomplete->insert(name.toLower());
            continue;
        }
        const QSet<QString> presentColumns = columnsOf(cnn, name);
        const QStringList columns = QString::fromUtf16(table.columns).split(u' ', Qt::SkipEmptyParts);
        QStringList lacking;
        for (const QString &column : columns)
            if (!presentColumns.contains(column.toLower()))
                lacking << column;
        if (!lacking.isEmpty()) {
            missing << columnsInWords(lacking, name);
            if (incomplete)
                incomplete->insert(name.toLower());
        } else {
            // A column defined with a collation SQLite does not know fails every comparison the
            // queries make on it (raising db::Error): each is compared once now.
            QStringList compared;
            for (const QString &column : columns)
                compared << u"\"%1\" = \"%1\""_s.arg(column);
            cnn.execute(u"SELECT 1 FROM \"%1\" WHERE %2 LIMIT 0"_s.arg(name, compared.join(u" AND "_s)));
            whole << name;
        }
    }
    // Views, and tables with generated columns, work out their values as their rows are read. A
    // worked-out value may fail on some rows only, in a column no other check reads: the queries
    // would fail half-way through an input. Every row is read as SELECT * does. The tables are asked
    // about once each has been read above (CASE keeps SQLite from asking about any other).
    QStringList listed;
    for (const QString &name : whole)
        listed << u"'"_s + name.toLower() + u"'"_s;
    QSet<QString> computed = viewTables;
    if (!listed.isEmpty())
        for (db::RecordSet rs = cnn.execute(u"SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND CASE WHEN "
                                            u"lower(m.name) IN (%1) THEN EXISTS (SELECT 1 FROM pragma_table_xinfo(m.name) WHERE "
                                            u"hidden IN (2, 3)) ELSE 0 END"_s.arg(listed.join(u", "_s)));
             !rs.eof(); rs.moveNext())
            computed.insert(rs.field(u"name"_s).textOrEmpty().toLower());
    for (const QString &name : whole)
        if (computed.contains(name.toLower()))
            for (db::RecordSet rs = cnn.execute(u"SELECT * FROM \"%1\""_s.arg(name)); !rs.eof(); rs.moveNext()) {
            }
    return missing;
}

QStringList wrongValuesInDatabase(db::Connection &cnn, const QSet<QString> &leftOut, text::BrokenBytes *broken)
{
    cnn.addTextTest("plain_text", plainCatalogueText);
    QStringList wrong;
    text::BrokenBytes found;
    for (const RequiredTable &table : tables) {
        const QString name = QString::fromUtf16(table.name);
        if (leftOut.contains(name.toLower()))
            continue;
        const std::vector<ColumnRule> rules = rulesOf(name);
        if (rules.empty())
            continue;
        // The naming columns are not required: a catalogue without them names rows by their place.
        const QStringList naming = namingColumns(cnn, name);

        QStringList told;
        if (!tellWrongValues(cnn, name, rules, naming, false, told, found)) {
            told.clear();
            tellWrongValues(cnn, name, rules, naming, true, told, found);
        }
        wrong << told;
    }
    if (broken)
        *broken = found;
    return wrong;
}

QStringList duplicatesInDatabase(db::Connection &cnn, const QSet<QString> &leftOut, const QSet<QString> &distinguishing)
{
    cnn.addTextTest("plain_text", plainCatalogueText);
    QStringList repeated;
    for (const UniqueKey &unique : uniqueKeys)
        if (!leftOut.contains(QString::fromUtf16(unique.table).toLower()))
            tellRepeated(cnn, unique, distinguishing, repeated);
    return repeated + sameChoiceInDatabase(cnn, leftOut, distinguishing);
}

namespace {

const QString cannotRun = u"\r\nLa aplicación no se puede ejecutar."_s;

// Every entry of a list of problems: one or two in `sentence`, more one a line after `heading`, so
// that a long list reads down the notice.
QString everyEntry(const QString &sentence, const QString &heading, const QStringList &entries)
{
    if (entries.size() <= 2)
        return sentence;
    QString text = heading + u":"_s;
    for (qsizetype i = 0; i < entries.size(); ++i)
        text += u"\r\n\u2022 "_s + entries[i] + (i + 1 < entries.size() ? u";"_s : u"."_s);
    return text;
}

// A kind of problem as a notice tells it, every problem named (`what`, the kind as a list's heading
// names it), then what to do where the problems have that in common (`advice`, a sentence; empty for
// none). `further`: another kind was told before it. Empty for no problem.
QString kindText(const QStringList &problems, const QString &what, const QString &advice, bool further)
{
    if (problems.isEmpty())
        return {};
    const QString opener = further ? u"Además, "_s : u"En la base de datos, "_s;
    return everyEntry(opener + problems.join(u"; "_s) + u"."_s, opener + what, problems)
           + (advice.isEmpty() ? QString() : u"\r\n"_s + advice);
}

QString missingText(const QStringList &missing)
{
    if (missing.isEmpty())
        return {};
    const QString lacks = missing.size() == 1 && !missing[0].startsWith(u"las "_s) ? u"le falta"_s : u"le faltan"_s;
    return everyEntry(u"A la base de datos %1 %2."_s.arg(lacks, listInWords(missing)), u"A la base de datos le faltan"_s,
                      missing);
}

QString caseSensitiveText(const QStringList &found, bool further)
{
    return kindText(found, u"estas columnas no comparan sus textos como el programa"_s, {}, further);
}

QString wrongValuesText(const QStringList &wrong, const text::BrokenBytes &broken, bool further)
{
    // Said once for every value of the kind.
    const auto any = [&wrong](QStringView words) {
        return std::any_of(wrong.begin(), wrong.end(), [words](const QString &w) { return w.contains(words); });
    };
    QStringList advice;
    if (any(notUtf8Words) || any(utf16Words) || any(replacementWords))
        advice << u"Guarde los textos de la base de datos en UTF-8."_s;
    if (broken.undefined)
        advice << u"Los bytes 81, 8D, 8F, 90 y 9D no son ninguna letra, tampoco en Windows-1252: quítelos, o escriba en su "
                  u"lugar la letra que faltaba."_s;
    if (broken.halves)
        advice << u"Escriba entero cada signo partido en mitades (un emoji, por ejemplo), o quítelo."_s;
    if (any(separateMarkWords) || any(composedFormWords))
        advice << u"Guarde los textos de la base de datos con las letras compuestas (forma NFC de Unicode): \u00ab\u00e1\u00bb, "
                  u"\u00ab\u00f1\u00bb o \u00ab\u00fc\u00bb como un solo carácter, no como la letra y su signo aparte."_s;
    if (any(blobWords))
        advice << u"Guarde cada valor de la base de datos como texto o como número, no como BLOB."_s;
    return kindText(wrong, u"estos valores no son válidos"_s, advice.join(u' '), further);
}

QString duplicatesText(const QStringList &repeated, bool further)
{
    return kindText(repeated, u"estos valores están repetidos"_s, {}, further);
}

// The catalogue texts that some report box cannot print whole, then those with signs the pages cannot
// draw, each kind in a paragraph (the tables of leftOut not read).
QStringList printedTextsText(db::Connection &cnn, const QSet<QString> &leftOut, bool further)
{
    bool alike = false;
    QStringList undrawn;
    const QStringList cut = cutTextsInDatabase(cnn, leftOut, &alike, &undrawn);
    QStringList told;
    if (!cut.isEmpty())
        told << kindText(cut, u"estos textos no caben enteros en su casilla del informe"_s,
                         alike ? u"Acorte esos textos hasta lo que cabe, para que el informe los imprima enteros, y las filas "
                                 u"que se leerían igual, de modo que se sigan distinguiendo."_s
                               : u"Acorte esos textos hasta lo que cabe, para que el informe los imprima enteros."_s,
                         further);
    if (!undrawn.isEmpty())
        told << kindText(undrawn, u"estos textos tienen signos que el informe no puede imprimir"_s,
                         u"Cambie esos signos por letras o signos que el informe tenga, o quítelos."_s,
                         further || !told.isEmpty());
    return told;
}

QString refusal(const QString &text)
{
    return text.isEmpty() ? QString() : text + cannotRun;
}

} // namespace

QStringList caseSensitiveInDatabase(db::Connection &cnn, QSet<QString> *distinguishing)
{
    // Every column the program reads as a text, whatever its declared type: how SQLite stores and
    // compares it is asked of SQLite.
    struct TextColumns
    {
        QString table;
        QStringList columns;
        QStringList types;      // as declared
        QSet<QString> compared; // those it looks rows up by (lower case)
    };
    std::vector<TextColumns> all;
    QStringList types; // each once
    // The rules' columns read as texts, by table (lower case), and those of them compared.
    static const QHash<QString, std::pair<QSet<QString>, QSet<QString>>> textColumns = [] {
        QHash<QString, std::pair<QSet<QString>, QSet<QString>>> byTable;
        for (const RequiredTable &table : tables) {
            auto &[read, compared] = byTable[QString::fromUtf16(table.name)];
            for (const ColumnRule &rule : rulesOf(QString::fromUtf16(table.name))) {
                if (!isTextNeed(rule.need))
                    continue;
                read.insert(rule.column.toLower());
                if (rule.need != Need::Printed)
                    compared.insert(rule.column.toLower());
            }
        }
        return byTable;
    }();
    for (const RequiredTable &table : tables) {
        TextColumns t{QString::fromUtf16(table.name), {}, {}, {}};
        const QSet<QString> &read = textColumns[t.table].first;
        t.compared = textColumns[t.table].second;
        QHash<QString, QString> declared; // by lower-case name
        for (db::RecordSet rs = cnn.execute(u"SELECT name, type FROM pragma_table_info('%1')"_s.arg(t.table)); !rs.eof();
             rs.moveNext())
            declared.insert(rs.field(u"name"_s).textOrEmpty().toLower(), rs.field(u"type"_s).textOrEmpty().trimmed());
        for (const QString &column : QString::fromUtf16(table.columns).split(u' ', Qt::SkipEmptyParts))
            if (read.contains(column.toLower()) && declared.contains(column.toLower())) {
                t.columns << column;
                t.types << declared.value(column.toLower());
                if (!types.contains(t.types.back()))
                    types << t.types.back();
            }
        if (!t.columns.isEmpty())
            all.push_back(std::move(t));
    }
    if (all.empty())
        return {};
    // Each type's affinity, by the rules SQLite gives a column its affinity by: a CAST to a type name
    // takes them (a constant query, no row read). A column without a type has none (BLOB).
    QStringList cast;
    for (qsizetype i = 0; i < types.size(); ++i)
        cast << u"typeof(CAST(1 AS %1)) AS a%2"_s.arg(types[i].isEmpty() ? u"BLOB"_s : types[i]).arg(i);
    QHash<QString, QString> affinities; // by declared type
    const db::RecordSet casts = cnn.execute(u"SELECT %1"_s.arg(cast.join(u", "_s)));
    for (qsizetype i = 0; i < types.size(); ++i)
        affinities.insert(types[i], casts.field(u"a%1"_s.arg(i)).textOrEmpty());

    QStringList found;
    for (const TextColumns &t : all) {
        // In one pass over the table: a text compared by the column's own collation, under NOCASE
        // equal to its upper and its lower case, under another only where it holds no letter (a text
        // SQLite's functions do not give back as it is, half a sign in a UTF-16 database, is told as a
        // value, not here); and whether a column without text affinity that rows are looked up by
        // holds numbers.
        QStringList selected;
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            selected << u"coalesce(max(CASE WHEN typeof(\"%1\") = 'text' AND NOT (\"%1\" = upper(\"%1\") AND \"%1\" = "
                        u"lower(\"%1\")) THEN ltrim(\"%1\", '') = \"%1\" COLLATE BINARY ELSE 0 END), 0) AS c%2"_s.arg(t.columns[i]).arg(i);
            if (affinities.value(t.types[i]) == u"blob"_s && t.compared.contains(t.columns[i].toLower()))
                selected << u"coalesce(max(typeof(\"%1\") IN ('integer', 'real')), 0) AS n%2"_s.arg(t.columns[i]).arg(i);
        }
        const db::RecordSet rs = cnn.execute(u"SELECT %1 FROM \"%2\""_s.arg(selected.join(u", "_s), t.table));
        QStringList caseColumns;   // that tell capitals apart
        QStringList numberColumns; // that keep numbers SQLite does not compare with the texts looked for
        bool textAffinity = true;  // of every column told for its case
        for (qsizetype i = 0; i < t.columns.size(); ++i) {
            if (rs.field(u"c%1"_s.arg(i)).toInt32() == 1) {
                caseColumns << t.columns[i];
                textAffinity = textAffinity && affinities.value(t.types[i]) == u"text"_s;
                if (distinguishing)
                    distinguishing->insert(t.table.toLower() + u'\x1f' + t.columns[i].toLower());
            } else if (rs.hasField(u"n%1"_s.arg(i)) && rs.field(u"n%1"_s.arg(i)).toInt32() == 1) {
                numberColumns << t.columns[i];
            }
        }
        if (!caseColumns.isEmpty()) {
            const bool one = caseColumns.size() == 1;
            found << u"%1 %2 mayúsculas de minúsculas al comparar sus textos, que el programa compara sin distinguirlas%3"_s.arg(
                columnsInWords(caseColumns, t.table), one ? u"distingue"_s : u"distinguen"_s,
                textAffinity ? u" (COLLATE NOCASE)"_s
                             : u": %1 TEXT COLLATE NOCASE"_s.arg(one ? u"declárela"_s : u"declárelas"_s));
        }
        if (!numberColumns.isEmpty()) {
            const bool one = numberColumns.size() == 1;
            found << u"%1 no %2 tipo de texto y %3 números, que SQLite no da por iguales a los textos que el programa busca "
                     u"en %4: %5 TEXT COLLATE NOCASE"_s.arg(columnsInWords(numberColumns, t.table), one ? u"tiene"_s : u"tienen"_s,
                                                            one ? u"guarda"_s : u"guardan"_s, one ? u"ella"_s : u"ellas"_s,
                                                            one ? u"declárela"_s : u"declárelas"_s);
        }
    }
    return found;
}

QString databaseNotice(db::Connection &cnn)
{
    // A table that lacks a column is left out of the checks that read it; the others go on, so
    // that one start tells everything there is to mend.
    QSet<QString> incomplete;
    QStringList told;
    const auto add = [&told](const QString &text) {
        if (!text.isEmpty())
            told << text;
    };
    add(missingText(missingInDatabase(cnn, &incomplete)));
    text::BrokenBytes broken;
    const QStringList wrong = wrongValuesInDatabase(cnn, incomplete, &broken);
    add(wrongValuesText(wrong, broken, !told.isEmpty()));
    QSet<QString> distinguishing;
    add(caseSensitiveText(caseSensitiveInDatabase(cnn, &distinguishing), !told.isEmpty()));
    add(duplicatesText(duplicatesInDatabase(cnn, incomplete, distinguishing), !told.isEmpty()));
    for (const QString &text : printedTextsText(cnn, incomplete, !told.isEmpty()))
        add(text);
    if (told.size() < 2)
        return refusal(told.join(QString()));
    // Several kinds stand apart, each a paragraph of its own, and so does the end.
    return refusal(told.join(u"\r\n\r\n"_s) + u"\r\n"_s);
}

} // namespace shell
