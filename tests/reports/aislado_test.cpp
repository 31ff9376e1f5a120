// The detached-house report: its page sequence for a table of projects, and what telling pages
// stamp and ring, through the recording canvas.

#include "reporttest.h"

#include "chooser/form3.h"
#include "reports/reports.h"
#include "shell/form1.h"

#include <cmath>
#include <functional>
#include <map>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

// Builds a detached-house project in the form and context, composes its report into a recording,
// and checks the recorded pages against expected pictures, stamps and rings. SetUp() gives each
// test a project with nothing answered except its name. The tests then fill in answers, chooser
// captions and stored results, and compose last, because the recording reflects the state at that
// moment. Tests that loop over a table rebuild the project for each case, so no answer carries
// over.
class DetachedReport : public TypeReportTest
{
public:
    DetachedReport()
        : TypeReportTest(u"04 Vivienda aislada"_s)
    {
    }

protected:
    void SetUp() override
    {
        // The base set-up comes first: table tests empty ctx and call SetUp() again, so ctx must
        // exist before the lines below write through it.
        ReportTest::SetUp();
        buildingType(3);
        ctx->report.GrosorLinea = 3;
        ctx->report.TipoInforme = u"arcx"_s;
        // ProjectPage relies on this text: its loop fills boxes 1 to 5 only, and the name it
        // expects in the first stamp is this one.
        f().Datos_Text01(0).setText(u"Casa en la sierra"_s);
    }

    // The pages by short name, each name once (the first page of that name).
    std::map<QString, const Page *> byName(const Recording &r)
    {
        std::map<QString, const Page *> out;
        for (const Page &p : r.pages)
            out.emplace(shortName(p.picture), &p);
        return out;
    }
};

// Each answered element adds its pages, whether the answer is yes or no, and an unanswered one
// adds none. A facade gives 02 03, a roof 04, a ground wall 05 and the floor 06. A room gives 09
// and then 10 11, 12, 13 or 14 for configurations A to D, but a room answered "No" gives nothing.
// Pages 01, 07 and 08 and the details appear in every case.
TEST_F(DetachedReport, PageSequenceForATableOfProjects)
{
    struct Case
    {
        // Printed only when the comparison fails, to tell which row of the table broke.
        const char *name;
        // Applied to a freshly set up fixture, so it states only what differs from an unanswered
        // project.
        std::function<void(DetachedReport &)> project;
        QString pages;
    };
    const std::vector<Case> cases = {
        {"nothing answered: the partition and slab pages, then the details", [](DetachedReport &) {},
         u"01 07 08 "_s + details},
        {"facades 2 (Si) and 5 (No), the others unanswered",
         [](DetachedReport &t) {
             // OptionA is "Si" and OptionB is "No". Both bring the same pair of pages, so facades
             // 2 and 5 give 02 03 02 03 and the unanswered tabs between them leave no gap.
             t.f().Paso02_OptionA(2).setValue(true);
             t.f().Paso02_OptionB(5).setValue(true);
         },
         u"01 02 03 02 03 07 08 "_s + details},
        {"every facade answered", [](DetachedReport &t) {
             // Covers tabs 1 to 10, so a loop in the report that stopped one tab short would give
             // nine pairs instead of ten.
             for (int i = 1; i <= 10; ++i)
                 t.f().Paso02_OptionB(i).setValue(true);
         },
         u"01 "_s + u"02 03 "_s.repeated(10) + u"07 08 "_s + details},
        {"roofs 2 (Sí) and 4 (No), ground walls 1 (No) and 5 (Si), floor tab 1 (No)",
         [](DetachedReport &t) {
             // For roofs Option04 is "Sí" and Option05 "No"; for ground walls and the floor it is
             // Option01 and Option02. The pages come grouped by element: both roofs, then both
             // walls, then the floor.
             t.f().Paso03_Option04(2).setValue(true);
             t.f().Paso03_Option05(4).setValue(true);
             t.f().Paso05_Option02(1).setValue(true);
             t.f().Paso05_Option01(5).setValue(true);
             t.f().Paso06_Option02(1).setValue(true);
         },
         u"01 04 04 05 05 06 07 08 "_s + details},
        {"floor tab 1 unanswered, tab 2 answered: no floor page",
         [](DetachedReport &t) { t.f().Paso06_Option01(2).setValue(true); }, u"01 07 08 "_s + details},
        {"rooms 1 A, 2 No, 3 B, 4 C, 5 D",
         [](DetachedReport &t) {
             // The second argument picks the configuration, 1 to 4 for A to D. Room 2 is answered
             // "No" and adds nothing, so room 1's 10 11 is followed directly by room 3's 09 12.
             t.configuration(1, 1);
             t.f().Paso17b_Option02(2).setValue(true);
             t.configuration(3, 2);
             t.configuration(4, 3);
             t.configuration(5, 4);
         },
         u"01 07 08 09 10 11 09 12 09 13 09 14 "_s + details},
        {"rooms 2 (A) and 4 (C) only", [](DetachedReport &t) {
             t.configuration(2, 1);
             t.configuration(4, 3);
         },
         u"01 07 08 09 10 11 09 13 "_s + details},
        {"a disabled configuration button is no configuration", [](DetachedReport &t) { t.configuration(3, 2, 2); },
         u"01 07 08 "_s + details},
        {"two configuration buttons chosen: the first of A to D decides",
         [](DetachedReport &t) {
             // Button D is chosen first and B after it, yet page 12, the one for B, is expected:
             // the order of the buttons decides, not the order in which they were set.
             t.configuration(1, 4);
             t.f().Paso17b_RI2(1).setValue(1);
         },
         u"01 07 08 09 12 "_s + details},
        {"every element at once",
         [](DetachedReport &t) {
             // One answer of each kind, to fix the order of the groups: facade, roof, ground wall,
             // floor, partition, slab, room, details.
             t.f().Paso02_OptionA(1).setValue(true);
             t.f().Paso03_Option04(1).setValue(true);
             t.f().Paso05_Option01(1).setValue(true);
             t.f().Paso06_Option01(1).setValue(true);
             t.configuration(1, 2);
         },
         u"01 02 03 04 05 06 07 08 09 12 "_s + details},
    };
    for (const Case &c : cases) {
        // The framework runs SetUp() only once per test, so each row drops the old context and
        // sets up again. Without this, facades answered in one row would still add pages in the
        // next.
        ctx.reset();
        SetUp();
        c.project(*this);
        // Compared as std::string so that a failure prints readable text. EXPECT lets the
        // remaining rows run after a mismatch.
        EXPECT_EQ(pages().toStdString(), c.pages.toStdString()) << c.name;
    }
}

