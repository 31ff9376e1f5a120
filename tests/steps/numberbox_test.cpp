// The number boxes: percentages of openings judged on the text a key or a paste would produce,
// and the Ld and depth boxes, whose keys and pastes are filtered alike; each holds one number with
// one decimal point and two decimals at most, a typed decimal comma is the point in all of them,
// and a paste is read as a Spanish number, with or without its unit, or refused.

#include "../wizard/apptest.h"

#include "queries/queries.h"
#include "searches/combinationtables.h"
#include "steps/numericinput.h"
#include "steps/steps.h"
#include "wizard/wizard.h"
#include "xkeys.h"

#include <QLineEdit>

#include <algorithm>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

class NumberBoxes : public AppTest
{
protected:
    // A facade tab ready for its percentage: "Si" and a kind picked, page on screen.
    ui::TextBox &facadePercentage()
    {
        leaveCover();
        f().Paso01_Option01(0).setValue(1);
        wizard::Menu_Pasos_Click(*ctx, 2);
        modal.reply(u"ok"_s);
        wizard::PasoSiguiente_Click(*ctx); // the intro
        click(f().Paso02_OptionA(1));
        pick(f().Paso02_Combo01(1), 1);
        return f().Paso02_Text01(1);
    }
};

// One number with one decimal point and two decimals at most: every number a box holds is one the
// program writes back as it is.
TEST(NumberText, OnePointAndTwoDecimalsWithinTheRange)
{
    for (const char16_t *ok : {u"", u"0", u"5", u"100", u"100.", u"99.9", u"99.99", u".", u".5", u".25", u"007"})
        EXPECT_TRUE(steps::isPercentage(QString::fromUtf16(ok))) << QString::fromUtf16(ok).toStdString();
    for (const char16_t *bad : {u"101", u"100.1", u"1000", u"5a", u"1.2.3", u"-1", u" 5", u"5,5", u"1e2", u"0.235",
                                u"..", u"5.."})
        EXPECT_FALSE(steps::isPercentage(QString::fromUtf16(bad))) << QString::fromUtf16(bad).toStdString();
    for (const char16_t *ok : {u"32767", u"32767.", u"32766.99", u"65.55", u"3.25", u"."})
        EXPECT_TRUE(steps::isNumberText(QString::fromUtf16(ok))) << QString::fromUtf16(ok).toStdString();
    for (const char16_t *bad : {u"32768", u"32767.01", u"65.0000001", u"2.999", u"76.5.5", u"1.000.5", u"3,5"})
        EXPECT_FALSE(steps::isNumberText(QString::fromUtf16(bad))) << QString::fromUtf16(bad).toStdString();
}

