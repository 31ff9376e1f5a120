// The installation-room configurations as the pictures show them, against what the program does
// with each: A the same floor (page 20 asks for the separating wall), B one above the other (the
// vertical table), C and D diagonal (the diagonal table), C with the installation room above the
// protected room and D below it, as the report's configuration page draws them. The rooms are
// told apart by the report's colours: the protected room (P) white, the installation room (I)
// grey; the covering the chooser asks for is orange.

#include "chooserfixture.h"

#include "shell/artwork.h"

#include <QDir>
#include <QImage>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Centre
{
    double x = 0, y = 0;
    int pixels = 0;
};

Centre centreOf(const QImage &image, const std::function<bool(const QColor &)> &match)
{
    Centre c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y))) {
                c.x += x;
                c.y += y;
                ++c.pixels;
            }
    if (c.pixels > 0) {
        c.x /= c.pixels;
        c.y /= c.pixels;
    }
    return c;
}

// The faces are JPEG: colours within a few units.
bool near(const QColor &c, int r, int g, int b, int tolerance)
{
    return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance && std::abs(c.blue() - b) <= tolerance;
}

const auto protectedRoom = [](const QColor &c) { return near(c, 255, 255, 255, 4); };
const auto installationRoom = [](const QColor &c) { return near(c, 229, 229, 229, 5); };
const auto covering = [](const QColor &c) { return near(c, 255, 102, 0, 0); };

} // namespace

// The selected faces (on their tinted ground, where the white room stands out).
TEST(ConfigurationPictures, TheFacesPlaceTheRoomsAsTheProgramComputesThem)
{
    const QDir folder(QStringLiteral(ARCILEX_TEST_PROGRAM_DIR));
    const struct
    {
        QChar configuration;
        std::function<void(const Centre &p, const Centre &i)> check;
    } cases[] = {
        {u'A', [](const Centre &p, const Centre &i) { // side by side on one floor
             EXPECT_LT(i.x + 20, p.x);
             EXPECT_NEAR(i.y, p.y, 3);
         }},
        {u'B', [](const Centre &p, const Centre &i) { // one above the other
             EXPECT_LT(p.y + 20, i.y);
             EXPECT_NEAR(i.x, p.x, 3);
         }},
        {u'C', [](const Centre &p, const Centre &i) { // diagonal, the installation room above
             EXPECT_LT(i.x + 20, p.x);
             EXPECT_LT(i.y + 20, p.y);
         }},
        {u'D', [](const Centre &p, const Centre &i) { // diagonal, the installation room below
             EXPECT_LT(p.x + 20, i.x);
             EXPECT_LT(p.y + 20, i.y);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.configuration).toStdString());
        const QImage face(folder.filePath(u"Imagenes/PARTHOR_"_s + c.configuration + u"_ON.jpg"_s));
        ASSERT_FALSE(face.isNull());
        const Centre p = centreOf(face, protectedRoom);
        const Centre i = centreOf(face, installationRoom);
        ASSERT_GT(p.pixels, 500);
        ASSERT_GT(i.pixels, 500);
        c.check(p, i);
    }
}

class ConfigurationChooserTest : public ChooserStartTest
{
};

// The second installation-room page shows a diagram for B, C and D above the values it writes
// from 136 pixels down in the diagram's box.
TEST_F(ConfigurationChooserTest, TheSecondInstallationRoomPageHasADiagramForEachConfiguration)
{
    ASSERT_TRUE(start());
    for (int k = 0; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const ui::PictureBox &box = f().Frame_Paso17b_BCD_Picture2(k);
        const QImage diagram = box.picture().image();
        ASSERT_FALSE(diagram.isNull());
        EXPECT_LE(diagram.width(), box.width());
        EXPECT_LE(diagram.height(), box.height());
        for (int y = 132; y < diagram.height(); ++y)
            for (int x = 0; x < diagram.width(); ++x)
                ASSERT_EQ(diagram.pixel(x, y) | 0xff000000u, qRgb(240, 240, 240)) << x << ", " << y;
    }

    // B: the floor covering of the upper room (left half) above the false ceiling of the lower one.
    const QImage b = f().Frame_Paso17b_BCD_Picture2(0).picture().image();
    const Centre floor = centreOf(b.copy(0, 0, b.width() / 2, b.height()), covering);
    const Centre ceiling = centreOf(b.copy(b.width() / 2, 0, b.width() / 2, b.height()), covering);
    ASSERT_GT(floor.pixels, 0);
    ASSERT_GT(ceiling.pixels, 0);
    EXPECT_LT(floor.y + 8, ceiling.y);

    // C and D: the covering belongs to the installation room, on its floor (C, the installation
    // room diagonally above) or at its ceiling (D, the installation room diagonally below).
    for (const int k : {1, 2}) {
        SCOPED_TRACE(k);
        const QImage d = f().Frame_Paso17b_BCD_Picture2(k).picture().image();
        const Centre p = centreOf(d, [](const QColor &c) { return c == QColor(255, 255, 255); });
        const Centre i = centreOf(d, [](const QColor &c) { return c == QColor(229, 229, 229); });
        const Centre o = centreOf(d, covering);
        ASSERT_GT(p.pixels, 500);
        ASSERT_GT(i.pixels, 500);
        ASSERT_GT(o.pixels, 50);
        if (k == 1) {
            EXPECT_LT(i.x, p.x);
            EXPECT_LT(i.y, o.y);
            EXPECT_LT(o.y, p.y);
        } else {
            EXPECT_LT(p.x, i.x);
            EXPECT_LT(p.y, o.y);
            EXPECT_LT(o.y, i.y);
        }
        EXPECT_NEAR(o.x, i.x, 3);
    }
}

// The help icon of the installation-room page is the main window's information icon, drawn
// without a box around it.
TEST_F(ConfigurationChooserTest, TheChoosersHelpIconIsTheMainWindowsInformationIcon)
{
    ASSERT_TRUE(start());
    const ui::PictureBox &icon = f().Ayuda_Picture1(0);
    ASSERT_FALSE(icon.picture().isNull());
    EXPECT_EQ(icon.picture().image(), main().Ayuda_Picture1(0).picture().image());
    EXPECT_EQ(icon.picture().image(), shell::artwork::infoIcon(false).image());
    EXPECT_EQ(icon.borderStyle(), 0);
    // Its round edge shows the window's grey, not black corners.
    EXPECT_EQ(qAlpha(icon.picture().image().pixel(0, 0)), 0);
}
