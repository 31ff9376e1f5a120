// A replaced solutions database is checked at start-up for every table and column the program
// reads: what is missing is told in the notice and the program ends before any input.

#include "shelltest.h"

#include "databasefile.h"

#include "cataloguecheck/rules.h"
#include "platform/text/storedtext.h"
#include "shell/noticewindow.h"

#include "app/walkrunner.h"
#include "shell/context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>

#include <functional>
#include <map>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the notice asks once of the hidden characters it names.
const QString hiddenAdvice =
    u"Escriba esos textos tal como los cita el aviso, sin los caracteres invisibles o de control que nombra."_s;

// Each case works on its own copy of the sample database: SQL statements damage or alter the copy,
// a new context starts the program on it, and the outcome is read from the context. Three helpers
// share that path. sampleChangedBy() prepares the file, expectRefused() compares the whole notice,
// and refusalOf() hands the notice back to tests that look only for parts of it. No case may rely
// on what an earlier one left in the file or in ctx.
class DatabaseCheck : public ShellTest
{
protected:
    // The path the program under test opens. It differs from the sample under ARCILEX_PROGRAM_DIR,
    // which is only copied from here, so the statements of a case change the copy and leave the
    // sample as it was.
    QString database() const { return desktop::programPath(u"BaseDatos.sqlite"_s); }

    // A fresh copy of the sample database, changed by the statements, and a fresh context.
    void sampleChangedBy(const QString &sql)
    {
        // QFile::copy() does not overwrite, so the copy of the case before has to go first;
        // otherwise the next line would fail from the second case of a list onwards. The result is
        // not checked, because there may be no file to remove.
        QFile::remove(database());
        // A fatal assertion ends only the function it stands in. When the copy fails, this helper
        // returns and its caller goes on, so a caller that must stop too wraps the call in
        // ASSERT_NO_FATAL_FAILURE, as walkAndCheck() does.
        ASSERT_TRUE(QFile::copy(QDir(qEnvironmentVariable("ARCILEX_PROGRAM_DIR")).filePath(u"BaseDatos.sqlite"_s),
                                database()));
        // QFile::copy() gives the copy the permissions of its source. A sample kept read-only
        // would yield a copy that the statements below could not change, so the owner's write
        // permission is set in any case.
        QFile::setPermissions(database(), QFile::ReadOwner | QFile::WriteOwner);
        // Runs before the context is made, so that the program finds the file already changed. The
        // text may hold several statements separated by semicolons, and an empty one leaves the
        // sample as it is, which is how the tests start the unchanged catalogue.
        writeDatabase(database(), sql);
        // A new context starts with its own form pointers and its own connection. Without it,
        // form1 or form4 of the start before would still be set, and the checks that a form was or
        // was not created would speak of the wrong start. The assignment also destroys the context
        // held until now.
        ctx = std::make_unique<AppContext>();
    }

    // The sample changed by the statements ends the start with the notice alone: nothing the
    // user could type into was created, and the database is closed.
    void expectRefused(const QString &sql, const QString &notice)
    {
        // Callers pass the sample's damage and the exact notice. The steps below depend on their
        // order: prepare the file, note what was opened so far, give the answer, start, and only
        // then look at the context.
        sampleChangedBy(sql);
        // The list of opened windows grows over the cases of one test, so its length before the
        // start marks where this case begins. In the third case of a list it already holds two
        // entries, and mid(2) below leaves just the window this start opened.
        const qsizetype opened = modal.opened().size();
        // The answer to the notice is given in advance, because the notice opens inside start()
        // and nothing in the test runs between its opening and the return of start().
        modal.reply(u"ok"_s);
        // False means that the program ended instead of going on to its first window. This is a
        // non-fatal check, so the notice is still compared after it and a failure shows the text
        // as well.
        EXPECT_FALSE(start());
        // Comparing the list as a whole proves two things at once: the notice did open, and no
        // other window opened before or after it during this start.
        EXPECT_EQ(modal.opened().mid(opened), QStringList{u"Form4"_s});
        // This one is fatal because the next line reads through the pointer. Without it a start
        // that shows no notice would crash the test run instead of reporting the case.
        ASSERT_NE(ctx->form4, nullptr);
        // The text is compared from the first to the last character, so wording, the order of the
        // problems, line breaks and the final full stop all count. Both sides become std::string
        // because the test library prints that type readably, accents included, when they differ.
        EXPECT_EQ(ctx->form4->Avisos_Texto.toStdString(), notice.toStdString());
        // The context is still alive here, so a null pointer shows that the start never got as far
        // as creating the form, not that the form was closed again. The same holds for the two
        // checks after it.
        EXPECT_EQ(ctx->form1, nullptr);
        EXPECT_EQ(ctx->form2, nullptr);
        EXPECT_EQ(ctx->form3, nullptr);
        // The context has not been destroyed yet, so the connection was closed by the refused
        // start itself and not by a destructor. A connection left open would also keep the file in
        // use while the next case replaces it.
        EXPECT_FALSE(ctx->cnn.isOpen());
    }

    // The notice that refuses the sample changed by the statements.
    QString refusalOf(const QString &sql)
    {
        // Serves the tests whose notices are long or hold several paragraphs of which only some
        // matter. It goes through the same preparation and start as expectRefused() but leaves the
        // comparison to the caller, and it does not check which other windows opened.
        sampleChangedBy(sql);
        modal.reply(u"ok"_s);
        EXPECT_FALSE(start());
        // Non-fatal by necessity: the fatal assertions of the test library return without a value,
        // so they cannot stand in a function that returns a QString.
        EXPECT_NE(ctx->form4, nullptr);
        // When no notice was shown the result is an empty text. The caller's contains() checks
        // then fail one by one and report the case, where reading through a null pointer would end
        // the whole run.
        return ctx->form4 ? ctx->form4->Avisos_Texto : QString();
    }

    // A damaged copy of the sample: what changes it, and the notice that refuses it.
    struct Damaged
    {
        // Goes into the trace of a failure, so it should tell this case apart from its neighbours
        // in the list; it plays no part in the comparison.
        const char *what;
        // One or more statements, run in order on a fresh copy. A later statement may build on an
        // earlier one, as where a table is copied, dropped and the copy renamed to take its place.
        QString sql;
        // The complete text of the notice, with \r\n as line break. It has to include the closing
        // sentence about the application, because the comparison leaves nothing out.
        QString notice;
    };
    // Runs the copies one after another, each from the unchanged sample, so the damage of one
    // entry never adds to the next and entries can be added, removed or moved freely. A mismatch
    // in one does not keep the others from running.
    void expectEachRefused(std::initializer_list<Damaged> copies)
    {
        for (const Damaged &c : copies) {
            // The trace lasts until the end of the loop body, so it covers the failures reported
            // inside expectRefused(), whose own source lines are the same for every entry and
            // would not tell which one failed.
            SCOPED_TRACE(c.what);
            expectRefused(c.sql, c.notice);
        }
    }
};

// Covers the structure of the database alone: tables and columns that are gone, whatever the rows
// hold. The values in tables that are complete are the subject of the tests after it.
TEST_F(DatabaseCheck, ADatabaseLackingATableOrColumnIsRefusedBeforeAnyInput)
{
    // The notice follows the order of the check and not that of the damage. The fourth-from-first
    // statements drop RI_Vert first and the column temp last, yet temp of Descripciones_Fachadas
    // is told first and RI_Vert last. The form changes with the number: one item takes «le falta»,
    // two are joined by «y» in a sentence, and four become a list with a blank line before the
    // end. Two columns of one table count as one item: «las columnas m y RA».
    expectEachRefused({
        {"a table", u"DROP TABLE RI_Diag;"_s,
         u"A la base de datos le falta la tabla RI_Diag.\r\nLa aplicación no se puede ejecutar."_s},
        {"a catalogue column", u"ALTER TABLE Descripciones_Cubiertas DROP COLUMN RA;"_s,
         u"A la base de datos le falta la columna RA de la tabla Descripciones_Cubiertas.\r\n"
         "La aplicación no se puede ejecutar."_s},
        {"the class column that table 03 keeps apart", u"ALTER TABLE \"03_AL_PL_Bviv_F2H\" DROP COLUMN Campo41;"_s,
         u"A la base de datos le falta la columna Campo41 de la tabla 03_AL_PL_Bviv_F2H.\r\n"
         "La aplicación no se puede ejecutar."_s},
        {"a table and a column", u"DROP TABLE RI_Diag; ALTER TABLE RI_BC_Hori DROP COLUMN c5;"_s,
         u"A la base de datos le faltan la tabla RI_Diag y la columna c5 de la tabla RI_BC_Hori.\r\n"
         "La aplicación no se puede ejecutar."_s},
        {"four, in the order they are checked, one a line",
         u"DROP TABLE RI_Vert; DROP TABLE \"38_AD_BC_Cviv_F1H\"; DROP TABLE Descripciones_Part_vert; "
         "ALTER TABLE Descripciones_Fachadas DROP COLUMN temp;"_s,
         u"A la base de datos le faltan:\r\n• la columna temp de la tabla Descripciones_Fachadas;\r\n• la tabla "
         "Descripciones_Part_vert;\r\n• la tabla 38_AD_BC_Cviv_F1H;\r\n• la tabla RI_Vert.\r\n\r\n"
         "La aplicación no se puede ejecutar."_s},
        {"two columns of a table, named together",
         u"ALTER TABLE Descripciones_Cubiertas DROP COLUMN RA; ALTER TABLE Descripciones_Cubiertas DROP COLUMN m;"_s,
         u"A la base de datos le faltan las columnas m y RA de la tabla Descripciones_Cubiertas.\r\n"
         "La aplicación no se puede ejecutar."_s},
    });
}

// A value that a query could not read as it needs is refused at start-up as well, naming the
// table, the column and the row (its code, or its key columns where the table has none).
TEST_F(DatabaseCheck, ADatabaseWithAValueTheQueriesCannotReadIsRefusedBeforeAnyInput)
{
    // Ends a notice made of sentences: the full stop closes the last problem and the closing
    // sentence follows on the next line. A notice in list form has a blank line there instead, so
    // the entries with a list spell out their own ending.
    const QString end = u".\r\nLa aplicación no se puede ejecutar."_s;
    // What SQLite stores decides what is told. An INTEGER column turns '41' into a number, so the
    // case of a number kept as text first builds a column without a type, fills it and renames it
    // to RA. '41,5' and 'doce' cannot be converted and stay texts, and 41.5 stays a decimal. Where
    // Null is allowed the wording says so: a maximum with 'alto' asks for «un número entero o
    // ningún valor (Null)», while a mass with Null is refused outright.
    expectEachRefused({
        {"a word in a mass", u"UPDATE Descripciones_Fachadas SET Masa_Completa_Media = 'doce' WHERE Codigo_subtipos = 'FC25.1';"_s,
         u"En la base de datos, la columna Masa_Completa_Media de la tabla Descripciones_Fachadas, fila FC25.1, tiene "
         "el texto «doce» donde se necesita un número entero"_s + end},
        {"a number stored as text",
         u"ALTER TABLE Descripciones_Cubiertas ADD COLUMN RA_t; "
         "UPDATE Descripciones_Cubiertas SET RA_t = CASE Codigo_subtipos WHEN 'QB01.2' THEN '41' ELSE RA END; "
         "ALTER TABLE Descripciones_Cubiertas DROP COLUMN RA; ALTER TABLE Descripciones_Cubiertas RENAME COLUMN RA_t TO RA;"_s,
         u"En la base de datos, la columna RA de la tabla Descripciones_Cubiertas, fila QB01.2, tiene el número 41 "
         "guardado como texto, donde se necesita un número entero"_s + end},
        {"a decimal comma", u"UPDATE Descripciones_Cubiertas SET RA = '41,5' WHERE Codigo_subtipos = 'QB01.2';"_s,
         u"En la base de datos, la columna RA de la tabla Descripciones_Cubiertas, fila QB01.2, tiene el texto «41,5» "
         "donde se necesita un número entero"_s + end},
        {"a letter before the digits", u"UPDATE Descripciones_Part_hori SET RA = 'x59' WHERE Codigo_subtipos = 'PH01.6';"_s,
         u"En la base de datos, la columna RA de la tabla Descripciones_Part_hori, fila PH01.6, tiene el texto «x59» "
         "donde se necesita un número entero"_s + end},
        {"a number with decimals", u"UPDATE Descripciones_Suelos_Cto_Aire_ext SET m = 41.5 WHERE ID = (SELECT min(ID) FROM Descripciones_Suelos_Cto_Aire_ext);"_s,
         u"En la base de datos, la columna m de la tabla Descripciones_Suelos_Cto_Aire_ext, fila SA01.1, tiene 41.5 "
         "donde se necesita un número entero"_s + end},
        {"no mass", u"UPDATE Descripciones_Medianerias SET Masa_Completa_Minima = NULL WHERE Codigo_subtipos = 'ME01.2';"_s,
         u"En la base de datos, la columna Masa_Completa_Minima de la tabla Descripciones_Medianerias, fila ME01.2, no "
         "tiene valor donde se necesita un número entero"_s + end},
        {"beyond 16 bits, told by the range of an RA", u"UPDATE Descripciones_Muros_Cto_Terreno SET RA_completa_Media = 70000 WHERE Codigo_subtipos = 'MT01.1';"_s,
         u"En la base de datos, la columna RA_completa_Media de la tabla Descripciones_Muros_Cto_Terreno, fila MT01.1, "
         "tiene 70000, que no está entre 10 y 120"_s + end},
        {"no slab type", u"UPDATE Descripciones_Part_hori SET temp = NULL WHERE Codigo_subtipos = 'PH01.2';"_s,
         u"En la base de datos, la columna temp de la tabla Descripciones_Part_hori, fila PH01.2, no tiene valor donde "
         "se necesita un texto"_s + end},
        {"the decisive leaf of a PV04", u"UPDATE Descripciones_Part_vert SET RA_H1_Media = NULL WHERE Codigo_subtipos = 'PV04.2';"_s,
         u"En la base de datos, la columna RA_H1_Media de la tabla Descripciones_Part_vert, fila PV04.2, no tiene valor "
         "donde se necesita un número entero"_s + end},
        {"a maximum that is there must be a number",
         u"UPDATE Descripciones_Part_vert SET RA_Pared_completa_Maximo = 'alto' WHERE Codigo_subtipos = 'PV01.2';"_s,
         u"En la base de datos, la columna RA_Pared_completa_Maximo de la tabla Descripciones_Part_vert, fila PV01.2, "
         "tiene el texto «alto» donde se necesita un número entero o ningún valor (Null)"_s + end},
        {"a row without a code is named by its place",
         u"UPDATE Descripciones_Cubiertas SET Codigo_subtipos = NULL, m = NULL WHERE Codigo_subtipos = 'QB01.3';"_s,
         u"En la base de datos, la columna Codigo_subtipos de la tabla Descripciones_Cubiertas, fila nº 3, no tiene "
         "valor donde se necesita un texto; la columna m de la tabla Descripciones_Cubiertas, fila nº 3, no tiene "
         "valor donde se necesita un número entero"_s + end},
        {"the class of table 03, by its combination number",
         u"UPDATE \"03_AL_PL_Bviv_F2H\" SET Campo41 = 'tres' WHERE Campo1 = 7;"_s,
         u"En la base de datos, la columna Campo41 de la tabla 03_AL_PL_Bviv_F2H, combinación 7, fila nº 7, tiene el texto «tres» donde "
         "se necesita un número entero"_s + end},
        {"no slab value", u"UPDATE \"29_AD_PL_Bviv_F2H\" SET Campo8 = NULL WHERE Campo1 = 2;"_s,
         u"En la base de datos, la columna Campo8 de la tabla 29_AD_PL_Bviv_F2H, combinación 2, fila nº 2, no tiene valor donde se "
         "necesita un número entero"_s + end},
        {"the floor ALw of a combination", u"UPDATE \"26_AL_BC_Czc_F1y2H\" SET Campo10 = 'x' WHERE Campo1 = 1;"_s,
         u"En la base de datos, la columna Campo10 de la tabla 26_AL_BC_Czc_F1y2H, combinación 1, fila nº 1, tiene el texto «x» donde se "
         "necesita un número entero"_s + end},
        {"text and Null in the floor of configurations C and D",
         u"UPDATE RI_Diag SET Campo3 = 'x' WHERE Campo1 = 'C' AND Campo2 = 'lho'; "
         "UPDATE RI_Diag SET Campo4 = NULL WHERE Campo1 = 'D' AND Campo2 = 'ubh';"_s,
         u"En la base de datos, la columna Campo3 de la tabla RI_Diag, fila C / lho, tiene el texto «x» donde se "
         "necesita un número entero; la columna Campo4 de la tabla RI_Diag, fila D / ubh, no tiene valor donde se "
         "necesita un número entero"_s + end},
        {"a word in a combination value, in a row named by its place and the key it shares with others",
         u"UPDATE RI_PL_Hori SET c2 = 'diez' WHERE rowid = 2;"_s,
         u"En la base de datos, la columna c2 de la tabla RI_PL_Hori, fila nº 2 (lho / F2H / TIPO B), tiene el texto "
         "«diez» donde se necesita un número entero"_s + end},
        {"a facade key the queries would not find", u"UPDATE RI_Vert SET Campo1 = '045' WHERE rowid = 13;"_s,
         u"En la base de datos, la columna Campo1 de la tabla RI_Vert, fila 045 / lho / 33, tiene «045» donde se "
         "necesita un número entero escrito con cifras"_s + end},
        {"three in two columns, each column once with its rows",
         u"UPDATE RI_Diag SET Campo3 = NULL WHERE Campo2 = 'lho';"_s
         "UPDATE RI_Diag SET Campo4 = NULL WHERE Campo1 = 'C' AND Campo2 = 'ubc';"_s,
         u"En la base de datos, la columna Campo3 de la tabla RI_Diag, filas C / lho y D / lho, no tiene valor donde "
         "se necesita un número entero; la columna Campo4 de la tabla RI_Diag, fila C / ubc, no tiene valor donde se "
         "necesita un número entero"_s + end},
        {"many, one column a line",
         u"UPDATE Descripciones_Cubiertas SET m = NULL, RA = NULL WHERE Codigo_subtipos = 'QB01.1'; "
         "UPDATE RI_Diag SET Campo3 = NULL;"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• la columna m de la tabla Descripciones_Cubiertas, "
         "fila QB01.1, no tiene valor donde se necesita un número entero;\r\n• la columna RA de la tabla "
         "Descripciones_Cubiertas, fila QB01.1, no tiene valor donde se necesita un número entero;\r\n• la columna "
         "Campo3 de la tabla RI_Diag, filas C / lho, C / ubc, C / ubh, D / lho, D / ubc y D / ubh, no tiene valor donde "
         "se necesita un número entero.\r\n\r\nLa aplicación no se puede ejecutar."_s},
    });
}

// A catalogue the program would print untruly: a roof RA it takes for "no roof", a partition level
// it would print with a mass of 0, and a roof subtype its lists can never offer. Each is refused
// naming the row.
TEST_F(DatabaseCheck, ACatalogueTheProgramWouldPrintUntrulyIsRefusedNamingTheRow)
{
    // Used by the entries that tell one problem as a sentence. The last clause of each expected
    // text therefore carries no full stop of its own.
    const QString end = u".\r\nLa aplicación no se puede ejecutar."_s;
    // The copied table loses its collation because CREATE TABLE ... AS SELECT keeps column names
    // and values but not COLLATE clauses, so comparisons fall back to SQLite's default, which
    // tells capitals apart. The notice names three columns and leaves out Codigo_solucion_tipo,
    // which the start does not need in this table. In the roof case, row 23 repeats both the type
    // QB01 and the support of QB01.1; its mass and RA differ, but a list shows neither, so the two
    // codes are told together.
    expectEachRefused({
        {"a roof RA of 10000", u"UPDATE Descripciones_Cubiertas SET RA = 10000 WHERE Codigo_subtipos = 'QB01.2';"_s,
         u"En la base de datos, la columna RA de la tabla Descripciones_Cubiertas, fila QB01.2, tiene 10000, que no está "
         "entre 10 y 120"_s + end},
        {"a partition level with an RA and no mass",
         u"UPDATE Descripciones_Part_vert SET Masa_Pared_completa_Maximo = NULL WHERE Codigo_subtipos = 'PV03.4';"_s,
         u"En la base de datos, la columna Masa_Pared_completa_Maximo de la tabla Descripciones_Part_vert, fila PV03.4, "
         "no tiene valor y RA_Pared_completa_Maximo sí: el nivel máximo necesita su masa y su RA"_s + end},
        {"two subtypes of one roof type on the same structure",
         u"INSERT INTO Descripciones_Cubiertas VALUES (23, 'QB01', 'Forjado unidireccional con bovedilla cerámica', "
         "'QB01.4', 430, 58, 'TC21');"_s,
         u"En la base de datos, la tabla Descripciones_Cubiertas tiene las filas QB01.1 y QB01.4 con QB01 / Forjado "
         "unidireccional con bovedilla cerámica en las columnas Codigo_solucion_tipo y Soportes_resistentes: las listas "
         "las muestran como una sola opción"_s + end},
        // The element names the roof's rows in the tables under the roof; the slab type its rows in
        // every combination table.
        {"a roof without its construction element",
         u"UPDATE Descripciones_Cubiertas SET elem_constr = NULL WHERE Codigo_subtipos = 'QB01.1';"_s,
         u"En la base de datos, la columna elem_constr de la tabla Descripciones_Cubiertas, fila QB01.1, no tiene valor "
         "donde se necesita un texto"_s + end},
        // Copied without its collation, the table compares its texts with regard to case.
        {"a slab table whose texts compare with regard to case",
         u"CREATE TABLE copia AS SELECT * FROM Descripciones_Part_hori; DROP TABLE Descripciones_Part_hori; "
         "ALTER TABLE copia RENAME TO Descripciones_Part_hori;"_s,
         u"En la base de datos, las columnas Soportes_resistentes, Codigo_subtipos y temp de la tabla "
         "Descripciones_Part_hori distinguen mayúsculas de minúsculas al comparar sus textos, que el programa compara "
         "sin distinguirlas (COLLATE NOCASE)"_s + end},
        {"a slab whose type is blank", u"UPDATE Descripciones_Part_hori SET temp = ' ' WHERE Codigo_subtipos = 'PH01.2';"_s,
         u"En la base de datos, la columna temp de la tabla Descripciones_Part_hori, fila PH01.2, tiene solo espacios "
         "en blanco, donde se necesita un texto"_s + end},
    });
}

