/*
 * Runs the whole program inside a test, on a temporary program folder with its own copy of the
 * database. SetUp prepares the folder and the process-wide desktop hooks. A test may then rewrite
 * catalogue rows, calls start(), and works in the chooser through open(), whose callback runs
 * while the modal window is up. State set in ctx carries over from one open() to the next within a
 * test, and TearDown undoes the global settings. The two functions at the end supply SQL for
 * changeDatabase() and servedAfterStart.
 */
#include "choosertest.h"

#include "databasefile.h"

#include "platform/desktop/desktop.h"
#include "shell/shell.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

void ChooserTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    QString programDir = qEnvironmentVariable("ARCILEX_PROGRAM_DIR");
    // Without the variable, the tests must be run from a directory that holds the sample database,
    // or the copy below fails.
    if (programDir.isEmpty())
        programDir = QDir::currentPath();
    const QString copy = QDir(folder()).filePath(u"BaseDatos.sqlite"_s);
    ASSERT_TRUE(QFile::copy(QDir(programDir).filePath(u"BaseDatos.sqlite"_s), copy));
    // QFile::copy carries the source's permissions over, so a read-only sample would give a copy
    // that changeDatabase() could not write.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // A fatal assertion returns only from the function it is in; the wrapper makes a failure in
    // the helper stop SetUp too.
    ASSERT_NO_FATAL_FAILURE(addEmptyPictureFolder(folder()));
    desktop::setProgramFolder(folder());
    desktop::setBeepHook([] {});
    desktop::setOpenHook([](const QString &) { return true; });
    ctx = std::make_unique<AppContext>();
}

// Runs even when SetUp stopped early, so ctx may still be null here; reset() accepts that.
void ChooserTest::TearDown()
{
    // The program goes first, while its folder and hooks are still in place. The temporary folder
    // is removed later, with the fixture.
    ctx.reset();
    desktop::setProgramFolder({});
    desktop::setBeepHook({});
    desktop::setOpenHook({});
    // Checked last, so that a window nobody scripted fails the test even if its own expectations
    // passed.
    EXPECT_TRUE(modal.unexpected().isEmpty()) << modal.unexpected().join(u", "_s).toStdString();
}

// Writes to the file by path and not through ctx->cnn, which is why start() closes that connection
// around its own call.
void ChooserTest::changeDatabase(const QString &sql)
{
    writeDatabase(QDir(folder()).filePath(u"BaseDatos.sqlite"_s), sql);
}

bool ChooserTest::start()
{
    if (!shell::startUp(*ctx))
        return false;
    // Applied on each successful start, so a second start() in one test would insert the same rows
    // again.
    if (!servedAfterStart.isEmpty()) {
        // Opened again, the connection reads the file as it now is.
        ctx->cnn.close();
        changeDatabase(servedAfterStart);
        ctx->cnn.open(QDir(folder()).filePath(u"BaseDatos.sqlite"_s));
    }
    return true;
}

int ChooserTest::open(int paso, int tab, int familia, const std::function<void()> &work)
{
    f().Form3_Paso = paso;
    f().Form3_Pestana = tab;
    f().Form3_Familia = familia;
    // The script has to be queued before the click, which returns only once the chooser has
    // closed. A reply queued earlier by the test answers a notice that comes before the chooser.
    modal.then([work](ui::Form &window) {
        if (work)
            work();
        // The window may be gone already, through accept() or because the page had nothing to
        // offer.
        if (window.visible())
            window.hide();
    });
    return chooser::ANivel2_Image01_Click(*ctx);
}

// Step 13 keeps its type in a field of its own, while other steps go through separatingWall().
// Both the remembered and the accepted type are set: pageAccepted(7, 4) stores 4 in each.
void ChooserTest::pageAccepted(int paso, int type)
{
    (paso == 13 ? ctx->state.Paso13_PV_Familia : ctx->state.separatingWall(paso).PV_Familia) = type;
    ctx->state.acceptedType[std::size_t(paso)][0] = type;
}

void ChooserTest::accept()
{
    click(f().fr3_Aceptar);
}

