// The semi-detached report: its page sequence for a table of projects, and what telling pages
// stamp and ring, through the recording canvas.

#include "reporttest.h"

#include "chooser/form3.h"
#include "reports/adosado.h"
#include "reports/reports.h"
#include "shell/form1.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

// Fixture of the semi-detached report. A test writes the answers into the main window, the
// chooser's controls and the context's state, as if a user had gone through the steps, then
// composes the report into a recording and compares, page by page, the picture, the stamped texts
// with their positions and the ring centres. SetUp must leave a project with no answers, since an
// answer left over would add pages or stamps.
class AdosadoReport : public TypeReportTest
{
public:
    AdosadoReport()
        : TypeReportTest(u"02 Adosados"_s)
    {
    }

protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        buildingType(1);
        // As the start-up leaves them: no roof value, no step reached yet.
        f().RA_Cub_Desf = 10000;
        // An enabled entry stands for a step reached. The report reads entry 10 to decide on pages
        // 10 and 11, so they start disabled and a test enables the one it needs.
        for (int i = 1; i <= 19; ++i)
            f().Menu_Pasos(i).setEnabled(false);
        f().Datos_Text01(0).setText(u"Adosadas"_s);
        ctx->report.GrosorLinea = 3;
        ctx->report.TipoInforme = u"arcx"_s;
    }

    // Appends the item and selects the last index, so it works on a combo that is empty or already
    // filled, provided that new items go to the end.
    static void pick(ui::ComboBox &combo, const QString &item)
    {
        combo.addItem(item);
        combo.setListIndex(combo.listCount() - 1);
    }
};

