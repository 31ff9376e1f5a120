// The independent semi-detached report: its page sequence for a table of projects, and what
// telling pages stamp and ring, through the recording canvas.

#include "reporttest.h"

#include "chooser/form3.h"
#include "reports/reports.h"
#include "shell/form1.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

// Fixture for these report tests. A test fills the widgets of f() and form3() and the plain
// numbers in ctx->state and ctx->search, then calls compose(), which runs the report into a
// Recording whose pages are checked for picture, stamps and rings. Everything has to be set before
// compose(), because the Recording holds what was drawn during that run.
class IndependentReport : public TypeReportTest
{
public:
    // The string is the folder part of the page pictures: ProjectPage expects "03 Adosados
    // independientes/Pag 01.jpg". The detail pages have a folder of their own.
    IndependentReport()
        : TypeReportTest(u"03 Adosados independientes"_s)
    {
    }

    // Configuration 0 none, 1 to 4 for A to D. The protected-room question of the tab stays
    // hidden and answered "Si" for this building type.
    void installationRoom(int tab, int configuration) { TypeReportTest::installationRoom(tab, true, configuration); }

protected:
    // Also called by hand from the table test after ctx.reset(), so it must build the whole
    // starting state by itself. The base call has to come first: the lines after it already use
    // ctx and the form.
    void SetUp() override
    {
        ReportTest::SetUp();
        buildingType(2);
        ctx->report.GrosorLinea = 3;
        ctx->report.TipoInforme = u"arcx"_s;
        // As a reset of the building type leaves them: later steps not reached yet.
        for (int i = 1; i <= 19; ++i)
            f().Menu_Pasos(i).setEnabled(false);
        f().Datos_Text01(0).setText(u"Casas del Río"_s);
    }

    // The pages' short names; checks that the numbers run from 1 without a gap and that
    // NumPagina is handed the last one.
    QString pages(const Recording &r)
    {
        // A non-fatal check, so the page string is still built and compared when a page was
        // dropped, and the failure shows both facts.
        EXPECT_TRUE(r.droppedPages.empty());
        return TypeReportTest::pages(r);
    }
};