// The counter holds the last number used, not the next one. Starting at 7, the eleven pages of an
// unanswered project (01, 07, 08 and eight details) take 8 to 18, and the counter is left at 18
// for whatever is printed next.
TEST_F(DetachedReport, NumbersRunOnFromTheExportsCounter)
{
    ctx->report.NumPagina = 7;
    Recording r;
    // Called directly, with the counter already set, so that the starting value of 7 is what the
    // report sees.
    Informe_Aislado(*ctx, r);
    // An assertion, because the lines below index into the pages and would read past the end of a
    // shorter recording.
    ASSERT_EQ(r.pages.size(), 11u);
    EXPECT_EQ(r.pages.front().number, 8);
    EXPECT_EQ(r.pages.back().number, 18);
    EXPECT_EQ(ctx->report.NumPagina, 18);
    // The page number is the last stamp on the page and is padded to two digits: 9 prints as "09",
    // 10 as "10".
    EXPECT_EQ(stampTexts(r.pages[1]).last(), u"09"_s);
    EXPECT_EQ(stampTexts(r.pages[2]).last(), u"10"_s);
}

TEST_F(DetachedReport, ProjectPage)
{
    struct Case
    {
        int aircraft; // -1 unanswered, 0 "Si", 1 "No"
        // The unrounded level; the rounded value the program also keeps is derived from it below.
        double ld;
        std::vector<RingAt> rings;
        // Numbers are stamped with a leading blank and a decimal comma, so 60.4 becomes " 60,4".
        QString ldText;
    };
    // The aircraft answer only moves the ring along one row: "Si" at x 816.7758, "No" at 877.6826,
    // and no ring when unanswered.
    const std::vector<Case> cases = {
        {0, 65, {{816.7758, 801}}, u" 65"_s},
        {1, 0, {{877.6826, 801}}, u" 0"_s},
        {-1, 70, {}, u" 70"_s},
        // The Ld the requirement was classified on, not the rounded one the program keeps.
        {-1, 60.4, {}, u" 60,4"_s},
        {1, 75.25, {{877.6826, 801}}, u" 75,25"_s},
    };
    for (const Case &c : cases) {
        ctx.reset();
        SetUp();
        // Entry 4 is a null string on purpose: the page must print "---" for it, while the other
        // entries print as typed.
        const QString data[] = {u"Casa en la sierra"_s, u"12/03/2024"_s, u"Navacerrada (Madrid)"_s,
                                u"A. López"_s, QString(), u"Construcciones Peña e Hijos"_s};
        for (int i = 1; i <= 5; ++i)
            f().Datos_Text01(i).setText(data[i]);
        // With -1 neither button is touched, which is how the unanswered state is made; the value
        // otherwise serves as the button's index.
        if (c.aircraft >= 0)
            f().Paso00_Option02(c.aircraft).setValue(true);
        // The two fields differ on purpose in two rows: 60.4 is kept beside 60, and 75.25 beside
        // 75. A page that read the rounded field would fail there.
        ctx->req.ldAsClassified = c.ld;
        ctx->req.Paso00_Ld = int(std::lround(c.ld));
        const Recording r = compose();
        const Page &p = r.pages.front();
        EXPECT_EQ(p.picture, u"04 Vivienda aislada/Pag 01.jpg"_s);
        expectStamps(p, {{427, 203, data[0]},
                         {427, 256, data[1]},
                         {427, 309, data[2]},
                         {427, 362, data[3]},
                         {427, 415, u"---"_s},
                         {427, 468, data[5]},
                         {501, 735, c.ldText}});
        expectRings(p, c.rings);
        // The stamp rewrote its own copy only.
        EXPECT_EQ(f().Datos_Text01(5).text(), data[5]);
    }
}

