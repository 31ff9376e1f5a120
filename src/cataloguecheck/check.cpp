#include "cataloguecheck/check.h"

#include "cataloguecheck/checks.h"
#include "cataloguecheck/words.h"

#include "platform/db/database.h"

namespace cataloguecheck {

namespace {

// The parts after missingIn, which has read every table whole: a query of theirs that fails is the
// check's own failure (CheckFailed), never the catalogue's.
void checkWhatIsThere(db::Connection &cnn, Findings &found)
{
    const QSet<QString> leftOut = leftOutBy(found.missing);
    const ColumnTypes types = columnTypesIn(cnn);
    found.values = wrongValuesIn(cnn, leftOut, types);
    found.columns = columnsIn(cnn, types);
    found.repeated = repeatsIn(cnn, leftOut, caseApartOf(found.columns));
    PrintedFindings printed = printedTextsIn(cnn, leftOut);
    found.tooLong = std::move(printed.tooLong);
    found.undrawn = std::move(printed.undrawn);
}

} // namespace

CheckFailed::CheckFailed(const db::Error &error)
    : std::runtime_error(error.what())
{
}

Findings checkCatalogue(db::Connection &cnn)
{
    // A table that lacks a column is left out of the checks that read it; the others go on, so
    // that one start tells everything there is to mend.
    Findings found;
    found.missing = missingIn(cnn);
    try {
        checkWhatIsThere(cnn, found);
    } catch (const db::Error &e) {
        throw CheckFailed(e);
    }
    return found;
}

QString databaseNotice(db::Connection &cnn)
{
    try {
        return noticeOf(checkCatalogue(cnn));
    } catch (const CheckFailed &) {
        return checkFailedNotice();
    }
}

} // namespace cataloguecheck
