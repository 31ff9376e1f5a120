// A combo field whose chosen text does not fit: it shows what tells the text from the other items
// of its list, the text itself stays whole, and the user editing it sees it as it is.

#include "platform/ui/combofield.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList slabs = {
    u"Forjado unidireccional con bovedilla cerámica, canto 25+5"_s,
    u"Forjado unidireccional con bovedilla cerámica, canto 30+5"_s,
    u"Forjado unidireccional con bovedilla de hormigón, canto 25+5"_s,
    u"Forjado unidireccional con bovedilla de hormigón, canto 30+5"_s,
    u"Losa maciza de hormigón armado, canto 20"_s,
    u"Losa maciza de hormigón armado, canto 25"_s,
};

const QStringList areas = {
    u"1) Sectores del territorio con predominio de suelo de uso sanitario, docente y cultural que requiera una especial protección contra la contaminación acústica. (Ld=55dBA)"_s,
    u"2) Sectores del territorio con predominio de suelo de uso residencial. (Ld=60dBA)"_s,
    u"3) Sectores del territorio con predominio de suelo de uso terciario distinto del contemplado en c). (Ld=65dBA)"_s,
};

TEST(ComboField, AShortenedTextKeepsWhatTellsItFromTheOtherItems)
{
    // Room counted in letters, so that each expected text reads plainly.
    using How = ui::Shortening;
    struct Case
    {
        QString text;
        QStringList items;
        int room;
        QString shown;
        How how;
    };
    const Case cases[] = {
        {slabs[0], slabs, 80, slabs[0], How::Whole},
        // Words: the end that tells it from the other slabs, and as much of the start as fits.
        {slabs[0], slabs, 35, u"Forjado … cerámica, canto 25+5"_s, How::Words},
        {slabs[1], slabs, 35, u"Forjado … cerámica, canto 30+5"_s, How::Words},
        {slabs[3], slabs, 36, u"Forjado … hormigón, canto 30+5"_s, How::Words},
        {slabs[4], slabs, 35, u"Losa maciza de hormigón … 20"_s, How::Words},
        // The level at the end of the long areas stays.
        {areas[0], areas, 60, u"1) Sectores del territorio con predominio de … (Ld=55dBA)"_s, How::Words},
        // Letters, for a field too narrow for words: the start as far as the items differ.
        {u"LM(11,5-13)"_s, {u"LM(11,5-13)"_s, u"LP(11,5-13)"_s}, 4, u"LM(…"_s, How::Letters},
        {u"LH(7-9)"_s, {u"LH(7-9)"_s, u"LH(>=10)"_s}, 5, u"LH(7…"_s, How::Letters},
        // Where the starts run alike further than the room, the end tells them apart.
        {u"LH(7-9)"_s, {u"LH(7-9)"_s, u"LH(>=10)"_s}, 4, u"L…9)"_s, How::Letters},
        // Alone in its list: its first and last words.
        {u"Ladrillo perforado de gran formato"_s, {u"Ladrillo perforado de gran formato"_s}, 20, u"Ladrillo … formato"_s, How::Words},
        // Too narrow to tell two items apart: as much of the start as fits.
        {u"LM(11,5-13)"_s, {u"LM(11,5-13)"_s, u"LP(11,5-13)"_s}, 2, u"L…"_s, How::Start},
        // No room for a letter: the ellipsis, which says that there is more.
        {u"LH(7-9)"_s, {}, 1, u"…"_s, How::Start},
    };
    for (const Case &c : cases) {
        const auto fits = [&c](const QString &t) { return t.size() <= c.room; };
        How how;
        const QString shown = ui::shortenedText(c.text, c.items, fits, &how);
        EXPECT_EQ(shown, c.shown) << c.text.toStdString() << " in " << c.room;
        EXPECT_EQ(how, c.how) << c.text.toStdString() << " in " << c.room;
        EXPECT_TRUE(fits(shown)) << shown.toStdString();
        // No other item shows alike in the same room, unless nothing can tell them apart there.
        for (const QString &other : c.items) {
            if (other != c.text && c.how != How::Start) {
                EXPECT_NE(ui::shortenedText(other, c.items, fits), shown) << other.toStdString();
            }
        }
    }
}

