#pragma once

// The chooser window laid out over a main window that stands in its standard layout (left margin
// 39 px, 800 x 522 px, logos and accept button where the main window's layout puts them).
// Geometry is checked in design pixels, row by row, as Top, Left, Width, Height.

#include "chooser/form3.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>

// A cell that a check does not look at.
inline constexpr double any = std::numeric_limits<double>::quiet_NaN();

struct Expect
{
    const ui::Control &control;
    double top, left, width, height;
};

// Checks each row; a NaN cell is not checked.
void expectPlaced(std::initializer_list<Expect> rows);

// Rectangle of a control, for comparing two controls.
struct Rect
{
    double top, left, width, height;
    bool operator==(const Rect &) const = default;
};
Rect rectOf(const ui::Control &c);
std::ostream &operator<<(std::ostream &os, const Rect &r);

// A horizontal separator line as a check row: Top, Left, Width (a NaN cell is not checked).
struct LineAt
{
    int line;
    double top, left = any, width = any;
};

// The lines given are where they say; every other horizontal line from firstParked on, and
// every vertical line, is parked at -1000 twips.
void expectLines(const chooser::Form3 &f, std::initializer_list<LineAt> lines, int firstParked);

class ChooserTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows page frame k only, as the chooser's activation leaves it.
    void showPage(int k);
    // Runs the layout pass / the view refresh.
    void layOut();
    void refresh();

    chooser::Form3 &f() { return *ctx.form3; }
    shell::Form1 &main() { return *ctx.form1; }

    AppContext ctx;
    QTemporaryDir programFolder;
};
