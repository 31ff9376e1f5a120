// The database layer on a small fixture: the old engine's dialect, reading fields, errors.
#include "childprocess.h"
#include "databasefile.h"
#include "dbfixture.h"
#include "otherprogram.h"
#include "platform/db/database.h"
#include "platform/db/readfailure.h"
#include "scratchfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <future>
#include <optional>
#include <ostream>
#include <thread>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using namespace dbfixture;

class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(u"BaseDatos.sqlite"_s);
        writeDatabase(path, QString::fromUtf8(fixtureSql));
        conn.open(path);
    }

    // Every row of the query, each field read as text in column order ("" for Null).
    std::vector<QStringList> rows(const QString &sql)
    {
        std::vector<QStringList> out;
        for (db::RecordSet rs = conn.execute(sql); !rs.eof(); rs.moveNext()) {
            QStringList row;
            for (int i = 0; i < rs.fieldCount(); ++i)
                row << rs.field(rs.fieldName(i)).textOrEmpty();
            out.push_back(row);
        }
        return out;
    }

    QTemporaryDir dir;
    QString path;
    db::Connection conn;
};

struct QueryCase
{
    const char *what;
    QString sql;
    std::vector<QStringList> expected;
};

TEST_F(DatabaseTest, QueriesInTheProgramDialectGiveTheOldEngineResults)
{
    const QueryCase cases[] = {
        {"digit-leading table written without quotes",
         u"SELECT * FROM 01_AL_PL_Aviv_F2H WHERE Campo2 = 'LP 02'"_s,
         {{u"3"_s, u"LP 02"_s, u"f2h"_s, u"45"_s}}},
        {"a literal that looks like a digit-leading name is left alone",
         u"SELECT * FROM 01_AL_PL_Aviv_F2H WHERE Campo2 = '01_x'"_s,
         {{u"2"_s, u"01_x"_s, u"F2H"_s, u"40"_s}}},
        {"lower-case keywords and a trailing semicolon",
         u"select ID from 01_AL_PL_Aviv_F2H where campo17 = 'f2h' and Campo2 <> '01_x' order by ID;"_s,
         {{u"1"_s}, {u"3"_s}, {u"4"_s}}},
        {"text compares without regard to case",
         u"SELECT ID FROM Descripciones_Cubiertas WHERE temp = 'lho' ORDER BY ID"_s,
         {{u"1"_s}, {u"3"_s}, {u"5"_s}, {u"6"_s}}},
        {"DISTINCT of one column comes back sorted",
         u"SELECT DISTINCT Campo2 FROM 01_AL_PL_Aviv_F2H WHERE Campo25 <= 50"_s,
         {{u"01_x"_s}, {u"LP 02"_s}, {u"LP 11"_s}}},
        {"DISTINCT of a text column, sorted without regard to case",
         u"SELECT DISTINCT elem_constr FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB01'"_s,
         {{u"Bloque"_s}, {u"Forjado"_s}, {u"Losa"_s}}},
        {"DISTINCT of several columns, sorted by each in turn",
         u"SELECT DISTINCT Codigo_subtipos, m,RA, elem_constr FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB01'"_s,
         {{u"QB01A"_s, u"200"_s, u"44"_s, u"Forjado"_s},
          {u"QB01A"_s, u"250"_s, u"45"_s, u"Forjado"_s},
          {u"qb01B"_s, u"280"_s, u"47"_s, u"Losa"_s},
          {u"QB01c"_s, u"300"_s, u"50"_s, u"Bloque"_s},
          {u"QB01d"_s, u"310"_s, u"52"_s, u"Losa"_s}}},
        {"GROUP BY without ORDER BY comes back sorted",
         u"SELECT elem_constr, RA FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB01' GROUP BY elem_constr, RA"_s,
         {{u"Bloque"_s, u"50"_s}, {u"Forjado"_s, u"44"_s}, {u"Forjado"_s, u"45"_s}, {u"Losa"_s, u"47"_s}, {u"Losa"_s, u"52"_s}}},
        {"an explicit ORDER BY ... DESC is kept",
         u"SELECT DISTINCT RA FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB01' ORDER BY RA DESC"_s,
         {{u"52"_s}, {u"50"_s}, {u"47"_s}, {u"45"_s}, {u"44"_s}}},
        {"arithmetic in parentheses",
         u"SELECT ID FROM Descripciones_Cubiertas WHERE (RA + 3) >= 50 ORDER BY ID"_s,
         {{u"1"_s}, {u"3"_s}, {u"6"_s}, {u"7"_s}}},
        {"<= and <> together",
         u"SELECT ID FROM Descripciones_Cubiertas WHERE RA <= 47 AND temp <> 'ubh' ORDER BY ID"_s,
         {{u"3"_s}, {u"5"_s}}},
        {"AND with a parenthesised OR",
         u"SELECT ID FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'qb01' AND (RA > 50 OR m < 250) ORDER BY ID"_s,
         {{u"1"_s}, {u"5"_s}}},
        {"AND binds tighter than OR",
         u"SELECT ID FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'qb02' AND RA > 50 OR m < 250 ORDER BY ID"_s,
         {{u"5"_s}, {u"6"_s}}},
        {"an empty result",
         u"SELECT * FROM Descripciones_Cubiertas WHERE RA >= 100"_s,
         {}},
    };
    for (const QueryCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rows(c.sql), c.expected) << c.sql.toStdString();
    }
}

