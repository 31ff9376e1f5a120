// The text stamp: the rewriting of layer formulas and long texts, and the box it paints.

#include "platform/fonts/fonts.h"
#include "reports/engine/raster.h"
#include "reports/engine/stamp.h"
#include "reports/engine/textline.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

namespace {

// A layer formula of exactly n characters once respaced, with accented leaf names.
QString formulaOf(qsizetype n)
{
    QString s = u"LP(11,5-13) + Bandas elásticas"_s;
    s = stampText(s, u"arcx"_s);
    while (s.size() < n)
        s += u"á"_s;
    return s;
}

struct Case
{
    const char *name;
    QString text;
    QString kind;
    QString printed;
};

} // namespace

TEST(Stamp, RewritesFormulasAndSqueezesOnlyLongFormulas)
{
    const QString exemptLong = u"T + (CS) + (I) + (CS) + AT + (B) + CR + ForjadoReticular"_s;
    const QString sentence = u"Particiones verticales de tres hojas con bandas elásticas perimetrales en sus dos exteriores."_s;
    const QString f54 = formulaOf(54);
    const QString f55 = formulaOf(55);
    ASSERT_EQ(f54.size(), 54);
    ASSERT_EQ(f55.size(), 55);
    QString f55squeezed = f55;
    f55squeezed.replace(u" + "_s, u"+"_s);
    ASSERT_TRUE(f55squeezed.contains(u"Bandas elásticas"_s));
    // A support of several words between the layers, as the roof and slab pages print it.
    const QString slabShort = u"P + NM +Forjado reticular, canto 30+RF"_s;
    const QString slabLong = u"P+NM+ Forjado unidireccional con bovedilla cerámica, canto 25 + 5 +RF "_s;

    const std::vector<Case> cases = {
        {"formula without blanks", u"SF+MA+(CS)+I+(CS)+AT+(B)+FP"_s, u"dbh"_s, u"SF + MA + (CS) + I + (CS) + AT + (B) + FP"_s},
        {"formula of either kind", u"SF+MA+(CS)+I+(CS)+AT+(B)+FP"_s, u"arcx"_s, u"SF + MA + (CS) + I + (CS) + AT + (B) + FP"_s},
        {"leading plus and blanks", u" + SF + MA + (CS) + I"_s, u"dbh"_s, u"SF + MA + (CS) + I"_s},
        {"one leading plus only", u"+ +I"_s, u"dbh"_s, u" + I"_s},
        {"three plus signs give two", u"A+++B"_s, u"dbh"_s, u"A +  + B"_s},
        {"pieces of a wall joined", u"ENL + LH(7-9)+ ENL"_s, u"dbh"_s, u"ENL + LH(7-9) + ENL"_s},
        {"54 characters keep their blanks", f54, u"dbh"_s, f54},
        {"55 characters lose them", f55, u"dbh"_s, f55squeezed},
        {"55 characters of kind arcx keep them", f55, u"arcx"_s, f55},
        {"a long text holding a roof formula keeps them", u"T+(CS)+(I)+(CS)+AT+(B)+CR+ForjadoReticular"_s, u"dbh"_s, exemptLong},
        {"a long sentence keeps its blanks", sentence, u"dbh"_s, sentence},
        {"blanks at a plus go, blanks in a name stay", u"SF+MA +(CS)+I"_s, u"dbh"_s, u"SF + MA + (CS) + I"_s},
        {"a short formula with a support name", slabShort, u"dbh"_s, u"P + NM + Forjado reticular, canto 30 + RF"_s},
        {"a short formula with a support name, arcx", slabShort, u"arcx"_s, u"P + NM + Forjado reticular, canto 30 + RF"_s},
        {"a long formula keeps the blanks in its names", slabLong, u"dbh"_s,
         u"P+NM+Forjado unidireccional con bovedilla cerámica, canto 25+5+RF"_s},
        {"a long formula of kind arcx", slabLong, u"arcx"_s,
         u"P + NM + Forjado unidireccional con bovedilla cerámica, canto 25 + 5 + RF"_s},
        {"double blanks inside a name stay", u"T+Muro  de carga"_s, u"dbh"_s, u"T + Muro  de carga"_s},
        {"a number text keeps its blank", u" 45"_s, u"dbh"_s, u" 45"_s},
        {"two lines", u"Fachada de dos hojas\r\ncon cámara"_s, u"dbh"_s, u"Fachada de dos hojas\r\ncon cámara"_s},
        {"empty", QString(), u"dbh"_s, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stampText(c.text, c.kind), c.printed) << c.name;
}

TEST(Stamp, LinesEndAtAnyLineBreak)
{
    EXPECT_EQ(stampLines(u"a\r\nb\nc\rd"_s), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    EXPECT_EQ(stampLines(QString()), QStringList{QString()});
}

// The stamp on a real page: an opaque box exactly the text's extent, letters in the text colour,
// nothing outside the box touched; rings as outlines.
TEST(Stamp, PaintsABoxExactlyTheTextsExtent)
{
    const QRgb page = qRgb(10, 120, 200);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(page);
    const Stamp one{u"Fachada nº 3"_s, u"verdana"_s, 14, qRgb(229, 229, 229), textColour, 50, 40, {}};
    const Stamp two{u"Línea 1\r\nLínea 2"_s, u"verdana"_s, 12, paperWhite, textColour, 50, 120, {}};
    paint(image, {one, two});

    const QSize extent = textExtent(fonts::font(u"verdana"_s, 14), one.text);
    ASSERT_GT(extent.width(), 60);
    const QRect box(QPoint(50, 40), extent);
    EXPECT_EQ(stampRect(one), box);
    // Corners and edges of the box are the background; just outside, the page is untouched.
    EXPECT_EQ(image.pixel(box.topLeft()), qRgb(229, 229, 229));
    EXPECT_EQ(image.pixel(box.bottomRight()), qRgb(229, 229, 229));
    EXPECT_EQ(image.pixel(box.left() - 1, box.top()), page);
    EXPECT_EQ(image.pixel(box.right() + 1, box.bottom()), page);
    EXPECT_EQ(image.pixel(box.left(), box.top() - 1), page);
    EXPECT_EQ(image.pixel(box.left(), box.bottom() + 1), page);
    int dark = 0;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 140)
                ++dark;
    EXPECT_GT(dark, 40) << "the letters are drawn";

    // Two lines: a box two lines high.
    const QRect twoLines = stampRect(two);
    const QFontMetrics fm(fonts::font(u"verdana"_s, 12));
    EXPECT_EQ(twoLines.height(), fm.height() + fm.lineSpacing());
    EXPECT_EQ(image.pixel(twoLines.bottomLeft()), paperWhite);
    EXPECT_EQ(image.pixel(twoLines.left(), twoLines.bottom() + 1), page);
}

// What a line draws as empty boxes, as the line holds it: each sign, and in brackets what a run of
// boxes takes with the signs beside it.
QStringList boxesIn(const QString &line, const QFont &font)
{
    QStringList boxes;
    for (const TextLine::Undrawn &piece : TextLine(line, font).undrawn()) {
        const QString text = line.mid(piece.from, piece.to - piece.from);
        boxes << (piece.taken ? u"[%1]"_s.arg(text) : text);
    }
    return boxes;
}

// The pages take a sign their font lacks from any font of the machine: only a sign no font has is
// drawn as an empty box, and the start-up check asks the same layout. With the fonts the set-up
// installs: DejaVu Serif has the mathematical letters, DejaVu Sans the macron Cabin lacks and 😀;
// none has 🧱 or the regional letters of a flag, and none shapes Devanagari, Tamil or Khmer, whose
// runs Qt's box engine lays out, the blanks and signs that follow them in the run included.
TEST(Stamp, ASignIsAnEmptyBoxOnlyWhereNoFontOfTheMachineHasIt)
{
    const struct
    {
        const char *what;
        QString text;
        QStringList boxes;
    } cases[] = {
        {"signs of the report's own fonts", u"Forjado ≥ 25 cm, Δρ λ² € «C» — canto…"_s, {}},
        {"mathematical letters and digits", u"\U0001D400 = \U0001D401 + \U0001D7CF"_s, {}},
        {"a macron, an emoji and a sign with its variation selector", u"\u00AF \U0001F600 \u26A0\uFE0F"_s, {}},
        {"an emoji no font has, as written each time", u"Ladrillo \U0001F9F1 y \U0001F9F1\uFE0F"_s,
         {u"\U0001F9F1"_s, u"\U0001F9F1\uFE0F"_s}},
        {"a flag, one sign of two letters", u"\U0001F1EA\U0001F1F8 Forjado"_s, {u"\U0001F1EA\U0001F1F8"_s}},
        {"a Devanagari sign and the formula's join after it",
         u"cerámica \u0915\u00A0+ RF"_s, {u"\u0915"_s, u"[\u00A0]"_s, u"[+]"_s, u"[ ]"_s}},
        {"a Tamil sign with its vowel, a digit and a Khmer sign", u"\u0B95\u0BBF 2 \u1780"_s,
         {u"\u0B95\u0BBF"_s, u"[ ]"_s, u"[2]"_s, u"[ ]"_s, u"\u1780"_s}},
        {"nothing", QString(), {}},
    };
    for (const QString &font : {u"arial"_s, u"Myriad Pro"_s, u"verdana"_s, u"MS Sans Serif"_s})
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(font.toStdString());
            EXPECT_EQ(boxesIn(c.text, fonts::font(font, 9)), c.boxes);
        }
    // DejaVu Sans, the windows' font, has the keycap; the report's fonts take it from none.
    for (const QString &font : {u"arial"_s, u"Myriad Pro"_s, u"verdana"_s})
        EXPECT_EQ(boxesIn(u"Tipo 1\uFE0F\u20E3"_s, fonts::font(font, 9)), QStringList{u"1\uFE0F\u20E3"_s}) << font.toStdString();
    EXPECT_EQ(boxesIn(u"Tipo 1\uFE0F\u20E3"_s, fonts::font(u"MS Sans Serif"_s, 9)), QStringList());
}