// Each row gives the answers and the whole page sequence as one string, so that order, repeats and
// missing pages are all checked. Pages 01 08 09 12 13 14 are in every semi-detached row; the
// others depend on the answers. A "T" marks the tall-building pages, and the detail pages close
// each row.
TEST_F(AdosadoReport, PageSequenceForATableOfProjects)
{
    struct Case
    {
        const char *name;
        // Runs after SetUp, so it only adds to the unanswered project or overrides it.
        std::function<void(AdosadoReport &)> project;
        QString pages;
        // Matters where no building type is chosen: with 1 the project takes the semi-detached
        // sequence, with 0 the tall-building one.
        int noTypeFallback = 0;
    };
    const std::vector<Case> cases = {
        {"nothing answered, step 10 never reached, no roof", [](AdosadoReport &) {}, u"01 08 09 12 13 14 "_s + details},
        {"facades 1 (Si) and 3 (No), 2 unanswered",
         [](AdosadoReport &t) {
             // OptionA is the "Si" and OptionB the "No" of a facade tab. Either answer prints the
             // pair 02 03, so tabs 1 and 3 give 02 03 02 03 and the unanswered tab 2 gives
             // nothing.
             t.f().Paso02_OptionA(1).setValue(true);
             t.f().Paso02_OptionB(3).setValue(true);
         },
         u"01 02 03 02 03 08 09 12 13 14 "_s + details},
        {"facade 10, the last tab", [](AdosadoReport &t) { t.f().Paso02_OptionB(10).setValue(true); },
         u"01 02 03 08 09 12 13 14 "_s + details},
        {"roofs 2 and 5, party walls 1 and 3, ground wall 2, floor tab 1",
         [](AdosadoReport &t) {
             // One page for each answered tab, "Si" or "No" alike: roofs 2 and 5 give 04 04, party
             // walls 1 and 3 give 05 05, ground wall 2 gives 06 and the floor 07.
             t.f().Paso03_Option04(2).setValue(true);
             t.f().Paso03_Option05(5).setValue(true);
             t.f().Paso04_Option01(1).setValue(true);
             t.f().Paso04_Option02(3).setValue(true);
             t.f().Paso05_Option01(2).setValue(true);
             t.f().Paso06_Option02(1).setValue(true);
         },
         u"01 04 04 05 05 06 07 08 09 12 13 14 "_s + details},
        {"floor tab 2 answered, tab 1 not: no floor page",
         [](AdosadoReport &t) { t.f().Paso06_Option01(2).setValue(true); }, u"01 08 09 12 13 14 "_s + details},
        {"step 10 reached", [](AdosadoReport &t) { t.f().Menu_Pasos(10).setEnabled(true); },
         u"01 08 09 10 11 12 13 14 "_s + details},
        {"step 11 reached alone prints nothing more", [](AdosadoReport &t) { t.f().Menu_Pasos(11).setEnabled(true); },
         u"01 08 09 12 13 14 "_s + details},
        {"a roof value of 9999", [](AdosadoReport &t) { t.f().RA_Cub_Desf = 9999; },
         u"01 08 09 12 13 14 15 "_s + details},
        {"installation rooms: 1 Si B, 2 No, 3 Si A, 4 Si without configuration, 5 Si C",
         [](AdosadoReport &t) {
             // The arguments are the tab, the "Si" or "No", and the configuration, 1 to 4 for A to
             // D and 0 for none. Each answered room prints page 16, then its configuration's
             // pages: A 17 18, B 19, C 20, D 21. So the rooms give 16 19, then 16, then 16 17 18,
             // then 16, then 16 20.
             t.installationRoom(1, true, 2);
             t.installationRoom(2, false, 0);
             t.installationRoom(3, true, 1);
             t.installationRoom(4, true, 0);
             t.installationRoom(5, true, 3);
         },
         u"01 08 09 12 13 14 16 19 16 16 17 18 16 16 20 "_s + details},
        {"installation room 2 Si D, the others unanswered", [](AdosadoReport &t) { t.installationRoom(2, true, 4); },
         u"01 08 09 12 13 14 16 21 "_s + details},
        {"two configurations chosen on one tab: the first decides",
         [](AdosadoReport &t) {
             // C and D are both on; page 20 without 21 shows that C, earlier in the order, is
             // taken.
             t.installationRoom(1, true, 3);
             t.f().Paso17b_RI4(1).setValue(1);
         },
         u"01 08 09 12 13 14 16 20 "_s + details},
        {"a disabled configuration button counts as not chosen",
         [](AdosadoReport &t) {
             t.installationRoom(1, true, 0);
             // Value 2 is the disabled state and 1 the chosen one: A is passed over although it
             // isn't 0, and B gives page 19.
             t.f().Paso17b_RI1(1).setValue(2);
             t.f().Paso17b_RI2(1).setValue(1);
         },
         u"01 08 09 12 13 14 16 19 "_s + details},
        {"the document export without a building type: rooms reported by their configuration",
         [](AdosadoReport &t) {
             // Index -1 leaves the project without a building type. Here the configuration decides
             // whether a room is reported, unlike the typed project above, where "Si" alone is
             // enough for a page 16.
             t.buildingType(-1);
             t.installationRoom(1, false, 2); // a configuration without "Si": page 16 alone
             t.installationRoom(2, true, 0);  // answered without a configuration: not reported
             t.installationRoom(3, true, 4);
         },
         u"01 08 09 12 13 14 16 16 21 "_s + details, 1},
        {"the bitmap export without a building type takes the tall-building report",
         [](AdosadoReport &t) { t.buildingType(-1); }, u"T01 T08 T09 T10 T11 T16 T17 T18 "_s + details, 0},
        {"everything at once",
         [](AdosadoReport &t) {
             t.f().Paso02_OptionA(2).setValue(true);
             t.f().Paso03_Option04(1).setValue(true);
             t.f().Paso04_Option01(5).setValue(true);
             t.f().Paso05_Option02(4).setValue(true);
             t.f().Paso06_Option01(1).setValue(true);
             t.f().Menu_Pasos(10).setEnabled(true);
             // Only 10000 means no roof: 48 here and 9999 above both bring page 15.
             t.f().RA_Cub_Desf = 48;
             t.installationRoom(1, true, 1);
             // A room answered "No" ends the sequence with a page 16 alone, after the 16 17 18 of
             // room 1.
             t.installationRoom(5, false, 0);
         },
         u"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 16 "_s + details},
    };
    for (const Case &c : cases) {
        // Drops the previous row's context before SetUp prepares a new one; without it the answers
        // would pile up from row to row.
        ctx.reset();
        SetUp();
        c.project(*this);
        // Compared as standard strings, which the test library prints readably when they differ;
        // the row's name tells which project failed.
        EXPECT_EQ(pages(c.noTypeFallback).toStdString(), c.pages.toStdString()) << c.name;
    }
}

TEST_F(AdosadoReport, ProjectPage)
{
    // The fifth text is left null on purpose: its box at 415 has to show "---", while the boxes
    // around it keep their places.
    const QStringList data = {u"Adosadas"_s, u"12/03/2024"_s, u"Calle Mayor 3, Teruel"_s, u"A. Pérez"_s, QString(), u"Obras S.L."_s};
    for (int i = 0; i <= 5; ++i)
        f().Datos_Text01(i).setText(data[i]);
    ctx->req.ldAsClassified = 65;
    f().Paso00_Option02(0).setValue(true);

    const Recording r = compose();
    const Page &p = r.pages.front();
    EXPECT_EQ(p.picture, u"02 Adosados/Pag 01.jpg"_s);
    // An empty project box is still stamped, as an empty text.
    expectStamps(p, {{427, 203, data[0]},
                     {427, 256, data[1]},
                     {427, 309, data[2]},
                     {427, 362, data[3]},
                     {427, 415, u"---"_s},
                     {427, 468, data[5]},
                     {501, 735, u" 65"_s}});
    // The operations are a variant of stamps and rings. The name has to be the first thing drawn,
    // and the assertion ends the test before a null pointer would be read.
    const auto *name = std::get_if<Stamp>(&p.operations[0]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->back, fieldGrey);
    // The classification is stamped over another background than the project boxes, so the two
    // colours are checked apart.
    EXPECT_EQ(stampAt(p, 501, 735)->back, paperWhite);
    expectRings(p, {{816.7758, 801}});
}