TEST_F(DatabaseTest, FieldsAreReadByNameInAnyCase)
{
    db::RecordSet rs = conn.execute(u"SELECT * FROM Descripciones_Cubiertas WHERE ID = 7"_s);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.fieldCount(), 7);
    EXPECT_EQ(rs.fieldName(0), u"ID"_s);
    EXPECT_EQ(rs.field(u"codigo_SUBTIPOS"_s).toText(), u"QB01c"_s);
    EXPECT_EQ(rs[u"ra"_s].toInt16(), 50);
    EXPECT_EQ(rs[u"RA"_s].toInt16(), 50);
    EXPECT_EQ(rs[u"Elem_Constr"_s].toText(), u"Bloque"_s);
    EXPECT_TRUE(rs.hasField(u"TEMP"_s));
    EXPECT_FALSE(rs.hasField(u"Nada"_s));
    EXPECT_TRUE(rs[u"temp"_s].isNull());
    EXPECT_EQ(rs[u"temp"_s].textOrEmpty(), QString());
    try {
        (void)rs[u"Nada"_s];
        ADD_FAILURE() << "a missing field was read";
    } catch (const db::Error &e) {
        EXPECT_TRUE(e.message().contains(u"Nada"_s)) << e.what();
    }

    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW((void)rs[u"RA"_s], db::Error);
    EXPECT_THROW(rs.moveNext(), db::Error);
}

struct NumberCase
{
    QString name;                 // the row of Valores
    std::optional<qint16> value;  // nothing: Error expected
    QStringList inMessage;        // parts of the error message
};

TEST_F(DatabaseTest, SixteenBitReadsRoundHalvesToEvenAndRefuseWhatDoesNotFit)
{
    const NumberCase cases[] = {
        {u"entero"_s, 45, {}},
        {u"dos y medio"_s, 2, {}},
        {u"tres y medio"_s, 4, {}},
        {u"menos dos y medio"_s, -2, {}},
        {u"casi tope"_s, 32766, {}},
        {u"suelo"_s, -32768, {}},
        {u"tope"_s, std::nullopt, {u"RA"_s, u"16 bits"_s}},
        {u"grande"_s, std::nullopt, {u"40000"_s, u"RA"_s, u"16 bits"_s}},
        {u"nulo"_s, std::nullopt, {u"RA"_s, u"Null"_s, u"número"_s}},
        {u"texto"_s, std::nullopt, {u"RA"_s, u"abc"_s, u"número"_s}},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        db::RecordSet rs = conn.execute(u"SELECT RA FROM Valores WHERE Nombre = '"_s + db::sqlText(c.name) + u"'"_s);
        ASSERT_FALSE(rs.eof());
        if (c.value) {
            EXPECT_EQ(rs[u"RA"_s].toInt16(), *c.value);
            continue;
        }
        try {
            const qint16 v = rs[u"RA"_s].toInt16();
            ADD_FAILURE() << "read " << v << " instead of an error";
        } catch (const db::Error &e) {
            for (const QString &part : c.inMessage)
                EXPECT_TRUE(e.message().contains(part)) << e.what() << " lacks " << part.toStdString();
        }
    }
}

