// Page pictures as the rasterizer reads them.

#include "reports/bitmapfile.h"
#include "reports/engine/raster.h"
#include "reports/engine/wholepicture.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

// Checks how page pictures are loaded, how bitmaps are written and how truncated picture files are
// recognised. The loading tests write their own files into a temporary folder and expect either an
// image of exactly pageWidth by pageHeight or a RasterError whose message names the file. The
// bitmap test stays in memory, writing through a buffer and decoding the bytes with Qt. The last
// test instead walks the pictures in the program's own folder, so it depends on that tree being
// present.
TEST(PagePicture, MissingUnreadableAndOtherSizes)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"Pag 04.jpg"_s);
    const QString broken = dir.filePath(u"Pag 05.jpg"_s);
    const QString small = dir.filePath(u"Pag 06.jpg"_s);
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es una imagen");
    // Closing flushes the text to disk; the loader opens the file by its path and must find these
    // bytes there.
    f.close();
    QImage half(620, 877, QImage::Format_RGB32);
    half.fill(qRgb(200, 10, 10));
    ASSERT_TRUE(half.save(small, "JPEG"));

    for (const QString &path : {missing, broken}) {
        try {
            loadPagePicture(path);
            // Reached only if nothing was thrown; without it a silent success would pass the test.
            ADD_FAILURE() << path.toStdString() << " was read";
        } catch (const RasterError &e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
        }
    }
    const QImage scaled = loadPagePicture(small);
    EXPECT_EQ(scaled.size(), QSize(pageWidth, pageHeight));
    // JPEG is lossy, so the red of 200 is checked with a wide margin instead of exactly.
    EXPECT_GT(qRed(scaled.pixel(600, 800)), 150);
}

// A picture that decodes but is not a page (too small, or of another shape) is told as damaged,
// with its size; a page at a higher resolution is scaled down.
TEST(PagePicture, APictureOfAnotherSizeIsDamagedUnlessItIsThePageAtAnotherResolution)
{
    QTemporaryDir dir;
    // 600 × 849 has nearly the page's proportions but is refused for its size, while 1241 × 1754
    // is accepted although one pixel too wide.
    const struct
    {
        QSize size;
        bool page;
    } cases[] = {
        {{10, 10}, false}, {{1240, 1240}, false}, {{1754, 1240}, false}, {{600, 849}, false},
        {{2480, 3508}, true}, {{1241, 1754}, true}, {{620, 877}, true},
    };
    for (const auto &c : cases) {
        const QString path = dir.filePath(u"Pag %1x%2.jpg"_s.arg(c.size.width()).arg(c.size.height()));
        QImage picture(c.size, QImage::Format_RGB32);
        picture.fill(qRgb(200, 10, 10));
        ASSERT_TRUE(picture.save(path, "JPEG"));
        SCOPED_TRACE(path.toStdString());
        try {
            // A throw here skips the next check and lands in the catch, so each case tests c.page
            // exactly once.
            EXPECT_EQ(loadPagePicture(path).size(), QSize(pageWidth, pageHeight));
            EXPECT_TRUE(c.page) << "read as a page";
        } catch (const RasterError &e) {
            EXPECT_FALSE(c.page) << e.message().toStdString();
            EXPECT_EQ(e.message(), u"La imagen de página %1 está dañada: mide %2 × %3 píxeles en lugar de 1240 × 1754."_s
                                       .arg(path)
                                       .arg(c.size.width())
                                       .arg(c.size.height()));
        }
    }
}

// A written bitmap reads back pixel for pixel, rows padded to four bytes (an odd width).
TEST(PagePicture, BitmapsAre24BitsAndReadBackExactly)
{
    QImage image(7, 5, QImage::Format_RGB32);
    // The colours vary along both axes, so flipped rows or swapped channels would show in the
    // comparison.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            image.setPixel(x, y, qRgb(30 * x, 50 * y, 200 - 20 * x));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString why;
    ASSERT_TRUE(writeBmp24(image, buffer, &why)) << why.toStdString();
    const QByteArray bytes = buffer.data();
    // Seven pixels take 21 bytes, padded to 24; with 54 bytes of headers the file is 174 bytes.
    // Byte 28 starts the bits-per-pixel field.
    EXPECT_EQ(bytes.size(), 54 + 5 * 24);
    EXPECT_EQ(quint8(bytes[28]), 24);
    QImage back;
    ASSERT_TRUE(back.loadFromData(bytes, "BMP"));
    ASSERT_EQ(back.size(), image.size());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(back.pixel(x, y), image.pixel(x, y)) << x << "," << y;
}

// Every picture of the program's tree reads as whole; cut short anywhere it does not.
TEST(WholePicture, APictureCutShortIsNotWhole)
{
    QDirIterator it(QString::fromUtf8(ARCILEX_TEST_PROGRAM_DIR) + u"/Imagenes"_s, {u"*.jpg"_s, u"*.gif"_s, u"*.bmp"_s},
                    QDir::Files, QDirIterator::Subdirectories);
    int checked = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(file.fileName().toStdString());
        EXPECT_TRUE(pictureIsWhole(bytes));
        // The last cut removes a single byte, so even a missing end must be noticed.
        for (const qsizetype cut : {bytes.size() / 3, bytes.size() * 2 / 3, bytes.size() - 1})
            EXPECT_FALSE(pictureIsWhole(bytes.left(cut))) << cut;
        ++checked;
    }
    // Guards against a wrong or empty folder, where the loop would check nothing and still pass.
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(pictureIsWhole(QByteArray("\x89PNG\r\n\x1a\n", 8))) << "other kinds are left to their readers";
}
