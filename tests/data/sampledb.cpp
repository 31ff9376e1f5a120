/*
 * Runs query texts against the sample SQLite database and describes how its combination tables are
 * laid out. The query helpers share the one connection that the constructor opens, and the numeric
 * and text shortcuts and both largest-value searches are built on the reader of the first column.
 * For the tables, a name is first turned into a layout key by its number or family, and the key
 * then finds the column positions. The layout map and the name list are built on first use and
 * handed out by reference.
 */
#include "sampledb.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace sampledb {

QString databasePath()
{
    QString dir = qEnvironmentVariable("ARCILEX_PROGRAM_DIR");
    // An unset variable and an empty one both lead to the current directory.
    if (dir.isEmpty())
        dir = QDir::currentPath();
    return QDir(dir).filePath(u"BaseDatos.sqlite"_s);
}

Db::Db()
{
    m_connection.open(databasePath());
}

QList<db::Value> Db::column(const QString &sql)
{
    QList<db::Value> out;
    auto rs = m_connection.execute(sql);
    while (!rs.eof()) {
        // The field is looked up by the name of the first result column, so callers can select any
        // column or expression without naming it here.
        out << rs.field(rs.fieldName(0));
        rs.moveNext();
    }
    return out;
}

QList<int> Db::ints(const QString &sql)
{
    QList<int> out;
    for (const auto &v : column(sql))
        out << v.toInt16();
    return out;
}

QStringList Db::texts(const QString &sql)
{
    QStringList out;
    for (const auto &v : column(sql))
        out << v.textOrEmpty();
    return out;
}

int Db::scalar(const QString &sql)
{
    const auto values = column(sql);
    return values.isEmpty() ? 0 : values.first().toInt32();
}

// Steps through the whole result to count it, so hasRows also reads every matching row.
int Db::rowCount(const QString &sql)
{
    int n = 0;
    auto rs = m_connection.execute(sql);
    while (!rs.eof()) {
        ++n;
        rs.moveNext();
    }
    return n;
}

// The condition is pasted straight after the table name, so it must be empty or start with a
// space. With values 54, 50 and 44 and a limit of 52, the result is 50.
int Db::valorMaximoHasta(const QString &column, int limit, const QString &table,
                         const QString &condition)
{
    int result = 0;
    for (const auto &v : this->column(u"SELECT DISTINCT "_s + column + u" FROM "_s + table + condition
                                      + u" ORDER BY "_s + column + u" DESC"_s)) {
        if (v.isNull())
            continue;
        const int value = v.toInt16();
        if (value <= limit && value > result)
            result = value;
    }
    return result;
}

// The rest follows the column name directly and so needs a leading space before its FROM.
// Ascending order puts the largest value last.
int Db::valorMaximo(const QString &rest, const QString &column)
{
    const auto values = this->column(u"SELECT DISTINCT "_s + column + rest + u" ORDER BY "_s + column
                                     + u" ASC"_s);
    return values.isEmpty() ? 0 : values.last().toInt16();
}

const std::map<QString, Layout> &layouts()
{
    // The BC layouts insert the roof columns before the partition and facade ones, which move up
    // by four: partition RA goes from 13 to 17 between PL_AC and BC_AC. PL_B03 differs from PL_B
    // only in its column count and class column, 41 instead of 28.
    static const std::map<QString, Layout> l = {
        {u"PL_AC"_s, {25, {4, 8, 15}, {2, 3, 5, 8, 9, 10, 11, 12, 13, 25}, 17, 13, 5, 8, 0, 0, 0}},
        {u"PL_B"_s, {28, {4, 11, 18}, {2, 8, 11, 12, 13, 14, 15, 16, 28}, 20, 16, 8, 11, 0, 0, 0}},
        {u"PL_B03"_s, {41, {4, 11, 18}, {2, 8, 11, 12, 13, 14, 15, 16, 41}, 20, 16, 8, 11, 0, 0, 0}},
        {u"T13"_s, {18, {4, 8}, {2, 3, 5, 8, 9, 10, 11, 12, 18}, 0, 0, 5, 8, 0, 0, 0}},
        {u"BC_AC"_s, {29, {4, 8, 15, 19}, {2, 3, 5, 8, 9, 10, 11, 12, 13, 15, 16, 17, 29}, 21, 17, 5, 8, 13, 15, 16}},
        {u"BC_B"_s, {32, {4, 11, 18, 22}, {2, 8, 11, 12, 13, 14, 15, 16, 18, 19, 20, 32}, 24, 20, 8, 11, 16, 18, 19}},
        {u"T26"_s, {22, {4, 8, 15}, {2, 3, 5, 8, 9, 10, 11, 12, 13, 15, 16, 22}, 0, 0, 5, 8, 13, 15, 16}},
    };
    return l;
}