// The field as it is painted.
QImage painted(const ui::ComboBox &combo)
{
    return combo.widget()->grab().toImage();
}

// Where the field paints ink darker than its background, left of its drop-down button.
QRect inkOf(const ui::ComboBox &combo)
{
    const auto &w = *static_cast<const QComboBox *>(combo.widget());
    QStyleOptionComboBox opt;
    opt.initFrom(&w);
    opt.editable = w.isEditable();
    const QRect field = w.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &w);
    const QImage image = painted(combo);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x <= field.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(ComboField, ThePaintedFieldTellsEveryItemApartAndTheTextStaysWhole)
{
    for (const auto style : {ui::ComboBox::DropdownCombo, ui::ComboBox::DropdownList}) {
        SCOPED_TRACE(style);
        ui::Form form(u"Form3"_s);
        form.move(0, 0, 600, 200);
        form.show();
        // The chooser's supporting-slab box.
        ui::ComboBox combo(&form, u"Paso14_PH_Combo01"_s, -1, style);
        combo.setFont(ui::Font{u"Myriad Pro"_s, 9.75});
        combo.move(10, 10, 244, 21);
        for (const QString &slab : slabs)
            combo.addItem(slab);
        std::vector<QImage> faces;
        for (int i = 0; i < int(slabs.size()); ++i) {
            ASSERT_TRUE(ui::user::pick(combo, i).isEmpty());
            EXPECT_EQ(combo.text(), slabs[i]); // what the program reads stays whole
            const ui::DrawnText drawn = *combo.drawnText();
            EXPECT_TRUE(drawn.text == slabs[i] || drawn.text.contains(u'…')) << drawn.text.toStdString();
            EXPECT_TRUE(drawn.text.endsWith(slabs[i].right(4))) << drawn.text.toStdString();
            // The letters lie where the drawn-text check reads them (dark on the field, once the
            // pick's selection is gone).
            if (QLineEdit *edit = static_cast<QComboBox *>(combo.widget())->lineEdit())
                edit->deselect();
            const QRect ink = inkOf(combo);
            EXPECT_TRUE(drawn.rect.adjusted(-1, -1, 1, 1).contains(ink))
                << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
            faces.push_back(painted(combo));
        }
        for (size_t i = 0; i < faces.size(); ++i)
            for (size_t j = i + 1; j < faces.size(); ++j)
                EXPECT_NE(faces[i], faces[j]) << i << " and " << j << " are painted alike";
    }
}

TEST(ComboField, TheUserEditingTheFieldSeesTheTextAsItIs)
{
    ui::Form form(u"Form3"_s);
    form.move(0, 0, 600, 200);
    form.show();
    ui::ComboBox combo(&form, u"Paso06_ST_Combo01"_s, 1);
    combo.setFont(ui::Font{u"Myriad Pro"_s, 9.75});
    combo.move(10, 10, 244, 21);
    for (const QString &slab : slabs)
        combo.addItem(slab);
    ASSERT_TRUE(ui::user::pick(combo, 2).isEmpty());
    ASSERT_NE(combo.drawnText()->text, slabs[2]);

    // A key that moves the caret: the text as it is, scrolled by the field.
    ASSERT_TRUE(ui::user::key(combo, ui::key::End).isEmpty());
    EXPECT_EQ(combo.drawnText()->text, slabs[2]);
    // A key that leaves the field alone keeps it as it was.
    ASSERT_TRUE(ui::user::pick(combo, 2).isEmpty());
    ASSERT_TRUE(ui::user::key(combo, ui::key::Down).isEmpty());
    EXPECT_NE(combo.drawnText()->text, slabs[2]);
    // Typed text shows as typed; the program setting the text shortens it again.
    ASSERT_TRUE(ui::user::type(combo, u"x"_s).isEmpty());
    EXPECT_EQ(combo.drawnText()->text, u"x"_s);
    combo.setText(slabs[3]);
    EXPECT_NE(combo.drawnText()->text, slabs[3]);
    EXPECT_EQ(combo.text(), slabs[3]);
    EXPECT_EQ(static_cast<const QComboBox *>(combo.widget())->lineEdit()->text(), slabs[3]);
}

} // namespace
