#include "cataloguecheck/check.h"

#include "cataloguecheck/checks.h"
#include "cataloguecheck/words.h"

#include "platform/db/database.h"

namespace cataloguecheck {

Findings checkCatalogue(db::Connection &cnn)
{
    // A table that lacks a column is left out of the checks that read it; the others go on, so
    // that one start tells everything there is to mend.
    Findings found;
    found.missing = missingIn(cnn);
    const QSet<QString> leftOut = leftOutBy(found.missing);
    const ColumnTypes types = columnTypesIn(cnn);
    found.values = wrongValuesIn(cnn, leftOut, types);
    found.columns = columnsIn(cnn, types);
    found.repeated = repeatsIn(cnn, leftOut, caseApartOf(found.columns));
    PrintedFindings printed = printedTextsIn(cnn, leftOut);
    found.tooLong = std::move(printed.tooLong);
    found.undrawn = std::move(printed.undrawn);
    return found;
}

QString databaseNotice(db::Connection &cnn)
{
    return noticeOf(checkCatalogue(cnn));
}

} // namespace cataloguecheck
