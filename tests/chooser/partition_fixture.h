#pragma once

// The partition pages on the whole program, with a small catalogue of our own in place of the
// sample one: every row is there for a case (Null and empty leaves, rows without a code, a leaf
// with an apostrophe, levels at the thresholds). The rows the start-up check refuses are served
// after it. Queries are recorded after the start-up.

#include "choosertest.h"

#include "chooser/form3.h"

class PartitionTest : public ChooserTest
{
protected:
    // Replaces the catalogue and starts the program; extraSql runs on the database first, and
    // refusedSql (rows the start-up check refuses) after the start-up.
    void startWith(const QString &extraSql = QString(), const QString &refusedSql = QString());

    // The catalogue queries run so far (on Descripciones_Part_vert), and forgets them.
    QStringList catalogueQueries();

    // The level options of a separating-wall page (7, 8, 10, 11): enabled flags and captions.
    std::array<ui::OptionButton *, 3> levels(int paso);

    QStringList queries;
};

// The catalogue of the partition tests (SQL that empties the sample one and fills ours), and its
// rows without a code or without a leaf their type lists.
QString partitionCatalogue();
QString partitionRowsTheCheckRefuses();