// Each case fills a fresh project and compares the sequence of page numbers. Elements repeat their
// pages once per answered tab, in tab order: 02 03 for a facade, 04 for a roof, 05 for a party
// wall, 06 for a ground wall. Floor tab 1 gives 07, step 10 gives 10 11, and a configured
// installation room gives 14 followed by the pages of its configuration.
TEST_F(IndependentReport, PageSequenceForATableOfProjects)
{
    struct Case
    {
        const char *name;
        // Takes the fixture as an argument because the lambdas capture nothing; it runs after
        // SetUp, so it works on the new context and not on that of the case before.
        std::function<void(IndependentReport &)> project;
        // Page numbers separated by blanks, in printing order; a number that appears twice means
        // the page was printed for two tabs.
        QString pages;
    };
    // The first case is the baseline: 01 08 09 12 13 and the details come out with nothing
    // answered. The other cases show what an answer inserts between those pages.
    const std::vector<Case> cases = {
        {"nothing answered, step 10 never reached, no installation room", [](IndependentReport &) {},
         u"01 08 09 12 13"_s + u" "_s + details},
        {"a facade answered No: the page naming it comes first",
         [](IndependentReport &t) { t.f().Paso02_OptionB(1).setValue(true); }, u"01 02 03 08 09 12 13"_s + u" "_s + details},
        {"facades 1 (Si) and 3 (No), 2 unanswered",
         [](IndependentReport &t) {
             // Tabs 1 and 3 give 02 03 twice, whether answered Si or No. The unanswered tab 2
             // between them is skipped and does not end the walk over the tabs.
             t.f().Paso02_OptionA(1).setValue(true);
             t.f().Paso02_OptionB(3).setValue(true);
         },
         u"01 02 03 02 03 08 09 12 13"_s + u" "_s + details},
        {"roofs 2 (Si) and 4 (No), party walls 1 and 3, ground wall 2, floor tabs 1 and 2",
         [](IndependentReport &t) {
             // Traced: two roofs give 04 04, two party walls 05 05, one ground wall 06, and floor
             // tab 1 gives 07. Floor tab 2 adds nothing, as the next case confirms by answering it
             // alone.
             t.f().Paso03_Option04(2).setValue(true);
             t.f().Paso03_Option05(4).setValue(true);
             t.f().Paso04_Option01(1).setValue(true);
             t.f().Paso04_Option02(3).setValue(true);
             t.f().Paso05_Option01(2).setValue(true);
             t.f().Paso06_Option02(1).setValue(true);
             t.f().Paso06_Option01(2).setValue(true); // never read
         },
         u"01 04 04 05 05 06 07 08 09 12 13"_s + u" "_s + details},
        {"only floor tab 2 answered: no floor page", [](IndependentReport &t) { t.f().Paso06_Option01(2).setValue(true); },
         u"01 08 09 12 13"_s + u" "_s + details},
        {"step 10 reached", [](IndependentReport &t) { t.f().Menu_Pasos(10).setEnabled(true); },
         u"01 08 09 10 11 12 13"_s + u" "_s + details},
        {"a roof and a wall left under it by an earlier design, step 10 not reached",
         [](IndependentReport &t) {
             // The stored roof value, the chosen wall and its mass and RA all look like a finished
             // step 10, yet 10 11 must stay out because Menu_Pasos(10) is disabled. The enabled
             // state of the step decides, not the values left behind it.
             t.f().RA_Cub_Desf = 55;
             t.f().Paso03_Option04(1).setValue(true);
             t.f().Paso10_Option01(4).setValue(1);
             t.ctx->state.Paso10.PV_m = 210;
             t.ctx->state.Paso10.PV_RA = 54;
         },
         u"01 04 08 09 12 13"_s + u" "_s + details},
        {"installation rooms: 1 A, 2 none, 3 C", [](IndependentReport &t) {
             // Room 1 with A gives 14 15 16 and room 3 with C gives 14 18. Room 2 has
             // configuration 0, so it gets no page at all, not even its 14.
             t.installationRoom(1, 1);
             t.installationRoom(2, 0);
             t.installationRoom(3, 3);
         },
         u"01 08 09 12 13 14 15 16 14 18"_s + u" "_s + details},
        {"installation rooms: 2 B, 5 D, the question left unanswered on 5",
         [](IndependentReport &t) {
             t.installationRoom(2, 2);
             t.installationRoom(5, 4);
             // Clears the answer after installationRoom() has filled the tab, so the order of the
             // two calls matters. Room 5 still gets 14 19: the configuration brings the pages, not
             // the answer.
             t.f().Paso17b_Option01(5).setValue(false);
         },
         u"01 08 09 12 13 14 17 14 19"_s + u" "_s + details},
        {"installation rooms answered but none configured", [](IndependentReport &t) {
             for (int tab = 1; tab <= 5; ++tab)
                 t.installationRoom(tab, 0);
         },
         u"01 08 09 12 13"_s + u" "_s + details},
        {"a whole project",
         [](IndependentReport &t) {
             t.f().Paso02_OptionA(1).setValue(true);
             t.f().Paso02_OptionB(2).setValue(true);
             t.f().Paso03_Option04(1).setValue(true);
             t.f().Paso04_Option02(1).setValue(true);
             t.f().Paso05_Option01(1).setValue(true);
             t.f().Paso06_Option02(1).setValue(true);
             t.f().Menu_Pasos(10).setEnabled(true);
             // Room 1 gets B and room 2 gets A, so 14 17 comes before 14 15 16. The rooms follow
             // the tab number, not the letter of the configuration.
             t.installationRoom(1, 2);
             t.installationRoom(2, 1);
         },
         u"01 02 03 02 03 04 05 06 07 08 09 10 11 12 13 14 17 14 15 16"_s + u" "_s + details},
    };
    for (const Case &c : cases) {
        // The old context is destroyed before SetUp() makes the next one. Without this pair of
        // calls the options set by one case would still be on in the following ones and add pages
        // to them.
        ctx.reset();
        SetUp();
        c.project(*this);
        const Recording r = compose();
        EXPECT_EQ(pages(r).toStdString(), c.pages.toStdString()) << c.name;
        // The count handed back must equal the number of pages recorded, details included; a later
        // report section continues numbering from it.
        EXPECT_EQ(ctx->report.NumPagina, int(r.pages.size())) << c.name;
    }
}

TEST_F(IndependentReport, ProjectPage)
{
    // Values for the boxes 0 to 5 of the project page. The last is empty on purpose, to show that
    // an empty box is stamped as "---" and not left out.
    const QStringList data = {u"Casas del Río"_s, u"03/02/2025"_s, u"Córdoba"_s, u"M. Ruiz"_s, u"Viviendas Sur"_s, QString()};
    for (int k = 0; k <= 5; ++k)
        f().Datos_Text01(k).setText(data[k]);
    // Printed as " 60": a number that is not negative carries a blank in the place of the sign.
    // The expected stamps of the other tests follow the same rule.
    ctx->req.ldAsClassified = 60;
    struct Case
    {
        int aircraft; // -1 unanswered, 0 Si, 1 No
        std::vector<RingAt> rings;
    };
    // The three answers run on the same context, so the report is also composed repeatedly without
    // a reset. Unanswered expects no ring; Si and No expect one ring at the same height but at
    // different x.
    for (const Case &c : {Case{-1, {}}, Case{0, {{816.7758, 801}}}, Case{1, {{877.6826, 801}}}}) {
        // Both options are written on each pass, so the answer of the previous pass is cleared;
        // with -1 both comparisons are false and neither option is on.
        f().Paso00_Option02(0).setValue(c.aircraft == 0);
        f().Paso00_Option02(1).setValue(c.aircraft == 1);
        const Recording r = compose();
        const Page &p = r.pages.front();
        EXPECT_EQ(p.picture, u"03 Adosados independientes/Pag 01.jpg"_s);
        std::vector<At> stamps;
        // The boxes stand 53 apart, starting at 203: box 0 is at y 203 and box 5 at 203 + 265 =
        // 468, where the empty value becomes "---".
        for (int k = 0; k <= 5; ++k)
            stamps.push_back({427, 203 + 53 * k, data[k].isEmpty() ? u"---"_s : data[k]});
        stamps.push_back({501, 735, u" 60"_s});
        expectStamps(p, stamps);
        // The background is checked apart from the text: the six data boxes are on grey, the 60
        // below them on white.
        for (int k = 0; k <= 5; ++k)
            EXPECT_EQ(stampAt(p, 427, 203 + 53 * k)->back, fieldGrey);
        EXPECT_EQ(stampAt(p, 501, 735)->back, paperWhite);
        expectRings(p, c.rings);
    }
}