TEST_F(DetachedReport, FacadePages)
{
    chooser::Form3 &f3 = form3();
    // Tab 1 "No"; tab 2 unanswered; tab 3 "Si", a quiet single-leaf facade, which the chooser shows
    // no main-leaf caption for, with the main leaf's mass its catalogue row stores; tab 4 "Si"
    // without a kind or a solution, with a main-leaf mass caption left from an earlier type.
    f().Paso02_OptionB(1).setValue(true);
    // Tab 2 is left alone and gets no pages, so tab 3's pair follows tab 1's directly, at indices
    // 3 and 4.
    f().Paso02_OptionA(3).setValue(true);
    f().Paso02_Combo01(3).addItem(u"Fachada exterior a zona tranquila, a patio de manzana o a patio de luz"_s);
    f().Paso02_Combo01(3).addItem(u"Resto de fachadas"_s);
    // Choosing the first kind gives the second ring, at (368, 799). Tab 4 chooses no kind and has
    // only its answer ringed.
    f().Paso02_Combo01(3).setListIndex(0);
    f().Paso02_Text01(3).setText(u"35"_s);
    f().Paso02_Text02(3).setText(u"30"_s);
    f3.Paso02_FC_Label06(3).setCaption(u"Fachada de una hoja\r\ncon aislamiento por el exterior"_s);
    // The formula is joined from separate chooser pieces: "RC +", the combo's "LP(24)" and " +
    // ENL" must come out as "RC + LP(24) + ENL", whatever blanks each piece carries.
    f3.Paso02_FC_Label01(3).setCaption(u"RC +"_s);
    f3.Paso02_FC_Combo01(3).addItem(u"LP(24)"_s);
    f3.Paso02_FC_Combo01(3).setListIndex(0);
    f3.Paso02_FC_Label02(3).setCaption(u" + ENL"_s);
    f3.Paso02_FC_Label03(3).setVisible(false);
    f3.Paso02_FC_Label09(3).setCaption(QString());
    f3.Paso02_FC_Combo03(3).addItem(u"Aplacado adherido"_s);
    f3.Paso02_FC_Combo03(3).setListIndex(0);
    f3.Paso02_FC_OptBut02_3(3).setCaption(u"Cámara muy ventilada"_s);
    // The very ventilated chamber brings in the note at y 1354, which explains why the RA on this
    // page is below the catalogue's.
    f3.Paso02_FC_OptBut02_3(3).setValue(true);
    ctx->state.Paso02_FC_m[3] = 325;
    // This is the RA after the ventilation loss. The note works back from it: 50 + 3 gives the 53
    // dBA it quotes for the catalogue.
    ctx->state.Paso02_FC_RA[3] = 50;
    // Tabs 3 and 4 cross the two signs of a main leaf. Tab 3 has this mass but an empty caption
    // and prints 300; tab 4 has a caption but no mass set, and prints "No procede".
    ctx->state.Paso02_FC_m_HojaPrincipal[3] = 300;
    f().Paso02_OptionA(4).setValue(true);
    f3.Paso02_FC_Label09(4).setCaption(u"Masa de la hoja principal: "_s);
    f3.Paso02_FC_Label09(4).setVisible(false); // read whether shown or not

    const Recording r = compose();
    // Page 01, three facade pairs (tabs 1, 3 and 4), pages 07 and 08, and eight details: 17 pages.
    // The indices below depend on this layout.
    ASSERT_EQ(r.pages.size(), 1u + 6 + 2 + 8);
    // "No": the tab number and its mark, the dash in every box of the solution.
    expectStamps(r.pages[1], joined({{{291, 134, u"1"_s}}, dashes(facadeBoxes)}));
    // On the facade page the ring at y 570 marks "No" and the one at y 675 marks "Si".
    expectRings(r.pages[1], {{228.0101, 570}});
    expectStamps(r.pages[2], dashes(facadeNextBoxes));
    expectRings(r.pages[2], {});

    const Page &yes = r.pages[3];
    expectStamps(yes, {{291, 134, u"3"_s},
                       {359, 950, u"35"_s},
                       {359, 1054, u"Fachada de una hoja\r\ncon aislamiento por el exterior"_s},
                       {359, 1193, u"RC + LP(24) + ENL"_s},
                       {550, 1302, u" 325"_s},
                       {840, 1302, u" 50"_s},
                       {125, 1354, u"El RA es el del catálogo, 53 dBA, menos 3 dBA por la ventilación de la cámara de aire, "
                                   u"la que nombra la página siguiente."_s},
                       {632, 1410, u" 300"_s}});
    expectRings(yes, {{228.0101, 675}, {368, 799}});
    expectStamps(r.pages[4], {{358, 234, u"Aplacado adherido"_s}, {358, 346, u"Cámara muy ventilada"_s}, {358, 478, u"30"_s}});

    // Answered "Si" with nothing chosen: missing texts print "---", the stored mass and RA print
    // as 0, and entries that depend on a solution read "No procede" here and on the next page.
    const Page &bare = r.pages[5];
    expectStamps(bare, {{291, 134, u"4"_s},
                        {359, 950, u"---"_s},
                        {359, 1054, u"---"_s},
                        {359, 1193, u"---"_s},
                        {550, 1302, u" 0"_s},
                        {840, 1302, u" 0"_s},
                        {632, 1410, u"No procede"_s}});
    expectRings(bare, {{228.0101, 675}});
    expectStamps(r.pages[6], {{358, 234, u"No procede"_s}, {358, 346, u"No procede"_s}, {358, 478, u"---"_s}});
}

