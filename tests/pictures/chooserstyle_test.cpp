// The chooser window's looks after start-up: every page's controls in the main window's designed
// text font ("Myriad Pro" at 9.75 points) and a few fixed looks, the window's own furniture, and
// the code boxes that copy the facade page's code box as it stood when the load reached them.

#include "chooserfixture.h"

#include "pictures/pictures.h"

#include <QStringList>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Look { Font, Body, Title, TypeCode, Band };

struct Row
{
    QString name;
    int first, last; // -1, -1 for a single control
    Look look;
};

// Names numbered from..to with the digits given ("Paso04_ME_Label%1", 6, 9, 2).
std::vector<QString> numbered(const QString &pattern, int from, int to, int digits)
{
    std::vector<QString> out;
    for (int i = from; i <= to; ++i)
        out.push_back(pattern.arg(i, digits, 10, QLatin1Char('0')));
    return out;
}

void addRows(std::vector<Row> &rows, const std::vector<QString> &names, int first, int last, Look look)
{
    for (const QString &name : names)
        rows.push_back({name, first, last, look});
}

// The party-wall and ground-wall pages share the looks of their labels 01 to 12.
void wallTabRows(std::vector<Row> &rows, const QString &prefix)
{
    const Look looks[] = {Look::Title, Look::TypeCode, Look::Body, Look::Title, Look::Body, Look::Band,
                          Look::Band,  Look::Band,     Look::Band, Look::Body,  Look::Title, Look::Body};
    for (int i = 0; i < 12; ++i)
        rows.push_back({prefix + u"Label%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')), 1, 5, looks[i]});
    addRows(rows, {prefix + u"Combo01"_s, prefix + u"Combo02"_s, prefix + u"Option1"_s, prefix + u"Option2"_s}, 1, 5,
            Look::Body);
    rows.push_back({prefix + u"Text01"_s, 1, 5, Look::Font});
}

// A separating-wall page: its label array 1 to 15 and its single controls.
void wallPageRows(std::vector<Row> &rows, const QString &prefix)
{
    const Look looks[] = {Look::Title, Look::TypeCode, Look::Body, Look::Title, Look::Body,
                          Look::Band,  Look::Band,     Look::Band, Look::Band,  Look::Band,
                          Look::Band,  Look::Body,     Look::Title, Look::Body, Look::Band};
    for (int i = 0; i < 15; ++i)
        rows.push_back({prefix + u"Label"_s, i + 1, i + 1, looks[i]});
    addRows(rows, {prefix + u"Combo01"_s, prefix + u"Combo02"_s, prefix + u"Combo03"_s, prefix + u"Opt_min"_s,
                   prefix + u"Opt_med"_s, prefix + u"Opt_max"_s}, -1, -1, Look::Body);
    rows.push_back({prefix + u"Text01"_s, -1, -1, Look::Font});
    rows.push_back({prefix + u"Text02"_s, 0, 1, Look::Font});
}

std::vector<Row> lookRows()
{
    std::vector<Row> rows;
    // Facades, tabs 1 to 10.
    addRows(rows, numbered(u"Paso02_FC_Combo%1"_s, 1, 3, 2), 1, 10, Look::Body);
    addRows(rows, numbered(u"Paso02_FC_Label%1"_s, 1, 3, 2), 1, 10, Look::Band);
    addRows(rows, {u"Paso02_FC_Text01"_s, u"Paso02_FC_Text02"_s}, 1, 10, Look::Font);
    addRows(rows, {u"Paso02_FC_OptBut01_min"_s, u"Paso02_FC_OptBut01_med"_s, u"Paso02_FC_OptBut01_max"_s,
                   u"Paso02_FC_OptBut02_1"_s, u"Paso02_FC_OptBut02_2"_s, u"Paso02_FC_OptBut02_3"_s},
            1, 10, Look::Body);
    addRows(rows, {u"Paso02_FC_Label04"_s, u"Paso02_FC_Label07"_s, u"Paso02_FC_Label16"_s, u"Paso02_FC_Label17"_s,
                   u"Paso02_FC_Label18"_s},
            1, 10, Look::Title);
    rows.push_back({u"Paso02_FC_Label05"_s, 1, 10, Look::TypeCode});
    addRows(rows, {u"Paso02_FC_Label06"_s, u"Paso02_FC_Label08"_s, u"Paso02_FC_Label09"_s, u"Paso02_FC_Label10"_s,
                   u"Paso02_FC_Label11"_s, u"Paso02_FC_Label13"_s, u"Paso02_FC_Label15"_s},
            1, 10, Look::Body);
    addRows(rows, {u"Paso02_FC_Label12"_s, u"Paso02_FC_Label14"_s}, 1, 10, Look::Band);

    // Roofs (tabs 1 to 5) and the floor over outdoor air (tab 1): labels 6 and 7 end as bands.
    for (const auto &[prefix, tabs] : {std::pair{u"Paso03_QB_"_s, 5}, std::pair{u"Paso06_ST_"_s, 1}}) {
        addRows(rows, {prefix + u"Combo01"_s, prefix + u"Text02"_s, prefix + u"Text03"_s, prefix + u"Label3"_s,
                       prefix + u"Label5"_s, prefix + u"Label8"_s, prefix + u"Label9"_s},
                1, tabs, Look::Body);
        addRows(rows, {prefix + u"Label1"_s, prefix + u"Label4"_s}, 1, tabs, Look::Title);
        rows.push_back({prefix + u"Label2"_s, 1, tabs, Look::TypeCode});
        addRows(rows, {prefix + u"Label6"_s, prefix + u"Label7"_s, prefix + u"Label10"_s}, 1, tabs, Look::Band);
        rows.push_back({prefix + u"Text01"_s, 1, tabs, Look::Font});
    }

    wallTabRows(rows, u"Paso04_ME_"_s);
    rows.push_back({u"Paso04_ME_Text02"_s, 1, 5, Look::Font});
    wallTabRows(rows, u"Paso05_MT_"_s);

    for (const QString &prefix : {u"Paso07_PV_"_s, u"Paso08_PV_"_s, u"Paso10_PV_"_s, u"Paso11_PV_"_s})
        wallPageRows(rows, prefix);
    // The shared-wall answers keep their designed text colour (the question: its own test).
    for (const QString &step : {u"Paso07"_s, u"Paso10"_s})
        rows.push_back({step + u"_PV02_R1"_s, 0, 1, Look::Font});

    // Interior partitions: labels 1 to 14 and the note on PV02 walls.
    const Look partition[] = {Look::Title, Look::TypeCode, Look::Body, Look::Title, Look::Body, Look::Band, Look::Band,
                              Look::Band,  Look::Band,     Look::Band, Look::Band,  Look::Body, Look::Title, Look::Body};
    for (int i = 0; i < 14; ++i)
        rows.push_back({u"Paso13_PV_Label"_s, i + 1, i + 1, partition[i]});
    rows.push_back({u"Paso13_PV_Label1"_s, -1, -1, Look::Title});
    addRows(rows, {u"Paso13_PV_Combo03"_s, u"Paso13_PV_Opt_min"_s, u"Paso13_PV_Opt_med"_s, u"Paso13_PV_Opt_max"_s},
            -1, -1, Look::Body);
    rows.push_back({u"Paso13_PV_Text01"_s, -1, -1, Look::Font});

    // Base slab: label 7 ends as a band.
    const Look slab[] = {Look::Title, Look::TypeCode, Look::Body, Look::Title, Look::Body,
                         Look::Band,  Look::Band,     Look::Body, Look::Body,  Look::Band};
    for (int i = 0; i < 10; ++i)
        rows.push_back({u"Paso14_PH_Label"_s, i + 1, i + 1, slab[i]});
    addRows(rows, {u"Paso14_PH_Combo01"_s, u"Paso14_PH_Text02"_s, u"Paso14_PH_Text03"_s}, -1, -1, Look::Body);
    rows.push_back({u"Paso14_PH_Text01"_s, -1, -1, Look::Font});

    // Installation rooms, tabs 1 to 5.
    addRows(rows, {u"Frame_Paso17b_Label"_s, u"Paso17b_Label08"_s, u"Paso17b_Label09"_s}, 1, 5, Look::Title);
    addRows(rows, {u"Paso17b_Combo01"_s, u"Paso17b_Combo02"_s, u"Paso17b_Combo03"_s, u"Paso17b_PV_Opt_min"_s,
                   u"Paso17b_PV_Opt_med"_s, u"Paso17b_PV_Opt_max"_s, u"Frame_Paso17b_Combo1"_s, u"Paso17b_Label00"_s,
                   u"Paso17b_Label07"_s},
            1, 5, Look::Body);
    addRows(rows, numbered(u"Paso17b_Label%1"_s, 1, 6, 2), 1, 5, Look::Band);
    rows.push_back({u"Paso17b_Label10"_s, 1, 5, Look::Band});
    addRows(rows, {u"Paso17b_Text1"_s, u"Paso17b_Text2"_s, u"Paso17b_Text3"_s}, 1, 5, Look::Font);

    // The help panels' texts.
    rows.push_back({u"Vuelta"_s, -1, -1, Look::Font});
    rows.push_back({u"Otros"_s, 0, 1, Look::Font});
    return rows;
}

class ChooserStyleTest : public ChooserStartTest
{
protected:
    void SetUp() override
    {
        ChooserStartTest::SetUp();
        ASSERT_TRUE(start());
    }

    ui::Control &control(const QString &name, int index)
    {
        ui::Control *c = f().find(name, index);
        if (!c)
            throw std::runtime_error(u"no control %1(%2)"_s.arg(name).arg(index).toStdString());
        return *c;
    }
};

// A copy of the main window's colours, never the main window's own.
constexpr QRgb text = qRgb(51, 51, 51);
constexpr QRgb white = qRgb(255, 255, 255);

} // namespace

TEST_F(ChooserStyleTest, EveryPageControlTakesTheDesignedTextFontAndItsLook)
{
    for (const Row &row : lookRows()) {
        for (int i = row.first; i <= row.last; ++i) {
            const ui::Control &c = control(row.name, i);
            SCOPED_TRACE(c.displayName().toStdString());
            EXPECT_EQ(c.font().name, u"Myriad Pro"_s);
            // The installation-room value levels take two lines each in a box the covering panel
            // leaves short: they are drawn 1.5 points smaller.
            const bool level = row.name.startsWith(u"Paso17b_PV_Opt"_s);
            EXPECT_DOUBLE_EQ(c.font().size, row.look == Look::TypeCode ? 17.75 : level ? 8.25 : 9.75);
            EXPECT_EQ(c.font().bold, row.look == Look::Title || row.look == Look::TypeCode);
            switch (row.look) {
            case Look::Font:
                // Text and code boxes keep their designed colours; the question its designed black.
                EXPECT_EQ(c.foreColor(), qRgb(0, 0, 0));
                break;
            case Look::Band:
                EXPECT_EQ(c.foreColor(), white);
                break;
            default:
                EXPECT_EQ(c.foreColor(), text);
            }
            if (c.kind() == ui::Kind::Label) {
                const auto &label = static_cast<const ui::Label &>(c);
                EXPECT_EQ(label.alignment(), row.look == Look::Band ? ui::AlignCenter : ui::AlignLeft);
                if (row.look == Look::TypeCode) {
                    EXPECT_TRUE(label.autoSize());
                }
            }
            // The background painting ends the load: labels and options on the window colour.
            if (c.kind() == ui::Kind::Label || c.kind() == ui::Kind::OptionButton) {
                EXPECT_EQ(c.backColor(), qRgb(240, 240, 240));
            }
        }
        if (::testing::Test::HasFailure())
            break; // one broken row is enough to read
    }
}

TEST_F(ChooserStyleTest, WindowHoldsItsColoursBannerFontAndParkedLines)
{
    EXPECT_FALSE(f().NoBorrarP17b);
    EXPECT_EQ(f().codColor, qRgb(240, 240, 240));
    EXPECT_EQ(f().codcolor_FondoLabels, qRgb(103, 103, 103));
    EXPECT_EQ(f().codcolor_FondoOptButton, qRgb(226, 226, 226));
    EXPECT_EQ(f().ColorLetra1, qRgb(102, 102, 102));
    EXPECT_EQ(f().ColorLetra2, text);
    main().ColorLetra2 = qRgb(1, 2, 3);
    EXPECT_EQ(f().ColorLetra2, text);

    const ui::Label &banner = f().Banner_Label1;
    EXPECT_EQ(banner.font().name, u"Myriad Pro"_s);
    EXPECT_DOUBLE_EQ(banner.font().size, 20.25);
    EXPECT_TRUE(banner.font().bold);
    EXPECT_EQ(banner.foreColor(), qRgb(102, 102, 102));

    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(f().PictHor(i).visible());
        EXPECT_TRUE(f().PictVert(i).visible());
        EXPECT_DOUBLE_EQ(f().PictHor(i).height(), 1);
        EXPECT_DOUBLE_EQ(f().PictVert(i).width(), 1);
        EXPECT_EQ(f().PictHor(i).backColor(), qRgb(240, 240, 240));
        EXPECT_EQ(f().PictVert(i).backColor(), qRgb(240, 240, 240));
        EXPECT_DOUBLE_EQ(f().PictHor(i).top(), -1000.0 / 15);
        EXPECT_DOUBLE_EQ(f().PictVert(i).left(), -1000.0 / 15);
    }

    EXPECT_FALSE(f().Ayuda_Picture1(1).visible());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(f().Ayuda_Picture1(i).backColor(), qRgb(226, 226, 226)) << i;
}

