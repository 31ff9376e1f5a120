// The shipped sample database: every table and column the program reads, the rules every row
// keeps, and every SQL shape the program runs, checked on build/bin/BaseDatos.sqlite.

#include "sampledb.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace Qt::Literals::StringLiterals;
using sampledb::col;
using sampledb::combinationTables;
using sampledb::Db;
using sampledb::family;
using sampledb::Layout;
using sampledb::layoutFor;
using sampledb::layoutOf;
using sampledb::layouts;
using sampledb::num;
using sampledb::quoted;

namespace {

// ---- Expected schema ---------------------------------------------------------------------------

struct Column
{
    QString name;
    // Selects both the declaration expected in the schema (TEXT COLLATE NOCASE when true, INTEGER
    // when false) and the storage class that rowChecks() accepts in the rows.
    bool text = false;
    bool required = false; // no Null, no empty text in any row
};

struct Table
{
    QString name;
    QList<Column> columns;
};

// Text column. Columns are required unless the caller passes false, so an optional column has to
// be marked on purpose.
Column txt(const QString &name, bool required = true)
{
    return {name, true, required};
}

// Whole-number column, with the same default as txt().
Column numeric(const QString &name, bool required = true)
{
    return {name, false, required};
}

// The single source for two tests: HasEveryTableAndColumnWithItsType compares it with the schema,
// and rowChecks() turns each column into queries. A column added here is therefore checked in both
// places, and one left out is checked in neither, except where a query names it directly.
QList<Table> expectedTables()
{
    QList<Table> t;
    // The inner leaf and temp are optional because they depend on the facade type; rowChecks()
    // states for which codes each must be filled and for which it must be Null.
    t << Table{u"Descripciones_Fachadas"_s,
               {numeric(u"ID"_s), txt(u"Codigo_solucion_tipo"_s), txt(u"Hoja_Principal"_s),
                txt(u"Hoja_Secundaria"_s, false), txt(u"temp"_s, false), txt(u"Codigo_subtipos"_s),
                numeric(u"Masa_Completa_Minima"_s), numeric(u"Masa_Completa_Media"_s),
                numeric(u"RA_completa_Minima"_s), numeric(u"RA_completa_Media"_s),
                numeric(u"Masa_Hoja_Principal_Minima"_s), numeric(u"Masa_Hoja_Principal_Media"_s)}};
    t << Table{u"Descripciones_Cubiertas"_s,
               {numeric(u"ID"_s), txt(u"Codigo_solucion_tipo"_s), txt(u"Soportes_resistentes"_s),
                txt(u"Codigo_subtipos"_s), numeric(u"m"_s), numeric(u"RA"_s), txt(u"elem_constr"_s)}};
    t << Table{u"Descripciones_Medianerias"_s,
               {numeric(u"ID"_s), txt(u"Codigo_solucion_tipo"_s), txt(u"Hoja_Principal"_s),
                txt(u"Hoja_Secundaria"_s, false), txt(u"Codigo_subtipos"_s),
                numeric(u"Masa_Completa_Minima"_s), numeric(u"Masa_Completa_Media"_s),
                numeric(u"RA_completa_Minima"_s), numeric(u"RA_completa_Media"_s),
                numeric(u"Masa_Hoja_Principal_Minima"_s), numeric(u"Masa_Hoja_Principal_Media"_s)}};
    t << Table{u"Descripciones_Muros_Cto_Terreno"_s,
               {numeric(u"ID"_s), txt(u"Codigo_solucion_tipo"_s), txt(u"HP"_s), txt(u"HI"_s, false),
                txt(u"Codigo_subtipos"_s), numeric(u"Masa_Completa_Minima"_s),
                numeric(u"Masa_Completa_Media"_s), numeric(u"RA_completa_Minima"_s),
                numeric(u"RA_completa_Media"_s)}};
    t << Table{u"Descripciones_Suelos_Cto_Aire_ext"_s,
               {numeric(u"ID"_s), txt(u"Codigo_solucion_tipo"_s), txt(u"Soportes_resistentes"_s),
                txt(u"Codigo_subtipos"_s), numeric(u"m"_s), numeric(u"RA"_s)}};
    t << Table{u"Descripciones_Part_hori"_s,
               {numeric(u"ID"_s), txt(u"Codigo_solucion_tipo"_s), txt(u"Soportes_resistentes"_s),
                txt(u"Codigo_subtipos"_s), numeric(u"m"_s), numeric(u"RA"_s), numeric(u"Lnw"_s),
                txt(u"temp"_s)}};
    // Built apart from the other tables because its level columns follow a pattern, which the two
    // loops below spell out.
    Table pv{u"Descripciones_Part_vert"_s,
             {numeric(u"ID"_s), txt(u"Codigo_solucion_tipo"_s), txt(u"H1"_s), txt(u"H2"_s, false),
              txt(u"H3"_s, false), txt(u"Codigo_subtipos"_s)}};
    // The maximum level is optional, since not every partition has one. Its suffix is "Maximo" for
    // the complete wall but "Maxima" for the leaves in the next loop; the names must match the
    // schema exactly.
    for (const QString &what : {u"Masa_Pared_completa_"_s, u"RA_Pared_completa_"_s})
        pv.columns << numeric(what + u"Minima"_s) << numeric(what + u"Media"_s)
                   << numeric(what + u"Maximo"_s, false);
    for (const QString &what : {u"Masa_H1_"_s, u"RA_H1_"_s, u"Masa_H2_"_s, u"RA_H2_"_s}) {
        // H1 exists in each partition, so its minimum and mean are required. The H2 values cannot
        // be, because one-leaf types have no H2; rowChecks() demands them only where H2 is filled.
        const bool h1 = what.contains(u"H1"_s);
        pv.columns << numeric(what + u"Minima"_s, h1) << numeric(what + u"Media"_s, h1)
                   << numeric(what + u"Maxima"_s, false);
    }
    t << pv;
    // The combination tables have plain numbered columns, so their expected schema is derived from
    // the Layout instead of being written out: Campo1 up to Campo<count>, with the text columns
    // taken from l.text.
    for (const QString &name : combinationTables()) {
        const Layout &l = layoutFor(name);
        Table table{name, {}};
        for (int i = 1; i <= l.count; ++i) {
            // A column must be filled if the layout lists it as read. The facade column is added
            // to those only in the F1H tables, where it holds the key of the single-leaf envelope.
            const bool read = l.read.contains(i) || (i == l.facade && name.endsWith(u"F1H"_s));
            table.columns << Column{u"Campo"_s + num(i), l.text.contains(i), read};
        }
        t << table;
    }
    t << Table{u"RI_Vert"_s,
               {txt(u"Campo1"_s), txt(u"Campo2"_s), numeric(u"Campo3"_s), numeric(u"Campo4"_s),
                numeric(u"Campo5"_s), numeric(u"Campo6"_s), numeric(u"Campo7"_s)}};
    t << Table{u"RI_Diag"_s,
               {txt(u"Campo1"_s), txt(u"Campo2"_s), numeric(u"Campo3"_s), numeric(u"Campo4"_s)}};
    // The ten value columns shared by RI_PL_Hori and RI_BC_Hori: c1 to c4 and c6 to c9 are
    // numbers, c5 and c10 are text. They form two groups of five, which
    // CoveringsAndImpactLevelsAreRealistic relies on when it steps by 5.
    QList<Column> values;
    for (int i = 1; i <= 10; ++i)
        values << Column{u"c"_s + num(i), i == 5 || i == 10, true};
    // Campo3 is the facade key and is optional because only F1H rows carry one. In RI_BC_Hori the
    // roof element comes first, which shifts the same columns by one, so there the optional key is
    // Campo4.
    t << Table{u"RI_PL_Hori"_s,
               QList<Column>{txt(u"Campo1"_s), txt(u"Campo2"_s), txt(u"Campo3"_s, false),
                             txt(u"Campo4"_s)}
                   + values};
    t << Table{u"RI_BC_Hori"_s,
               QList<Column>{txt(u"Campo1"_s), txt(u"Campo2"_s), txt(u"Campo3"_s),
                             txt(u"Campo4"_s, false), txt(u"Campo5"_s)}
                   + values};
    return t;
}

// ---- Checks that count offending rows -----------------------------------------------------------

struct Check
{
    // Printed when the check fails, so it is worded as the rule that should hold.
    QString what;
    QString sql; // counts the offending rows; 0 passes
};

// Builds the queries that RowsKeepTheRules runs. The first part is generated from
// expectedTables(), the middle part is written by hand for rules between columns and tables, and
// the last part is generated for each combination table from its layout. Each query returns one
// number, with 0 meaning that the rule holds.
QList<Check> rowChecks()
{
    QList<Check> checks;
    for (const Table &t : expectedTables()) {
        for (const Column &c : t.columns) {
            const QString where = u" FROM "_s + t.name + u" WHERE "_s;
            if (c.text) {
                // SQLite lets a value of another type sit in a declared column, so the stored type
                // is asked for row by row. Null passes here, because the check for required
                // columns below deals with it.
                checks << Check{t.name + u"."_s + c.name + u" holds text only"_s,
                                u"SELECT count(*)"_s + where + u"typeof("_s + c.name
                                    + u") NOT IN ('text', 'null')"_s};
                // In SQL the literal '''' is one apostrophe. The queries put such text between
                // single quotes, where an apostrophe inside the value would end the literal too
                // early. For a Null, instr() gives Null and the row is not counted.
                checks << Check{t.name + u"."_s + c.name + u" holds no apostrophe"_s,
                                u"SELECT count(*)"_s + where + u"instr("_s + c.name + u", '''') > 0"_s};
            } else {
                // A real number such as 45.5 would be stored as 'real' and counted here, so levels
                // and masses have to be rounded before they enter the database.
                checks << Check{t.name + u"."_s + c.name + u" holds whole numbers only"_s,
                                u"SELECT count(*)"_s + where + u"typeof("_s + c.name
                                    + u") NOT IN ('integer', 'null')"_s};
            }
            // trim() makes a value of blanks only count as missing, like a Null.
            if (c.required)
                checks << Check{t.name + u"."_s + c.name + u" has a value in every row"_s,
                                u"SELECT count(*)"_s + where + c.name + u" IS NULL OR trim("_s + c.name
                                    + u") = ''"_s};
        }
    }
    // Leaves that the type has.
    checks << Check{u"two-leaf facades name their inner leaf"_s,
                    u"SELECT count(*) FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo NOT IN "
                    "('FC03', 'FC04', 'FC07', 'FC10', 'FC25', 'FC28') AND Hoja_Secundaria IS NULL"_s};
    // The mirror of the check before it. Both carry the same list of single-leaf codes, so a new
    // single-leaf type has to be added to both.
    checks << Check{u"single-leaf facades have no inner leaf"_s,
                    u"SELECT count(*) FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo IN "
                    "('FC03', 'FC04', 'FC07', 'FC10', 'FC25', 'FC28') AND Hoja_Secundaria IS NOT NULL"_s};
    // Comparing two conditions with <> counts a mismatch in either direction: a listed code
    // without a fixing mode (1 <> 0) and an unlisted code with one (0 <> 1).
    checks << Check{u"cladded facades name the fixing mode, the others none"_s,
                    u"SELECT count(*) FROM Descripciones_Fachadas WHERE (Codigo_solucion_tipo IN "
                    "('FC08', 'FC09', 'FC10', 'FC15', 'FC16', 'FC21', 'FC22', 'FC26', 'FC27')) "
                    "<> (temp IS NOT NULL)"_s};
    // Here the offenders are the rows where both sides are equal: ME03 with a second leaf gives 1
    // = 1, and ME05 without one gives 0 = 0. A correct row has one side true and the other false.
    checks << Check{u"two-leaf party walls name their second leaf"_s,
                    u"SELECT count(*) FROM Descripciones_Medianerias WHERE (Codigo_solucion_tipo = 'ME03') "
                    "= (Hoja_Secundaria IS NOT NULL)"_s};
    // Same pattern with the Null test turned round: MT 03 without HI gives 1 = 1 and MT 01 with HI
    // gives 0 = 0, and both are counted.
    checks << Check{u"only MT 03 has an inner leaf"_s,
                    u"SELECT count(*) FROM Descripciones_Muros_Cto_Terreno WHERE "
                    "(Codigo_solucion_tipo = 'MT 03') = (HI IS NULL)"_s};
    // PV03, PV04 and PV05 need H2, and PV05 alone needs H3. A PV04 row with an H3 is counted
    // through the second half, because 0 = 0.
    checks << Check{u"partition leaves match the type"_s,
                    u"SELECT count(*) FROM Descripciones_Part_vert WHERE "
                    "(Codigo_solucion_tipo IN ('PV03', 'PV04', 'PV05')) = (H2 IS NULL) "
                    "OR (Codigo_solucion_tipo = 'PV05') = (H3 IS NULL)"_s};
    // Stands in for the required flag that expectedTables() leaves off the H2 columns, since
    // whether they must be filled depends on the row.
    checks << Check{u"two- and three-leaf partitions carry the leaf H2 values"_s,
                    u"SELECT count(*) FROM Descripciones_Part_vert WHERE H2 IS NOT NULL AND "
                    "(Masa_H2_Minima IS NULL OR Masa_H2_Media IS NULL OR RA_H2_Minima IS NULL "
                    "OR RA_H2_Media IS NULL)"_s};
    // The complete wall and H1 are compared separately, so a row may have a maximum for the wall
    // and none for the leaf, but not a mass without its RA or the reverse.
    checks << Check{u"a maximum level comes with both its mass and its RA"_s,
                    u"SELECT count(*) FROM Descripciones_Part_vert WHERE "
                    "(Masa_Pared_completa_Maximo IS NULL) <> (RA_Pared_completa_Maximo IS NULL) "
                    "OR (Masa_H1_Maxima IS NULL) <> (RA_H1_Maxima IS NULL)"_s};
    // Codes and values.
    checks << Check{u"facade codes FC01 to FC28"_s,
                    u"SELECT count(*) FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo NOT GLOB "
                    "'FC[0-2][0-9]' OR Codigo_solucion_tipo > 'FC28' OR Codigo_solucion_tipo = 'FC00'"_s};
    // The pattern alone admits QB00 to QB19; the two comparisons after it cut that down to QB01 to
    // QB15. GLOB is case-sensitive, so a code in lower case is counted as well.
    checks << Check{u"roof codes QB01 to QB15"_s,
                    u"SELECT count(*) FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo NOT GLOB "
                    "'QB[01][0-9]' OR Codigo_solucion_tipo > 'QB15' OR Codigo_solucion_tipo = 'QB00'"_s};
    checks << Check{u"party-wall codes ME01 to ME07"_s,
                    u"SELECT count(*) FROM Descripciones_Medianerias WHERE Codigo_solucion_tipo NOT GLOB "
                    "'ME0[1-7]'"_s};
    // The blank is part of the code, and a row stored as 'MT01' is counted. The ground-wall
    // queries compare with the blank too and would not find such a row.
    checks << Check{u"ground-wall codes 'MT 01' to 'MT 03' with the blank"_s,
                    u"SELECT count(*) FROM Descripciones_Muros_Cto_Terreno WHERE Codigo_solucion_tipo "
                    "NOT IN ('MT 01', 'MT 02', 'MT 03')"_s};
    checks << Check{u"floor code SA01"_s,
                    u"SELECT count(*) FROM Descripciones_Suelos_Cto_Aire_ext WHERE "
                    "Codigo_solucion_tipo <> 'SA01'"_s};
    checks << Check{u"partition codes PV01 to PV05"_s,
                    u"SELECT count(*) FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo NOT GLOB "
                    "'PV0[1-5]'"_s};
    // The columns compare without regard to case, so 'LHO' passes the IN list. The second
    // condition forces a binary comparison, in which 'LHO' differs from 'lho' and the row is
    // counted.
    checks << Check{u"slab types lho, ubc, ubh in lower case"_s,
                    u"SELECT count(*) FROM Descripciones_Part_hori WHERE temp NOT IN ('lho', 'ubc', 'ubh') "
                    "OR temp <> lower(temp) COLLATE BINARY"_s};
    // Adds up the offenders of four tables. A partition without a maximum is not counted for it,
    // because a comparison with Null is not true. Only the facades have their masses compared as
    // well.
    checks << Check{u"the mean level is not below the minimum one"_s,
                    u"SELECT (SELECT count(*) FROM Descripciones_Fachadas WHERE RA_completa_Media < "
                    "RA_completa_Minima OR Masa_Completa_Media < Masa_Completa_Minima) + (SELECT count(*) "
                    "FROM Descripciones_Medianerias WHERE RA_completa_Media < RA_completa_Minima) + "
                    "(SELECT count(*) FROM Descripciones_Muros_Cto_Terreno WHERE RA_completa_Media < "
                    "RA_completa_Minima) + (SELECT count(*) FROM Descripciones_Part_vert WHERE "
                    "RA_Pared_completa_Media < RA_Pared_completa_Minima OR RA_Pared_completa_Maximo < "
                    "RA_Pared_completa_Media)"_s};
    // A row must have a two-digit key exactly when it is an F1H row. coalesce() is needed because
    // Null GLOB gives Null: without it an F1H row with no key would compare as Null and go
    // uncounted instead of giving 1 <> 0.
    checks << Check{u"installation-room facade keys are F2H or digits"_s,
                    u"SELECT (SELECT count(*) FROM RI_Vert WHERE Campo1 <> 'F2H' AND Campo1 GLOB '*[^0-9]*') "
                    "+ (SELECT count(*) FROM RI_PL_Hori WHERE Campo2 NOT IN ('F2H', 'F1H') OR "
                    "(Campo2 = 'F1H') <> coalesce(Campo3 GLOB '[0-9][0-9]', 0)) + (SELECT count(*) FROM RI_BC_Hori "
                    "WHERE Campo3 NOT IN ('F2H', 'F1H') OR (Campo3 = 'F1H') <> coalesce(Campo4 GLOB '[0-9][0-9]', 0))"_s};
    checks << Check{u"installation-room walls are TIPO B or TRIPLE"_s,
                    u"SELECT (SELECT count(*) FROM RI_PL_Hori WHERE Campo4 NOT IN ('TIPO B', 'TRIPLE')) + "
                    "(SELECT count(*) FROM RI_BC_Hori WHERE Campo5 NOT IN ('TIPO B', 'TRIPLE'))"_s};
    checks << Check{u"configurations C and D only"_s,
                    u"SELECT count(*) FROM RI_Diag WHERE Campo1 NOT IN ('C', 'D')"_s};
    // Each of the four tables keeps the slab type in a column of its own. NOT IN is not true for
    // any row once the subquery returns a Null, so this check leans on temp being required in
    // Descripciones_Part_hori.
    checks << Check{u"installation-room slab types are those of the slab catalogue"_s,
                    u"SELECT (SELECT count(*) FROM RI_Vert WHERE Campo2 NOT IN (SELECT temp FROM "
                    "Descripciones_Part_hori)) + (SELECT count(*) FROM RI_Diag WHERE Campo2 NOT IN (SELECT "
                    "temp FROM Descripciones_Part_hori)) + (SELECT count(*) FROM RI_PL_Hori WHERE Campo1 "
                    "NOT IN (SELECT temp FROM Descripciones_Part_hori)) + (SELECT count(*) FROM RI_BC_Hori "
                    "WHERE Campo2 NOT IN (SELECT temp FROM Descripciones_Part_hori))"_s};
    // Leans in the same way on elem_constr being required in Descripciones_Cubiertas, since one
    // Null there would hide the offenders.
    checks << Check{u"under-roof installation rooms use roof elements of the catalogue"_s,
                    u"SELECT count(*) FROM RI_BC_Hori WHERE Campo1 NOT IN (SELECT elem_constr FROM "
                    "Descripciones_Cubiertas)"_s};
    // The difference is the number of surplus rows: the codes a, A and b give 3 - 2 = 1, because
    // DISTINCT follows the NOCASE collation of the column. DISTINCT also skips Null, so a missing
    // code raises the result too.
    for (const QString &catalogue :
         {u"Descripciones_Fachadas"_s, u"Descripciones_Cubiertas"_s, u"Descripciones_Medianerias"_s,
          u"Descripciones_Muros_Cto_Terreno"_s, u"Descripciones_Suelos_Cto_Aire_ext"_s,
          u"Descripciones_Part_hori"_s, u"Descripciones_Part_vert"_s})
        checks << Check{catalogue + u": subtype codes are unique"_s,
                        u"SELECT count(*) - count(DISTINCT Codigo_subtipos) FROM "_s + catalogue};
    // Column numbers differ from one combination table to the next, so they are taken from the
    // layout. The class is in the last column, which is why l.count serves as its number.
    for (const QString &name : combinationTables()) {
        const Layout &l = layoutFor(name);
        const QString cls = col(l.count);
        const QString slabType = col(l.slabType);
        const QString slabRA = col(l.slabRA);
        checks << Check{name + u": classes 1 to 3"_s,
                        u"SELECT count(*) FROM "_s + name + u" WHERE "_s + cls + u" NOT BETWEEN 1 AND 3"_s};
        // Type and RA must come from the same slab row. A type and an RA that both exist, but only
        // on different slabs, describe a combination that no slab choice leads to.
        checks << Check{name + u": slab type and RA of a catalogue slab"_s,
                        u"SELECT count(*) FROM "_s + name + u" t WHERE NOT EXISTS (SELECT 1 FROM "
                        "Descripciones_Part_hori s WHERE s.temp = t."_s + slabType + u" AND s.RA = t."_s
                            + slabRA + u")"_s};
        // Only the tables with _BC_ in their name are checked for a roof element, a roof RA and a
        // ceiling improvement.
        if (name.contains(u"_BC_"_s)) {
            const QString roofRA = col(l.roofRA);
            const QString elem = col(l.elem);
            const QString improvement = col(l.improvement);
            // The tabulated roof RA is a lower bound, so a catalogue roof with the same element
            // and an equal or higher RA is enough; an exact match is not needed.
            checks << Check{name + u": roof element and RA reachable from the roof catalogue"_s,
                            u"SELECT count(*) FROM "_s + name + u" t WHERE NOT EXISTS (SELECT 1 FROM "
                            "Descripciones_Cubiertas c WHERE c.elem_constr = t."_s + elem
                                + u" AND c.RA >= t."_s + roofRA + u")"_s};
            // Both directions are covered: a TC41 row with 0 is counted, and so is a row of
            // another element with 3.
            checks << Check{name + u": ceiling improvement 3 or 8 under TC41, none otherwise"_s,
                            u"SELECT count(*) FROM "_s + name + u" WHERE ("_s + elem + u" = 'TC41' AND "_s
                                + improvement + u" NOT IN (3, 8)) OR ("_s + elem + u" <> 'TC41' AND "_s
                                + improvement + u" <> 0)"_s};
            // Looks for a second TC41 row with the same wall value, slab RA and class but another
            // improvement. As the check above admits only 3 and 8, "another" means the other of
            // the two. The remaining columns are not compared.
            checks << Check{name + u": every TC41 combination offers both improvements"_s,
                            u"SELECT count(*) FROM "_s + name + u" t WHERE t."_s + elem + u" = 'TC41' AND "
                            "NOT EXISTS (SELECT 1 FROM "_s + name + u" o WHERE o."_s + elem + u" = 'TC41' AND o."_s
                                + improvement + u" <> t."_s + improvement + u" AND o.Campo2 = t.Campo2 AND o."_s
                                + slabRA + u" = t."_s + slabRA + u" AND o."_s + cls + u" = t."_s + cls + u")"_s};
        }
    }
    return checks;
}

// gtest builds a new fixture object for each test, so each test works with its own Db and none
// depends on the order in which they run.
class SampleDatabase : public ::testing::Test
{
protected:
    Db db;
};

// Checks each table twice: the declaration text kept by SQLite shows the type and the collation,
// and a SELECT through the connection shows that the column can be found by name and that there
// are rows.
TEST_F(SampleDatabase, HasEveryTableAndColumnWithItsType)
{
    for (const Table &t : expectedTables()) {
        SCOPED_TRACE(t.name.toStdString());
        const QStringList sql = db.texts(u"SELECT sql FROM sqlite_master WHERE type = 'table' AND name = "_s
                                         + quoted(t.name));
        // ASSERT rather than EXPECT, because sql.first() below needs an entry. The first missing
        // table therefore ends the test, and the tables after it are not looked at.
        ASSERT_EQ(sql.size(), 1) << "missing table";
        for (const Column &c : t.columns) {
            // The word boundary keeps a short name such as m from matching the end of temp, and
            // the blank required after the name keeps Campo1 from matching Campo12. The names must
            // stand unquoted in the CREATE TABLE text, with the type right after them.
            const QRegularExpression declared(u"\\b"_s + QRegularExpression::escape(c.name)
                                                  + (c.text ? u"\\s+TEXT\\s+COLLATE\\s+NOCASE\\b"_s
                                                            : u"\\s+INTEGER\\b"_s),
                                              QRegularExpression::CaseInsensitiveOption);
            EXPECT_TRUE(sql.first().contains(declared)) << c.name.toStdString();
        }
        // The program reads every column by name through the layer.
        auto rs = db.connection().execute(u"SELECT * FROM "_s + t.name);
        for (const Column &c : t.columns)
            EXPECT_TRUE(rs.hasField(c.name)) << c.name.toStdString();
        // No move has been made yet, so being at the end here means that the table is empty.
        EXPECT_FALSE(rs.eof()) << "no rows";
    }
}

// EXPECT lets the remaining checks run after a failure, so one run lists all the broken rules
// together with the query that finds the offending rows.
TEST_F(SampleDatabase, RowsKeepTheRules)
{
    const QList<Check> checks = rowChecks();
    for (const Check &c : checks)
        EXPECT_EQ(db.scalar(c.sql), 0) << c.what.toStdString() << "\n  " << c.sql.toStdString();
}

// The availability queries keep at most 4, 3 or 2 wall values per kind (steps 8, 10 and 11 keep
// three for PV04 and PV05), whatever the class, facade key and roof value.
TEST_F(SampleDatabase, WallListsFitTheirRequirementLists)
{
    for (const QString &name : combinationTables()) {
        if (name.contains(u"Czc"_s))
            continue; // steps 8 and 11 keep a single PV02 value
        SCOPED_TRACE(name.toStdString());
        // The cap follows the table family: four for A, three for B and two for the rest. Table
        // 03, for example, holds the three values 40, 44 and 46, so one more value there would
        // already make four.
        const int cap = family(name) == u'A' ? 4 : family(name) == u'B' ? 3 : 2;
        EXPECT_LE(db.scalar(u"SELECT count(DISTINCT Campo2) FROM "_s + name), cap);
        // Wall values must be positive; a zero or negative one would still take a place in the
        // count above.
        EXPECT_EQ(db.scalar(u"SELECT count(*) FROM "_s + name + u" WHERE Campo2 <= 0"_s), 0);
    }
}

// A wall value of an F1H table counts only with a partner row of the same value and class (and
// roof value) in the F2H table before it.
TEST_F(SampleDatabase, SingleLeafRowsHaveTwoLeafPartners)
{
    // The order of this list matters: each F1H table must come directly after its F2H partner,
    // because the partner is taken from the position before it.
    const QStringList tables = combinationTables();
    for (int i = 0; i < tables.size(); ++i) {
        const QString f1h = tables.at(i);
        if (!f1h.endsWith(u"F1H"_s))
            continue;
        const QString f2h = tables.at(i - 1);
        SCOPED_TRACE(f1h.toStdString());
        // These two assertions guard the pairing by position: the two leading digits must follow
        // each other, as in 01 and 02, and the earlier table must be an F2H one. Otherwise the
        // queries below would compare unrelated tables.
        ASSERT_EQ(f2h.left(2).toInt() + 1, f1h.left(2).toInt());
        ASSERT_TRUE(f2h.endsWith(u"F2H"_s));
        // The class column is looked up for each table on its own, since the two layouts need not
        // have the same number of columns.
        const QString c1 = col(layoutFor(f1h).count);
        const QString c2 = col(layoutFor(f2h).count);
        // The NOT EXISTS parenthesis is left open on purpose, so that the roof condition can still
        // be added; it is closed where the query is run.
        QString sql = u"SELECT count(*) FROM "_s + f1h + u" a WHERE NOT EXISTS (SELECT 1 FROM "_s + f2h
                      + u" b WHERE b.Campo2 = a.Campo2 AND b."_s + c2 + u" = a."_s + c1;
        if (f1h.contains(u"_BC_"_s)) {
            // The column number comes from the F1H layout and is used for both tables, so the roof
            // RA has to sit in the same column of the F2H partner.
            const QString roof = col(layoutFor(f1h).roofRA);
            sql += u" AND b."_s + roof + u" = a."_s + roof;
        }
        EXPECT_EQ(db.scalar(sql + u")"_s), 0);
        // And the reverse: a single-leaf envelope never loses a two-leaf combination.
        const Layout &l = layoutFor(f1h);
        // For each facade key the F1H table must have as many rows as the whole F2H table. With 10
        // rows in the F2H table and two keys, the F1H table needs 20 rows, 10 for each key. Only
        // the counts are compared, so a change to one table of a pair calls for the same change in
        // the other, once per key.
        EXPECT_EQ(db.scalar(u"SELECT count(*) FROM (SELECT DISTINCT Campo"_s + num(l.facade) + u" FROM "_s
                            + f1h + u") k WHERE (SELECT count(*) FROM "_s + f1h + u" WHERE Campo"_s
                            + num(l.facade) + u" = k.Campo"_s + num(l.facade) + u") <> (SELECT count(*) FROM "_s
                            + f2h + u")"_s),
                  0);
    }
}

// The tabulated wall, partition and facade steps can be reached from the catalogue choices.
TEST_F(SampleDatabase, TabulatedStepsAreReachableFromTheCatalogue)
{
    // Turns the three levels of each partition into three rows with the columns t, ra, m, h1 and
    // h2, so that one condition can ask whether any level is high enough. A missing maximum yields
    // Nulls, which satisfy no >= and so do not count as a match.
    const QString pvLevels =
        u"(SELECT Codigo_solucion_tipo AS t, RA_Pared_completa_Minima AS ra, Masa_Pared_completa_Minima AS m, "
        "RA_H1_Minima AS h1, RA_H2_Minima AS h2 FROM Descripciones_Part_vert UNION ALL SELECT "
        "Codigo_solucion_tipo, RA_Pared_completa_Media, Masa_Pared_completa_Media, RA_H1_Media, RA_H2_Media "
        "FROM Descripciones_Part_vert UNION ALL SELECT Codigo_solucion_tipo, RA_Pared_completa_Maximo, "
        "Masa_Pared_completa_Maximo, RA_H1_Maxima, RA_H2_Maxima FROM Descripciones_Part_vert)"_s;
    for (const QString &name : combinationTables()) {
        SCOPED_TRACE(name.toStdString());
        const Layout &l = layoutFor(name);
        if (family(name) == u'A') {
            // For family A the complete wall decides: some PV03 level must reach the tabulated
            // Campo2.
            EXPECT_EQ(db.scalar(u"SELECT count(*) FROM "_s + name + u" t WHERE NOT EXISTS (SELECT 1 FROM "_s
                                + pvLevels + u" p WHERE p.t = 'PV03' AND p.ra >= t.Campo2)"_s),
                      0);
        } else if (family(name) == u'B') {
            // For family B a single leaf decides, not the wall: H1 for PV04 and H2 for PV05. Both
            // types must reach the value; a row that only one of them reaches is counted.
            EXPECT_EQ(db.scalar(u"SELECT count(*) FROM "_s + name + u" t WHERE NOT EXISTS (SELECT 1 FROM "_s
                                + pvLevels + u" p WHERE p.t = 'PV04' AND p.h1 >= t.Campo2) OR NOT EXISTS "
                                "(SELECT 1 FROM "_s + pvLevels + u" p WHERE p.t = 'PV05' AND p.h2 >= t.Campo2)"_s),
                      0);
        } else {
            // The chosen PV02 mass bounds the tabulated one, so the tabulated masses stay below
            // the catalogue's.
            EXPECT_EQ(db.scalar(u"SELECT count(*) FROM "_s + name + u" t WHERE NOT EXISTS (SELECT 1 FROM "_s
                                + pvLevels + u" p WHERE p.t = 'PV02' AND p.ra >= t.Campo2 AND p.m >= t.Campo3)"_s),
                      0);
        }
        // l.facade is 0 in a layout without a facade column, and the F2H tables have no key to
        // reach.
        if (l.facade && name.endsWith(u"F1H"_s)) {
            // A single-leaf element of the catalogue reaches the key at one of its levels.
            const QString facade = u"Campo"_s + num(l.facade);
            // Testing the mean level is enough, because rowChecks() makes sure that the mean RA of
            // a facade is not below its minimum.
            EXPECT_EQ(db.scalar(u"SELECT count(*) FROM "_s + name + u" t WHERE NOT EXISTS (SELECT 1 FROM "
                                "Descripciones_Fachadas f WHERE f.Hoja_Secundaria IS NULL AND "
                                "f.RA_completa_Media >= t."_s + facade + u")"_s),
                      0);
        }
        // Zero means that the layout has no partition column, so there is nothing to check.
        const int partition = l.partition;
        if (partition) {
            // Every interior partition level of the catalogue finds a tabulated step.
            EXPECT_EQ(db.scalar(u"SELECT count(*) FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo "
                                "= 'PV01' AND RA_Pared_completa_Minima < (SELECT min("_s + col(partition)
                                + u") FROM "_s + name + u")"_s),
                      0);
        }
    }
}

// Each installation-room case has between one and nine combinations (the list holds nine).
TEST_F(SampleDatabase, InstallationRoomsCoverEveryCase)
{
    // Takes the slab types from the slab catalogue and the facade keys from RI_Vert, then tries
    // each combination. A slab type or key added there therefore needs rows in the other
    // installation-room tables as well.
    const QStringList slabs = db.texts(u"SELECT DISTINCT temp FROM Descripciones_Part_hori"_s);
    ASSERT_EQ(slabs.size(), 3);
    const QStringList keys = db.texts(u"SELECT DISTINCT Campo1 FROM RI_Vert WHERE Campo1 <> 'F2H'"_s);
    // Without keys the loops below would pass after testing the two-leaf case only.
    ASSERT_FALSE(keys.isEmpty());
    for (const QString &slab : slabs) {
        for (const QString &wall : {u"TIPO B"_s, u"TRIPLE"_s}) {
            // The empty entry put before the keys stands for the two-leaf envelope, which is
            // stored as F2H and has no key; the other entries select F1H rows by key.
            for (const QString &key : QStringList{QString()} + keys) {
                SCOPED_TRACE(QString(slab + u" "_s + wall + u" "_s + key).toStdString());
                const QString facade = key.isEmpty() ? u"Campo2 = 'F2H'"_s
                                                     : u"Campo2 = 'F1H' AND Campo3 = "_s + quoted(key);
                const int pl = db.scalar(u"SELECT count(*) FROM RI_PL_Hori WHERE "_s + facade
                                         + u" AND Campo1 = "_s + quoted(slab) + u" AND Campo4 = "_s + quoted(wall));
                EXPECT_GE(pl, 1);
                EXPECT_LE(pl, 9);
                // Under a roof the case also depends on the roof element, so each slab, wall and
                // facade is counted once per element. The element moves the other columns of
                // RI_BC_Hori one place on.
                for (const QString &elem : {u"TC21"_s, u"TC31"_s, u"TC41"_s}) {
                    const QString bcFacade = key.isEmpty() ? u"Campo3 = 'F2H'"_s
                                                           : u"Campo3 = 'F1H' AND Campo4 = "_s + quoted(key);
                    const int bc = db.scalar(u"SELECT count(*) FROM RI_BC_Hori WHERE "_s + bcFacade
                                             + u" AND Campo2 = "_s + quoted(slab) + u" AND Campo1 = "_s
                                             + quoted(elem) + u" AND Campo5 = "_s + quoted(wall));
                    EXPECT_GE(bc, 1) << elem.toStdString();
                    EXPECT_LE(bc, 9) << elem.toStdString();
                }
            }
            // RI_Vert stores the facade as a single value, F2H or the key itself, so the two-leaf
            // case is written out here. Exactly one row per partition value is expected: none
            // would leave the case unsolved, and two would make the result depend on the row
            // order.
            for (const QString &key : QStringList{u"F2H"_s} + keys)
                for (int partition : {33, 38})
                    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM RI_Vert WHERE Campo1 = "_s + quoted(key)
                                        + u" AND Campo2 = "_s + quoted(slab) + u" AND Campo3 = "_s
                                        + num(partition)),
                              1);
        }
        // Configurations C and D depend on the slab alone, so each letter has one row per slab
        // type.
        for (const QString &letter : {u"C"_s, u"D"_s})
            EXPECT_EQ(db.scalar(u"SELECT count(*) FROM RI_Diag WHERE Campo1 = "_s + quoted(letter)
                                + u" AND Campo2 = "_s + quoted(slab)),
                      1);
    }
}