// The program compares the catalogue's texts as they are written: a blank at either end of a code,
// a leaf, a support, a slab type or a key makes it another text (a leaf offered twice, a type
// struck without a word). Each is refused naming the column, the table and the row, with the blank
// told apart from the text.
TEST_F(DatabaseCheck, ATextTheProgramComparesWithABlankAtEitherEndIsRefusedNamingTheRow)
{
    // Closes the entries written as one or two sentences. The first entry has three problems and
    // so takes the list form, with its own blank line and ending.
    const QString end = u".\r\nLa aplicación no se puede ejecutar."_s;
    // The opening shared by the entries that tell one column first. It ends just before the
    // column's name, so each expected text continues with that name. The list form opens with
    // different words and cannot use it.
    const QString in = u"En la base de datos, la columna "_s;
    // Rows are told together only when column, problem and text agree. 'FC05 ' in four rows gives
    // one sentence with four codes, whereas three leaves with a blank after three different texts
    // give three lines, in the order PV01.5, PV02.4, PV02.5. The row is named without the blank: '
    // QB13.2' appears as «fila QB13.2». A value with a blank gets that one complaint: ' 45' is not
    // reported a second time as a key that is not written in digits.
    expectEachRefused({
        {"a blank after the leaves of two walls and a partition",
         u"UPDATE Descripciones_Part_vert SET H1 = H1 || ' ' WHERE Codigo_subtipos IN ('PV02.4', 'PV02.5', 'PV01.5');"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• la columna H1 de la tabla Descripciones_Part_vert, "
         "fila PV01.5, tiene un espacio en blanco al final del texto «BC14»;\r\n• la columna H1 de la tabla "
         "Descripciones_Part_vert, fila PV02.4, tiene un espacio en blanco al final del texto «LP(24-28)»;\r\n• la "
         "columna H1 de la tabla Descripciones_Part_vert, fila PV02.5, tiene un espacio en blanco al final del texto "
         "«LP(11,5-13) + LP(11,5-13)».\r\n\r\nLa aplicación no se puede ejecutar."_s},
        {"a blank after a facade type code, in every row of the type",
         u"UPDATE Descripciones_Fachadas SET Codigo_solucion_tipo = 'FC05 ' WHERE Codigo_solucion_tipo = 'FC05';"_s,
         in + u"Codigo_solucion_tipo de la tabla Descripciones_Fachadas, filas FC05.1, FC05.2, FC05.3 y FC05.4, tiene "
              "un espacio en blanco al final del texto «FC05»"_s + end},
        {"a leading blank in a subtype code, which names the row without it",
         u"UPDATE Descripciones_Cubiertas SET Codigo_subtipos = ' QB13.2' WHERE Codigo_subtipos = 'QB13.2';"_s,
         in + u"Codigo_subtipos de la tabla Descripciones_Cubiertas, fila QB13.2, tiene un espacio en blanco al "
              "principio del texto «QB13.2»"_s + end},
        {"blanks at both ends of a slab type, which must be there",
         u"UPDATE Descripciones_Part_hori SET temp = ' ubc ' WHERE Codigo_subtipos = 'PH01.2';"_s,
         in + u"temp de la tabla Descripciones_Part_hori, fila PH01.2, tiene espacios en blanco al principio y al final "
              "del texto «ubc»"_s + end},
        {"a second leaf of blanks alone, which a list would offer",
         u"UPDATE Descripciones_Part_vert SET H2 = '  ' WHERE Codigo_subtipos = 'PV01.2';"_s,
         in + u"H2 de la tabla Descripciones_Part_vert, fila PV01.2, tiene solo espacios en blanco, donde se necesita un "
              "texto o nada"_s + end},
        {"the roof element of a combination under the roof", u"UPDATE \"16_AL_BC_Bviv_F2H\" SET Campo18 = 'TC41 ' "
                                                             "WHERE Campo1 = 3;"_s,
         in + u"Campo18 de la tabla 16_AL_BC_Bviv_F2H, combinación 3, fila nº 3, tiene un espacio en blanco al final del texto «TC41»"_s + end},
        {"the slab type of a combination", u"UPDATE \"05_AL_PL_Cviv_F2H\" SET Campo8 = ' ubh' WHERE Campo1 = 3;"_s,
         in + u"Campo8 de la tabla 05_AL_PL_Cviv_F2H, combinación 3, fila nº 3, tiene un espacio en blanco al principio del texto «ubh»"_s + end},
        {"an installation room's facade key, told once as a blank",
         u"UPDATE RI_Vert SET Campo1 = ' 45' WHERE rowid = 13;"_s,
         in + u"Campo1 de la tabla RI_Vert, fila 45 / lho / 33, tiene un espacio en blanco al principio del texto «45»"_s
             + end},
        {"an installation room's wall type", u"UPDATE RI_PL_Hori SET Campo4 = 'TIPO B ' WHERE rowid = 2;"_s,
         in + u"Campo4 de la tabla RI_PL_Hori, fila nº 2 (lho / F2H / TIPO B), tiene un espacio en blanco al final del "
              "texto «TIPO B»"_s + end},
        {"a leaf that differs from its twin's only by a blank at its end",
         u"INSERT INTO Descripciones_Fachadas SELECT 100, Codigo_solucion_tipo, 'LP(24-28) ', Hoja_Secundaria, temp, "
         "'FC04.3', Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media, "
         "Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media FROM Descripciones_Fachadas WHERE Codigo_subtipos = "
         "'FC04.1';"_s,
         // Once the blank is out, the two rows are one choice: told at once.
         in + u"Hoja_Principal de la tabla Descripciones_Fachadas, fila FC04.3, tiene un espacio en blanco al final del "
              "texto «LP(24-28)».\r\n\r\nAdemás, la tabla Descripciones_Fachadas tiene las filas FC04.1 y FC04.3 con "
              "FC04 / LP(24-28) en las columnas Codigo_solucion_tipo y Hoja_Principal una vez guardadas como pide este "
              "aviso: las listas las mostrarían como una sola opción.\r\n\r\nLa aplicación no se puede ejecutar."_s},
    });
}

// A row that lacks what the program finds it by is one it never offers, or one the chooser offers
// and cannot take: a subtype code, a solution-type code, a text its type's chooser page lists, a key
// its search looks it up by. Each is refused naming the row, by its place where it has no code.
TEST_F(DatabaseCheck, ARowWithoutWhatTheProgramFindsItByIsRefusedNamingTheRow)
{
    // Follows the last clause of the entry, which may come from one of the shared texts below;
    // those end without a full stop for this reason.
    const QString end = u".\r\nLa aplicación no se puede ejecutar."_s;
    // Joined with the column's name in every entry of this test, since each of them tells at most
    // two problems and so never takes the list form.
    const QString in = u"En la base de datos, la columna "_s;
    // Shared by the two entries about a facade without a usable type code. It starts at «donde»
    // because what comes before differs: an empty code «no tiene valor», while one of blanks alone
    // «tiene solo espacios en blanco».
    const QString types = u"donde se necesita un tipo de solución (en esta tabla, FC01 a FC28)"_s;
    // The wording for a text that is needed because of the row's own solution type. A text that
    // the table needs whatever the type, such as the structure of a base slab, is told simply as
    // «donde se necesita un texto».
    const QString listed = u"no tiene valor donde se necesita un texto para las listas de su tipo de solución"_s;
    // Null and an empty text are told alike, as «no tiene valor». The name of the row shrinks with
    // what is left of it: RI_Diag without its slab type is «fila D», RI_PL_Hori without its wall
    // type is «fila lho / F2H», and a roof without a code falls back to its place, «fila nº 22».
    // In table 05 the combination number is set to Null together with Campo8, yet only Campo8 is
    // reported; the number merely stops naming the row.
    expectEachRefused({
        {"a roof subtype without its code, whose chooser would find none",
         u"UPDATE Descripciones_Cubiertas SET Codigo_subtipos = NULL WHERE Codigo_subtipos = 'QB15.1';"_s,
         in + u"Codigo_subtipos de la tabla Descripciones_Cubiertas, fila nº 22, no tiene valor donde se necesita un "
              "texto"_s + end},
        {"a facade subtype with an empty code",
         u"UPDATE Descripciones_Fachadas SET Codigo_subtipos = '' WHERE Codigo_subtipos = 'FC05.1';"_s,
         in + u"Codigo_subtipos de la tabla Descripciones_Fachadas, fila nº 8, no tiene valor donde se necesita un "
              "texto"_s + end},
        {"an empty solution-type code, which would drop the row from its type's lists",
         u"UPDATE Descripciones_Fachadas SET Codigo_solucion_tipo = '' WHERE Codigo_subtipos = 'FC05.1';"_s,
         in + u"Codigo_solucion_tipo de la tabla Descripciones_Fachadas, fila FC05.1, no tiene valor "_s + types + end},
        {"a solution-type code of blanks alone",
         u"UPDATE Descripciones_Fachadas SET Codigo_solucion_tipo = '  ' WHERE Codigo_subtipos = 'FC05.1';"_s,
         in + u"Codigo_solucion_tipo de la tabla Descripciones_Fachadas, fila FC05.1, tiene solo espacios en blanco, "_s
             + types + end},
        {"a partition without its solution type",
         u"UPDATE Descripciones_Part_vert SET Codigo_solucion_tipo = NULL WHERE Codigo_subtipos = 'PV01.2';"_s,
         in + u"Codigo_solucion_tipo de la tabla Descripciones_Part_vert, fila PV01.2, no tiene valor donde se necesita "
              "un tipo de solución (en esta tabla, PV01 a PV05)"_s + end},
        {"the second leaf of a two-leaf facade", u"UPDATE Descripciones_Fachadas SET Hoja_Secundaria = '' WHERE "
                                                 "Codigo_subtipos = 'FC05.2';"_s,
         in + u"Hoja_Secundaria de la tabla Descripciones_Fachadas, fila FC05.2, "_s + listed + end},
        {"the cladding fixing of a cladded facade", u"UPDATE Descripciones_Fachadas SET temp = NULL WHERE "
                                                    "Codigo_subtipos = 'FC09.2';"_s,
         in + u"temp de la tabla Descripciones_Fachadas, fila FC09.2, "_s + listed + end},
        {"the third leaf of a PV05 and the second of a PV03",
         u"UPDATE Descripciones_Part_vert SET H3 = NULL WHERE Codigo_subtipos = 'PV05.3'; "
         "UPDATE Descripciones_Part_vert SET H2 = '' WHERE Codigo_subtipos = 'PV03.4';"_s,
         in + u"H2 de la tabla Descripciones_Part_vert, fila PV03.4, "_s + listed + u"; la columna H3 de la tabla "
              "Descripciones_Part_vert, fila PV05.3, "_s + listed + end},
        {"a base slab's structure, which its page lists whatever its type",
         u"UPDATE Descripciones_Part_hori SET Soportes_resistentes = NULL WHERE Codigo_subtipos = 'PH01.2';"_s,
         in + u"Soportes_resistentes de la tabla Descripciones_Part_hori, fila PH01.2, no tiene valor donde se necesita "
              "un texto"_s + end},
        {"the slab type of an installation room's row", u"UPDATE RI_Diag SET Campo2 = NULL WHERE Campo1 = 'D' AND "
                                                        "Campo2 = 'ubc';"_s,
         in + u"Campo2 de la tabla RI_Diag, fila D, no tiene valor donde se necesita un texto"_s + end},
        {"the wall type of a combination of coverings", u"UPDATE RI_PL_Hori SET Campo4 = '' WHERE rowid = 2;"_s,
         in + u"Campo4 de la tabla RI_PL_Hori, fila lho / F2H, no tiene valor donde se necesita un texto"_s + end},
        {"a separating-wall combination without its number, named by its place alone",
         u"UPDATE \"05_AL_PL_Cviv_F2H\" SET Campo1 = NULL, Campo8 = NULL WHERE Campo1 = 3;"_s,
         in + u"Campo8 de la tabla 05_AL_PL_Cviv_F2H, fila nº 3, no tiene valor donde se necesita un texto"_s + end},
        {"the slab type of a separating-wall combination",
         u"UPDATE \"05_AL_PL_Cviv_F2H\" SET Campo8 = NULL WHERE Campo1 = 3;"_s,
         in + u"Campo8 de la tabla 05_AL_PL_Cviv_F2H, combinación 3, fila nº 3, no tiene valor donde se necesita un texto"_s + end},
    });
}

// A hidden character (a control or format character, a line or paragraph separator, a space other
// than the plain blank) anywhere in a text the program compares makes it another text that reads
// alike: a list would show two items alike, a type or key would not be found. Each is refused
// naming the character and where it is; the row is named with its code, and by its place as well,
// as a combination is by its number and its place, which need not follow its number.
TEST_F(DatabaseCheck, AHiddenCharacterInATextTheProgramComparesIsRefusedNamingIt)
{
    // Three parts in a fixed order: the full stop of the last problem, the advice on the next
    // line, and the closing sentence after a blank line. Entries that also expect a paragraph
    // starting with «Además» put it between the advice and the close, so they write these parts
    // out themselves.
    const QString end = u".\r\n"_s + hiddenAdvice + u"\r\n\r\nLa aplicación no se puede ejecutar."_s;
    // Usable for one or two problems. The entry with three of them opens with the words of the
    // list form, and its lines carry their own «la columna».
    const QString in = u"En la base de datos, la columna "_s;
    // char() takes decimal code points and the notice tells them in hexadecimal: char(8203) is
    // U+200B, char(160) U+00A0, char(917505) U+E0001. A character that stands for a blank between
    // words is told as being «en lugar de un espacio en blanco»; one that is merely to be removed
    // is not. In the slab type, the tabs at both places and the line feed leave «ub c» once
    // mended, which is no known type, so both facts appear in one sentence. The reversed table has
    // 28 rows, so combination 1 lies at place 28.
    expectEachRefused({
        {"a byte order mark before a leaf that another row of the type holds",
         u"INSERT INTO Descripciones_Fachadas SELECT 100, Codigo_solucion_tipo, char(65279) || Hoja_Principal, "
         "'LH(>=10)', temp, 'FC05.9', Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media, "
         "Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media FROM Descripciones_Fachadas WHERE Codigo_subtipos = "
         "'FC05.1';"_s,
         in + u"Hoja_Principal de la tabla Descripciones_Fachadas, fila FC05.9, tiene una marca de orden de bytes, "
              "U+FEFF, al principio del texto «LP(11,5-13)».\r\n"_s + hiddenAdvice + u"\r\n\r\nAdemás, la tabla Descripciones_Fachadas tiene las "
              "filas FC05.3 y FC05.9 con FC05 / LP(11,5-13) / LH(>=10) en las columnas Codigo_solucion_tipo, "
              "Hoja_Principal y Hoja_Secundaria una vez guardadas como pide este aviso: las listas las mostrarían como "
              "una sola opción.\r\n\r\nLa aplicación no se puede ejecutar."_s},
        {"a zero-width space after a leaf", u"UPDATE Descripciones_Fachadas SET Hoja_Principal = Hoja_Principal || "
                                            "char(8203) WHERE Codigo_subtipos = 'FC05.3';"_s,
         in + u"Hoja_Principal de la tabla Descripciones_Fachadas, fila FC05.3, tiene un espacio de anchura cero, U+200B, "
              "al final del texto «LP(11,5-13)»"_s + end},
        {"a no-break space where a type code has its blank",
         u"UPDATE Descripciones_Muros_Cto_Terreno SET Codigo_solucion_tipo = 'MT' || char(160) || '01' WHERE "
         "Codigo_subtipos = 'MT01.1';"_s,
         in + u"Codigo_solucion_tipo de la tabla Descripciones_Muros_Cto_Terreno, fila MT01.1, tiene un espacio de no "
              "separación, U+00A0, entre «MT» y «01», en lugar de un espacio en blanco"_s + end},
        {"a tab after a support", u"UPDATE Descripciones_Suelos_Cto_Aire_ext SET Soportes_resistentes = "
                                  "Soportes_resistentes || char(9) WHERE Codigo_subtipos = 'SA01.1';"_s,
         in + u"Soportes_resistentes de la tabla Descripciones_Suelos_Cto_Aire_ext, fila SA01.1, tiene un tabulador al "
              "final del texto «Forjado unidireccional con bovedilla cerámica, canto 25+5»"_s + end},
        {"a line break after a leaf and a no-break space before another",
         u"UPDATE Descripciones_Medianerias SET Hoja_Principal = Hoja_Principal || char(13, 10) WHERE Codigo_subtipos = "
         "'ME01.1'; UPDATE Descripciones_Muros_Cto_Terreno SET HP = char(160) || HP WHERE Codigo_subtipos = 'MT01.1';"_s,
         in + u"Hoja_Principal de la tabla Descripciones_Medianerias, fila ME01.1, tiene un retorno de carro y un salto "
              "de línea al final del texto «LHGF(7-9)»; la columna HP de la tabla Descripciones_Muros_Cto_Terreno, fila "
              "MT01.1, tiene un espacio de no separación, U+00A0, al principio del texto «LP(24-28)»"_s + end},
        {"tabs and a line break in several places of a slab type",
         u"UPDATE Descripciones_Part_hori SET temp = char(9) || 'ub' || char(9) || 'c' || char(10) WHERE "
         "Codigo_subtipos = 'PH01.2';"_s,
         // The tab between two letters stands for a blank, which leaves a type the program does not know.
         in + u"temp de la tabla Descripciones_Part_hori, fila PH01.2, tiene 2 tabuladores y un salto de línea en el "
              "texto «ub c», con un espacio en blanco en su lugar entre palabras, y el código «ub c», que no es un tipo "
              "de forjado del programa (lho, ubc o ubh)"_s + end},
        // Each as the text is once the ones before are mended: one notice asks all the value needs.
        {"a tab after a blank at the end of a type code, and a tab and a blank between the words of a leaf",
         u"UPDATE Descripciones_Fachadas SET Codigo_solucion_tipo = 'FC05 ' || char(9) WHERE Codigo_subtipos = 'FC05.2'; "
         "UPDATE Descripciones_Part_vert SET H1 = 'LH' || char(9) || ' (7-9)' WHERE Codigo_subtipos = 'PV01.2';"_s,
         in + u"Codigo_solucion_tipo de la tabla Descripciones_Fachadas, fila FC05.2, tiene un tabulador al final del "
              "texto «FC05 », y un espacio en blanco al final del texto «FC05»; la columna H1 de la tabla "
              "Descripciones_Part_vert, fila PV01.2, tiene un tabulador entre «LH» y « (7-9)», en lugar de un espacio en "
              "blanco"_s + end},
        {"a soft hyphen inside a roof element", u"UPDATE Descripciones_Cubiertas SET elem_constr = 'TC' || char(173) || "
                                                "'21' WHERE Codigo_subtipos = 'QB01.1';"_s,
         in + u"elem_constr de la tabla Descripciones_Cubiertas, fila QB01.1, tiene un guion opcional, U+00AD, entre "
              "«TC» y «21»"_s + end},
        {"a zero-width space inside a subtype code, which names the row with it and by its place",
         u"UPDATE Descripciones_Cubiertas SET Codigo_subtipos = 'QB13' || char(8203) || '.2' WHERE Codigo_subtipos = "
         "'QB13.2';"_s,
         in + u"Codigo_subtipos de la tabla Descripciones_Cubiertas, fila nº 20 (QB13[U+200B].2), tiene un espacio de "
              "anchura cero, U+200B, entre «QB13» y «.2»"_s + end},
        {"an em space after an installation room's key, named by its kind",
         u"UPDATE RI_Diag SET Campo2 = 'lho' || char(8195) WHERE Campo1 = 'C' AND Campo2 = 'lho';"_s,
         in + u"Campo2 de la tabla RI_Diag, fila nº 1 (C / lho[U+2003]), tiene un espacio distinto del normal, U+2003, al final del "
              "texto «lho»"_s + end},
        {"format characters of either plane and a control character, by their kind",
         u"UPDATE \"16_AL_BC_Bviv_F2H\" SET Campo18 = 'TC41' || char(8205) WHERE Campo1 = 3; "
         "UPDATE \"16_AL_BC_Bviv_F2H\" SET Campo11 = char(917505) || 'ubc' WHERE Campo1 = 4; "
         "UPDATE RI_Vert SET Campo2 = 'lho' || char(1) WHERE rowid = 1;"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• la columna Campo11 de la tabla 16_AL_BC_Bviv_F2H, "
         "combinación 4, fila nº 4, tiene un carácter de formato invisible, U+E0001, al principio del texto «ubc»;\r\n"
         "• la columna Campo18 de la tabla 16_AL_BC_Bviv_F2H, combinación 3, fila nº 3, tiene un carácter de formato "
         "invisible, U+200D, al final del texto «TC41»;\r\n• la columna Campo2 de la tabla RI_Vert, fila nº 1 (F2H / "
         "lho[U+0001] / 33), tiene un carácter de control, U+0001, al final del texto «lho»"_s + end},
        {"a control character at the end of a key", u"UPDATE RI_Vert SET Campo2 = 'lho' || char(1) WHERE rowid = 1;"_s,
         in + u"Campo2 de la tabla RI_Vert, fila nº 1 (F2H / lho[U+0001] / 33), tiene un carácter de control, U+0001, al final del "
              "texto «lho»"_s + end},
        // "LP(24-28)" and a NUL are 10 bytes, "BC24" and a NUL 5: either is UTF-8, not UTF-16.
        {"a NUL after a leaf, in an even number of bytes as in an odd one",
         u"UPDATE Descripciones_Muros_Cto_Terreno SET HP = HP || char(0) WHERE Codigo_subtipos IN ('MT01.1', 'MT02.1');"_s,
         in + u"HP de la tabla Descripciones_Muros_Cto_Terreno, fila MT01.1, tiene un carácter de control, U+0000, al "
              "final del texto «LP(24-28)»; la columna HP de la tabla Descripciones_Muros_Cto_Terreno, fila MT02.1, tiene "
              "un carácter de control, U+0000, al final del texto «BC24»"_s + end},
        {"a NUL after a key of one letter and after a slab type, in an even number of bytes",
         u"UPDATE RI_Diag SET Campo1 = Campo1 || char(0) WHERE rowid = 1; "
         "UPDATE RI_BC_Hori SET Campo2 = Campo2 || char(0) WHERE rowid = 1;"_s,
         in + u"Campo1 de la tabla RI_Diag, fila nº 1 (C[U+0000] / lho), tiene un carácter de control, U+0000, al final "
              "del texto «C»; la columna Campo2 de la tabla RI_BC_Hori, fila nº 1 (TC21 / lho[U+0000] / F2H / TIPO B), "
              "tiene un carácter de control, U+0000, al final del texto «lho»"_s + end},
        {"NULs in an even number of bytes, inside a subtype code and after a type code",
         u"UPDATE Descripciones_Cubiertas SET Codigo_subtipos = 'QB' || char(0) || '01.1', Codigo_solucion_tipo = "
         "'QB01' || char(0, 0) WHERE Codigo_subtipos = 'QB01.1';"_s,
         in + u"Codigo_solucion_tipo de la tabla Descripciones_Cubiertas, fila nº 1 (QB[U+0000]01.1), tiene 2 caracteres "
              "de control, U+0000, al final del texto «QB01»; la columna Codigo_subtipos de la tabla "
              "Descripciones_Cubiertas, fila nº 1 (QB[U+0000]01.1), tiene un carácter de control, U+0000, entre «QB» y "
              "«01.1»"_s + end},
        {"a no-break space in the wall type of a combination of coverings, whose key other rows share",
         u"UPDATE RI_PL_Hori SET Campo4 = 'TIPO' || char(160) || 'B' WHERE rowid = 2;"_s,
         in + u"Campo4 de la tabla RI_PL_Hori, fila nº 2 (lho / F2H / TIPO[U+00A0]B), tiene un espacio de no "
              "separación, U+00A0, entre «TIPO» y «B», en lugar de un espacio en blanco"_s + end},
        {"the same under the roof", u"UPDATE RI_BC_Hori SET Campo5 = 'TIPO' || char(160) || 'B' WHERE rowid = 2;"_s,
         in + u"Campo5 de la tabla RI_BC_Hori, fila nº 2 (TC21 / lho / F2H / TIPO[U+00A0]B), tiene un espacio de no "
              "separación, U+00A0, entre «TIPO» y «B», en lugar de un espacio en blanco"_s + end},
        {"a combination of a table stored in reverse order, named by its number and its place",
         u"CREATE TABLE invertida AS SELECT * FROM \"01_AL_PL_Aviv_F2H\" ORDER BY Campo1 DESC; "
         "DROP TABLE \"01_AL_PL_Aviv_F2H\"; ALTER TABLE invertida RENAME TO \"01_AL_PL_Aviv_F2H\"; "
         "UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo8 = 'ubc' || char(160) WHERE Campo1 = 1;"_s,
         in + u"Campo8 de la tabla 01_AL_PL_Aviv_F2H, combinación 1, fila nº 28, tiene un espacio de no separación, "
              "U+00A0, al final del texto «ubc».\r\n"_s + hiddenAdvice + u"\r\n\r\nAdemás, la columna Campo8 de la tabla 01_AL_PL_Aviv_F2H "
              "distingue mayúsculas de minúsculas al comparar sus textos, que el programa compara sin distinguirlas "
              "(COLLATE NOCASE).\r\n\r\nLa aplicación no se puede ejecutar."_s},
        {"a second leaf of a zero-width space alone, where the type lists none",
         u"UPDATE Descripciones_Part_vert SET H2 = char(8203) WHERE Codigo_subtipos = 'PV01.2';"_s,
         in + u"H2 de la tabla Descripciones_Part_vert, fila PV01.2, tiene solo un espacio de anchura cero, U+200B, "
              "donde se necesita un texto o nada"_s + end},
    });
}

