// Measures of texts kept for the window's refreshes, and labels that measure and paint only on a
// change.
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textmetrics.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Goes through ui::Font, the same description the labels below take in setFont, so the fonts
// measured here are converted by toQFont rather than built by hand.
QFont fontOf(const QString &family, double size, bool italic = false)
{
    return ui::Font{family, size, false, italic}.toQFont();
}

// Long enough to wrap in a box 128 wide, and with a line break of its own. The label test also
// needs it taller than a short caption, as it checks that the height falls when this text is
// replaced.
const QString longNote = u"Quedan tachados FC01 a FC04: la fachada de una hoja pide 47 dBA en los edificios en altura "
                         u"y el catálogo da 45 dBA como mucho.\r\nCambie el porcentaje de huecos."_s;

// Each measure, asked twice amid others that differ in one thing only (the font's size or
// slant, the box, the flags, the text), is Qt's own: a kept measure never answers for another.
TEST(TextMetrics, AKeptMeasureIsQtsOwnForExactlyWhatItMeasured)
{
    struct Case
    {
        QFont font;
        // A height of 1e6 leaves the text unbounded downwards, so only the width decides where it
        // wraps.
        QRectF box;
        int flags;
        QString text;
    };
    // The second to sixth cases each change one thing of the first: width 128 to 100, size 7.5 to
    // 6.75, slant, no wrapping in a box 1e6 wide, alignment. The last two differ only in the final
    // digit of the text. A lookup that left one of these out of its comparison could hand one case
    // the measure of another.
    const Case cases[] = {
        {fontOf(u"verdana"_s, 7.5), {0, 0, 128, 1e6}, Qt::TextWordWrap, longNote},
        {fontOf(u"verdana"_s, 7.5), {0, 0, 100, 1e6}, Qt::TextWordWrap, longNote},
        {fontOf(u"verdana"_s, 6.75), {0, 0, 128, 1e6}, Qt::TextWordWrap, longNote},
        {fontOf(u"verdana"_s, 7.5, true), {0, 0, 128, 1e6}, Qt::TextWordWrap, longNote},
        {fontOf(u"verdana"_s, 7.5), {0, 0, 1e6, 1e6}, 0, longNote},
        {fontOf(u"verdana"_s, 7.5), {0, 0, 128, 1e6}, Qt::TextWordWrap | Qt::AlignRight, longNote},
        {fontOf(u"arial"_s, 10), {0, 0, 128, 1e6}, Qt::TextWordWrap, u"Porcentaje de huecos en fachada (%)"_s},
        {fontOf(u"Myriad Pro"_s, 9.75), {0, 0, 60, 20}, Qt::AlignCenter, u"LP(11,5-13)"_s},
        {fontOf(u"Myriad Pro"_s, 9.75), {0, 0, 60, 20}, Qt::AlignCenter, u"LP(11,5-14)"_s},
    };
    // The first round asks for each measure anew; the second asks again after all the other cases
    // have come between, when a kept measure may answer.
    for (int round = 0; round < 2; ++round) {
        for (const Case &c : cases) {
            const std::string what = c.text.left(20).toStdString() + " " + std::to_string(c.box.width()) + " "
                + std::to_string(c.font.pixelSize()) + (c.font.italic() ? " italic" : "");
            // Built afresh from the font, so the expected values come straight from Qt and not
            // through the kept measures.
            const QFontMetricsF fm(c.font);
            EXPECT_EQ(ui::textmetrics::boundingRect(c.font, c.box, c.flags, c.text), fm.boundingRect(c.box, c.flags, c.text))
                << what;
            EXPECT_EQ(ui::textmetrics::tightBoundingRect(c.font, c.text), fm.tightBoundingRect(c.text)) << what;
            EXPECT_EQ(ui::textmetrics::horizontalAdvance(c.font, c.text), fm.horizontalAdvance(c.text)) << what;
            // This one is held against the whole-number QFontMetrics, unlike the three above,
            // which are compared with QFontMetricsF.
            EXPECT_EQ(ui::textmetrics::size(c.font, c.flags, c.text), QFontMetrics(c.font).size(c.flags, c.text)) << what;
        }
    }
}

TEST(TextMetrics, PastItsLimitItStartsAfreshAndStillMeasures)
{
    const QFont font = fontOf(u"arial"_s, 10);
    // Every text is different, so limit + 11 of them are measured: with a limit of 100, i runs
    // from 0 to 110.
    for (int i = 0; i <= ui::textmetrics::limit + 10; ++i) {
        const QString text = u"Fachada nº %1"_s.arg(i);
        ASSERT_EQ(ui::textmetrics::horizontalAdvance(font, text), QFontMetricsF(font).horizontalAdvance(text)) << i;
        // Checked after each measure and not just at the end, so the count may not pass the limit
        // even for the one text that crosses it.
        ASSERT_LE(ui::textmetrics::held(), ui::textmetrics::limit);
    }
}

// Counts the paints of a widget.
class Paints : public QObject
{
public:
    explicit Paints(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // False lets the event go on to the widget, which still paints as usual.
        return false;
    }
    int count = 0;
};

TEST(UiLabel, ASetterThatChangesNothingPaintsNothingAndAChangePaints)
{
    ui::Form form(u"Form1"_s);
    form.move(0, 0, 300, 200);
    ui::Label label(&form, u"TitPaso"_s, 30);
    label.move(10, 10, 128, 20);
    label.setFont(ui::Font{u"verdana"_s, 7.5});
    label.setWordWrap(true);
    label.setAutoSize(true);
    label.setCaption(longNote);
    form.show();
    // Delivers the paints that showing the form brings before the counter is installed, so they
    // are not counted as the setters' own.
    QApplication::processEvents();
    const double height = label.height();
    Paints paints(label.widget());
    // Qt delivers a requested repaint through the event loop, so the events must be processed
    // before the count is read.
    const auto paintsAfter = [&](const std::function<void()> &change) {
        paints.count = 0;
        change();
        QApplication::processEvents();
        return paints.count;
    };

    // Each setter is given the value the label already holds.
    EXPECT_EQ(paintsAfter([&] {
                  label.setCaption(longNote);
                  label.setFont(ui::Font{u"verdana"_s, 7.5});
                  label.setWordWrap(true);
                  label.setAutoSize(true);
                  label.setBackStyle(label.backStyle());
                  label.setAlignment(label.alignment());
              }),
              0);
    EXPECT_EQ(label.height(), height);
    // At least one, as the number of paints a change takes is not fixed.
    EXPECT_GE(paintsAfter([&] { label.setCaption(u"Otra nota"_s); }), 1);
    EXPECT_LT(label.height(), height);
    EXPECT_GE(paintsAfter([&] { label.setFontSize(6.75); }), 1);
}

// A label fitted to its caption and then sized by code fits itself again at its next setter,
// whatever the setter changes, as it did when every setter measured.
TEST(UiLabel, ALabelSizedByCodeFitsItsCaptionAgainAtItsNextSetter)
{
    ui::Form form(u"Form1"_s);
    ui::Label label(&form, u"Label1"_s);
    label.setFont(ui::Font{u"arial"_s, 10});
    label.setAutoSize(true);
    label.setCaption(u"Porcentaje de huecos"_s);
    const double fitted = label.width();
    // The caption set next is the one already held, so comparing captions alone would leave the
    // label 5 wide: the setter must also notice that its size is no longer the fitted one.
    label.setWidth(5);
    label.setCaption(u"Porcentaje de huecos"_s);
    EXPECT_EQ(label.width(), fitted);
}

} // namespace