// A white picture of 700 × 60 pixels: with a stamp as the page paints it, or as `draw` draws on it.
QImage stamped(const Stamp &stamp)
{
    QImage image(700, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    paint(image, {stamp});
    return image;
}

template<typename Draw>
QImage drawn(Draw draw)
{
    QImage image(700, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QColor(textColour));
    draw(painter);
    painter.end();
    return image;
}

// The page draws a stamp's line as the line the start-up check asks about draws itself, byte for
// byte, whatever its signs: those of the report's fonts, those another font of the machine lends, no
// font's, and scripts no font shapes. What the check is told of a line is of the line the page draws.
TEST(Stamp, ThePageDrawsTheLineTheCheckAsksAbout)
{
    for (const QString &font : {u"arial"_s, u"Myriad Pro"_s, u"verdana"_s})
        for (const QString &text : {u"Fábrica de ladrillo perforado de ½ pie, ffi"_s, u"\U0001D400 Δρ \u2764\uFE0F"_s,
                                    u"\u6F22\u5B57 \u0E44\u0E17\u0E22"_s, u"cerámica \u0915\u00A0+ RF \U0001F9F1 1\uFE0F\u20E3"_s,
                                    u"\u0B95\u0BBF 2 \u1780"_s}) {
            SCOPED_TRACE(text.toStdString());
            SCOPED_TRACE(font.toStdString());
            const Stamp stamp{text, font, 9, paperWhite, textColour, 7, 5, {}};
            const QFont f = fonts::font(font, 9);
            const TextLine line(text, f);
            EXPECT_TRUE(stamped(stamp) == drawn([&](QPainter &painter) {
                painter.fillRect(stampRect(stamp), QColor(paperWhite));
                line.draw(painter, QPointF(7, 5 + QFontMetrics(f).ascent()));
            }));
        }
}

// A stamp is drawn by the layout the check asks, as QPainter draws a text: pages look as before.
TEST(Stamp, DrawsAsThePainterDrawsText)
{
    for (const QString &font : {u"arial"_s, u"Myriad Pro"_s, u"verdana"_s})
        for (const QString &text : {u"Fábrica de ladrillo perforado de ½ pie, ffi"_s, u"LH(≥10) + \U0001D400 \u00AF \U0001F9F1"_s}) {
            SCOPED_TRACE(text.toStdString());
            const Stamp stamp{text, font, 9, paperWhite, textColour, 7, 5, {}};
            const QFont f = fonts::font(font, 9);
            EXPECT_TRUE(stamped(stamp) == drawn([&](QPainter &painter) {
                painter.setFont(f);
                painter.drawText(QPoint(7, 5 + QFontMetrics(f).ascent()), text);
            }));
        }
}

// Signs of no width pasted with a text (a word processor's soft hyphens, a web page's zero-width
// spaces and joiners) print as nothing wherever they stand: the page is the page of the text
// without them. Those that decide how the signs beside them look or run stay.
TEST(Stamp, SignsOfNoWidthPrintAsNothing)
{
    const struct
    {
        const char *what;
        QString text;
        QString printed;
    } cases[] = {
        {"soft hyphens, a zero-width space after one and one at the end",
         u"co\u00ADrreo Residencial\u00AD\u200BResidencial al final\u00AD"_s, u"correo ResidencialResidencial al final"_s},
        {"zero-width non-joiner and joiner, word joiner, byte order mark", u"\uFEFFA\u200CV\u2060To\u200Dd"_s, u"AVTod"_s},
        {"others Unicode shows as nothing", u"Ca\u034Fña\u3164\u180Ez\u2061"_s, u"Cañaz"_s},
        {"only signs of no width", u"\u200B\u00AD\u2060"_s, QString()},
        {"beyond U+FFFF", u"\U0001D400\u200B\U0001D401\U000E0001\U000E0041"_s, u"\U0001D400\U0001D401"_s},
        {"a formula", u"LH\u00AD(7-9)\u200B+ENL\u00AD"_s, u"LH(7-9)+ENL"_s},
        {"an emoji and its variation selector", u"\u2764\uFE0F \u26A0\uFE0F\u200B"_s, u"\u2764\uFE0F \u26A0\uFE0F"_s},
        {"the joiners of an emoji sequence", u"\U0001F468\U0001F3FD\u200D\U0001F469\u200D\U0001F467 a\u200Db"_s,
         u"\U0001F468\U0001F3FD\u200D\U0001F469\u200D\U0001F467 ab"_s},
        {"the tags of a flag", u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F x\U000E0067"_s,
         u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F x"_s},
        {"the marks of writing direction", u"\u200Fabc!\u202Edef\u202C\u200E"_s, u"\u200Fabc!\u202Edef\u202C\u200E"_s},
        {"half a sign stays as it is", u"a\u200B"_s + QChar(0xD800) + u"b"_s, u"a"_s + QChar(0xD800) + u"b"_s},
    };
    const auto drawn = [](const QString &text, const QString &font) {
        QImage image(900, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TextLine(text, fonts::font(font, 14)).draw(painter, QPointF(4, 30));
        return image;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(withoutSignsOfNoWidth(c.text), c.printed);
        EXPECT_EQ(stampText(c.text, u"dbh"_s), stampText(c.printed, u"dbh"_s));
        for (const QString &font : {u"verdana"_s, u"arial"_s}) {
            // The layout the start-up check asks draws as the page does.
            EXPECT_TRUE(drawn(c.text, font) == drawn(c.printed, font)) << font.toStdString();
            EXPECT_EQ(TextLine(c.text, fonts::font(font, 14)).undrawn(), TextLine(c.printed, fonts::font(font, 14)).undrawn());
        }
    }
    const QString plain = u"Fábrica de ladrillo"_s;
    EXPECT_EQ(withoutSignsOfNoWidth(plain).constData(), plain.constData()) << "a text without any is not copied";
}

TEST(Stamp, ALaterBoxCoversAnEarlierOne)
{
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    const Stamp first{u"MMMMMMMM"_s, u"verdana"_s, 14, qRgb(0, 0, 0), qRgb(0, 0, 0), 10, 10, {}};
    const Stamp second{u"i"_s, u"verdana"_s, 14, qRgb(0, 255, 0), qRgb(0, 255, 0), 10, 10, {}};
    paint(image, {first, second});
    EXPECT_EQ(image.pixel(10, 10), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(stampRect(first).right(), 10), qRgb(0, 0, 0));
}

TEST(Stamp, RingsAreOutlinesOfTheirRadius)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    paint(image, {Ring{100, 100, 20, 1, markColour, 3}, Ring{200, 200, 60, 0.3, markColour, 3}});
    auto orange = [&](int x, int y) {
        const QColor c(image.pixel(x, y));
        return c.red() > 200 && c.green() < 170 && c.blue() < 120;
    };
    EXPECT_TRUE(orange(120, 100));
    EXPECT_TRUE(orange(80, 100));
    EXPECT_TRUE(orange(100, 120));
    EXPECT_EQ(image.pixel(100, 100), qRgb(255, 255, 255)) << "not filled";
    EXPECT_EQ(image.pixel(125, 100), qRgb(255, 255, 255));
    // The ellipse: 60 across, 18 high.
    EXPECT_TRUE(orange(260, 200));
    EXPECT_TRUE(orange(200, 218));
    EXPECT_EQ(image.pixel(200, 230), qRgb(255, 255, 255));
}

// A formula is joined from its pieces with one " + " between two pieces, whatever the pieces end
// with: a caption without its "+" ("… + AT", as roof type QB14's) no longer glues to the support.
TEST(Stamp, FormulaPiecesJoinWithOnePlus)
{
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{u"T + (I) + CR + TC + AT"_s, u"Doble tablero cerámico sobre vigas de madera"_s, u"+RF"_s},
         u"T + (I) + CR + TC + AT + Doble tablero cerámico sobre vigas de madera + RF"_s},
        {{u"SF + MA + (CS) + I + (CS) + AT + (B) + FP +"_s, u"Forjado reticular"_s, u"+RF"_s},
         u"SF + MA + (CS) + I + (CS) + AT + (B) + FP + Forjado reticular + RF"_s},
        {{u"GR + (CS) + I + (CS) + AT + (B) + FP + "_s, u" Losa maciza "_s, u" + RF"_s},
         u"GR + (CS) + I + (CS) + AT + (B) + FP + Losa maciza + RF"_s},
        {{u"P + NM +"_s, u"Forjado unidireccional, canto 25+5"_s, u"+ RF"_s},
         u"P + NM + Forjado unidireccional, canto 25+5 + RF"_s},
        {{QString(), QString(), u"RD + CV + "_s, u"LP(24-28)"_s, u" + ENL"_s}, u"RD + CV + LP(24-28) + ENL"_s},
        {{u"ENL + "_s, u"LH(7-9)"_s, u"+ AP +"_s, u"  "_s, u"++ AP ++"_s, u"LH(7-9)"_s, u"+ ENL"_s},
         u"ENL + LH(7-9) + AP + AP + LH(7-9) + ENL"_s},
        {{u"+"_s, QString()}, QString()},
    };
    for (const auto &[pieces, joined] : cases)
        EXPECT_EQ(joinFormula(pieces), joined) << pieces.join(u'|').toStdString();
}