TEST_F(DatabaseTest, TextValuesWithApostrophesGoIntoSqlDoubled)
{
    const std::pair<QString, QString> cases[] = {
        {u"sin"_s, u"sin"_s},
        {QString(), QString()},
        {u"l'aire"_s, u"l''aire"_s},
        {u"''"_s, u"''''"_s},
        {u"'a' y 'b'"_s, u"''a'' y ''b''"_s},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(db::sqlText(in), out) << in.toStdString();

    EXPECT_EQ(rows(u"SELECT ID FROM Valores WHERE Nombre = '"_s + db::sqlText(u"L'AIRE"_s) + u"'"_s),
              (std::vector<QStringList>{{u"11"_s}}));
}

// The program compares a catalogue text in its own code as the text column compares it in a
// query: the letters A to Z without regard to case, accented letters, blanks and everything else
// as written.
TEST_F(DatabaseTest, CatalogueTextsCompareInCodeAsTheirColumnsDo)
{
    const std::pair<QString, QString> pairs[] = {
        {u"TC41"_s, u"TC41"_s},  {u"TC41"_s, u"Tc41"_s},       {u"tc41"_s, u"TC41"_s},   {u"ubc"_s, u"UBC"_s},
        {u"LH(7-9)"_s, u"lh(7-9)"_s}, {u"TC41"_s, u"TC41 "_s}, {u"TC41"_s, u" TC41"_s}, {u"TC41"_s, u"TC4"_s},
        {u"TC41"_s, u"TC42"_s},  {u"Ñ"_s, u"ñ"_s},             {u"É"_s, u"é"_s},         {u"cerámica"_s, u"CERÁMICA"_s},
        {u"cerámica"_s, u"CERáMICA"_s}, {QString(), QString()}, {QString(), u"a"_s},     {u"a'b"_s, u"A'B"_s},
    };
    for (const auto &[a, b] : pairs) {
        const bool column = rows(u"SELECT '"_s + db::sqlText(a) + u"' = '"_s + db::sqlText(b) + u"' COLLATE NOCASE"_s)
                                .at(0)
                                .at(0)
                            == u"1"_s;
        EXPECT_EQ(db::sameText(a, b), column) << a.toStdString() << " / " << b.toStdString();
        EXPECT_EQ(db::sameText(b, a), column) << b.toStdString() << " / " << a.toStdString();
    }
    // The cases that matter to the program, whatever the engine says.
    EXPECT_TRUE(db::sameText(u"Tc41", u"TC41"));
    EXPECT_FALSE(db::sameText(u"TC41 ", u"TC41"));
}

// Texts read alike as a list shows them: an accent written apart from its letter is the accented
// letter of one character, then the catalogue's own case rule; nothing else is taken as the same.
TEST_F(DatabaseTest, CatalogueTextsReadAlikeInTheirComposedForm)
{
    const struct
    {
        QString a;
        QString b;
        bool alike;
    } cases[] = {
        {u"cerámica"_s, u"cera\u0301mica"_s, true},
        {u"CERA\u0301MICA"_s, u"cerÁmica"_s, true},
        {u"Cerámica"_s, u"cera\u0301mica"_s, true},
        {u"cerámica"_s, u"CERáMICA"_s, true},
        {u"AÑO"_s, u"an\u0303o"_s, false}, // the case rule keeps to A to Z: «Ñ» is not «ñ»
        {u"Año"_s, u"An\u0303o"_s, true},
        {u"pingüino"_s, u"pingu\u0308ino"_s, true},
        {u"10 \u2126"_s, u"10 \u03A9"_s, true}, // the ohm sign is the Greek capital omega
        {u"LH(7-9)"_s, u"lh(7-9)"_s, true},
        {u"cerámica"_s, u"ceramica"_s, false},
        {u"cerámica"_s, u"cerámica "_s, false},
        {u"TIPO B"_s, u"TIPO\u00A0B"_s, false},
        {u"É"_s, u"é"_s, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(db::readAlike(c.a, c.b), c.alike) << c.a.toStdString() << " / " << c.b.toStdString();
        EXPECT_EQ(db::readAlike(c.b, c.a), c.alike) << c.b.toStdString() << " / " << c.a.toStdString();
    }
}

// A text comes back with every character it holds, invisible ones at its start included, as the
// queries compare it.
TEST_F(DatabaseTest, TextsAreReadAsStored)
{
    EXPECT_EQ(rows(u"SELECT char(65279) || 'LP', 'LP' || char(8203), char(65279), char(9) || 'a' || char(160)"_s),
              (std::vector<QStringList>{{u"\uFEFFLP"_s, u"LP\u200B"_s, u"\uFEFF"_s, u"\ta\u00A0"_s}}));
}

// The stored order reads a table's rows as the file stores them, the order a database browser lists
// them in, whatever index would serve the query first; a table WITHOUT ROWID by its key as declared
// (descending, by another collation), a view as it gives them.
TEST_F(DatabaseTest, TheStoredOrderIsTheFilesWhateverTheIndexes)
{
    conn.close();
    writeDatabase(path, u"CREATE TABLE Filas (Texto TEXT, Otro TEXT); INSERT INTO Filas VALUES ('z', '1'), ('a', '2'), "
                      "('m', '3'); CREATE INDEX Textos ON Filas (Texto, Otro); "
                      "CREATE TABLE Numeradas (rowid TEXT, Texto TEXT); INSERT INTO Numeradas VALUES ('2', 'z'), ('1', 'a'); "
                      "CREATE TABLE Claves (Clave INTEGER PRIMARY KEY, Texto TEXT) WITHOUT ROWID; "
                      "INSERT INTO Claves VALUES (2, 'z'), (1, 'a'); CREATE VIEW Vista AS SELECT Texto FROM Filas; "
                      "CREATE TABLE Bajando (Clave INTEGER, Texto TEXT, PRIMARY KEY (Clave DESC)) WITHOUT ROWID; "
                      "INSERT INTO Bajando VALUES (1, 'a'), (3, 'z'), (2, 'm'); "
                      "CREATE TABLE Letras (Clave TEXT, Otra INTEGER, Texto TEXT, PRIMARY KEY (Clave COLLATE NOCASE DESC, Otra)) "
                      "WITHOUT ROWID; INSERT INTO Letras VALUES ('B', 2, 'b2'), ('a', 1, 'a1'), ('C', 1, 'c1'), ('B', 1, 'b1');"_s);
    conn.open(path);
    const auto texts = [this](const QString &table) {
        QStringList read;
        for (const QStringList &row : rows(u"SELECT Texto FROM \"%1\" %2"_s.arg(table, db::storedOrder(conn, table))))
            read << row[0];
        return read;
    };
    EXPECT_EQ(texts(u"Filas"_s), (QStringList{u"z"_s, u"a"_s, u"m"_s}));
    EXPECT_EQ(texts(u"numeradas"_s), (QStringList{u"z"_s, u"a"_s}));
    EXPECT_EQ(texts(u"Claves"_s), (QStringList{u"a"_s, u"z"_s}));
    EXPECT_EQ(texts(u"Bajando"_s), (QStringList{u"z"_s, u"m"_s, u"a"_s}));
    EXPECT_EQ(texts(u"Letras"_s), (QStringList{u"c1"_s, u"b1"_s, u"b2"_s, u"a1"_s}));
    EXPECT_EQ(db::storedOrder(conn, u"Vista"_s), QString());
    EXPECT_EQ(texts(u"Vista"_s).size(), 3);
}

// A text test of the program's own is a function of the queries, handed each value as UTF-8 text:
// numbers as SQLite writes them, Null never.
TEST_F(DatabaseTest, TextTestsAreFunctionsOfTheQueries)
{
    static QStringList seen;
    seen.clear();
    const auto shortText = [](QUtf8StringView text) {
        seen << text.toString();
        return text.size() <= 2;
    };
    conn.addTextTest("short_text", shortText);
    conn.addTextTest("short_text", shortText); // once is enough
    EXPECT_EQ(rows(u"SELECT short_text('ab'), short_text('abc'), short_text('ñ'), short_text(NULL), "
                   u"short_text(45), short_text(2.5), short_text(Nombre) FROM Valores WHERE ID = 1"_s),
              (std::vector<QStringList>{{u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s}}));
    EXPECT_EQ(seen, (QStringList{u"ab"_s, u"abc"_s, u"ñ"_s, u"45"_s, u"2.5"_s, u"entero"_s}));
    // A BLOB is no text, whatever its bytes.
    seen.clear();
    EXPECT_EQ(rows(u"SELECT short_text(x'6162'), short_text(x'')"_s), (std::vector<QStringList>{{u"0"_s, u"0"_s}}));
    EXPECT_TRUE(seen.isEmpty());
}

// The bytes of a text or BLOB come back as the file holds them, those that are not UTF-8 too, and
// a BLOB stays one once it has been read as a text.
TEST_F(DatabaseTest, StoredBytesAreReadAsTheFileHoldsThem)
{
    db::RecordSet rs = conn.execute(u"SELECT 'cer' || CAST(x'E1' AS TEXT) || 'mica' AS latin, x'4643303500' AS blob, "
                                    u"x'' AS empty, 'ñ' AS text, 45 AS number, NULL AS nada"_s);
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.field(u"blob"_s).toText(), QString::fromUtf8("FC05\0", 5));
    const struct
    {
        const char *field;
        QByteArray bytes;
        bool blob;
    } cases[] = {
        {"latin", QByteArray("cer\xE1mica"), false}, {"blob", QByteArray("FC05\0", 5), true},
        {"empty", QByteArray(), true},              {"text", QByteArray("\xC3\xB1"), false},
        {"number", QByteArray(), false},            {"nada", QByteArray(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const db::StoredBytes stored = rs.storedBytes(QString::fromLatin1(c.field));
        EXPECT_EQ(stored.bytes, c.bytes);
        EXPECT_EQ(stored.blob, c.blob);
    }
}

TEST_F(DatabaseTest, StatementsArePreparedOnceAndServeNestedReads)
{
    const QString sql = u"SELECT ID FROM Valores WHERE ID <= 3 ORDER BY ID"_s;
    const std::vector<QStringList> all{{u"1"_s}, {u"2"_s}, {u"3"_s}};
    EXPECT_EQ(rows(sql), all);
    EXPECT_EQ(rows(sql), all);
    EXPECT_EQ(conn.preparedCount(), 1);

    // The same text again while the first record set is still on its first row.
    db::RecordSet outer = conn.execute(sql);
    ASSERT_FALSE(outer.eof());
    EXPECT_EQ(outer[u"ID"_s].toInt16(), 1);
    EXPECT_EQ(rows(sql), all);
    {
        db::RecordSet inner = conn.execute(sql);
        inner.moveNext();
        EXPECT_EQ(inner[u"ID"_s].toInt16(), 2);
        EXPECT_EQ(outer[u"ID"_s].toInt16(), 1);
    }
    outer.moveNext();
    EXPECT_EQ(outer[u"ID"_s].toInt16(), 2);
    outer.moveNext();
    EXPECT_EQ(outer[u"ID"_s].toInt16(), 3);
    outer.moveNext();
    EXPECT_TRUE(outer.eof());

    // A record set moved elsewhere keeps reading; the moved-from one reads nothing.
    db::RecordSet first = conn.execute(sql);
    db::RecordSet second = std::move(first);
    EXPECT_TRUE(first.eof());
    EXPECT_EQ(second[u"ID"_s].toInt16(), 1);
    second = conn.execute(u"SELECT ID FROM Valores WHERE ID = 11"_s);
    EXPECT_EQ(second[u"ID"_s].toInt16(), 11);
    EXPECT_EQ(rows(sql), all);
}

// The columns the queries read are told: those a condition, an order or an expression names as
// the query is prepared, and those a query returns as they are once a field of them is read, so
// that a SELECT * tells only the fields read, however often it runs.
TEST_F(DatabaseTest, EveryColumnTheQueriesReadIsTold)
{
    EXPECT_EQ(rows(u"SELECT Nombre FROM Valores WHERE ID = 1"_s).size(), 1u); // prepared before the observer
    QStringList read;
    conn.setColumnObserver([&read](const QString &table, const QString &column) { read << table + u'.' + column; });
    const struct
    {
        const char *what;
        QString sql;
        QStringList fields; // read in each row
        QStringList told;
    } cases[] = {
        {"a prepared query, its condition and the field read", u"SELECT Nombre FROM Valores WHERE ID = 1"_s,
         {u"Nombre"_s}, {u"Valores.ID"_s, u"Valores.Nombre"_s}},
        {"every column, two fields read", u"SELECT * FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB01'"_s,
         {u"m"_s, u"RA"_s}, {u"Descripciones_Cubiertas.Codigo_solucion_tipo"_s, u"Descripciones_Cubiertas.m"_s,
                             u"Descripciones_Cubiertas.RA"_s}},
        {"every column, none read", u"SELECT * FROM Valores WHERE Nombre = 'nulo'"_s, {}, {u"Valores.Nombre"_s}},
        {"a column in an expression, returned under another name and sorted",
         u"SELECT max(RA) AS ra, temp FROM Descripciones_Cubiertas GROUP BY temp"_s, {u"ra"_s},
         {u"Descripciones_Cubiertas.RA"_s, u"Descripciones_Cubiertas.temp"_s}},
        {"a distinct column of a table whose name starts with a digit",
         u"SELECT DISTINCT Campo2 FROM 01_AL_PL_Aviv_F2H WHERE Campo25 > 40"_s, {u"Campo2"_s},
         {u"01_AL_PL_Aviv_F2H.Campo25"_s, u"01_AL_PL_Aviv_F2H.Campo2"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        read.clear();
        for (int run = 0; run < 2; ++run)
            for (db::RecordSet rs = conn.execute(c.sql); !rs.eof(); rs.moveNext())
                for (const QString &field : c.fields)
                    rs.field(field);
        read.sort();
        read.removeDuplicates();
        QStringList told = c.told;
        told.sort();
        EXPECT_EQ(read, told);
    }
    conn.setColumnObserver({});
    read.clear();
    rows(u"SELECT * FROM Valores"_s);
    EXPECT_TRUE(read.isEmpty());
}

// Each new threshold in a text is a new text: the connection keeps only the most recently run
// statements, and one still being read when it leaves the cache reads on.
TEST_F(DatabaseTest, TheStatementCacheKeepsTheMostRecentlyRun)
{
    const auto threshold = [](int ra) -> QString { return u"SELECT ID FROM Valores WHERE RA >= "_s + QString::number(ra) + u" ORDER BY ID"_s; };
    const int size = db::Connection::statementCacheSize;
    db::RecordSet reading = conn.execute(threshold(-1000));
    ASSERT_FALSE(reading.eof());
    const int firstId = reading[u"ID"_s].toInt16();

    for (int ra = 0; ra < 2 * size; ++ra)
        conn.execute(threshold(ra));
    EXPECT_EQ(conn.cachedCount(), size);
    const int prepared = conn.preparedCount();
    conn.execute(threshold(2 * size - 1)); // among the recent ones: reused
    EXPECT_EQ(conn.preparedCount(), prepared);
    conn.execute(threshold(0)); // long gone: prepared again
    EXPECT_EQ(conn.preparedCount(), prepared + 1);
    EXPECT_EQ(conn.cachedCount(), size);

    // The record set opened first still walks its rows.
    std::vector<int> ids{firstId};
    for (reading.moveNext(); !reading.eof(); reading.moveNext())
        ids.push_back(reading[u"ID"_s].toInt16());
    EXPECT_EQ(ids.size(), rows(threshold(-1000)).size());
}

TEST_F(DatabaseTest, NothingIsEverWrittenToTheFile)
{
    const auto digest = [this] { return digestOf(path); };
    const QByteArray before = digest();
    EXPECT_THROW(conn.execute(u"DELETE FROM Valores"_s), db::Error);
    EXPECT_THROW(conn.execute(u"INSERT INTO Valores VALUES (99, 'x', 1)"_s), db::Error);
    EXPECT_EQ(rows(u"SELECT count(*) AS n FROM Valores"_s), (std::vector<QStringList>{{u"11"_s}}));
    conn.close();
    EXPECT_EQ(digest(), before);
    EXPECT_FALSE(QFile::exists(path + u"-journal"_s));
}

// The message tells the user what is amiss in Spanish, naming the table; SQLite's own text and the
// query are kept apart for the standard error.
TEST_F(DatabaseTest, BadQueriesRaiseAClearError)
{
    const std::pair<QString, QString> cases[] = {
        {u"SELECT * FROM 99_No_Existe WHERE Campo2 = 'x'"_s, u"La tabla 99_No_Existe no existe en la base de datos."_s},
        {u"SELECT * FROM Tabla_Inexistente"_s, u"La tabla Tabla_Inexistente no existe en la base de datos."_s},
        {u"SELECT Campo_Inexistente FROM Valores"_s,
         u"El campo Campo_Inexistente no existe en la tabla Valores de la base de datos."_s},
        {u"SELECT ID FROM Valores WHERE Nombre = 'x' COLLATE es_ES"_s,
         u"No se puede leer la tabla Valores de la base de datos: usa el orden de textos es_ES, que el programa no "
         "conoce."_s},
        {u"SELECT ID FROM [Valores] WHERE Nombre = 'x' AND json('{') = 1"_s,
         u"No se puede leer la tabla Valores de la base de datos."_s},
    };
    for (const auto &[sql, told] : cases) {
        SCOPED_TRACE(sql.toStdString());
        try {
            for (db::RecordSet rs = conn.execute(sql); !rs.eof(); rs.moveNext()) {
            }
            ADD_FAILURE() << "no error";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message(), told);
            EXPECT_TRUE(e.detail().contains(sql)) << e.detail().toStdString();
        }
    }
    // The connection still works after a failed query.
    EXPECT_EQ(rows(u"SELECT ID FROM Valores WHERE ID = 1"_s), (std::vector<QStringList>{{u"1"_s}}));

    conn.close();
    EXPECT_FALSE(conn.isOpen());
    EXPECT_THROW(conn.execute(u"SELECT * FROM Valores"_s), db::Error);
}

// Another program's write lock at the open: the open waits for it as long as the connection waits,
// then tells that the file is locked; a lock let go while it waits lets it read.
TEST_F(DatabaseTest, AnotherProgramsLockAtTheOpenIsWaitedForAndThenTold)
{
    conn.close();
    conn.setBusyTimeout(20);
    {
        OtherProgramLock other(path);
        try {
            conn.open(path);
            ADD_FAILURE() << "opened under the lock";
        } catch (const db::ReadError &e) {
            EXPECT_EQ(e.failure().what, db::ReadFailure::What::Locked);
            EXPECT_EQ(e.failure().file, path);
        }
        EXPECT_FALSE(conn.isOpen());
    }

    conn.setBusyTimeout(60000);
    std::promise<void> held;
    std::thread other([&held, this] {
        OtherProgramLock lock(path);
        held.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    held.get_future().wait();
    EXPECT_NO_THROW(conn.open(path));
    EXPECT_EQ(rows(u"SELECT ID FROM Valores WHERE ID = 2"_s), (std::vector<QStringList>{{u"2"_s}}));
    other.join();
}

// Once open, the connection reads its own copy and holds nothing of the file: whatever becomes of
// the file, every query gives what it gave, and another program takes the file at once.
TEST_F(DatabaseTest, TheCopyReadsTheSameWhateverBecomesOfTheFile)
{
    const auto everything = [this] {
        return rows(u"SELECT * FROM Valores"_s).size() + rows(u"SELECT * FROM Descripciones_Cubiertas"_s).size();
    };
    const std::vector<QStringList> before = rows(u"SELECT Nombre, RA FROM Valores ORDER BY ID"_s);
    const std::size_t count = everything();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();
    file.close();
    const auto overwrite = [this](const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    const auto changeARow = [this] {
        sqlite3 *writer = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(writer, "UPDATE Valores SET RA = 99", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(writer);
    };
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"locked by another program", [] {}},
        {"a row changed by another program", changeARow},
        {"emptied", [&] { overwrite({}); }},
        {"cut to half", [&] { overwrite(original.left(original.size() / 2)); }},
        {"written over with text", [&] { overwrite(QByteArray("otra cosa\n").repeated(500)); }},
        {"deleted", [this] { ASSERT_TRUE(QFile::remove(path)); }},
        {"renamed", [this] { ASSERT_TRUE(QFile::rename(path, path + u".old"_s)); }},
        {"replaced by a folder", [this] { ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path)); }},
    };
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        {
            OtherProgramLock lock(path); // taken at once: the connection holds no lock
            EXPECT_EQ(rows(u"SELECT Nombre, RA FROM Valores ORDER BY ID"_s), before);
        }
        change();
        EXPECT_EQ(rows(u"SELECT Nombre, RA FROM Valores ORDER BY ID"_s), before);
        EXPECT_EQ(everything(), count);
        // The file back as it was, for the next change.
        QDir(path).removeRecursively();
        QFile::remove(path + u".old"_s);
        overwrite(original);
    }
}

TEST(DatabaseDialect, TranslationQuotesNamesAndSortsDistinctAndGroups)
{
    struct Case
    {
        QString sql;
        int columns;
        QString expected;
    };
    const Case cases[] = {
        {u"SELECT * FROM 01_AL_PL_Aviv_F2H WHERE Campo2 = '01_x'"_s, 4,
         u"SELECT * FROM \"01_AL_PL_Aviv_F2H\" WHERE Campo2 = '01_x'"_s},
        {u"SELECT * FROM t WHERE a = 'it''s 01_x' AND b = \"02_y\""_s, 2,
         u"SELECT * FROM t WHERE a = 'it''s 01_x' AND b = \"02_y\""_s},
        {u"SELECT * FROM Descripciones_Fachadas WHERE RA >= 45 AND (RA + 3) >= 50"_s, 3,
         u"SELECT * FROM Descripciones_Fachadas WHERE RA >= 45 AND (RA + 3) >= 50"_s},
        {u"SELECT DISTINCT Campo2 FROM 01_AL_PL_Aviv_F2H WHERE Campo25 <= 50"_s, 1,
         u"SELECT DISTINCT Campo2 FROM \"01_AL_PL_Aviv_F2H\" WHERE Campo25 <= 50 ORDER BY 1"_s},
        {u"SELECT DISTINCT Codigo_subtipos, m,RA, elem_constr FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB01'"_s, 4,
         u"SELECT DISTINCT Codigo_subtipos, m,RA, elem_constr FROM Descripciones_Cubiertas WHERE Codigo_solucion_tipo = 'QB01' ORDER BY 1, 2, 3, 4"_s},
        {u"SELECT DISTINCT Campo2 FROM t"_s, 0, u"SELECT DISTINCT Campo2 FROM t"_s},
        {u"SELECT DISTINCT a FROM t WHERE b = 'order by';"_s, 1,
         u"SELECT DISTINCT a FROM t WHERE b = 'order by' ORDER BY 1"_s},
        {u"SELECT DISTINCT Campo8 FROM 14_AL_BC_Aviv_F2H WHERE Campo29 <= 52 ORDER BY Campo8 DESC"_s, 1,
         u"SELECT DISTINCT Campo8 FROM \"14_AL_BC_Aviv_F2H\" WHERE Campo29 <= 52 ORDER BY Campo8 DESC"_s},
        {u"SELECT Campo9, Campo10 FROM 01_AL_PL_Aviv_F2H WHERE Campo2 = 'x' GROUP BY Campo9, Campo10"_s, 2,
         u"SELECT Campo9, Campo10 FROM \"01_AL_PL_Aviv_F2H\" WHERE Campo2 = 'x' GROUP BY Campo9, Campo10 ORDER BY Campo9, Campo10"_s},
        {u"SELECT * FROM t WHERE a = 'group by x'"_s, 2, u"SELECT * FROM t WHERE a = 'group by x'"_s},
        {u"SELECT * FROM t1 WHERE x = 10"_s, 1, u"SELECT * FROM t1 WHERE x = 10"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(db::translateSql(c.sql, c.columns), c.expected) << c.sql.toStdString();
}

} // namespace