// Four facade tabs cover No, a full Si, a Si with nothing else, and a Si with 0 % openings. Each
// gives two pages, so tab n is found at r.pages[2n - 1] and r.pages[2n]; tab 2, for example, is at
// 3 and 4.
TEST_F(IndependentReport, FacadePages)
{
    chooser::Form3 &f3 = form3();
    // Tab 1 "No" with values left from an earlier answer; tab 2 "Si", "Resto de fachadas".
    f().Paso02_OptionB(1).setValue(true);
    // Neither this 35 nor the mass 300 may reach the paper: a facade answered No gets dashes in
    // its boxes whatever its old values are.
    f().Paso02_Text01(1).setText(u"35"_s);
    ctx->state.Paso02_FC_m[1] = 300;
    f().Paso02_OptionA(2).setValue(true);
    f().Paso02_Combo01(2).addItem(u"Fachada exterior a zona tranquila, a patio de manzana o a patio de luz"_s);
    f().Paso02_Combo01(2).addItem(u"Resto de fachadas"_s);
    // Index 1 is the second kind, "Resto de fachadas", and brings the second ring of the page, at
    // 430, 799. Tab 3 has no kind selected and gets the Si ring alone.
    f().Paso02_Combo01(2).setListIndex(1);
    f().Paso02_Text01(2).setText(u"20"_s);
    f().Paso02_Text02(2).setText(u"30"_s);
    f3.Paso02_FC_Label06(2).setCaption(u"Hoja principal de 1 pie con revestimiento continuo."_s);
    // The solution is spelled out over a label, a combo and two more labels with uneven blanks:
    // "RE +", "LP(11,5-13)", "+AT+" and "+ ENL" must come out as "RE + LP(11,5-13) + AT + ENL",
    // with one blank on each side of a plus.
    f3.Paso02_FC_Label01(2).setCaption(u"RE +"_s);
    f3.Paso02_FC_Combo01(2).addItem(u"LP(11,5-13)"_s);
    f3.Paso02_FC_Combo01(2).setListIndex(0);
    f3.Paso02_FC_Label02(2).setCaption(u"+AT+"_s);
    f3.Paso02_FC_Label03(2).setCaption(u"+ ENL"_s);
    f3.Paso02_FC_Label09(2).setCaption(u"Masa de la hoja principal: "_s);
    f3.Paso02_FC_Label09(2).setVisible(false); // read whether shown or not
    ctx->state.Paso02_FC_m[2] = 280;
    // Already reduced for the very ventilated chamber chosen below. The note on the page works
    // back from it to the catalogue value: 51 + 3 = 54 dBA.
    ctx->state.Paso02_FC_RA[2] = 51;
    ctx->state.Paso02_FC_m_HojaPrincipal[2] = 150;
    f3.Paso02_FC_OptBut02_1(2).setCaption(u"Cámara no ventilada"_s);
    f3.Paso02_FC_OptBut02_3(2).setCaption(u"Cámara muy ventilada"_s);
    f3.Paso02_FC_OptBut02_3(2).setValue(true);
    // Tab 3 "Si" with no kind, no openings typed, no solution and no main leaf stored. Tab 4 "Si"
    // with 0 % openings: no window whose RA,tr applies.
    f().Paso02_OptionA(3).setValue(true);
    f().Paso02_OptionA(4).setValue(true);
    f().Paso02_Text01(4).setText(u"0"_s);
    f().Paso02_Text02(4).setText(u"---"_s);

    const Recording r = compose();
    // Fatal on purpose: the checks below index r.pages by position, so they mean nothing, and
    // could run past the end, if the sequence differs.
    ASSERT_EQ(pages(r).toStdString(), QString(u"01 02 03 02 03 02 03 02 03 08 09 12 13"_s + u" "_s + details).toStdString());
    expectStamps(r.pages[1], joined({{{291, 134, u"1"_s}}, dashes(facadeBoxes)}));
    // The rings of the two answers share x 228.0101 and differ in height: 570 is No and 675 is Si
    // on this page.
    expectRings(r.pages[1], {{228.0101, 570}});
    expectStamps(r.pages[2], dashes(facadeNextBoxes));
    expectRings(r.pages[2], {});

    expectStamps(r.pages[3], {{291, 134, u"2"_s},
                              {359, 950, u"20"_s},
                              {359, 1054, u"Hoja principal de 1 pie con revestimiento continuo."_s},
                              {359, 1193, u"RE + LP(11,5-13) + AT + ENL"_s},
                              {550, 1302, u" 280"_s},
                              {840, 1302, u" 51"_s},
                              {125, 1354, u"El RA es el del catálogo, 54 dBA, menos 3 dBA por la ventilación de la cámara de aire, "
                                          u"la que nombra la página siguiente."_s},
                              {632, 1410, u" 150"_s}});
    expectRings(r.pages[3], {{228.0101, 675}, {430, 799}});
    expectStamps(r.pages[4], {{358, 234, u"No procede"_s}, {358, 346, u"Cámara muy ventilada"_s}, {358, 478, u"30"_s}});

    // Tells three kinds of absence apart: a text never filled is "---", a stored number never set
    // prints as " 0", and a main-leaf mass that does not apply reads "No procede".
    expectStamps(r.pages[5], {{291, 134, u"3"_s},
                              {359, 950, u"---"_s},
                              {359, 1054, u"---"_s},
                              {359, 1193, u"---"_s},
                              {550, 1302, u" 0"_s},
                              {840, 1302, u" 0"_s},
                              {632, 1410, u"No procede"_s}});
    expectRings(r.pages[5], {{228.0101, 675}});
    expectStamps(r.pages[6], {{358, 234, u"No procede"_s}, {358, 346, u"No procede"_s}, {358, 478, u"---"_s}});
    EXPECT_EQ(stampAt(r.pages[7], 359, 950)->text, u"0"_s);
    // With 0 % openings the last box says "No procede", although the text box holds "---". Tab 3,
    // where no percentage was typed, keeps the "---" instead.
    expectStamps(r.pages[8], {{358, 234, u"No procede"_s}, {358, 346, u"No procede"_s}, {358, 478, u"No procede"_s}});
    // The stamp worked on its own copies.
    EXPECT_EQ(f3.Paso02_FC_Label02(2).caption(), u"+AT+"_s);
}