TEST_F(AdosadoReport, FacadePages)
{
    chooser::Form3 &f3 = form3();
    // Tab 1 "No"; tab 3 "Si", a quiet single-leaf facade with anchored cladding (FC10.2) and its
    // openings typed with a decimal point; its main leaf's mass is the catalogue's, though the
    // chooser shows no caption for a single leaf.
    f().Paso02_OptionB(1).setValue(true);
    // Only tabs 1 and 3 are answered, so the recording holds two pairs of 02 and 03, and tab 3 is
    // the second occurrence, index 1.
    f().Paso02_OptionA(3).setValue(true);
    pick(f().Paso02_Combo01(3), u"Fachada exterior a zona tranquila, a patio de manzana o a patio de luz"_s);
    f().Paso02_Text01(3).setText(u"12.5"_s);
    f().Paso02_Text02(3).setText(u"30"_s);
    f3.Paso02_FC_Label06(3).setCaption(u"Fachada de una hoja con revestimiento anclado"_s);
    f3.Paso02_FC_Label01(3).setVisible(false);
    f3.Paso02_FC_Label02(3).setCaption(u"AP +"_s);
    pick(f3.Paso02_FC_Combo02(3), u"LP(24-28)"_s);
    f3.Paso02_FC_Label03(3).setCaption(u" + ENL"_s);
    pick(f3.Paso02_FC_Combo03(3), u"Anclado"_s);
    // Total mass 265, RA 50 and main-leaf mass 250 all differ, so a figure stamped in the wrong
    // box is noticed. Numbers taken from the state come out with a leading blank, " 265".
    ctx->state.Paso02_FC_m[3] = 265;
    ctx->state.Paso02_FC_RA[3] = 50;
    ctx->state.Paso02_FC_m_HojaPrincipal[3] = 250;

    const Recording r = compose();
    const Page &no = pageOf(r, u"02"_s);
    // A "No" prints the dash in every box of the solution.
    expectStamps(no, joined({{{291, 134, u"1"_s}}, dashes(facadeBoxes)}));
    // The ring tells the answer by its height on the picture: 570 for "No" here, 675 for "Si" on
    // the page of tab 3.
    expectRings(no, {{228.0101, 570}});
    const Page &noNext = pageOf(r, u"03"_s);
    // The second page of the pair must follow at once, and it carries no ring when the answer is
    // "No".
    EXPECT_EQ(noNext.number, no.number + 1);
    expectStamps(noNext, dashes(facadeNextBoxes));
    expectRings(noNext, {});

    const Page &yes = pageOf(r, u"02"_s, 1);
    // The solution line joins label, combo, label: "AP +", "LP(24-28)" and " + ENL" become one
    // text with one blank on each side of each plus. The typed "12.5" is printed "12,5".
    expectStamps(yes, {{291, 134, u"3"_s},
                       {359, 950, u"12,5"_s},
                       {359, 1054, u"Fachada de una hoja con revestimiento anclado"_s},
                       {359, 1193, u"AP + LP(24-28) + ENL"_s},
                       {550, 1302, u" 265"_s},
                       {840, 1302, u" 50"_s},
                       {632, 1410, u" 250"_s}});
    expectRings(yes, {{228.0101, 675}, {368, 799}});
    // No chamber in the formula and no ventilation option.
    expectStamps(pageOf(r, u"03"_s, 1), {{358, 234, u"Anclado"_s}, {358, 346, u"No procede"_s}, {358, 478, u"30"_s}});
    EXPECT_EQ(f().Paso02_Text01(3).text(), u"12.5"_s) << "the stamp changed the project";
}

