// The catalogue texts a report box cannot print whole, as the start-up notice tells them: each
// text once, cut to a length that holds in every box that prints it, and the rows that cutting at
// the end would leave reading alike in a chooser's list, which no cut can tell apart; and the
// texts with signs the pages draw as empty boxes.

#include "cataloguecheck/checks.h"
#include "cataloguecheck/lists.h"
#include "cataloguecheck/printedtexts.h"
#include "cataloguecheck/rows.h"

#include "platform/db/database.h"
#include "platform/text/storedtext.h"
#include "reports/engine/layout.h"

#include <QHash>

#include <algorithm>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

namespace {

// The rows that hold a text (`named`, as the notices name `rows`), those that hold it in the same
// columns together, in the order of their first rows.
std::vector<Holders> holdersOf(const std::vector<TextRow> &rows, const std::vector<RowRef> &named)
{
    std::vector<Holders> byColumns;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto same = std::find_if(byColumns.begin(), byColumns.end(), [&](const Holders &g) { return g.columns == rows[i].columns; });
        if (same == byColumns.end())
            same = byColumns.insert(byColumns.end(), {rows[i].columns, {}});
        same->rows.push_back(named[i]);
    }
    return byColumns;
}

// How many characters of each text told too long are kept (text::characterCount): by columnKey,
// then by text.
using Cuts = QHash<QString, QHash<QString, qsizetype>>;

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
        if (readKey(a[i]) != readKey(b[i]))
            return false;
    return true;
}

// The characters the texts of the rows begin with that read alike in all of them, in UTF-16 units.
qsizetype alikeFor(const std::vector<const CutRow *> &rows, qsizetype column)
{
    const QString &first = rows.front()->texts[column];
    const auto alike = [&](qsizetype n) {
        return std::all_of(rows.begin(), rows.end(),
                           [&](const CutRow *r) { return readKey(r->texts[column].left(n)) == readKey(first.left(n)); });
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
std::vector<AlikeOnceCut::Apart> apartIn(const ChooserList &list, const std::vector<const CutRow *> &rows)
{
    std::vector<AlikeOnceCut::Apart> each;
    for (qsizetype i = 0; i < list.columns.size(); ++i) {
        const bool differ = std::any_of(rows.begin(), rows.end(),
                                        [&](const CutRow *r) { return readKey(r->texts[i]) != readKey(rows.front()->texts[i]); });
        if (!differ)
            continue;
        qsizetype kept = text::characterCount(rows.front()->cut[i]);
        for (const CutRow *r : rows)
            kept = std::min(kept, text::characterCount(r->cut[i]));
        each.push_back({list.columns[i], text::characterCount(rows.front()->texts[i].left(alikeFor(rows, i))) + 1, kept});
    }
    return each;
}

// The rows of one list that would read alike with the texts cut as told, and did not before.
void tellAlikeOnceCut(db::Connection &cnn, const ChooserList &list, const Cuts &cuts,
                      std::vector<std::variant<TooLong, AlikeOnceCut>> &told)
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
        told.push_back(AlikeOnceCut{list.table, listedRowRefs(cnn, list, listed, which, places), apartIn(list, alike)});
    }
}

// The rows as the notices name them, each table's places read once (`placed`, by table).
std::vector<RowRef> namedRows(db::Connection &cnn, std::map<QString, PlacedRows> &placed, const QString &table,
                              const std::vector<TextRow> &rows)
{
    auto known = placed.find(table);
    if (known == placed.end())
        known = placed.emplace(table, PlacedRows(cnn, table)).first;
    std::vector<RowRef> named;
    for (const TextRow &row : rows)
        named.push_back(known->second.at(row.place));
    return named;
}

} // namespace

PrintedFindings printedTextsIn(db::Connection &cnn, const QSet<QString> &leftOut)
{
    const TextFaults faults = catalogueTextFaults(cnn, reports::Catalogue::compiled(), leftOut);
    std::map<QString, PlacedRows> placed; // by table
    PrintedFindings found;
    for (const UndrawnText &u : faults.undrawn)
        found.undrawn.push_back({u.table, holdersOf(u.rows, namedRows(cnn, placed, u.table, u.rows)), u.text, u.signs, u.runSigns,
                                 u.taken, u.places});
    if (faults.cut.empty())
        return found;
    // By table, in the order the texts are told: each table's texts, then its rows that would read alike.
    std::vector<std::pair<QString, std::vector<std::variant<TooLong, AlikeOnceCut>>>> tables;
    Cuts cuts;
    for (const CutText &c : faults.cut) {
        auto table = std::find_if(tables.begin(), tables.end(), [&](const auto &t) { return t.first == c.table; });
        if (table == tables.end()) {
            tables.push_back({c.table, {}});
            table = tables.end() - 1;
        }
        table->second.push_back(TooLong{c.table, holdersOf(c.rows, namedRows(cnn, placed, c.table, c.rows)), c.text,
                                        text::characterCount(c.text), c.places, c.fits});
        for (const QString &column : c.columns)
            cuts[columnKey(c.table, column)].insert(c.text, c.fits);
    }
    for (const ChooserList &list : chooserLists(leftOut)) {
        const auto table = std::find_if(tables.begin(), tables.end(), [&](const auto &t) { return t.first == list.table; });
        if (table != tables.end())
            tellAlikeOnceCut(cnn, list, cuts, table->second);
    }
    for (auto &[table, entries] : tables)
        found.tooLong.insert(found.tooLong.end(), entries.begin(), entries.end());
    return found;
}

} // namespace cataloguecheck
