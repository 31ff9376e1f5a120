// Rows of a catalogue that the chooser's lists offer as one choice: a page lists the distinct
// texts of its columns one list after another and then takes the last row of the texts picked,
// so a row whose texts a later row repeats is never taken, unless a requirement filter can list
// it without the later one.

#include "shell/databasecheck.h"
#include "shell/databasecheckwords.h"

#include "platform/db/database.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// The lists of one page for some solution types of a catalogue. The types and chains follow the
// chooser's pages (src/chooser): which leaves a facade type lists, which types add the cladding
// fixing, and so on.
struct ChoiceLists
{
    const char16_t *table;
    const char16_t *types; // SQL list of the solution types listed this way; null: every row, whatever its type
    const char16_t *chain; // the columns listed after the type, separated by blanks
    // The RA columns a requirement filter compares (a row is listed when one of them reaches the
    // requirement), separated by blanks; null when no page filters these lists.
    const char16_t *reach;
    bool byCode = false; // the page takes its rows in subtype-code order instead of the table's
};

constexpr const char16_t *wholeLevels = u"RA_completa_Minima RA_completa_Media";
constexpr const char16_t *wallLevels = u"RA_Pared_completa_Minima RA_Pared_completa_Media RA_Pared_completa_Maximo";

constexpr ChoiceLists choiceLists[] = {
    {u"Descripciones_Fachadas",
     u"'FC01', 'FC02', 'FC05', 'FC06', 'FC11', 'FC12', 'FC13', 'FC14', 'FC17', 'FC18', 'FC19', 'FC20', 'FC23', 'FC24'",
     u"Hoja_Principal Hoja_Secundaria", wholeLevels},
    {u"Descripciones_Fachadas", u"'FC08', 'FC09', 'FC15', 'FC16', 'FC21', 'FC22', 'FC26', 'FC27'",
     u"Hoja_Principal Hoja_Secundaria temp", wholeLevels},
    {u"Descripciones_Fachadas", u"'FC03', 'FC04', 'FC07', 'FC25', 'FC28'", u"Hoja_Principal", wholeLevels},
    {u"Descripciones_Fachadas", u"'FC10'", u"Hoja_Principal temp", wholeLevels},
    {u"Descripciones_Cubiertas",
     u"'QB01', 'QB02', 'QB03', 'QB04', 'QB05', 'QB06', 'QB07', 'QB08', 'QB09', 'QB10', 'QB11', 'QB12', 'QB13', 'QB14', "
     u"'QB15'",
     u"Soportes_resistentes", u"RA", true},
    {u"Descripciones_Medianerias", u"'ME01', 'ME02', 'ME04', 'ME05', 'ME06', 'ME07'", u"Hoja_Principal Hoja_Secundaria",
     wholeLevels},
    {u"Descripciones_Medianerias", u"'ME03'", u"Hoja_Principal", wholeLevels},
    {u"Descripciones_Muros_Cto_Terreno", u"'MT 01', 'MT 02'", u"HP", wholeLevels},
    {u"Descripciones_Muros_Cto_Terreno", u"'MT 03'", u"HP HI", nullptr},
    {u"Descripciones_Suelos_Cto_Aire_ext", u"'SA01'", u"Soportes_resistentes", nullptr},
    // The base-slab page takes the row by its structure alone, whatever filtered its list.
    {u"Descripciones_Part_hori", nullptr, u"Soportes_resistentes", nullptr},
    {u"Descripciones_Part_vert", u"'PV01'", u"H1", nullptr},
    {u"Descripciones_Part_vert", u"'PV02'", u"H1", wallLevels},
    {u"Descripciones_Part_vert", u"'PV03'", u"H1 H2", wallLevels},
    {u"Descripciones_Part_vert", u"'PV04'", u"H1 H2", u"RA_H1_Minima RA_H1_Media RA_H1_Maxima"},
    {u"Descripciones_Part_vert", u"'PV05'", u"H1 H2 H3", u"RA_H2_Minima RA_H2_Media RA_H2_Maxima"},
};

QStringList split(const char16_t *columns)
{
    return QString::fromUtf16(columns).split(u' ', Qt::SkipEmptyParts);
}

QString listed(const QString &column)
{
    // A list leaves out an empty text, and a look-up passes over a row without a code.
    return u"\"%1\" IS NOT NULL AND \"%1\" <> ''"_s.arg(column);
}