TEST_F(IndependentReport, RoofPartyWallGroundWallAndFloorPages)
{
    chooser::Form3 &f3 = form3();
    // Roof 1 "Sí" with its solution and no openings: no skylight whose RA,tr applies, whatever its
    // box holds; roof 2 "No" with values left from before.
    f().Paso03_Option04(1).setValue(true);
    // The 0 decides the last box of the page: it must say "No procede" and the 25 typed beside it
    // must not show.
    f().Paso03_Text01(1).setText(u"0"_s);
    f().Paso03_Text02(1).setText(u"25"_s);
    f3.Paso03_QB_Label3(1).setCaption(u"Plana, no ventilada, convencional e invertida, con solado fijo."_s);
    f3.Paso03_QB_Label6(1).setCaption(u"SF + MA + (CS) + I + (CS) + AT + (B) + FP +"_s);
    f3.Paso03_QB_Combo01(1).addItem(u"Forjado unidireccional con bovedilla cerámica"_s);
    f3.Paso03_QB_Combo01(1).setListIndex(0);
    f3.Paso03_QB_Label10(1).setCaption(u"+ RF"_s);
    ctx->state.Paso03_QB_m[1] = 420;
    ctx->state.Paso03_QB_RA[1] = 58;
    f().Paso03_Option05(2).setValue(true);
    f().Paso03_Text01(2).setText(u"10"_s);
    // Party wall 2 "Si", two leaves with the main-leaf mass; ground wall 1 "No", 3 "Si" MT02.
    f().Paso04_Option01(2).setValue(true);
    f3.Paso04_ME_Label03(2).setCaption(u"Dos hojas, hoja principal de 1/2 pie, sin cámara de aire, aislante térmico"_s);
    // The two-leaf wall is read alternately from combos and labels: LP(11,5-13), + AT+, LH(7-9), +
    // ENL. The order of reading gives "LP(11,5-13) + AT + LH(7-9) + ENL".
    f3.Paso04_ME_Combo01(2).addItem(u"LP(11,5-13)"_s);
    f3.Paso04_ME_Combo01(2).setListIndex(0);
    f3.Paso04_ME_Label07(2).setCaption(u"+ AT+"_s);
    f3.Paso04_ME_Combo02(2).addItem(u"LH(7-9)"_s);
    f3.Paso04_ME_Combo02(2).setListIndex(0);
    f3.Paso04_ME_Label09(2).setCaption(u"+ ENL"_s);
    f3.Paso04_ME_Label12(2).setCaption(u"Masa de la hoja principal: "_s);
    ctx->state.Paso04_ME_m[2] = 230;
    ctx->state.Paso04_ME_RA[2] = 50;
    ctx->state.Paso04_ME_m_HojaPrincipal[2] = 160;
    f().Paso05_Option02(1).setValue(true);
    f().Paso05_Option01(3).setValue(true);
    f3.Paso05_MT_Label03(3).setCaption(u"1 hoja de 1 pie con impermeabilización por el exterior"_s);
    // For one leaf the first combo contributes nothing, so the printed solution starts with "CF +
    // CD + I" and has no stray plus or dash ahead of it.
    f3.Paso05_MT_Combo01(3).setVisible(false); // emptied and hidden for one leaf
    f3.Paso05_MT_Label07(3).setCaption(u"CF + CD + I +"_s);
    f3.Paso05_MT_Combo02(3).addItem(u"BC24"_s);
    f3.Paso05_MT_Combo02(3).setListIndex(0);
    f3.Paso05_MT_Label09(3).setCaption(u"+ EH"_s);
    ctx->state.Paso05_MT_m[3] = 390;
    ctx->state.Paso05_MT_RA[3] = 46;
    // Floor "Si": the chooser's boxes are printed as they show.
    f().Paso06_Option01(1).setValue(true);
    f3.Paso06_ST_Label3(1).setCaption(u"Suelo en contacto con el aire."_s);
    f3.Paso06_ST_Label6(1).setCaption(u"P + NM +"_s);
    f3.Paso06_ST_Combo01(1).addItem(u"Losa maciza"_s);
    f3.Paso06_ST_Combo01(1).setListIndex(0);
    f3.Paso06_ST_Label10(1).setCaption(u"+ RF"_s);
    // The floor's mass and RA come from text boxes and are stamped as typed, "350" and "52". The
    // roof and wall values come from stored numbers and therefore carry the leading blank, as "
    // 420".
    f3.Paso06_ST_Text03(1).setText(u"350"_s);
    f3.Paso06_ST_Text02(1).setText(u"52"_s);

    const Recording r = compose();
    // Positions used below: 1 and 2 are the roofs, 3 the party wall, 4 and 5 the ground walls, 6
    // the floor. The sequence is checked first so that these indexes hold.
    ASSERT_EQ(pages(r).toStdString(), QString(u"01 04 04 05 06 06 07 08 09 12 13"_s + u" "_s + details).toStdString());
    expectStamps(r.pages[1], {{291, 134, u"1"_s},
                              {356, 760, u"0"_s},
                              {356, 868, u"Plana, no ventilada, convencional e invertida, con solado fijo."_s},
                              {125, 1030, u"SF + MA + (CS) + I + (CS) + AT + (B) + FP + Forjado unidireccional con bovedilla cerámica + RF"_s},
                              {550, 1112, u" 420"_s},
                              {840, 1112, u" 58"_s},
                              {356, 1220, u"No procede"_s}});
    expectRings(r.pages[1], {{228.0101, 675}});
    expectStamps(r.pages[2], joined({{{291, 134, u"2"_s}}, dashes(roofBoxes)}));
    expectRings(r.pages[2], {{228.0101, 570}});

    expectStamps(r.pages[3], {{328, 134, u"2"_s},
                              {359, 706, u"Dos hojas, hoja principal de 1/2 pie, sin cámara de aire, aislante térmico"_s},
                              {359, 840, u"LP(11,5-13) + AT + LH(7-9) + ENL"_s},
                              {550, 950, u" 230"_s},
                              {837, 950, u" 50"_s},
                              {626, 1059, u" 160"_s}});
    expectRings(r.pages[3], {{228.0101, 675}});

    expectStamps(r.pages[4], joined({{{622, 134, u"1"_s}}, dashes(groundWallBoxes)}));
    // The ground wall page has its answers at heights of its own, 596 for No and 704 for Si,
    // against 570 and 675 on the roof page.
    expectRings(r.pages[4], {{228.0101, 596}});
    expectStamps(r.pages[5], {{622, 134, u"3"_s},
                              {359, 733, u"1 hoja de 1 pie con impermeabilización por el exterior"_s},
                              {359, 893, u"CF + CD + I + BC24 + EH"_s},
                              {550, 1003, u" 390"_s},
                              {837, 1003, u" 46"_s}});
    expectRings(r.pages[5], {{228.0101, 704}});

    expectStamps(r.pages[6], {{706, 134, u"1"_s},
                              {360, 706, u"Suelo en contacto con el aire."_s},
                              {125, 852, u"P + NM + Losa maciza + RF"_s},
                              {554, 976, u"350"_s},
                              {840, 976, u"52"_s}});
    expectRings(r.pages[6], {{228.0101, 675}});
}

