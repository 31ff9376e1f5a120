#pragma once

// What a maker does with the texts the start-up check tells too long.

#include "platform/db/database.h"
#include "reports/engine/cataloguetexts.h"

#include <QString>
#include <QStringList>

#include <vector>

// The statements that cut every text told too long to as many characters as the check says fit,
// wherever it stands in the columns it was told in.
inline QString cutAsTold(const std::vector<reports::CutText> &cut)
{
    QString sql;
    for (const reports::CutText &c : cut)
        for (const QString &column : c.columns)
            sql += QStringLiteral("UPDATE \"%1\" SET \"%2\" = '%3' WHERE \"%2\" = '%4';\n")
                       .arg(c.table, column, db::sqlText(c.text.left(c.fits)), db::sqlText(c.text));
    return sql;
}

// The rows of a text as the tests name them: by code, or "nº 3" by place.
inline QStringList rowNames(const std::vector<reports::TextRow> &rows)
{
    QStringList names;
    for (const reports::TextRow &row : rows)
        names << (row.code.isEmpty() ? QStringLiteral("nº %1").arg(row.place) : row.code);
    return names;
}
