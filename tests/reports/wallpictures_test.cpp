// The report pictures that draw separating walls, as the build draws them: each drawing has the
// leaves of the wall types that print on its page. A row through a wall crosses one layer of
// mineral wool between each two brick leaves, so the leaves are counted by the wool layers.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

bool wool(const QColor &c)
{
    return c.hsvHue() >= 35 && c.hsvHue() <= 65 && c.hsvSaturation() > 90 && c.value() > 200;
}

bool brick(const QColor &c)
{
    return (c.hsvHue() < 25 || c.hsvHue() > 345) && c.hsvSaturation() > 90;
}

// The most wool layers a row of the band crosses: a layer starts at wool with brick between it
// and the wool before, so the loop line drawn along a layer does not split it.
int mostWoolLayers(const QImage &image, const QRect &band)
{
    int most = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        int layers = 0;
        bool brickSince = true;
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            if (wool(c)) {
                layers += brickSince ? 1 : 0;
                brickSince = false;
            } else if (brick(c)) {
                brickSince = true;
            }
        }
        most = std::max(most, layers);
    }
    return most;
}

} // namespace

TEST(WallPictures, EachDrawingHasTheLeavesOfItsWallTypes)
{
    const QDir folder(QDir(QString::fromUtf8(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"Imagenes/Informes"_s));
    struct Case
    {
        QString picture;
        QRect band; // where one wall stands, its labels to its right
        int leaves;
    };
    // The second configuration-A page of every building type shows both walls an installation
    // room can have: PV04 (two leaves) above, PV05 (three leaves) below. The detail pages show a
    // two-leaf PV03 and a three-leaf PV05.
    std::vector<Case> cases = {
        {u"Detalles Calmuro/Pag 02.jpg"_s, {120, 240, 1000, 1000}, 2},
        {u"Detalles Calmuro/Pag 03.jpg"_s, {120, 240, 1000, 1000}, 3},
    };
    for (const QString &page : {u"01 Edificios en altura/Pag 23.jpg"_s, u"02 Adosados/Pag 18.jpg"_s,
                                u"03 Adosados independientes/Pag 16.jpg"_s, u"04 Vivienda aislada/Pag 11.jpg"_s}) {
        cases.push_back({page, {150, 570, 940, 475}, 2});
        cases.push_back({page, {150, 1075, 940, 475}, 3});
    }
    for (const Case &c : cases) {
        const QImage image(folder.filePath(c.picture));
        ASSERT_FALSE(image.isNull()) << c.picture.toStdString();
        EXPECT_EQ(mostWoolLayers(image, c.band) + 1, c.leaves) << c.picture.toStdString() << " at " << c.band.top();
    }
}