// Masses and sound reduction indices follow the mass law of the building code: single leaves
// within 3 dBA, walls of two or three leaves between the law and 15 dBA above it.
TEST_F(SampleDatabase, ValuesFollowTheMassLaw)
{
    struct Source
    {
        // The columns are read by position, so each query must keep this order, also in each part
        // of its UNION.
        QString sql; // rows of (mass, RA, single leaf)
    };
    // Facades, party walls and ground walls give their minimum and mean levels. Roofs, floors and
    // slabs have one level and count as single leaves through the constant 1. Partitions give the
    // complete wall at up to three levels, then H1 at its minimum and H2 at its mean as single
    // leaves. The conditions on the maximum and on H2 leave out rows where those values are Null.
    const QList<Source> sources = {
        {u"SELECT Masa_Completa_Minima, RA_completa_Minima, Hoja_Secundaria IS NULL FROM Descripciones_Fachadas "
         "UNION ALL SELECT Masa_Completa_Media, RA_completa_Media, Hoja_Secundaria IS NULL FROM "
         "Descripciones_Fachadas"_s},
        {u"SELECT Masa_Completa_Minima, RA_completa_Minima, Hoja_Secundaria IS NULL FROM Descripciones_Medianerias "
         "UNION ALL SELECT Masa_Completa_Media, RA_completa_Media, Hoja_Secundaria IS NULL FROM "
         "Descripciones_Medianerias"_s},
        {u"SELECT Masa_Completa_Minima, RA_completa_Minima, HI IS NULL FROM Descripciones_Muros_Cto_Terreno "
         "UNION ALL SELECT Masa_Completa_Media, RA_completa_Media, HI IS NULL FROM Descripciones_Muros_Cto_Terreno"_s},
        {u"SELECT m, RA, 1 FROM Descripciones_Cubiertas UNION ALL SELECT m, RA, 1 FROM "
         "Descripciones_Suelos_Cto_Aire_ext UNION ALL SELECT m, RA, 1 FROM Descripciones_Part_hori"_s},
        {u"SELECT Masa_Pared_completa_Minima, RA_Pared_completa_Minima, H2 IS NULL FROM Descripciones_Part_vert "
         "UNION ALL SELECT Masa_Pared_completa_Media, RA_Pared_completa_Media, H2 IS NULL FROM "
         "Descripciones_Part_vert UNION ALL SELECT Masa_Pared_completa_Maximo, RA_Pared_completa_Maximo, "
         "H2 IS NULL FROM Descripciones_Part_vert WHERE RA_Pared_completa_Maximo IS NOT NULL UNION ALL "
         "SELECT Masa_H1_Minima, RA_H1_Minima, 1 FROM Descripciones_Part_vert UNION ALL SELECT Masa_H2_Media, "
         "RA_H2_Media, 1 FROM Descripciones_Part_vert WHERE H2 IS NOT NULL"_s},
    };
    for (const Source &s : sources) {
        auto rs = db.connection().execute(s.sql);
        int rows = 0;
        for (; !rs.eof(); rs.moveNext(), ++rows) {
            // Fields are read by name, and the third column is an expression, so the name is asked
            // from the recordset by position instead of being written here.
            const int mass = rs.field(rs.fieldName(0)).toInt16();
            const int ra = rs.field(rs.fieldName(1)).toInt16();
            const bool single = rs.field(rs.fieldName(2)).toInt16() != 0;
            const double law = sampledb::massLaw(mass);
            // With a law value of 45.2 a single leaf may have 43 to 48, and a wall of several
            // leaves 45 to 60. The half decibel below the law leaves room for rounding: 45 is
            // under 45.2 but above 44.7.
            if (single)
                EXPECT_LE(std::abs(ra - law), 3.0) << "m " << mass << " RA " << ra;
            else
                EXPECT_TRUE(ra >= law - 0.5 && ra <= law + 15) << "m " << mass << " RA " << ra;
        }
        // An empty result would skip the loop and pass without having compared anything.
        EXPECT_GT(rows, 0) << s.sql.toStdString();
    }
}