TEST_F(DetachedReport, RoofGroundWallAndFloorPages)
{
    chooser::Form3 &f3 = form3();
    // Roof 2 "Sí" with a solution, roof 3 "No"; ground wall 4 "Si"; the floor "Si".
    f().Paso03_Option04(2).setValue(true);
    f().Paso03_Text01(2).setText(u"10"_s);
    f().Paso03_Text02(2).setText(u"28"_s);
    f3.Paso03_QB_Label3(2).setCaption(u"Cubierta plana transitable"_s);
    // This caption ends in a bare "+" and the last piece starts with one, "+RF". Around "FU25"
    // they must give "FP + FU25 + RF", with a single blank on each side of a sign.
    f3.Paso03_QB_Label6(2).setCaption(u"SF + MA + (CS) + I + (CS) + AT + (B) + FP +"_s);
    f3.Paso03_QB_Combo01(2).addItem(u"FU25"_s);
    f3.Paso03_QB_Combo01(2).setListIndex(0);
    f3.Paso03_QB_Label10(2).setCaption(u"+RF"_s);
    ctx->state.Paso03_QB_m[2] = 325;
    ctx->state.Paso03_QB_RA[2] = 55;
    f().Paso03_Option05(3).setValue(true);
    f().Paso05_Option01(4).setValue(true);
    f3.Paso05_MT_Label03(4).setCaption(u"1 hoja de 1 pie con impermeabilización por el interior"_s);
    f3.Paso05_MT_Label07(4).setCaption(u"CF + CD +"_s);
    f3.Paso05_MT_Combo02(4).addItem(u"LP(24)"_s);
    f3.Paso05_MT_Combo02(4).setListIndex(0);
    // The trailing blank must not reach the page: the expected formula ends in "+ I".
    f3.Paso05_MT_Label09(4).setCaption(u"+ I "_s);
    ctx->state.Paso05_MT_m[4] = 410;
    ctx->state.Paso05_MT_RA[4] = 57;
    f().Paso06_Option01(1).setValue(true);
    f3.Paso06_ST_Label3(1).setCaption(u"Suelo en contacto con el aire."_s);
    f3.Paso06_ST_Label6(1).setCaption(u"P + NM +"_s);
    // The plus inside the slab's own depth is spaced as well, so "25+5" is stamped as "25 + 5".
    // The combo must keep its text, which the last check of this test confirms.
    f3.Paso06_ST_Combo01(1).addItem(u"Forjado unidireccional con bovedilla cerámica, canto 25+5"_s);
    f3.Paso06_ST_Combo01(1).setListIndex(0);
    f3.Paso06_ST_Label10(1).setCaption(u"+ RF"_s);
    // Floor mass and RA come from these text boxes, whereas roof and ground wall take theirs from
    // the stored state. Hence "350" without a leading blank here, against " 325" for the roof.
    f3.Paso06_ST_Text03(1).setText(u"350"_s);
    f3.Paso06_ST_Text02(1).setText(u"56"_s);

    const Recording r = compose();
    const QStringList names = [&] {
        QStringList n;
        for (const Page &p : r.pages)
            n << shortName(p.picture);
        return n;
    }();
    // Only the first seven names are compared, since the details follow them. It is an assertion
    // because the checks below pick pages by index.
    ASSERT_EQ(names.mid(0, 7).join(u' '), u"01 04 04 05 06 07 08"_s);

    expectStamps(r.pages[1], {{291, 134, u"2"_s},
                              {356, 760, u"10"_s},
                              {356, 868, u"Cubierta plana transitable"_s},
                              {125, 1030, u"SF + MA + (CS) + I + (CS) + AT + (B) + FP + FU25 + RF"_s},
                              {550, 1112, u" 325"_s},
                              {840, 1112, u" 55"_s},
                              {356, 1220, u"28"_s}});
    expectRings(r.pages[1], {{228.0101, 675}});
    // Roof 3 was answered "No": it still gets a page with its tab number, but every box of the
    // solution holds a dash.
    expectStamps(r.pages[2], joined({{{291, 134, u"3"_s}}, dashes(roofBoxes)}));
    expectRings(r.pages[2], {{228.0101, 570}});

    expectStamps(r.pages[3], {{622, 134, u"4"_s},
                              {359, 733, u"1 hoja de 1 pie con impermeabilización por el interior"_s},
                              {359, 893, u"CF + CD + LP(24) + I"_s},
                              {550, 1003, u" 410"_s},
                              {837, 1003, u" 57"_s}});
    expectRings(r.pages[3], {{228.0101, 704}});

    // The floor prints the chooser's boxes as they stand, without the number rule's blank; a
    // formula loses its blanks but around its signs (the stamp's rule).
    expectStamps(r.pages[4], {{706, 134, u"1"_s},
                              {360, 706, u"Suelo en contacto con el aire."_s},
                              {125, 852, u"P + NM + Forjado unidireccional con bovedilla cerámica, canto 25 + 5 + RF"_s},
                              {554, 976, u"350"_s},
                              {840, 976, u"56"_s}});
    expectRings(r.pages[4], {{228.0101, 675}});
    EXPECT_EQ(f3.Paso06_ST_Combo01(1).text(), u"Forjado unidireccional con bovedilla cerámica, canto 25+5"_s);
}

