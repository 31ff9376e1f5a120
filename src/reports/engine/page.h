#pragma once

// A report page as composed: the relative path of its page picture under Imagenes/Informes and
// the ordered operations drawn over it. Composers only build these lists; the rasterizer draws
// them and the recording keeps them for tests.

#include <QRect>
#include <QRgb>
#include <QString>

#include <variant>
#include <vector>

namespace reports {

inline constexpr int pageWidth = 1240;
inline constexpr int pageHeight = 1754;

inline constexpr QRgb textColour = qRgb(80, 80, 80);
inline constexpr QRgb labelInk = qRgb(45, 45, 45); // the printed form's labels and option words
inline constexpr QRgb markColour = qRgb(248, 102, 17);
inline constexpr QRgb fieldGrey = qRgb(229, 229, 229);
inline constexpr QRgb paperWhite = qRgb(255, 255, 255);

// A text printed on an opaque box of its background colour exactly as large as the text, the
// box's top-left corner at (x, y). The text is already as the stamp prints it: fitted into box,
// the room of its field's box on the page picture (empty: no box to keep to).
struct Stamp
{
    QString text;
    QString font; // designed name, mapped by the fonts layer
    int points = 14;
    QRgb back = paperWhite;
    QRgb fore = textColour;
    int x = 0;
    int y = 0;
    QRect box;
    bool bold = false;
    bool operator==(const Stamp &) const = default;
};

// The outline of a circle (ratio 1) or of an ellipse whose vertical radius is radius × ratio.
struct Ring
{
    double cx = 0;
    double cy = 0;
    double radius = 20;
    double ratio = 1;
    QRgb colour = markColour;
    int lineWidth = 3;
    bool operator==(const Ring &) const = default;
};

using Operation = std::variant<Stamp, Ring>;

struct Page
{
    QString picture; // "01 Edificios en altura/Pag 02.jpg"
    int number = 0;  // the running page number printed in its footer
    std::vector<Operation> operations;
};

} // namespace reports