QString col(int n)
{
    return u"Campo"_s + num(n);
}

const QStringList &combinationTables()
{
    static const QStringList t = {
        u"01_AL_PL_Aviv_F2H"_s, u"02_AL_PL_Aviv_F1H"_s, u"03_AL_PL_Bviv_F2H"_s,
        u"04_AL_PL_Bviv_F1H"_s, u"05_AL_PL_Cviv_F2H"_s, u"06_AL_PL_Cviv_F1H"_s,
        u"07_AL_PL_CvivSizcC_F2H"_s, u"08_AL_PL_CvivSizcC_F1H"_s, u"09_AL_PL_Azc_F2H"_s,
        u"10_AL_PL_Azc_F1H"_s, u"11_AL_PL_Bzc_F2H"_s, u"12_AL_PL_Bzc_F1H"_s,
        u"13_AL_PL_Czc_F1y2H"_s, u"14_AL_BC_Aviv_F2H"_s, u"15_AL_BC_Aviv_F1H"_s,
        u"16_AL_BC_Bviv_F2H"_s, u"17_AL_BC_Bviv_F1H"_s, u"18_AL_BC_Cviv_F2H"_s,
        u"19_AL_BC_Cviv_F1H"_s, u"20_AL_BC_CvivSizcC_F2H"_s, u"21_AL_BC_CvivSizcC_F1H"_s,
        u"22_AL_BC_Azc_F2H"_s, u"23_AL_BC_Azc_F1H"_s, u"24_AL_BC_Bzc_F2H"_s,
        u"25_AL_BC_Bzc_F1H"_s, u"26_AL_BC_Czc_F1y2H"_s, u"27_AD_PL_Aviv_F2H"_s,
        u"28_AD_PL_Aviv_F1H"_s, u"29_AD_PL_Bviv_F2H"_s, u"30_AD_PL_Bviv_F1H"_s,
        u"31_AD_PL_Cviv_F2H"_s, u"32_AD_PL_Cviv_F1H"_s, u"33_AD_BC_Aviv_F2H"_s,
        u"34_AD_BC_Aviv_F1H"_s, u"35_AD_BC_Bviv_F2H"_s, u"36_AD_BC_Bviv_F1H"_s,
        u"37_AD_BC_Cviv_F2H"_s, u"38_AD_BC_Cviv_F1H"_s};
    return t;
}

QChar family(const QString &table)
{
    // The name must contain the pattern, since the first captured character is taken unchecked.
    // 07_AL_PL_CvivSizcC_F2H gives C.
    static const QRegularExpression re(u"_([ABC])(viv|zc)"_s);
    return re.match(table).captured(1).at(0);
}

QString layoutOf(const QString &table)
{
    // Tables 3, 13 and 26 have layouts of their own, so their numbers are tested before the
    // general rule. 22_AL_BC_Azc_F2H falls through to BC_AC.
    const int n = table.left(2).toInt();
    if (n == 3)
        return u"PL_B03"_s;
    if (n == 13)
        return u"T13"_s;
    if (n == 26)
        return u"T26"_s;
    return (table.contains(u"_BC_"_s) ? u"BC_"_s : u"PL_"_s) + (family(table) == u'B' ? u"B"_s : u"AC"_s);
}

const Layout &layoutFor(const QString &table)
{
    return layouts().at(layoutOf(table));
}

QString num(int value)
{
    return QString::number(value);
}

QString quoted(const QString &text)
{
    return u"'"_s + text + u"'"_s;
}

double massLaw(double mass)
{
    // The mass must be above 0 for the logarithm. 150 belongs to the first branch, giving about
    // 41.1, while the second would give about 40.9.
    return mass <= 150 ? 16.6 * std::log10(mass) + 5 : 36.5 * std::log10(mass) - 38.5;
}

} // namespace sampledb