TEST_F(AdosadoReport, RoofWallAndFloorPages)
{
    // Each kind of element gets one answered tab with a different number (2, 4, 3, 1), so a page
    // that took its number from another step would show it.
    chooser::Form3 &f3 = form3();
    f().Paso03_Option05(2).setValue(true);                // roof 2 "No"
    f().Paso04_Option01(4).setValue(true);                // party wall 4 "Si", no level chosen
    f3.Paso04_ME_Label03(4).setCaption(u"Medianería de una hoja"_s);
    pick(f3.Paso04_ME_Combo01(4), u"LP(24-28)"_s);
    f3.Paso04_ME_Label09(4).setCaption(u"+ ENL"_s);
    f3.Paso04_ME_Label09(4).setVisible(false);            // a hidden label prints nothing
    f().Paso05_Option02(3).setValue(true);                // ground wall 3 "No"
    f().Paso06_Option01(1).setValue(true);                // the floor "Si"
    f3.Paso06_ST_Label3(1).setCaption(u"Suelo en contacto con el aire."_s);
    f3.Paso06_ST_Label6(1).setCaption(u"P + NM +"_s);
    pick(f3.Paso06_ST_Combo01(1), u"Forjado unidireccional"_s);
    f3.Paso06_ST_Label10(1).setCaption(u"+ RF"_s);
    f3.Paso06_ST_Text03(1).setText(u"350"_s);
    f3.Paso06_ST_Text02(1).setText(u"52"_s);

    const Recording r = compose();
    const Page &roof = pageOf(r, u"04"_s);
    expectStamps(roof, joined({{{291, 134, u"2"_s}}, dashes(roofBoxes)}));
    expectRings(roof, {{228.0101, 570}});
    const Page &party = pageOf(r, u"05"_s);
    // No level was chosen, so mass and RA are still zero and print as " 0", not as a dash. The
    // hidden "+ ENL" drops out and leaves the combo's text alone.
    expectStamps(party, {{328, 134, u"4"_s},
                         {359, 706, u"Medianería de una hoja"_s},
                         {359, 840, u"LP(24-28)"_s},
                         {550, 950, u" 0"_s},
                         {837, 950, u" 0"_s},
                         {626, 1059, u"No procede"_s}});
    expectRings(party, {{228.0101, 675}});
    const Page &ground = pageOf(r, u"06"_s);
    expectStamps(ground, joined({{{622, 134, u"3"_s}}, dashes(groundWallBoxes)}));
    expectRings(ground, {{228.0101, 596}});
    // A text holding "+" loses its blanks before each "+" is spaced (the stamp's rule).
    const Page &floor = pageOf(r, u"07"_s);
    // The pieces "P + NM +", "Forjado unidireccional" and "+ RF" bring their own blanks; the
    // joined text has one on each side of a plus and keeps the blank inside the slab's name. Both
    // figures come from text boxes and are printed as typed, without a leading blank.
    expectStamps(floor, {{706, 134, u"1"_s},
                         {360, 706, u"Suelo en contacto con el aire."_s},
                         {125, 852, u"P + NM + Forjado unidireccional + RF"_s},
                         {554, 976, u"350"_s},
                         {840, 976, u"52"_s}});
    expectRings(floor, {{228.0101, 675}});
}

TEST_F(AdosadoReport, SeparatingWallPages)
{
    chooser::Form3 &f3 = form3();
    // Step 7 "No" with a PV04 wall and its leaf values; step 10 "Si" with a PV05 wall whose leaf
    // boxes hold no number yet.
    f().Paso07_OptionA(1).setValue(true);
    // The index of the option is the wall type, so this is PV04 and the 5 set for step 10 below is
    // PV05.
    f().Paso07_Option01(4).setValue(1);
    f3.Paso07_PV_Label(3).setCaption(u"Particiones verticales de dos hojas con bandas elásticas perimetrales\r\nen una hoja."_s);
    f3.Paso07_PV_Label(6).setCaption(u"ENL + "_s);
    f3.Paso07_PV_Label(9).setCaption(u"+ AP +"_s);
    f3.Paso07_PV_Label(11).setCaption(u"+ ENL"_s);
    pick(f3.Paso07_PV_Combo02, u"LH(7-9)"_s);
    pick(f3.Paso07_PV_Combo03, u"LM(11,5-13)"_s);
    // Box 0 is the mass of the leaf and box 1 its RA. They go to the lower row at 1015, the whole
    // wall's 300 and 54 to the row at 878.
    f3.Paso07_PV_Text02(0).setText(u"250"_s);
    f3.Paso07_PV_Text02(1).setText(u"36"_s);
    ctx->state.Paso07.PV_m = 300;
    ctx->state.Paso07.PV_RA = 54;

    f().Menu_Pasos(10).setEnabled(true);
    f().Paso10_OptionA(0).setValue(true);
    f().Paso10_Text01.setText(u"3.2"_s); // typed with a point, printed with the decimal comma
    f().Paso10_Option01(5).setValue(1);
    f3.Paso10_PV_Label(3).setCaption(u"Tres hojas"_s);
    ctx->state.Paso10.PV_m = 250;
    ctx->state.Paso10.PV_RA = 0;

    const Recording r = compose();
    const Page &p08 = pageOf(r, u"08"_s);
    expectRings(p08, {{228.0101, 606.0125}});
    // With "No" the wall is described on page 08 itself, so the boxes for "Si" on that page and
    // all those of page 09 get dashes. Step 10 below is the reverse: the "No" boxes are dashed and
    // the figures go on to page 11. The line break in the caption is kept in the stamp.
    expectStamps(p08, joined({{{362, 637, u"Particiones verticales de dos hojas con bandas elásticas perimetrales\r\nen una hoja."_s},
                                {362, 772, u"ENL + LH(7-9) + AP + LM(11,5-13) + ENL"_s},
                                {550, 878, u" 300"_s},
                                {837, 878, u" 54"_s},
                                {550, 1015, u" 250"_s},
                                {837, 1015, u" 36"_s}},
                               dashes(wallYesBoxes)}));
    expectStamps(pageOf(r, u"09"_s), dashes(wallNextBoxes));

    const Page &p10 = pageOf(r, u"10"_s);
    expectRings(p10, {{228.0101, 1149.1033}});
    // No formula label or combo was filled for step 10, so the solution box at 1449 gets "---" as
    // well.
    expectStamps(p10, joined({dashes(wallNoBoxes), {{362, 1205, u"3,2"_s}, {362, 1308, u"Tres hojas"_s}, {362, 1449, u"---"_s}}}));
    // Empty leaf boxes print "---" rather than stopping the export.
    expectStamps(pageOf(r, u"11"_s), {{550, 231, u" 250"_s}, {837, 231, u" 0"_s}, {550, 368, u"---"_s}, {837, 368, u"---"_s}});
    EXPECT_EQ(pageOf(r, u"12"_s).number, pageOf(r, u"11"_s).number + 1);
}

