#pragma once

// What a maker does with the texts the start-up check tells too long.

#include "formulas/formulas.h"
#include "platform/db/database.h"
#include "cataloguecheck/printedtexts.h"
#include "reports/engine/layout.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The texts the start-up check tells too long for their report boxes, as it finds them with the
// signs the pages cannot draw. Tables in leftOut (lower case) are not read.
inline std::vector<cataloguecheck::CutText> cutCatalogueTexts(db::Connection &cnn, const reports::Catalogue &catalogue,
                                                       const QSet<QString> &leftOut = {})
{
    return cataloguecheck::catalogueTextFaults(cnn, catalogue, leftOut).cut;
}

// The statements that cut every text told too long to as many characters as the check says fit,
// wherever it stands in the columns it was told in.
inline QString cutAsTold(const std::vector<cataloguecheck::CutText> &cut)
{
    QString sql;
    for (const cataloguecheck::CutText &c : cut)
        for (const QString &column : c.columns)
            sql += QStringLiteral("UPDATE \"%1\" SET \"%2\" = '%3' WHERE \"%2\" = '%4';\n")
                       .arg(c.table, column, db::sqlText(c.text.left(c.fits)), db::sqlText(c.text));
    return sql;
}

// The rows of a text as the tests name them: by their code, or "nº 3" by their place as stored
// where the table has no code.
inline QStringList rowNames(db::Connection &cnn, const cataloguecheck::CutText &cut)
{
    QString codeColumn;
    for (const formulas::Element e : formulas::elements())
        if (formulas::tables(e).contains(cut.table))
            codeColumn = formulas::codeColumn(e);
    QStringList codes; // by place, from 1
    if (!codeColumn.isEmpty())
        for (db::RecordSet rs = cnn.execute(QStringLiteral("SELECT \"%1\" FROM \"%2\" %3")
                                                .arg(codeColumn, cut.table, db::storedOrder(cnn, cut.table)));
             !rs.eof(); rs.moveNext())
            codes << rs.field(codeColumn).textOrEmpty().trimmed();
    QStringList names;
    for (const cataloguecheck::TextRow &row : cut.rows) {
        const QString code = row.place <= codes.size() ? codes[row.place - 1] : QString();
        names << (code.isEmpty() ? QStringLiteral("nº %1").arg(row.place) : code);
    }
    return names;
}