// One pass over the rows of the lists: each row that a later row of the same texts hides, told
// in `found` with the first row that hides it.
void tellHidden(db::Connection &cnn, const ChoiceLists &lists, QStringList &found)
{
    const QString table = QString::fromUtf16(lists.table);
    QStringList columns = split(lists.chain);
    if (lists.types)
        columns.prepend(u"Codigo_solucion_tipo"_s);

    QStringList selected{u"ROW_NUMBER() OVER () AS lugar"_s, u"\"Codigo_subtipos\" AS codigo"_s};
    QStringList conditions{listed(u"Codigo_subtipos"_s)};
    QStringList same;
    QStringList shown;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        selected << u"\"%1\" AS t%2"_s.arg(columns[i]).arg(i);
        conditions << listed(columns[i]);
        same << u"b.t%1 = a.t%1"_s.arg(i);
        shown << u"t%1"_s.arg(i);
    }
    if (lists.types)
        conditions << u"\"Codigo_solucion_tipo\" IN (%1)"_s.arg(QString::fromUtf16(lists.types));

    // Most catalogues list each text once: a grouping, which costs little, tells so.
    QStringList grouped;
    for (const QString &column : columns)
        grouped << u"\"%1\""_s.arg(column);
    if (cnn.execute(u"SELECT count(*) AS filas FROM \"%1\" WHERE %2 GROUP BY %3 HAVING count(*) > 1"_s.arg(
                        table, conditions.join(u" AND "_s), grouped.join(u", "_s)))
            .eof())
        return;

    const QString order = lists.byCode ? u"codigo"_s : u"lugar"_s;
    same << u"b.codigo <> a.codigo"_s << u"b.%1 > a.%1"_s.arg(order);
    // A row is hidden by the later rows of its texts: any of them, or one that reaches as far where
    // a requirement filters the lists (the earlier row is listed alone only where it reaches a
    // requirement the later ones do not).
    QString hidden = u"a.despues > 0"_s;
    if (lists.reach) {
        QStringList levels;
        for (const QString &column : split(lists.reach))
            levels << u"coalesce(\"%1\", -32768)"_s.arg(column); // a Null level reaches nothing
        selected << (levels.size() == 1 ? levels[0] : u"max(%1)"_s.arg(levels.join(u", "_s))) + u" AS alcance"_s;
        same << u"b.alcance >= a.alcance"_s;
        hidden = u"a.alcance_despues >= a.alcance"_s;
    }
    // The later rows are counted in one pass; only a hidden row looks for the first one that hides it.
    const QString sql =
        u"WITH filas AS (SELECT %1 FROM \"%2\" WHERE %3), "
        u"marcadas AS (SELECT *, count(*) OVER despues AS despues%4 FROM filas WINDOW despues AS (PARTITION BY %5 "
        u"ORDER BY %6 ROWS BETWEEN 1 FOLLOWING AND UNBOUNDED FOLLOWING)) "
        u"SELECT * FROM (SELECT a.lugar, a.codigo, %7, (SELECT b.codigo FROM filas b WHERE %8 ORDER BY b.%6 LIMIT 1) "
        u"AS otra FROM marcadas a WHERE %9) WHERE otra IS NOT NULL ORDER BY lugar"_s.arg(
            selected.join(u", "_s), table, conditions.join(u" AND "_s),
            lists.reach ? u", max(alcance) OVER despues AS alcance_despues"_s : QString(), shown.join(u", "_s), order,
            u"a."_s + shown.join(u", a."_s), same.join(u" AND "_s), hidden);

    const QString where =
        columns.size() == 1 ? u"la columna "_s + columns[0] : u"las columnas "_s + columnList(columns);
    for (db::RecordSet rs = cnn.execute(sql); !rs.eof(); rs.moveNext()) {
        QStringList texts;
        for (qsizetype i = 0; i < columns.size(); ++i)
            texts << valueText(rs.field(u"t%1"_s.arg(i)));
        found << u"la tabla %1 tiene las filas %2 y %3 con %4 en %5: las listas las muestran como una sola opción y la "
                 u"fila %2 no se puede elegir"_s.arg(table, valueText(rs.field(u"codigo"_s)),
                                                   valueText(rs.field(u"otra"_s)), texts.join(u" / "_s), where);
    }
}

} // namespace

QStringList sameChoiceInDatabase(db::Connection &cnn)
{
    QStringList found;
    for (const ChoiceLists &lists : choiceLists)
        tellHidden(cnn, lists, found);
    return found;
}

} // namespace shell
