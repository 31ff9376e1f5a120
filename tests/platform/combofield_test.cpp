// A combo field whose chosen text does not fit on one line: it takes the lines the field has or
// may take, or leaves out words every other item shares, so that the words that tell it apart show
// whole; the text itself stays whole, and the user editing it sees it as it is.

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
    u"3) Sectores del territorio con predominio de suelo de uso terciario distinto del contemplado en 4). (Ld=65dBA)"_s,
};

QString unbroken(QString text)
{
    return text.remove(QChar(u'\u200b'));
}

TEST(ComboField, AnElidedTextLeavesOutOnlyWordsEveryOtherItemShares)
{
    // Room counted in letters, so that each expected text reads plainly.
    struct Case
    {
        QString text;
        QStringList items;
        int room;
        QString shown; // null: nothing fits without leaving out a word that tells it apart
    };
    const QStringList forjados = slabs.mid(0, 4);
    const Case cases[] = {
        // The infill and the depth stay; the shared words go, the farthest from them first, the
        // first word last.
        {slabs[0], forjados, 45, u"Forjado … con bovedilla cerámica, canto 25+5"_s},
        {slabs[0], forjados, 35, u"Forjado … cerámica, canto 25+5"_s},
        {slabs[3], forjados, 35, u"Forjado … de hormigón, canto 30+5"_s},
        {slabs[1], forjados, 22, u"… cerámica, … 30+5"_s},
        // Beside the slabs, "Forjado unidireccional con bovedilla" tells a slab from the "Losa"
        // ones: only "canto" may go, and that is not enough.
        {slabs[0], slabs, 55, u"Forjado unidireccional con bovedilla cerámica, … 25+5"_s},
        {slabs[0], slabs, 50, QString()},
        // The use of each area and its level stay.
        {areas[1], areas, 40, u"2) … uso residencial. (Ld=60dBA)"_s},
        {areas[1], areas, 30, u"2) … residencial. (Ld=60dBA)"_s},
        // Beside "LP + LH", the second "LP" of "LP + LP" tells it apart: the other item has one.
        {u"LP(11,5-13) + LP(11,5-13)"_s, {u"LP(11,5-13) + LH(7-9)"_s, u"LP(11,5-13) + LP(11,5-13)"_s}, 15, u"… LP(11,5-13)"_s},
        {u"LP(11,5-13) + LP(11,5-13)"_s, {u"LP(11,5-13) + LH(7-9)"_s, u"LP(11,5-13) + LP(11,5-13)"_s}, 12, QString()},
        // Names of one word: nothing can go.
        {u"LM(11,5-13)"_s, {u"LM(11,5-13)"_s, u"LP(11,5-13)"_s}, 8, QString()},
        // Alone in its list: from its end, its first word last.
        {u"Ladrillo perforado de gran formato"_s, {u"Ladrillo perforado de gran formato"_s}, 20, u"Ladrillo perforado …"_s},
    };
    for (const Case &c : cases) {
        const auto fits = [&c](const QString &t) { return t.size() <= c.room; };
        const QString shown = ui::elidedText(c.text, c.items, fits);
        EXPECT_EQ(shown, c.shown) << c.text.toStdString() << " in " << c.room;
        EXPECT_EQ(shown.isNull(), c.shown.isNull()) << c.text.toStdString() << " in " << c.room;
    }
}