// An accent written apart from its letter (as some exports write «á»: «a» and U+0301) reads as the
// letter with its accent but is another text to every look-up: in a text the program compares it
// is refused naming the mark and where it is, rows of one text at once, and the notice says once
// what to do. The row is still one choice with the row that writes the letter whole.
TEST_F(DatabaseCheck, AnAccentWrittenApartInATextTheProgramComparesIsRefusedNamingIt)
{
    // The advice for accents written apart. It begins with the line break that separates it from
    // the problems, and the full stop before it belongs to the entry. It is expected once per
    // notice, however many rows or columns are named.
    const QString composed = u"\r\nGuarde los textos de la base de datos con las letras compuestas (forma NFC de "
                             "Unicode): «á», «ñ» o «ü» como un solo carácter, no como la letra y su signo aparte."_s;
    // Unlike the endings of other tests it has no leading full stop, because it follows the advice
    // above or a further paragraph, and both already end with one.
    const QString end = u"\r\n\r\nLa aplicación no se puede ejecutar."_s;
    // Written with an escape so that the mark stays a character of its own in the source; typed
    // directly it would look the same as «cerámica», and an editor that composes letters would
    // silently turn the two into one. The expected notice needs this form, since it quotes the
    // word as stored.
    const QString ceramica = u"cera\u0301mica"_s;
    // Equal marks of one text are counted and listed with their words: U+0301 in two words gives
    // «2 tildes», and U+0308 follows with its own. The «à» of «Ceràmica» is already one character
    // and is not told. The ohm sign is no accent but has a composed form that is another
    // character, U+2126 becoming U+03A9, so it belongs here as well. The text is also judged as
    // mended: «ubcΩ» is no slab type, which the same line adds.
    expectEachRefused({
        {"a fourth roof of a type whose «cerámica» is written apart",
         u"INSERT INTO Descripciones_Cubiertas VALUES (23, 'QB01', 'Forjado unidireccional con bovedilla cera' || "
         "char(769) || 'mica', 'QB01.4', 380, 50, 'TC21');"_s,
         u"En la base de datos, la columna Soportes_resistentes de la tabla Descripciones_Cubiertas, fila QB01.4, tiene "
         "una tilde escrita aparte, U+0301, tras la «a» de «%1» en el texto «Forjado unidireccional con bovedilla %1»."_s
                 .arg(ceramica)
             + composed
             + u"\r\n\r\nAdemás, la tabla Descripciones_Cubiertas tiene las filas QB01.1 y QB01.4 con QB01 / Forjado "
               "unidireccional con bovedilla cerámica en las columnas Codigo_solucion_tipo y Soportes_resistentes: las "
               "listas las muestran como una sola opción."_s
             + end},
        {"the roofs of four types saved apart, their rows named at once",
         u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = replace(Soportes_resistentes, 'á', 'a' || "
         "char(769)) WHERE Codigo_solucion_tipo IN ('QB01', 'QB02', 'QB03', 'QB04');"_s,
         u"En la base de datos, la columna Soportes_resistentes de la tabla Descripciones_Cubiertas, filas QB01.1, "
         "QB02.1, QB03.1 y QB04.1, tiene una tilde escrita aparte, U+0301, tras la «a» de «%1» en el texto «Forjado "
         "unidireccional con bovedilla %1»."_s.arg(ceramica)
             + composed + end},
        {"every mark of a leaf and of a support, and an ohm sign in a slab type",
         u"UPDATE Descripciones_Part_vert SET H1 = 'Pin' || char(771) || 'a acu' || char(769) || 'stica' WHERE "
         "Codigo_subtipos = 'PV01.1'; UPDATE Descripciones_Suelos_Cto_Aire_ext SET Soportes_resistentes = "
         "'Ceràmica y cera' || char(769) || 'mica pingu' || char(776) || 'ino acu' || char(769) || 'stica' WHERE "
         "Codigo_subtipos = 'SA01.1'; UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo8 = 'ubc' || char(8486) WHERE Campo1 = 2;"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• la columna Soportes_resistentes de la tabla "
         "Descripciones_Suelos_Cto_Aire_ext, fila SA01.1, tiene 2 tildes escritas aparte, U+0301, tras la «a» de «%1» y "
         "la «u» de «acu\u0301stica», y una diéresis escrita aparte, U+0308, tras la «u» de «pingu\u0308ino» en el "
         "texto «Ceràmica y %1 pingu\u0308ino acu\u0301stica»;\r\n• la columna H1 de la tabla "
         "Descripciones_Part_vert, fila PV01.1, tiene una virgulilla escrita aparte, U+0303, tras la «n» de "
         "«Pin\u0303a» y una tilde escrita aparte, U+0301, tras la «u» de «acu\u0301stica» en el texto «Pin\u0303a "
         "acu\u0301stica»;\r\n• la columna Campo8 de la tabla 01_AL_PL_Aviv_F2H, combinación 2, fila nº 2, tiene "
         "«\u2126», U+2126, que en forma compuesta se escribe «Ω», U+03A9, en el texto «ubc\u2126», y el código «ubcΩ», "
         "que no es un tipo de forjado del programa (lho, ubc o ubh)."_s.arg(ceramica)
             + composed + end},
    });
}

// A text that is not UTF-8 (a catalogue saved in Latin-1 or in UTF-16, an overlong form, an encoded
// surrogate, a sequence cut short) would be listed with a replacement character and not found once
// picked, a text holding the replacement character was spoilt by an earlier conversion, and a value
// stored as a BLOB would be read as another value: in every text and number the program reads, the
// linings it only shows and prints too, each is refused naming the bytes, and the notice says once
// what to do.
TEST_F(DatabaseCheck, AValueNotStoredAsUtf8TextOrAsANumberIsRefusedNamingItsBytes)
{
    // The common start for one or two problems. The texts for roof supports below continue
    // directly from it, since they begin with the column's name.
    const QString in = u"En la base de datos, la columna "_s;
    // Advice for bytes that are not UTF-8, with the end of the notice. It is also expected after a
    // replacement character, although that one is valid UTF-8, because the remedy is the same.
    const QString utf8 = u".\r\nGuarde los textos de la base de datos en UTF-8.\r\n\r\nLa aplicación no se puede ejecutar."_s;
    // Advice for values stored as a BLOB. When a notice holds both a BLOB and a wrong encoding,
    // the two pieces of advice share one line, the one about UTF-8 first, and the entry spells
    // that line out.
    const QString blob = u".\r\nGuarde cada valor de la base de datos como texto o como número, no como BLOB.\r\n\r\n"
                         "La aplicación no se puede ejecutar."_s;
    // For texts that hold wrong bytes and, once read, a hidden character too. Both pieces of
    // advice stand in one paragraph, the encoding first, because the bytes have to be right before
    // the characters can be looked at.
    const QString utf8AndHidden = u".\r\nGuarde los textos de la base de datos en UTF-8. "_s + hiddenAdvice
                                  + u"\r\n\r\nLa aplicación no se puede ejecutar."_s;
    // Ends in the singular «fila» and takes one code. It is kept apart from the next text because
    // the noun agrees with the number of rows that follow.
    const QString roofs = u"Soportes_resistentes de la tabla Descripciones_Cubiertas, fila "_s;
    // The plural of the text above, for a support shared by several roofs. In the entry with every
    // accented support, rows with the same damaged text are joined here and those whose text is
    // unique use the singular.
    const QString roofRows = u"Soportes_resistentes de la tabla Descripciones_Cubiertas, filas "_s;
    // CAST(x'E1' AS TEXT) puts the byte into a text without converting it, which is how a raw
    // Latin-1 letter gets into the copy. Wrong bytes are quoted in brackets and the text is then
    // judged as read in the Windows code page: C0 A0 after a leaf reads as «À» and a no-break
    // space, so that space is told too. Bytes ED A0 80 are half of a sign and spell nothing,
    // whereas E2 82 reads as two characters, hence the type «ubcâ‚». Bytes next to each other
    // share one bracket.
    expectEachRefused({
        {"a roof support in Latin-1",
         u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = replace(Soportes_resistentes, 'á', CAST(x'E1' AS "
         "TEXT)) WHERE Codigo_subtipos = 'QB01.1';"_s,
         in + roofs + u"QB01.1, tiene el byte E1, que no es válido en UTF-8, en el texto «Forjado unidireccional con "
                      "bovedilla cer[E1]mica»"_s + utf8},
        {"every accented support in Latin-1, each text once with its rows, what to do said once",
         u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = replace(replace(Soportes_resistentes, 'á', "
         "CAST(x'E1' AS TEXT)), 'ó', CAST(x'F3' AS TEXT));"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• la columna "_s + roofRows
             + u"QB01.1, QB02.1, QB03.1, QB04.1, QB05.1, QB07.1 y QB08.1, tiene el byte E1, que no es válido en UTF-8, "
               "en el texto «Forjado unidireccional con bovedilla cer[E1]mica»;\r\n• la columna "_s + roofRows
             + u"QB01.2, QB03.2 y QB07.2, tiene el byte F3, que no es válido en UTF-8, en el texto «Forjado "
               "unidireccional con bovedilla de hormig[F3]n»;\r\n• la columna "_s + roofRows
             + u"QB01.3, QB02.2 y QB05.2, tiene el byte F3, que no es válido en UTF-8, en el texto «Losa maciza de "
               "hormig[F3]n armado»;\r\n• la columna "_s + roofRows
             + u"QB09.1, QB10.1 y QB11.1, tiene el byte E1, que no es válido en UTF-8, en el texto «Forjado inclinado "
               "con bovedilla cer[E1]mica»;\r\n• la columna "_s + roofs
             + u"QB09.2, tiene el byte F3, que no es válido en UTF-8, en el texto «Losa inclinada de hormig[F3]n "
               "armado»;\r\n• la columna "_s + roofs
             + u"QB12.1, tiene el byte E1, que no es válido en UTF-8, en el texto «Forjado horizontal con tabiquillos y "
               "tablero cer[E1]mico»;\r\n• la columna "_s + roofRows
             + u"QB13.1 y QB15.1, tiene el byte E1, que no es válido en UTF-8, en el texto «Tablero cer[E1]mico sobre "
               "vigas de madera»;\r\n• la columna "_s + roofs
             + u"QB13.2, tiene los bytes E1 y F3, que no son válidos en UTF-8, en el texto «Tablero cer[E1]mico sobre "
               "viguetas de hormig[F3]n»;\r\n• la columna "_s + roofs
             + u"QB14.1, tiene el byte E1, que no es válido en UTF-8, en el texto «Doble tablero cer[E1]mico sobre vigas "
               "de madera»"_s + utf8},
        {"an overlong blank at the end of a leaf",
         u"UPDATE Descripciones_Fachadas SET Hoja_Principal = Hoja_Principal || CAST(x'C0A0' AS TEXT) WHERE "
         "Codigo_subtipos = 'FC05.3';"_s,
         in + u"Hoja_Principal de la tabla Descripciones_Fachadas, fila FC05.3, tiene los bytes C0 A0, que no son "
              "válidos en UTF-8, en el texto «LP(11,5-13)[C0 A0]», y un espacio de no separación, U+00A0, al final del texto "
              "«LP(11,5-13)À»"_s + utf8AndHidden},
        {"an encoded surrogate and a sequence cut short in a slab type",
         u"UPDATE Descripciones_Part_hori SET temp = 'ub' || CAST(x'EDA080' AS TEXT) || 'c' || CAST(x'E282' AS TEXT) "
         "WHERE Codigo_subtipos = 'PH01.2';"_s,
         in + u"temp de la tabla Descripciones_Part_hori, fila PH01.2, tiene los bytes ED A0 80 y E2 82, que no son "
              "válidos en UTF-8, en el texto «ub[ED A0 80]c[E2 82]», y el código «ubcâ‚», que no es un tipo de forjado "
              "del programa (lho, ubc o ubh).\r\nGuarde los textos de la base de datos en UTF-8. Escriba entero cada "
              "signo partido en mitades (un emoji, por ejemplo), o quítelo.\r\n\r\nLa aplicación no se puede ejecutar."_s},
        // Compared byte by byte the two leaves differ; read as the lists read them they are alike.
        {"two leaves of one type that differ only by a byte that is not UTF-8",
         u"UPDATE Descripciones_Fachadas SET Hoja_Secundaria = Hoja_Secundaria || CAST(x'E9' AS TEXT) WHERE "
         "Codigo_subtipos = 'FC05.1'; UPDATE Descripciones_Fachadas SET Hoja_Secundaria = Hoja_Secundaria || "
         "CAST(x'E8' AS TEXT) WHERE Codigo_subtipos = 'FC05.4';"_s,
         in + u"Hoja_Secundaria de la tabla Descripciones_Fachadas, fila FC05.1, tiene el byte E9, que no es válido en "
              "UTF-8, en el texto «LH(7-9)[E9]»; la columna Hoja_Secundaria de la tabla Descripciones_Fachadas, fila "
              "FC05.4, tiene el byte E8, que no es válido en UTF-8, en el texto «LH(7-9)[E8]»"_s + utf8},
        {"a key that is not UTF-8, which names the row by its place as well",
         u"UPDATE RI_Diag SET Campo2 = 'lho' || CAST(x'A0' AS TEXT) WHERE Campo1 = 'C' AND Campo2 = 'lho';"_s,
         in + u"Campo2 de la tabla RI_Diag, fila nº 1 (C / lho[A0]), tiene el byte A0, que no es válido en UTF-8, en "
              "el texto «lho[A0]», y un espacio de no separación, U+00A0, al final del texto «lho»"_s + utf8AndHidden},
        {"the solution-type code of a facade type as a BLOB",
         u"UPDATE Descripciones_Fachadas SET Codigo_solucion_tipo = CAST(Codigo_solucion_tipo AS BLOB) WHERE "
         "Codigo_solucion_tipo = 'FC05';"_s,
         in + u"Codigo_solucion_tipo de la tabla Descripciones_Fachadas, filas FC05.1, FC05.2, FC05.3 y FC05.4, tiene "
              "«FC05» guardado como BLOB (datos binarios), donde se necesita un tipo de solución (en esta tabla, FC01 a "
              "FC28)"_s + blob},
        {"a leaf as a BLOB, and an empty one where a text or nothing is needed",
         u"UPDATE Descripciones_Part_vert SET H1 = CAST(H1 AS BLOB) WHERE Codigo_subtipos = 'PV01.2'; "
         "UPDATE Descripciones_Part_vert SET H2 = x'' WHERE Codigo_subtipos = 'PV01.3';"_s,
         in + u"H1 de la tabla Descripciones_Part_vert, fila PV01.2, tiene «LH(7-9)» guardado como BLOB (datos "
              "binarios), donde se necesita un texto para las listas de su tipo de solución; la columna H2 de la tabla Descripciones_Part_vert, fila PV01.3, "
              "tiene un valor vacío guardado como BLOB (datos binarios), donde se necesita un texto o nada"_s + blob},
        {"numbers as BLOBs: the digits of an RA, the bytes of a mass, a facade key",
         u"UPDATE Descripciones_Cubiertas SET RA = CAST('41' AS BLOB) WHERE Codigo_subtipos = 'QB01.2'; "
         "UPDATE Descripciones_Cubiertas SET m = x'01B3' WHERE Codigo_subtipos = 'QB02.1'; "
         "UPDATE RI_Vert SET Campo1 = CAST('45' AS BLOB) WHERE rowid = 13;"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• la columna m de la tabla Descripciones_Cubiertas, "
         "fila QB02.1, tiene «[U+0001][B3]» guardado como BLOB (datos binarios), donde se necesita un número entero;"
         "\r\n• la columna RA de la tabla Descripciones_Cubiertas, fila QB01.2, tiene «41» guardado como BLOB (datos "
         "binarios), donde se necesita un número entero;\r\n• la columna Campo1 de la tabla RI_Vert, fila nº 13 (45 / "
         "lho / 33), tiene «45» guardado como BLOB (datos binarios), donde se necesita un texto"_s + blob},
        {"a BLOB and a text in Latin-1, each told what to do",
         u"UPDATE Descripciones_Cubiertas SET elem_constr = CAST(elem_constr AS BLOB) WHERE Codigo_subtipos = 'QB01.1'; "
         "UPDATE Descripciones_Part_hori SET temp = 'ubc' || CAST(x'B7' AS TEXT) WHERE Codigo_subtipos = 'PH01.2';"_s,
         in + u"elem_constr de la tabla Descripciones_Cubiertas, fila QB01.1, tiene «TC21» guardado como BLOB (datos "
              "binarios), donde se necesita un texto; la columna temp de la tabla Descripciones_Part_hori, fila PH01.2, "
              "tiene el byte B7, que no es válido en UTF-8, en el texto «ubc[B7]», y el código «ubc·», que no es un tipo de "
              "forjado del programa (lho, ubc o ubh).\r\nGuarde los textos de la base de "
              "datos en UTF-8. Guarde cada valor de la base de datos como texto o como número, no como BLOB.\r\n\r\n"
              "La aplicación no se puede ejecutar."_s},
        {"a word in Latin-1 where a number is needed",
         u"UPDATE Descripciones_Fachadas SET Masa_Completa_Media = 'cuarenta y tr' || CAST(x'E9' AS TEXT) || 's' WHERE "
         "Codigo_subtipos = 'FC25.1';"_s,
         in + u"Masa_Completa_Media de la tabla Descripciones_Fachadas, fila FC25.1, tiene el byte E9, que no es válido "
              "en UTF-8, en el texto «cuarenta y tr[E9]s», donde se necesita un número entero"_s + utf8},
        {"a degree sign in Latin-1 after a number, and a key",
         u"UPDATE Descripciones_Cubiertas SET RA = '57' || CAST(x'BA' AS TEXT) WHERE Codigo_subtipos = 'QB01.1'; "
         "UPDATE RI_Vert SET Campo1 = '45' || CAST(x'BA' AS TEXT) WHERE rowid = 13;"_s,
         in + u"RA de la tabla Descripciones_Cubiertas, fila QB01.1, tiene el byte BA, que no es válido en UTF-8, en el "
              "texto «57[BA]», donde se necesita un número entero; la columna Campo1 de la tabla RI_Vert, fila nº 13 "
              "(45[BA] / lho / 33), tiene el byte BA, que no es válido en UTF-8, en el texto «45[BA]»"_s + utf8},
        {"a code and a number in UTF-16, with a byte-order mark or without",
         u"UPDATE Descripciones_Fachadas SET Codigo_solucion_tipo = CAST(x'4600430030003500' AS TEXT) WHERE "
         "Codigo_subtipos = 'FC05.1'; UPDATE Descripciones_Cubiertas SET RA = CAST(x'FEFF00350037' AS TEXT) WHERE "
         "Codigo_subtipos = 'QB01.1';"_s,
         in + u"Codigo_solucion_tipo de la tabla Descripciones_Fachadas, fila FC05.1, tiene el texto «FC05» guardado en "
              "UTF-16, no en UTF-8; la columna RA de la tabla Descripciones_Cubiertas, fila QB01.1, tiene el texto «57» "
              "guardado en UTF-16, no en UTF-8, donde se necesita un número entero"_s + utf8},
        {"signs and Greek letters in UTF-16, with a byte-order mark or without, in leaves and linings",
         u"UPDATE Descripciones_Part_vert SET H1 = CAST(x'4C00480028006522310030002900' AS TEXT) WHERE Codigo_subtipos "
         "= 'PV01.4'; UPDATE Descripciones_Fachadas SET Hoja_Secundaria = CAST(x'FFFE4C00480028006522310030002900' AS "
         "TEXT) WHERE Codigo_subtipos = 'FC05.1'; UPDATE RI_PL_Hori SET c5 = CAST(x'00540072006100730064006F0073006100"
         "64006F00200394005200410020003100320020006400420041' AS TEXT) WHERE rowid = 5; UPDATE RI_BC_Hori SET c10 = "
         "CAST(x'FFFE4E006F0020006E0065006300650073006100720069006F002C00200094035200410020003000' AS TEXT) WHERE "
         "rowid = 9;"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• la columna Hoja_Secundaria de la tabla "
         "Descripciones_Fachadas, fila FC05.1, tiene el texto «LH(≥10)» guardado en UTF-16, no en UTF-8;\r\n• la "
         "columna H1 de la tabla Descripciones_Part_vert, fila PV01.4, tiene el texto «LH(≥10)» guardado en UTF-16, no "
         "en UTF-8;\r\n• la columna c5 de la tabla RI_PL_Hori, fila nº 5 (lho / F1H / 40 / TIPO B), tiene el texto "
         "«Trasdosado ΔRA 12 dBA» guardado en UTF-16, no en UTF-8;\r\n• la columna c10 de la tabla RI_BC_Hori, fila "
         "nº 9 (TC21 / lho / F1H / 45 / TIPO B), tiene el texto «No necesario, ΔRA 0» guardado en UTF-16, no en UTF-8"_s
             + utf8},
        // Told as UTF-16, and what the text holds that it may not, as the maker saves it in UTF-8.
        {"a type code and a lining in UTF-16 with hidden characters",
         u"UPDATE Descripciones_Fachadas SET Codigo_solucion_tipo = CAST(x'46004300300035000900' AS TEXT) WHERE "
         "Codigo_subtipos = 'FC05.1'; UPDATE RI_BC_Hori SET c10 = CAST(x'6500A0003D0020003500200063006D002C0020006D006100"
         "AD0073006100200065222000340038003000' AS TEXT) WHERE rowid = 9;"_s,
         in + u"Codigo_solucion_tipo de la tabla Descripciones_Fachadas, fila FC05.1, tiene el texto «FC05[U+0009]» "
              "guardado en UTF-16, no en UTF-8, y un tabulador al final del texto «FC05»; la columna c10 de la tabla "
              "RI_BC_Hori, fila nº 9 (TC21 / lho / F1H / 45 / TIPO B), tiene el texto «e[U+00A0]= 5 cm, ma[U+00AD]sa ≥ "
              "480» guardado en UTF-16, no en UTF-8, y un espacio de no separación, U+00A0, y un guion opcional, U+00AD, "
              "en el texto «e = 5 cm, masa ≥ 480», con un espacio en blanco en su lugar entre palabras"_s + utf8AndHidden},
        {"replacement characters an earlier conversion left in a support and in a number",
         u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = replace(Soportes_resistentes, 'á', char(65533)) "
         "WHERE Codigo_subtipos = 'QB01.1'; UPDATE Descripciones_Part_hori SET temp = char(65533) || 'b' || "
         "char(65533) WHERE Codigo_subtipos = 'PH01.2'; UPDATE Descripciones_Cubiertas SET m = '3' || char(65533) "
         "WHERE Codigo_subtipos = 'QB01.3';"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• la columna "_s + roofs
             + u"QB01.1, tiene el carácter de sustitución «\uFFFD», U+FFFD, que deja una conversión fallida en lugar de "
               "una letra, en el texto «Forjado unidireccional con bovedilla cer\uFFFDmica»;\r\n• la columna m de la "
               "tabla Descripciones_Cubiertas, fila QB01.3, tiene el carácter de sustitución «\uFFFD», U+FFFD, que deja "
               "una conversión fallida en lugar de una letra, en el texto «3\uFFFD», donde se necesita un número entero;"
               "\r\n• la columna temp de la tabla Descripciones_Part_hori, fila PH01.2, tiene 2 caracteres de sustitución "
               "«\uFFFD», U+FFFD, que deja una conversión fallida en lugar de una letra, en el texto «\uFFFDb\uFFFD», y el "
               "código «\uFFFDb\uFFFD», que no es un tipo de forjado del programa (lho, ubc o ubh)"_s
             + utf8},
        {"the linings of a combination of coverings in Latin-1, with a replacement character, as a BLOB",
         u"UPDATE RI_PL_Hori SET c5 = 'Trasdosado cer' || CAST(x'E1' AS TEXT) || 'mico ' || c5 WHERE rowid = 5; "
         "UPDATE RI_BC_Hori SET c10 = 'Trasdosado cer' || char(65533) || 'mico ' || c10 WHERE rowid = 9; "
         "UPDATE RI_BC_Hori SET c5 = CAST(c5 AS BLOB) WHERE rowid = 10;"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• la columna c5 de la tabla RI_PL_Hori, fila nº 5 (lho "
         "/ F1H / 40 / TIPO B), tiene el byte E1, que no es válido en UTF-8, en el texto «Trasdosado cer[E1]mico "
         "LHGF(5-6) + AT»;\r\n• la columna c5 de la tabla RI_BC_Hori, fila nº 10 (TC21 / lho / F1H / 45 / TIPO B), "
         "tiene «LHGF(5-6) + AT» guardado como BLOB (datos binarios), donde se necesita un texto o nada;\r\n• la "
         "columna c10 de la tabla RI_BC_Hori, fila nº 9 (TC21 / lho / F1H / 45 / TIPO B), tiene el carácter de "
         "sustitución «\uFFFD», U+FFFD, que deja una conversión fallida en lugar de una letra, en el texto «Trasdosado "
         "cer\uFFFDmico No necesario».\r\nGuarde los textos de la base de datos en UTF-8. Guarde cada valor de la "
         "base de datos como texto o como número, no como BLOB.\r\n\r\nLa aplicación no se puede ejecutar."_s},
    });
}

// A text saved in UTF-16 is read back from its bytes, whichever their order and whatever characters
// a catalogue text may hold (signs and Greek letters too), so that the notice names it as the user
// wrote it; bytes that only look like UTF-16 are not, nor a text in UTF-8 with a NUL, whatever its
// length.
TEST(CatalogueBytes, ATextInUtf16IsReadAsTheUserWroteIt)
{
    // Produces the bytes of a text in UTF-16 in either byte order, so the cases can be written as
    // plain text. The mark is added only when asked for; cases without one prove that the byte
    // order is found from the content.
    const auto utf16 = [](QStringEncoder::Encoding encoding, const QString &text, bool mark) {
        // The encoder writes no byte-order mark by default, even for the UTF-16 encodings, so the
        // flag is needed for the cases that have one.
        QStringEncoder encoder(encoding, mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        // The call gives a deferred conversion, not yet the bytes; the cast to QByteArray carries
        // it out while the encoder and the text still exist.
        return QByteArray(encoder(text));
    };
    // The cases come in pairs that differ in one respect. 'C' and a NUL is valid UTF-8 and is left
    // alone, although it would read as «C» in UTF-16; F1 and a NUL is not valid UTF-8 and reads as
    // «ñ». «lho» and a NUL makes two pairs, of which only the second has a 00, so it is not taken
    // for UTF-16.
    const struct
    {
        const char *what;
        // The length is given wherever the bytes hold a NUL, because the constructor without one
        // stops at the first. Some literals are split or use \x30 for a digit: written together,
        // \0 followed by 4 would be one octal escape and \xD8 followed by A one longer hexadecimal
        // one.
        QByteArray bytes;
        QString text; // empty: not a text in UTF-16
    } cases[] = {
        {"little-endian", QByteArray("F\0C\0\x30\0\x35\0", 8), u"FC05"_s},
        {"little-endian with an accented letter", QByteArray("c\0e\0r\0\xE1\0m\0i\0c\0a\0", 16), u"cerámica"_s},
        {"big-endian after its byte-order mark", QByteArray("\xFE\xFF\0" "4\0" "1", 6), u"41"_s},
        {"a text in UTF-8", QByteArray("cerámica"), QString()},
        {"a text in UTF-8 and a NUL, in an even number of bytes", QByteArray("LP(24-28)\0", 10), QString()},
        {"a NUL inside a text in UTF-8, in an even number of bytes", QByteArray("No\0necesario", 12), QString()},
        {"a letter and a NUL", QByteArray("C\0", 2), QString()},
        {"a key and a NUL, its 00 on one side of half its pairs", QByteArray("lho\0", 4), QString()},
        {"a code and a NUL", QByteArray("F1H\0", 4), QString()},
        {"Latin-1 and a NUL, no UTF-8, that spells no letters in UTF-16", QByteArray("cer\xE1mica\0\0", 10), QString()},
        {"an odd number of bytes", QByteArray("F\0C", 3), QString()},
        {"control characters once read", QByteArray("\x01\0\x02\0", 4), QString()},
        {"a lone surrogate", QByteArray("\0\xD8" "A\0", 4), QString()},
        {"a sign past Latin-1, little-endian", utf16(QStringEncoder::Utf16LE, u"LH(≥10)"_s, false), u"LH(≥10)"_s},
        {"the same after its byte-order mark", utf16(QStringEncoder::Utf16LE, u"LH(≥10)"_s, true), u"LH(≥10)"_s},
        {"a Greek letter in a lining, big-endian", utf16(QStringEncoder::Utf16BE, u"Trasdosado ΔRA 12 dBA"_s, false),
         u"Trasdosado ΔRA 12 dBA"_s},
        {"the same after its byte-order mark", utf16(QStringEncoder::Utf16BE, u"Trasdosado ΔRA 12 dBA"_s, true),
         u"Trasdosado ΔRA 12 dBA"_s},
        {"a Greek letter alone after a byte-order mark", utf16(QStringEncoder::Utf16LE, u"Δ"_s, true), u"Δ"_s},
        {"a soft hyphen, a no-break space and a tab with signs, little-endian",
         utf16(QStringEncoder::Utf16LE, u"ma\u00ADsa\u00A0≥ 480\tλ"_s, false), u"ma\u00ADsa\u00A0≥ 480\tλ"_s},
        {"a line break and a zero-width space, big-endian after its byte-order mark",
         utf16(QStringEncoder::Utf16BE, u"Trasdosado\r\nΔRA\u200B 12"_s, true), u"Trasdosado\r\nΔRA\u200B 12"_s},
        {"a tab and control characters that read as no blank", QByteArray("A\0\t\0\x01\0", 6), QString()},
        {"an accented letter alone, no UTF-8", QByteArray("\xF1\0", 2), u"ñ"_s},
        {"Latin-1 and a NUL, no UTF-8, in an even number of bytes", QByteArray("cer\xE1micas\0", 10), QString()},
        {"a key and a NUL on either side", QByteArray("lh\0\0", 4), QString()},
    };
    // Works on bytes alone, with no database and no start, so it needs no fixture. A failure here
    // explains failures among the UTF-16 entries of the tests that compare notices.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // As std::string a null and an empty QString are equal, so the function may return either
        // for bytes that are not UTF-16.
        EXPECT_EQ(text::utf16Text(c.bytes).toStdString(), c.text.toStdString());
    }
}

// A solution-type code that no step offers for its table is a row no step can reach: refused with
// the codes the table takes, compared as the program compares them.
TEST_F(DatabaseCheck, ASolutionTypeCodeNoStepOffersIsRefusedWithTheTableCodes)
{
    // The first row of codes tries each end of the ranges: FC29 is one past the last facade and
    // ME00 one before the first party wall. A code must match exactly apart from capitals, so QB1
    // is not QB01, and MT01 is not «MT 01», whose blank belongs to the code. A table with a single
    // type is told without a range, as «SA01». The refused code is quoted as stored, so 'pv06'
    // keeps its small letters.
    const struct
    {
        const char *what;
        QString sql;
        QString where; // column, table and row
        QString told;  // the code and the table's codes
    } cases[] = {
        {"one past the facades", u"UPDATE Descripciones_Fachadas SET Codigo_solucion_tipo = 'FC29' WHERE Codigo_subtipos = 'FC25.1';"_s,
         u"Descripciones_Fachadas, fila FC25.1"_s, u"«FC29», que no es un tipo de solución del programa (en esta tabla, FC01 a FC28)"_s},
        {"a roof among the facades", u"UPDATE Descripciones_Fachadas SET Codigo_solucion_tipo = 'QB01' WHERE Codigo_subtipos = 'FC25.1';"_s,
         u"Descripciones_Fachadas, fila FC25.1"_s, u"«QB01», que no es un tipo de solución del programa (en esta tabla, FC01 a FC28)"_s},
        {"a type number without its zero", u"UPDATE Descripciones_Cubiertas SET Codigo_solucion_tipo = 'QB1' WHERE Codigo_subtipos = 'QB01.2';"_s,
         u"Descripciones_Cubiertas, fila QB01.2"_s, u"«QB1», que no es un tipo de solución del programa (en esta tabla, QB01 a QB15)"_s},
        {"a party wall type of none", u"UPDATE Descripciones_Medianerias SET Codigo_solucion_tipo = 'ME00' WHERE Codigo_subtipos = 'ME02.1';"_s,
         u"Descripciones_Medianerias, fila ME02.1"_s, u"«ME00», que no es un tipo de solución del programa (en esta tabla, ME01 a ME07)"_s},
        {"a wall against the ground without its blank", u"UPDATE Descripciones_Muros_Cto_Terreno SET Codigo_solucion_tipo = 'MT01' WHERE Codigo_subtipos = 'MT01.1';"_s,
         u"Descripciones_Muros_Cto_Terreno, fila MT01.1"_s, u"«MT01», que no es un tipo de solución del programa (en esta tabla, MT 01 a MT 03)"_s},
        {"a second floor type", u"UPDATE Descripciones_Suelos_Cto_Aire_ext SET Codigo_solucion_tipo = 'SA02' WHERE Codigo_subtipos = 'SA01.1';"_s,
         u"Descripciones_Suelos_Cto_Aire_ext, fila SA01.1"_s, u"«SA02», que no es un tipo de solución del programa (en esta tabla, SA01)"_s},
        {"a sixth partition type, in capitals of its own", u"UPDATE Descripciones_Part_vert SET Codigo_solucion_tipo = 'pv06' WHERE Codigo_subtipos = 'PV03.4';"_s,
         u"Descripciones_Part_vert, fila PV03.4"_s, u"«pv06», que no es un tipo de solución del programa (en esta tabla, PV01 a PV05)"_s},
    };
    // These cases share one sentence, so the loop builds the notice from two parts instead of
    // repeating the whole text in each case as the lists above do.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The column is Codigo_solucion_tipo in every case and stands in the pattern; %1 begins
        // with the table's name and %2 is the quoted code with the range of its table. The full
        // stop and the closing line are in the pattern too.
        expectRefused(c.sql, u"En la base de datos, la columna Codigo_solucion_tipo de la tabla %1, tiene el código %2.\r\n"
                             "La aplicación no se puede ejecutar."_s.arg(c.where, c.told));
    }
}

// A slab type the searches do not know would leave its slabs and combinations out of the steps
// without a word: in every column that holds one (the base slabs, the combination tables, the
// installation-room tables) it is refused as an unknown type code is, naming the types the
// program knows.
TEST_F(DatabaseCheck, ASlabTypeTheSearchesDoNotKnowIsRefusedWithTheKnownTypes)
{
    // Begins with a comma, since it follows the quoted code directly, and includes the end of the
    // notice. Entries therefore stop at the closing mark «».
    const QString unknown = u", que no es un tipo de forjado del programa (lho, ubc o ubh).\r\n"
                            "La aplicación no se puede ejecutar."_s;
    // Each entry damages one column, so each notice is a single sentence that starts with these
    // words.
    const QString in = u"En la base de datos, la columna "_s;
    // The code is quoted as stored, 'UB' and 'LHO2' in capitals, although it is compared without
    // regard to them. The last entries on RI_PL_Hori show how rows are named when their key is not
    // unique: four rows with two different wall types are «filas nº 33 a 36» with no key, while
    // the two that share one key are «filas nº 35 y 36 (ubh2 / F2H / TRIPLE)». Two neighbours are
    // joined by «y»; a longer run is told by its ends.
    expectEachRefused({
        {"a base slab", u"UPDATE Descripciones_Part_hori SET temp = 'uxbc' WHERE Codigo_subtipos = 'PH01.2';"_s,
         in + u"temp de la tabla Descripciones_Part_hori, fila PH01.2, tiene el código «uxbc»"_s + unknown},
        {"a combination between dwellings", u"UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo8 = 'ubx' WHERE Campo1 = 1;"_s,
         in + u"Campo8 de la tabla 01_AL_PL_Aviv_F2H, combinación 1, fila nº 1, tiene el código «ubx»"_s + unknown},
        {"a combination of a table whose slab lies further right",
         u"UPDATE \"03_AL_PL_Bviv_F2H\" SET Campo11 = 'losa' WHERE Campo1 = 2;"_s,
         in + u"Campo11 de la tabla 03_AL_PL_Bviv_F2H, combinación 2, fila nº 2, tiene el código «losa»"_s + unknown},
        {"a combination with a common zone", u"UPDATE \"13_AL_PL_Czc_F1y2H\" SET Campo8 = 'lho2' WHERE Campo1 = 3;"_s,
         in + u"Campo8 de la tabla 13_AL_PL_Czc_F1y2H, combinación 3, fila nº 3, tiene el código «lho2»"_s + unknown},
        {"a combination under the roof", u"UPDATE \"16_AL_BC_Bviv_F2H\" SET Campo11 = 'UB' WHERE Campo1 = 4;"_s,
         in + u"Campo11 de la tabla 16_AL_BC_Bviv_F2H, combinación 4, fila nº 4, tiene el código «UB»"_s + unknown},
        {"an installation room of configuration B", u"UPDATE RI_Vert SET Campo2 = 'ubhx' WHERE rowid = 5;"_s,
         in + u"Campo2 de la tabla RI_Vert, fila F2H / ubhx / 33, tiene el código «ubhx»"_s + unknown},
        {"an installation room of configuration C or D",
         u"UPDATE RI_Diag SET Campo2 = 'forjado' WHERE Campo1 = 'D' AND Campo2 = 'ubh';"_s,
         in + u"Campo2 de la tabla RI_Diag, fila D / forjado, tiene el código «forjado»"_s + unknown},
        {"the combinations of coverings of two keys, named by their places",
         u"UPDATE RI_PL_Hori SET Campo1 = 'ubh2' WHERE Campo1 = 'ubh' AND Campo2 = 'F2H';"_s,
         in + u"Campo1 de la tabla RI_PL_Hori, filas nº 33 a 36, tiene el código «ubh2»"_s + unknown},
        {"the combinations of coverings of one key, named by their places and the key",
         u"UPDATE RI_PL_Hori SET Campo1 = 'ubh2' WHERE Campo1 = 'ubh' AND Campo2 = 'F2H' AND Campo4 = 'TRIPLE';"_s,
         in + u"Campo1 de la tabla RI_PL_Hori, filas nº 35 y 36 (ubh2 / F2H / TRIPLE), tiene el código «ubh2»"_s + unknown},
        {"a combination of coverings under the roof", u"UPDATE RI_BC_Hori SET Campo2 = 'LHO2' WHERE rowid = 1;"_s,
         in + u"Campo2 de la tabla RI_BC_Hori, fila TC21 / LHO2 / F2H / TIPO B, tiene el código «LHO2»"_s + unknown},
    });
}

// A slab type renamed in every table leaves nothing the searches find by it: each column that holds
// it is named, with every row, in the one notice: the base slabs, the slab type of every combination
// table (Campo8, or Campo11 where a wall of type B puts its decisive leaf first) and the installation
// rooms.
TEST_F(DatabaseCheck, ASlabTypeRenamedEverywhereIsNamedInEveryColumnThatHoldsIt)
{
    // The twelve tables whose slab type is in Campo11. A table put into the wrong one of these two
    // lists would have another column updated, and its line in the notice would not be the
    // expected one.
    const QStringList typeB = {u"03_AL_PL_Bviv_F2H"_s, u"04_AL_PL_Bviv_F1H"_s, u"11_AL_PL_Bzc_F2H"_s, u"12_AL_PL_Bzc_F1H"_s,
                               u"16_AL_BC_Bviv_F2H"_s, u"17_AL_BC_Bviv_F1H"_s, u"24_AL_BC_Bzc_F2H"_s, u"25_AL_BC_Bzc_F1H"_s,
                               u"29_AD_PL_Bviv_F2H"_s, u"30_AD_PL_Bviv_F1H"_s, u"35_AD_BC_Bviv_F2H"_s, u"36_AD_BC_Bviv_F1H"_s};
    // The remaining twenty-six, with the slab type in Campo8. With the twelve above they make up
    // the numbers 01 to 38, each once.
    const QStringList others = {
        u"01_AL_PL_Aviv_F2H"_s, u"02_AL_PL_Aviv_F1H"_s, u"05_AL_PL_Cviv_F2H"_s, u"06_AL_PL_Cviv_F1H"_s,
        u"07_AL_PL_CvivSizcC_F2H"_s, u"08_AL_PL_CvivSizcC_F1H"_s, u"09_AL_PL_Azc_F2H"_s, u"10_AL_PL_Azc_F1H"_s,
        u"13_AL_PL_Czc_F1y2H"_s, u"14_AL_BC_Aviv_F2H"_s, u"15_AL_BC_Aviv_F1H"_s, u"18_AL_BC_Cviv_F2H"_s,
        u"19_AL_BC_Cviv_F1H"_s, u"20_AL_BC_CvivSizcC_F2H"_s, u"21_AL_BC_CvivSizcC_F1H"_s, u"22_AL_BC_Azc_F2H"_s,
        u"23_AL_BC_Azc_F1H"_s, u"26_AL_BC_Czc_F1y2H"_s, u"27_AD_PL_Aviv_F2H"_s, u"28_AD_PL_Aviv_F1H"_s,
        u"31_AD_PL_Cviv_F2H"_s, u"32_AD_PL_Cviv_F1H"_s, u"33_AD_BC_Aviv_F2H"_s, u"34_AD_BC_Aviv_F1H"_s,
        u"37_AD_BC_Cviv_F2H"_s, u"38_AD_BC_Cviv_F1H"_s};
    QStringList combinations = typeB + others;
    // The names begin with two digits, so sorting them as texts puts them in the order 01 to 38.
    // That is the order in which the notice tells the tables, and the lines are compared by
    // position further down.
    combinations.sort();
    // Starts with the five tables that are not combination tables, each with its own name for the
    // column: temp, Campo2 or Campo1. The loop below appends one statement for every combination
    // table.
    QString sql = u"UPDATE Descripciones_Part_hori SET temp = 'uxbc' WHERE temp = 'ubc'; "
                  "UPDATE RI_Vert SET Campo2 = 'uxbc' WHERE Campo2 = 'ubc'; "
                  "UPDATE RI_Diag SET Campo2 = 'uxbc' WHERE Campo2 = 'ubc'; "
                  "UPDATE RI_PL_Hori SET Campo1 = 'uxbc' WHERE Campo1 = 'ubc'; "
                  "UPDATE RI_BC_Hori SET Campo2 = 'uxbc' WHERE Campo2 = 'ubc';"_s;
    // Holds the beginning of each expected line in the order of the notice: the base slabs first,
    // then the combination tables, then the installation rooms. Statements may run in any order,
    // but this list may not be rearranged.
    QStringList columns = {u"la columna temp de la tabla Descripciones_Part_hori, "_s};
    for (const QString &table : combinations) {
        // The one difference between the two kinds of table. It is used both in the statement and
        // in the expected line, so the two cannot drift apart.
        const QString slab = typeB.contains(table) ? u"Campo11"_s : u"Campo8"_s;
        // %2 stands twice in the statement, as the column to set and as the one to test, and arg()
        // fills both. The table's name is quoted because it starts with a digit.
        sql += u" UPDATE \"%1\" SET %2 = 'uxbc' WHERE %2 = 'ubc';"_s.arg(table, slab);
        // Breaks off inside the word on purpose: the notice goes on with «combinación» or
        // «combinaciones» depending on how many rows of the table hold the type, and the test does
        // not need to know that number.
        columns << u"la columna %1 de la tabla %2, combinaci"_s.arg(slab, table);
    }
    // The rooms come last, RI_Vert before RI_Diag and RI_PL_Hori before RI_BC_Hori. With them the
    // list has 43 entries: 1 for the base slabs, 38 combination tables and 4 room tables.
    columns << u"la columna Campo2 de la tabla RI_Vert, "_s << u"la columna Campo2 de la tabla RI_Diag, "_s
            << u"la columna Campo1 de la tabla RI_PL_Hori, "_s << u"la columna Campo2 de la tabla RI_BC_Hori, "_s;

    // Goes through the steps by hand rather than through expectRefused(), because the rows named
    // in each line are not spelled out here and so the whole notice cannot be compared.
    sampleChangedBy(sql);
    modal.reply(u"ok"_s);
    EXPECT_FALSE(start());
    ASSERT_NE(ctx->form4, nullptr);
    // With 43 columns there must be 46 parts: the heading, one line for each column, an empty part
    // from the blank line, and the closing sentence. The count is asserted before any part is read
    // by its index.
    const QStringList lines = ctx->form4->Avisos_Texto.split(u"\r\n"_s);
    // The list, a blank line, and the end.
    ASSERT_EQ(lines.size(), 1 + columns.size() + 2) << ctx->form4->Avisos_Texto.toStdString();
    EXPECT_EQ(lines.front(), u"En la base de datos, estos valores no son válidos:"_s);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(columns[i].toStdString());
        // Together with the check of the line's end this leaves out only the middle, which names
        // the rows.
        EXPECT_TRUE(lines[i + 1].startsWith(u"• "_s + columns[i])) << lines[i + 1].toStdString();
        // The items of the list end with a semicolon and the last one with a full stop, so the
        // expected end depends on whether another column follows.
        EXPECT_TRUE(lines[i + 1].endsWith(u"tiene el código «uxbc», que no es un tipo de forjado del programa (lho, ubc "
                                          "o ubh)"_s + (i + 1 < columns.size() ? u";"_s : u"."_s)))
            << lines[i + 1].toStdString();
    }
    // Shows that the notice ends with the closing sentence and that no further paragraph follows
    // it: the renamed type leads to no other kind of problem.
    EXPECT_EQ(lines.back(), u"La aplicación no se puede ejecutar."_s);
}

// The linings of a combination of coverings are printed as they are written: a control or other
// hidden character would print wrongly (a tab, a line break) or not at all (a NUL), and is refused
// as in a text the program compares.
TEST_F(DatabaseCheck, AHiddenCharacterInALiningIsRefusedNamingIt)
{
    // The same ending as for the texts the program compares, so a lining with a hidden character
    // is told and advised upon in the same way.
    const QString end = u".\r\n"_s + hiddenAdvice + u"\r\n\r\nLa aplicación no se puede ejecutar."_s;
    // One column is damaged in each entry, so every notice is one sentence that starts here.
    const QString in = u"En la base de datos, la columna "_s;
    // A character that separates words is to be replaced and one that does not is to be removed:
    // the line break between «Trasdosado» and «LHGF(5-6) + AT» is told with «en lugar de un
    // espacio en blanco», the NUL between «No» and « necesario» without it. A zero-width space
    // alone counts as a wrong value and not as an empty lining, which would be accepted. Ordinary
    // blanks at the end of a lining are accepted too, so the tab is refused for what it is and not
    // for its place.
    expectEachRefused({
        {"a NUL inside a lining of the protected room",
         u"UPDATE RI_PL_Hori SET c10 = 'No' || char(0) || ' necesario' WHERE rowid = 2;"_s,
         in + u"c10 de la tabla RI_PL_Hori, fila nº 2 (lho / F2H / TIPO B), tiene un carácter de control, U+0000, entre "
              "«No» y « necesario»"_s + end},
        {"a tab after a lining under the roof", u"UPDATE RI_BC_Hori SET c5 = c5 || char(9) WHERE rowid = 5;"_s,
         in + u"c5 de la tabla RI_BC_Hori, fila nº 5 (TC21 / lho / F1H / 40 / TIPO B), tiene un tabulador al final del "
              "texto «LHGF(5-6) + AT»"_s + end},
        {"a line break inside a lining",
         u"UPDATE RI_PL_Hori SET c5 = 'Trasdosado' || char(13, 10) || c5 WHERE rowid = 5;"_s,
         in + u"c5 de la tabla RI_PL_Hori, fila nº 5 (lho / F1H / 40 / TIPO B), tiene un retorno de carro y un salto de "
              "línea entre «Trasdosado» y «LHGF(5-6) + AT», en lugar de un espacio en blanco"_s + end},
        {"a no-break space inside a lining", u"UPDATE RI_BC_Hori SET c10 = 'e' || char(160) || '= 5 cm' WHERE rowid = 9;"_s,
         in + u"c10 de la tabla RI_BC_Hori, fila nº 9 (TC21 / lho / F1H / 45 / TIPO B), tiene un espacio de no "
              "separación, U+00A0, entre «e» y «= 5 cm», en lugar de un espacio en blanco"_s + end},
        {"a lining of a zero-width space alone", u"UPDATE RI_PL_Hori SET c10 = char(8203) WHERE rowid = 1;"_s,
         in + u"c10 de la tabla RI_PL_Hori, fila nº 1 (lho / F2H / TIPO B), tiene solo un espacio de anchura cero, "
              "U+200B, donde se necesita un texto o nada"_s + end},
    });
}

// A row named by its place is numbered as the table stores its rows, whatever index a maker added
// over the columns read, one that covers all of them included.
TEST_F(DatabaseCheck, RowsAreNumberedAsStoredWhateverTheIndexes)
{
    // Gives five rows the same damage, four in a run and one apart, so that both ways of numbering
    // appear in the notice. It ends with a semicolon, which lets the entries append a CREATE INDEX
    // statement.
    const QString tabs = u"UPDATE RI_PL_Hori SET c5 = c5 || char(9) WHERE rowid IN (1, 2, 3, 4, 13);"_s;
    // One text serves for three entries: adding an index must not change a single number. The five
    // linings read alike once the tab is out, so they are told in one sentence.
    const QString told = u"En la base de datos, la columna c5 de la tabla RI_PL_Hori, filas nº 1 a 4 y 13, tiene un "
                         "tabulador al final del texto «No necesario».\r\n"_s + hiddenAdvice + u"\r\n\r\nLa aplicación no se puede ejecutar."_s;
    // SQLite may take rows from an index that holds all the columns asked for, and then gives them
    // in the order of the index. The entries add first a partial and then a complete one to show
    // that the numbers do not follow it. In the last entry the table is stored by a descending
    // key: with 48 rows, row r comes to place 49 - r, so 13 becomes 36 and 1 to 4 become 48 to 45.
    expectEachRefused({
        {"without an index", tabs, told},
        {"with an index over the linings", tabs + u"CREATE INDEX forros ON RI_PL_Hori (c5, c10);"_s, told},
        {"with an index over every column", tabs + u"CREATE INDEX todo ON RI_PL_Hori (c5, c10, Campo1, Campo2, Campo3, "
                                                   "Campo4, c1, c2, c3, c4, c6, c7, c8, c9);"_s, told},
        // Stored last by the key, rowid 1 to 4 and 13 are nº 45 to 48 and 36.
        {"stored WITHOUT ROWID by a descending key",
         u"CREATE TABLE copia (Orden INTEGER, Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 TEXT COLLATE "
         "NOCASE, Campo4 TEXT COLLATE NOCASE, c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, c5 TEXT COLLATE NOCASE, c6 "
         "INTEGER, c7 INTEGER, c8 INTEGER, c9 INTEGER, c10 TEXT COLLATE NOCASE, PRIMARY KEY (Orden DESC)) WITHOUT ROWID; "
         "INSERT INTO copia SELECT rowid, * FROM RI_PL_Hori; DROP TABLE RI_PL_Hori; ALTER TABLE copia RENAME TO "
         "RI_PL_Hori; UPDATE RI_PL_Hori SET c5 = c5 || char(9) WHERE Orden IN (1, 2, 3, 4, 13);"_s,
         u"En la base de datos, la columna c5 de la tabla RI_PL_Hori, filas nº 36 y 45 a 48, tiene un tabulador al final "
         "del texto «No necesario».\r\n"_s + hiddenAdvice + u"\r\n\r\nLa aplicación no se puede ejecutar."_s},
    });
}

// Every wrong value is named in the one notice, however many there are: grouped by table and
// column, a column a line where there are more than two, the rows where a column has the same
// problem named at once, a run of places or combination numbers by its ends.
TEST_F(DatabaseCheck, EveryWrongValueIsNamedByTableAndColumn)
{
    // For the two entries in sentence form. The first one lists four columns and therefore has a
    // blank line before the closing sentence.
    const QString end = u".\r\nLa aplicación no se puede ejecutar."_s;
    // The ten values are two RA, one mass, one depth class and six floors, and they take four
    // lines because rows with the same problem share one. In the last entry, places 1, 2, 3, 5, 7,
    // 8, 9 and 10 lack a code and become «nº 1 a 3, 5 y 7 a 10»; place 4 holds a blank instead,
    // which is another problem and gets a sentence of its own, although it lies in the middle of
    // the run.
    expectEachRefused({
        {"ten values in four columns of three tables",
         u"UPDATE Descripciones_Cubiertas SET RA = 'x' WHERE Codigo_subtipos IN ('QB01.1', 'QB01.2'); "
         "UPDATE Descripciones_Cubiertas SET m = 9999 WHERE Codigo_subtipos = 'QB02.1'; "
         "UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo25 = 4 WHERE Campo1 = 1; UPDATE RI_Diag SET Campo3 = NULL;"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• la columna m de la tabla Descripciones_Cubiertas, "
         "fila QB02.1, tiene 9999, que no está entre 5 y 2000;\r\n• la columna RA de la tabla Descripciones_Cubiertas, "
         "filas QB01.1 y QB01.2, tiene el texto «x» donde se necesita un número entero;\r\n• la columna Campo25 de la "
         "tabla 01_AL_PL_Aviv_F2H, combinación 1, fila nº 1, tiene 4, que no está entre 1 y 3;\r\n• la columna Campo3 "
         "de la tabla RI_Diag, filas C / lho, C / ubc, C / ubh, D / lho, D / ubc y D / ubh, no tiene valor donde se "
         "necesita un número entero.\r\n\r\nLa aplicación no se puede ejecutar."_s},
        {"a column wrong in every combination of a table", u"UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo25 = 4;"_s,
         u"En la base de datos, la columna Campo25 de la tabla 01_AL_PL_Aviv_F2H, combinaciones 1 a 28, filas nº 1 a "
         "28, tiene 4, que no está entre 1 y 3"_s + end},
        {"the same problem in rows named by their places, apart from another problem",
         u"UPDATE Descripciones_Cubiertas SET Codigo_subtipos = NULL WHERE rowid IN (1, 2, 3, 5, 7, 8, 9, 10); "
         "UPDATE Descripciones_Cubiertas SET Codigo_subtipos = ' ' WHERE rowid = 4;"_s,
         u"En la base de datos, la columna Codigo_subtipos de la tabla Descripciones_Cubiertas, filas nº 1 a 3, 5 y 7 a "
         "10, no tiene valor donde se necesita un texto; la columna Codigo_subtipos de la tabla Descripciones_Cubiertas, "
         "fila nº 4, tiene solo espacios en blanco, donde se necesita un texto"_s + end},
    });
}

// Every number read from the catalogue lies in the range a real value of its quantity has, which
// keeps it clear of the program's markers (0 for nothing chosen, 10000 for no element, below 1000
// for a single-leaf element); the notice names the range.
TEST_F(DatabaseCheck, ANumberOutsideTheRangeOfItsQuantityIsRefusedWithTheRange)
{
    // The values lie mostly just outside a limit: 9 and 120.5 for an RA, 2001 for a mass, 4 for a
    // depth class, 51 and -1 for an improvement. 120.5 is told by the range and not for its
    // decimals, whereas 41.5, inside the range, is told as not being an integer. A key held as
    // text is judged by the number it spells, so '1000' in RI_Vert is compared with 10 to 120. A
    // wrong number that is part of the key also names the row, as in «45 / lho / 5».
    const struct
    {
        const char *what;
        QString sql;
        QString where; // column, table and row
        QString told;  // the value and the range
    } cases[] = {
        {"an RA just below its range", u"UPDATE Descripciones_Fachadas SET RA_completa_Minima = 9 WHERE Codigo_subtipos = 'FC25.1';"_s,
         u"la columna RA_completa_Minima de la tabla Descripciones_Fachadas, fila FC25.1"_s, u"9, que no está entre 10 y 120"_s},
        {"an RA with decimals just above its range", u"UPDATE Descripciones_Cubiertas SET RA = 120.5 WHERE Codigo_subtipos = 'QB13.1';"_s,
         u"la columna RA de la tabla Descripciones_Cubiertas, fila QB13.1"_s, u"120.5, que no está entre 10 y 120"_s},
        {"a main-leaf mass of 0, the value of a facade not chosen",
         u"UPDATE Descripciones_Fachadas SET Masa_Hoja_Principal_Media = 0 WHERE Codigo_subtipos = 'FC05.1';"_s,
         u"la columna Masa_Hoja_Principal_Media de la tabla Descripciones_Fachadas, fila FC05.1"_s, u"0, que no está entre 5 y 2000"_s},
        {"a mass just above its range", u"UPDATE Descripciones_Medianerias SET Masa_Completa_Media = 2001 WHERE Codigo_subtipos = 'ME02.1';"_s,
         u"la columna Masa_Completa_Media de la tabla Descripciones_Medianerias, fila ME02.1"_s, u"2001, que no está entre 5 y 2000"_s},
        {"a negative RA", u"UPDATE Descripciones_Suelos_Cto_Aire_ext SET RA = -53 WHERE Codigo_subtipos = 'SA01.1';"_s,
         u"la columna RA de la tabla Descripciones_Suelos_Cto_Aire_ext, fila SA01.1"_s, u"-53, que no está entre 10 y 120"_s},
        {"an Lnw of 0", u"UPDATE Descripciones_Part_hori SET Lnw = 0 WHERE Codigo_subtipos = 'PH01.6';"_s,
         u"la columna Lnw de la tabla Descripciones_Part_hori, fila PH01.6"_s, u"0, que no está entre 10 y 120"_s},
        {"a maximum level of 0, the value of a level not there",
         u"UPDATE Descripciones_Part_vert SET RA_Pared_completa_Maximo = 0 WHERE Codigo_subtipos = 'PV01.2';"_s,
         u"la columna RA_Pared_completa_Maximo de la tabla Descripciones_Part_vert, fila PV01.2"_s, u"0, que no está entre 10 y 120"_s},
        {"the decisive leaf's RA of a PV04 at the mark of no value",
         u"UPDATE Descripciones_Part_vert SET RA_H1_Minima = 10000 WHERE Codigo_subtipos = 'PV04.2';"_s,
         u"la columna RA_H1_Minima de la tabla Descripciones_Part_vert, fila PV04.2"_s, u"10000, que no está entre 10 y 120"_s},
        {"a depth class beyond the three", u"UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo25 = 4 WHERE Campo1 = 1;"_s,
         u"la columna Campo25 de la tabla 01_AL_PL_Aviv_F2H, combinación 1, fila nº 1"_s, u"4, que no está entre 1 y 3"_s},
        {"a depth class of 0, where table 03 keeps it", u"UPDATE \"03_AL_PL_Bviv_F2H\" SET Campo41 = 0 WHERE Campo1 = 2;"_s,
         u"la columna Campo41 de la tabla 03_AL_PL_Bviv_F2H, combinación 2, fila nº 2"_s, u"0, que no está entre 1 y 3"_s},
        {"a negative floor ALw", u"UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo10 = -1 WHERE Campo1 = 2;"_s,
         u"la columna Campo10 de la tabla 01_AL_PL_Aviv_F2H, combinación 2, fila nº 2"_s, u"-1, que no está entre 0 y 50"_s},
        {"an under-roof ceiling improvement above its range", u"UPDATE \"14_AL_BC_Aviv_F2H\" SET Campo16 = 51 WHERE Campo1 = 1;"_s,
         u"la columna Campo16 de la tabla 14_AL_BC_Aviv_F2H, combinación 1, fila nº 1"_s, u"51, que no está entre 0 y 50"_s},
        {"the wall mass of a PV02 table", u"UPDATE \"05_AL_PL_Cviv_F2H\" SET Campo3 = 2500 WHERE Campo1 = 1;"_s,
         u"la columna Campo3 de la tabla 05_AL_PL_Cviv_F2H, combinación 1, fila nº 1"_s, u"2500, que no está entre 5 y 2000"_s},
        {"a single-leaf facade key of 1000", u"UPDATE \"02_AL_PL_Aviv_F1H\" SET Campo17 = 1000 WHERE Campo1 = 1;"_s,
         u"la columna Campo17 de la tabla 02_AL_PL_Aviv_F1H, combinación 1, fila nº 1"_s, u"1000, que no está entre 10 y 120"_s},
        {"a roof RA of 10000 in a table under the roof", u"UPDATE \"15_AL_BC_Aviv_F1H\" SET Campo13 = 10000 WHERE Campo1 = 3;"_s,
         u"la columna Campo13 de la tabla 15_AL_BC_Aviv_F1H, combinación 3, fila nº 3"_s, u"10000, que no está entre 10 y 120"_s},
        {"an installation room's facade key, held as digits", u"UPDATE RI_Vert SET Campo1 = '1000' WHERE rowid = 13;"_s,
         u"la columna Campo1 de la tabla RI_Vert, fila 1000 / lho / 33"_s, u"1000, que no está entre 10 y 120"_s},
        {"an installation room's partition RA", u"UPDATE RI_Vert SET Campo3 = 5 WHERE rowid = 13;"_s,
         u"la columna Campo3 de la tabla RI_Vert, fila 45 / lho / 5"_s, u"5, que no está entre 10 y 120"_s},
        {"an installation room's floor ARA", u"UPDATE RI_Diag SET Campo3 = 51 WHERE Campo1 = 'C' AND Campo2 = 'lho';"_s,
         u"la columna Campo3 de la tabla RI_Diag, fila C / lho"_s, u"51, que no está entre 0 y 50"_s},
        {"a negative value of a combination of coverings", u"UPDATE RI_PL_Hori SET c9 = -1 WHERE rowid = 2;"_s,
         u"la columna c9 de la tabla RI_PL_Hori, fila nº 2 (lho / F2H / TIPO B)"_s, u"-1, que no está entre 0 y 50"_s},
    };
    // Every case has one wrong number, so the sentence around it never changes and only the two
    // varying parts are kept in the table.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // For the first case the parts give «En la base de datos, la columna RA_completa_Minima de
        // la tabla Descripciones_Fachadas, fila FC25.1, tiene 9, que no está entre 10 y 120.» and
        // then the closing line.
        expectRefused(c.sql, u"En la base de datos, %1, tiene %2.\r\nLa aplicación no se puede ejecutar."_s.arg(c.where, c.told));
    }
}

// The values of one level of a partition go together: one Null beside a value of its level would
// be offered or printed as 0.
TEST_F(DatabaseCheck, ALevelMissingOneOfItsValuesIsRefused)
{
    // Closes the sentence of the last problem. No entry here reaches the three problems that would
    // turn the notice into a list.
    const QString end = u".\r\nLa aplicación no se puede ejecutar."_s;
    // The reason added for a PV04, whose maximum level consists of four values: mass and RA of the
    // whole wall and of leaf H1. It follows a colon in the notice.
    const QString pv04 = u"el nivel máximo de un PV04 necesita la masa y el RA de la pared y de la hoja H1"_s;
    // As above for a PV05, where the leaf that counts is H2. The type decides which leaf columns
    // are looked at; a value in the columns of the other leaf asks for nothing.
    const QString pv05 = u"el nivel máximo de un PV05 necesita la masa y el RA de la pared y de la hoja H2"_s;
    // Each absent value is told on its own, with the name of a value of the level that is there.
    // Removing both H1 values of PV04.2 gives two sentences, and both point to
    // Masa_Pared_completa_Maximo. The third entry goes the other way: PV05.1 receives a leaf level
    // while its whole wall has none, so the wall's values are the ones asked for. A level without
    // any of its values is accepted, as the test of catalogues that start shows.
    expectEachRefused({
        {"a mass and no RA", u"UPDATE Descripciones_Part_vert SET RA_Pared_completa_Maximo = NULL WHERE Codigo_subtipos = 'PV01.4';"_s,
         u"En la base de datos, la columna RA_Pared_completa_Maximo de la tabla Descripciones_Part_vert, fila PV01.4, no "
         "tiene valor y Masa_Pared_completa_Maximo sí: el nivel máximo necesita su masa y su RA"_s + end},
        {"the whole wall of a PV04 without its decisive leaf",
         u"UPDATE Descripciones_Part_vert SET Masa_H1_Maxima = NULL, RA_H1_Maxima = NULL WHERE Codigo_subtipos = 'PV04.2';"_s,
         u"En la base de datos, la columna Masa_H1_Maxima de la tabla Descripciones_Part_vert, fila PV04.2, no tiene "
         "valor y Masa_Pared_completa_Maximo sí: "_s + pv04 + u"; la columna RA_H1_Maxima de la tabla "
         "Descripciones_Part_vert, fila PV04.2, no tiene valor y Masa_Pared_completa_Maximo sí: "_s + pv04 + end},
        {"the decisive leaf of a PV05 without the whole wall",
         u"UPDATE Descripciones_Part_vert SET Masa_H2_Maxima = 140, RA_H2_Maxima = 41 WHERE Codigo_subtipos = 'PV05.1';"_s,
         u"En la base de datos, la columna Masa_Pared_completa_Maximo de la tabla Descripciones_Part_vert, fila PV05.1, no "
         "tiene valor y Masa_H2_Maxima sí: "_s + pv05 + u"; la columna RA_Pared_completa_Maximo de la tabla "
         "Descripciones_Part_vert, fila PV05.1, no tiene valor y Masa_H2_Maxima sí: "_s + pv05 + end},
    });
}

// What SQLite cannot read in a replaced catalogue is told in Spanish, naming the table, without
// SQLite's own text or the query; and it is told at start-up, before any input.
TEST_F(DatabaseCheck, ATableSQLiteCannotReadIsNamedInSpanish)
{
    // Starts with the line break alone. The full stop is part of each expected sentence, because
    // these notices do not share the endings of the others.
    const QString end = u"\r\nLa aplicación no se puede ejecutar."_s;
    // json('{') raises an error when it is evaluated, not when the statement is prepared. A view
    // built on it opens without complaint and fails at the first row that takes that branch, so
    // rows have to be read to the end to find it. writable_schema lets the statements store a
    // definition that SQLite would not accept in an ordinary command, such as an unknown collation
    // or module. The name told is the one in the damage: es_ES, redondeo, RI_PL_Hori_antigua or
    // geopaquete. A table with a computed column gets no cause, as it is no view.
    expectEachRefused({
        {"a collation of another program on a column the queries compare",
         u"PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'Codigo_solucion_tipo TEXT COLLATE "
         "NOCASE', 'Codigo_solucion_tipo TEXT COLLATE es_ES') WHERE name = 'Descripciones_Fachadas';"_s,
         u"No se puede leer la tabla Descripciones_Fachadas de la base de datos: usa el orden de textos es_ES, que el "
         "programa no conoce."_s + end},
        {"a view that fails when its rows are read",
         u"ALTER TABLE RI_Diag RENAME TO RI_Diag_filas; CREATE VIEW RI_Diag AS SELECT Campo1, Campo2, "
         "CASE WHEN Campo1 = 'D' THEN json('{') ELSE Campo3 END AS Campo3, Campo4 FROM RI_Diag_filas;"_s,
         u"No se puede leer la tabla RI_Diag de la base de datos: es una vista que da un error al leerla."_s + end},
        {"a view that fails on the rows of one facade type only, in a column no number is read from",
         u"ALTER TABLE Descripciones_Fachadas RENAME TO Descripciones_Fachadas_filas; CREATE VIEW "
         "Descripciones_Fachadas AS SELECT ID, Codigo_solucion_tipo, CASE WHEN Codigo_solucion_tipo = 'FC05' THEN "
         "json('{') ELSE Hoja_Principal END AS Hoja_Principal, Hoja_Secundaria, temp, Codigo_subtipos, "
         "Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media, "
         "Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media FROM Descripciones_Fachadas_filas;"_s,
         u"No se puede leer la tabla Descripciones_Fachadas de la base de datos: es una vista que da un error al "
         "leerla."_s + end},
        {"a computed column of a table that fails on the rows of one roof type",
         u"ALTER TABLE Descripciones_Cubiertas ADD COLUMN nota TEXT AS (CASE WHEN Codigo_solucion_tipo = 'QB13' "
         "THEN json('{') END);"_s,
         u"No se puede leer la tabla Descripciones_Cubiertas de la base de datos."_s + end},
        {"a view with a function of another program",
         u"ALTER TABLE RI_Vert RENAME TO RI_Vert_filas; CREATE VIEW RI_Vert AS SELECT Campo1, Campo2, Campo3, Campo4, "
         "Campo5, Campo6, redondeo(Campo7) AS Campo7 FROM RI_Vert_filas;"_s,
         u"No se puede leer la tabla RI_Vert de la base de datos: usa la función redondeo, que el programa no "
         "conoce."_s + end},
        {"a view of a table that is gone",
         u"DROP TABLE RI_PL_Hori; CREATE VIEW RI_PL_Hori AS SELECT * FROM RI_PL_Hori_antigua;"_s,
         u"No se puede leer la tabla RI_PL_Hori de la base de datos: usa la tabla RI_PL_Hori_antigua, que no "
         "existe."_s + end},
        {"a virtual table of a module the program lacks in place of a table it reads",
         u"ALTER TABLE RI_Diag RENAME TO RI_Diag_filas; PRAGMA writable_schema = ON; INSERT INTO sqlite_master "
         "VALUES ('table', 'RI_Diag', 'RI_Diag', 0, 'CREATE VIRTUAL TABLE RI_Diag USING geopaquete(Campo1, Campo2, "
         "Campo3, Campo4)');"_s,
         u"No se puede leer la tabla RI_Diag de la base de datos: es una tabla virtual del módulo geopaquete, que el "
         "programa no conoce."_s + end},
    });
}

// A value that the queries take to stand for one row, held by several rows, is refused at start-up
// as well, naming the table, the columns and the value: the program would use one of the rows
// without a word.
TEST_F(DatabaseCheck, ADatabaseWithARepeatedCodeOrKeyIsRefusedBeforeAnyInput)
{
    // For the notices with one repeated value. Three of them make a list, whose ending the last
    // entry writes out.
    const QString end = u".\r\nLa aplicación no se puede ejecutar."_s;
    // Only the key has to agree: ('C', 'lho', 9, 9) repeats C / lho although its numbers are its
    // own. In the two tables of coverings several rows may share a key, and the problem is the
    // same combination twice under it. There the key depends on the facade: with F1H it includes
    // the facade's RA, as in lho / F1H / 40 / TIPO B, and with F2H it does not, so a copy that
    // differs only in that column is still a repetition.
    expectEachRefused({
        {"a second facade subtype under the same code",
         u"INSERT INTO Descripciones_Fachadas SELECT NULL, Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria, temp, "
         "Codigo_subtipos, 400, 420, 55, 56, 300, 320 FROM Descripciones_Fachadas WHERE Codigo_subtipos = 'FC25.1';"_s,
         u"En la base de datos, la tabla Descripciones_Fachadas tiene 2 filas con el código FC25.1 en la columna "
         "Codigo_subtipos"_s + end},
        {"a partition's code given to another", u"UPDATE Descripciones_Part_vert SET Codigo_subtipos = 'PV01.1' "
                                                "WHERE Codigo_subtipos IN ('PV01.2', 'PV01.3');"_s,
         u"En la base de datos, la tabla Descripciones_Part_vert tiene 3 filas con el código PV01.1 en la columna "
         "Codigo_subtipos"_s + end},
        {"the key of configurations C and D", u"INSERT INTO RI_Diag VALUES ('C', 'lho', 9, 9);"_s,
         u"En la base de datos, la tabla RI_Diag tiene 2 filas con la clave C / lho en las columnas Campo1 y Campo2"_s + end},
        {"the key of configuration B", u"INSERT INTO RI_Vert SELECT Campo1, Campo2, Campo3, 1, 2, 3, 4 FROM RI_Vert "
                                       "WHERE Campo1 = '45' AND Campo2 = 'ubc' AND Campo3 = 38;"_s,
         u"En la base de datos, la tabla RI_Vert tiene 2 filas con la clave 45 / ubc / 38 en las columnas Campo1, "
         "Campo2 y Campo3"_s + end},
        {"a combination listed twice for a single-leaf facade",
         u"INSERT INTO RI_PL_Hori SELECT * FROM RI_PL_Hori WHERE rowid = 5;"_s,
         u"En la base de datos, la tabla RI_PL_Hori tiene 2 filas con la misma combinación para la clave lho / F1H / "
         "40 / TIPO B de las columnas Campo1, Campo2, Campo3 y Campo4"_s + end},
        {"a two-leaf combination again under a facade key its query does not read",
         u"INSERT INTO RI_BC_Hori SELECT Campo1, Campo2, Campo3, '45', Campo5, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10 "
         "FROM RI_BC_Hori WHERE rowid = 1;"_s,
         u"En la base de datos, la tabla RI_BC_Hori tiene 2 filas con la misma combinación para la clave TC21 / lho / "
         "F2H / TIPO B de las columnas Campo1, Campo2, Campo3 y Campo5"_s + end},
        {"three, one a line",
         u"INSERT INTO RI_Diag SELECT * FROM RI_Diag WHERE Campo2 IN ('lho', 'ubc') AND Campo1 = 'C';"
         "INSERT INTO Descripciones_Cubiertas SELECT NULL, Codigo_solucion_tipo, Soportes_resistentes, Codigo_subtipos, "
         "m, RA, elem_constr FROM Descripciones_Cubiertas WHERE Codigo_subtipos = 'QB13.2';"_s,
         u"En la base de datos, estos valores están repetidos:\r\n• la tabla Descripciones_Cubiertas tiene 2 filas con "
         "el código QB13.2 en la columna Codigo_subtipos;\r\n• la tabla RI_Diag tiene 2 filas con la clave C / lho en "
         "las columnas Campo1 y Campo2;\r\n• la tabla RI_Diag tiene 2 filas con la clave C / ubc en las columnas Campo1 "
         "y Campo2.\r\n\r\nLa aplicación no se puede ejecutar."_s},
    });
}

// A catalogue with several kinds of problem is told them all in one notice, each kind as when
// alone, so that one start says everything to mend; a table that lacks a column is not read for
// the others.
TEST_F(DatabaseCheck, EveryKindOfProblemIsToldInOneNotice)
{
    // Each kind a paragraph of its own, and the end too.
    const QString end = u".\r\n\r\nLa aplicación no se puede ejecutar."_s;
    // Begins in lower case and without «En la base de datos», because it is used after «Además, ».
    // Its full stop comes from the ending it is joined to.
    const QString shared = u"la tabla Descripciones_Fachadas tiene 2 filas con el código FC05.1 en la columna Codigo_subtipos"_s;
    // The kinds come in a fixed order: what is absent, wrong values, columns that tell capitals
    // apart, repeated codes. The first paragraph names the database and the later ones start with
    // «Además». In the third entry RI_Diag also receives a second C / lho row, three values long
    // since its fourth column is gone, but that repetition is not expected in the notice. In the
    // second entry the shared code cannot tell its rows apart, so their places are given with it:
    // «filas nº 8 y 9 (FC05.1)».
    expectEachRefused({
        {"a wrong value and a shared code",
         u"UPDATE Descripciones_Cubiertas SET RA = 'x' WHERE Codigo_subtipos = 'QB01.2'; "
         "UPDATE Descripciones_Fachadas SET Codigo_subtipos = 'FC05.1' WHERE Codigo_subtipos = 'FC05.2';"_s,
         u"En la base de datos, la columna RA de la tabla Descripciones_Cubiertas, fila QB01.2, tiene el texto «x» "
         "donde se necesita un número entero.\r\n\r\nAdemás, "_s + shared + end},
        {"a shared code whose rows hold a text in Latin-1",
         u"UPDATE Descripciones_Fachadas SET Codigo_subtipos = 'FC05.1', Hoja_Principal = 'LP' || CAST(x'B7' AS TEXT) "
         "WHERE Codigo_subtipos IN ('FC05.1', 'FC05.2');"_s,
         u"En la base de datos, la columna Hoja_Principal de la tabla Descripciones_Fachadas, filas nº 8 y 9 (FC05.1), "
         "tiene el byte B7, que no es válido en UTF-8, en el texto «LP[B7]».\r\nGuarde los textos de la base "
         "de datos en UTF-8.\r\n\r\nAdemás, "_s + shared + end},
        {"a missing column, a wrong value elsewhere, and a repeated key in the table that lacks the column",
         u"ALTER TABLE RI_Diag DROP COLUMN Campo4; INSERT INTO RI_Diag VALUES ('C', 'lho', 9); "
         "UPDATE Descripciones_Part_hori SET temp = 'ubc' || CAST(x'B7' AS TEXT) WHERE Codigo_subtipos = 'PH01.2';"_s,
         u"A la base de datos le falta la columna Campo4 de la tabla RI_Diag.\r\n\r\nAdemás, la columna temp de la tabla "
         "Descripciones_Part_hori, fila PH01.2, tiene el byte B7, que no es válido en UTF-8, en el texto «ubc[B7]», y el "
         "código «ubc·», que no es un tipo de forjado del programa (lho, ubc o ubh).\r\nGuarde los textos de la base de datos en UTF-8.\r\n\r\nLa aplicación no se puede ejecutar."_s},
        {"every kind at once, each problem named",
         u"ALTER TABLE RI_Diag DROP COLUMN Campo4; ALTER TABLE Descripciones_Cubiertas DROP COLUMN RA; "
         "DROP TABLE RI_Vert; UPDATE Descripciones_Fachadas SET RA_completa_Media = 'x' WHERE Codigo_solucion_tipo = "
         "'FC05'; CREATE TABLE copia AS SELECT * FROM Descripciones_Medianerias; DROP TABLE Descripciones_Medianerias; "
         "ALTER TABLE copia RENAME TO Descripciones_Medianerias; "
         "UPDATE Descripciones_Medianerias SET Codigo_subtipos = 'ME01.1' WHERE Codigo_subtipos = 'ME01.2'; "
         "UPDATE Descripciones_Part_vert SET Codigo_subtipos = 'PV01.1' WHERE Codigo_subtipos = 'PV01.2'; "
         "UPDATE Descripciones_Part_hori SET Codigo_subtipos = 'PH01.1' WHERE Codigo_subtipos = 'PH01.2';"_s,
         u"A la base de datos le faltan:\r\n• la columna RA de la tabla Descripciones_Cubiertas;\r\n• la tabla "
         "RI_Vert;\r\n• la columna Campo4 de la tabla RI_Diag.\r\n\r\nAdemás, la columna RA_completa_Media de la tabla "
         "Descripciones_Fachadas, filas FC05.1, FC05.2, FC05.3 y FC05.4, tiene el texto «x» donde se necesita un número "
         "entero.\r\n\r\nAdemás, las columnas Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria y Codigo_subtipos de "
         "la tabla Descripciones_Medianerias distinguen mayúsculas de minúsculas al comparar sus textos, que el programa "
         "compara sin distinguirlas (COLLATE NOCASE).\r\n\r\nAdemás, estos valores están repetidos:\r\n• la tabla "
         "Descripciones_Medianerias tiene 2 filas con el código ME01.1 en la columna Codigo_subtipos;\r\n• la tabla "
         "Descripciones_Part_hori tiene 2 filas con el código PH01.1 en la columna Codigo_subtipos;\r\n• la tabla "
         "Descripciones_Part_vert tiene 2 filas con el código PV01.1 en la columna Codigo_subtipos"_s + end},
    });
}

// Rows that the chooser's lists show as one choice: the user could never choose which of them the
// design takes, whatever a requirement keeps in the lists. Their codes are named.
TEST_F(DatabaseCheck, RowsTheListsShowAsOneChoiceAreRefusedNamingBothCodes)
{
    // Each entry yields one paragraph, so the closing sentence follows on the next line.
    const QString end = u".\r\nLa aplicación no se puede ejecutar."_s;
    // In the indicative, for rows that are alike as they are stored now. Rows that become alike
    // only after the user follows the notice are told with «mostrarían» and «una vez guardadas
    // como pide este aviso».
    const QString oneChoice = u": las listas las muestran como una sola opción"_s;
    // The columns named are those that the lists of the type show, and the others do not count.
    // FC04 lists one leaf, so a second leaf does not tell FC04.3 apart; FC05 lists two leaves but
    // no fixing; a base slab is known by its structure alone, even across PH01 and PH02. Mass and
    // RA never keep two rows apart, as the roof with 470 and 60 shows. Codes are told in their own
    // order, QB01.0 before QB01.1 although it was added last, and where capitals differ the text
    // of the first code is quoted.
    expectEachRefused({
        {"a single-leaf facade, whose second leaf no list shows",
         u"INSERT INTO Descripciones_Fachadas SELECT 100, Codigo_solucion_tipo, Hoja_Principal, 'LH(7-9)', temp, 'FC04.3', "
         "Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media, Masa_Hoja_Principal_Minima, "
         "Masa_Hoja_Principal_Media FROM Descripciones_Fachadas WHERE Codigo_subtipos = 'FC04.1';"_s,
         u"En la base de datos, la tabla Descripciones_Fachadas tiene las filas FC04.1 y FC04.3 con FC04 / LP(24-28) en "
         "las columnas Codigo_solucion_tipo y Hoja_Principal"_s + oneChoice + end},
        {"a two-leaf facade with a cladding fixing its type does not list",
         u"INSERT INTO Descripciones_Fachadas SELECT 100, Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria, 'Anclado', "
         "'FC05.5', Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media, "
         "Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media FROM Descripciones_Fachadas WHERE Codigo_subtipos = 'FC05.1';"_s,
         u"En la base de datos, la tabla Descripciones_Fachadas tiene las filas FC05.1 y FC05.5 con FC05 / LP(11,5-13) / "
         "LH(7-9) en las columnas Codigo_solucion_tipo, Hoja_Principal y Hoja_Secundaria"_s + oneChoice + end},
        {"a roof whose code comes first and reaches no further, as the page takes roofs in code order",
         u"INSERT INTO Descripciones_Cubiertas VALUES (23, 'QB01', 'Forjado unidireccional con bovedilla cerámica', "
         "'QB01.0', 400, 50, 'TC21');"_s,
         u"En la base de datos, la tabla Descripciones_Cubiertas tiene las filas QB01.0 y QB01.1 con QB01 / Forjado "
         "unidireccional con bovedilla cerámica en las columnas Codigo_solucion_tipo y Soportes_resistentes"_s
             + oneChoice + end},
        {"a slab structure, which the page takes whatever its type and whatever kept it in the list",
         u"INSERT INTO Descripciones_Part_hori VALUES (8, 'PH02', 'Losa maciza de hormigón armado, canto 20', 'PH02.1', "
         "450, 57, 75, 'ubh');"_s,
         u"En la base de datos, la tabla Descripciones_Part_hori tiene las filas PH01.6 y PH02.1 con Losa maciza de "
         "hormigón armado, canto 20 en la columna Soportes_resistentes"_s + oneChoice + end},
        {"a leaf written in other capitals, as the lists compare it",
         u"INSERT INTO Descripciones_Part_vert SELECT 30, Codigo_solucion_tipo, 'lh(>=10)', H2, H3, 'PV01.6', "
         "Masa_Pared_completa_Minima, Masa_Pared_completa_Media, Masa_Pared_completa_Maximo, RA_Pared_completa_Minima, "
         "RA_Pared_completa_Media, RA_Pared_completa_Maximo, Masa_H1_Minima, Masa_H1_Media, Masa_H1_Maxima, RA_H1_Minima, "
         "RA_H1_Media, RA_H1_Maxima, Masa_H2_Minima, Masa_H2_Media, Masa_H2_Maxima, RA_H2_Minima, RA_H2_Media, "
         "RA_H2_Maxima FROM Descripciones_Part_vert WHERE Codigo_subtipos = 'PV01.4';"_s,
         u"En la base de datos, la tabla Descripciones_Part_vert tiene las filas PV01.4 y PV01.6 con PV01 / LH(>=10) en "
         "las columnas Codigo_solucion_tipo y H1"_s + oneChoice + end},
        {"a PV04 whose later twin reaches as far on its decisive leaf",
         u"INSERT INTO Descripciones_Part_vert SELECT 30, Codigo_solucion_tipo, H1, H2, H3, 'PV04.5', 300, 330, NULL, 58, 60, "
         "NULL, 205, 225, NULL, 40, 42, NULL, Masa_H2_Minima, Masa_H2_Media, NULL, RA_H2_Minima, RA_H2_Media, NULL FROM "
         "Descripciones_Part_vert WHERE Codigo_subtipos = 'PV04.2';"_s,
         u"En la base de datos, la tabla Descripciones_Part_vert tiene las filas PV04.2 y PV04.5 con PV04 / LP(11,5-13) / "
         "LH(7-9) en las columnas Codigo_solucion_tipo, H1 y H2"_s + oneChoice + end},
        {"a wall against the ground of type 3, listed by both leaves",
         u"INSERT INTO Descripciones_Muros_Cto_Terreno VALUES (6, 'MT 03', 'LP(24-28)', 'LH(7-9)', 'MT03.3', 300, 330, 56, 57);"_s,
         u"En la base de datos, la tabla Descripciones_Muros_Cto_Terreno tiene las filas MT03.1 y MT03.3 con MT 03 / "
         "LP(24-28) / LH(7-9) en las columnas Codigo_solucion_tipo, HP y HI"_s + oneChoice + end},
        {"three twins, each but the last hidden by the next",
         u"INSERT INTO Descripciones_Part_vert SELECT ID + 30, Codigo_solucion_tipo, H1, H2, H3, 'PV02.6', "
         "Masa_Pared_completa_Minima, Masa_Pared_completa_Media, Masa_Pared_completa_Maximo, RA_Pared_completa_Minima, "
         "RA_Pared_completa_Media, RA_Pared_completa_Maximo, Masa_H1_Minima, Masa_H1_Media, Masa_H1_Maxima, RA_H1_Minima, "
         "RA_H1_Media, RA_H1_Maxima, Masa_H2_Minima, Masa_H2_Media, Masa_H2_Maxima, RA_H2_Minima, RA_H2_Media, "
         "RA_H2_Maxima FROM Descripciones_Part_vert WHERE Codigo_subtipos = 'PV02.2'; "
         "INSERT INTO Descripciones_Part_vert SELECT ID + 1, Codigo_solucion_tipo, H1, H2, H3, 'PV02.7', "
         "Masa_Pared_completa_Minima, Masa_Pared_completa_Media, Masa_Pared_completa_Maximo, RA_Pared_completa_Minima, "
         "RA_Pared_completa_Media, RA_Pared_completa_Maximo, Masa_H1_Minima, Masa_H1_Media, Masa_H1_Maxima, RA_H1_Minima, "
         "RA_H1_Media, RA_H1_Maxima, Masa_H2_Minima, Masa_H2_Media, Masa_H2_Maxima, RA_H2_Minima, RA_H2_Media, "
         "RA_H2_Maxima FROM Descripciones_Part_vert WHERE Codigo_subtipos = 'PV02.6';"_s,
         u"En la base de datos, la tabla Descripciones_Part_vert tiene las filas PV02.2, PV02.6 y PV02.7 con PV02 / "
         "LM(11,5-13) en las columnas Codigo_solucion_tipo y H1"_s + oneChoice + end},
        {"a roof whose twin reaches further, listed alone where a requirement asks for it",
         u"INSERT INTO Descripciones_Cubiertas VALUES (23, 'QB01', 'Forjado unidireccional con bovedilla cerámica', "
         "'QB01.0', 470, 60, 'TC21');"_s,
         u"En la base de datos, la tabla Descripciones_Cubiertas tiene las filas QB01.0 y QB01.1 con QB01 / Forjado "
         "unidireccional con bovedilla cerámica en las columnas Codigo_solucion_tipo y Soportes_resistentes"_s
             + oneChoice + end},
    });
}

// A text that is not UTF-8 is read as the Windows programs that write such catalogues wrote it: its
// quotes, dashes and ellipsis in the bytes 80 to 9F keep two rows apart, and only the bytes are told.
// The five bytes Windows leaves undefined spell nothing, as before.
TEST_F(DatabaseCheck, ATextWrittenByWindowsIsReadAsWindowsWroteIt)
{
    // The advice for the first two entries. The third adds a sentence to it about bytes that are
    // no letter at all, so it spells out its whole text.
    const QString utf8 = u".\r\nGuarde los textos de la base de datos en UTF-8.\r\n\r\nLa aplicación no se puede ejecutar."_s;
    // The expected texts prove how the bytes were read. If the quotes 93 and 94 counted for
    // nothing, the two slabs would read alike and a second paragraph would follow; there is none.
    // The same goes for 85 after a leaf. Byte 81 does count for nothing, so «LH(7-9)» with it
    // becomes the leaf of PV01.2, and the notice says that the two rows would be one choice.
    expectEachRefused({
        {"a slab in Word's quotes beside the same slab without them",
         u"UPDATE Descripciones_Part_hori SET Soportes_resistentes = 'Forjado ' || CAST(x'93' AS TEXT) || 'Ceramitec' || "
         "CAST(x'94' AS TEXT) || ' con bovedilla cer' || CAST(x'E1' AS TEXT) || 'mica, canto 25+5' WHERE Codigo_subtipos = "
         "'PH01.1'; UPDATE Descripciones_Part_hori SET Soportes_resistentes = 'Forjado Ceramitec con bovedilla cerámica, "
         "canto 25+5' WHERE Codigo_subtipos = 'PH01.2';"_s,
         u"En la base de datos, la columna Soportes_resistentes de la tabla Descripciones_Part_hori, fila PH01.1, tiene "
         "los bytes 93, 94 y E1, que no son válidos en UTF-8, en el texto «Forjado [93]Ceramitec[94] con bovedilla "
         "cer[E1]mica, canto 25+5»"_s + utf8},
        {"a leaf with Windows' ellipsis beside the same leaf without it",
         u"UPDATE Descripciones_Part_vert SET H1 = 'LH(7-9)' || CAST(x'85' AS TEXT) WHERE Codigo_subtipos = 'PV01.1';"_s,
         u"En la base de datos, la columna H1 de la tabla Descripciones_Part_vert, fila PV01.1, tiene el byte 85, que no "
         "es válido en UTF-8, en el texto «LH(7-9)[85]»"_s + utf8},
        {"a leaf with a byte Windows leaves undefined, which spells nothing",
         u"UPDATE Descripciones_Part_vert SET H1 = 'LH(7-9)' || CAST(x'81' AS TEXT) WHERE Codigo_subtipos = 'PV01.1';"_s,
         u"En la base de datos, la columna H1 de la tabla Descripciones_Part_vert, fila PV01.1, tiene el byte 81, que no "
         "es válido en UTF-8, en el texto «LH(7-9)[81]».\r\nGuarde los textos de la base de datos en UTF-8. Los bytes "
         "81, 8D, 8F, 90 y 9D no son ninguna letra, tampoco en Windows-1252: quítelos, o escriba en su lugar la letra que "
         "faltaba.\r\n\r\n"
         "Además, la tabla Descripciones_Part_vert tiene las filas PV01.1 y PV01.2 con PV01 / LH(7-9) en las columnas "
         "Codigo_solucion_tipo y H1 una vez guardadas como pide este aviso: las listas las mostrarían como una sola "
         "opción.\r\n\r\nLa aplicación no se puede ejecutar."_s},
    });
}

// Every row enters the checks of the lists and of the lengths as it will be once mended as the notice
// asks: a solution-type code with a hidden character, a blank or in UTF-16, a row without a subtype
// code, a BLOB that holds a text in UTF-16. The rows it would then read alike with are told at once,
// and a row whose code another shares up to case is named by its place as well.
TEST_F(DatabaseCheck, EveryRowIsCheckedAsItWillBeOnceMended)
{
    // Turns a text into the hexadecimal digits of its UTF-16 bytes, ready to stand in an SQL
    // literal x'...'. «PV01» becomes 5000560030003100, low byte first and without a mark.
    const auto utf16 = [](const QString &text) {
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        // The digits are plain ASCII, so reading them as Latin-1 is exact; the statement itself
        // never holds the raw bytes, which contain NULs.
        return QString::fromLatin1(QByteArray(encoder(text)).toHex());
    };
    // %1 takes an SQL expression and not a bare text, so the cases can join characters or cast
    // bytes. The statement also gives PV01.1 the leaf of PV01.2: from then on the type code alone
    // keeps the two rows apart, and they read alike once it is mended.
    const QString type = u"UPDATE Descripciones_Part_vert SET Codigo_solucion_tipo = %1, H1 = 'LH(7-9)' WHERE Codigo_subtipos = "
                         "'PV01.1';"_s;
    // Expected in nearly every case about a damaged type code. It appears only when the code was
    // mended before the rows were compared, since as stored the two codes differ.
    const QString alike = u"la tabla Descripciones_Part_vert tiene las filas PV01.1 y PV01.2 con PV01 / LH(7-9) en las columnas "
                          "Codigo_solucion_tipo y H1 una vez guardadas como pide este aviso: las listas las mostrarían como "
                          "una sola opción"_s;
    // Adds a copy of PV01.2 under another ID, with the expression %1 as its subtype code. Its type
    // and leaf are those of PV01.2, so the two are one choice whatever the code is.
    const QString copy = u"INSERT INTO Descripciones_Part_vert SELECT 30, Codigo_solucion_tipo, H1, H2, H3, %1, "
                         "Masa_Pared_completa_Minima, Masa_Pared_completa_Media, Masa_Pared_completa_Maximo, "
                         "RA_Pared_completa_Minima, RA_Pared_completa_Media, RA_Pared_completa_Maximo, Masa_H1_Minima, "
                         "Masa_H1_Media, Masa_H1_Maxima, RA_H1_Minima, RA_H1_Media, RA_H1_Maxima, Masa_H2_Minima, "
                         "Masa_H2_Media, Masa_H2_Maxima, RA_H2_Minima, RA_H2_Media, RA_H2_Maxima FROM Descripciones_Part_vert "
                         "WHERE Codigo_subtipos = 'PV01.2';"_s;
    // Four repetitions of 55 characters, less the blank at the end, make 219. The blank is trimmed
    // because a text that ends in one would be reported for that too, and the case is about the
    // length alone.
    const QString longLeaf = QString(u"Fábrica de ladrillo hueco doble, recibida con mortero; "_s).repeated(4).trimmed();
    // Each case crosses two checks: the damage of one column has to be seen through for the other
    // check to work. With a soft hyphen in «PV01» the row still counts as a PV01, so its absent
    // leaf is asked for and its overlong one is measured. 'pv02.4' beside PV02.4 is a code another
    // row shares up to capitals, so the row is named by its place with the code in brackets.
    const struct
    {
        const char *what;
        QString sql;
        // Several parts may be expected and their order is not checked. What else the notice says
        // is left open, for instance that the copied table lost its collation.
        QStringList told; // parts of the notice
    } cases[] = {
        {"a type code with a soft hyphen", type.arg(u"'PV' || char(173) || '01'"_s), {alike}},
        {"a type code with a zero-width space", type.arg(u"'PV01' || char(8203)"_s), {alike}},
        {"a type code after a byte-order mark", type.arg(u"char(65279) || 'PV01'"_s), {alike}},
        {"a type code with a no-break space at its end", type.arg(u"'PV01' || char(160)"_s), {alike}},
        {"a type code with a blank at its end", type.arg(u"'PV01 '"_s), {alike}},
        {"a type code in other capitals in a column that tells them apart",
         u"CREATE TABLE copia AS SELECT * FROM Descripciones_Part_vert; DROP TABLE Descripciones_Part_vert; ALTER TABLE "
         "copia RENAME TO Descripciones_Part_vert;"_s + type.arg(u"'pv01'"_s),
         {u"la tabla Descripciones_Part_vert tiene las filas PV01.1 y PV01.2 con pv01 / LH(7-9) en las columnas "
          "Codigo_solucion_tipo y H1 una vez guardadas como pide este aviso: las listas las mostrarían como una sola "
          "opción"_s}},
        {"a type code in UTF-16", type.arg(u"CAST(x'%1' AS TEXT)"_s.arg(utf16(u"PV01"_s))),
         {u"fila PV01.1, tiene el texto «PV01» guardado en UTF-16, no en UTF-8"_s, alike}},
        {"a type code in UTF-16 with a tab, and the leaf with a no-break space and a blank at its end",
         u"UPDATE Descripciones_Part_vert SET Codigo_solucion_tipo = CAST(x'%1' AS TEXT), H1 = 'LH(7-9)' || char(160) || ' ' "
         "WHERE Codigo_subtipos = 'PV01.1';"_s.arg(utf16(u"PV01\t"_s)),
         {u"tiene el texto «PV01[U+0009]» guardado en UTF-16, no en UTF-8, y un tabulador al final del texto «PV01»"_s, alike}},
        {"a row without a subtype code, named by its place", copy.arg(u"NULL"_s),
         {u"la columna Codigo_subtipos de la tabla Descripciones_Part_vert, fila nº 23, no tiene valor donde se necesita un "
          "texto"_s,
          u"la tabla Descripciones_Part_vert tiene las filas PV01.2 y nº 23 con PV01 / LH(7-9) en las columnas "
          "Codigo_solucion_tipo y H1 una vez guardadas como pide este aviso"_s}},
        {"a leaf as a BLOB that holds UTF-16",
         u"UPDATE Descripciones_Part_vert SET H1 = CAST(x'%1' AS BLOB) WHERE Codigo_subtipos = 'PV01.1';"_s.arg(
             utf16(u"LH(7-9)"_s)),
         {u"la columna H1 de la tabla Descripciones_Part_vert, fila PV01.1, tiene el texto «LH(7-9)» guardado como BLOB "
          "(datos binarios), en UTF-16, no en UTF-8.\r\nGuarde los textos de la base de datos en UTF-8. Guarde cada valor "
          "de la base de datos como texto o como número, no como BLOB."_s,
          alike}},
        {"a code another row holds in other capitals, named by its place",
         u"UPDATE Descripciones_Part_vert SET Codigo_subtipos = 'pv02.4', H1 = 'LP(11,5-13) + LP(11,5-13)' || char(9) "
         "WHERE Codigo_subtipos = 'PV02.5';"_s,
         {u"la columna H1 de la tabla Descripciones_Part_vert, fila nº 10 (pv02.4), tiene un tabulador al final"_s}},
        {"a leaf missing in a row whose type code has a soft hyphen, where its type lists it",
         u"UPDATE Descripciones_Part_vert SET Codigo_solucion_tipo = 'PV' || char(173) || '01', H1 = NULL WHERE "
         "Codigo_subtipos = 'PV01.1';"_s,
         {u"la columna H1 de la tabla Descripciones_Part_vert, fila PV01.1, no tiene valor donde se necesita un texto para "
          "las listas de su tipo de solución"_s}},
        {"a leaf too long in a row whose type code has a soft hyphen",
         u"UPDATE Descripciones_Part_vert SET Codigo_solucion_tipo = 'PV' || char(173) || '01', H1 = '%1' WHERE "
         "Codigo_subtipos = 'PV01.1';"_s.arg(longLeaf),
         {u"la fila PV01.1 de la tabla Descripciones_Part_vert da en H1 el texto «%1»"_s.arg(longLeaf)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // One start for each case; the parts are then searched for in the same text.
        const QString notice = refusalOf(c.sql);
        // A part that is absent does not stop the loop, so a failure lists every part that was not
        // found, each with the whole notice beside it.
        for (const QString &part : c.told)
            EXPECT_TRUE(notice.contains(part)) << part.toStdString() << "\n" << notice.toStdString();
    }
}

// Bytes of UTF-8's shape with a surrogate inside, a sign past U+FFFF written in two halves as a Java
// tool writes it or half a sign a UTF-16 tool left, are broken UTF-8, not a Windows text: told as
// bytes, with what to do. The other checks read two halves together as the sign the maker will
// write whole, half a sign alone as none. Java's NUL (C0 80) is told as the NUL it stands for, to
// be taken out, never as Windows' «À€».
TEST_F(DatabaseCheck, HalvesOfASignAndJavasNulAreToldAsWhatTheyStandFor)
{
    // Advice for halves of a sign. It stands alone when a text has no other wrong bytes; where
    // there are some, the advice about UTF-8 comes before it on the same line.
    const QString half = u".\r\nEscriba entero cada signo partido en mitades (un emoji, por ejemplo), o quítelo.\r\n\r\n"
                         "La aplicación no se puede ejecutar."_s;
    // Each entry damages one text, so each notice starts with this sentence.
    const QString in = u"En la base de datos, la columna "_s;
    // ED A0 BD and ED B8 80 are the surrogates D83D and DE00 in the shape of UTF-8. Together they
    // give 0x10000 + 0x3D × 0x400 + 0x200 = U+1F600, and the notice tells that sign. A half alone
    // names no sign and is left out of the text when the other checks read it. Wrong bytes that
    // touch are told as one group, so 94 and the half after it appear as «94 ED B8 80», while 93
    // at the other end of the leaf stands apart.
    expectEachRefused({
        {"a sign in two halves after a leaf and a blank",
         u"UPDATE Descripciones_Fachadas SET Hoja_Principal = 'LP(24-28) ' || CAST(x'EDA0BDEDB880' AS TEXT) || ' macizo' "
         "WHERE Codigo_subtipos = 'FC04.1';"_s,
         in + u"Hoja_Principal de la tabla Descripciones_Fachadas, fila FC04.1, tiene los bytes ED A0 BD ED B8 80, las "
              "dos mitades de un signo, U+1F600, tal como lo escribe Java, en el texto «LP(24-28) [ED A0 BD ED B8 80] "
              "macizo»"_s + half},
        {"half a sign at the end of a leaf",
         u"UPDATE Descripciones_Part_vert SET H1 = H1 || CAST(x'EDA0BE' AS TEXT) WHERE Codigo_subtipos = 'PV02.4';"_s,
         in + u"H1 de la tabla Descripciones_Part_vert, fila PV02.4, tiene los bytes ED A0 BE, la mitad de un signo tal "
              "como la escribe UTF-16, en el texto «LP(24-28)[ED A0 BE]»"_s + half},
        {"half a sign and Windows' quotes, each told what to do",
         u"UPDATE Descripciones_Part_vert SET H1 = CAST(x'93' AS TEXT) || H1 || CAST(x'94EDB880' AS TEXT) WHERE "
         "Codigo_subtipos = 'PV02.4';"_s,
         in + u"H1 de la tabla Descripciones_Part_vert, fila PV02.4, tiene los bytes 93 y 94 ED B8 80, que no son "
              "válidos en UTF-8, en el texto «[93]LP(24-28)[94 ED B8 80]».\r\nGuarde los textos de la base de datos en "
              "UTF-8. Escriba entero cada signo partido en mitades (un emoji, por ejemplo), o quítelo.\r\n\r\nLa aplicación no "
              "se puede ejecutar."_s},
        {"a brick in two halves, which the report cannot draw once written whole",
         u"UPDATE Descripciones_Fachadas SET Hoja_Principal = 'LP(24-28) ' || CAST(x'EDA0BEEDB7B1' AS TEXT) WHERE "
         "Codigo_subtipos = 'FC04.1';"_s,
         in + u"Hoja_Principal de la tabla Descripciones_Fachadas, fila FC04.1, tiene los bytes ED A0 BE ED B7 B1, las "
              "dos mitades de un signo, U+1F9F1, tal como lo escribe Java, en el texto «LP(24-28) [ED A0 BE ED B7 B1]».\r\n"
              "Escriba entero cada signo partido en mitades (un emoji, por ejemplo), o quítelo.\r\n\r\nAdemás, la fila "
              "FC04.1 de la tabla Descripciones_Fachadas da en Hoja_Principal el texto «LP(24-28) \U0001F9F1», con el signo "
              "«\U0001F9F1», U+1F9F1, que no tiene ningún tipo de letra de este equipo: se imprimiría como un recuadro vacío "
              "en la casilla «Composición» de la página «Fachadas» del informe (página 2 para la primera fachada, y dos "
              "páginas después para cada fachada más) y en la casilla «Tipo de elemento (composición)» de la ficha DB HR "
              "«Aislamiento acústico a ruido aéreo exterior · fachadas».\r\nCambie esos signos por letras o signos que el "
              "informe tenga, o quítelos.\r\n\r\nLa aplicación no se puede ejecutar."_s},
        {"Java's NUL after a leaf",
         u"UPDATE Descripciones_Part_vert SET H1 = H1 || CAST(x'C080' AS TEXT) WHERE Codigo_subtipos = 'PV02.4';"_s,
         in + u"H1 de la tabla Descripciones_Part_vert, fila PV02.4, tiene los bytes C0 80, un carácter nulo (U+0000) tal "
              "como lo escribe Java, en el texto «LP(24-28)[C0 80]».\r\nQuite de los textos los caracteres nulos "
              "(U+0000): no son ninguna letra.\r\n\r\nLa aplicación no se puede ejecutar."_s},
    });
}

// A catalogue saved by SQLite in UTF-16 is read as any other. Half a sign in one of its texts, which
// SQLite's own functions do not give back as it is, is told as that text's problem, not as a column
// that compares with regard to case.
TEST_F(DatabaseCheck, ACatalogueInUtf16IsReadAsAnyOther)
{
    // The sample, row by row, into a database SQLite keeps in UTF-16.
    const auto inUtf16 = [this](const QString &sql) {
        // The statements are applied while the copy is still in UTF-8. A byte sequence meant for
        // UTF-16 has to be written after the conversion, as the second half of this test does.
        sampleChangedBy(sql);
        // Built beside the final file, so that the rename further down stays within one folder.
        const QString utf16 = database() + u".utf16"_s;
        QFile::remove(utf16);
        QString copy = u"PRAGMA encoding = 'UTF-16le'; BEGIN;"_s;
        sqlite3 *handle = nullptr;
        // Opened for reading only: the conversion takes the schema and the rows from this file and
        // must not change it. The assertion returns from the lambda, which is why the calls below
        // are wrapped in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(sqlite3_open_v2(database().toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        // Runs a query and hands each row to the callback. The callback must take what it needs at
        // once, because the statement moves on after it and is gone when this lambda returns.
        const auto each = [handle](const QString &query, const std::function<void(sqlite3_stmt *)> &row) {
            sqlite3_stmt *stmt = nullptr;
            sqlite3_prepare_v2(handle, query.toUtf8().constData(), -1, &stmt, nullptr);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                row(stmt);
            // Needed before the next query and above all before the connection is closed:
            // sqlite3_close() refuses while a statement is still unfinished.
            sqlite3_finalize(stmt);
        };
        // SQLite's pointer is valid until the next step, so the text is copied into a QString
        // here. sqlite3_column_text() gives UTF-8 whatever the encoding of the file.
        const auto text = [](sqlite3_stmt *stmt, int i) {
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)));
        };
        // Filled while the schema is read and used afterwards for the rows, so that every table
        // exists in the script before the first INSERT.
        QStringList tables;
        // The comparison type = 'index' gives 0 for tables and 1 for indexes, so indexes come
        // last; one placed before its table could not be created. Indexes that SQLite makes by
        // itself have no statement of their own and are left out by IS NOT NULL.
        each(u"SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY type = 'index'"_s, [&](sqlite3_stmt *stmt) {
            copy += text(stmt, 2) + u";\n"_s;
            // Indexes are rebuilt from their statement alone; only tables have rows that need to
            // be copied.
            if (text(stmt, 0) == u"table"_s)
                tables << text(stmt, 1);
        });
        for (const QString &table : tables) {
            // One quote("column") for each column in the order of the table, which is the order in
            // which the INSERT without a column list expects its values.
            QStringList quoted;
            each(u"SELECT name FROM pragma_table_info('%1')"_s.arg(table),
                 [&](sqlite3_stmt *stmt) { quoted << u"quote(\"%1\")"_s.arg(text(stmt, 0)); });
            // Lets SQLite write the statements. For a table with columns a and b the query joins
            // INSERT INTO "t" VALUES (, quote("a"), a comma, quote("b") and );, which gives one
            // finished line for each row. quote() doubles the apostrophes in a text, writes Null
            // as NULL and a BLOB as x'...', so values come back with the kind they had.
            each(u"SELECT 'INSERT INTO \"%1\" VALUES (' || %2 || ');' FROM \"%1\""_s.arg(table, quoted.join(u" || ', ' || "_s)),
                 [&](sqlite3_stmt *stmt) { copy += text(stmt, 0) + u"\n"_s; });
        }
        // Closed before the file is removed below, which some systems refuse while it is open.
        sqlite3_close(handle);
        // Encoding, schema, rows and indexes are run as one script. COMMIT ends the transaction
        // opened at its start; without it nothing of the script would remain in the file.
        writeDatabase(utf16, copy + u"COMMIT;"_s);
        ASSERT_TRUE(QFile::remove(database()));
        // QFile::rename() does not replace an existing file, so the UTF-8 copy was removed just
        // before.
        ASSERT_TRUE(QFile::rename(utf16, database()));
        // Replaces the context made by sampleChangedBy() before the conversion, so that each start
        // works with a context that was made after the final file was in place.
        ctx = std::make_unique<AppContext>();
    };
    // A failure inside the lambda would otherwise leave the UTF-8 copy in place, and the start
    // below would succeed without having tried UTF-16 at all.
    ASSERT_NO_FATAL_FAILURE(inUtf16(QString()));
    EXPECT_TRUE(start());
    // Shows that the start reached the first form, so the check found nothing to tell in a sound
    // catalogue that differs only in its encoding.
    EXPECT_NE(ctx->form1, nullptr);

    // Half a sign, as a UTF-16 tool leaves it: its own units, read back by SQLite as an encoded surrogate.
    ASSERT_NO_FATAL_FAILURE(inUtf16(QString()));
    // In this file a cast to TEXT takes the bytes as UTF-16, low byte first, so x'3DD8' is the
    // single unit D83D. Read back as UTF-8 it becomes ED A0 BD, the bytes that the notice quotes
    // although the file never held them.
    writeDatabase(database(), u"UPDATE Descripciones_Part_vert SET H1 = 'LH(7-9)' || CAST(x'3DD8' AS TEXT) WHERE "
                              "Codigo_subtipos = 'PV01.1';"_s);
    // The database was changed after the conversion had already made its context; the start gets a
    // new one, as in the other tests.
    ctx = std::make_unique<AppContext>();
    modal.reply(u"ok"_s);
    EXPECT_FALSE(start());
    ASSERT_NE(ctx->form4, nullptr);
    // Two paragraphs are expected. The half sign is left out when the rows are compared, so the
    // leaf of PV01.1 reads «LH(7-9)» like that of PV01.2, and the two become one choice once
    // mended. No paragraph about capitals may appear, since the columns kept their collation in
    // the copied schema.
    EXPECT_EQ(ctx->form4->Avisos_Texto.toStdString(),
              u"En la base de datos, la columna H1 de la tabla Descripciones_Part_vert, fila PV01.1, tiene los bytes ED A0 "
              "BD, la mitad de un signo tal como la escribe UTF-16, en el texto «LH(7-9)[ED A0 BD]».\r\nEscriba entero "
              "cada signo partido en mitades (un emoji, por ejemplo), o quítelo.\r\n\r\nAdemás, la tabla "
              "Descripciones_Part_vert tiene las filas PV01.1 y PV01.2 con PV01 / LH(7-9) en las columnas "
              "Codigo_solucion_tipo y H1 una vez guardadas como pide este aviso: las listas las mostrarían como una sola "
              "opción.\r\n\r\nLa aplicación no se puede ejecutar."_s.toStdString());
}

// Rows that will share a code or key once saved as the notice asks (its hidden characters out, its
// blanks at the ends out, in UTF-8, compared without regard to case) are told as repeated in the first
// notice, with what makes them so: one round mends the catalogue.
TEST_F(DatabaseCheck, RowsThatShareACodeOnceMendedAreToldAtOnce)
{
    // Gives the hexadecimal digits for an SQL literal, low byte first. «FC05.1» becomes
    // 4600430030003500 followed by 2E003100.
    const auto utf16 = [](const QString &text) {
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        return QString::fromLatin1(QByteArray(encoder(text)).toHex());
    };
    // Copies the row of FC05.1 under ID 100, with the expression %1 in place of its code. All the
    // rest is equal, so the code is the only thing that keeps the copy from being the same subtype
    // twice.
    const QString pasted = u"INSERT INTO Descripciones_Fachadas SELECT 100, Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria, "
                           "temp, %1, Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media, "
                           "Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media FROM Descripciones_Fachadas WHERE "
                           "Codigo_subtipos = 'FC05.1';"_s;
    // The same sentence is expected for six different ways of spoiling the code, since each of
    // them mends to FC05.1. The words «una vez guardadas como pide este aviso» tell it apart from
    // a code that is already repeated as stored.
    const QString twice = u"la tabla Descripciones_Fachadas tiene 2 filas con el código FC05.1 en la columna Codigo_subtipos "
                          "una vez guardadas como pide este aviso"_s;
    // Rebuilds a table without its COLLATE clauses, which CREATE TABLE ... AS SELECT does not
    // carry over. SQLite then takes 'pv02.4' and 'PV02.4' for two codes. %1 is filled in at each
    // of its places with the same name, and further statements can follow the closing semicolon.
    const QString noCase = u"CREATE TABLE copia AS SELECT * FROM %1; DROP TABLE %1; ALTER TABLE copia RENAME TO %1;"_s;
    // The damage lies in the value or in the column. A column without a type keeps 7 and '7'
    // apart, as a number never equals a text in SQLite; declared TEXT both are '7' and the code
    // occurs twice. For coverings the tab sits in the lining and not in the key, so the
    // combination itself has to be mended before it is seen to be listed twice.
    const struct
    {
        const char *what;
        QString sql;
        QString told; // a part of the notice
    } cases[] = {
        {"a pasted row whose code has a blank at its end", pasted.arg(u"'FC05.1 '"_s), twice},
        {"a no-break space", pasted.arg(u"'FC05.1' || char(160)"_s), twice},
        {"a zero-width space", pasted.arg(u"'FC05' || char(8203) || '.1'"_s), twice},
        {"a byte Windows leaves undefined", pasted.arg(u"'FC05.1' || CAST(x'9D' AS TEXT)"_s), twice},
        {"a BLOB", pasted.arg(u"CAST('FC05.1' AS BLOB)"_s), twice},
        {"UTF-16", pasted.arg(u"CAST(x'%1' AS TEXT)"_s.arg(utf16(u"FC05.1"_s))), twice},
        {"a code in other capitals in a column that tells them apart",
         noCase.arg(u"Descripciones_Part_vert"_s) + u"UPDATE Descripciones_Part_vert SET Codigo_subtipos = 'pv02.4' WHERE "
                                                    "Codigo_subtipos = 'PV02.5';"_s,
         u"la tabla Descripciones_Part_vert tiene 2 filas con el código PV02.4 en la columna Codigo_subtipos una vez "
         "guardadas como pide este aviso"_s},
        {"an installation room's key with a blank after its slab type",
         u"INSERT INTO RI_Vert SELECT Campo1, Campo2 || ' ', Campo3, Campo4, Campo5, Campo6, Campo7 FROM RI_Vert WHERE "
         "rowid = 7;"_s,
         u"la tabla RI_Vert tiene 2 filas con la clave 40 / lho / 33 en las columnas Campo1, Campo2 y Campo3 una vez "
         "guardadas como pide este aviso"_s},
        {"a room key in other capitals in a column that tells them apart",
         noCase.arg(u"RI_Diag"_s) + u"INSERT INTO RI_Diag VALUES ('c', 'lho', 0, 16);"_s,
         u"la tabla RI_Diag tiene 2 filas con la clave C / lho en las columnas Campo1 y Campo2 una vez guardadas como pide "
         "este aviso"_s},
        {"a number and a text of its digits in a code column without a type, which SQLite tells apart until it is "
         "declared a text as asked",
         u"CREATE TABLE copia (ID INTEGER PRIMARY KEY, Codigo_solucion_tipo TEXT COLLATE NOCASE, Soportes_resistentes TEXT "
         "COLLATE NOCASE, Codigo_subtipos COLLATE NOCASE, m INTEGER, RA INTEGER, elem_constr TEXT COLLATE NOCASE); INSERT "
         "INTO copia SELECT * FROM Descripciones_Cubiertas; DROP TABLE Descripciones_Cubiertas; ALTER TABLE copia RENAME "
         "TO Descripciones_Cubiertas; UPDATE Descripciones_Cubiertas SET Codigo_subtipos = CASE Codigo_subtipos WHEN "
         "'QB01.1' THEN 7 ELSE '7' END WHERE Codigo_subtipos IN ('QB01.1', 'QB01.2');"_s,
         u"la tabla Descripciones_Cubiertas tiene 2 filas con el código 7 en la columna Codigo_subtipos una vez guardadas "
         "como pide este aviso"_s},
        {"a combination pasted twice with a tab in its lining",
         u"INSERT INTO RI_PL_Hori SELECT Campo1, Campo2, Campo3, Campo4, c1, c2, c3, c4, c5 || char(9), c6, c7, c8, c9, "
         "c10 FROM RI_PL_Hori WHERE rowid = 5;"_s,
         u"la tabla RI_PL_Hori tiene 2 filas con la misma combinación para la clave lho / F1H / 40 / TIPO B de las "
         "columnas Campo1, Campo2, Campo3 y Campo4 una vez guardadas como pide este aviso"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The notice also describes the damage itself, which other tests check word for word; here
        // it is enough that the repetition is told in the same notice.
        const QString notice = refusalOf(c.sql);
        EXPECT_TRUE(notice.contains(c.told)) << notice.toStdString();
        // A pasted row is one repeated code, not two subtypes the lists show as one choice as well.
        EXPECT_FALSE(notice.contains(u"una sola opción"_s)) << notice.toStdString();
    }
}

// Every column the program reads as a text is judged by how SQLite stores and compares it, whatever
// the words of its declared type: a type SQLite reads as a number (STRING) without COLLATE NOCASE
// compares with regard to case, and a column without a type keeps numbers that SQLite never takes
// for the texts the program looks for («45»). The notice says how to declare them.
TEST_F(DatabaseCheck, AColumnReadAsTextIsJudgedAsSQLiteStoresAndComparesIt)
{
    // Closes notices of a single paragraph, as both entries have one problem that concerns whole
    // columns and not rows.
    const QString end = u".\r\nLa aplicación no se puede ejecutar."_s;
    // SQLite derives the kind of a column from parts of its type's name. STRING contains none of
    // those that mean text and so counts as numeric, which is why the advice asks for TEXT as well
    // as for COLLATE NOCASE. In the second entry the collation is right but the type is absent: 45
    // stays a number and is not equal to the text '45' that is looked for, while 'F2H' in the same
    // column would still be found.
    expectEachRefused({
        {"texts declared STRING, as some tools re-create tables",
         u"CREATE TABLE copia (ID INTEGER PRIMARY KEY, Codigo_solucion_tipo STRING, Soportes_resistentes STRING, "
         "Codigo_subtipos STRING, m INTEGER, RA INTEGER, Lnw INTEGER, temp STRING); INSERT INTO copia SELECT * FROM "
         "Descripciones_Part_hori; DROP TABLE Descripciones_Part_hori; ALTER TABLE copia RENAME TO Descripciones_Part_hori;"_s,
         u"En la base de datos, las columnas Soportes_resistentes, Codigo_subtipos y temp de la tabla "
         "Descripciones_Part_hori distinguen mayúsculas de minúsculas al comparar sus textos, que el programa compara sin "
         "distinguirlas: declárelas TEXT COLLATE NOCASE"_s + end},
        {"a room's facade key without a type, its RA held as numbers",
         u"CREATE TABLE copia (Campo1 COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, Campo3 INTEGER, Campo4 INTEGER, Campo5 "
         "INTEGER, Campo6 INTEGER, Campo7 INTEGER); INSERT INTO copia SELECT CASE WHEN Campo1 = 'F2H' THEN Campo1 ELSE "
         "CAST(Campo1 AS INTEGER) END, Campo2, Campo3, Campo4, Campo5, Campo6, Campo7 FROM RI_Vert; DROP TABLE RI_Vert; "
         "ALTER TABLE copia RENAME TO RI_Vert;"_s,
         u"En la base de datos, la columna Campo1 de la tabla RI_Vert no tiene tipo de texto y guarda números, que SQLite "
         "no da por iguales a los textos que el programa busca en ella: declárela TEXT COLLATE NOCASE"_s + end},
    });
}

// A CSV file's import declares every column TEXT, where no UPDATE can store a number: the numbers it
// stored as texts are told once for the table, with how to declare the columns, in the same notice
// as the columns that tell capitals apart; each number is judged as the column declared INTEGER will
// hold it, and a text that is no number is told as such.
TEST_F(DatabaseCheck, NumbersACsvImportStoredAsTextsAreToldOnceForTheirColumns)
{
    // Rebuilds the roofs with each column declared TEXT and no collation, the shape such an import
    // leaves. On the way in SQLite turns the numbers of m and RA into texts. A later UPDATE with a
    // number would be turned into a text again, so no change of values can mend it.
    const QString imported = u"CREATE TABLE copia (\"ID\" TEXT, \"Codigo_solucion_tipo\" TEXT, \"Soportes_resistentes\" TEXT, "
                             "\"Codigo_subtipos\" TEXT, \"m\" TEXT, \"RA\" TEXT, \"elem_constr\" TEXT); INSERT INTO copia "
                             "SELECT * FROM Descripciones_Cubiertas; DROP TABLE Descripciones_Cubiertas; ALTER TABLE copia "
                             "RENAME TO Descripciones_Cubiertas;"_s;
    // The second paragraph of both entries, without an opening or a full stop. It names the
    // columns compared as texts, and m and RA are not among them.
    const QString texts = u"las columnas Codigo_solucion_tipo, Soportes_resistentes, Codigo_subtipos y elem_constr de la "
                          "tabla Descripciones_Cubiertas distinguen mayúsculas de minúsculas al comparar sus textos, que el "
                          "programa compara sin distinguirlas (COLLATE NOCASE)"_s;
    // In the second entry the count falls from 22 rows to 21. QB01.3 has '41,5' in m and Null in
    // RA, so it holds no number that could be converted. QB03.1 still counts for its RA, and its '
    // 410.5' is read as 410.5 in spite of the leading blank and told for its decimals. QB02.1
    // counts as well and is told for 4100. The sentence about the columns comes before those about
    // single values.
    expectEachRefused({
        {"the roofs as the sqlite3 shell imports them",
         imported,
         u"En la base de datos, las columnas m y RA de la tabla Descripciones_Cubiertas, declaradas TEXT, guardan como "
         "textos los números de 22 filas, y así ninguna orden UPDATE puede guardarlos como números: declárelas INTEGER y "
         "copie de nuevo las filas.\r\n\r\nAdemás, "_s
             + texts + u".\r\n\r\nLa aplicación no se puede ejecutar."_s},
        {"with a number no roof has, a decimal and a decimal comma",
         imported + u"UPDATE Descripciones_Cubiertas SET RA = '4100' WHERE Codigo_subtipos = 'QB02.1'; UPDATE "
                    "Descripciones_Cubiertas SET m = CASE Codigo_subtipos WHEN 'QB01.3' THEN '41,5' ELSE ' 410.5' END "
                    "WHERE Codigo_subtipos IN ('QB01.3', 'QB03.1'); UPDATE Descripciones_Cubiertas SET RA = NULL WHERE "
                    "Codigo_subtipos = 'QB01.3';"_s,
         u"En la base de datos, estos valores no son válidos:\r\n• las columnas m y RA de la tabla Descripciones_Cubiertas, "
         "declaradas TEXT, guardan como textos los números de 21 filas, y así ninguna orden UPDATE puede guardarlos como "
         "números: declárelas INTEGER y copie de nuevo las filas;\r\n• la columna m de la tabla Descripciones_Cubiertas, "
         "fila QB01.3, tiene el texto «41,5» donde se necesita un número entero;\r\n• la columna m de la tabla "
         "Descripciones_Cubiertas, fila QB03.1, tiene 410.5 donde se necesita un número entero;\r\n• la columna RA de la "
         "tabla Descripciones_Cubiertas, fila QB01.3, no tiene valor donde se necesita un número entero;\r\n• la columna RA "
         "de la tabla Descripciones_Cubiertas, fila QB02.1, tiene 4100, que no está entre 10 y 120.\r\n\r\nAdemás, "_s
             + texts + u".\r\n\r\nLa aplicación no se puede ejecutar."_s},
    });
}

// A mark Unicode counts as default-ignorable draws nothing after a letter or a digit: a variation
// selector there, or the combining grapheme joiner, is told as a hidden character, and rows that
// differ only by it read alike once it is out. A selector that picks the look of the sign before it
// (an emoji: ❤️, ⚠️) draws, and is a text's own.
TEST_F(DatabaseCheck, AMarkThatDrawsNothingIsToldAndTheRowsItAloneKeptApartAreToldAlike)
{
    // Begins with the column, so it can follow the opening about the database. It ends with a
    // comma and a blank, after which each entry names its row.
    const QString in = u"la columna Soportes_resistentes de la tabla Descripciones_Cubiertas, "_s;
    // The support of QB01.1, and of QB03.1 among others, as it reads without hidden characters.
    // The notices quote the text in this form even where the stored one has a mark in it.
    const QString roof = u"Forjado unidireccional con bovedilla cerámica"_s;
    // Copies QB01.1 with two expressions, the support as %1 and the subtype code as %2. An entry
    // can thus make the two rows clash by their support or by their code, but not by both at once.
    const QString pasted = u"INSERT INTO Descripciones_Cubiertas SELECT NULL, Codigo_solucion_tipo, %1, %2, m, RA, elem_constr "
                           "FROM Descripciones_Cubiertas WHERE Codigo_subtipos = 'QB01.1';"_s;
    // In the first entry the codes differ and the supports agree once the selector is out, so the
    // rows are one choice. In the second the support is set to another text and the codes agree,
    // so the code is repeated; the row is then named by its place, 23, with the selector shown in
    // brackets. In the third no other row reads the same within its type, so the hidden sign is
    // told alone.
    expectEachRefused({
        {"a roof pasted with an emoji's selector after its support",
         pasted.arg(u"Soportes_resistentes || char(65039)"_s, u"'QB01.4'"_s),
         u"En la base de datos, "_s + in + u"fila QB01.4, tiene un selector de variación, U+FE0F, al final del texto «"_s + roof
             + u"».\r\n"_s + hiddenAdvice + u"\r\n\r\nAdemás, la tabla Descripciones_Cubiertas tiene las filas QB01.1 y QB01.4 con QB01 / "_s + roof
             + u" en las columnas Codigo_solucion_tipo y Soportes_resistentes una vez guardadas como pide este aviso: las "
               "listas las mostrarían como una sola opción.\r\n\r\nLa aplicación no se puede ejecutar."_s},
        {"a subtype code pasted with a text selector after it",
         pasted.arg(u"'Forjado de prueba'"_s, u"'QB01.1' || char(65038)"_s),
         u"En la base de datos, la columna Codigo_subtipos de la tabla Descripciones_Cubiertas, fila nº 23 "
         "(QB01.1[U+FE0E]), tiene un selector de variación, U+FE0E, al final del texto «QB01.1».\r\n"_s + hiddenAdvice
             + u"\r\n\r\nAdemás, la tabla "
         "Descripciones_Cubiertas tiene 2 filas con el código QB01.1 en la columna Codigo_subtipos una vez guardadas como "
         "pide este aviso.\r\n\r\nLa aplicación no se puede ejecutar."_s},
        {"the grapheme joiner inside a support",
         u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = replace(Soportes_resistentes, 'con', 'con' || "
         "char(847)) WHERE Codigo_subtipos = 'QB03.1';"_s,
         u"En la base de datos, "_s + in
             + u"fila QB03.1, tiene un signo invisible, U+034F, entre «Forjado unidireccional con» y « bovedilla cerámica»."
               "\r\n"_s + hiddenAdvice + u"\r\n\r\nLa aplicación no se puede ejecutar."_s},
    });
    // The counterpart of the entries above: char(10084, 65039) is a heart and char(9888, 65039) a
    // warning sign, each followed by the same selector U+FE0F that was refused after a letter.
    // What stands before the selector decides, not the selector itself.
    sampleChangedBy(u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = Soportes_resistentes || ' ' || char(10084, "
                    "65039) || ' ' || char(9888, 65039) WHERE Codigo_subtipos = 'QB02.1';"_s);
    // No answer is set for a notice here, since none may open; the support keeps its signs and
    // selectors.
    EXPECT_TRUE(start());
}

// SQLite takes any name as a declared type, quoted ones too, and keeps it as its parser read it:
// every such type is judged by the affinity SQLite gives it, and never refuses a sound catalogue.
TEST_F(DatabaseCheck, EveryTypeNameSQLiteAcceptsIsJudgedByTheAffinitySQLiteGivesIt)
{
    // Builds the statements that give the base slabs new column types, one for the columns read as
    // texts and one for the numbers. The values are copied unchanged, so only the declarations are
    // being tried.
    const auto slabs = [](const QString &texts, const QString &numbers) {
        // %1 may carry a COLLATE clause after the type, or none. Codigo_solucion_tipo keeps a
        // fixed declaration with its collation, so it never appears in the notices expected below.
        return u"CREATE TABLE copia (ID INTEGER PRIMARY KEY, Codigo_solucion_tipo TEXT COLLATE NOCASE, Soportes_resistentes "
               "%1, Codigo_subtipos %1, m %2, RA %2, Lnw %2, temp %1); INSERT INTO copia SELECT * FROM "
               "Descripciones_Part_hori; DROP TABLE Descripciones_Part_hori; ALTER TABLE copia RENAME TO "
               "Descripciones_Part_hori;"_s.arg(texts, numbers);
    };
    // The four ways SQLite accepts to quote a name: double quotes, apostrophes, brackets and
    // backticks. Each name contains CHAR or TEXT in some spelling, so each counts as text whatever
    // surrounds it. A type name with brackets, a slash or quotes inside must not upset the reading
    // of the declaration.
    for (const QString &type : {u"\"NVARCHAR(MAX)\""_s, u"'Texto (libre)'"_s, u"[Texto/Memo]"_s, u"`CHAR \"largo\"`"_s}) {
        SCOPED_TRACE(type.toStdString());
        // "INT(11)" contains INT and so counts as an integer type. With the collation given for
        // the texts nothing is left to tell, and the start must succeed.
        sampleChangedBy(slabs(type + u" COLLATE NOCASE"_s, u"\"INT(11)\""_s));
        EXPECT_TRUE(start());
        // Ends the program that has just started, and with it its connection, before refusalOf()
        // removes the database file and puts another in its place.
        ctx.reset();
        // Without NOCASE the same columns are told as text columns that tell capitals apart.
        EXPECT_EQ(refusalOf(slabs(type, u"'Número entero'"_s)).toStdString(),
                  u"En la base de datos, las columnas Soportes_resistentes, Codigo_subtipos y temp de la tabla "
                  "Descripciones_Part_hori distinguen mayúsculas de minúsculas al comparar sus textos, que el programa "
                  "compara sin distinguirlas (COLLATE NOCASE).\r\nLa aplicación no se puede ejecutar."_s.toStdString());
    }
    // A name SQLite reads as a number, a quote in it, is told with the declaration to give.
    EXPECT_EQ(refusalOf(slabs(u"\"Cadena \"\"larga\"\"\""_s, u"INTEGER"_s)).toStdString(),
              u"En la base de datos, las columnas Soportes_resistentes, Codigo_subtipos y temp de la tabla "
              "Descripciones_Part_hori distinguen mayúsculas de minúsculas al comparar sus textos, que el programa compara "
              "sin distinguirlas: declárelas TEXT COLLATE NOCASE.\r\nLa aplicación no se puede ejecutar."_s.toStdString());
}

// Where the catalogue may hold no value (a partition without a maximum level, a combination without
// a ceiling value), an empty text is told with the value the maker may leave out, not as a number
// to make up.
TEST_F(DatabaseCheck, AnEmptyTextWhereNoValueMayBeIsToldSo)
{
    // The wording for columns in which the catalogue may leave a value out. It is joined to three
    // different columns in the expected notice.
    const QString none = u"tiene un texto vacío donde se necesita un número entero o ningún valor (Null)"_s;
    // An empty text cannot be turned into a number, so it stays a text even in an INTEGER column
    // and is not the same as Null. The RA of a roof must be there and gets the shorter sentence
    // without «o ningún valor (Null)»; the maximum level of a partition and Campo11 get the longer
    // one. Both values of the level are emptied, and neither is reported as absent beside the
    // other.
    expectRefused(u"UPDATE Descripciones_Part_vert SET Masa_Pared_completa_Maximo = '', RA_Pared_completa_Maximo = '' "
                  "WHERE Codigo_subtipos = 'PV01.2'; UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo11 = '' WHERE Campo1 = 1; "
                  "UPDATE Descripciones_Cubiertas SET RA = '' WHERE Codigo_subtipos = 'QB01.2';"_s,
                  u"En la base de datos, estos valores no son válidos:\r\n• la columna RA de la tabla Descripciones_Cubiertas, "
                  "fila QB01.2, tiene un texto vacío donde se necesita un número entero;\r\n• la columna "
                  "Masa_Pared_completa_Maximo de la tabla Descripciones_Part_vert, fila PV01.2, "_s
                      + none + u";\r\n• la columna RA_Pared_completa_Maximo de la tabla Descripciones_Part_vert, fila PV01.2, "_s
                      + none + u";\r\n• la columna Campo11 de la tabla 01_AL_PL_Aviv_F2H, combinación 1, fila nº 1, "_s + none
                      + u".\r\n\r\nLa aplicación no se puede ejecutar."_s);
}

// What the program does not read may be missing or added, and names may differ in case.
TEST_F(DatabaseCheck, ADatabaseWithWhatTheQueriesReadStarts)
{
    // The other side of the refusals: each case is close to one of them and must still start. A
    // maximum level is Null as a whole, not in one value; a blank or a wrong byte lies in a column
    // that is not read; a number is exactly 10, 120, 5, 2000, 0 or 50; capitals differ under
    // NOCASE. A rule made stricter by mistake shows here, and a new rule should bring a case for
    // what it lets through.
    const struct
    {
        const char *what;
        QString sql;
    } cases[] = {
        {"unread columns dropped",
         u"ALTER TABLE \"01_AL_PL_Aviv_F2H\" DROP COLUMN Campo19; "
         "ALTER TABLE Descripciones_Part_hori DROP COLUMN Codigo_solucion_tipo;"_s},
        {"columns and tables added", u"ALTER TABLE RI_Diag ADD COLUMN Nota TEXT; CREATE TABLE Notas (Texto TEXT);"_s},
        // SQLite's integrity check passes over it too.
        {"a virtual table of a module the program lacks, as a map or search tool adds",
         u"PRAGMA writable_schema = ON; INSERT INTO sqlite_master VALUES ('table', 'idx_geo', 'idx_geo', 0, "
         "'CREATE VIRTUAL TABLE idx_geo USING VirtualSpatialIndex()');"_s},
        {"the sample as it is", QString()},
        {"Null where it means no value: a maximum level, a ceiling, an improvement",
         u"UPDATE Descripciones_Part_vert SET Masa_Pared_completa_Maximo = NULL, RA_Pared_completa_Maximo = NULL, "
         "Masa_H1_Maxima = NULL, RA_H1_Maxima = NULL WHERE Codigo_subtipos = 'PV04.2'; "
         "UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo11 = NULL, Campo12 = NULL; "
         "UPDATE \"14_AL_BC_Aviv_F2H\" SET Campo16 = NULL WHERE Campo1 = 1;"_s},
        {"anything in columns and rows the queries do not read as numbers",
         u"UPDATE Descripciones_Part_vert SET RA_H1_Media = 'x', Masa_H2_Minima = NULL WHERE Codigo_solucion_tipo = 'PV02'; "
         "UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo6 = 'x', Campo18 = NULL; "
         "UPDATE RI_PL_Hori SET c5 = NULL; UPDATE RI_BC_Hori SET Campo4 = 'x' WHERE Campo3 = 'F2H';"_s},
        {"values at the ends of their ranges",
         u"UPDATE Descripciones_Fachadas SET Masa_Completa_Minima = 5, Masa_Completa_Media = 2000, RA_completa_Minima = 10, "
         "RA_completa_Media = 120 WHERE Codigo_subtipos = 'FC05.1'; "
         "UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo9 = 0, Campo10 = 50, Campo11 = 50, Campo12 = 0 WHERE Campo1 = 1; "
         "UPDATE RI_Vert SET Campo1 = '120' WHERE rowid = 13; UPDATE RI_Vert SET Campo1 = '10' WHERE rowid = 14;"_s},
        {"texts told apart by the cladding fixing of a cladded type",
         u"INSERT INTO Descripciones_Fachadas SELECT 101, Codigo_solucion_tipo, Hoja_Principal, NULL, 'Pegado', 'FC10.3', "
         "Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media, Masa_Hoja_Principal_Minima, "
         "Masa_Hoja_Principal_Media FROM Descripciones_Fachadas WHERE Codigo_subtipos = 'FC10.1';"_s},
        {"texts left empty where the row's type lists none, and signs beyond Latin-1",
         u"UPDATE Descripciones_Fachadas SET Hoja_Secundaria = '' WHERE Codigo_solucion_tipo = 'FC04'; "
         "UPDATE Descripciones_Part_vert SET H2 = NULL, H3 = '' WHERE Codigo_solucion_tipo IN ('PV01', 'PV02'); "
         "UPDATE Descripciones_Cubiertas SET Soportes_resistentes = 'Losa de hormigón – canto ≥ 25 cm' "
         "WHERE Codigo_subtipos = 'QB13.2';"_s},
        {"bytes that are not UTF-8 and BLOBs in columns the queries do not read",
         u"UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo6 = x'E1', Campo15 = 'F2H' || CAST(x'E1' AS TEXT); "
         "UPDATE Descripciones_Part_vert SET RA_H1_Media = x'29' WHERE Codigo_solucion_tipo = 'PV02';"_s},
        {"leaf values of the types that do not read them", u"UPDATE Descripciones_Part_vert SET Masa_H1_Maxima = NULL, "
                                                           "RA_H2_Maxima = 0 WHERE Codigo_subtipos = 'PV03.4';"_s},
        {"a ceiling value left empty beside the other, which asks nothing of it",
         u"UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo12 = NULL WHERE Campo1 = 3; "
         "UPDATE \"16_AL_BC_Bviv_F2H\" SET Campo14 = NULL WHERE Campo1 = 1;"_s},
        {"the sample whose leaf lists hold the eight hollow-brick classes", eightClassStatements()},
        {"texts declared with types SQLite reads as text or as a number, compared without regard to case",
         u"CREATE TABLE copia (ID INTEGER PRIMARY KEY, Codigo_solucion_tipo STRING COLLATE NOCASE, Soportes_resistentes "
         "VARCHAR(200) COLLATE NOCASE, Codigo_subtipos NVARCHAR COLLATE NOCASE, m INTEGER, RA INTEGER, Lnw INTEGER, temp "
         "COLLATE NOCASE); INSERT INTO copia SELECT * FROM Descripciones_Part_hori; DROP TABLE Descripciones_Part_hori; "
         "ALTER TABLE copia RENAME TO Descripciones_Part_hori;"_s},
        {"slab types in other capitals, as the program compares them",
         u"UPDATE Descripciones_Part_hori SET temp = upper(temp); UPDATE RI_Diag SET Campo2 = 'Ubc' WHERE Campo2 = 'ubc'; "
         "UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo8 = 'UBH' WHERE Campo8 = 'ubh';"_s},
        {"type codes in other capitals, as the program compares them",
         u"UPDATE Descripciones_Fachadas SET Codigo_solucion_tipo = 'fc05' WHERE Codigo_solucion_tipo = 'FC05'; "
         "UPDATE Descripciones_Muros_Cto_Terreno SET Codigo_solucion_tipo = 'mt 03' WHERE Codigo_solucion_tipo = 'MT 03';"_s},
        {"linings with an accent written apart from its letter, which print alike",
         u"UPDATE RI_PL_Hori SET c5 = 'Trasdosado cera' || char(769) || 'mico ' || c5; "
         "UPDATE RI_BC_Hori SET c10 = 'Aislamiento acu' || char(769) || 'stico' WHERE rowid = 1;"_s},
        {"accents no letter of one character holds, which nothing else writes",
         u"UPDATE Descripciones_Cubiertas SET Soportes_resistentes = 'Losa de hormigón x' || char(769) || ' q' || "
         "char(803) WHERE Codigo_subtipos = 'QB13.2';"_s},
        {"linings with accents and signs beyond Latin-1, and empty",
         u"UPDATE RI_PL_Hori SET c5 = 'Trasdosado cerámico ' || c5 || ' – e ≥ 5 cm'; UPDATE RI_BC_Hori SET c10 = '' "
         "WHERE rowid = 1;"_s},
        {"blanks inside texts, and at the ends of texts the program does not compare",
         u"UPDATE Descripciones_Part_hori SET Codigo_solucion_tipo = ' PH01 '; "
         "UPDATE \"01_AL_PL_Aviv_F2H\" SET Campo4 = 'PV03 ', Campo15 = ' F2H'; "
         "UPDATE RI_PL_Hori SET c5 = c5 || ' ';"_s},
        {"names in other cases",
         u"ALTER TABLE RI_Diag RENAME TO tmp; ALTER TABLE tmp RENAME TO ri_diag; "
         "ALTER TABLE RI_Vert RENAME COLUMN Campo3 TO CAMPO3;"_s},
        // Rows named by their places are numbered as stored: neither has a row number.
        {"a table stored WITHOUT ROWID, by a key of its own",
         u"CREATE TABLE copia (Clave INTEGER PRIMARY KEY, Campo1 TEXT COLLATE NOCASE, Campo2 TEXT COLLATE NOCASE, "
         "Campo3 TEXT COLLATE NOCASE, Campo4 TEXT COLLATE NOCASE, c1 INTEGER, c2 INTEGER, c3 INTEGER, c4 INTEGER, "
         "c5 TEXT COLLATE NOCASE, c6 INTEGER, c7 INTEGER, c8 INTEGER, c9 INTEGER, c10 TEXT COLLATE NOCASE) WITHOUT ROWID; "
         "INSERT INTO copia SELECT rowid, * FROM RI_PL_Hori; DROP TABLE RI_PL_Hori; ALTER TABLE copia RENAME TO RI_PL_Hori;"_s},
        {"a catalogue whose chooser lists are read, stored WITHOUT ROWID",
         u"CREATE TABLE copia (ID INTEGER PRIMARY KEY, Codigo_solucion_tipo TEXT COLLATE NOCASE, Soportes_resistentes TEXT "
         "COLLATE NOCASE, Codigo_subtipos TEXT COLLATE NOCASE, m INTEGER, RA INTEGER, Lnw INTEGER, temp TEXT COLLATE "
         "NOCASE) WITHOUT ROWID; INSERT INTO copia SELECT * FROM Descripciones_Part_hori; DROP TABLE "
         "Descripciones_Part_hori; ALTER TABLE copia RENAME TO Descripciones_Part_hori;"_s},
        {"a table read through a view, and an index of a maker's",
         u"ALTER TABLE RI_BC_Hori RENAME TO RI_BC_Hori_filas; CREATE VIEW RI_BC_Hori AS SELECT * FROM RI_BC_Hori_filas; "
         "CREATE INDEX forros ON RI_BC_Hori_filas (c5, c10);"_s},
    };
    // Each case starts from the sample again, so a change that is harmless alone is tried alone
    // and not together with those before it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // An empty text is among the cases: the unchanged sample has to start, or none of the
        // others would prove anything about its statements.
        sampleChangedBy(c.sql);
        EXPECT_TRUE(start());
        // No answer was given in advance, because no window may ask for one. The list covers all
        // the cases so far, so a notice that opened in one of them would show in the following
        // ones too.
        EXPECT_TRUE(modal.opened().isEmpty());
        // A start could end without a notice; the first form shows that it really went on to the
        // point where the user can work.
        EXPECT_NE(ctx->form1, nullptr);
    }
}

// The statements that leave in the database only the listed tables, each with only its listed
// columns, defined as the sample defines them.
QString keepOnlyTheList(const QString &path)
{
    QHash<QString, QString> created; // lower-case name -> CREATE statement
    sqlite3 *handle = nullptr;
    // For reading only, as this function merely composes statements. The caller runs them on the
    // same file once the connection here is closed.
    EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt *stmt = nullptr;
    // Tables alone: indexes disappear when their table is dropped, and the copies made below do
    // without them.
    sqlite3_prepare_v2(handle, "SELECT name, sql FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        created.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))).toLower(),
                       QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1))));
    sqlite3_finalize(stmt);
    // Must happen before the statements are run, since they drop and rename tables in this very
    // file.
    sqlite3_close(handle);

    QString sql;
    // Goes by the check's own list, so the database that results holds what the check asks for and
    // nothing else. A column the program reads without its being listed is then really absent.
    for (const cataloguecheck::RequiredTable &table : cataloguecheck::requiredTables()) {
        const QString name = QString::fromUtf16(table.name);
        // take() removes the entry as it returns it. After the loop the hash therefore holds just
        // the tables that no list names, which are dropped at the end. The lower-case key matches
        // names as SQLite does, without regard to case.
        const QString create = created.take(name.toLower());
        // Reports the table and goes on with the next, so one run names all the listed tables that
        // the sample lacks. Going on with an empty definition would produce a statement SQLite
        // cannot run.
        if (create.isEmpty()) {
            ADD_FAILURE() << "the sample has no table " << name.toStdString();
            continue;
        }
        // The list keeps the columns of a table in one text, separated by blanks; empty parts are
        // skipped so that a double blank does not count as a column.
        const QStringList columns = QString::fromUtf16(table.columns).split(u' ', Qt::SkipEmptyParts);
        QSet<QString> wanted;
        for (const QString &column : columns)
            wanted.insert(column.toLower());
        // Takes what lies between the first opening and the last closing parenthesis, that is, the
        // column definitions. Parentheses inside a definition stay whole, and words after the last
        // one, such as WITHOUT ROWID, are left out.
        QString body = create.mid(create.indexOf(u'(') + 1);
        body.truncate(body.lastIndexOf(u')'));
        // A comment may hold commas, which the split below would take for the end of a definition,
        // so comments go first.
        body.remove(QRegularExpression(u"--[^\n]*"_s));
        QStringList definitions;
        // Each definition starts with its column's name, and the first word decides whether it
        // stays. The definition is kept as the sample writes it, so type and collation pass into
        // the reduced table and the check of collations sees what it would see in the sample.
        for (const QString &definition : body.split(u','))
            if (wanted.contains(definition.trimmed().section(u' ', 0, 0).toLower()))
                definitions << definition.trimmed();
        // Guards the simple way of cutting up the statement: a listed column that is not found as
        // the first word of a part, for instance because of an unusual quoting, makes the numbers
        // differ.
        EXPECT_EQ(definitions.size(), columns.size()) << name.toStdString();
        // The rows are inserted by position: the new table has its columns in the sample's order
        // and the SELECT gives them in the list's. The list must therefore name columns in the
        // order of the table, or values would land in the wrong ones. The name kept is free again
        // after each rename, so it can serve for every table.
        sql += u"CREATE TABLE kept (%1); INSERT INTO kept SELECT %2 FROM \"%3\"; DROP TABLE \"%3\"; "
               "ALTER TABLE kept RENAME TO \"%3\";\n"_s.arg(definitions.join(u", "_s), columns.join(u", "_s), name);
    }
    // What is left in the hash was not listed. Tables whose names begin with sqlite_ belong to
    // SQLite, which does not let them be dropped.
    for (const QString &unlisted : created.keys())
        if (!unlisted.startsWith(u"sqlite_"_s))
            sql += u"DROP TABLE \"%1\";\n"_s.arg(unlisted);
    // One script for the whole database, still to be run. Its parts do not depend on one another,
    // as each deals with a single table.
    return sql;
}

// The check knows every column the program reads: each walk of a folder, a walk of catalogues/ on
// the copy its lines make, runs on a copy that keeps only the listed tables and columns as it runs
// on the sample, and every column the database layer tells that the program read after start-up
// is listed and has its values checked. A query that starts to read another column fails here
// until the check knows the column.
class ColumnsRead : public DatabaseCheck
{
protected:
    // The folder is relative to the walks and is joined to file names as it stands, so it has to
    // be empty or end with a slash. The work goes in three steps: run the walks and note what they
    // read, collect what the check knows, and compare the two.
    void walkAndCheck(const QString &folder)
    {
        const QDir programDir(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
        // Found from the place of this source file, so the test reads the walks of the source tree
        // and not a copy beside the program.
        const QDir walks(QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(u"../walks"_s));
        QStringList files;
        // The listing does not enter subfolders, which is why the walks of catalogues/ need a call
        // of their own. Sorting by name keeps the order fixed, and with it the walk that is named
        // as the first to read a column.
        for (const QString &name : QDir(walks.filePath(folder)).entryList({u"*.walk"_s}, QDir::Files, QDir::Name))
            files << walks.filePath(folder + name);
        // A wrong path gives an empty listing, and the test would then pass without running
        // anything. The limit catches that and shows the folder that was searched.
        ASSERT_GT(files.size(), 20) << walks.path().toStdString();

        // The pictures and the manual stay where they are.
        ASSERT_TRUE(QFile::link(programDir.filePath(u"Ayuda.pdf"_s), desktop::programPath(u"Ayuda.pdf"_s)));
        QDir(desktop::programPath(u"Imagenes"_s)).removeRecursively(); // the fixture's empty one
        ASSERT_TRUE(QFile::link(programDir.filePath(u"Imagenes"_s), desktop::programPath(u"Imagenes"_s)));

        // Kept over all the walks of the folder, because each of them reads only part of the
        // columns. The comparison with the check's knowledge comes after the last one.
        std::map<std::pair<QString, QString>, QString> read; // lower-case table and column -> the first walk reading it
        for (const QString &file : files) {
            // Relative to the walks, so a message shows the subfolder too and stays readable.
            const QString name = walks.relativeFilePath(file);
            SCOPED_TRACE(name.toStdString());
            QFile walk(file);
            ASSERT_TRUE(walk.open(QIODevice::ReadOnly));
            // Puts the walk's own changes to the catalogue on a fresh sample first. They are
            // written for the complete database and may name columns or tables that the next step
            // takes away.
            ASSERT_NO_FATAL_FAILURE(sampleChangedBy(catalogueChanges(QString::fromUtf8(walk.readAll()))));
            // keepOnlyTheList() reads the definitions of the file as changed and closes it again
            // before writeDatabase() runs the result on it. The tables are thus reduced in the
            // form the walk gave them.
            ASSERT_NO_FATAL_FAILURE(writeDatabase(database(), keepOnlyTheList(database())));
            // The walk carries its expectations itself; running it on the reduced copy shows that
            // nothing it needs was taken away. The callback gives access to the context of the
            // running program.
            const walk::Result result = walk::runFile(file, [&](AppContext &walked, int line) {
                if (line == 0)
                    walked.cnn.setColumnObserver([&](const QString &table, const QString &column) {
                        // emplace() leaves an existing entry alone, so the name stays that of the
                        // first walk that read the column. Lower case joins the spellings that
                        // different queries may use for one column.
                        read.emplace(std::pair{table.toLower(), column.toLower()}, name);
                    });
            });
            // A query for a column that is not listed may already fail here, as the column is gone
            // from the copy. The loop goes on, so one run shows all the walks that are affected.
            EXPECT_TRUE(result.passed) << result.failures.join(u'\n').toStdString();
        }

        std::map<QString, std::pair<QSet<QString>, QSet<QString>>> known; // table -> listed, checked columns
        for (const cataloguecheck::RequiredTable &table : cataloguecheck::requiredTables()) {
            const QString name = QString::fromUtf16(table.name);
            // The binding refers to the entry in the map, which the index creates on first use, so
            // the two loops below fill the stored sets and not copies.
            auto &[listed, checked] = known[name.toLower()];
            for (const QString &column : QString::fromUtf16(table.columns).split(u' ', Qt::SkipEmptyParts))
                listed.insert(column.toLower());
            // A second source on purpose: a column can be listed, so that its absence is noticed,
            // without any rule for what its values may be. Both are collected so that the
            // comparison can tell the two apart.
            for (const QString &column : cataloguecheck::checkedColumns(name))
                checked.insert(column.toLower());
        }
        // If the observer were never called the loop below would have nothing to compare, and the
        // test would pass while proving nothing.
        ASSERT_FALSE(read.empty());
        for (const auto &[column, walk] : read) {
            // Names table, column and walk in every message, in lower case as they were collected,
            // so the query that needs attention can be found from the walk.
            const std::string where = column.first.toStdString() + "." + column.second.toStdString() + ", read by "
                                      + walk.toStdString();
            const auto table = known.find(column.first);
            // Without an entry for the table there are no sets to look into. The failure is
            // reported and the loop goes on to the next column.
            if (table == known.end()) {
                ADD_FAILURE() << "the table is not listed: " << where;
                continue;
            }
            // A column that fails here could be absent from a replaced database without the start
            // noticing, and a query would fail later, after the user has begun to work.
            EXPECT_TRUE(table->second.first.contains(column.second)) << "the column is not listed: " << where;
            // A column that passes the line before and fails here is known to exist, but a word or
            // a Null in it would reach the program. It needs a rule for its values in the check.
            EXPECT_TRUE(table->second.second.contains(column.second)) << "no rule checks the column's values: " << where;
        }
    }
};

// Runs the walks that lie directly in the folder. The two tests are separate so that each has its
// own fixture, with the links to the pictures and the manual made once.
TEST_F(ColumnsRead, TheCheckKnowsEveryColumnTheWalksRead)
{
    // The empty name stands for the folder of the walks itself; joined to a file name it adds
    // nothing.
    walkAndCheck(QString());
}

// The counterpart for catalogues other than the sample. Their texts and numbers can lead the
// program to queries that the sample never calls for, so columns may be read here that the first
// test does not see.
TEST_F(ColumnsRead, TheCheckKnowsEveryColumnTheCatalogueWalksRead)
{
    // The slash is part of the argument, because walkAndCheck() puts folder and file name together
    // without adding one.
    walkAndCheck(u"catalogues/"_s);
}

} // namespace
