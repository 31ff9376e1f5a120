// What the catalogue lacks of the tables and columns the program reads, and whether SQLite can
// read those it has.

#include "cataloguecheck/checks.h"
#include "cataloguecheck/rows.h"

#include "platform/db/database.h"

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

std::vector<Missing> missingIn(db::Connection &cnn)
{
    // Only the tables the program reads are asked about: another table (a virtual one of a module
    // the program lacks, as a map or search tool adds) is left aside.
    QSet<QString> present;
    QSet<QString> views;
    for (db::RecordSet rs = cnn.execute(u"SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view')"_s); !rs.eof();
         rs.moveNext()) {
        const QString name = rs.field(u"name"_s).textOrEmpty().toLower();
        present.insert(name);
        if (rs.field(u"type"_s).textOrEmpty() == u"view"_s)
            views.insert(name);
    }

    std::vector<Missing> missing;
    QStringList whole; // the tables that lack nothing
    for (const RequiredTable &table : requiredTables()) {
        const QString name = QString::fromUtf16(table.name);
        if (!present.contains(name.toLower())) {
            missing.push_back({name, {}});
            continue;
        }
        const QSet<QString> presentColumns = columnsOf(cnn, name);
        const QStringList columns = QString::fromUtf16(table.columns).split(u' ', Qt::SkipEmptyParts);
        QStringList lacking;
        for (const QString &column : columns)
            if (!presentColumns.contains(column.toLower()))
                lacking << column;
        if (!lacking.isEmpty()) {
            missing.push_back({name, lacking});
        } else {
            // A column defined with a collation SQLite does not know fails every comparison the
            // queries make on it (raising db::Error): each is compared once now.
            QStringList compared;
            for (const QString &column : columns)
                compared << u"\"%1\" = \"%1\""_s.arg(column);
            cnn.execute(u"SELECT 1 FROM \"%1\" WHERE %2 LIMIT 0"_s.arg(name, compared.join(u" AND "_s)));
            whole << name;
        }
    }
    // Views, and tables with generated columns, work out their values as their rows are read. A
    // worked-out value may fail on some rows only, in a column no other check reads: the queries
    // would fail half-way through an input. Every row is read as SELECT * does. The tables are asked
    // about once each has been read above (CASE keeps SQLite from asking about any other).
    QStringList listed;
    for (const QString &name : whole)
        listed << u"'"_s + name.toLower() + u"'"_s;
    QSet<QString> computed = views;
    if (!listed.isEmpty())
        for (db::RecordSet rs = cnn.execute(u"SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND CASE WHEN "
                                            u"lower(m.name) IN (%1) THEN EXISTS (SELECT 1 FROM pragma_table_xinfo(m.name) WHERE "
                                            u"hidden IN (2, 3)) ELSE 0 END"_s.arg(listed.join(u", "_s)));
             !rs.eof(); rs.moveNext())
            computed.insert(rs.field(u"name"_s).textOrEmpty().toLower());
    for (const QString &name : whole)
        if (computed.contains(name.toLower()))
            for (db::RecordSet rs = cnn.execute(u"SELECT * FROM \"%1\""_s.arg(name)); !rs.eof(); rs.moveNext()) {
            }
    return missing;
}

QSet<QString> leftOutBy(const std::vector<Missing> &missing)
{
    QSet<QString> tables;
    for (const Missing &m : missing)
        tables.insert(m.table.toLower());
    return tables;
}

} // namespace cataloguecheck