TEST_F(IndependentReport, SeparatingWallPartitionAndSlabPages)
{
    chooser::Form3 &f3 = form3();
    // Step 07: a PV04 wall whose leaf boxes were never filled, the step's hidden question left at
    // the "No" its reset gives, which no user gave; step 10 reached with a PV05 wall.
    f().Paso07_OptionA(1).setValue(true);
    f().Paso07_Option01(4).setValue(1);
    f3.Paso07_PV_Label(3).setCaption(u"Particiones verticales de dos hojas con bandas elásticas perimetrales\r\nen una hoja."_s);
    f3.Paso07_PV_Label(6).setCaption(u"ENL + "_s);
    f3.Paso07_PV_Label(9).setCaption(u"+ AP +"_s);
    f3.Paso07_PV_Label(11).setCaption(u"+ ENL"_s);
    f3.Paso07_PV_Combo02.addItem(u"LM(11,5-13)"_s);
    f3.Paso07_PV_Combo02.setListIndex(0);
    f3.Paso07_PV_Combo03.addItem(u"LH(7-9)"_s);
    f3.Paso07_PV_Combo03.setListIndex(0);
    // One box is empty and the other still holds the word "RA" in place of a number. Both must end
    // as "---" on page 09, not as zero and not as the word.
    f3.Paso07_PV_Text02(0).setText(QString());
    f3.Paso07_PV_Text02(1).setText(u"RA"_s);
    ctx->state.Paso07.PV_m = 235;
    ctx->state.Paso07.PV_RA = 53;
    f().Menu_Pasos(10).setEnabled(true);
    f().Paso10_Option01(4).setValue(2); // disabled: does not count
    f().Paso10_Option01(5).setValue(1);
    // The label is given a caption and then hidden, so the "---" expected on page 10 comes from
    // its being hidden and not from an empty caption.
    f3.Paso10_PV_Label(3).setCaption(u"Particiones verticales de tres hojas"_s);
    f3.Paso10_PV_Label(3).setVisible(false); // a hidden label prints nothing
    f3.Paso10_PV_Label(6).setCaption(u"ENL + "_s);
    f3.Paso10_PV_Label(15).setCaption(u"+ AP +"_s);
    f3.Paso10_PV_Label(9).setCaption(u"+ AP +"_s);
    f3.Paso10_PV_Label(11).setCaption(u"+ ENL"_s);
    // Three filled combos make the three-leaf wall: ENL, leaf, AP, leaf, AP, leaf, ENL. Label 15
    // supplies the first AP and label 9 the second.
    for (ui::ComboBox *c : {&f3.Paso10_PV_Combo01, &f3.Paso10_PV_Combo02, &f3.Paso10_PV_Combo03}) {
        c->addItem(u"LH(7-9)"_s);
        c->setListIndex(0);
    }
    f3.Paso10_PV_Text02(0).setText(u"120"_s);
    // The comma ends the number when it is read, so "44,5" is stamped as " 44", without the
    // decimals and without rounding up.
    f3.Paso10_PV_Text02(1).setText(u"44,5"_s);
    ctx->state.Paso10.PV_m = 310;
    ctx->state.Paso10.PV_RA = 58;
    // Step 13 never chosen; step 14 chosen.
    f3.Paso13_PV_Label(3).setCaption(u"Tabiques"_s);
    f3.Paso14_PH_Label(3).setCaption(u"Particiones interiores horizontales"_s);
    f3.Paso14_PH_Label(6).setCaption(u"P + NM +"_s);
    // The plus inside "25+5" is spaced out like those between layers, so the page reads "25 + 5".
    // The last check of the test makes sure that the combo itself keeps its text.
    f3.Paso14_PH_Combo01.addItem(u"Forjado unidireccional con bovedilla cerámica, canto 25+5"_s);
    f3.Paso14_PH_Combo01.setListIndex(0);
    f3.Paso14_PH_Label(10).setCaption(u"+ RF"_s);
    f3.Paso14_PH_Text03.setText(u"330"_s);
    f3.Paso14_PH_Text02.setText(u"54"_s);

    const Recording r = compose();
    ASSERT_EQ(pages(r).toStdString(), QString(u"01 08 09 10 11 12 13"_s + u" "_s + details).toStdString());
    // The steps do not ask whether a protected room faces the wall: no answer is ringed, the page
    // names the wall, and the values follow as those of a wall protected rooms face.
    expectRings(r.pages[1], {});
    // Page 08 keeps the line break of the caption, while the solution below it is joined into a
    // single line.
    expectStamps(r.pages[1], {{362, 700, u"Particiones verticales de dos hojas con bandas elásticas perimetrales\r\nen una hoja."_s},
                              {362, 841, u"ENL + LM(11,5-13) + AP + LH(7-9) + ENL"_s}});
    expectStamps(r.pages[2], {{550, 231, u" 235"_s}, {837, 231, u" 53"_s}, {550, 368, u"---"_s}, {837, 368, u"---"_s}});
    expectRings(r.pages[2], {});
    expectRings(r.pages[3], {});
    expectStamps(r.pages[3], {{362, 700, u"---"_s}, {362, 841, u"ENL + LH(7-9) + AP + LH(7-9) + AP + LH(7-9) + ENL"_s}});
    expectStamps(r.pages[4], {{550, 231, u" 310"_s}, {837, 231, u" 58"_s}, {550, 368, u" 120"_s}, {837, 368, u" 44"_s}});
    expectRings(r.pages[4], {});
    // Step 13 has nothing but a caption: the mass and RA appear as " 0" and the solution as "---".
    expectStamps(r.pages[5], {{125, 584, u"Tabiques"_s}, {325, 690, u" 0"_s}, {615, 690, u" 0"_s}, {125, 800, u"---"_s}});
    expectStamps(r.pages[6], {{125, 548, u"Particiones interiores horizontales"_s},
                              {325, 654, u"330"_s},
                              {615, 654, u"54"_s},
                              {125, 764, u"P + NM + Forjado unidireccional con bovedilla cerámica, canto 25 + 5 + RF"_s}});
    EXPECT_EQ(f3.Paso14_PH_Combo01.text(), u"Forjado unidireccional con bovedilla cerámica, canto 25+5"_s);
}

