#pragma once

// The main window, freshly built and laid out by its one-time layout, on an empty program folder.
// Geometry is checked in design pixels, row by row, as Left, Top, Width, Height (the order of
// the layout's own tables).

#include "shell/context.h"
#include "shell/form1.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <ostream>

namespace mainwindow {

// A cell that a check does not look at.
inline constexpr double unchecked = std::numeric_limits<double>::quiet_NaN();

struct Placed
{
    const ui::Control &control;
    double left, top, width, height;
};

// Checks each row to a thousandth of a pixel; a NaN cell is not checked.
void expectPlaced(std::initializer_list<Placed> rows);

struct Box
{
    double left, top, width, height;
    bool operator==(const Box &) const = default;
};
Box boxOf(const ui::Control &c);
std::ostream &operator<<(std::ostream &os, const Box &b);

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the one-time layout.
    void layOut();

    shell::Form1 &f() { return *ctx.form1; }

    AppContext ctx;
    QTemporaryDir programFolder;
};

} // namespace mainwindow
