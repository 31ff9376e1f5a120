#pragma once

// A fresh application context with the main window and a small solutions database of the
// test's own, in a program folder of its own (for the trace file and the button faces). Every
// query the program runs is recorded; modal windows are answered by the script.

#include "platform/ui/useractions.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace chooser {
class Form3;
} // namespace chooser

class ContextTest : public ::testing::Test
{
protected:
    // A table of cases may call these again to start each case afresh.
    void SetUp() override;
    void TearDown() override;

    // Writes the fixture database from SQL statements and opens it on ctx->cnn.
    void database(const QString &sql);

    shell::Form1 &f() { return *ctx->form1; }
    chooser::Form3 &form3(); // created on first use
    // Building type 0..3: that button selected.
    void buildingType(int type);
    // A number in the box of step paso (0 the Ld; 7, 8, 10, 11 the depth) that the step has taken
    // and holds for its checks.
    void stepNumber(int paso, const QString &text);

    // The queries recorded so far that name the text (all of them for an empty text).
    QStringList queriesWith(const QString &text = QString()) const;
    // The trace file's content, empty when it does not exist.
    QString trace() const;

    QTemporaryDir dir;
    std::optional<ui::user::ModalScript> modal; // afresh for every case
    std::unique_ptr<AppContext> ctx;
    QStringList queries;
    int databases = 0;
};

// The SQL that creates a combination table (columns Campo1 to Campo41, values kept as written,
// texts compared without regard to case) holding the rows, each written as
// "Campo2=50 Campo25=3 Campo15='TC41' Campo12=NULL".
QString combination(const QString &table, const QStringList &rows);