// With no facade or roof answered, the ground wall comes right after page 01 and the floor after
// it. Both "No" pages show the tab number, dashes in the solution boxes and the ring on "No", at y
// 596 for the wall and 570 for the floor.
TEST_F(DetachedReport, GroundWallAndFloorAnsweredNo)
{
    f().Paso05_Option02(2).setValue(true);
    f().Paso06_Option02(1).setValue(true);
    const Recording r = compose();
    expectStamps(r.pages[1], joined({{{622, 134, u"2"_s}}, dashes(groundWallBoxes)}));
    expectRings(r.pages[1], {{228.0101, 596}});
    expectStamps(r.pages[2], joined({{{706, 134, u"1"_s}}, dashes(floorBoxes)}));
    expectRings(r.pages[2], {{228.0101, 570}});
}

// These two pages need no answer, so the test sets only chooser pieces and results, and expects no
// ring on either page.
TEST_F(DetachedReport, PartitionAndSlabPages)
{
    chooser::Form3 &f3 = form3();
    f3.Paso13_PV_Label(3).setCaption(u"Tabiques"_s);
    // An empty piece must leave no stray sign: the expected formula is just "ENL + LH(7-9) + ENL".
    // The hyphen in "7-9" gets no blanks, unlike the plus signs.
    f3.Paso13_PV_Label(6).setCaption(QString());
    f3.Paso13_PV_Label(9).setCaption(u"ENL + "_s);
    f3.Paso13_PV_Label(11).setCaption(u"+ ENL"_s);
    f3.Paso13_PV_Combo03.addItem(u"LH(7-9)"_s);
    f3.Paso13_PV_Combo03.setListIndex(0);
    // The partition's figures come from the stored state and print with the leading blank; the
    // slab's come from its text boxes further down and print as they stand.
    ctx->state.Paso13_PV_m = 70;
    ctx->state.Paso13_PV_RA = 35;
    f3.Paso14_PH_Label(3).setCaption(u"Particiones interiores horizontales"_s);
    f3.Paso14_PH_Label(6).setCaption(u"P + NM +"_s);
    f3.Paso14_PH_Label(10).setCaption(u"+ RF"_s);
    f3.Paso14_PH_Label(10).setVisible(false); // a hidden piece adds nothing
    f3.Paso14_PH_Combo01.addItem(u"Losa maciza de hormigón armado, canto 20"_s);
    f3.Paso14_PH_Combo01.setListIndex(0);
    f3.Paso14_PH_Text03.setText(u"500"_s);
    f3.Paso14_PH_Text02.setText(u"59"_s);

    const Recording r = compose();
    const Page &p07 = r.pages[1];
    EXPECT_EQ(shortName(p07.picture), u"07"_s);
    expectStamps(p07, {{125, 584, u"Tabiques"_s}, {325, 690, u" 70"_s}, {615, 690, u" 35"_s}, {125, 800, u"ENL + LH(7-9) + ENL"_s}});
    expectRings(p07, {});
    const Page &p08 = r.pages[2];
    EXPECT_EQ(shortName(p08.picture), u"08"_s);
    expectStamps(p08, {{125, 548, u"Particiones interiores horizontales"_s},
                       {325, 654, u"500"_s},
                       {615, 654, u"59"_s},
                       {125, 764, u"P + NM + Losa maciza de hormigón armado, canto 20"_s}});
    expectRings(p08, {});
}