// A text that does not fit the room of its box is drawn smaller, down to smallestPoints, then
// wrapped over the room's lines; a text the room cannot hold so is tried alike down to
// lastResortPoints, and only then cut with an ellipsis inside the room; a text that fits is left as
// it is.
TEST(Stamp, LongTextsStayInTheirBox)
{
    const QString font = u"verdana"_s;
    auto extent = [&](const FittedText &t) { return textExtent(fonts::font(font, t.points), t.text); };
    const QFontMetrics fm14(fonts::font(font, 14));
    const QSize oneLine(250, fm14.height() + 3);

    const FittedText fits = fitText(u"Torre Sur"_s, font, 14, oneLine);
    EXPECT_EQ(fits.text, u"Torre Sur"_s);
    EXPECT_EQ(fits.points, 14);
    EXPECT_TRUE(fits.whole);

    const QString longer = u"Edificio de viviendas en la calle Mayor"_s; // too wide at 14, not at 9
    ASSERT_GT(textExtent(fonts::font(font, 14), longer).width(), 250);
    const FittedText smaller = fitText(longer, font, 14, oneLine);
    EXPECT_EQ(smaller.text, longer) << "one line while one line holds it";
    EXPECT_LT(smaller.points, 14);
    EXPECT_GE(smaller.points, smallestPoints);
    EXPECT_LE(extent(smaller).width(), 250);
    EXPECT_GT(textExtent(fonts::font(font, smaller.points + 1), longer).width(), 250) << "the largest that fits";

    // Too long for the line at the legible floor: whole in smaller letters while two lines of them
    // fit, as a long project name.
    const QString title = QString(u"Proyecto de ejecución "_s).repeated(4).trimmed(); // 87 characters
    ASSERT_GT(textExtent(fonts::font(font, smallestPoints), title).width(), 250);
    const FittedText small = fitText(title, font, 14, oneLine);
    EXPECT_TRUE(small.whole);
    EXPECT_LT(small.points, smallestPoints);
    EXPECT_GE(small.points, lastResortPoints);
    EXPECT_EQ(QString(small.text).replace(u"\r\n"_s, u" "_s), title);
    EXPECT_LE(extent(small).width(), 250);
    EXPECT_LE(extent(small).height(), oneLine.height());
    EXPECT_FALSE(printsWhole(title, font, 14, oneLine)) << "not legibly";

    const QString name = QString(u"Proyecto de ejecución "_s).repeated(14); // 308 characters
    const FittedText cut = fitText(name, font, 14, oneLine);
    EXPECT_EQ(cut.points, lastResortPoints);
    EXPECT_FALSE(cut.whole);
    EXPECT_TRUE(cut.text.endsWith(u'…')) << cut.text.toStdString();
    EXPECT_TRUE(name.startsWith(cut.text.chopped(1).replace(u"\r\n"_s, u" "_s))) << "its first lines, wrapped";
    EXPECT_LE(extent(cut).width(), 250);
    EXPECT_LE(extent(cut).height(), oneLine.height());

    // Lines beyond the room's height go, the last one kept ends with the ellipsis.
    const QFontMetrics fmLast(fonts::font(font, lastResortPoints));
    const QSize twoSmallLines(250, fmLast.height() + fmLast.lineSpacing());
    const FittedText lines = fitText(u"uno\r\ndos\r\ntres\r\ncuatro"_s, font, 14, twoSmallLines);
    EXPECT_EQ(lines.text, u"uno\r\ndos…"_s);
    EXPECT_EQ(lines.points, lastResortPoints);

    // A field drawn smaller than the floor keeps its size; no room, no fitting.
    EXPECT_EQ(fitText(name, font, 6, QSize(100, 20)).points, 6);
    EXPECT_EQ(fitText(name, font, 14, QSize()).text, name);
}

