// Rows of a catalogue that the chooser's lists offer as one choice: a page lists the distinct
// texts of its columns one list after another and then takes one row of the texts picked, so of
// two rows with the same texts the user can never choose which.

#include "shell/databasecheck.h"
#include "shell/words.h"

#include "platform/db/database.h"
#include "platform/text/storedtext.h"

#include <QHash>

#include <algorithm>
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
    // A list leaves out an empty text, and a look-up passes over a row without a code.
    return u"\"%1\" IS NOT NULL AND \"%1\" <> ''"_s.arg(column);
}

ChooserList chooserList(const ChoiceLists &lists)
{
    ChooserList list{QString::fromUtf16(lists.table), split(lists.chain), {}};
    if (lists.types)
        list.columns.prepend(u"Codigo_solucion_tipo"_s);
    QStringList conditions{listed(u"Codigo_subtipos"_s)};
    for (const QString &column : list.columns)
        conditions << listed(column);
    if (lists.types)
        conditions << u"\"Codigo_solucion_tipo\" IN (%1)"_s.arg(QString::fromUtf16(lists.types));
    list.rows = conditions.join(u" AND "_s);
    return list;
}

// One pass over the rows of a list: each set of texts that more than one row holds, read as the
// lists read them (db::readingKey) once saved as the notice asks (text::savedField), told in `found`
// with the codes of those rows.
void tellSameChoice(db::Connection &cnn, const ChooserList &list, QStringList &found)
{
    const QStringList &columns = list.columns;
    struct Choice
    {
        QStringList texts;    // as its first row holds them, saved as the notice asks
        QStringList read;     // the same as stored, as the lists read them
        bool apart = false;   // some rows read apart as stored: alike only once saved
        QStringList codes;
    };
    std::vector<Choice> choices; // in the order of their first rows
    QHash<QStringList, size_t> index;
    for (db::RecordSet rs = cnn.execute(listRowsQuery(cnn, list)); !rs.eof(); rs.moveNext()) {
        QStringList texts;
        QStringList key;
        QStringList read;
        // A text with a blank at either end or a hidden character is told as a wrong value too; the
        // rows it would read alike with once mended are told here at once.
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString field = u"t%1"_s.arg(i);
            texts << text::savedField(rs, field);
            key << db::readingKey(texts.back());
            const QString stored = valueText(rs.field(field));
            read << (stored == texts.back() ? key.back() : db::readingKey(stored));
        }
        const auto known = index.constFind(key);
        const size_t at = known != index.constEnd() ? *known : choices.size();
        if (at == choices.size()) {
            index.insert(key, at);
            choices.push_back({texts, read, false, {}});
        }
        choices[at].apart = choices[at].apart || read != choices[at].read;
        // A code given to several rows is told as a repeated code.
        const QString code = valueText(rs.field(u"codigo"_s));
        QStringList &codes = choices[at].codes;
        if (std::none_of(codes.begin(), codes.end(), [&code](const QString &c) { return db::sameText(c, code); }))
            codes << code;
    }

    const QString where =
        columns.size() == 1 ? u"la columna "_s + columns[0] : u"las columnas "_s + listInWords(columns);
    for (Choice &choice : choices) {
        if (choice.codes.size() < 2)
            continue;
        choice.codes.sort();
        found << (choice.apart ? u"la tabla %1 tiene las filas %2 con %3 en %4 una vez guardadas como pide este aviso: las "
                                 u"listas las mostrarían como una sola opción"_s
                               : u"la tabla %1 tiene las filas %2 con %3 en %4: las listas las muestran como una sola opción"_s)
                     .arg(list.table, listInWords(choice.codes), choice.texts.join(u" / "_s), where);
    }
}

} // namespace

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

QString listRowsQuery(db::Connection &cnn, const ChooserList &list)
{
    QStringList selected{u"\"Codigo_subtipos\" AS codigo"_s};
    for (qsizetype i = 0; i < list.columns.size(); ++i)
        selected << u"\"%1\" AS t%2"_s.arg(list.columns[i]).arg(i);
    return u"SELECT %1 FROM \"%2\" WHERE %3 %4"_s.arg(selected.join(u", "_s), list.table, list.rows,
                                                       db::storedOrder(cnn, list.table));
}

QStringList sameChoiceInDatabase(db::Connection &cnn, const QSet<QString> &leftOut)
{
    QStringList found;
    for (const ChooserList &list : chooserLists(leftOut))
        tellSameChoice(cnn, list, found);
    return found;
}

} // namespace shell
