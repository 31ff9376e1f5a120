// The designed font names draw in one installed family each, at their pixel size for 96 dots per
// inch, whatever fontconfig would substitute.

#include "platform/fonts/fonts.h"
#include "platform/ui/control.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(Fonts, EachDesignedNameDrawsInItsInstalledFamily)
{
    const struct
    {
        QString designed, family;
    } cases[] = {
        {u"arial"_s, u"Liberation Sans"_s},
        {u"Arial"_s, u"Liberation Sans"_s},
        {u"verdana"_s, u"Liberation Sans"_s},
        {u" Verdana "_s, u"Liberation Sans"_s},
        {u"Myriad Pro"_s, u"Cabin"_s},
        {u"myriad pro"_s, u"Cabin"_s},
        {u"MS Sans Serif"_s, u"DejaVu Sans"_s},
    };
    const QStringList installed = QFontDatabase::families();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.designed.toStdString());
        EXPECT_EQ(fonts::family(c.designed), c.family);
        ASSERT_TRUE(installed.contains(c.family)) << "install it through ./dev";
        for (const bool bold : {false, true}) {
            // The family drawn is the one asked for, in both weights the program uses.
            const QFontInfo info(fonts::font(c.designed, 9.75, bold));
            EXPECT_EQ(info.family(), c.family);
            EXPECT_EQ(info.bold(), bold);
        }
        // The layer's fonts go through the same mapping.
        EXPECT_EQ(QFontInfo(ui::Font{c.designed, 7.5}.toQFont()).family(), c.family);
    }
}

TEST(Fonts, PointSizesDrawAtTheirPixelSizeFor96Dpi)
{
    const struct
    {
        double points;
        int pixels;
    } cases[] = {{6.2, 8}, {6.5, 9}, {7.5, 10}, {8.25, 11}, {9.75, 13}, {10, 13}, {17.75, 24}, {20.25, 27}, {0, 1}};
    for (const auto &c : cases) {
        EXPECT_EQ(fonts::pixelSize(c.points), c.pixels) << c.points;
        EXPECT_EQ(fonts::font(u"verdana"_s, c.points).pixelSize(), c.pixels) << c.points;
    }
}