// A paste is read as a Spanish number, with or without its words and unit, or refused (empty):
// never turned into another number.
TEST(PastedNumber, ReadAsASpanishNumberOrRefused)
{
    const struct
    {
        const char16_t *pasted, *number;
    } cases[] = {
        // One number, its words and unit left out.
        {u"65", u"65"},
        {u"65 dBA", u"65"},
        {u"65 dB(A)", u"65"},
        {u"65dBA", u"65"},
        {u"Ld = 72 dBA", u"72"},
        {u"35 %", u"35"},
        // The comma is the decimal separator.
        {u" 65,5 dBA", u"65.5"},
        {u"65,55", u"65.55"},
        {u",5 m", u".5"},
        {u"3,", u"3."},
        // A lone point is the box's own decimal point.
        {u"65.5", u"65.5"},
        {u"Ld: 72.", u"72."},
        {u".5", u".5"},
        // Points before a comma, or several without one, group thousands.
        {u"1.000,5", u"1000.5"},
        {u"12.345,67", u"12345.67"},
        {u"1.000.000", u"1000000"},
        // Not one clear number: refused.
        {u"76,5,5", u""},    // two commas
        {u"1,000.5", u""},   // a point after the comma
        {u"65,5.", u""},
        {u"76.5.5", u""},    // points that group no thousands
        {u"1.00,5", u""},
        {u"1234.567.890", u""},
        {u"-5 dBA", u""},    // a sign
        {u"+65", u""},
        {u"−5", u""},
        {u"Ld = 60-65 dBA", u""}, // two numbers
        {u"60 a 65 dBA", u""},
        {u"6a5", u""},
        {u"1e2", u""},
        {u"D2m,nT,Atr = 30 dBA", u""},
        {u"dBA", u""},
        {u"", u""},
        {u"-", u""},
        {u".", u""},
        {u",", u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(steps::numberIn(QString::fromUtf16(c.pasted)), QString::fromUtf16(c.number))
            << QString::fromUtf16(c.pasted).toStdString();
}

TEST_F(NumberBoxes, FacadePercentageKeyByKey)
{
    ui::TextBox &box = facadePercentage();
    struct Case
    {
        const char16_t *before;
        int caret; // -1: at the end
        const char16_t *typed;
        const char16_t *after;
        int beeps;
    };
    const Case cases[] = {
        {u"", -1, u"500", u"50", 1},      // the third key would make 500
        {u"", -1, u"100", u"100", 0},     // 100 reached
        {u"100", -1, u"0", u"100", 1},    // and nothing more
        {u"100", -1, u".", u"100.", 0},   // 100. still reads 100
        {u"10", -1, u".5", u"10.5", 0},
        {u"5", -1, u"a", u"5", 1},        // letters are refused
        {u"5", -1, u",", u"5.", 0},       // a comma is the decimal point
        {u"99", -1, u",5", u"99.5", 0},
        {u"1.5", -1, u",", u"1.5", 1},    // and counts as a second point
        {u"100", -1, u",5", u"100.", 1},  // 100.5
        {u"5", -1, u"-", u"5", 1},
        {u"1.5", -1, u".", u"1.5", 1},    // a second point
        {u"05", 0, u"1", u"05", 1},       // 105 with the caret at the start
        {u"5", 0, u"1", u"15", 0},
        {u"50", 1, u"9", u"50", 1},       // judged where the caret is: 590
        {u"10.2", -1, u"55", u"10.25", 1}, // a hundredth of a percent, no less
        {u"10.25", 0, u"1", u"10.25", 1},  // 110.25
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.before).toStdString() + " + " + QString::fromUtf16(c.typed).toStdString());
        box.setText(QString::fromUtf16(c.before));
        box.setSelStart(c.caret < 0 ? int(box.text().size()) : c.caret);
        desktop::resetBeepCount();
        type(box, QString::fromUtf16(c.typed));
        EXPECT_EQ(box.text(), QString::fromUtf16(c.after));
        EXPECT_EQ(desktop::beepCount(), c.beeps);
    }
}

TEST_F(NumberBoxes, FacadePercentageEditsAndPastes)
{
    ui::TextBox &box = facadePercentage();
    // Backspace and delete are judged too: taking the point out of 10.5 would leave 105.
    box.setText(u"10.5"_s);
    box.setSelStart(3);
    desktop::resetBeepCount();
    key(box, ui::key::Backspace);
    EXPECT_EQ(box.text(), u"10.5"_s);
    box.setSelStart(2);
    key(box, ui::key::Delete);
    EXPECT_EQ(box.text(), u"10.5"_s);
    EXPECT_EQ(desktop::beepCount(), 2);
    key(box, ui::key::End);
    key(box, ui::key::Backspace);
    EXPECT_EQ(box.text(), u"10."_s);

    struct Paste
    {
        const char16_t *before, *pasted, *after;
        bool beep;
    };
    const Paste pastes[] = {
        {u"", u"45", u"45", false},
        {u"", u"150", u"", true},
        {u"", u"4a", u"4", false},
        {u"", u"35 %", u"35", false},
        {u"", u"Huecos: 20,5 %", u"20.5", false},
        {u"", u"20 o 30 %", u"", true},
        {u"", u"150 %", u"", true},
        {u"", u"-5 %", u"", true},
        {u"1", u"0 %", u"10", false}, // the number is pasted at the caret
        {u"", u"33,5", u"33.5", false},
        {u"", u"1,2,3", u"", true},
        {u"", u"150,5", u"", true},
        {u"1", u"00", u"100", false},
        {u"12", u"0", u"12", true}, // 120
        {u"", u"99.5\r\nmore", u"99.5", false}, // the line break a blank: its one number
        {u"", u"0,235", u"", true},   // three decimals
        {u"", u"12,5,5", u"", true},  // no one number
        {u"", u"1.000,5", u"", true}, // 1000.5 %, not 1 %
        {u"2", u",25 %", u"2.25", false},
    };
    for (const Paste &p : pastes) {
        SCOPED_TRACE(QString::fromUtf16(p.pasted).toStdString());
        box.setText(QString::fromUtf16(p.before));
        box.setSelStart(int(box.text().size())); // the user clicks after the text
        desktop::resetBeepCount();
        ASSERT_EQ(ui::user::paste(box, QString::fromUtf16(p.pasted)), QString());
        EXPECT_EQ(box.text(), QString::fromUtf16(p.after));
        EXPECT_EQ(desktop::beepCount(), p.beep ? 1 : 0);
    }
}

