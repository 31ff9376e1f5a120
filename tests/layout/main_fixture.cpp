/*
 * Builds the main window for the layout tests and compares its controls with expected rectangles.
 * SetUp creates the form on a temporary program folder and pushes its controls out of place,
 * layOut runs the layout on the same ctx, and expectPlaced or boxOf read what came out. A test
 * therefore calls layOut before it checks places.
 */
#include "main_fixture.h"

#include "layout/layout.h"
#include "platform/desktop/desktop.h"

#include <cmath>
#include <functional>

namespace mainwindow {

void expectPlaced(std::initializer_list<Placed> rows)
{
    constexpr double tolerance = 0.001;
    for (const Placed &row : rows) {
        const std::string name = row.control.displayName().toStdString();
        // NaN is unequal even to itself, so comparing the cell with unchecked would not find it.
        if (!std::isnan(row.left)) {
            EXPECT_NEAR(row.control.left(), row.left, tolerance) << name << " Left";
        }
        if (!std::isnan(row.top)) {
            EXPECT_NEAR(row.control.top(), row.top, tolerance) << name << " Top";
        }
        if (!std::isnan(row.width)) {
            EXPECT_NEAR(row.control.width(), row.width, tolerance) << name << " Width";
        }
        if (!std::isnan(row.height)) {
            EXPECT_NEAR(row.control.height(), row.height, tolerance) << name << " Height";
        }
    }
}

Box boxOf(const ui::Control &c)
{
    return {c.left(), c.top(), c.width(), c.height()};
}

std::ostream &operator<<(std::ostream &os, const Box &b)
{
    return os << b.left << ", " << b.top << ", " << b.width << " x " << b.height;
}

void MainWindowTest::SetUp()
{
    // A failed ASSERT leaves SetUp at once, so no form is built on an unusable folder.
    ASSERT_TRUE(programFolder.isValid());
    desktop::setProgramFolder(programFolder.path());
    ctx.form1 = std::make_unique<shell::Form1>();
    // The layout must place what it places, whatever the declarations say: every control
    // starts out of place, but for the type buttons and the step menu entries, whose designed
    // places the layout keeps.
    std::function<void(ui::Control &)> displace = [&](ui::Control &c) {
        // A control that keeps its place still has its children visited.
        if (c.kind() != ui::Kind::ImageOption && c.name() != u"Menu_Pasos")
            c.move(c.left() + 7, c.top() + 11);
        for (ui::Control *child : c.children())
            displace(*child);
    };
    for (ui::Control *child : ctx.form1->children())
        displace(*child);
}

void MainWindowTest::TearDown()
{
    desktop::setProgramFolder({});
}

void MainWindowTest::layOut()
{
    layout::Form_Resize(ctx);
}

} // namespace mainwindow