// The leaf without elastic bands: the single leaf of PV02 is the whole wall; PV04 and PV05 print
// the leaf the chooser shows; PV03, banded on both leaves, has none. On either page of the pair.
TEST_F(AdosadoReport, LeafWithoutBandsByWallType)
{
    chooser::Form3 &f3 = form3();
    f3.Paso07_PV_Text02(0).setText(u"250"_s);
    f3.Paso07_PV_Text02(1).setText(u"36"_s);
    ctx->state.Paso07.PV_m = 300;
    ctx->state.Paso07.PV_RA = 54;
    struct Case
    {
        int type;
        QString m, ra;
    };
    // The wall is 300 with RA 54 and the leaf 250 with RA 36 throughout, so the printed pair tells
    // which source was used: 300 and 54 for PV02, 250 and 36 for PV04 and PV05, words for PV03.
    for (const Case &c : {Case{2, u" 300"_s, u" 54"_s}, Case{3, u"No procede"_s, u"No procede"_s},
                          Case{4, u" 250"_s, u" 36"_s}, Case{5, u" 250"_s, u" 36"_s}}) {
        // Writes all five options, since the context is kept between rounds and the type of the
        // round before would otherwise stay chosen.
        for (int k = 1; k <= 5; ++k)
            f().Paso07_Option01(k).setValue(k == c.type ? 1 : 0);
        f().Paso07_OptionA(0).setValue(true);
        Recording r = compose();
        expectStamps(pageOf(r, u"09"_s), {{550, 231, u" 300"_s}, {837, 231, u" 54"_s}, {550, 368, c.m}, {837, 368, c.ra}});
        // The same wall answered "No" moves the leaf's figures from page 09, row 368, to page 08,
        // row 1015; the report is composed again because a recording doesn't follow later answers.
        f().Paso07_OptionA(1).setValue(true);
        r = compose();
        EXPECT_EQ(stampAt(pageOf(r, u"08"_s), 550, 1015)->text, c.m) << "PV0" << c.type;
        EXPECT_EQ(stampAt(pageOf(r, u"08"_s), 837, 1015)->text, c.ra) << "PV0" << c.type;
    }
}