TEST_F(NumberBoxes, RoofPercentageIsJudgedTheSameWay)
{
    leaveCover();
    f().Paso01_Option01(0).setValue(1);
    steps::resetFrom(*ctx, 2, false); // as the choice of the type on its page does
    modal.reply(u"ok"_s); // no roof answered yet
    wizard::Menu_Pasos_Click(*ctx, 3);
    selectTab(f().Paso03_TabStrip01, 2);
    click(f().Paso03_Option04(2));
    ui::TextBox &box = f().Paso03_Text01(2);
    ASSERT_TRUE(box.visible());
    type(box, u"95"_s);
    box.setSelStart(0);
    desktop::resetBeepCount();
    type(box, u"1"_s);
    EXPECT_EQ(box.text(), u"95"_s);
    EXPECT_EQ(desktop::beepCount(), 1);
    EXPECT_EQ(ui::user::paste(box, u"200"_s), QString());
    EXPECT_EQ(box.text(), u"95"_s);
}

TEST_F(NumberBoxes, LdAndDepthTakeDigitsAndPointsWithinSixteenBits)
{
    leaveCover();
    click(f().Paso00_Option01(0));
    ui::TextBox &ld = f().Paso00_Text01;
    desktop::resetBeepCount();
    type(ld, u"6x5.5"_s);
    EXPECT_EQ(ld.text(), u"65.5"_s);
    EXPECT_EQ(desktop::beepCount(), 1);
    // A long Ld never reaches a 16-bit overflow: a key or paste past 32767 is refused.
    ld.setText(QString());
    desktop::resetBeepCount();
    type(ld, u"327689"_s);
    EXPECT_EQ(ld.text(), u"3276"_s);
    EXPECT_EQ(desktop::beepCount(), 2);
    ld.setText(QString());
    desktop::resetBeepCount();
    for (const char16_t *refused : {u"99999", u"dBA", u"-5"})
        EXPECT_EQ(ui::user::paste(ld, QString::fromUtf16(refused)), QString());
    EXPECT_EQ(ld.text(), QString());
    EXPECT_EQ(desktop::beepCount(), 3);
    EXPECT_EQ(ui::user::paste(ld, u"70"_s), QString());
    EXPECT_EQ(ld.text(), u"70"_s);
    ld.setText(QString());
    EXPECT_EQ(ui::user::paste(ld, u"Ld = 72 dBA"_s), QString());
    EXPECT_EQ(ld.text(), u"72"_s);
    EXPECT_EQ(desktop::beepCount(), 3);
    // Nor does an edit the key filter cannot judge: deleting the point of 327.69 would leave
    // 32769. The box keeps its text and the page, which saw no change, clears nothing.
    ld.setText(u"327.69"_s);
    ld.setSelStart(3);
    f().Menu_Pasos(5).setEnabled(true);
    desktop::resetBeepCount();
    key(ld, ui::key::Delete);
    EXPECT_EQ(ld.text(), u"327.69"_s);
    EXPECT_EQ(desktop::beepCount(), 1);
    EXPECT_TRUE(f().Menu_Pasos(5).enabled());
    EXPECT_EQ(ctx->numbers.held(0), u"327.69"_s);
    ld.setSelStart(1);
    key(ld, ui::key::Delete); // the 2 goes: 37.69 is a number, and a level the step takes
    EXPECT_EQ(ld.text(), u"37.69"_s);
    EXPECT_EQ(ctx->numbers.held(0), u"37.69"_s);

    // The depth boxes alike: one point, two decimals.
    f().Paso01_Option01(0).setValue(1);
    wizard::Menu_Pasos_Click(*ctx, 7);
    wizard::PasoSiguiente_Click(*ctx); // the intro
    click(f().Paso07_OptionA(0));
    ui::TextBox &depth = f().Paso07_Text01;
    depth.setText(QString());
    desktop::resetBeepCount();
    type(depth, u"3.5.1"_s);
    EXPECT_EQ(depth.text(), u"3.51"_s);
    type(depth, u"9"_s);
    EXPECT_EQ(depth.text(), u"3.51"_s);
    EXPECT_EQ(desktop::beepCount(), 2);
}

