// Rows of a catalogue that the chooser's lists offer as one choice: a page lists the distinct
// texts of its columns one list after another and then takes one row of the texts picked, so of
// two rows with the same texts the user can never choose which.

#include "shell/databasecheck.h"
#include "shell/words.h"

#include "platform/db/database.h"
#include "platform/text/storedtext.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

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

QString listed(const QString &column)
{
    // A list leaves out an empty text.
    return u"\"%1\" IS NOT NULL AND \"%1\" <> ''"_s.arg(column);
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

// The solution types of the table's lists, as an SQL list.
QString tableTypes(const QString &table)
{
    QStringList types;
    for (const ChoiceLists &lists : choiceLists)
        if (lists.types && QString::fromUtf16(lists.table) == table)
            types << QString::fromUtf16(lists.types);
    return types.join(u", "_s);
}

// The query of a list's rows in the order the table stores them: the subtype code as "r0", the
// solution type as "tipo", the texts of its columns as "t0", "t1", ... and whether each is a BLOB as
// "b0", "b1", ...; with `places`, each row's place as "lugar_de_fila". Besides the rows of its types,
// those whose type is none the table's lists know as stored (a code with a hidden character, in
// UTF-16, ...), for listedRows to read as saved.
QString listRowsQuery(db::Connection &cnn, const ChooserList &list, bool places)
{
    QStringList selected{u"\"Codigo_subtipos\" AS r0"_s};
    QStringList conditions;
    for (qsizetype i = 0; i < list.columns.size(); ++i) {
        selected << u"\"%1\" AS t%2"_s.arg(list.columns[i]).arg(i) << u"typeof(\"%1\") = 'blob' AS b%2"_s.arg(list.columns[i]).arg(i);
        if (!list.types.isEmpty() && i == 0)
            continue;
        conditions << listed(list.columns[i]);
    }
    if (!list.types.isEmpty()) {
        selected << u"\"Codigo_solucion_tipo\" AS tipo"_s;
        QStringList quoted;
        for (const QString &type : list.types)
            quoted << u"'"_s + type + u"'"_s;
        conditions << u"(\"Codigo_solucion_tipo\" IN (%1) OR NOT coalesce(\"Codigo_solucion_tipo\" IN (%2), 0))"_s.arg(
            quoted.join(u", "_s), tableTypes(list.table));
    }
    const QString order = db::storedOrder(cnn, list.table);
    if (!places)
        return u"SELECT %1 FROM \"%2\" WHERE %3 %4"_s.arg(selected.join(u", "_s), list.table, conditions.join(u" AND "_s), order);
    return u"SELECT lugar_de_fila, %1 FROM (SELECT ROW_NUMBER() OVER (%4) AS lugar_de_fila, * FROM \"%2\") WHERE %3 "
           u"ORDER BY lugar_de_fila"_s.arg(selected.join(u", "_s), list.table, conditions.join(u" AND "_s), order);
}

// Whether the list takes the row of the query's current place once it is saved as the notice asks;
// `mended`: only then.
bool takes(const ChooserList &list, const db::RecordSet &rs, bool &mended)
{
    mended = rs.field(u"r0"_s).textOrEmpty().isEmpty();
    if (list.types.isEmpty())
        return true;
    const QString stored = rs.field(u"tipo"_s).textOrEmpty();
    if (std::any_of(list.types.begin(), list.types.end(), [&](const QString &t) { return db::sameText(t, stored); }))
        return true;
    mended = true;
    const QString saved = text::savedField(rs, u"tipo"_s);
    return std::any_of(list.types.begin(), list.types.end(), [&](const QString &t) { return db::sameText(t, saved); });
}

// One pass over the rows of a list: each set of texts that more than one row holds, read as the
// lists read them (db::readingKey) once saved as the notice asks (text::savedField), told in `found`
// with those rows.
void tellSameChoice(db::Connection &cnn, const ChooserList &list, const QSet<QString> &distinguishing, QStringList &found)
{
    const QStringList &columns = list.columns;
    struct Choice
    {
        std::vector<size_t> rows;
        bool apart = false; // some rows read apart as stored: alike only once saved
    };
    const std::vector<ListedRow> rows = listedRows(cnn, list, distinguishing);
    std::vector<Choice> choices; // in the order of their first rows
    QHash<QStringList, size_t> index;
    for (size_t r = 0; r < rows.size(); ++r) {
        QStringList key;
        for (const QString &text : rows[r].texts)
            key << db::readingKey(text);
        const auto known = index.constFind(key);
        const size_t at = known != index.constEnd() ? *known : choices.size();
        if (at == choices.size()) {
            index.insert(key, at);
            choices.push_back({});
        }
        choices[at].rows.push_back(r);
        const ListedRow &first = rows[choices[at].rows.front()];
        choices[at].apart = choices[at].apart || first.mended || rows[r].mended || rows[r].read != first.read;
    }

    const QString where =
        columns.size() == 1 ? u"la columna "_s + columns[0] : u"las columnas "_s + listInWords(columns);
    QStringList places; // read once a row is named by its place
    for (const Choice &choice : choices) {
        // A code given to several rows, as saved, is told as a repeated code.
        std::vector<size_t> named;
        for (const size_t r : choice.rows)
            if (rows[r].code.isEmpty()
                || std::none_of(named.begin(), named.end(), [&](size_t n) { return rows[n].code == rows[r].code; }))
                named.push_back(r);
        if (named.size() < 2)
            continue;
        // By code, the rows without one last, by place.
        std::stable_sort(named.begin(), named.end(), [&](size_t a, size_t b) {
            const QString &x = rows[a].name.text;
            const QString &y = rows[b].name.text;
            return x.isEmpty() != y.isEmpty() ? y.isEmpty() : x < y;
        });
        const QString texts = rows[choice.rows.front()].texts.join(u" / "_s);
        const QString those = rowsInWords(listedRowRefs(cnn, list, rows, named, places));
        const QString rowsWords = those.startsWith(u"fila "_s) ? those.mid(5) : those.mid(6);
        found << (choice.apart
                      ? u"la tabla %1 tiene las filas %2 con %3 en %4 una vez guardadas como pide este aviso: las "
                        u"listas las mostrarían como una sola opción"_s
                      : u"la tabla %1 tiene las filas %2 con %3 en %4: las listas las muestran como una sola opción"_s)
                     .arg(list.table, rowsWords, texts, where);
    }
}

} // namespace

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