TEST_F(ChooserStyleTest, FramesHaveNoBorder)
{
    const Row frames[] = {
        {u"Frame_Pasos"_s, 0, 13, Look::Font},      {u"Frame_Paso02_FC"_s, 1, 10, Look::Font},
        {u"Frame_Paso03_QB"_s, 1, 5, Look::Font},   {u"Frame_Paso04_ME"_s, 1, 5, Look::Font},
        {u"Frame_Paso05_MT"_s, 1, 5, Look::Font},   {u"Frame_Paso06_ST"_s, 1, 1, Look::Font},
        {u"Frame_Paso17b_A"_s, 1, 5, Look::Font},   {u"Frame_Paso17b_A2"_s, 1, 5, Look::Font},
        {u"Paso07_PV_FrameAA"_s, -1, -1, Look::Font}, {u"Paso10_PV_FrameAA"_s, -1, -1, Look::Font},
    };
    for (const Row &row : frames)
        for (int i = row.first; i <= row.last; ++i)
            EXPECT_EQ(static_cast<ui::Frame &>(control(row.name, i)).borderStyle(), 0) << row.name.toStdString() << i;
}

TEST_F(ChooserStyleTest, SharedWallQuestionsCarryTheirTexts)
{
    for (const QString &step : {u"Paso07"_s, u"Paso10"_s}) {
        const auto &label = static_cast<ui::Label &>(control(step + u"_PV_Label"_s, 0));
        // In the text font, in its designed colour; its size is the layout's, which fits it in its frame.
        EXPECT_EQ(label.font().name, u"Myriad Pro"_s);
        EXPECT_EQ(label.foreColor(), qRgb(0, 0, 0));
        const QString question = label.caption();
        EXPECT_TRUE(question.startsWith(u"¿La separadora con zona común va a ser una partición vertical de una hoja (PV02)? NOTA:"_s));
        // The note says what the program reads: this step's depth, and the common-zone step's own.
        EXPECT_TRUE(question.contains(u"para la profundidad de este paso"_s));
        EXPECT_TRUE(question.endsWith(step == u"Paso07"_s ? u"en el paso 8 la separadora con zona común se comprueba con la de su recinto"_s
                                                          : u"en el paso 10 la separadora con zona común se comprueba con la de su recinto"_s));
        EXPECT_EQ(static_cast<ui::OptionButton &>(control(step + u"_PV02_R1"_s, 0)).caption(), u"Sí"_s);
        EXPECT_EQ(static_cast<ui::OptionButton &>(control(step + u"_PV02_R1"_s, 1)).caption(), u"No"_s);
    }
}

