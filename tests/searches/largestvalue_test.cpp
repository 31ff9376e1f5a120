// The two largest-value queries: limits, nothing found, Null rows and numbers kept as texts.

#include "searchtest.h"

#include "searches/searches.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Checks the two searches for the largest number in a column: one takes a limit, a table and a
// condition, the other a ready FROM selection. Each case fills a small table T and compares the
// answer, where 0 also stands for nothing found. Two further tests fix the exact query text, and
// the last shows that a missing table throws instead of giving 0.
class LargestValueTest : public SearchTest
{
protected:
    // Table T with one column V holding the values (SQL literals).
    void values(const QStringList &literals)
    {
        // V has no declared type, so numbers, texts and NULL are each kept as the literal gives
        // them. A text literal brings its own apostrophes.
        QString sql = u"CREATE TABLE T (ID INTEGER PRIMARY KEY, V, K TEXT);\n"_s;
        for (const QString &v : literals)
            sql += u"INSERT INTO T (V, K) VALUES (%1, 'a');\n"_s.arg(v);
        database(sql);
    }
};

struct UpToCase
{
    const char *name;
    QStringList values;
    // The limit itself counts: 50 among 40, 45 and 50 gives 50.
    int limit;
    // Starts with a space because it follows the table name directly; empty, it selects all rows.
    QString condition;
    int expected;
};

TEST_F(LargestValueTest, ValorMaximoHastaTakesTheLargestValueNotAboveTheLimit)
{
    // Negative values are not returned: limit -1 with -5 and -10 gives 0. The 40000 guards against
    // narrowing: in 16 signed bits it would become -25536 and slip under the limit.
    const UpToCase cases[] = {
        {"between values", {u"40"_s, u"45"_s, u"50"_s}, 47, {}, 45},
        {"equal to one", {u"40"_s, u"45"_s, u"50"_s}, 50, {}, 50},
        {"below all", {u"40"_s, u"45"_s, u"50"_s}, 39, {}, 0},
        {"no row", {}, 50, {}, 0},
        {"condition selects none", {u"40"_s, u"45"_s}, 50, u" WHERE K = 'b'"_s, 0},
        {"limit 0 with 0 and negatives", {u"0"_s, u"-5"_s}, 0, {}, 0},
        {"negative limit", {u"-5"_s, u"-10"_s}, -1, {}, 0},
        {"Null rows pass", {u"40"_s, u"NULL"_s, u"45"_s}, 50, {}, 45},
        {"only Null", {u"NULL"_s}, 50, {}, 0},
        {"numbers as texts", {u"'45'"_s, u"'50'"_s}, 47, {}, 45},
        {"texts that spell no number pass", {u"'F2H'"_s, u"'44'"_s, u"''"_s}, 10000, {}, 44},
        {"values above 16 bits stay above the limit", {u"40000"_s, u"52"_s}, 10000, {}, 52},
    };
    for (const UpToCase &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        values(c.values);
        EXPECT_EQ(searches::ValorMaximoHasta(*ctx, u"V"_s, c.limit, u"T"_s, c.condition), c.expected);
        // The same call again gives the same answer.
        EXPECT_EQ(searches::ValorMaximoHasta(*ctx, u"V"_s, c.limit, u"T"_s, c.condition), c.expected);
        TearDown();
    }
}

TEST_F(LargestValueTest, ValorMaximoHastaQueryText)
{
    values({u"1"_s});
    searches::ValorMaximoHasta(*ctx, u"V"_s, 5, u"T"_s, u" WHERE K = 'a'"_s);
    // The limit 5 is not in the query; it is applied to the values read. In descending order the
    // first value that fits is the largest.
    EXPECT_EQ(queries, QStringList{u"SELECT DISTINCT V FROM T WHERE K = 'a' ORDER BY V DESC"_s});
}

struct LargestCase
{
    const char *name;
    QStringList values;
    // Everything after the column list, with its leading space; any bound on the values has to be
    // written in here.
    QString selection;
    int expected;
};

TEST_F(LargestValueTest, ValorMaximoTakesTheLargestValue)
{
    const LargestCase cases[] = {
        {"three values", {u"1"_s, u"3"_s, u"2"_s}, u" FROM T"_s, 3},
        {"one value", {u"1"_s}, u" FROM T"_s, 1},
        {"no row", {}, u" FROM T"_s, 0},
        {"selection bounds the column", {u"1"_s, u"3"_s, u"2"_s}, u" FROM T WHERE V <= 2"_s, 2},
        {"selection selects none", {u"1"_s}, u" FROM T WHERE K = 'b'"_s, 0},
        {"Null rows pass", {u"NULL"_s, u"2"_s}, u" FROM T"_s, 2},
        {"only Null", {u"NULL"_s}, u" FROM T"_s, 0},
    };
    for (const LargestCase &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        values(c.values);
        EXPECT_EQ(searches::ValorMaximo(*ctx, c.selection, u"V"_s), c.expected);
        TearDown();
    }
}

TEST_F(LargestValueTest, ValorMaximoQueryText)
{
    values({u"1"_s});
    searches::ValorMaximo(*ctx, u" FROM T WHERE V <= 3"_s, u"V"_s);
    // Ascending order here, unlike the search with a limit, so the largest value stands in the
    // last row.
    EXPECT_EQ(queries, QStringList{u"SELECT DISTINCT V FROM T WHERE V <= 3 ORDER BY V ASC"_s});
}

TEST_F(LargestValueTest, AMissingTableIsAnError)
{
    // Creates T without rows, so the database is there and only the table Nada is missing.
    values({});
    EXPECT_THROW(searches::ValorMaximoHasta(*ctx, u"V"_s, 5, u"Nada"_s, {}), db::Error);
    EXPECT_THROW(searches::ValorMaximo(*ctx, u" FROM Nada"_s, u"V"_s), db::Error);
}

} // namespace