// A refused action is recorded as a failure but ends only this helper; the calling test carries on
// with its next line.
void ChooserTest::pick(ui::Control &combo, const QString &item)
{
    const QString why = ui::user::pick(combo, item);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
}

void ChooserTest::pick(ui::Control &combo, int item)
{
    const QString why = ui::user::pick(combo, item);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
}

void ChooserTest::click(ui::Control &control)
{
    const QString why = ui::user::click(control);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
}

void ChooserTest::type(ui::Control &control, const QString &text)
{
    const QString why = ui::user::type(control, text);
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
}

// Writes all four buttons, so an earlier choice is cleared: type 2 gives 0, 0, 1, 0.
void ChooserTest::buildingType(int type)
{
    for (int i = 0; i <= 3; ++i)
        main().Paso01_Option01(i).setValue(i == type ? 1 : 0);
}

QStringList ChooserTest::items(const ui::ComboBox &combo)
{
    QStringList out;
    for (int i = 0; i < combo.listCount(); ++i)
        out << combo.list(i);
    return out;
}

void ChooserTest::enableAllSteps()
{
    main().Menu_Pasos.forEach([](int, ui::OptionButton &entry) { entry.setEnabled(true); });
}

// Goes through ctx because main() is not const.
QList<int> ChooserTest::disabledSteps() const
{
    QList<int> out;
    ctx->form1->Menu_Pasos.forEach([&out](int i, ui::OptionButton &entry) {
        if (!entry.enabled())
            out << i;
    });
    return out;
}

