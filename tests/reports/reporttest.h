#pragma once

// Report tests: a fresh context with the main window and the chooser (not started), the
// program folder of the test's own, and the page pictures the build drew, copied in on demand.

#include "contexttest.h"

#include "reports/compose.h"

#include <QImage>
#include <QPoint>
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
    // The solution of the tab's room in configuration A as the chooser gives it: its page
    // accepted for the tab's answers, the wall's mass and RA at a value level and the covering
    // combination's columns c1..c10.
    void roomSolution(int tab, int m, int ra, const QStringList &columns);

    // The report of a project of the building type (0 to 3) that prints a page of every layout its
    // report has: `facades` facades, a roof, a party wall, a wall against the ground and the floor
    // over outdoor air, every separating-wall step reached, a roof value (the coverings under the
    // roof) and four installation rooms, one in each configuration. The context starts afresh.
    reports::Recording everyPart(int type, int facades);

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

    // The dash in each box at these places, and stamp tables joined in order.
    static std::vector<At> dashes(const std::vector<QPoint> &boxes);
    static std::vector<At> joined(std::initializer_list<std::vector<At>> parts);
    // The boxes of a solution that print the dash when the answer leaves it out: the facade's
    // first and second page, the roof's, the ground wall's, the floor's, a separating wall's
    // areas of "No" and of "Sí" and its second page.
    static inline const std::vector<QPoint> facadeBoxes = {{359, 950}, {359, 1054}, {359, 1193},
                                                           {550, 1302}, {840, 1302}, {632, 1410}};
    static inline const std::vector<QPoint> facadeNextBoxes = {{358, 234}, {358, 346}, {358, 478}};
    static inline const std::vector<QPoint> roofBoxes = {{356, 760}, {356, 868}, {125, 1030},
                                                         {550, 1112}, {840, 1112}, {356, 1220}};
    static inline const std::vector<QPoint> groundWallBoxes = {{359, 733}, {359, 893}, {550, 1003}, {837, 1003}};
    static inline const std::vector<QPoint> floorBoxes = {{360, 706}, {125, 852}, {554, 976}, {840, 976}};
    static inline const std::vector<QPoint> wallNoBoxes = {{362, 637}, {362, 772}, {550, 878},
                                                           {837, 878}, {550, 1015}, {837, 1015}};
    static inline const std::vector<QPoint> wallYesBoxes = {{362, 1205}, {362, 1308}, {362, 1449}};
    static inline const std::vector<QPoint> wallNextBoxes = {{550, 231}, {837, 231}, {550, 368}, {837, 368}};
    // The boxes of an installation room in configuration A whose wall and covering combination
    // were never chosen: the wall's formula, mass and RA, its leaf's, the ten combination cells.
    static inline const std::vector<QPoint> roomABoxes = {{128, 731},  {325, 839},  {615, 839},  {325, 950},
                                                          {615, 950},  {182, 1290}, {182, 1318}, {350, 1290},
                                                          {350, 1318}, {518, 1302}, {698, 1290}, {698, 1318},
                                                          {864, 1290}, {864, 1318}, {1020, 1302}};

    // The configuration-A page's question whether the room is under the roof and its two option
    // words, which only a project with a roof prints: stamped where the printed form has them.
    static std::vector<At> underRoofQuestion();
    // What the installation-room page stamps of its first question: the question, its option
    // words and its answers where the building type asks it, else the statement in its place.
    static std::vector<At> roomQuestion(bool asked);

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