namespace {

struct BoxLook
{
    QRgb fore, back;
    bool bold;
    int appearance, border, alignment;
};

BoxLook lookOf(const ui::TextBox &box)
{
    return {box.foreColor(), box.backColor(), box.font().bold, box.appearance(), box.borderStyle(), box.alignment()};
}

void expectLook(const ui::TextBox &box, const BoxLook &want)
{
    SCOPED_TRACE(box.displayName().toStdString());
    const BoxLook got = lookOf(box);
    EXPECT_EQ(got.fore, want.fore);
    EXPECT_EQ(got.back, want.back);
    EXPECT_EQ(got.bold, want.bold);
    EXPECT_EQ(got.appearance, want.appearance);
    EXPECT_EQ(got.border, want.border);
    EXPECT_EQ(got.alignment, want.alignment);
}

} // namespace

TEST_F(ChooserStyleTest, CodeBoxesLookLikeTheDesignedFacadeCodeBox)
{
    // Centred, three-dimensional, single border, regular, in the text-box colours.
    const BoxLook code{qRgb(0, 0, 0), white, false, 1, 1, ui::AlignCenter};
    const Row boxes[] = {
        {u"Paso02_FC_Text01"_s, 1, 10, Look::Font}, {u"Paso03_QB_Text01"_s, 1, 5, Look::Font},
        {u"Paso04_ME_Text01"_s, 1, 5, Look::Font},  {u"Paso05_MT_Text01"_s, 1, 5, Look::Font},
        {u"Paso06_ST_Text01"_s, 1, 1, Look::Font},  {u"Paso07_PV_Text01"_s, -1, -1, Look::Font},
        {u"Paso08_PV_Text01"_s, -1, -1, Look::Font}, {u"Paso10_PV_Text01"_s, -1, -1, Look::Font},
        {u"Paso11_PV_Text01"_s, -1, -1, Look::Font}, {u"Paso13_PV_Text01"_s, -1, -1, Look::Font},
        {u"Paso14_PH_Text01"_s, -1, -1, Look::Font}, {u"Paso17b_Text1"_s, 1, 5, Look::Font},
    };
    for (const Row &row : boxes)
        for (int i = row.first; i <= row.last; ++i)
            expectLook(static_cast<ui::TextBox &>(control(row.name, i)), code);
    // The facade's value box and the party wall's second box: flat, borderless, centred.
    for (int k = 1; k <= 5; ++k) {
        expectLook(f().Paso02_FC_Text02(k), {qRgb(0, 0, 0), white, false, 0, 0, ui::AlignCenter});
        expectLook(f().Paso04_ME_Text02(k), {qRgb(0, 0, 0), white, false, 0, 0, ui::AlignCenter});
    }
}