TEST(ComboField, ANameBreaksBeforeTheBracketOfItsRange)
{
    EXPECT_EQ(ui::withLineBreaks(u"LM(11,5-13)"_s), u"LM\u200b(11,5-13)"_s);
    EXPECT_EQ(ui::withLineBreaks(u"LHGF(>=10)"_s), u"LHGF\u200b(>=10)"_s);
    // A bracket after a blank, or at the start, already has its place to break.
    EXPECT_EQ(ui::withLineBreaks(u"contaminación acústica. (Ld=55dBA)"_s), u"contaminación acústica. (Ld=55dBA)"_s);
    EXPECT_EQ(ui::withLineBreaks(u"(a)"_s), u"(a)"_s);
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

// Where the painted field's letters lie, once the pick's selection is gone.
QRect inkAfterPick(const ui::ComboBox &combo)
{
    if (QLineEdit *edit = static_cast<QComboBox *>(combo.widget())->lineEdit())
        edit->deselect();
    return inkOf(combo);
}

TEST(ComboField, AFieldTakesASecondLineForAnItemOneLineCannotShowWhole)
{
    for (const auto style : {ui::ComboBox::DropdownCombo, ui::ComboBox::DropdownList}) {
        SCOPED_TRACE(style);
        ui::Form form(u"Form3"_s);
        form.move(0, 0, 600, 200);
        form.show();
        // The chooser's supporting-slab box, which may take two lines.
        ui::ComboBox combo(&form, u"Paso14_PH_Combo01"_s, -1, style);
        combo.setFont(ui::Font{u"Myriad Pro"_s, 9.75});
        combo.move(10, 10, 244, 21);
        combo.setMaxLines(2);
        for (const QString &slab : slabs)
            combo.addItem(slab);
        std::vector<QImage> faces;
        int wrapped = 0;
        for (int i = 0; i < int(slabs.size()); ++i) {
            ASSERT_TRUE(ui::user::pick(combo, i).isEmpty());
            EXPECT_EQ(combo.text(), slabs[i]); // what the program reads stays whole
            const ui::DrawnText drawn = *combo.drawnText();
            EXPECT_EQ(unbroken(drawn.text), slabs[i]);
            const QWidget &w = *combo.widget();
            if (drawn.flags & Qt::TextWordWrap) {
                ++wrapped;
                // Grown downwards by the line it takes, its place and width kept.
                EXPECT_GT(w.height(), 21);
                EXPECT_LT(w.height(), 2 * 21);
                EXPECT_EQ(w.pos(), QPoint(10, 10));
                EXPECT_EQ(w.width(), 244);
                EXPECT_TRUE(w.rect().contains(drawn.rect));
                EXPECT_EQ(w.toolTip(), slabs[i]) << "the tooltip tells it whole all the same";
            } else {
                EXPECT_EQ(w.height(), 21) << "a text on one line leaves the field as it is";
            }
            EXPECT_DOUBLE_EQ(combo.height(), 21) << "the program's height stays";
            // The letters lie where the drawn-text check reads them.
            const QRect ink = inkAfterPick(combo);
            EXPECT_TRUE(drawn.rect.adjusted(-1, -1, 1, 1).contains(ink))
                << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
            EXPECT_GT(ink.height(), (drawn.flags & Qt::TextWordWrap ? 2 : 1) * 8) << "each line has its letters";
            faces.push_back(painted(combo));
        }
        EXPECT_EQ(wrapped, 4) << "the four unidirectional slabs take two lines";
        for (size_t i = 0; i < faces.size(); ++i)
            for (size_t j = i + 1; j < faces.size(); ++j)
                EXPECT_NE(faces[i], faces[j]) << i << " and " << j << " are painted alike";

        // Without its second line, an item keeps what tells it apart where leaving out shared
        // words makes room, and is cut otherwise, its whole text as the tooltip.
        ASSERT_TRUE(ui::user::pick(combo, 2).isEmpty());
        combo.setMaxLines(1);
        EXPECT_EQ(combo.widget()->height(), 21);
        EXPECT_NE(combo.drawnText()->text, slabs[2]);
        EXPECT_EQ(combo.widget()->toolTip(), slabs[2]);
    }
}

// A leaf list of a three-leaf row is two lines high: a name too long for one line shows whole on
// two, broken before its range.
TEST(ComboField, ANameTooLongForANarrowFieldTakesItsSecondLine)
{
    ui::Form form(u"Form3"_s);
    form.move(0, 0, 600, 200);
    form.show();
    ui::ComboBox combo(&form, u"Paso08_PV_Combo02"_s);
    combo.setFont(ui::Font{u"Myriad Pro"_s, 9.75});
    combo.move(10, 10, 58, 21);
    combo.setHeight(combo.heightForLines(2));
    const double height = combo.height();
    EXPECT_GT(height, 21);
    EXPECT_LT(height, 2 * 21);
    const QStringList leaves = {u"LH(7-9)"_s, u"LM(11,5-13)"_s, u"LHGF(>=10)"_s};
    for (const QString &leaf : leaves)
        combo.addItem(leaf);
    for (int i = 0; i < int(leaves.size()); ++i) {
        ASSERT_TRUE(ui::user::pick(combo, i).isEmpty());
        const ui::DrawnText drawn = *combo.drawnText();
        EXPECT_EQ(unbroken(drawn.text), leaves[i]);
        EXPECT_EQ(combo.widget()->height(), height) << "its height holds the lines";
        const QRect ink = inkAfterPick(combo);
        EXPECT_TRUE(drawn.rect.adjusted(-1, -1, 1, 1).contains(ink)) << leaves[i].toStdString();
    }
    ASSERT_TRUE(ui::user::pick(combo, 1).isEmpty());
    EXPECT_EQ(combo.drawnText()->text, u"LM\u200b(11,5-13)"_s);
    EXPECT_TRUE(combo.drawnText()->flags & Qt::TextWordWrap);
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