std::vector<ChooserList> chooserLists(const QSet<QString> &leftOut)
{
    std::vector<ChooserList> all;
    for (const ChoiceLists &lists : choiceLists)
        if (!leftOut.contains(QString::fromUtf16(lists.table).toLower()))
            all.push_back(chooserList(lists));
    return all;
}

std::vector<ListedRow> listedRows(db::Connection &cnn, const ChooserList &list, const QSet<QString> &distinguishing)
{
    std::vector<bool> caseApart; // by column
    for (const QString &column : list.columns)
        caseApart.push_back(distinguishing.contains(list.table.toLower() + u'\x1f' + column.toLower()));
    std::vector<ListedRow> rows;
    for (db::RecordSet rs = cnn.execute(listRowsQuery(cnn, list, false)); !rs.eof(); rs.moveNext()) {
        ListedRow row;
        if (!takes(list, rs, row.mended))
            continue;
        row.name = rowName(rs, 1);
        row.code = db::readingKey(text::savedField(rs, u"r0"_s));
        for (qsizetype i = 0; i < list.columns.size(); ++i) {
            const QString field = u"t%1"_s.arg(i);
            row.texts << text::savedField(rs, field);
            // A list never shows a BLOB as the text it holds.
            const QString stored = valueText(rs.field(field));
            row.read << (rs.field(u"b%1"_s.arg(i)).toInt32() != 0 ? u"\x01"_s : QString())
                            + (caseApart[size_t(i)] ? stored.normalized(QString::NormalizationForm_C) : db::readingKey(stored));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QStringList listedPlaces(db::Connection &cnn, const ChooserList &list)
{
    QStringList places;
    bool mended = false;
    for (db::RecordSet rs = cnn.execute(listRowsQuery(cnn, list, true)); !rs.eof(); rs.moveNext())
        if (takes(list, rs, mended))
            places << rs.field(u"lugar_de_fila"_s).toText();
    return places;
}

std::vector<RowRef> listedRowRefs(db::Connection &cnn, const ChooserList &list, const std::vector<ListedRow> &rows,
                                  const std::vector<size_t> &which, QStringList &places)
{
    std::optional<QSet<QString>> shared;
    std::vector<RowRef> refs;
    for (const size_t r : which) {
        const ShownText &name = rows[r].name;
        const bool byPlace = namedByPlace(list.table, name, [&] {
            if (!shared)
                shared = sharedNames(cnn, list.table, namingColumns(cnn, list.table));
            return shared->contains(db::readingKey(name.text));
        });
        if (byPlace && places.isEmpty())
            places = listedPlaces(cnn, list);
        refs.push_back(rowRef(list.table, name, byPlace, byPlace ? places.value(qsizetype(r)) : QString()));
    }
    return refs;
}

QStringList sameChoiceInDatabase(db::Connection &cnn, const QSet<QString> &leftOut, const QSet<QString> &distinguishing)
{
    QStringList found;
    for (const ChooserList &list : chooserLists(leftOut))
        tellSameChoice(cnn, list, distinguishing, found);
    return found;
}

} // namespace shell
