#pragma once

// The whole program started on a program folder of the test's own, holding a copy of the sample
// database that a test may change first (its own catalogue rows). The chooser is opened as the
// second-level button opens it, and the test works in it while it is shown (modal windows are
// answered by the script; nothing waits in an event loop).

#include "chooser/chooser.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class ChooserTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs SQL on the copy of the database; call before start().
    void changeDatabase(const QString &sql);
    // Starts the program: false when it ended. The rows of servedAfterStart are then added to the
    // catalogue the program reads.
    bool start();
    // Catalogue rows that the start-up check refuses (without a subtype code, without a leaf their
    // type lists): served to the pages after it, so that a test sees the pages pass over them.
    QString servedAfterStart;

    // Opens the chooser for page, tab and type as the second-level button does, runs work while
    // it is shown and returns the step the button re-checked (-1 for none). The work ends by
    // accepting (accept()) or the chooser is hidden for it.
    int open(int paso, int tab, int familia, const std::function<void()> &work = {});
    // The user accepts the chooser.
    void accept();

    // The user's actions; each must be possible.
    void pick(ui::Control &combo, const QString &item);
    void pick(ui::Control &combo, int item);
    void click(ui::Control &control);
    void type(ui::Control &control, const QString &text);

    // Building type 0..3: that button selected, as step 1 leaves it.
    void buildingType(int type);
    // Items of a combo box.
    static QStringList items(const ui::ComboBox &combo);
    // What the chooser's accept of step paso's page (tab 0, a step without tabs) built for type
    // leaves: the type remembered and accepted. The base slab needs step 13's partition so.
    void pageAccepted(int paso, int type);
    // Enables every step-menu entry, so that a test sees which ones a reset disables.
    void enableAllSteps();
    // The step-menu entries that are disabled.
    QList<int> disabledSteps() const;

    shell::Form1 &main() { return *ctx->form1; }
    chooser::Form3 &f() { return *ctx->form3; }
    QString folder() const { return dir.path(); }

    QTemporaryDir dir;
    ui::user::ModalScript modal;
    std::unique_ptr<AppContext> ctx;
};

// Catalogue rows of the envelope pages' tests, in place of the sample rows:
// facades FC05 (two leaves), FC08 and FC09 (cladded), FC11, FC23 (ventilated), FC28 and FC10
// (single leaf); roofs QB01, QB12, QB13; party walls ME05, ME03; walls against the ground MT 01,
// MT 03; floors SA01; base slabs.
QString envelopeFixture();
// Its rows without a subtype code, for servedAfterStart.
QString envelopeRowsWithoutCode();