TEST_F(DetachedReport, InstallationRoomPages)
{
    chooser::Form3 &f3 = form3();
    // A project with a roof. Room 1: A, under the roof, away from a single-leaf wall, a two-leaf
    // wall chosen at a value level whose leaf RA box still holds no number, and its combination.
    f().RA_Cub_Desf = 58;
    // The same 44 as the RA given to facade 3 below, which page 12 names as the least favourable
    // single-leaf wall.
    f().RA1H_Desf = 44;
    configuration(1, 1);
    // Option04 answers that the room is not next to a single-leaf wall and Option05 that it is
    // under the roof; page 10 rings both answers.
    f().Paso17b_Option04(1).setValue(true);
    f().Paso17b_Option05(1).setValue(true);
    ctx->state.Paso17b_Tipo_Hori[1] = 6;
    f3.Frame_Paso17b_Opciones1(1).setValue(1);
    f3.Paso17b_Label01(1).setCaption(u"ENL +"_s);
    f3.Paso17b_Combo01(1).addItem(u"LH(7-9)"_s);
    f3.Paso17b_Combo01(1).setListIndex(0);
    f3.Paso17b_Label10(1).setCaption(u"+ AT +"_s);
    f3.Paso17b_Combo02(1).addItem(u"LM(11,5-13)"_s);
    f3.Paso17b_Combo02(1).setListIndex(0);
    f3.Paso17b_Label04(1).setCaption(u"+ ENL"_s);
    f3.Paso17b_Label06(1).setVisible(false);
    f3.Paso17b_Text2(1).setText(u"120"_s);
    // Not a number, so the page must print "---" in the leaf's RA box and leave this text in the
    // form unchanged.
    f3.Paso17b_Text3(1).setText(u"RA"_s);
    // Mass 250 and RA 52, then the nine entries of the combination in page order. The fifth is a
    // lining's description, not a figure, and gets one box to itself; the box after the ninth has
    // no entry and prints "---".
    roomSolution(1, 250, 52, {u" 1"_s, u" 2"_s, u" 3"_s, u" 4"_s, u"LHGF(5-6) + AT"_s, u" 6"_s, u" 7"_s, u" 8"_s, u" 9"_s});
    // Room 2: B next to a single-leaf wall, the facade FC25 of tab 3, with the values of key 40;
    // room 3: C with search values; room 4: D never searched, so no value is its own.
    ctx->state.Paso02_FC_Familia[3] = 25;
    ctx->state.Paso02_FC_RA[3] = 44;
    configuration(2, 2);
    f().Paso17b_Option03(2).setValue(true);
    // The key of the rows used, not the wall's own RA: the facade has 44 dBA, and the note on page
    // 12 says the 40 dBA rows were taken.
    ctx->search.RI_Vert_RA1H[2] = 40;
    ctx->search.RI_Vert_ARA_Suelo[2] = 3;
    ctx->search.RI_Vert_ALw_Suelo[2] = 16;
    ctx->search.RI_Vert_ARA_Techo[2] = 2;
    ctx->search.RI_Vert_ALw_Techo[2] = 5;
    // Set together with the values, to mark them as found for this room. Room 4 gets neither
    // values nor a flag, and its page shows "---" in both boxes.
    ctx->search.RI_Vert_Hallado[2] = true;
    configuration(3, 3);
    ctx->search.RI_Diag_ARA[3] = 45;
    ctx->search.RI_Diag_ALw[3] = 14;
    ctx->search.RI_Diag_Hallado[3] = true;
    configuration(4, 4);

    const Recording r = compose();
    // Pointers into r.pages, valid because r is const and outlives them. The folder and name tests
    // leave only room pages; comparing names as text works because they have two digits.
    std::vector<const Page *> rooms;
    for (const Page &p : r.pages)
        if (p.picture.startsWith(u"04 Vivienda aislada/"_s) && shortName(p.picture) >= u"09"_s)
            rooms.push_back(&p);
    // Room 1 has three pages (09, 10, 11) and the other three rooms two each, which makes nine.
    ASSERT_EQ(rooms.size(), 9u);

    // Page 09 of each room: its number, what the step takes for the question it does not ask, and
    // the ring of its configuration.
    const double ringX[] = {215.5164, 516.927, 816.7758, 1022.9219};
    // Where each room's page 09 sits among the nine: room 1 fills 0 to 2, so the others start at
    // 3, 5 and 7.
    const size_t configurationPages[] = {0, 3, 5, 7};
    for (int t = 1; t <= 4; ++t) {
        const Page &p = *rooms[configurationPages[t - 1]];
        EXPECT_EQ(shortName(p.picture), u"09"_s);
        expectStamps(p, joined({{{737, 134, QString::number(t)}}, roomQuestion(false)}));
        expectRings(p, {{ringX[t - 1], 701.2876, 60, 0.3}});
    }

    const Page &p10 = *rooms[1];
    EXPECT_EQ(shortName(p10.picture), u"10"_s);
    // The first ring answers the under-roof question with "Si", the second the single-leaf wall
    // question with "No".
    expectRings(p10, {{755.869, 484.1852}, {1029.1688, 538.8513}});
    expectStamps(p10, joined({{{909, 134, u"1"_s}}, underRoofQuestion(), {
                       {128, 622, u"Particiones verticales de dos hojas con bandas elásticas perimetrales en una hoja."_s},
                       {128, 731, u"ENL + LH(7-9) + AT + LM(11,5-13) + ENL"_s},
                       {325, 839, u" 250"_s},
                       {615, 839, u" 52"_s},
                       {325, 950, u" 120"_s},
                       {615, 950, u"---"_s},
                       {182, 1290, u" 1"_s},
                       {182, 1318, u" 2"_s},
                       {350, 1290, u" 3"_s},
                       {350, 1318, u" 4"_s},
                       {518, 1302, u"LHGF(5-6) + AT"_s},
                       {698, 1290, u" 6"_s},
                       {698, 1318, u" 7"_s},
                       {864, 1290, u" 8"_s},
                       {864, 1318, u" 9"_s},
                       {1020, 1302, u"---"_s}}}));
    EXPECT_EQ(f3.Paso17b_Text3(1).text(), u"RA"_s);
    const Page &p11 = *rooms[2];
    EXPECT_EQ(shortName(p11.picture), u"11"_s);
    // Page 11 takes nothing from the project, so neither stamps nor rings are expected.
    expectStamps(p11, {});
    expectRings(p11, {});

    const Page &p12 = *rooms[4];
    EXPECT_EQ(shortName(p12.picture), u"12"_s);
    expectRings(p12, {{966.7003, 484.1852}});
    // The floor values come first and the ceiling values second, each with RA above Lw. The
    // closing note names the facade by tab and family, and the key of the rows taken.
    expectStamps(p12, {{909, 134, u"2"_s},
                       {348, 935, u" 3"_s},
                       {348, 961, u" 16"_s},
                       {868, 935, u" 2"_s},
                       {868, 961, u" 5"_s},
                       {100, 1030,
                        u"Cerramiento de una sola hoja más desfavorable: fachada nº 3, FC25, RA 44 dBA;\r\n"
                        u"se toman las filas de 40 dBA."_s}});

    const Page &p13 = *rooms[6];
    EXPECT_EQ(shortName(p13.picture), u"13"_s);
    expectStamps(p13, {{909, 134, u"3"_s}, {250, 852, u" 45"_s}, {250, 879, u" 14"_s}});
    expectRings(p13, {});
    const Page &p14 = *rooms[8];
    EXPECT_EQ(shortName(p14.picture), u"14"_s);
    expectStamps(p14, {{909, 134, u"4"_s}, {250, 852, u"---"_s}, {250, 879, u"---"_s}});
    expectRings(p14, {});
}