TEST_F(AdosadoReport, PartitionSlabAndCoveringPages)
{
    chooser::Form3 &f3 = form3();
    f3.Paso13_PV_Label(3).setCaption(u"Tabiques"_s);
    // An empty label adds nothing, so the solution starts with the "ENL + " of the next one.
    f3.Paso13_PV_Label(6).setCaption(QString());
    f3.Paso13_PV_Label(9).setCaption(u"ENL + "_s);
    f3.Paso13_PV_Label(11).setCaption(u"+ ENL"_s);
    pick(f3.Paso13_PV_Combo03, u"LH(7-9)"_s);
    ctx->state.Paso13_PV_m = 70;
    ctx->state.Paso13_PV_RA = 36;
    f3.Paso14_PH_Label(3).setCaption(u"Particiones interiores horizontales"_s);
    f3.Paso14_PH_Label(6).setCaption(u"P + NM +"_s);
    pick(f3.Paso14_PH_Combo01, u"Forjado de losa maciza"_s);
    f3.Paso14_PH_Label(10).setCaption(u"+ RF"_s);
    f3.Paso14_PH_Text03.setText(u"300"_s);
    f3.Paso14_PH_Text02.setText(u"52"_s);
    // The boxes hold 1 to 4, each its index plus one, so the cells show their source: page 14
    // prints boxes 2 and 3 in the upper row and boxes 0 and 1 in the lower one.
    for (int i = 0; i <= 3; ++i)
        f().Paso15_TextA(i).setText(QString::number(i + 1));
    // A value other than 10000 is needed for page 15 to be printed at all.
    f().RA_Cub_Desf = 9999;
    f().Paso15_TextB(0).setText(u"6"_s);
    f().Paso15_TextB(1).setText(QString()); // an empty box gives an empty cell
    f().Paso15_TextB(2).setText(u"9"_s); // the ceiling of the storey below, under the same slab
    f().Paso15_TextB(3).setText(u"7"_s);
    // Box 4 goes to the top cell of page 15, above boxes 0 and 1 at 372 and boxes 2 and 3 at 444.
    f().Paso15_TextB(4).setText(u"3"_s);

    const Recording r = compose();
    // Page 12 takes mass and RA from the state, hence " 70" and " 36"; page 13 takes them from the
    // chooser's text boxes and prints "300" and "52" as they stand.
    expectStamps(pageOf(r, u"12"_s), {{125, 584, u"Tabiques"_s}, {325, 690, u" 70"_s}, {615, 690, u" 36"_s},
                                      {125, 800, u"ENL + LH(7-9) + ENL"_s}});
    expectStamps(pageOf(r, u"13"_s), {{125, 548, u"Particiones interiores horizontales"_s}, {325, 654, u"300"_s},
                                      {615, 654, u"52"_s}, {125, 764, u"P + NM + Forjado de losa maciza + RF"_s}});
    expectStamps(pageOf(r, u"14"_s), {{322, 264, u"3"_s}, {615, 264, u"4"_s}, {322, 372, u"1"_s}, {615, 372, u"2"_s}});
    expectStamps(pageOf(r, u"15"_s), {{322, 264, u"3"_s}, {322, 372, u"6"_s}, {615, 372, u"---"_s},
                                      {322, 444, u"9"_s}, {615, 444, u"7"_s}});
    EXPECT_EQ(pageOf(r, u"D1"_s).number, pageOf(r, u"15"_s).number + 1);
}

