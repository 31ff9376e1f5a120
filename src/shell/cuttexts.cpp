// The catalogue texts a report box cannot print whole, as the start-up notice tells them: each
// text once, cut to a length that holds in every box that prints it, and the rows that cutting at
// the end would leave reading alike in a chooser's list, which no cut can tell apart.

#include "shell/databasecheck.h"
#include "shell/rownames.h"
#include "shell/words.h"

#include "platform/db/database.h"
#include "platform/text/storedtext.h"
#include "reports/engine/cataloguetexts.h"
#include "reports/engine/layout.h"

#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// "la fila PV05.1", "las filas nº 1 a 4 y 13": rows as the subject of a sentence.
QString theRows(const std::vector<RowRef> &rows)
{
    return (rows.size() == 1 ? u"la "_s : u"las "_s) + rowsInWords(rows);
}

// The rows that hold a text (`named`, as the notices name `rows`) and the columns each holds it in,
// as the subject of a sentence: rows that hold it in the same columns are named together.
QString heldInWords(const QString &table, const std::vector<reports::TextRow> &rows, const std::vector<RowRef> &named)
{
    std::vector<std::pair<QStringList, std::vector<RowRef>>> byColumns; // in the order of their first rows
    for (size_t i = 0; i < rows.size(); ++i) {
        auto same = std::find_if(byColumns.begin(), byColumns.end(), [&](const auto &g) { return g.first == rows[i].columns; });
        if (same == byColumns.end())
            same = byColumns.insert(byColumns.end(), {rows[i].columns, {}});
        same->second.push_back(named[i]);
    }
    if (byColumns.size() == 1) {
        const std::vector<RowRef> &those = byColumns.front().second;
        return u"%1 de la tabla %2 %3 en %4"_s.arg(theRows(those), table, those.size() == 1 ? u"da"_s : u"dan"_s,
                                                  listInWords(byColumns.front().first));
    }
    QStringList each;
    for (const auto &[columns, those] : byColumns)
        each << u"en %1 de %2"_s.arg(listInWords(columns), theRows(those));
    // The columns of a row are joined with "y" as well.
    return u"la tabla %1 da %2"_s.arg(table, listInWords(each, each.size() > 2 ? u", y "_s : u" y "_s));
}

// A text told too long, with the rows that hold it (heldInWords).
QString textInWords(const reports::CutText &c, const std::vector<RowRef> &named)
{
    const QString held = heldInWords(c.table, c.rows, named);
    QStringList where;
    for (const QString &place : c.places)
        where << u"en "_s + place;
    return u"%1 el texto %2, de %3 caracteres, que no cabe entero %4: caben %5"_s.arg(
        held, quotedText(c.text), QString::number(text::characterCount(c.text)), listInWords(where, u" ni "_s),
        QString::number(c.fits));
}

// How many characters of each text told too long are kept (text::characterCount): by table and
// column, then by text.
using Cuts = QHash<QString, QHash<QString, qsizetype>>;

QString columnKey(const QString &table, const QString &column)
{
    return table.toLower() + u'\x1f' + column.toLower();
}

// A row of a list with its texts as saved (text::savedText) and cut as told.
struct CutRow
{
    size_t index; // in the list's rows
    QStringList texts;
    QStringList cut;
};

bool allAlike(const QStringList &a, const QStringList &b)
{
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!db::readAlike(a[i], b[i]))
            return false;
    return true;
}

// The characters the texts of the rows begin with that read alike in all of them, in UTF-16 units.
qsizetype alikeFor(const std::vector<const CutRow *> &rows, qsizetype column)
{
    const QString &first = rows.front()->texts[column];
    const auto alike = [&](qsizetype n) {
        return std::all_of(rows.begin(), rows.end(),
                           [&](const CutRow *r) { return db::readAlike(r->texts[column].left(n), first.left(n)); });
    };
    qsizetype low = 0;
    qsizetype high = first.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (alike(mid))
            low = mid;
        else
            high = mid - 1;
    }
    if (low > 0 && first[low - 1].isHighSurrogate()) // half a character reads alike with another's half
        --low;
    return low;
}

// What keeps rows apart that would read alike once cut: in each column whose texts differ, the
// character they begin to differ at, and how much of them is kept.
QString apartInWords(const ChooserList &list, const std::vector<const CutRow *> &rows)
{
    QStringList each;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < list.columns.size(); ++i) {
        const bool differ = std::any_of(rows.begin(), rows.end(),
                                        [&](const CutRow *r) { return !db::readAlike(r->texts[i], rows.front()->texts[i]); });
        if (!differ)
            continue;
        kept = text::characterCount(rows.front()->cut[i]);
        for (const CutRow *r : rows)
            kept = std::min(kept, text::characterCount(r->cut[i]));
        const QString from = QString::number(text::characterCount(rows.front()->texts[i].left(alikeFor(rows, i))) + 1);
        each << (each.isEmpty() ? u"sus textos de %1 solo se distinguen a partir del carácter %2, y caben %3"_s
                                : u"los de %1, a partir del carácter %2, y caben %3"_s)
                    .arg(list.columns[i], from, QString::number(kept));
    }
    return each.join(u", y "_s) + u"; abrévielos de modo que se distingan en "_s
           + (each.size() == 1 ? u"sus %1 primeros caracteres"_s.arg(kept) : u"lo que cabe de cada uno"_s);
}