// Covering improvements and impact levels stay in the ranges real products reach: floating
// floors up to 15 dBA and 35 dB, suspended ceilings up to 15 dBA and 15 dB, slabs between 60 and
// 85 dB with the heavier slab never the louder one.
TEST_F(SampleDatabase, CoveringsAndImpactLevelsAreRealistic)
{
    // One column with its permitted interval. Both limits belong to it, because the query uses
    // BETWEEN.
    struct Range
    {
        QString what;
        QString table;
        QString column;
        int low, high;
    };
    // The fixed tables are listed by hand; the ranges of the numbered columns are added by the two
    // loops that follow.
    QList<Range> ranges = {
        {u"slab Ln,w"_s, u"Descripciones_Part_hori"_s, u"Lnw"_s, 60, 85},
        {u"configuration B floor"_s, u"RI_Vert"_s, u"Campo4"_s, 0, 15},
        {u"configuration B floor"_s, u"RI_Vert"_s, u"Campo5"_s, 0, 35},
        {u"configuration B ceiling"_s, u"RI_Vert"_s, u"Campo6"_s, 0, 15},
        {u"configuration B ceiling"_s, u"RI_Vert"_s, u"Campo7"_s, 0, 15},
        {u"configurations C and D floor"_s, u"RI_Diag"_s, u"Campo3"_s, 0, 15},
        {u"configurations C and D floor"_s, u"RI_Diag"_s, u"Campo4"_s, 0, 35},
    };
    for (const QString &table : {u"RI_PL_Hori"_s, u"RI_BC_Hori"_s})
        for (const int room : {0, 5}) {
            const QString what = room ? u"configuration A, protected room"_s : u"configuration A, installation room"_s;
            ranges << Range{what + u" floor"_s, table, u"c"_s + num(room + 1), 0, 15}
                   << Range{what + u" floor"_s, table, u"c"_s + num(room + 2), 0, 35}
                   << Range{what + u" ceiling"_s, table, u"c"_s + num(room + 3), 0, 15}
                   << Range{what + u" ceiling"_s, table, u"c"_s + num(room + 4), 0, 15};
        }
    for (const QString &table : combinationTables()) {
        // The four covering columns follow the slab type in every layout.
        const int floor = layoutFor(table).slabType + 1;
        ranges << Range{u"floor covering"_s, table, col(floor), 0, 15}
               << Range{u"floor covering"_s, table, col(floor + 1), 0, 35}
               << Range{u"ceiling covering"_s, table, col(floor + 2), 0, 15}
               << Range{u"ceiling covering"_s, table, col(floor + 3), 0, 15};
    }
    for (const Range &r : ranges) {
        EXPECT_EQ(db.scalar(u"SELECT count(*) FROM "_s + r.table + u" WHERE "_s + r.column + u" NOT BETWEEN "_s
                            + num(r.low) + u" AND "_s + num(r.high)),
                  0)
            << r.what.toStdString() << ": " << r.table.toStdString() << "." << r.column.toStdString()
            << " outside " << r.low << " to " << r.high;
    }
    // Joins the slab table with itself and counts the pairs in which b is heavier than a and yet
    // has the higher level. Equal masses and equal levels are both allowed.
    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM Descripciones_Part_hori a, Descripciones_Part_hori b "
                        "WHERE a.m < b.m AND a.Lnw < b.Lnw"_s),
              0);
}