TEST_F(AdosadoReport, InstallationRoomPages)
{
    chooser::Form3 &f3 = form3();
    // A project with a roof. Tab 1: configuration A under the roof, a TRIPLE wall chosen at a
    // value level with its combination of single-leaf key 45, next to the single-leaf party wall
    // ME03 of tab 2. Tab 2: configuration A answered "Si" under the roof and "No" to the facade,
    // its chooser page never opened for these answers (the stored type is still 0), a wall and a
    // combination left from an earlier choice.
    f().RA_Cub_Desf = 55;
    // The 45 here matches the RA of party wall 2 and the key of the chosen combination. The note
    // at the foot of page 17 is built from them: wall number 2, family 3 as ME03, RA 45 and the
    // rows of 45 dBA.
    f().RA1H_Desf = 45;
    ctx->state.Paso04_ME_Familia[2] = 3;
    ctx->state.Paso04_ME_RA[2] = 45;
    installationRoom(1, true, 1);
    ctx->state.Paso17b_c_RA1H[1] = 45;
    ctx->state.Paso17b_Tipo_Hori[1] = 6;
    f().Paso17b_Option03(1).setValue(true);
    f().Paso17b_Option05(1).setValue(true);
    f3.Frame_Paso17b_Opciones2(1).setValue(1);
    f3.Paso17b_Label01(1).setCaption(u"ENL +"_s);
    pick(f3.Paso17b_Combo01(1), u"LH(7-9)"_s);
    f3.Paso17b_Label10(1).setCaption(u"+ AP +"_s);
    pick(f3.Paso17b_Combo02(1), u"LM(11,5-13)"_s);
    f3.Paso17b_Label04(1).setCaption(u"+ AP +"_s);
    pick(f3.Paso17b_Combo03(1), u"LH(7-9)"_s);
    f3.Paso17b_Label06(1).setCaption(u"+ ENL"_s);
    f3.Paso17b_Text2(1).setText(u"68"_s);
    f3.Paso17b_Text3(1).setText(u"38"_s);
    // Mass, RA and the ten cells of the combination. The fifth is empty and must print "---" at
    // 518, while the rest keep their own columns.
    roomSolution(1, 150, 55, {u" 1"_s, u" 2"_s, u" 3"_s, u" 4"_s, {}, u" 6"_s, u" 7"_s, u" 8"_s, u" 9"_s, u" 10"_s});
    installationRoom(2, true, 1);
    f().Paso17b_Option04(2).setValue(true);
    f().Paso17b_Option05(2).setValue(true);
    roomSolution(2, 140, 56, {u" 5"_s, u" 5"_s, u" 5"_s, u" 5"_s, {}, u" 5"_s, u" 5"_s, u" 5"_s, u" 5"_s, u" 5"_s});
    // Family and type at zero mark the solution as not chosen. Mass 140, RA 56, the cells of " 5"
    // and the 48 typed below must then not reach the page.
    ctx->state.Paso17b_Familia[2] = 0;
    ctx->state.Paso17b_Tipo_Hori[2] = 0;
    f3.Frame_Paso17b_Opciones1(2).setValue(1);
    f3.Paso17b_Text2(2).setText(u"48"_s);
    // Tab 3 "Si" without a configuration; tab 4 configuration B, "No" to the facade question;
    // tab 5 configuration D.
    installationRoom(3, true, 0);
    installationRoom(4, true, 2);
    f().Paso17b_Option04(4).setValue(true);
    // Only two of the four figures of configuration B are set: the floor's 55 goes to the upper
    // left cell and the ceiling's 7 to the lower right, and the other two print " 0".
    ctx->search.RI_Vert_ARA_Suelo[4] = 55;
    ctx->search.RI_Vert_ALw_Techo[4] = 7;
    ctx->search.RI_Vert_Hallado[4] = true;
    installationRoom(5, true, 4);
    ctx->search.RI_Diag_ARA[5] = 48;
    ctx->search.RI_Diag_Hallado[5] = true;

    const Recording r = compose();
    const Page &p16 = pageOf(r, u"16"_s);
    expectStamps(p16, joined({{{737, 134, u"1"_s}}, roomQuestion(true)}));
    expectRings(p16, {{215.5164, 359.2342}, {215.5164, 701.2876, 60, 0.3}});

    const Page &p17 = pageOf(r, u"17"_s);
    EXPECT_EQ(p17.number, p16.number + 1);
    // The ring at 755.869 answers the roof question (Option05). The one in the row at 538 answers
    // the facade question, at 966.7 for "Si" (Option03) and at 1029.2 for "No" (Option04, in tab
    // 2).
    expectRings(p17, {{755.869, 484.1852}, {966.7003, 538.8513}});
    expectStamps(p17, joined({{{909, 134, u"1"_s}}, underRoofQuestion(), {
                       {128, 622, u"Particiones verticales de tres hojas con bandas elásticas perimetrales en sus dos exteriores."_s},
                       {128, 731, u"ENL + LH(7-9) + AP + LM(11,5-13) + AP + LH(7-9) + ENL"_s},
                       {325, 839, u" 150"_s},
                       {615, 839, u" 55"_s},
                       {325, 950, u" 68"_s},
                       {615, 950, u" 38"_s},
                       {182, 1290, u" 1"_s},
                       {182, 1318, u" 2"_s},
                       {350, 1290, u" 3"_s},
                       {350, 1318, u" 4"_s},
                       {518, 1302, u"---"_s},
                       {698, 1290, u" 6"_s},
                       {698, 1318, u" 7"_s},
                       {864, 1290, u" 8"_s},
                       {864, 1318, u" 9"_s},
                       {1020, 1302, u" 10"_s},
                       {100, 1460,
                        u"Cerramiento de una sola hoja más desfavorable: medianería nº 2, ME03, RA 45 dBA;\r\n"
                        u"se toman las filas de 45 dBA."_s}}}));
    const Page &p18 = pageOf(r, u"18"_s);
    EXPECT_EQ(p18.number, p17.number + 1);
    // The second page of configuration A is the picture alone, but it still takes a page number.
    expectStamps(p18, {});
    expectRings(p18, {});

    // Tab 2: its answers as given, under the roof and no facade; its solution not chosen, in words,
    // and nothing of what the chooser or the project still holds.
    const Page &second = pageOf(r, u"17"_s, 1);
    expectRings(second, {{755.869, 484.1852}, {1029.1688, 538.8513}});
    expectStamps(second, joined({{{909, 134, u"2"_s}},
                                 underRoofQuestion(),
                                 {{128, 622, u"Solución sin elegir: la partición y los recubrimientos de este recinto no se han elegido."_s}},
                                 dashes(roomABoxes)}));

    // Tab 3: "Si" without a configuration keeps its page 16, numbered, without a configuration.
    const Page &unconfigured = pageOf(r, u"16"_s, 2);
    expectStamps(unconfigured, joined({{{737, 134, u"3"_s}}, roomQuestion(true)}));
    expectRings(unconfigured, {{215.5164, 359.2342}});
    EXPECT_EQ(unconfigured.number, pageOf(r, u"18"_s, 1).number + 1);

    const Page &b = pageOf(r, u"19"_s);
    // Page numbers start at 1 and the vector at 0, so number minus 2 is the page just before this
    // one, which has to be the room's own page 16.
    EXPECT_EQ(shortName(r.pages[size_t(b.number - 2)].picture), u"16"_s);
    expectRings(b, {{1029.1688, 484.1852}});
    expectStamps(b, {{909, 134, u"4"_s}, {348, 935, u" 55"_s}, {348, 961, u" 0"_s}, {868, 935, u" 0"_s}, {868, 961, u" 7"_s}});
    const std::vector<Ring> bRings = rings(pageOf(r, u"16"_s, 3));
    // The size is asserted before the second ring is read. Its x tells the configuration marked on
    // page 16: about 215 for A, 517 for B and 1023 for D.
    ASSERT_EQ(bRings.size(), 2u);
    EXPECT_NEAR(bRings[1].cx, 516.927, 0.01);

    const Page &d = pageOf(r, u"21"_s);
    expectStamps(d, {{909, 134, u"5"_s}, {250, 852, u" 48"_s}, {250, 879, u" 0"_s}});
    expectRings(d, {});
    const std::vector<Ring> dRings = rings(pageOf(r, u"16"_s, 4));
    ASSERT_EQ(dRings.size(), 2u);
    EXPECT_NEAR(dRings[1].cx, 1022.9219, 0.01);
    EXPECT_EQ(pageOf(r, u"D1"_s).number, d.number + 1);
}

