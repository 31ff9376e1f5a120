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

namespace chooser {
class Form3;
} // namespace chooser

class QueryTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the fixture database from SQL statements and opens it on ctx->cnn.
    void database(const QString &sql);

    shell::Form1 &f() { return *ctx->form1; }
    chooser::Form3 &form3(); // created on first use
    // Building type 0..3: that button selected.
    void buildingType(int type);
    // The envelope's least favourable RA values (10000 = none).
    void envelope(int singleLeaf, int twoLeaf, int roof = 10000, const QString &roofElement = QString());

    // The queries recorded so far that name the text (all of them for an empty text).
    QStringList queriesWith(const QString &text = QString()) const;
    // The trace file's content, empty when it does not exist.
    QString trace() const;

    QTemporaryDir dir;
    ui::user::ModalScript modal;
    std::unique_ptr<AppContext> ctx;
    QStringList queries;
};

// The SQL that creates a combination table (columns Campo1 to Campo41) holding the rows, each
// written as "Campo2=50 Campo25=3 Campo15='TC41'".
QString combination(const QString &table, const QStringList &rows);

// Values 1..n of a list, for comparing with a vector.
template<class List>
std::vector<int> elements(const List &list)
{
    return std::vector<int>(list.begin() + 1, list.end());
}
