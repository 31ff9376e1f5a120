#pragma once

// The program started on the sample database in a program folder of the test's own, where a test
// may first write pictures; the chooser window is loaded, hidden, by the start-up.

#include "chooser/form3.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class ChooserStartTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture of one colour under the program folder (PNG content under any name: the layer
    // reads pictures by their content).
    void writePicture(const QString &relative, QRgb colour);
    // A file under that name that is not a picture.
    void writeBroken(const QString &relative);
    // Runs the start-up; false when the program ended.
    bool start();

    chooser::Form3 &f() { return *ctx->form3; }
    shell::Form1 &main() { return *ctx->form1; }

    QTemporaryDir dir;
    std::unique_ptr<AppContext> ctx;
};

// The colour of a picture's top-left pixel, opaque; 0 for no picture.
QRgb colourOf(const ui::Picture &picture);