TEST_F(AdosadoReport, TheStampLeavesTheProjectAsItWas)
{
    chooser::Form3 &f3 = form3();
    ctx->report.TipoInforme = u"dbh"_s;
    installationRoom(1, true, 1);
    // The fifth cell is written without blanks around its plus, to make the stamp space it. It
    // lands in index 5 of the tab's row, as that array counts from 1.
    roomSolution(1, 150, 55, {u" 1"_s, u" 2"_s, u" 3"_s, u" 4"_s, u"LHGF(5-6)+AT"_s});
    f().Paso02_OptionA(1).setValue(true);
    f3.Paso02_FC_Label01(1).setCaption(u"RE+"_s);

    const Recording r = compose();
    EXPECT_EQ(stampAt(pageOf(r, u"17"_s), 518, 1302)->text, u"LHGF(5-6) + AT"_s);
    // The printed text was spaced, but the stored cell and the caption must keep their own form:
    // the stamp works on a copy of the text.
    EXPECT_EQ(ctx->state.Paso17b_c[1][5], u"LHGF(5-6)+AT"_s);
    EXPECT_EQ(f3.Paso02_FC_Label01(1).caption(), u"RE+"_s);
}

TEST_F(AdosadoReport, TheContinuationCarriesOnFromTheCounterItIsGiven)
{
    // The counter holds the last page already printed, so the first page here is 16. Room 2 with
    // configuration A gives three pages and the details eight: 15 + 11 = 26, where the counter
    // must end.
    ctx->report.NumPagina = 15;
    Recording r;
    PageCycle pc(*ctx, r);
    installationRoom(2, true, 1);
    // Called directly, without the first part of the report, so the pages start at the
    // installation rooms.
    Informe_Adosado2(*ctx, pc, u"02 Adosados/Pag "_s);
    QStringList names;
    for (const Page &p : r.pages)
        names << u"%1:%2"_s.arg(shortName(p.picture)).arg(p.number);
    EXPECT_EQ(names.join(u' '), u"16:16 17:17 18:18 D1:19 D2:20 D3:21 D4:22 D5:23 D6:24 D7:25 D8:26"_s);
    EXPECT_EQ(ctx->report.NumPagina, 26);
}

TEST_F(AdosadoReport, AMissingPagePictureStopsTheBitmapExportAtThatPage)
{
    copyPagePictures();
    ASSERT_TRUE(QFile::remove(QDir(picturesFolder()).filePath(u"02 Adosados/Pag 05.jpg"_s)));
    // Party wall 2 answered "No" puts page 05 right after 01, so the removed picture is met at
    // page 2.
    f().Paso04_Option02(2).setValue(true);
    saveAnswers << QDir(documents).filePath(u"Casa.bmp"_s);
    GenerarInformeBMP(*ctx);

    QStringList written = QDir(documents).entryList({u"*.bmp"_s}, QDir::Files, QDir::Name);
    // Page 1 was written before the stop and stays, with its number added to the chosen name; no
    // later page may follow it.
    EXPECT_EQ(written.join(u' '), u"Casa1.bmp"_s);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(u"Página 2"_s)) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(u"Pag 05.jpg"_s)) << notices[0].toStdString();
    // The main window must have its usual caption again even though the export ended early.
    EXPECT_EQ(f().caption(), u"Arcilex"_s);
}