// The chooser lists keep one item per ordering class (LH(5-6), LH6, LH(7-9), LH(>=10) and the
// LHGF classes); two leaves of one class in a list would lose one of them.
TEST_F(SampleDatabase, LeafListsHoldOneLeafPerOrderingClass)
{
    // The order of the prefixes does not matter, since none is the beginning of another: the
    // character after LH, a parenthesis, a digit or a G, keeps the LH and LHGF classes apart.
    static const QStringList prefixes = {u"LH(5-6)"_s,   u"LH6"_s,   u"LH(7-9)"_s,   u"LH(>=10)"_s,
                                         u"LHGF(5-6)"_s, u"LHGF6"_s, u"LHGF(7-9)"_s, u"LHGF(>=10)"_s};
    // Gives the prefix itself as the class name. A leaf with text after the prefix falls into the
    // same class as the bare prefix.
    auto orderingClass = [](const QString &leaf) {
        for (const QString &p : prefixes)
            if (leaf.startsWith(p))
                return p;
        // An empty class means that the leaf is not subject to the rule; LP(24-28), for one, ends
        // up here and is skipped below.
        return QString();
    };
    // Each query lists the distinct leaves of one list context, keyed by the first column.
    const QStringList lists = {
        u"SELECT Codigo_solucion_tipo, Hoja_Principal FROM Descripciones_Fachadas"_s,
        u"SELECT Codigo_solucion_tipo || Hoja_Principal, Hoja_Secundaria FROM Descripciones_Fachadas"_s,
        u"SELECT Codigo_solucion_tipo, Hoja_Principal FROM Descripciones_Medianerias"_s,
        u"SELECT Codigo_solucion_tipo || Hoja_Principal, Hoja_Secundaria FROM Descripciones_Medianerias"_s,
        u"SELECT Codigo_solucion_tipo, HP FROM Descripciones_Muros_Cto_Terreno"_s,
        u"SELECT Codigo_solucion_tipo || HP, HI FROM Descripciones_Muros_Cto_Terreno"_s,
        u"SELECT Codigo_solucion_tipo, Soportes_resistentes FROM Descripciones_Cubiertas"_s,
        u"SELECT Codigo_solucion_tipo, Soportes_resistentes FROM Descripciones_Suelos_Cto_Aire_ext"_s,
        u"SELECT '', Soportes_resistentes FROM Descripciones_Part_hori"_s,
        u"SELECT Codigo_solucion_tipo, H1 FROM Descripciones_Part_vert"_s,
        u"SELECT Codigo_solucion_tipo || H1, H2 FROM Descripciones_Part_vert"_s,
        u"SELECT Codigo_solucion_tipo || H1 || H2, H3 FROM Descripciones_Part_vert"_s,
    };
    for (const QString &sql : lists) {
        // Groups the leaves by context, which is the type code plus the leaves chosen before. The
        // set merges rows that repeat the same leaf text, so only different texts can collide in a
        // class.
        std::map<QString, QSet<QString>> leaves;
        auto rs = db.connection().execute(sql);
        for (; !rs.eof(); rs.moveNext()) {
            const QString leaf = rs.field(rs.fieldName(1)).textOrEmpty();
            // Types without a second or third leaf return Null in this column, and those rows add
            // nothing to a list.
            if (!leaf.isEmpty())
                leaves[rs.field(rs.fieldName(0)).textOrEmpty()].insert(leaf);
        }
        for (const auto &[context, set] : leaves) {
            // Starts afresh for each context: the same class may appear in the lists of two types,
            // but not twice in one list.
            QSet<QString> seen;
            for (const QString &leaf : set) {
                const QString cls = orderingClass(leaf);
                if (cls.isEmpty())
                    continue;
                EXPECT_FALSE(seen.contains(cls))
                    << sql.toStdString() << ": " << context.toStdString() << " has two " << cls.toStdString();
                seen.insert(cls);
            }
        }
    }
}

