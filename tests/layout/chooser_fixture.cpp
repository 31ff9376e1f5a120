/*
 * Compares live controls with rows of expected geometry and builds the pair of windows the layout
 * tests run on. SetUp() gives the main window fixed geometry, creates the chooser and runs one
 * layout pass, so a test body starts from a finished layout; after changing an input it calls
 * layOut() again. The checks are non-fatal, so one run reports each cell that deviates, named by
 * control and property.
 */
#include "chooser_fixture.h"

#include "layout/layout.h"
#include "platform/desktop/desktop.h"

void expectPlaced(std::initializer_list<Expect> rows)
{
    for (const Expect &row : rows) {
        const std::string name = row.control.displayName().toStdString();
        if (!std::isnan(row.top)) {
            EXPECT_DOUBLE_EQ(row.control.top(), row.top) << name << " Top";
        }
        if (!std::isnan(row.left)) {
            EXPECT_DOUBLE_EQ(row.control.left(), row.left) << name << " Left";
        }
        if (!std::isnan(row.width)) {
            EXPECT_DOUBLE_EQ(row.control.width(), row.width) << name << " Width";
        }
        if (!std::isnan(row.height)) {
            EXPECT_DOUBLE_EQ(row.control.height(), row.height) << name << " Height";
        }
    }
}

void expectLines(const chooser::Form3 &f, std::initializer_list<LineAt> lines, int firstParked)
{
    // At 15 twips to a pixel this is about -66.67 design pixels.
    constexpr double parked = -1000.0 / 15;
    for (const LineAt &l : lines) {
        const ui::PictureBox &line = f.PictHor(l.line);
        EXPECT_DOUBLE_EQ(line.top(), l.top) << "PictHor(" << l.line << ").Top";
        if (!std::isnan(l.left)) {
            EXPECT_DOUBLE_EQ(line.left(), l.left) << "PictHor(" << l.line << ").Left";
        }
        if (!std::isnan(l.width)) {
            EXPECT_DOUBLE_EQ(line.width(), l.width) << "PictHor(" << l.line << ").Width";
        }
    }
    // Lines below firstParked that have no row in the list go unchecked.
    for (int i = firstParked; i <= f.PictHor.ubound(); ++i)
        EXPECT_DOUBLE_EQ(f.PictHor(i).top(), parked) << "PictHor(" << i << ")";
    for (int i : f.PictVert.indices())
        EXPECT_DOUBLE_EQ(f.PictVert(i).left(), parked) << "PictVert(" << i << ")";
}

Rect rectOf(const ui::Control &c)
{
    return {c.top(), c.left(), c.width(), c.height()};
}

std::ostream &operator<<(std::ostream &os, const Rect &r)
{
    return os << r.top << ", " << r.left << ", " << r.width << " x " << r.height;
}

void ChooserTest::SetUp()
{
    // Fatal, so a missing temporary folder ends SetUp() here and the test body does not run.
    ASSERT_TRUE(programFolder.isValid());
    desktop::setProgramFolder(programFolder.path());

    ctx.form1 = std::make_unique<shell::Form1>();
    shell::Form1 &m = *ctx.form1;
    // The layout pass derives the chooser's geometry from these values, so they must be set before
    // layOut().
    m.MargenIz = 39;
    m.setWidth(800);
    m.setHeight(522);
    m.move(120, 80);
    m.DatosPort_Image01(15).move(481, 0, 152, 50);
    m.DatosPort_Image01(16).move(633, 0, 152, 50);
    m.DatosPort_Image01(19).move(38, 0, 198, 58);
    m.Datos_Aceptar.move(721, 462, 60, 18);

    ctx.form3 = std::make_unique<chooser::Form3>();
    layOut();
}

void ChooserTest::TearDown()
{
    // The temporary folder is deleted with the fixture, so the setting must not go on naming it.
    desktop::setProgramFolder({});
}

void ChooserTest::showPage(int k)
{
    // A k without a frame hides them all.
    f().Frame_Pasos.forEach([k](int i, ui::Frame &page) { page.setVisible(i == k); });
}

void ChooserTest::layOut()
{
    layout::Form3_Resize(ctx);
}

void ChooserTest::refresh()
{
    layout::F3_VistaDePaso(ctx);
}
