// The run's picture cache: one decode per unchanged file, a changed file read again, missing
// and unreadable files as no picture, and a bound on what it keeps.

#include "scratchfiles.h"

#include "platform/ui/picturecache.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray png(int side, QRgb colour)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(PictureCache, RepeatedLoadsShareOneDecodedPicture)
{
    QTemporaryDir dir;
    const QString path = scratch::writeFile(dir, u"cara.jpg"_s, png(8, qRgb(255, 102, 0)));
    ui::PictureCache cache;
    const ui::Picture first = cache.load(path);
    ASSERT_FALSE(first.isNull());
    for (int tab = 2; tab <= 10; ++tab)
        EXPECT_TRUE(cache.load(path) == first); // the same image, not an equal copy
    EXPECT_EQ(cache.reads(), 1);
}

TEST(PictureCache, AFileChangedDuringTheRunIsReadAgain)
{
    QTemporaryDir dir;
    const QString path = scratch::writeFile(dir, u"cara.jpg"_s, png(8, qRgb(255, 0, 0)));
    ui::PictureCache cache;
    EXPECT_EQ(cache.load(path).image().pixel(0, 0), qRgb(255, 0, 0));
    scratch::writeFile(dir, u"cara.jpg"_s, png(16, qRgb(0, 0, 255)));
    EXPECT_EQ(cache.load(path).image().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(cache.reads(), 2);
}

TEST(PictureCache, WhatCannotBeShownGivesNoPicture)
{
    QTemporaryDir dir;
    scratch::writeFile(dir, u"roto.jpg"_s, "not a picture");
    scratch::writeFile(dir, u".oculto.jpg"_s, png(4, qRgb(1, 2, 3)));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"carpeta.jpg"_s));
    const struct
    {
        const char *what;
        QString name;
    } cases[] = {
        {"missing", u"falta.jpg"_s},
        {"not a picture", u"roto.jpg"_s},
        {"hidden", u".oculto.jpg"_s},
        {"a folder", u"carpeta.jpg"_s},
    };
    ui::PictureCache cache;
    for (const auto &c : cases) {
        // Twice: a cached failure stays a failure.
        EXPECT_TRUE(cache.load(dir.filePath(c.name)).isNull()) << c.what;
        EXPECT_TRUE(cache.load(dir.filePath(c.name)).isNull()) << c.what;
    }
}

TEST(PictureCache, KeepsNoMoreThanItsBudgetAndDropsTheLeastRecentlyUsedFirst)
{
    QTemporaryDir dir;
    const qint64 one = QImage(32, 32, QImage::Format_RGB32).sizeInBytes();
    ui::PictureCache cache(3 * one);
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths << scratch::writeFile(dir, u"p%1.jpg"_s.arg(i), png(32, qRgb(i, i, i)));
    for (const QString &p : paths) {
        cache.load(p);
        EXPECT_LE(cache.bytes(), cache.budget());
    }
    EXPECT_EQ(cache.count(), 3);
    // The three most recent are kept; an older one is decoded again.
    const int before = cache.reads();
    cache.load(paths[9]);
    cache.load(paths[8]);
    EXPECT_EQ(cache.reads(), before);
    cache.load(paths[0]);
    EXPECT_EQ(cache.reads(), before + 1);
    // A picture larger than the whole budget is given but not kept.
    const QString big = scratch::writeFile(dir, u"grande.jpg"_s, png(128, qRgb(9, 9, 9)));
    EXPECT_FALSE(cache.load(big).isNull());
    EXPECT_LE(cache.bytes(), cache.budget());
}

TEST(PictureCache, KeepsNoMoreEntriesThanItsLimitEvenForFilesThatWeighNothing)
{
    QTemporaryDir dir;
    ui::PictureCache cache(ui::PictureCache::defaultBudget, 4);
    for (int i = 0; i < 12; ++i) {
        // Files that are no picture give no pixels, yet each still takes an entry.
        EXPECT_TRUE(cache.load(scratch::writeFile(dir, u"roto%1.jpg"_s.arg(i), "no")).isNull());
        EXPECT_LE(cache.count(), 4);
    }
    cache.load(scratch::writeFile(dir, u"bueno.jpg"_s, png(8, qRgb(1, 1, 1))));
    EXPECT_EQ(cache.count(), 4);
}

} // namespace