// A text no size prints on one line of its room goes over more lines, at the largest size whose
// lines the room holds: broken after a blank (which goes) or a "+", a word wider than the room
// between its letters; every character else printed, each line within the room.
TEST(Stamp, TextsTooLongForOneLineAreWrappedWhole)
{
    const QString font = u"verdana"_s;
    const QFontMetrics fm12(fonts::font(font, 12));
    const QFontMetrics fm9(fonts::font(font, smallestPoints));
    const QFontMetrics fmLast(fonts::font(font, lastResortPoints));
    const QString lining = u"Trasdosado autoportante de placa de yeso laminado de 15 mm con lana mineral de 40 mm"_s;
    struct Case
    {
        const char *what;
        QString text;
        QSize room;
        QString printed; // with the lines joined by "|"; empty: not checked
        int points;      // 0: not checked
    };
    const Case cases[] = {
        {"a lining in a narrow box of three lines of 12 points", lining, QSize(142, fm12.height() + 2 * fm12.lineSpacing()),
         {}, 0},
        {"in a box of one line at 7 points, too narrow: cut", lining, QSize(142, fmLast.height() + 1), {}, lastResortPoints},
        {"two words, too wide together at 7 points", u"Ladrillo perforado"_s,
         QSize(fm9.horizontalAdvance(u"Ladrillo perforado"_s) - 1, fm12.height() + fm12.lineSpacing()),
         u"Ladrillo|perforado"_s, 12},
        {"a formula without blanks breaks after its \"+\"", u"ENL+LH(7-9)+AP+LM(11,5-13)+AP+LH(7-9)+ENL"_s,
         QSize(fm9.horizontalAdvance(u"ENL+LH(7-9)+AP+LM(11,5-13)+"_s) + 1, fm9.height() + fm9.lineSpacing()),
         u"ENL+LH(7-9)+AP+LM(11,5-13)+|AP+LH(7-9)+ENL"_s, smallestPoints},
        {"a word wider than the room, between its letters", u"Impermeabilización"_s,
         QSize(fm9.horizontalAdvance(u"Impermeabili"_s), fm9.height() + fm9.lineSpacing()), u"Impermeabili|zación"_s,
         smallestPoints},
        {"lines of its own stay, each wrapped", u"Hoja principal\r\nLadrillo perforado"_s,
         QSize(fm9.horizontalAdvance(u"Ladrillo perforado"_s) - 1, fm12.height() + 5 * fm12.lineSpacing()),
         u"Hoja|principal|Ladrillo|perforado"_s, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FittedText fitted = fitText(c.text, font, 12, c.room);
        const QSize extent = textExtent(fonts::font(font, fitted.points), fitted.text);
        EXPECT_LE(extent.width(), c.room.width()) << fitted.text.toStdString();
        EXPECT_LE(extent.height(), c.room.height()) << fitted.text.toStdString();
        EXPECT_GE(fitted.points, lastResortPoints);
        if (c.points) {
            EXPECT_EQ(fitted.points, c.points);
        }
        if (!c.printed.isEmpty()) {
            EXPECT_EQ(QString(fitted.text).replace(u"\r\n"_s, u"|"_s), c.printed);
        }
        if (!fitted.whole) {
            EXPECT_TRUE(fitted.text.endsWith(u'…')) << fitted.text.toStdString();
            EXPECT_FALSE(printsWhole(c.text, font, 12, c.room));
            continue;
        }
        EXPECT_EQ(printsWhole(c.text, font, 12, c.room), fitted.points >= smallestPoints) << "whole and legible";
        EXPECT_GT(stampLines(fitted.text).size(), 1) << "no size holds it on one line";
        EXPECT_FALSE(fitted.text.contains(u'…'));
        // Every character but the blanks at the breaks, in order.
        QString kept = fitted.text;
        QString all = c.text;
        EXPECT_EQ(kept.remove(u"\r\n"_s).remove(u' '), all.remove(u"\r\n"_s).remove(u' '));
        // The largest size whose lines the room holds.
        if (fitted.points < 12) {
            const QFont larger = fonts::font(font, fitted.points + 1);
            const QSize above = textExtent(larger, wrapText(c.text, larger, c.room.width()));
            EXPECT_TRUE(above.width() > c.room.width() || above.height() > c.room.height());
        }
    }
}