// A wall step's checks, notes and searches read the depth the step holds, not the box's text: a
// depth the step refuses, or one waiting unfinished for the clearing question, is no depth of
// the step's.
TEST_F(NumberBoxes, TheStepReadsTheDepthItHolds)
{
    leaveCover();
    f().Paso01_Option01(0).setValue(1);
    wizard::Menu_Pasos_Click(*ctx, 7);
    wizard::PasoSiguiente_Click(*ctx); // the intro
    click(f().Paso07_OptionA(0));
    ui::TextBox &depth = f().Paso07_Text01;
    type(depth, u"3"_s); // class 2, which the tables read up to
    key(depth, ui::key::Enter);
    ASSERT_EQ(ctx->numbers.held(7), u"3"_s);

    // 30 m is refused: the step keeps 3 m.
    type(depth, u"0"_s);
    ASSERT_EQ(depth.text(), u"30"_s);
    ASSERT_TRUE(ctx->numbers.refuses(7));
    EXPECT_EQ(searches::depthClassLimit(*ctx, 7), 2);
    queries::depthWanted(*ctx, 7);
    EXPECT_TRUE(ctx->req.wallsNothingOffered[7].contains(u"para uno de 3 m no tienen"_s))
        << ctx->req.wallsNothingOffered[7].toStdString();
    key(depth, ui::key::Backspace);
    ASSERT_FALSE(ctx->numbers.refuses(7));

    // With a later step answered, 2 m waits for the question: the step keeps 3 m meanwhile.
    f().Menu_Pasos(8).setEnabled(true);
    f().Paso08_OptionA(0).setValue(true);
    depth.setSelStart(0);
    depth.setSelLength(1);
    type(depth, u"2"_s);
    ASSERT_TRUE(depth.unfinished());
    EXPECT_EQ(ctx->numbers.held(7), u"3"_s);
    EXPECT_EQ(searches::depthClassLimit(*ctx, 7), 2);
    modal.reply(u"no"_s);
    key(depth, ui::key::Enter);
    EXPECT_EQ(depth.text(), u"3"_s);
}

// The keys of an X keyboard in a number box: Delete (DEL its text) deletes, no other key's
// control character is typed; Escape beeps as any key the box refuses. The walks' keys alike.
TEST_F(NumberBoxes, KeysWithTheTextsOfAnXKeyboard)
{
    using namespace xkeys;
    leaveCover();
    click(f().Paso00_Option01(0));
    ui::TextBox &ld = f().Paso00_Text01;
    auto *field = static_cast<QLineEdit *>(ld.widget());
    struct Case
    {
        const char *what;
        std::vector<XKey> keys;
        const char16_t *after; // from 75
        int beeps = 0;
    };
    const Case cases[] = {
        {"home, delete", {home, del}, u"5"},
        {"home, keypad delete", {home, keypadDel}, u"5"},
        {"home, keypad delete sending DEL", {home, keypadDelText}, u"5"},
        {"select all, delete", {selectAll, del}, u""},
        {"shift+end from the start, delete", {home, shiftEnd, del}, u""},
        {"end, delete", {end, del}, u"75"},
        {"end, backspace", {end, backspace}, u"7"},
        {"enter, escape and tab type nothing", {end, enter, keypadEnter, escape, tab}, u"75", 1},
        {"ctrl+h is no backspace", {end, ctrlH}, u"75"},
        {"control characters type nothing", {end, unitSeparator, nextLine}, u"75"},
    };
    for (const bool walkKeys : {false, true}) {
        for (const Case &c : cases) {
            if (walkKeys && std::any_of(c.keys.begin(), c.keys.end(), [](const XKey &k) { return k.vbKey == 0; }))
                continue;
            SCOPED_TRACE(std::string(walkKeys ? "walk keys: " : "field keys: ") + c.what);
            ld.setText(u"75"_s);
            desktop::resetBeepCount();
            for (const XKey &k : c.keys) {
                if (walkKeys)
                    ASSERT_EQ(ui::user::key(ld, k.vbKey, k.shift), QString());
                else
                    xkeys::send(field, k);
            }
            EXPECT_EQ(ld.text(), QString::fromUtf16(c.after));
            EXPECT_EQ(desktop::beepCount(), c.beeps);
        }
    }
}

