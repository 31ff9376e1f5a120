#include "platform/ui/palettestyle.h"

#include "platform/ui/textmetrics.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>

#include <deque>

namespace ui {

namespace {

// One palette for each set of colours, the first one seen; equal palettes share its serial
// number. The program uses a few dozen; the cap only guards against colours made up at run time.
QPalette shared(const QPalette &palette)
{
    static std::deque<QPalette> palettes;
    constexpr std::size_t cap = 512;
    for (const QPalette &known : palettes)
        if (known == palette)
            return known;
    if (palettes.size() == cap)
        palettes.pop_front();
    palettes.push_back(palette);
    return palette;
}

// Draws with a copy of the option that carries the shared palette, when the option has that type.
template<class Option, class Draw>
bool drawShared(const QStyleOption *option, Draw draw)
{
    const auto *typed = qstyleoption_cast<const Option *>(option);
    if (!typed)
        return false;
    Option copy(*typed);
    copy.palette = shared(typed->palette);
    draw(&copy);
    return true;
}

class PaletteStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const auto draw = [&](const QStyleOption *o) { QProxyStyle::drawPrimitive(element, o, painter, widget); };
        const bool arrow = element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown
                           || element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight;
        if (element == PE_PanelButtonCommand
            && (drawShared<QStyleOptionButton>(option, draw) || drawShared<QStyleOption>(option, draw)))
            return;
        if (arrow && drawShared<QStyleOption>(option, draw))
            return;
        draw(option);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto draw = [&](const QStyleOption *o) {
            QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex *>(o), painter, widget);
        };
        if (control == CC_ComboBox && drawShared<QStyleOptionComboBox>(option, draw))
            return;
        if (control == CC_ScrollBar && drawShared<QStyleOptionSlider>(option, draw))
            return;
        draw(option);
    }

    // A tab strip too narrow for its tabs at the style's padding gives them as much as lets them
    // all show (at least 6 pixels either side of the caption) rather than scroll some out of
    // sight; one that cannot hold them even so keeps the padding and scrolls.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int padding = QProxyStyle::pixelMetric(metric, option, widget);
        const auto *bar = qobject_cast<const QTabBar *>(widget);
        if (metric != PM_TabBarTabHSpace || !bar || bar->count() == 0)
            return padding;
        int captions = 0;
        for (int i = 0; i < bar->count(); ++i)
            captions += textmetrics::size(bar->font(), Qt::TextShowMnemonic, bar->tabText(i)).width();
        constexpr int leastPadding = 12;
        const int fitting = (bar->width() - captions) / bar->count() - 1; // a pixel to spare on each tab
        return fitting >= padding || fitting < leastPadding ? padding : fitting;
    }

    // A narrow combo box draws a narrower arrow, so that its field has room for a short text.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        constexpr int narrowCombo = 84;
        constexpr int narrowArrow = 12;
        if (control != CC_ComboBox || option->rect.width() >= narrowCombo
            || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
            return rect;
        const int spare = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width() - narrowArrow;
        if (spare <= 0)
            return rect;
        if (sub == SC_ComboBoxArrow)
            rect.setLeft(rect.left() + spare);
        else
            rect.setRight(rect.right() + spare);
        return rect;
    }
};

} // namespace

QStyle *paletteStyle()
{
    // Owned by the application object, as its own style is.
    static QPointer<QStyle> style;
    if (!style) {
        style = new PaletteStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace ui
