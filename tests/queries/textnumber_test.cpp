// Numbers typed into the main window's boxes, as the requirements and the depth classes read them.

#include "queries/textnumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(TextNumber, LeadingNumber)
{
    const struct
    {
        QString text;
        double value;
    } cases[] = {
        {u"60.4"_s, 60.4},  {u"75"_s, 75},     {u" 3.5"_s, 3.5},   {u"3.5.1"_s, 3.5}, {u"7,5"_s, 7},
        {u".5"_s, 0.5},     {u"0.0"_s, 0},     {u"abc"_s, 0},      {u""_s, 0},        {u"."_s, 0},
        {u"12abc"_s, 12},   {u"2 5"_s, 25},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(queries::leadingNumber(c.text), c.value) << c.text.toStdString();
}

// A pasted run of digits too long for a double is a huge number, never 0: an Ld read as 0
// would give the lowest facade requirement instead of the highest.
TEST(TextNumber, DigitsBeyondADoubleStayHuge)
{
    const double value = queries::leadingNumber(QString(400, u'9'));
    EXPECT_TRUE(std::isinf(value) && value > 0) << value;
    EXPECT_EQ(queries::toInt16Saturated(value), std::numeric_limits<qint16>::max());
    EXPECT_EQ(queries::leadingNumber(u"0."_s + QString(400, u'0') + u"1"_s), 0);
}

TEST(TextNumber, RoundingAndSixteenBits)
{
    const double halves[][2] = {{60.5, 60}, {61.5, 62}, {60.4, 60}, {60.6, 61}, {-0.5, 0}, {-1.5, -2}};
    for (const auto &h : halves)
        EXPECT_EQ(queries::roundHalfEven(h[0]), h[1]) << h[0];
    EXPECT_EQ(queries::toInt16Saturated(32767.4), 32767);
    EXPECT_EQ(queries::toInt16Saturated(32767.5), 32767);
    EXPECT_EQ(queries::toInt16Saturated(123456789012.0), 32767);
    EXPECT_EQ(queries::toInt16Saturated(-123456789012.0), -32768);
    EXPECT_EQ(queries::toInt16Saturated(std::nan("")), 0);
}

// Every number a user reads: a decimal comma, no trailing zeros, never an exponent, down to the
// smallest a box takes and up to the largest.
TEST(TextNumber, NumberAsTheUserReadsIt)
{
    const struct
    {
        double value;
        QString text;
    } cases[] = {
        {75, u"75"_s},          {2.7, u"2,7"_s},          {2.75, u"2,75"_s},       {34.9, u"34,9"_s},
        {0.00001, u"0,00001"_s}, {0.000001, u"0,000001"_s}, {0.0000001, u"0"_s},     {-0.0000001, u"0"_s},
        {0, u"0"_s},            {-3.5, u"-3,5"_s},        {32767, u"32767"_s},     {1e15, u"1000000000000000"_s},
        {1e20, u"100000000000000000000"_s}, {100.000001, u"100,000001"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(queries::numberText(c.value), c.text) << c.value;
    // A box's text read and written back: the point becomes the comma, a final point goes.
    for (const auto &[typed, shown] : std::vector<std::pair<QString, QString>>{
             {u"3."_s, u"3"_s}, {u"3.20"_s, u"3,2"_s}, {u".5"_s, u"0,5"_s}, {u"0.00001"_s, u"0,00001"_s}})
        EXPECT_EQ(queries::numberText(queries::leadingNumber(typed)), shown) << typed.toStdString();
}

// Every number a box holds (digits, two decimals at most, up to 32767) is written as it was typed,
// with the decimal comma and without the zeros that end its decimals: the number named is the
// number used. All of them to 1000, and every whole number above with a set of decimals.
TEST(TextNumber, EveryNumberABoxHoldsIsWrittenAsTyped)
{
    const auto check = [](int whole, int hundredths) {
        const QString decimals = QString::number(hundredths).rightJustified(2, u'0');
        QString written = QString::number(whole);
        if (hundredths != 0)
            written += u',' + (decimals.endsWith(u'0') ? decimals.left(1) : decimals);
        const QString typed = QString::number(whole) + u'.' + decimals;
        const QString got = queries::numberText(queries::leadingNumber(typed));
        if (got != written)
            ADD_FAILURE() << typed.toStdString() << " is written " << got.toStdString();
        return got == written;
    };
    for (int whole = 0; whole < 1000; ++whole)
        for (int hundredths = 0; hundredths < 100; ++hundredths)
            if (!check(whole, hundredths))
                return;
    for (int whole = 1000; whole <= 32767; ++whole)
        for (int hundredths : {0, 1, 5, 10, 25, 33, 50, 67, 99})
            if (!check(whole, hundredths))
                return;
}

} // namespace
