// The RA,tr the windows of a facade or roof must reach: a fixed table by the required
// D2m,nT,Atr, the RA of the opaque part and the percentage of openings.

#include "chooser/chooser.h"

#include "platform/ui/controls.h"
#include "queries/textnumber.h"

#include <array>
#include <climits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace chooser {

namespace {

// One column of a row: opaque RA up to maxRA (inclusive); no value at all when bands is empty.
struct Column
{
    int maxRA;
    std::optional<std::array<int, 5>> bands;
};

struct Row
{
    int dnt; // exact, except the last row, which serves every Dnt from 47 on
    std::array<Column, 3> columns;
    int columnCount;
};

constexpr int anyRA = INT_MAX;
using Bands = std::array<int, 5>;

const std::array<Row, 9> rows{{
    {30, {{{41, Bands{26, 29, 31, 31, 32}}, {45, Bands{25, 28, 30, 31, 32}}, {anyRA, Bands{24, 27, 30, 31, 32}}}}, 3},
    {32, {{{45, Bands{28, 31, 33, 33, 34}}, {46, Bands{27, 29, 32, 33, 34}}, {anyRA, Bands{26, 29, 32, 33, 34}}}}, 3},
    {34, {{{45, Bands{31, 33, 35, 36, 36}}, {48, Bands{29, 32, 34, 35, 36}}, {anyRA, Bands{28, 31, 34, 35, 36}}}}, 3},
    {36, {{{47, Bands{32, 35, 37, 37, 38}}, {49, Bands{31, 34, 36, 37, 38}}, {anyRA, Bands{31, 33, 36, 37, 38}}}}, 3},
    {37, {{{47, Bands{34, 36, 38, 39, 39}}, {49, Bands{33, 35, 38, 38, 39}}, {anyRA, Bands{32, 35, 37, 38, 39}}}}, 3},
    {41, {{{51, Bands{38, 40, 42, 43, 43}}, {54, Bands{37, 39, 42, 42, 43}}, {anyRA, Bands{36, 38, 41, 42, 43}}}}, 3},
    {42, {{{53, Bands{39, 41, 43, 43, 44}}, {anyRA, Bands{37, 40, 42, 43, 44}}, {}}}, 2},
    {46, {{{54, std::nullopt}, {anyRA, Bands{43, 45, 47, 48, 48}}, {}}}, 2},
    {47, {{{54, std::nullopt}, {anyRA, Bands{46, 47, 48, 49, 49}}, {}}}, 2},
}};

// Band 1 up to 15 %, 2 up to 30 %, 3 up to 60 %, 4 up to 80 %, 5 up to 100 %; edges belong to
// the lower band, a negative percentage to band 1; none above 100 %.
std::optional<int> band(double p)
{
    if (p <= 15)
        return 0;
    if (p <= 30)
        return 1;
    if (p <= 60)
        return 2;
    if (p <= 80)
        return 3;
    if (p <= 100)
        return 4;
    return std::nullopt;
}

} // namespace

QString requiredWindowRatr(int Dnt, int RA, double percentage)
{
    if (percentage == 0)
        return u"---"_s;
    const Row *row = nullptr;
    for (const Row &r : rows)
        if (r.dnt == Dnt || (r.dnt == 47 && Dnt >= 47))
            row = &r;
    if (!row)
        return {};
    const Column *column = nullptr;
    for (int i = 0; i < row->columnCount && !column; ++i)
        if (RA <= row->columns[std::size_t(i)].maxRA)
            column = &row->columns[std::size_t(i)];
    const std::optional<int> b = band(percentage);
    if (!column || !column->bands || !b)
        return {};
    return QString::number((*column->bands)[std::size_t(*b)]);
}

bool RHuecos(int Dnt, int RA, const ui::TextBox &Text01, ui::TextBox &Text02)
{
    const QString value = requiredWindowRatr(Dnt, RA, queries::leadingNumber(Text01.text()));
    if (value.isEmpty())
        return false;
    Text02.setText(value);
    return true;
}

} // namespace chooser
