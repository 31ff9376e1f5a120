// The image option button: value 0 unselected, 1 selected, 2 disabled.

#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/useractions.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fills all 16 pixels with one colour, so pictures made from different colours compare unequal and
// an equality check tells which face is on show.
ui::Picture solid(QRgb colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    return ui::Picture(image);
}

const ui::Picture unselectedFace = solid(qRgb(10, 10, 10));
const ui::Picture selectedFace = solid(qRgb(20, 20, 20));
const ui::Picture disabledFace = solid(qRgb(30, 30, 30));

// A user click, or the program setting the value.
enum class Action { UserClick, CodeSetsZero, CodeSetsOne, CodeSetsTwo };

struct Case
{
    int start;
    Action action;
    int value;      // afterwards
    int clicks;     // Click events raised
    int beeps;
    int face;       // 0 unselected, 1 selected, 2 disabled face on show
};

// Pairs each starting value 0, 1 and 2 with each of the four actions, twelve rows in all. Setting
// the value from code raises no Click and no beep in any row, even when it selects a disabled
// button: {2, CodeSetsOne} ends at value 1 with the selected face.
const Case cases[] = {
    {0, Action::UserClick, 1, 1, 0, 1},
    {1, Action::UserClick, 1, 1, 0, 1}, // an already selected button raises Click again
    {2, Action::UserClick, 2, 0, 1, 2}, // a disabled button only beeps
    {0, Action::CodeSetsOne, 1, 0, 0, 1},
    {1, Action::CodeSetsOne, 1, 0, 0, 1},
    {2, Action::CodeSetsOne, 1, 0, 0, 1},
    {0, Action::CodeSetsZero, 0, 0, 0, 0},
    {1, Action::CodeSetsZero, 0, 0, 0, 0},
    {2, Action::CodeSetsZero, 0, 0, 0, 0},
    {0, Action::CodeSetsTwo, 2, 0, 0, 2},
    {1, Action::CodeSetsTwo, 2, 0, 0, 2},
    {2, Action::CodeSetsTwo, 2, 0, 0, 2},
};

class ImageOptionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desktop::setBeepHook([] {});
        // The beep count belongs to desktop, not to the fixture, so it is cleared here and again
        // in TearDown to keep one test's beeps out of the next.
        desktop::resetBeepCount();
        button.setPicture(unselectedFace);
        button.setDownPicture(selectedFace);
        button.setDisabledPicture(disabledFace);
        form.show();
    }
    void TearDown() override
    {
        desktop::setBeepHook({});
        desktop::resetBeepCount();
    }

    // Turns the face number of a Case into its picture. Anything other than 0 or 1 gives the
    // disabled face.
    ui::Picture face(int value) const
    {
        return value == 0 ? unselectedFace : value == 1 ? selectedFace : disabledFace;
    }

    // Declared before the button, which takes its address: members are built in this order and
    // destroyed in reverse, so the form outlives the button.
    ui::Form form{u"Form1"_s};
    ui::ImageOption button{&form, u"Paso02_FC01"_s, 1};
};

TEST_F(ImageOptionTest, ClicksAndCodeByValue)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << ", action " << int(c.action));
        // One button serves all rows, so each row first puts it in its own starting value.
        button.setValue(c.start);
        // Reset after the starting value is set, so that only beeps from the action itself are
        // counted.
        desktop::resetBeepCount();
        int clicks = 0;
        int valueSeenByClick = -1;
        button.onClick = [&] {
            ++clicks;
            valueSeenByClick = button.value();
        };
        switch (c.action) {
        // The result must be empty from start 2 as well, where the click is answered by a beep.
        case Action::UserClick: EXPECT_TRUE(ui::user::click(button).isEmpty()); break;
        case Action::CodeSetsZero: button.setValue(0); break;
        case Action::CodeSetsOne: button.setValue(1); break;
        case Action::CodeSetsTwo: button.setValue(2); break;
        }
        EXPECT_EQ(button.value(), c.value);
        EXPECT_EQ(clicks, c.clicks);
        // Without a Click, valueSeenByClick is still -1, so the check applies only to rows that
        // raise one.
        if (clicks) {
            EXPECT_EQ(valueSeenByClick, 1); // the value is 1 before Click is raised
        }
        EXPECT_EQ(desktop::beepCount(), c.beeps);
        EXPECT_EQ(button.currentFace(), face(c.face));
        // The highlight colour shows only while selected.
        EXPECT_EQ(button.faceColor() != qRgb(240, 240, 240), c.face == 1);
    }
}

TEST_F(ImageOptionTest, AnOtherValueKeepsTheFaceAndIgnoresClicks)
{
    button.setValue(2);
    // Coming from 2 makes the kept face recognisable: 3 is stored as the value, while the disabled
    // face stays.
    button.setValue(3);
    EXPECT_EQ(button.value(), 3);
    EXPECT_EQ(button.currentFace(), disabledFace);
    int clicks = 0;
    button.onClick = [&clicks] { ++clicks; };
    ui::user::click(button);
    EXPECT_EQ(clicks, 0);
    // Unlike value 2, value 3 ignores the click without a beep.
    EXPECT_EQ(desktop::beepCount(), 0);
    EXPECT_THROW(button.setValue(40000), ui::Error);
    // The refused value leaves the earlier 3 in place.
    EXPECT_EQ(button.value(), 3);
}

TEST_F(ImageOptionTest, MouseMovesReachDisabledButtons)
{
    button.setValue(2);
    int moves = 0;
    button.onMouseMove = [&moves](int, int, double, double) { ++moves; };
    EXPECT_TRUE(ui::user::hover(button, 5, 6).isEmpty());
    EXPECT_EQ(moves, 1);
}

TEST_F(ImageOptionTest, ANewButtonIsCaptionedCaptionAndUnselected)
{
    // A separate button is needed because SetUp has already given the fixture's one its pictures,
    // and the face is null only while none is set.
    ui::ImageOption fresh(&form, u"Paso03_QB01"_s, 1);
    EXPECT_EQ(fresh.caption(), u"Caption"_s);
    EXPECT_EQ(fresh.value(), 0);
    EXPECT_TRUE(fresh.currentFace().isNull());
    EXPECT_TRUE(fresh.toolTipTexto().isEmpty());
}

} // namespace
