#pragma once

// The rows of a chooser's list as the start-up check reads them: as they will be once mended as
// the notice asks, so that rows it would read alike with then are told at once.

#include "cataloguecheck/findings.h"
#include "cataloguecheck/keys.h"
#include "cataloguecheck/rules.h"
#include "cataloguecheck/texts.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Connection;
} // namespace db

namespace cataloguecheck {

// A row of a list as the start-up notice checks it.
struct ListedRow
{
    ShownText name;      // its subtype code as a notice shows it
    QString code;        // the same as saved, as the mended column compares it (readKey)
    QStringList texts;   // the list's texts as saved (text::savedField)
    QStringList now;     // the same as stored, as the lists compare them now (comparedNow)
    bool mended = false; // the list takes it only once mended: its solution type or subtype code
};
// The rows a list will take once the catalogue is mended as the notice asks (those whose solution
// type is one of its types once saved, with or without a subtype code), in the order the table stores
// them.
std::vector<ListedRow> listedRows(db::Connection &cnn, const ChooserList &list, const CaseApart &caseApart = {});
// The listed rows `which` as a notice names them: by their codes, and by their places as well where
// they have none, one holds a mark or another row of the table shares it up to case. `places`: the
// places of the list's rows in the table, read once a row is named by its place.
std::vector<RowRef> listedRowRefs(db::Connection &cnn, const ChooserList &list, const std::vector<ListedRow> &rows,
                                  const std::vector<size_t> &which, QStringList &places);

// The rows of a catalogue that the chooser's lists show as one choice (the same solution type and
// the same texts in every list its page fills, read as the lists read them), or will once saved as
// the notice asks (rows whose texts differ only by a hidden character, a blank at an end, their
// encoding, or their capitals in a column that tells them apart): the user could never choose which
// of them the design takes. In table order.
std::vector<SameChoice> sameChoicesIn(db::Connection &cnn, const QSet<QString> &leftOut, const CaseApart &caseApart);

} // namespace cataloguecheck
