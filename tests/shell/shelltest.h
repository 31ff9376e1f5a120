#pragma once

// A fresh application context on a program folder of the test's own: the sample database, and
// the pictures a test writes. Modal windows are answered by the script; the desktop's beep and
// open requests are recorded.

#include "platform/desktop/desktop.h"
#include "platform/ui/picture.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"

#include <QColor>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder without the database.
    void removeDatabase();
    // Writes a small picture of one colour under the program folder (any extension; the content
    // is PNG, which the layer recognises by content).
    void writePicture(const QString &relative, QRgb colour, int width = 4, int height = 4);
    // Writes a file that is not a picture.
    void writeBroken(const QString &relative);

    // Runs the start-up; false when the program ended.
    bool start();

    QString folder() const { return m_dir.path(); }

    QTemporaryDir m_dir;
    ui::user::ModalScript modal;
    QStringList opened; // documents and web addresses the program asked to open
    std::unique_ptr<AppContext> ctx;
};

namespace shell {
class Form1;
} // namespace shell

// A shell test whose program has started on the sample database.
class StartedShellTest : public ShellTest
{
protected:
    void SetUp() override;
    shell::Form1 &f();
};

// The colour of a picture's top-left pixel, or 0 for no picture.
QRgb colourOf(const ui::Picture &picture);

namespace ui {
class Form;
} // namespace ui

// Makes the window the active one with the keyboard, as the window manager does when the user
// brings it forward; false when it does not become active.
bool bringForward(ui::Form &form);
// Keys pressed and released in the active window: on its focused control, or on the window itself.
void pressKeys(ui::Form &form, const std::vector<Qt::Key> &keys);