// The RA pairs are set around the minimums the tests use. Against 47, ME05-a (45/48) reaches it
// only with its mean value, ME05-b (47/47) with both and ME05-c (40/44) with neither, so its main
// leaf is not listed. Changing a number here can change which items or levels are offered. Tables
// not named keep their sample rows.
QString envelopeFixture()
{
    return uR"(
DELETE FROM Descripciones_Fachadas;
INSERT INTO Descripciones_Fachadas (Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria, temp, Codigo_subtipos,
    Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media,
    Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media) VALUES
 ('FC05', 'LP(11,5-13)', 'LH(7-9)', NULL, 'FC05-a', 150, 160, 45, 48, 95, 110),
 ('FC05', 'LP(11,5-13)', 'LH(5-6)', NULL, 'FC05-b', 170, 180, 47, 49, 120, 130),
 ('FC05', 'LH6 x', 'LH(7-9)', NULL, 'FC05-c', 100, 110, 40, 41, 60, 70),
 ('FC05', 'LHGF(7-9)', 'LH(7-9)', NULL, 'FC05-d', 200, 210, 50, 52, 140, 150),
 ('FC05', 'LHGF(7-9)', 'LH(5-6)', NULL, 'FC05-e', 260, 280, 55, 57, 180, 190),
 ('FC08', 'LP(11,5-13)', 'LH(7-9)', 'Pegado', 'FC08-b', 190, 200, 49, 51, 100, 110),
 ('FC08', 'LP(11,5-13)', 'LH(7-9)', 'Anclado', 'FC08-a', 180, 190, 48, 50, 100, 110),
 ('FC09', 'LP(24-28)', 'LH(7-9)', 'Anclado', 'FC09-a', 380, 390, 52, 54, 300, 310),
 ('FC11', 'LP(11,5-13)', 'LH(7-9)', NULL, 'FC11-a', 170, 180, 48, 50, 100, 110),
 ('FC23', 'LV', 'LH(7-9)', NULL, 'FC23-a', 140, 150, 43, 44, 90, 100),
 ('FC23', 'LV2', 'LH(7-9)', NULL, 'FC23-b', 130, 140, 41, 42, 80, 90),
 ('FC28', 'LP(24-28)', NULL, NULL, 'FC28-a', 380, 390, 47, 47, 380, 390),
 ('FC28', 'LM', NULL, NULL, 'FC28-b', 420, 430, 48, 50, 420, 430),
 ('FC10', 'LP(24-28)', NULL, 'Anclado', 'FC10-a', 400, 410, 50, 52, 400, 410);
DELETE FROM Descripciones_Cubiertas;
INSERT INTO Descripciones_Cubiertas (Codigo_solucion_tipo, Soportes_resistentes, Codigo_subtipos, m, RA, elem_constr) VALUES
 ('QB13', 'Tablero cerámico', 'QB13-a', 120, 45, 'TC41'),
 ('QB12', 'Forjado X', 'QB12-a', 300, 45, 'TC30'),
 ('QB12', 'Forjado Y', 'QB12-b', 350, 50, 'TC31'),
 ('QB01', 'Forjado reticular', 'QB01-a', 300, 52, 'TC10'),
 ('QB01', 'Forjado unidireccional', 'QB01-b', 320, 50, 'TC11'),
 ('QB01', 'Forjado d''autor', 'QB01-c', 330, 53, 'TC12');
DELETE FROM Descripciones_Medianerias;
INSERT INTO Descripciones_Medianerias (Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria, Codigo_subtipos,
    Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media,
    Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media) VALUES
 ('ME05', 'LP(11,5-13)', 'LH(7-9)', 'ME05-a', 200, 210, 45, 48, 95, 105),
 ('ME05', 'LP(11,5-13)', 'LH(5-6)', 'ME05-b', 190, 200, 47, 47, 90, 100),
 ('ME05', 'LP(24-28)', 'LH(7-9)', 'ME05-c', 180, 190, 40, 44, 85, 95),
 ('ME03', 'LP(24-28)', NULL, 'ME03-a', 400, 420, 50, 52, 400, 420);
DELETE FROM Descripciones_Muros_Cto_Terreno;
INSERT INTO Descripciones_Muros_Cto_Terreno (Codigo_solucion_tipo, HP, HI, Codigo_subtipos,
    Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media) VALUES
 ('MT 01', 'LP(24-28)', NULL, 'MT01-a', 400, 420, 46, 48),
 ('MT 01', 'LM', NULL, 'MT01-b', 300, 310, 40, 42),
 ('MT 03', 'LP(24-28)', 'LH(7-9)', 'MT03-a', 450, 460, 44, 45),
 ('MT 03', 'LP(24-28)', 'LHGF(5-6)', 'MT03-b', 470, 480, 48, 50);
DELETE FROM Descripciones_Suelos_Cto_Aire_ext;
INSERT INTO Descripciones_Suelos_Cto_Aire_ext (Codigo_solucion_tipo, Soportes_resistentes, Codigo_subtipos, m, RA) VALUES
 ('SA01', 'Forjado A', 'SA01-b', 360, 56);
DELETE FROM Descripciones_Part_hori;
INSERT INTO Descripciones_Part_hori (Codigo_solucion_tipo, Soportes_resistentes, Codigo_subtipos, m, RA, Lnw, temp) VALUES
 ('PH01', 'Forjado unidireccional con bovedilla cerámica', 'PH01-a', 300, 52, 75, 'ubc'),
 ('PH01', 'Losa', 'PH01-b', 400, 58, 70, 'lho');
)"_s;
}

// LP(24-28) is a main leaf of FC05 in this row alone, so seeing it listed would show that the row
// was not passed over. The floor table is emptied to control row order, so SA01-b has to be
// inserted again.
QString envelopeRowsWithoutCode()
{
    return uR"(
INSERT INTO Descripciones_Fachadas (Codigo_solucion_tipo, Hoja_Principal, Hoja_Secundaria, temp, Codigo_subtipos,
    Masa_Completa_Minima, Masa_Completa_Media, RA_completa_Minima, RA_completa_Media,
    Masa_Hoja_Principal_Minima, Masa_Hoja_Principal_Media) VALUES
 ('FC05', 'LP(24-28)', 'LH(7-9)', NULL, '', 300, 310, 50, 52, 250, 260);
-- Before the floor with a code, which the page finds past it.
DELETE FROM Descripciones_Suelos_Cto_Aire_ext;
INSERT INTO Descripciones_Suelos_Cto_Aire_ext (Codigo_solucion_tipo, Soportes_resistentes, Codigo_subtipos, m, RA) VALUES
 ('SA01', 'Forjado A', '', 350, 55),
 ('SA01', 'Forjado A', 'SA01-b', 360, 56);
)"_s;
}
