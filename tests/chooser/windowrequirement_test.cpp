// The RA,tr the windows must reach: every row and column of the table at every band edge, the
// percentages that give "---", and the inputs that give no value and leave the box as it was.

#include "chooser/chooser.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Column
{
    int dnt;
    int lowRA, highRA; // the column's RA range; 0 and 99 for open ends
    std::array<int, 5> bands;
};

// The table of the building code as the program uses it, one line per column.
const std::vector<Column> table = {
    {30, 0, 41, {26, 29, 31, 31, 32}}, {30, 42, 45, {25, 28, 30, 31, 32}}, {30, 46, 99, {24, 27, 30, 31, 32}},
    {32, 0, 45, {28, 31, 33, 33, 34}}, {32, 46, 46, {27, 29, 32, 33, 34}}, {32, 47, 99, {26, 29, 32, 33, 34}},
    {34, 0, 45, {31, 33, 35, 36, 36}}, {34, 46, 48, {29, 32, 34, 35, 36}}, {34, 49, 99, {28, 31, 34, 35, 36}},
    {36, 0, 47, {32, 35, 37, 37, 38}}, {36, 48, 49, {31, 34, 36, 37, 38}}, {36, 50, 99, {31, 33, 36, 37, 38}},
    {37, 0, 47, {34, 36, 38, 39, 39}}, {37, 48, 49, {33, 35, 38, 38, 39}}, {37, 50, 99, {32, 35, 37, 38, 39}},
    {41, 0, 51, {38, 40, 42, 43, 43}}, {41, 52, 54, {37, 39, 42, 42, 43}}, {41, 55, 99, {36, 38, 41, 42, 43}},
    {42, 0, 53, {39, 41, 43, 43, 44}}, {42, 54, 99, {37, 40, 42, 43, 44}},
    {46, 55, 99, {43, 45, 47, 48, 48}},
    {47, 55, 99, {46, 47, 48, 49, 49}}, {51, 55, 99, {46, 47, 48, 49, 49}}, {60, 55, 99, {46, 47, 48, 49, 49}},
};

// Each band's lowest and highest percentage: edges belong to the lower band.
const std::array<std::pair<double, double>, 5> bandEdges = {{
    {0.01, 15}, {15.01, 30}, {30.01, 60}, {60.01, 80}, {80.01, 100},
}};

TEST(RHuecos, EveryColumnAtEveryBandEdge)
{
    for (const Column &c : table) {
        for (int ra : {c.lowRA == 0 ? 20 : c.lowRA, c.highRA == 99 ? 70 : c.highRA}) {
            for (std::size_t b = 0; b < 5; ++b) {
                for (double p : {bandEdges[b].first, bandEdges[b].second}) {
                    EXPECT_EQ(chooser::requiredWindowRatr(c.dnt, ra, p), QString::number(c.bands[b]))
                        << "Dnt " << c.dnt << ", RA " << ra << ", " << p << " %";
                }
            }
        }
    }
}

TEST(RHuecos, InputsWithoutAValue)
{
    struct Case
    {
        int dnt, ra;
        double p;
    };
    const Case cases[] = {
        {31, 45, 20},  {44, 60, 20},  {29, 40, 20}, // not a row
        {46, 54, 20},  {47, 54, 20},  {55, 40, 50}, // RA too low for the two highest rows
        {30, 45, 100.5}, {42, 60, 150},             // above 100 %
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooser::requiredWindowRatr(c.dnt, c.ra, c.p), QString()) << c.dnt << " " << c.ra << " " << c.p;
    EXPECT_EQ(chooser::requiredWindowRatr(30, 41, -5), u"26"_s); // a negative percentage is band 1
}

TEST(RHuecos, ReadsThePercentageBoxAndKeepsTheWindowBoxWithoutAValue)
{
    ui::Form window(u"Prueba"_s);
    ui::TextBox openings(&window, u"Huecos"_s);
    ui::TextBox result(&window, u"Ventana"_s);

    struct Case
    {
        int dnt, ra;
        QString openings;
        QString expected; // empty: the box keeps "previo"
        bool written;
    };
    const Case cases[] = {
        {30, 41, u"15"_s, u"26"_s, true},
        {30, 41, u"15.01"_s, u"29"_s, true},
        {30, 42, u"15"_s, u"25"_s, true},
        {51, 60, u"90"_s, u"49"_s, true},
        {46, 55, u"20"_s, u"45"_s, true},
        {30, 41, u"12,5"_s, u"26"_s, true}, // the comma ends the number: 12 %
        {30, 41, u"  20"_s, u"29"_s, true},
        {30, 41, u"0"_s, u"---"_s, true},
        {30, 41, u"0.0"_s, u"---"_s, true},
        {30, 41, QString(), u"---"_s, true},
        {30, 41, u"abc"_s, u"---"_s, true},
        {31, 45, u"0"_s, u"---"_s, true}, // the percentage is tested first
        {46, 54, u"20"_s, QString(), false},
        {44, 50, u"20"_s, QString(), false},
        {30, 41, u"100.5"_s, QString(), false},
    };
    for (const Case &c : cases) {
        openings.setText(c.openings);
        result.setText(u"previo"_s);
        EXPECT_EQ(chooser::RHuecos(c.dnt, c.ra, openings, result), c.written) << c.openings.toStdString();
        EXPECT_EQ(result.text(), c.written ? c.expected : u"previo"_s) << c.dnt << " " << c.ra << " " << c.openings.toStdString();
    }
}

} // namespace