// A Spanish user's decimal comma, typed or pasted, is the point of the Ld and the depths: 3,5 m is
// 3.5 m, never 35 m, and the rules of the point (range, several points) hold for it.
TEST_F(NumberBoxes, ADecimalCommaIsThePointOfTheLdAndTheDepths)
{
    leaveCover();
    click(f().Paso00_Option01(0));
    ui::TextBox &ld = f().Paso00_Text01;
    struct Case
    {
        const char16_t *input;
        bool pasted;
        const char16_t *after;
        int beeps;
    };
    auto enter = [this](ui::TextBox &box, const Case &c) {
        SCOPED_TRACE(QString::fromUtf16(c.input).toStdString());
        box.setText(QString());
        desktop::resetBeepCount();
        if (c.pasted)
            ASSERT_EQ(ui::user::paste(box, QString::fromUtf16(c.input)), QString());
        else
            type(box, QString::fromUtf16(c.input));
        EXPECT_EQ(box.text(), QString::fromUtf16(c.after));
        EXPECT_EQ(desktop::beepCount(), c.beeps);
    };
    const Case ldCases[] = {
        {u"65,5", false, u"65.5", 0},
        {u"65,5", true, u"65.5", 0},
        {u",5", false, u".5", 0},
        {u"3276,9", true, u"3276.9", 0},
        {u"32767,5", true, u"", 1}, // above the program's range
        {u"6,5a", true, u"6.5", 0},
        {u" 65,5 dBA", true, u"65.5", 0},
        {u"65,5,5 dBA", true, u"", 1},
        {u"65,5,5", false, u"65.55", 1}, // a second comma is a second point
        {u"1.000,5", true, u"1000.5", 0}, // read as written, for the step to refuse
        {u"65,0000001", true, u"", 1},
    };
    for (const Case &c : ldCases)
        enter(ld, c);

    // The depths alike (what a depth of 2,4 m leaves to choose: the depths walk).
    f().Paso01_Option01(0).setValue(1);
    wizard::Menu_Pasos_Click(*ctx, 7);
    wizard::PasoSiguiente_Click(*ctx); // the intro
    click(f().Paso07_OptionA(0));
    ui::TextBox &depth = f().Paso07_Text01;
    for (const Case &c : {Case{u"3,5", false, u"3.5", 0}, Case{u"2,4", true, u"2.4", 0}, Case{u"2,4,", false, u"2.4", 1},
                          Case{u"3,5 m", true, u"3.5", 0}, Case{u"2,9999999", true, u"", 1}})
        enter(depth, c);
}

// A depth no protected room of a dwelling has is refused, told by its end: under 1 m a digit
// missing, from 20 m centimetres or a comma missing; every depth between is a room's.
TEST(DepthRefusal, BelowOneMetreOrFromTwenty)
{
    const struct
    {
        const char16_t *typed;
        const char16_t *starts; // null: taken
    } cases[] = {
        {u"0", u"Una profundidad de 0 m no es la de ningún recinto protegido: ninguno tiene menos de 1 m."},
        {u".5", u"Una profundidad de 0,5 m no es"},
        {u"0.99", u"Una profundidad de 0,99 m no es"},
        {u"1", nullptr},      {u"2.4", nullptr}, {u"3.5", nullptr}, {u"19.99", nullptr},
        {u"20", u"Una profundidad de 20 m no es la de ningún recinto protegido de una vivienda: ninguno llega a 20 m."},
        {u"35", u"Una profundidad de 35 m no es"},
        {u"350", u"Una profundidad de 350 m no es"},
        {u"", nullptr},       {u".", nullptr},
    };
    for (const auto &c : cases) {
        const QString told = steps::depthRefusal(QString::fromUtf16(c.typed));
        if (c.starts)
            EXPECT_TRUE(told.startsWith(QString::fromUtf16(c.starts))) << told.toStdString();
        else
            EXPECT_EQ(told, QString()) << QString::fromUtf16(c.typed).toStdString();
    }
}

} // namespace