// Configuration A whose chooser page was never accepted for the room's answers: what the
// chooser and the project still hold from an earlier choice is not the room's. The page says in
// words that its solution was not chosen, prints "---" in every box, and rings the answers as
// given: the under-roof question, asked only of a project with a roof, follows the user's answer,
// not the type the chooser stores when it opens (0 until then).
TEST_F(DetachedReport, InstallationRoomAWithoutAChosenSolution)
{
    struct Case
    {
        const char *name;
        int roof;             // RA_Cub_Desf
        // Coded the other way round from the aircraft answer in ProjectPage, where 0 is "Si" and 1
        // is "No".
        int underRoof, facade; // answer: 1 "Si", 0 "No", -1 none
        // Varied to show that it does not matter: the rings must follow the answers even where
        // this value is 0 or was left by other answers.
        int tipo;             // the stored type
        std::vector<RingAt> rings;
        bool question;
    };
    const std::vector<Case> cases = {
        {"a roof, under it, next to a one-leaf wall, never opened", 58, 1, 1, 0,
         {{755.869, 484.1852}, {966.7003, 538.8513}}, true},
        {"a roof, not under it, opened once for other answers", 58, 0, 0, 6, {{818.3375, 484.1852}, {1029.1688, 538.8513}}, true},
        {"no roof, nothing answered", 10000, -1, -1, 7, {}, false},
        {"no roof, next to a one-leaf wall", 10000, -1, 1, 0, {{966.7003, 538.8513}}, false},
    };
    for (const Case &c : cases) {
        ctx.reset();
        SetUp();
        chooser::Form3 &f3 = form3();
        f().RA_Cub_Desf = c.roof;
        configuration(2, 1);
        // Both buttons of each pair are written, so -1 matches neither comparison and leaves both
        // off, which is the unanswered state.
        f().Paso17b_Option05(2).setValue(c.underRoof == 1);
        f().Paso17b_Option06(2).setValue(c.underRoof == 0);
        f().Paso17b_Option03(2).setValue(c.facade == 1);
        f().Paso17b_Option04(2).setValue(c.facade == 0);
        ctx->state.Paso17b_Tipo_Hori[2] = c.tipo;
        // Leaves a full earlier solution in the state, with mass, RA and linings, so that printing
        // any of it instead of dashes would be caught.
        roomSolution(2, 150, 55, {u" 1"_s, u" 2"_s, u" 3"_s, u" 4"_s, u"LHGF(5-6) + AT"_s});
        ctx->state.Paso17b_Familia[2] = 0;
        f3.Frame_Paso17b_Opciones1(2).setValue(1);
        f3.Paso17b_Text2(2).setText(u"120"_s);
        f3.Paso17b_Text3(2).setText(QString());
        const Recording r = compose();
        // Room 1 is unanswered, so the pages run 01, 07, 08, 09, 10 and room 2's page 10 has index
        // 4.
        const Page &p10 = r.pages[4];
        ASSERT_EQ(shortName(p10.picture), u"10"_s) << c.name;
        // The checks below fail inside helper functions, so the trace adds the row's name to their
        // messages.
        SCOPED_TRACE(c.name);
        expectRings(p10, c.rings);
        // The under-roof question is expected only in the rows with a roof; the sentence about the
        // missing choice and the dashes are expected in all of them.
        expectStamps(p10, joined({{{909, 134, u"2"_s}},
                                  c.question ? underRoofQuestion() : std::vector<At>{},
                                  {{128, 622, u"Solución sin elegir: la partición y los recubrimientos de este recinto no se han elegido."_s}},
                                  dashes(roomABoxes)}));
    }
}