TEST_F(ChooserStyleTest, CodeBoxesCopyTheFacadeBoxOfTheirTabAsTheLoadFindsIt)
{
    // A facade code box of tabs 1 to 3 that looks otherwise when the load reaches the copies.
    const BoxLook odd{qRgb(1, 2, 3), qRgb(4, 5, 6), true, 0, 0, ui::AlignRight};
    for (int tab = 1; tab <= 3; ++tab) {
        ui::TextBox &facade = f().Paso02_FC_Text01(tab);
        facade.setForeColor(odd.fore);
        facade.setBackColor(odd.back);
        facade.setFontBold(odd.bold);
        facade.setAppearance(odd.appearance);
        facade.setBorderStyle(odd.border);
        facade.setAlignment(odd.alignment);
    }
    f().Paso02_FC_Text02(4).setAppearance(1);
    f().Paso02_FC_Text02(4).setBorderStyle(1);
    pictures::Form3_Load(*ctx);

    BoxLook centred = odd;
    centred.alignment = ui::AlignCenter;
    const struct
    {
        const ui::TextBox &box;
        BoxLook look;
    } cases[] = {
        // The roof box is centred whatever the facade box's alignment; the others copy it.
        {f().Paso03_QB_Text01(3), centred},
        {f().Paso04_ME_Text01(3), odd},
        {f().Paso05_MT_Text01(3), odd},
        {f().Paso17b_Text1(3), odd},
        {f().Paso06_ST_Text01(1), odd},
        {f().Paso07_PV_Text01, odd},
        // Steps 8, 10, 11 and 13 take the alignment through the step-7 box.
        {f().Paso08_PV_Text01, odd},
        {f().Paso10_PV_Text01, odd},
        {f().Paso11_PV_Text01, odd},
        {f().Paso13_PV_Text01, odd},
        {f().Paso14_PH_Text01, odd},
        // Tab 5 copies its own, untouched facade box; the party wall's second box its value box,
        // which the facade block centres again.
        {f().Paso04_ME_Text01(5), {qRgb(0, 0, 0), white, false, 1, 1, ui::AlignCenter}},
        {f().Paso04_ME_Text02(4), {qRgb(0, 0, 0), white, false, 1, 1, ui::AlignCenter}},
    };
    for (const auto &c : cases)
        expectLook(c.box, c.look);
}
