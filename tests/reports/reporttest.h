#pragma once

// Report tests: a fresh context with the main window and the chooser (not started), the
// program folder of the test's own, and the page pictures the build drew, copied in on demand.

#include "contexttest.h"

#include "reports/compose.h"

#include <QImage>
#include <QString>

class ReportTest : public ContextTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Copies the built page pictures into the test's program folder (Imagenes/Informes).
    void copyPagePictures();
    QString picturesFolder() const;
    QString programFile(const QString &relative) const;

    // The pages of the building type's report as the export runs it, before the DB HR form
    // (which has tests of its own), and their pictures in order.
    reports::Recording compose(int noTypeFallback = 0);
    QStringList sequence(const reports::Recording &r) const;

    QStringList notices;   // texts of the notice windows shown
    QStringList savePrompts; // filters the save dialog was opened with
    QStringList saveAnswers; // the answers it gives, in turn (empty: cancel)
    QStringList opened;    // documents the program asked to open
    bool openResult = true;
    QString documents;     // the documents folder
};

// Texts of the stamps of a page, in order.
QStringList stampTexts(const reports::Page &page);
// The stamp of a page at (x, y), or none.
const reports::Stamp *stampAt(const reports::Page &page, int x, int y);
