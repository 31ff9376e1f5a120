#pragma once

// Helpers for the checks of the shipped sample database (BaseDatos.sqlite in the program
// folder): query shortcuts and the two largest-value searches the program's searches share.

#include "platform/db/database.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>

namespace sampledb {

QString databasePath();

// A read-only connection to the shipped file with a few shortcuts. Every query goes through
// the database layer, so the texts are written as the program writes them.
class Db
{
public:
    Db();

    db::Connection &connection() { return m_connection; }

    // The first column of every row.
    QList<db::Value> column(const QString &sql);
    QList<int> ints(const QString &sql);
    QStringList texts(const QString &sql);
    // The first column of the first row as a number, 0 without rows.
    int scalar(const QString &sql);
    int rowCount(const QString &sql);
    bool hasRows(const QString &sql) { return rowCount(sql) > 0; }

    // The largest distinct value of column not above limit and above 0, or 0.
    int valorMaximoHasta(const QString &column, int limit, const QString &table,
                         const QString &condition);
    // The largest value of column over "SELECT DISTINCT column" + rest, or 0.
    int valorMaximo(const QString &rest, const QString &column);

private:
    db::Connection m_connection;
};

// The layouts of the combination tables (see data/schema.sql): column count (the last column is
// the class), text columns, the columns the program reads (a value in every row) and the
// positions of the single-leaf facade RA (read in the F1H tables only), partition RA, slab RA,
// slab type, roof RA, roof element and ceiling improvement (0 where the layout has none).
struct Layout
{
    int count;
    QSet<int> text;
    QSet<int> read;
    int facade, partition, slabRA, slabType, roofRA, elem, improvement;
};

const std::map<QString, Layout> &layouts();
// The 38 combination tables in number order.
const QStringList &combinationTables();
// 'A' (PV03), 'B' (PV04 and PV05) or 'C' (PV02) from the table name.
QChar family(const QString &table);
QString layoutOf(const QString &table);
const Layout &layoutFor(const QString &table);
// "Campo" and the number.
QString col(int n);

QString num(int value);
QString quoted(const QString &text);

// The mass law of the building code, in dBA for a mass in kg/m2.
double massLaw(double mass);

} // namespace sampledb
