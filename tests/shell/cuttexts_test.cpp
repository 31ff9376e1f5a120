// A catalogue text that no report box could print whole refuses the catalogue at start-up,
// before any input, naming the text, its row and the box.

#include "shelltest.h"

#include "databasefile.h"

#include "platform/text/storedtext.h"
#include "shell/noticewindow.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>

using namespace Qt::Literals::StringLiterals;

namespace {

// A value saved in UTF-16 as SQLite stores it in a column read as UTF-8: the bytes, as a text.
QString utf16Value(const QString &text, QStringEncoder::Encoding encoding = QStringEncoder::Utf16LE, bool mark = false)
{
    QStringEncoder encoder(encoding, mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return u"CAST(x'%1' AS TEXT)"_s.arg(QString::fromLatin1(QByteArray(encoder(text)).toHex()));
}

QString sqlQuoted(QString text)
{
    return u"'"_s + text.replace(u'\'', u"''"_s) + u"'"_s;
}

class CutTextsAtStart : public ShellTest
{
protected:
    QString database() const { return QDir(folder()).filePath(u"BaseDatos.sqlite"_s); }

    // The sample as the build wrote it, the changes of earlier statements gone.
    void freshSample()
    {
        QFile::remove(database());
        ASSERT_TRUE(QFile::copy(QDir(qEnvironmentVariable("ARCILEX_PROGRAM_DIR")).filePath(u"BaseDatos.sqlite"_s), database()));
        QFile::setPermissions(database(), QFile::ReadOwner | QFile::WriteOwner);
    }

    // The notice that refuses the sample changed by the statements at start-up, before any input.
    QString refusal(const QString &sql)
    {
        writeDatabase(database(), sql);
        ctx = std::make_unique<AppContext>();
        modal.reply(u"ok"_s);
        EXPECT_FALSE(start());
        EXPECT_EQ(ctx->form1, nullptr);
        return ctx->form4 ? ctx->form4->Avisos_Texto : QString();
    }

    // What the notice tells of each text too long, in the order told: the text as quoted, its length
    // and how many of its characters fit.
    struct TooLong
    {
        QString text;
        qsizetype length;
        qsizetype fits;
    };
    static std::vector<TooLong> tooLong(const QString &notice)
    {
        static const QRegularExpression told(u"el texto [«“]([^»”]*)[»”], de (\\d+) caracteres, que no cabe entero .*?: caben (\\d+)"_s);
        std::vector<TooLong> found;
        for (auto m = told.globalMatch(notice); m.hasNext();) {
            const auto t = m.next();
            found.push_back({t.captured(1), t.captured(2).toLongLong(), t.captured(3).toLongLong()});
        }
        return found;
    }

    // Statements that cut each text told too long to what fits, wherever `columns` of `table` hold it.
    static QString cutAsTold(const std::vector<TooLong> &told, const QString &table, const QStringList &columns)
    {
        QString sql;
        for (const TooLong &t : told)
            for (const QString &column : columns)
                sql += u"UPDATE %1 SET %2 = %3 WHERE %2 = %4;"_s.arg(table, column, sqlQuoted(text::firstCharacters(t.text, t.fits)),
                                                                     sqlQuoted(t.text));
        return sql;
    }

    // Whether the program starts once the statements changed the catalogue further.
    bool startsWith(const QString &sql)
    {
        writeDatabase(database(), sql);
        ctx = std::make_unique<AppContext>();
        const bool started = start();
        EXPECT_TRUE(started) << (ctx->form4 ? ctx->form4->Avisos_Texto.toStdString() : std::string());
        return started;
    }
};

TEST_F(CutTextsAtStart, ALiningNoBoxHoldsIsToldBeforeAnyInput)
{
    const QString endless = QString(u"Trasdosado de placa de yeso laminado con lana mineral "_s).repeated(8).trimmed();
    const QString notice = refusal(u"UPDATE RI_BC_Hori SET c5 = '%1' WHERE rowid = 4;"_s.arg(endless));
    EXPECT_TRUE(notice.startsWith(u"En la base de datos, la fila nº 4 (TC21 / lho / F2H / TRIPLE) de la tabla RI_BC_Hori da en "
                                  "c5 el texto «%1», de %2 "
                                  "caracteres, que no cabe entero en la casilla «Trasdosado» de la página «Recintos de "
                                  "instalaciones: configuración A» del informe (tras las páginas de los recubrimientos de "
                                  "suelo y techo en edificios en altura y adosados; tras la página de los forjados en "
                                  "adosados independientes y vivienda aislada)"_s
                                      .arg(endless, QString::number(endless.size()))))
        << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(u"\r\nLa aplicación no se puede ejecutar."_s)) << notice.toStdString();
}

TEST_F(CutTextsAtStart, AMakersLongLiningStarts)
{
    EXPECT_TRUE(startsWith(u"UPDATE RI_BC_Hori SET c5 = 'Trasdosado autoportante de placa de yeso laminado de 15 mm con "
                           "lana mineral de 40 mm';"_s));
    EXPECT_NE(ctx->form1, nullptr);
}

// Three walls too long for every box: one notice names each once, and each cut to the length it
// tells, the program starts.
TEST_F(CutTextsAtStart, EveryRowTooLongIsToldOnceAndStartsCutAsTold)
{
    const QString leaf = QString(u"Fábrica de ladrillo perforado acústico de ½ pie, recibida con mortero M-7,5; "_s).repeated(3).trimmed();
    QString sql;
    for (int n = 1; n <= 3; ++n)
        sql += u"UPDATE Descripciones_Part_vert SET H2 = 'Hoja nº %2: %1' WHERE Codigo_subtipos = 'PV05.%2';"_s.arg(leaf).arg(n);
    const QString notice = refusal(sql);
    static const QRegularExpression told(u"\u2022 la fila (PV05\\.\\d) de la tabla Descripciones_Part_vert da en H2 el "
                                         "texto «([^»]*)», de \\d+ caracteres, que no cabe entero .*?: caben (\\d+)[;.]"_s);
    QStringList rows;
    QString cut;
    for (auto m = told.globalMatch(notice); m.hasNext();) {
        const auto found = m.next();
        rows << found.captured(1);
        cut += u"UPDATE Descripciones_Part_vert SET H2 = '%1' WHERE Codigo_subtipos = '%2';"_s.arg(
            found.captured(2).left(found.captured(3).toInt()), found.captured(1));
    }
    EXPECT_EQ(rows, (QStringList{u"PV05.1"_s, u"PV05.2"_s, u"PV05.3"_s})) << notice.toStdString();
    EXPECT_EQ(notice.count(u"PV05.1"_s), 1) << notice.toStdString();
    EXPECT_TRUE(startsWith(cut));
}

// The notice of one lining too long: the text, its row, its length, its box and page as a user finds
// them, and how much of it fits.
TEST_F(CutTextsAtStart, TheNoticeNamesTheTextItsBoxAndHowMuchFits)
{
    const QString endless = QString(u"Trasdosado de placa de yeso laminado con lana mineral "_s).repeated(8).trimmed();
    const QString notice = refusal(u"UPDATE RI_PL_Hori SET c5 = '%1' WHERE rowid = 3;"_s.arg(endless));
    static const QRegularExpression fits(u": caben (\\d+)\\.\r\n"_s);
    const auto m = fits.match(notice);
    ASSERT_TRUE(m.hasMatch()) << notice.toStdString();
    EXPECT_EQ(notice.toStdString(),
              u"En la base de datos, la fila nº 3 (lho / F2H / TRIPLE) de la tabla RI_PL_Hori da en c5 el texto «%1», de %2 "
              "caracteres, que no cabe entero en la casilla «Trasdosado» de la página «Recintos de instalaciones: configuración A» del informe "
              "(tras las páginas de los recubrimientos de suelo y techo en edificios en altura y adosados; tras la página "
              "de los forjados en adosados independientes y vivienda aislada): caben %3.\r\nAcorte esos textos hasta lo "
              "que cabe, para que el informe los imprima enteros.\r\n\r\nLa aplicación no se puede ejecutar."_s
                  .arg(endless, QString::number(endless.size()), m.captured(1))
                  .toStdString());
}

// Three slabs whose long texts differ only at their ends would read alike cut to what fits: the first
// notice names them together, with the character they begin to differ at.
TEST_F(CutTextsAtStart, RowsThatCutAtTheEndWouldReadAlikeAreNamedTogether)
{
    const QString slab = u"Forjado unidireccional de viguetas pretensadas de hormigón y bovedillas cerámicas aligeradas, "
                         "con capa de compresión de hormigón armado de 5 cm, mallazo electrosoldado y recrecido de "
                         "mortero, canto total "_s;
    QString sql;
    const QStringList edges{u"22+4 cm"_s, u"25+5 cm"_s, u"30+5 cm"_s};
    for (qsizetype n = 0; n < edges.size(); ++n)
        sql += u"UPDATE Descripciones_Part_hori SET Soportes_resistentes = '%1%2' WHERE Codigo_subtipos = 'PH01.%3';"_s.arg(
            slab, edges[n], QString::number(n + 1));
    const QString notice = refusal(sql);
    static const QRegularExpression told(u"\u2022 la fila PH01\\.\\d de la tabla Descripciones_Part_hori da en "
                                         "Soportes_resistentes el texto «[^»]*», de \\d+ caracteres, .*?: caben (\\d+);"_s);
    QStringList fits;
    for (auto m = told.globalMatch(notice); m.hasNext();)
        fits << m.next().captured(1);
    ASSERT_EQ(fits.size(), 3) << notice.toStdString();
    ASSERT_LT(fits[0].toInt(), slab.size()) << "cut, they would read alike";
    EXPECT_TRUE(notice.contains(
        u"\u2022 cortados a lo que cabe, las filas PH01.1, PH01.2 y PH01.3 de la tabla Descripciones_Part_hori se leerían "
        "igual, y las listas las mostrarían como una sola opción: sus textos de Soportes_resistentes solo se distinguen a "
        "partir del carácter %1, y caben %2; abrévielos de modo que se distingan en sus %2 primeros caracteres"_s.arg(
            QString::number(slab.size() + 1), fits[0])))
        << notice.toStdString();
    EXPECT_TRUE(notice.contains(u"\r\nAcorte esos textos hasta lo que cabe, para que el informe los imprima enteros, y las "
                                "filas que se leerían igual, de modo que se sigan distinguiendo.\r\n"_s))
        << notice.toStdString();
}

// A leaf that seven walls share, in all three columns, is told once, with one length: cut to it
// wherever it stands, the program starts.
TEST_F(CutTextsAtStart, ALeafRowsShareIsToldOnceAndStartsCutToItsLength)
{
    const QString leaf = u"Fábrica de ladrillo hueco doble de 7 cm (24x11,5x7 cm) recibida con mortero de cemento M-5, "
                         "con guarnecido y enlucido de yeso de 15 mm por ambas caras y bandas elásticas perimetrales de "
                         "10 mm en su encuentro con forjados y pilares, según ensayo de laboratorio nº 12/2023"_s;
    ASSERT_GE(leaf.size(), 230);
    QString sql;
    for (const QString &column : {u"H1"_s, u"H2"_s, u"H3"_s})
        sql += u"UPDATE Descripciones_Part_vert SET %1 = '%2' WHERE %1 = 'LH(7-9)';"_s.arg(column, leaf);
    const QString notice = refusal(sql);
    EXPECT_EQ(notice.count(leaf), 1) << notice.toStdString();
    // Each row with the columns it holds the leaf in.
    const QRegularExpression told(u"la tabla Descripciones_Part_vert da en H1 de la fila PV01\\.2, en H1 y H2 de la fila "
                                  "PV03\\.2, en H2 de las filas PV03\\.3, PV04\\.2 y PV04\\.3, y en H1 y H3 de las filas PV05\\.2 "
                                  "y PV05\\.3 el texto «%1», de %2 caracteres, que no cabe entero .*?: caben (\\d+)[;.]"_s
                                      .arg(QRegularExpression::escape(leaf))
                                      .arg(leaf.size()));
    const auto m = told.match(notice);
    ASSERT_TRUE(m.hasMatch()) << notice.toStdString();

    sql.clear();
    for (const QString &column : {u"H1"_s, u"H2"_s, u"H3"_s})
        sql += u"UPDATE Descripciones_Part_vert SET %1 = '%2' WHERE %1 = '%3';"_s.arg(column, leaf.left(m.captured(1).toInt()), leaf);
    EXPECT_TRUE(startsWith(sql));
}

// Rows without a code are named by their places as stored, a run of three or more from its first to
// its last, whatever index a maker added over the columns read.
TEST_F(CutTextsAtStart, RowsWithoutACodeAreNamedInRuns)
{
    const QString lining = QString(u"Trasdosado de placa de yeso laminado con lana mineral "_s).repeated(4).trimmed();
    for (const QString &index : {QString(), u"CREATE INDEX forros ON RI_PL_Hori (c5, c10);"_s}) {
        SCOPED_TRACE(index.toStdString());
        const QString notice = refusal(u"UPDATE RI_PL_Hori SET c5 = '%1' WHERE rowid IN (1, 2, 3, 4, 13);"_s.arg(lining) + index);
        EXPECT_TRUE(notice.startsWith(
            u"En la base de datos, las filas nº 1 a 4 y 13 de la tabla RI_PL_Hori dan en c5 el texto «%1», "_s.arg(lining)))
            << notice.toStdString();
    }
}

// A roof text too long and saved otherwise than the program reads it: the notice asks first to save it
// as it should be, and tells its length and how much of it fits as it will then be. A maker who does
// what the notice says, in its order, gets a catalogue that starts after one round.
TEST_F(CutTextsAtStart, ATextAlsoSavedOtherwiseStartsAfterOneRoundAsTold)
{
    const QString roof = u"Forjado unidireccional de viguetas pretensadas de hormigón y bovedillas cerámicas aligeradas, con "
                         "capa de compresión de 5 cm, mallazo electrosoldado y recrecido de mortero de regularización, "
                         "canto total 25+5 cm, con falso techo"_s;
    const QString shortRoof = u"Forjado unidireccional de viguetas pretensadas y bovedilla cerámica, canto total 25+5 cm"_s;
    const auto utf16 = [](const QString &text) { return utf16Value(text); };
    QString hyphenated = roof;
    for (const QString &word : {u"unidireccional"_s, u"pretensadas"_s, u"bovedillas"_s, u"aligeradas"_s, u"compresión"_s,
                                u"electrosoldado"_s, u"recrecido"_s, u"regularización"_s})
        hyphenated.replace(word, word.left(4) + QChar(0x00AD) + word.mid(4));
    const QString set = u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = %1 WHERE Codigo_subtipos = 'QB01.1';"_s;
    // What the notice tells of the value first, and the text to save there as it says.
    const QString row = u"la columna Soportes_resistentes de la tabla Descripciones_Cubiertas, fila QB01\\.1, "_s;
    const struct
    {
        const char *what;
        QString sql;
        QString wrong;  // the wrong value as told, its text captured
        bool composed;  // the notice asks to save it with composed letters
        QString length; // the length told of the text too long; empty: none is told
    } cases[] = {
        {"accents written apart", set.arg(u"'%1'"_s.arg(roof.normalized(QString::NormalizationForm_D))),
         row + u"tiene 4 tildes escritas aparte, U\\+0301, tras .* en el texto «([^»]*)»"_s, true, QString::number(roof.size())},
        {"UTF-16", set.arg(utf16(roof)), row + u"tiene el texto «([^»]*)» guardado en UTF-16, no en UTF-8"_s, false,
         QString::number(roof.size())},
        {"a text that fits, in UTF-16", set.arg(utf16(shortRoof)),
         row + u"tiene el texto «([^»]*)» guardado en UTF-16, no en UTF-8"_s, false, QString()},
        {"soft hyphens", set.arg(u"'%1'"_s.arg(hyphenated)),
         row + u"tiene 8 guiones opcionales, U\\+00AD, en el texto «([^»]*)»"_s, false, QString::number(roof.size())},
    };
    static const QRegularExpression cut(u"la fila QB01\\.1 de la tabla Descripciones_Cubiertas da en Soportes_resistentes el "
                                        "texto «([^»]*)», de (\\d+) caracteres, que no cabe entero .*?: caben (\\d+)"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        freshSample();
        const QString notice = refusal(c.sql);
        const auto wrong = QRegularExpression(c.wrong).match(notice);
        ASSERT_TRUE(wrong.hasMatch()) << notice.toStdString();
        const auto tooLong = cut.match(notice);
        EXPECT_EQ((tooLong.hasMatch() ? tooLong.captured(2) : QString()).toStdString(), c.length.toStdString())
            << notice.toStdString();
        // The value first, as the notice tells it to be; then the text cut to what fits.
        const QString saved = c.composed ? wrong.captured(1).normalized(QString::NormalizationForm_C) : wrong.captured(1);
        QString sql = set.arg(u"'%1'"_s.arg(saved));
        if (tooLong.hasMatch()) {
            EXPECT_LT(wrong.capturedStart(), tooLong.capturedStart());
            EXPECT_EQ(tooLong.captured(1).toStdString(), saved.toStdString());
            sql += set.arg(u"'%1'"_s.arg(tooLong.captured(1).left(tooLong.captured(3).toInt())));
        }
        EXPECT_TRUE(startsWith(sql));
    }
}

// Every row a notice names holds the text in every column named with it: rows that hold it in
// other columns are named apart, with their own, whatever index a maker added over the columns.
TEST_F(CutTextsAtStart, EachRowIsNamedWithTheColumnsThatHoldTheText)
{
    const QString leaf = QString(u"Fábrica de ladrillo perforado acústico de ½ pie, recibida con mortero M-7,5; "_s).repeated(3).trimmed();
    const QString lining = QString(u"Trasdosado de placa de yeso laminado con lana mineral "_s).repeated(6).trimmed();
    const struct
    {
        const char *what;
        QString sql;
        QString told;
    } cases[] = {
        {"two walls that hold a leaf in one column each",
         u"UPDATE Descripciones_Part_vert SET H1 = '%1' WHERE Codigo_subtipos = 'PV03.1'; "
         "UPDATE Descripciones_Part_vert SET H3 = '%1' WHERE Codigo_subtipos = 'PV05.1';"_s.arg(leaf),
         u"la tabla Descripciones_Part_vert da en H1 de la fila PV03.1 y en H3 de la fila PV05.1 el texto «%1», "_s.arg(leaf)},
        {"a wall that holds it in two columns and one that holds it in one",
         u"UPDATE Descripciones_Part_vert SET H1 = '%1', H2 = '%1' WHERE Codigo_subtipos = 'PV04.1'; "
         "UPDATE Descripciones_Part_vert SET H2 = '%1' WHERE Codigo_subtipos = 'PV04.2';"_s.arg(leaf),
         u"la tabla Descripciones_Part_vert da en H1 y H2 de la fila PV04.1 y en H2 de la fila PV04.2 el texto «%1», "_s.arg(leaf)},
        {"a lining in one column of some rows and the other of another",
         u"UPDATE RI_PL_Hori SET c5 = '%1' WHERE rowid IN (1, 2); UPDATE RI_PL_Hori SET c10 = '%1' WHERE rowid = 13;"_s.arg(lining),
         u"la tabla RI_PL_Hori da en c5 de las filas nº 1 y 2 (lho / F2H / TIPO B) y en c10 de la fila nº 13 (lho / F1H / 50 / "
         "TIPO B) el texto «%1», "_s.arg(lining)},
        {"a lining in both columns of a row and in one of another",
         u"UPDATE RI_PL_Hori SET c5 = '%1', c10 = '%1' WHERE rowid = 5; UPDATE RI_PL_Hori SET c10 = '%1' WHERE rowid = 7;"_s.arg(lining),
         u"la tabla RI_PL_Hori da en c5 y c10 de la fila nº 5 (lho / F1H / 40 / TIPO B) y en c10 de la fila nº 7 (lho / F1H / "
         "40 / TRIPLE) el texto «%1», "_s.arg(lining)},
    };
    for (const auto &c : cases)
        for (const QString &index : {QString(), u"CREATE INDEX forros ON RI_PL_Hori (c5, c10); "
                                              "CREATE INDEX hojas ON Descripciones_Part_vert (H3, H2, H1, Codigo_subtipos);"_s}) {
            SCOPED_TRACE(std::string(c.what) + " " + index.toStdString());
            freshSample();
            const QString notice = refusal(c.sql + index);
            EXPECT_TRUE(notice.startsWith(u"En la base de datos, "_s + c.told)) << notice.toStdString();
        }
}

// A text that holds « or » is quoted with “ ”, so that a reader sees where it ends.
TEST_F(CutTextsAtStart, ATextHoldingGuillemetsIsQuotedOtherwise)
{
    const QString support = u"Forjado unidireccional «Fonoforjado» de viguetas pretensadas de hormigón y bovedillas "
                            "cerámicas aligeradas, con capa de compresión de 5 cm y mallazo electrosoldado"_s;
    const QString notice = refusal(
        u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = '%1' WHERE Codigo_subtipos = 'QB01.1';"_s.arg(support));
    EXPECT_TRUE(notice.startsWith(u"En la base de datos, la fila QB01.1 de la tabla Descripciones_Cubiertas da en "
                                  "Soportes_resistentes el texto \u201c%1\u201d, de %2 caracteres, "_s.arg(
                                      support, QString::number(support.size()))))
        << notice.toStdString();
}

// A text too long saved in UTF-16 with a hidden character in it: the notice tells it as UTF-16 and
// names its hidden characters, and tells its length and what fits as it reads once saved as asked.
// Saved again so, each text cut to what fits, the program starts: both byte orders, with a
// byte-order mark or without, signs and Greek letters too.
TEST_F(CutTextsAtStart, ATextInUtf16WithHiddenCharactersStartsAfterOneRoundAsTold)
{
    const QString roof = u"Forjado unidireccional de viguetas pretensadas de hormigón y bovedillas cerámicas ali\u00ADgeradas, con "
                         "capa de compresión de 5 cm, mallazo electro\u00ADsoldado y recrecido de mortero, canto total 25+5 cm"_s;
    const QString lining = u"Trasdosado de placa de yeso laminado sobre perfilería, ΔRA ≥ 12 dBA, ρ = 40 kg/m³, λ = 0,035 W/mK, "
                           "masa ≥ 480 kg/m², ais\u00ADlamiento"_s;
    const QString roofs = u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = %1 WHERE Codigo_subtipos = 'QB01.1';"_s;
    const QString linings = u"UPDATE RI_PL_Hori SET c10 = %1 WHERE rowid = 5;"_s;
    const struct
    {
        const char *what;
        QString set;
        QString text;
        QStringEncoder::Encoding encoding;
        bool mark;
        QString table;
        QString column;
    } cases[] = {
        {"a roof, little-endian", roofs, roof, QStringEncoder::Utf16LE, false, u"Descripciones_Cubiertas"_s, u"Soportes_resistentes"_s},
        {"a roof, little-endian with a byte-order mark", roofs, roof, QStringEncoder::Utf16LE, true,
         u"Descripciones_Cubiertas"_s, u"Soportes_resistentes"_s},
        {"a roof, big-endian", roofs, roof, QStringEncoder::Utf16BE, false, u"Descripciones_Cubiertas"_s, u"Soportes_resistentes"_s},
        {"a roof, big-endian with a byte-order mark", roofs, roof, QStringEncoder::Utf16BE, true,
         u"Descripciones_Cubiertas"_s, u"Soportes_resistentes"_s},
        {"a lining with signs and Greek letters, little-endian", linings, lining, QStringEncoder::Utf16LE, false,
         u"RI_PL_Hori"_s, u"c10"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        freshSample();
        const QString notice = refusal(c.set.arg(utf16Value(c.text, c.encoding, c.mark)));
        static const QRegularExpression utf16(u"tiene el texto «[^»]*» guardado en UTF-16, no en UTF-8, y (un guion opcional|"
                                              "\\d guiones opcionales), U\\+00AD, "_s);
        EXPECT_TRUE(utf16.match(notice).hasMatch()) << notice.toStdString();
        // Saved in UTF-8 without the soft hyphens, as the notice asks.
        QString saved = c.text;
        saved.remove(QChar(0x00AD));
        const std::vector<TooLong> told = tooLong(notice);
        ASSERT_EQ(told.size(), 1u) << notice.toStdString();
        EXPECT_EQ(told[0].text.toStdString(), saved.toStdString());
        EXPECT_EQ(told[0].length, saved.size());
        EXPECT_TRUE(startsWith(c.set.arg(sqlQuoted(saved)) + cutAsTold(told, c.table, {c.column})));
    }
}

// Leaves with a tab after the leaf's code and no-break spaces inside: the notice asks for a blank in
// their place, and quotes, counts and measures each leaf so. Saved as it asks and cut to what fits,
// the walls start.
TEST_F(CutTextsAtStart, ALeafWithTabsAndNoBreakSpacesStartsWithBlanksInTheirPlace)
{
    const QString leaf = u"%1\tplaca de yeso laminado de 15\u00A0mm con lana mineral de 40\u00A0mm y perfilería"_s;
    const QStringList columns{u"H1"_s, u"H2"_s, u"H3"_s};
    QString sql;
    QString mend;
    for (const QString &row : {u"PV05.1"_s, u"PV05.2"_s, u"PV05.3"_s})
        for (const QString &column : columns) {
            sql += u"UPDATE Descripciones_Part_vert SET %1 = %1 || '%2' WHERE Codigo_subtipos = '%3';"_s.arg(
                column, leaf.arg(QString()), row);
            mend += u"UPDATE Descripciones_Part_vert SET %1 = replace(replace(%1, char(9), ' '), char(160), ' ') WHERE "
                    "Codigo_subtipos = '%2';"_s.arg(column, row);
        }
    const QString notice = refusal(sql);
    EXPECT_TRUE(notice.contains(u"• la columna H1 de la tabla Descripciones_Part_vert, fila PV05.1, tiene un tabulador y 2 "
                                "espacios de no separación, U+00A0, en el texto «%1», con un espacio en blanco en su lugar "
                                "entre palabras;"_s.arg(leaf.arg(u"LHGF(5-6)"_s).replace(u'\t', u' ').replace(QChar(0x00A0), u' '))))
        << notice.toStdString();
    const std::vector<TooLong> told = tooLong(notice);
    ASSERT_FALSE(told.empty()) << notice.toStdString();
    for (const TooLong &t : told) {
        EXPECT_FALSE(t.text.contains(u'\t') || t.text.contains(QChar(0x00A0))) << t.text.toStdString();
        EXPECT_TRUE(t.text.contains(u") placa de yeso laminado de 15 mm con"_s)) << t.text.toStdString();
        EXPECT_EQ(t.length, t.text.size());
    }
    EXPECT_TRUE(startsWith(mend + cutAsTold(told, u"Descripciones_Part_vert"_s, columns)));
}

// Two slabs too long whose texts differ only by a soft hyphen are one text once it is out: the first
// notice says that the lists would show them as one choice, so the second start asks nothing new.
TEST_F(CutTextsAtStart, SlabsThatDifferOnlyByASoftHyphenAreToldAsOneChoiceAtOnce)
{
    const QString slab = u"Forjado unidireccional de viguetas pretensadas de hormigón y bovedillas cerámicas aligeradas, "
                         "con capa de compresión de hormigón armado de 5 cm, mallazo electrosoldado, canto total 25+5 cm"_s;
    QString hyphenated = slab;
    hyphenated.replace(u"pretensadas"_s, u"preten\u00ADsadas"_s);
    const QString notice = refusal(
        u"UPDATE Descripciones_Part_hori SET Soportes_resistentes = '%1' WHERE Codigo_subtipos = 'PH01.1';"
        "UPDATE Descripciones_Part_hori SET Soportes_resistentes = '%2' WHERE Codigo_subtipos = 'PH01.2';"_s.arg(slab, hyphenated));
    EXPECT_TRUE(notice.contains(u"la columna Soportes_resistentes de la tabla Descripciones_Part_hori, fila PH01.2, tiene un "
                                "guion opcional, U+00AD, entre"_s))
        << notice.toStdString();
    const QString oneChoice = u"la tabla Descripciones_Part_hori tiene las filas PH01.1 y PH01.2 con %1 en la columna "
                              "Soportes_resistentes una vez guardadas como pide este aviso: las listas las mostrarían como "
                              "una sola opción"_s.arg(slab);
    EXPECT_TRUE(notice.contains(oneChoice)) << notice.toStdString();
    const std::vector<TooLong> told = tooLong(notice);
    ASSERT_EQ(told.size(), 1u) << notice.toStdString();
    EXPECT_TRUE(notice.contains(u"las filas PH01.1 y PH01.2 de la tabla Descripciones_Part_hori dan en Soportes_resistentes el "
                                "texto «%1»"_s.arg(slab)))
        << notice.toStdString();

    // Done as told, the next start asks only what the first already said.
    writeDatabase(database(), u"UPDATE Descripciones_Part_hori SET Soportes_resistentes = '%1' WHERE Codigo_subtipos = 'PH01.2';"_s.arg(slab)
                                  + cutAsTold(told, u"Descripciones_Part_hori"_s, {u"Soportes_resistentes"_s}));
    const QString cut = text::firstCharacters(slab, told[0].fits);
    EXPECT_EQ(refusal(QString()).toStdString(),
              u"En la base de datos, la tabla Descripciones_Part_hori tiene las filas PH01.1 y PH01.2 con %1 en la columna "
              "Soportes_resistentes: las listas las muestran como una sola opción.\r\nLa aplicación no se puede ejecutar."_s
                  .arg(cut)
                  .toStdString());
}

// A text with signs past the first 65536 of Unicode (an emoji, mathematical and old letters, all of
// which the report's fonts have) is counted as a reader and a text editor count it, one character
// each, and cut to that many characters it starts.
TEST_F(CutTextsAtStart, ATextWithEmojiIsCountedAsAReaderCountsIt)
{
    const QString roof = u"Forjado \U0001F600 unidireccional de viguetas pretensadas \u26A0\uFE0F de hormigón y bovedillas "
                         "cerámicas aligeradas, \U0001D538 = \U0001D539 + 5 cm, mallazo electrosoldado \U00010300\U00010300 y "
                         "recrecido de mortero, canto total 25+5 cm \U0001F600"_s;
    const QString set = u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = '%1' WHERE Codigo_subtipos = 'QB01.1';"_s;
    const std::vector<TooLong> told = tooLong(refusal(set.arg(roof)));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text.toStdString(), roof.toStdString());
    EXPECT_EQ(told[0].length, text::characterCount(roof));
    EXPECT_LT(told[0].length, roof.size());
    EXPECT_TRUE(startsWith(cutAsTold(told, u"Descripciones_Cubiertas"_s, {u"Soportes_resistentes"_s})));
}

// A leaf written by a Windows program, with its em dashes and quotes in bytes that are not UTF-8, is
// measured and quoted as the maker will save it, the dashes, quotes and ellipses in.
TEST_F(CutTextsAtStart, ALeafWrittenByWindowsIsMeasuredWithItsDashes)
{
    const QString leaf = QString(u"Ladrillo hueco doble — ‘gran formato’ — recibido con mortero… "_s).repeated(4).trimmed();
    QString bytes = u"'"_s;
    for (const QChar c : leaf)
        bytes += c == u'—' ? u"' || CAST(x'97' AS TEXT) || '"_s
                 : c == u'‘' ? u"' || CAST(x'91' AS TEXT) || '"_s
                 : c == u'’' ? u"' || CAST(x'92' AS TEXT) || '"_s
                 : c == u'…' ? u"' || CAST(x'85' AS TEXT) || '"_s
                             : QString(c);
    const QString notice = refusal(u"UPDATE Descripciones_Part_vert SET H1 = %1' WHERE Codigo_subtipos = 'PV05.1';"_s.arg(bytes));
    const std::vector<TooLong> told = tooLong(notice);
    ASSERT_EQ(told.size(), 1u) << notice.toStdString();
    EXPECT_EQ(told[0].text.toStdString(), leaf.toStdString());
    EXPECT_EQ(told[0].length, leaf.size());
}

// A sign that none of the report's fonts has would print as an empty box: the notice tells it with
// its code, its row, its column and the boxes that print it, at once with the other problems of the
// row. Signs the fonts have print as they are.
TEST_F(CutTextsAtStart, ASignTheReportCannotDrawIsToldWithItsRowAndBoxes)
{
    const QString roof = u"Forjado unidireccional con bovedilla cerámica"_s;
    const QString set = u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = '%1' WHERE Codigo_subtipos = 'QB01.1';"_s;
    const QString told = u"la fila QB01.1 de la tabla Descripciones_Cubiertas da en Soportes_resistentes el texto «%1», con %2, "
                         "que no tiene ningún tipo de letra de este equipo: %3 en la casilla «"_s;
    const QString oneBox = u"se imprimiría como un recuadro vacío"_s;
    const struct
    {
        const char *what;
        QString sql;
        QString told; // a part of the notice
    } cases[] = {
        {"an emoji", set.arg(roof + u" \U0001F9F1"_s),
         told.arg(roof + u" \U0001F9F1"_s, u"el signo «\U0001F9F1», U+1F9F1"_s, oneBox)},
        {"a flag, one sign of two letters", set.arg(u"\U0001F1EA\U0001F1F8 "_s + roof),
         told.arg(u"\U0001F1EA\U0001F1F8 "_s + roof, u"el signo «\U0001F1EA\U0001F1F8», U+1F1EA U+1F1F8"_s, oneBox)},
        {"a keycap, named as the maker wrote it", set.arg(roof + u" 1\uFE0F\u20E3"_s),
         told.arg(roof + u" 1\uFE0F\u20E3"_s, u"el signo «1\uFE0F\u20E3», U+0031 U+FE0F U+20E3"_s, oneBox)},
        // No font of the machine shapes these scripts: Qt lays each run out with its box engine, the
        // blanks, digits and the formula's «+» beside the signs taken with them. The notice writes
        // such a sign by its code, which its own window draws as the pages draw the sign.
        {"a Devanagari sign, and the «+» the formula joins after it",
         set.arg(roof + u" \u0915"_s),
         told.arg(roof + u" [U+0915]"_s, u"el signo [U+0915]"_s, oneBox + u", y también «+», que tiene al lado,"_s)},
        {"a Bengali sign before a number",
         set.arg(u"Forjado \u0995 25 cm"_s),
         told.arg(u"Forjado [U+0995] 25 cm"_s, u"el signo [U+0995]"_s, oneBox + u", y también «25», que tiene al lado,"_s)},
        {"Tamil and Khmer signs, a Tamil one with its vowel",
         set.arg(roof + u" \u0B95\u0BBF \u1780"_s),
         told.arg(roof + u" [U+0B95][U+0BBF] [U+1780]"_s, u"los signos [U+0B95][U+0BBF], y [U+1780]"_s,
                  u"se imprimirían como recuadros vacíos, y también «+», que tienen al lado,"_s)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        freshSample();
        const QString notice = refusal(c.sql);
        EXPECT_TRUE(notice.contains(c.told)) << notice.toStdString();
        EXPECT_TRUE(notice.contains(u"Cambie esos signos por letras o signos que el informe tenga, o quítelos."_s))
            << notice.toStdString();
    }
    // Signs the fonts have, and a sign past the first 65536 that one of them has.
    freshSample();
    EXPECT_TRUE(startsWith(set.arg(u"Forjado ≥ 25 cm, Δρ λ² 5 € «C» — canto… \U0001F600 \u2764\uFE0F"_s)));
}

// The pages draw a sign their own fonts lack from any font of the machine: mathematical letters and
// digits (DejaVu Serif has them) print, and the catalogue that holds them starts.
TEST_F(CutTextsAtStart, ASignAnotherFontOfTheMachineHasPrintsAndStarts)
{
    freshSample();
    EXPECT_TRUE(startsWith(u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = 'Forjado \U0001D400 = \U0001D401 + "
                           "\U0001D7CF cm' WHERE Codigo_subtipos = 'QB01.1'; UPDATE RI_PL_Hori SET c5 = '\U0001D400\U0001D7CF "
                           "trasdosado' WHERE rowid = 5;"_s));
}

// A table stored WITHOUT ROWID by a descending key names its rows as it stores them: the last three
// as stored are nº 46 to 48, and each holds the text told.
TEST_F(CutTextsAtStart, ATableStoredByADescendingKeyIsNumberedAsStored)
{
    const QString lining = QString(u"Trasdosado de placa de yeso laminado con lana mineral "_s).repeated(4).trimmed();
    const QString notice = refusal(
        u"CREATE TABLE copia (Orden INTEGER, Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 TEXT COLLATE "
        "NOCASE, Campo4 TEXT COLLATE NOCASE, c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 TEXT COLLATE NOCASE, c6 "
        "INTEGER, c7 INTEGER, c8 INTEGER, c9 INTEGER, c10 TEXT COLLATE NOCASE, PRIMARY KEY (Orden DESC)) WITHOUT ROWID; "
        "INSERT INTO copia SELECT 100 - rowid, * FROM RI_PL_Hori; DROP TABLE RI_PL_Hori; ALTER TABLE copia RENAME TO "
        "RI_PL_Hori; UPDATE RI_PL_Hori SET c10 = '%1' WHERE Orden IN (52, 53, 54);"_s.arg(lining));
    EXPECT_TRUE(notice.startsWith(
        u"En la base de datos, las filas nº 46 a 48 de la tabla RI_PL_Hori dan en c10 el texto «%1», "_s.arg(lining)))
        << notice.toStdString();
}

} // namespace