TEST_F(IndependentReport, InstallationRoomPages)
{
    chooser::Form3 &f3 = form3();
    // A project without a roof, so the step never asked whether a room is under it. Tab 1:
    // configuration A next to a single-leaf element, the wall against the ground MT 02 of tab 1,
    // a PV04 wall chosen with its combination of single-leaf key 45.
    f().RA1H_Desf = 45;
    ctx->state.Paso05_MT_Familia[1] = 2;
    ctx->state.Paso05_MT_RA[1] = 45;
    installationRoom(1, 1);
    ctx->state.Paso17b_c_RA1H[1] = 45;
    ctx->state.Paso17b_Tipo_Hori[1] = 7;
    f().Paso17b_Option03(1).setValue(true);
    f3.Frame_Paso17b_Opciones1(1).setValue(1);
    f3.Paso17b_Label01(1).setCaption(u"ENL + "_s);
    f3.Paso17b_Label10(1).setCaption(QString());
    f3.Paso17b_Label04(1).setCaption(u"+ AP +"_s);
    f3.Paso17b_Label06(1).setCaption(u"+ ENL"_s);
    f3.Paso17b_Combo02(1).addItem(u"LM(11,5-13)"_s);
    f3.Paso17b_Combo02(1).setListIndex(0);
    f3.Paso17b_Combo03(1).addItem(u"LH(7-9)"_s);
    f3.Paso17b_Combo03(1).setListIndex(0);
    f3.Paso17b_Text2(1).setText(u"48"_s);
    f3.Paso17b_Text3(1).setText(u"41"_s);
    // After the mass 220 and the RA 55 come ten cells, five for each half of the table on page 15:
    // four numbers and then a lining. The fifth is written without blanks and the tenth with them;
    // both must print as "LHGF(5-6) + AT".
    roomSolution(1, 220, 55, {u" 10"_s, u" 23"_s, u" 6"_s, u" 9"_s, u"LHGF(5-6)+AT"_s, u" 8"_s, u" 22"_s, u" 6"_s,
                              u" 9"_s, u"LHGF(5-6) + AT"_s});
    // Tab 2: configuration B, its question unanswered, a negative stored value.
    installationRoom(2, 2);
    ctx->search.RI_Vert_ARA_Suelo[2] = 8;
    ctx->search.RI_Vert_ALw_Suelo[2] = 22;
    // A negative number has its sign where others have the blank, so it prints as "-5". The
    // matching ALw is left unset and prints as " 0".
    ctx->search.RI_Vert_ARA_Techo[2] = -5;
    ctx->search.RI_Vert_Hallado[2] = true;
    // Tabs 3 and 4: configurations C and D; tab 5: A with no wall chosen and the facade question
    // not answered.
    installationRoom(3, 3);
    ctx->search.RI_Diag_ARA[3] = 3;
    ctx->search.RI_Diag_ALw[3] = 20;
    ctx->search.RI_Diag_Hallado[3] = true;
    installationRoom(4, 4);
    ctx->search.RI_Diag_ARA[4] = 5;
    ctx->search.RI_Diag_Hallado[4] = true;
    installationRoom(5, 1);
    // The same type as tab 1, but no partition is chosen here. The type alone must not be enough
    // to fill the page, which then says that the solution was not chosen.
    ctx->state.Paso17b_Tipo_Hori[5] = 7;
    f3.Paso17b_Text2(5).setText(QString());
    f3.Paso17b_Text3(5).setText(QString());

    const Recording r = compose();
    ASSERT_EQ(pages(r).toStdString(), QString(u"01 08 09 12 13 14 15 16 14 17 14 18 14 19 14 15 16"_s + u" "_s + details).toStdString());

    const double ellipseY = 701.2876;
    // Pairs of tab number and x of the ring on that tab's page 14. The x belongs to the
    // configuration, so tabs 1 and 5, both A, share 215.5164.
    const std::vector<std::pair<int, double>> page14 = {{1, 215.5164}, {2, 516.927}, {3, 816.7758}, {4, 1022.9219}, {5, 215.5164}};
    for (size_t k = 0; k < page14.size(); ++k) {
        // Page 14 occurs once for each of the five rooms; k picks the occurrence, which equals the
        // tab number less one because all five tabs are configured.
        const Page &p = pageOf(r, u"14"_s, int(k));
        expectStamps(p, joined({{{737, 134, QString::number(page14[k].first)}}, roomQuestion(false)}));
        expectRings(p, {{page14[k].second, ellipseY, 60, 0.3}});
    }

    const Page &a = pageOf(r, u"15"_s);
    expectRings(a, {{966.7003, 538.8513}});
    expectStamps(a, {{909, 134, u"1"_s},
                     {128, 622, u"Particiones verticales de dos hojas con bandas elásticas perimetrales en una hoja."_s},
                     {128, 731, u"ENL + LM(11,5-13) + AP + LH(7-9) + ENL"_s},
                     {325, 839, u" 220"_s},
                     {615, 839, u" 55"_s},
                     {325, 950, u" 48"_s},
                     {615, 950, u" 41"_s},
                     {182, 1290, u" 10"_s},
                     {182, 1318, u" 23"_s},
                     {350, 1290, u" 6"_s},
                     {350, 1318, u" 9"_s},
                     {518, 1302, u"LHGF(5-6) + AT"_s},
                     {698, 1290, u" 8"_s},
                     {698, 1318, u" 22"_s},
                     {864, 1290, u" 6"_s},
                     {864, 1318, u" 9"_s},
                     {1020, 1302, u"LHGF(5-6) + AT"_s},
                     {100, 1460,
                      u"Cerramiento de una sola hoja más desfavorable: muro nº 1, MT 02, RA 45 dBA;\r\n"
                      u"se toman las filas de 45 dBA."_s}});
    // The stored cell must still lack the blanks that the page shows: the spacing is done on a
    // copy, and composing a report leaves the project as it was.
    EXPECT_EQ(ctx->state.Paso17b_c[1][5], u"LHGF(5-6)+AT"_s) << "the stamp changed the project";
    expectStamps(pageOf(r, u"16"_s), {});
    expectRings(pageOf(r, u"16"_s), {});

    const Page &b = pageOf(r, u"17"_s);
    expectRings(b, {}); // its question unanswered: neither answer is ringed
    expectStamps(b, {{909, 134, u"2"_s}, {348, 935, u" 8"_s}, {348, 961, u" 22"_s}, {868, 935, u"-5"_s}, {868, 961, u" 0"_s}});
    expectStamps(pageOf(r, u"18"_s), {{909, 134, u"3"_s}, {250, 852, u" 3"_s}, {250, 879, u" 20"_s}});
    expectRings(pageOf(r, u"18"_s), {});
    expectStamps(pageOf(r, u"19"_s), {{909, 134, u"4"_s}, {250, 852, u" 5"_s}, {250, 879, u" 0"_s}});

    // Tab 5: no wall chosen for it, so nothing of the tab-1 wall the chooser still shows, and no
    // answer it was not given.
    const Page &a5 = pageOf(r, u"15"_s, 1);
    expectRings(a5, {});
    expectStamps(a5, joined({{{909, 134, u"5"_s},
                              {128, 622, u"Solución sin elegir: la partición y los recubrimientos de este recinto no se han elegido."_s}},
                             dashes(roomABoxes)}));
}

// The report ends with the eight detail pages and hands the count to the form; the form
// follows on the same numbering.
TEST_F(IndependentReport, DetailPagesAndTheHandBack)
{
    // One facade adds 02 03 to the baseline: 01 02 03 08 09 12 13 is seven pages, so the details
    // start at index 7 and the total is 7 + 8 = 15.
    f().Paso02_OptionA(1).setValue(true);
    // Set to zero so that the final 15 can come from this run alone. The report function is then
    // called directly, not through compose(), to check what it leaves in the context itself.
    ctx->report.NumPagina = 0;
    Recording r;
    Informe_AdosadosIndep(*ctx, r);
    ASSERT_EQ(r.pages.size(), 15u);
    for (int i = 0; i < 8; ++i) {
        const Page &p = r.pages[size_t(7 + i)];
        EXPECT_EQ(p.picture, u"Detalles Calmuro/Pag 0%1.jpg"_s.arg(i + 1));
        expectStamps(p, {});
        expectRings(p, {});
    }
    EXPECT_EQ(r.pages.back().number, 15);
    EXPECT_EQ(ctx->report.NumPagina, 15);
}
