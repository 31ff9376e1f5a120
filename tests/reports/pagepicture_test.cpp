// Page pictures as the rasterizer reads them.

#include "reports/engine/raster.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

TEST(PagePicture, MissingUnreadableAndOtherSizes)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"Pag 04.jpg"_s);
    const QString broken = dir.filePath(u"Pag 05.jpg"_s);
    const QString small = dir.filePath(u"Pag 06.jpg"_s);
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es una imagen");
    f.close();
    QImage half(620, 877, QImage::Format_RGB32);
    half.fill(qRgb(200, 10, 10));
    ASSERT_TRUE(half.save(small, "JPEG"));

    for (const QString &path : {missing, broken}) {
        try {
            loadPagePicture(path);
            ADD_FAILURE() << path.toStdString() << " was read";
        } catch (const RasterError &e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }
    const QImage scaled = loadPagePicture(small);
    EXPECT_EQ(scaled.size(), QSize(pageWidth, pageHeight));
    EXPECT_GT(qRed(scaled.pixel(600, 800)), 150);
}
