#pragma once

// Report tests: a fresh context with the main window and the chooser (not started), the
// program folder of the test's own, and the page pictures the build drew, copied in on demand.

#include "contexttest.h"

#include "reports/compose.h"

#include <QImage>
#include <QString>

#include <vector>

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

// A report of one building type: the page tables name its pages "01" for "<folder>/Pag 01.jpg",
// "D3" for the third detail page and "T01" for a page of another type's folder.
class TypeReportTest : public ReportTest
{
public:
    using ContextTest::buildingType;
    using ContextTest::ctx;
    using ContextTest::f;

    // Texts at their places, for a table of expected stamps.
    struct At
    {
        int x, y;
        QString text;
    };
    // A ring's centre, radius and vertical ratio.
    struct RingAt
    {
        double x, y, radius = 20, ratio = 1;
    };

    // An installation-room tab: its "Si" or "No" and the value of configuration 1 to 4 (A to D;
    // 0 none), the other configurations cleared.
    void installationRoom(int tab, bool si, int configuration, int value = 1);
    void configuration(int tab, int configuration, int value = 1);

protected:
    explicit TypeReportTest(QString folder);

    QString shortName(const QString &picture) const;
    // The pages' short names, after checking that they are numbered 1, 2, ... and that NumPagina
    // holds the last number.
    QString pages(const reports::Recording &r);
    QString pages(int noTypeFallback = 0) { return pages(compose(noTypeFallback)); }
    // The n-th page (from 0) of a short name.
    const reports::Page &pageOf(const reports::Recording &r, const QString &name, int n = 0) const;
    // Every stamp of the page in order, then the footer's two: the project name and the page
    // number (the page's own number unless given).
    void expectStamps(const reports::Page &p, const std::vector<At> &expected, int footerNumber = 0);
    // Every ring of the page in order, in the mark colour and the line width of 3.
    void expectRings(const reports::Page &p, const std::vector<RingAt> &expected);

    static inline const QString details = QStringLiteral("D1 D2 D3 D4 D5 D6 D7 D8");

private:
    QString m_folder;
};

// The rings of a page, in order.
std::vector<reports::Ring> rings(const reports::Page &page);
// Texts of the stamps of a page, in order.
QStringList stampTexts(const reports::Page &page);
// The stamp of a page at (x, y), or none.
const reports::Stamp *stampAt(const reports::Page &page, int x, int y);