// ---- SQL shapes ---------------------------------------------------------------------------------

struct Shape
{
    // The name of the shape, shown in the trace of a failure.
    QString what;
    QString sql;
    // A lower bound, so rows can be added to the database without touching this list.
    int minRows;
};

// One example of every shape the program sends, with digit-leading table names unquoted as the
// program writes them.
TEST_F(SampleDatabase, RunsEverySqlShapeOfTheProgram)
{
    // SQLite's own grammar does not take an unquoted table name that begins with a digit, so the
    // combination-table examples also depend on the connection layer making such names acceptable.
    // Filters such as Campo25 <= 4 keep all rows, as rowChecks() limits the classes to 1 to 3.
    const QList<Shape> shapes = {
        {u"SELECT * ORDER BY"_s, u"SELECT * FROM Descripciones_Fachadas WHERE ID > 0 ORDER BY Id"_s, 41},
        {u"SELECT * with = and OR in parentheses"_s,
         u"SELECT * FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC04' AND (RA_completa_Minima >= 40 "
         "OR RA_completa_Media >= 40) AND (RA_completa_Minima >= 47 OR RA_completa_Media >= 47)"_s, 2},
        {u"SELECT * with two blanks before OR"_s,
         u"SELECT * FROM Descripciones_Medianerias WHERE Codigo_solucion_tipo = 'ME04' AND (RA_completa_Minima >= 47  "
         "OR RA_completa_Media >= 47)"_s, 1},
        {u"(RA + 3) >= n"_s,
         u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB15' AND (RA + 3) >= 40"_s, 1},
        {u"SELECT DISTINCT of one column"_s,
         u"SELECT DISTINCT Hoja_Secundaria FROM Descripciones_Fachadas WHERE Codigo_solucion_tipo = 'FC05' AND "
         "Hoja_Principal = 'LP(11,5-13)' AND (RA_completa_Minima >= 40 OR RA_completa_Media >= 40)"_s, 3},
        {u"SELECT DISTINCT of several columns"_s,
         u"SELECT DISTINCT Codigo_subtipos, m,RA, elem_constr FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo "
         "= 'QB13' AND Soportes_resistentes = 'Tablero cerámico sobre vigas de madera' AND (RA + 3) >= 37"_s, 1},
        {u"blank inside the type code"_s,
         u"SELECT DISTINCT HP FROM Descripciones_Muros_Cto_Terreno WHERE Codigo_solucion_tipo = 'MT 01' AND "
         "(RA_completa_Minima >= 47 OR RA_completa_Media >= 47)"_s, 1},
        {u"<> on text"_s,
         u"SELECT DISTINCT H1 FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = 'PV01' AND H1 <> 'BC14'"_s, 4},
        {u"partition tail with a Null maximum"_s,
         u"SELECT DISTINCT H1 FROM Descripciones_Part_vert WHERE Codigo_solucion_tipo = 'PV02' AND "
         "(RA_Pared_completa_Minima >= 45 OR RA_Pared_completa_Media >= 45 OR RA_Pared_completa_Maximo >= 45 ) AND "
         "(H1 <> 'LP(11,5-13) + LP(11,5-13)' AND H1 <> 'LP(24-28)')"_s, 2},
        {u"slab list with exclusions"_s,
         u"SELECT DISTINCT Soportes_resistentes FROM Descripciones_Part_hori WHERE RA >= 53 AND temp <> 'ubc'"_s, 4},
        {u"combination table, <= and ORDER BY DESC"_s,
         u"SELECT DISTINCT Campo17 FROM 02_AL_PL_Aviv_F1H WHERE Campo25 <= 4 ORDER BY Campo17 DESC"_s, 2},
        {u"class column Campo41 of table 03"_s,
         u"SELECT DISTINCT Campo2 FROM 03_AL_PL_Bviv_F2H WHERE Campo41 <= 4"_s, 3},
        {u"roof element in quotes"_s,
         u"SELECT DISTINCT Campo13 FROM 15_AL_BC_Aviv_F1H WHERE Campo29 <= 3 AND Campo15 = 'TC21' ORDER BY "
         "Campo13 DESC"_s, 1},
        {u"ORDER BY ASC"_s,
         u"SELECT DISTINCT Campo25 FROM 01_AL_PL_Aviv_F2H WHERE Campo2 = 54 AND Campo13 = 38 AND Campo25 <= 3 "
         "ORDER BY Campo25 ASC"_s, 3},
        {u"GROUP BY without aggregates"_s,
         u"SELECT Campo9, Campo10, Campo11, Campo12 FROM 05_AL_PL_Cviv_F2H WHERE Campo2 = 48 AND Campo3 <= 240 "
         "AND Campo5 = 52 AND Campo8 = 'ubc' AND Campo13 = 38 AND Campo25 = 3 GROUP BY Campo9, Campo10, "
         "Campo11, Campo12"_s, 1},
        {u"GROUP BY of five columns"_s,
         u"SELECT Campo12, Campo13, Campo14, Campo15, Campo19 FROM 16_AL_BC_Bviv_F2H WHERE Campo2 = 46 AND "
         "Campo16 = 38 AND Campo8 = 53 AND Campo11 = 'ubh' AND Campo20 = 33 AND Campo32 = 1 GROUP BY Campo12, "
         "Campo13, Campo14, Campo15, Campo19"_s, 2},
        {u"> on a combination table"_s,
         u"SELECT * FROM 06_AL_PL_Cviv_F1H WHERE Campo17 = 50 AND Campo2 = 52 AND Campo3 <= 310 AND Campo25 = 3 "
         "AND Campo13 > 33"_s, 1},
        {u"slab type compared in upper case"_s,
         u"SELECT * FROM RI_Diag WHERE Campo1 = 'C' AND Campo2 = 'LHO'"_s, 1},
        {u"text keys compared as text"_s,
         u"SELECT * FROM RI_PL_Hori WHERE Campo2 = 'F1H' AND Campo1 = 'ubh' AND Campo3 = '45' AND Campo4 = "
         "'TIPO B'"_s, 2},
    };
    for (const Shape &s : shapes) {
        SCOPED_TRACE(s.what.toStdString());
        int rows = 0;
        // A query that fails is reported under its shape name and the loop goes on with the next
        // one. Its row count then stays below the minimum, so the expectation after the block
        // fails as well.
        try {
            auto rs = db.connection().execute(s.sql);
            for (; !rs.eof(); rs.moveNext()) {
                ++rows;
                // Reads each field of each row, not just the row count, so a value that cannot be
                // fetched by name shows up too.
                for (int i = 0; i < rs.fieldCount(); ++i) {
                    const db::Value v = rs.field(rs.fieldName(i));
                    if (v.type() == db::Value::Type::Integer)
                        (void)v.toInt16(); // every number fits the program's 16-bit reads
                }
            }
        } catch (const db::Error &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        EXPECT_GE(rows, s.minRows) << s.sql.toStdString();
    }
}

// DISTINCT without ORDER BY comes back sorted, as the program relies on: the first requirement
// value of a wall list is the smallest.
TEST_F(SampleDatabase, DistinctListsComeBackAscending)
{
    // SQL promises no order without ORDER BY, so the result rests on how the file stores or
    // indexes its rows, and a rebuilt database has to keep it. The comparison covers order as well
    // as content: 54 before 50 would fail.
    EXPECT_EQ(db.ints(u"SELECT DISTINCT Campo2 FROM 01_AL_PL_Aviv_F2H WHERE Campo25 <= 4"_s),
              (QList<int>{50, 54}));
    // The class column of this table is Campo41 instead of Campo25, because its layout is longer.
    EXPECT_EQ(db.ints(u"SELECT DISTINCT Campo2 FROM 03_AL_PL_Bviv_F2H WHERE Campo41 <= 4"_s),
              (QList<int>{40, 44, 46}));
    EXPECT_EQ(db.ints(u"SELECT DISTINCT Campo2 FROM 05_AL_PL_Cviv_F2H WHERE Campo25 <= 4"_s),
              (QList<int>{48, 52}));
}

} // namespace