// The rows of one list that would read alike with the texts cut as told, and did not before: each
// set of them told in `told`.
void tellAlikeOnceCut(db::Connection &cnn, const ChooserList &list, const Cuts &cuts, QStringList &told)
{
    std::vector<const QHash<QString, qsizetype> *> cutIn; // by column
    bool any = false;
    for (const QString &column : list.columns) {
        const auto found = cuts.constFind(columnKey(list.table, column));
        cutIn.push_back(found == cuts.cend() ? nullptr : &*found);
        any = any || found != cuts.cend();
    }
    if (!any)
        return;
    const std::vector<ListedRow> listed = listedRows(cnn, list);
    std::vector<CutRow> rows;
    std::vector<size_t> changed; // the rows a cut changes
    for (size_t r = 0; r < listed.size(); ++r) {
        // As the cuts were told: of the texts saved as the notice asks.
        CutRow row{r, listed[r].texts, {}};
        for (qsizetype i = 0; i < list.columns.size(); ++i) {
            const QString &saved = row.texts[i];
            const QHash<QString, qsizetype> *cut = cutIn[size_t(i)];
            row.cut << (cut && cut->contains(saved) ? text::firstCharacters(saved, cut->value(saved)) : saved);
        }
        if (row.cut != row.texts)
            changed.push_back(rows.size());
        rows.push_back(std::move(row));
    }
    std::vector<bool> named(rows.size(), false);
    QStringList places; // read once a row is named by its place
    for (const size_t r : changed) {
        if (named[r])
            continue;
        std::vector<const CutRow *> alike;
        std::vector<size_t> which;
        bool apart = false; // some of them read apart before the cut
        for (size_t s = 0; s < rows.size(); ++s) {
            if (s != r && !allAlike(rows[s].cut, rows[r].cut))
                continue;
            alike.push_back(&rows[s]);
            which.push_back(rows[s].index);
            named[s] = true;
            apart = apart || !allAlike(rows[s].texts, rows[r].texts);
        }
        if (!apart)
            continue;
        const std::vector<RowRef> refs = listedRowRefs(cnn, list, listed, which, places);
        told << u"cortados a lo que cabe, %1 de la tabla %2 se leerían igual, y las listas las mostrarían como una sola "
                u"opción: %3"_s.arg(theRows(refs), list.table, apartInWords(list, alike));
    }
}

} // namespace

namespace {

// "U+1F9F1".
QString codeOf(char32_t c)
{
    return u"U+"_s + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

// A text with signs the pages cannot draw, with the rows that hold it as textInWords names them.
QString undrawnInWords(const reports::UndrawnText &u, const std::vector<RowRef> &named)
{
    QStringList signs;
    for (const char32_t c : u.signs)
        signs << u"\u00ab%1\u00bb, %2"_s.arg(QString::fromUcs4(&c, 1), codeOf(c));
    QStringList where;
    for (const QString &place : u.places)
        where << u"en "_s + place;
    const bool one = u.signs.size() == 1;
    return u"%1 el texto %2, con %3 %4, que no tiene ningún tipo de letra de este equipo: %5 como %6 %7"_s.arg(
        heldInWords(u.table, u.rows, named), quotedText(u.text), one ? u"el signo"_s : u"los signos"_s,
        listInWords(signs, u", y "_s), one ? u"se imprimiría"_s : u"se imprimirían"_s,
        one ? u"un recuadro vacío"_s : u"recuadros vacíos"_s, listInWords(where));
}

// The rows as the notices name them, each table's places read once (`placed`, by table).
std::vector<RowRef> namedRows(db::Connection &cnn, std::map<QString, PlacedRows> &placed, const QString &table,
                              const std::vector<reports::TextRow> &rows)
{
    auto known = placed.find(table);
    if (known == placed.end())
        known = placed.emplace(table, PlacedRows(cnn, table)).first;
    std::vector<RowRef> named;
    for (const reports::TextRow &row : rows)
        named.push_back(known->second.at(row.place));
    return named;
}

} // namespace

QStringList cutTextsInDatabase(db::Connection &cnn, const QSet<QString> &leftOut, bool *alike, QStringList *undrawn)
{
    if (alike)
        *alike = false;
    const reports::TextFaults faults = reports::catalogueTextFaults(cnn, reports::Catalogue::compiled(), leftOut);
    const std::vector<reports::CutText> &cut = faults.cut;
    std::map<QString, PlacedRows> placed; // by table
    if (undrawn) {
        undrawn->clear();
        for (const reports::UndrawnText &u : faults.undrawn)
            *undrawn << undrawnInWords(u, namedRows(cnn, placed, u.table, u.rows));
    }
    if (cut.empty())
        return {};
    // By table, in the order the texts are told: each table's texts, then its rows that would read alike.
    std::vector<std::pair<QString, QStringList>> tables;
    Cuts cuts;
    for (const reports::CutText &c : cut) {
        auto table = std::find_if(tables.begin(), tables.end(), [&](const auto &t) { return t.first == c.table; });
        if (table == tables.end()) {
            tables.push_back({c.table, {}});
            table = tables.end() - 1;
        }
        table->second << textInWords(c, namedRows(cnn, placed, c.table, c.rows));
        for (const QString &column : c.columns)
            cuts[columnKey(c.table, column)].insert(c.text, c.fits);
    }
    for (const ChooserList &list : chooserLists(leftOut)) {
        const auto table = std::find_if(tables.begin(), tables.end(), [&](const auto &t) { return t.first == list.table; });
        if (table == tables.end())
            continue;
        const qsizetype before = table->second.size();
        tellAlikeOnceCut(cnn, list, cuts, table->second);
        if (alike && table->second.size() > before)
            *alike = true;
    }
    QStringList told;
    for (const auto &[table, entries] : tables)
        told << entries;
    return told;
}

} // namespace shell
