// The tall-building report: its page sequence for a table of projects, and what telling pages
// stamp and ring, through the recording canvas.

#include "envelopeelement.h"
#include "reporttest.h"

#include "chooser/form3.h"
#include "reports/reports.h"
#include "shell/form1.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;
using namespace reports;

// Composes the tall-building report onto a recording canvas and checks which page pictures come
// out, in which order, and which texts and rings land on them. Each test fills in the forms, the
// project state and the search results held by ctx, and then composes or drives a PageCycle
// itself. Expected pages are compared by picture name, pixel position and footer number. Tests
// that loop over cases drop ctx and run SetUp again before each one, so everything a case relies
// on has to be set in SetUp or in the case itself.
class TallReport : public TypeReportTest
{
public:
    TallReport()
        : TypeReportTest(u"01 Edificios en altura"_s)
    {
    }

protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        buildingType(0);
        ctx->report.GrosorLinea = 3;
        ctx->report.TipoInforme = u"dbh"_s;
        // As the start-up leaves them: steps not reached yet.
        for (int i = 1; i <= 19; ++i)
            f().Menu_Pasos(i).setEnabled(false);
    }
};

// The pages 01, 08 to 11 and 16 to 18 come in each of these cases, and the detail pages close the
// report. The other pages depend on the answers, so a change to one condition should show up in
// few rows.
TEST_F(TallReport, PageSequenceForATableOfProjects)
{
    struct Case
    {
        const char *name;
        // The lambdas capture nothing and reach the forms and helpers through the fixture they are
        // given. They can only run after the loop has rebuilt the context.
        std::function<void(TallReport &)> project;
        // Short picture names in order, each followed by a blank, the last one included; the rows
        // therefore end in a blank before `details` is appended.
        QString pages;
    };
    const std::vector<Case> cases = {
        {"nothing answered, no roof, steps 10 and 11 never reached", [](TallReport &) {},
         u"01 08 09 10 11 16 17 18 "_s + details},
        {"facades 1 (Si) and 3 (No)",
         [](TallReport &t) {
             // An answered tab gives the pair 02 03 whether the answer is "Si" or "No". Tabs 1 and
             // 3 give two pairs in a row, and the unanswered tab 2 between them leaves no gap.
             t.f().Paso02_OptionA(1).setValue(true);
             t.f().Paso02_OptionB(3).setValue(true);
         },
         u"01 02 03 02 03 08 09 10 11 16 17 18 "_s + details},
        {"roofs 2 and 4, party walls 1 and 3, ground wall 2, floor tabs 1 and 2",
         [](TallReport &t) {
             // Either option of a roof tab or a party wall tab brings its page: two roofs give 04
             // 04 and two party walls 05 05.
             t.f().Paso03_Option04(2).setValue(true);
             t.f().Paso03_Option05(4).setValue(true);
             t.f().Paso04_Option01(1).setValue(true);
             t.f().Paso04_Option02(3).setValue(true);
             t.f().Paso05_Option01(2).setValue(true);
             // This answer alone brings page 07, which comes once although two floor tabs are
             // filled in.
             t.f().Paso06_Option02(1).setValue(true);
             t.f().Paso06_Option01(2).setValue(true); // never read
         },
         u"01 04 04 05 05 06 07 08 09 10 11 16 17 18 "_s + details},
        {"steps 10 and 11 reached",
         [](TallReport &t) {
             // An enabled menu entry is what marks a step as reached, which is why SetUp disables
             // them. Step 10 adds pages 12 and 13, as the next case shows on its own, and step 11
             // adds 14 and 15.
             t.f().Menu_Pasos(10).setEnabled(true);
             t.f().Menu_Pasos(11).setEnabled(true);
         },
         u"01 08 09 10 11 12 13 14 15 16 17 18 "_s + details},
        {"step 10 reached, step 11 not", [](TallReport &t) { t.f().Menu_Pasos(10).setEnabled(true); },
         u"01 08 09 10 11 12 13 16 17 18 "_s + details},
        {"a roof value", [](TallReport &t) { t.f().RA_Cub_Desf = 9999; },
         u"01 08 09 10 11 16 17 18 19 20 "_s + details},
        {"installation rooms: 1 Si B, 2 No, 3 Si A, 4 Si without configuration, 5 Si C",
         [](TallReport &t) {
             // The arguments are the tab, whether the answer is "Si", and the configuration, 1 to
             // 4 for A to D and 0 for none. The expected tail splits by room: 21 24 for B, 21 for
             // the "No", 21 22 23 for A, nothing for room 4, and 21 25 for C.
             t.installationRoom(1, true, 2);
             t.installationRoom(2, false, 0);
             t.installationRoom(3, true, 1);
             t.installationRoom(4, true, 0);
             t.installationRoom(5, true, 3);
         },
         u"01 08 09 10 11 16 17 18 21 24 21 21 22 23 21 25 "_s + details},
        {"installation room D, the others unanswered", [](TallReport &t) { t.installationRoom(2, true, 4); },
         u"01 08 09 10 11 16 17 18 21 26 "_s + details},
        {"installation rooms without a building type: reported by their configuration",
         [](TallReport &t) {
             // Without a building type the configuration decides, not the answer. Room 1 gives 21,
             // room 2 nothing and room 3 gives 21 26. With a type set, a "No" without a
             // configuration still gave its page 21 in the earlier case.
             t.buildingType(-1);
             t.installationRoom(1, false, 2); // a configuration, no "Si": page 21 alone
             t.installationRoom(2, true, 0);  // answered without a configuration: not reported
             t.installationRoom(3, true, 4);
         },
         u"01 08 09 10 11 16 17 18 21 21 26 "_s + details},
    };
    for (const Case &c : cases) {
        // The old context goes first, then SetUp brings back the start-up state; otherwise the
        // answers of one case would add pages to the next.
        ctx.reset();
        SetUp();
        c.project(*this);
        EXPECT_EQ(pages().toStdString(), c.pages.toStdString()) << c.name;
    }
}

// With tabs 1 and 2 answered, the recording holds page 01 at index 0, tab 1's pair at 1 and 2, and
// tab 2's at 3 and 4. Footer numbers are one more than the index.
TEST_F(TallReport, FacadePages)
{
    chooser::Form3 &f3 = form3();
    f().Datos_Text01(0).setText(u"Torre"_s);
    // Tab 1 "No", tab 2 "Si" with "Resto de fachadas" and a chosen solution.
    f().Paso02_OptionB(1).setValue(true);
    f().Paso02_OptionA(2).setValue(true);
    f().Paso02_Combo01(2).addItem(u"Fachada exterior a zona tranquila, a patio de manzana o a patio de luz"_s);
    f().Paso02_Combo01(2).addItem(u"Resto de fachadas"_s);
    // Index 1 picks the second item, the facade that is not onto a quiet zone.
    f().Paso02_Combo01(2).setListIndex(1);
    // This box prints on the facade's first page and Text02 on its second, so the two different
    // values tell the places apart.
    f().Paso02_Text01(2).setText(u"20"_s);
    f().Paso02_Text02(2).setText(u"27"_s);
    f3.Paso02_FC_Label06(2).setCaption(u"Fachada de dos hojas\r\ncon cámara"_s);
    // The pieces carry their plus signs at either end or not at all, and are joined with one " + "
    // between two: "RE +", "LP(11,5-13)", "+ AT + C +" and "+ ENL" give "RE + LP(11,5-13) + AT + C
    // + ENL".
    f3.Paso02_FC_Label01(2).setCaption(u"RE +"_s);
    f3.Paso02_FC_Combo01(2).addItem(u"LP(11,5-13)"_s);
    f3.Paso02_FC_Combo01(2).setListIndex(0);
    f3.Paso02_FC_Label02(2).setCaption(u"+ AT + C +"_s);
    f3.Paso02_FC_Label03(2).setCaption(u"+ ENL"_s);
    f3.Paso02_FC_Label09(2).setCaption(u"Masa de la hoja principal"_s);
    f3.Paso02_FC_Label09(2).setVisible(false); // read whether shown or not
    // Numbers kept in the state print with a blank in front, 250 as " 250", whereas the "20" typed
    // in a box above prints as it stands.
    ctx->state.Paso02_FC_m[2] = 250;
    // The stored RA already has the ventilation's deduction in it. The note on the page adds it
    // back to name the catalogue's value: 52 + 2 = 54 dBA.
    ctx->state.Paso02_FC_RA[2] = 52;
    ctx->state.Paso02_FC_m_HojaPrincipal[2] = 130;
    f3.Paso02_FC_OptBut02_2(2).setCaption(u"Fachadas con cámara de aire ligeramente ventilada y revestimiento discontinuo"_s);
    f3.Paso02_FC_OptBut02_2(2).setValue(true);

    const Recording r = compose();
    // The pages are taken by index below, so a shorter report has to stop the test here.
    ASSERT_GE(r.pages.size(), 5u);
    const Page &no = r.pages[1];
    // A "No" still prints the tab number, and fills the boxes of a solution with dashes instead of
    // leaving them empty.
    expectStamps(no, joined({{{291, 134, u"1"_s}}, dashes(facadeBoxes)}), 2);
    expectRings(no, {{228.0101, 570}});
    expectStamps(r.pages[2], dashes(facadeNextBoxes), 3);
    expectRings(r.pages[2], {});
    const Page &yes = r.pages[3];
    expectStamps(yes,
                 {{291, 134, u"2"_s},
                  {359, 950, u"20"_s},
                  {359, 1054, u"Fachada de dos hojas\r\ncon cámara"_s},
                  {359, 1193, u"RE + LP(11,5-13) + AT + C + ENL"_s},
                  {550, 1302, u" 250"_s},
                  {840, 1302, u" 52"_s},
                  {125, 1354, u"El RA es el del catálogo, 54 dBA, menos 2 dBA por la ventilación de la cámara de aire, "
                              u"la que nombra la página siguiente."_s},
                  {632, 1410, u" 130"_s}},
                 4);
    // The ring of the answer stands at 675 for "Si", against 570 for the "No" of tab 1. The second
    // ring appears only on the tab answered "Si".
    expectRings(yes, {{228.0101, 675}, {430, 799}});
    expectStamps(r.pages[4],
                 {{358, 234, u"No procede"_s},
                  {358, 346, u"Fachadas con cámara de aire ligeramente ventilada y revestimiento discontinuo"_s},
                  {358, 478, u"27"_s}},
                 5);
}

// A facade's, a roof's and the floor's page state the requirement a protected room gives them and
// what it stands on: table 2.1 at the site's Ld, at 10 dBA less for a quiet facade, and 4 dBA
// more in an aircraft zone, the floor's as the roof's, and the floor the RA it needs; a tab whose
// requirement was never worked out states none.
TEST_F(TallReport, FacadeRoofAndFloorPagesStateWhatTheirRequirementStandsOn)
{
    struct Case
    {
        bool aircraftZone;
        int facadeKind; // 0 onto a quiet zone
        int required;   // the facade's; 0: never worked out, for the roof and the floor too
        // The whole text expected on each of the three pages, line breaks included; an empty one
        // means that the page has no stamp at that place.
        QString facade, roof, floor;
    };
    const QString facade = u"Exigencia de esta fachada: D2m,nT,Atr = "_s;
    const QString roof = u"Exigencia de esta cubierta: D2m,nT,Atr = "_s;
    const QString floor = u"Exigencia de este suelo: D2m,nT,Atr = "_s;
    const QString aircraft = u",\r\nmás 4 dBA por estar en una zona de ruido de aeronaves."_s;
    // The floor, with no openings, asks the RA of a facade without openings for its D2m,nT,Atr.
    const QString floorRA = u"\r\nComo no tiene huecos, su RA debe ser de al menos %1 dBA, el de una fachada sin huecos para "
                            u"ese D2m,nT,Atr."_s;
    const QString quiet = u", 10 dBA menor\r\nque el del emplazamiento por no estar la fachada expuesta directamente al ruido"_s;
    // For a site Ld of 68 the table gives 37 dBA, and for 58, the quiet facade, 30. The aircraft
    // zone makes them 41 and 34. The roof and the floor keep the site's Ld even when the facade is
    // quiet, and the floor's RA goes from 44 to 48 with its requirement.
    const Case cases[] = {
        {false, 1, 37, facade + u"37 dBA, el de la tabla 2.1 para un Ld de 68 dBA."_s,
         roof + u"37 dBA, el de la tabla 2.1 para un Ld de 68 dBA."_s,
         floor + u"37 dBA, el de la tabla 2.1 para un Ld de 68 dBA."_s + floorRA.arg(44)},
        {true, 1, 41, facade + u"41 dBA: los 37 dBA de la tabla 2.1 para un Ld de 68 dBA"_s + aircraft,
         roof + u"41 dBA: los 37 dBA de la tabla 2.1 para un Ld de 68 dBA"_s + aircraft,
         floor + u"41 dBA: los 37 dBA de la tabla 2.1 para un Ld de 68 dBA"_s + aircraft + floorRA.arg(48)},
        {false, 0, 30, facade + u"30 dBA, el de la tabla 2.1 para un Ld de 58 dBA"_s + quiet + u'.',
         roof + u"37 dBA, el de la tabla 2.1 para un Ld de 68 dBA."_s,
         floor + u"37 dBA, el de la tabla 2.1 para un Ld de 68 dBA."_s + floorRA.arg(44)},
        {true, 0, 34,
         facade + u"34 dBA: los 30 dBA de la tabla 2.1 para un Ld de 58 dBA"_s + quiet
             + u", más 4 dBA\r\npor estar en una zona de ruido de aeronaves."_s,
         roof + u"41 dBA: los 37 dBA de la tabla 2.1 para un Ld de 68 dBA"_s + aircraft,
         floor + u"41 dBA: los 37 dBA de la tabla 2.1 para un Ld de 68 dBA"_s + aircraft + floorRA.arg(48)},
        {true, 1, 0, {}, {}, {}},
    };
    for (const Case &c : cases) {
        ctx.reset();
        SetUp();
        if (c.aircraftZone)
            f().Paso00_Option02(0).setValue(true);
        ctx->req.ldAsClassified = 68;
        f().Paso02_OptionA(1).setValue(true);
        f().Paso02_Combo01(1).addItem(u"Fachada exterior a zona tranquila, a patio de manzana o a patio de luz"_s);
        f().Paso02_Combo01(1).addItem(u"Resto de fachadas"_s);
        f().Paso02_Combo01(1).setListIndex(c.facadeKind);
        // The requirement is put in directly as a finished total, and the page has to take it
        // apart again: 34 in an aircraft zone is stated as 30 plus 4.
        ctx->req.Paso02_D2m_nT_Atr[1] = c.required;
        f().Paso03_Option04(1).setValue(true);
        // The facade's kind plays no part here: 37, or 41 in the aircraft zone. Zero stands for a
        // requirement never worked out.
        ctx->req.Paso03_D2m_nT_Atr[1] = c.required ? 37 + (c.aircraftZone ? 4 : 0) : 0;
        f().Paso06_Option01(1).setValue(true);
        ctx->req.Paso06_D2m_nT_Atr = ctx->req.Paso03_D2m_nT_Atr[1];
        const Recording r = compose();
        QStringList got;
        for (const QString &picture : {u"01 Edificios en altura/Pag 02.jpg"_s, u"01 Edificios en altura/Pag 04.jpg"_s,
                                       u"01 Edificios en altura/Pag 07.jpg"_s}) {
            // Finds the first page with this picture; the check after it keeps the end iterator
            // from being dereferenced.
            const auto page = std::find_if(r.pages.begin(), r.pages.end(), [&](const Page &p) { return p.picture == picture; });
            ASSERT_NE(page, r.pages.end()) << picture.toStdString();
            const Stamp *line = stampAt(*page, 100, 360);
            // A missing stamp is recorded as an empty text, so the three results keep their places
            // and the case without a requirement compares equal to its empty strings.
            got << (line ? line->text : QString());
            if (line) {
                EXPECT_EQ(line->points, 11) << "whole in its place: " << line->text.toStdString();
            }
        }
        EXPECT_EQ(got.join(u" | "_s).toStdString(), QString(c.facade + u" | "_s + c.roof + u" | "_s + c.floor).toStdString());
    }
}

// The cladding's fixing, the air chamber and the main leaf's mass print what the chosen type has,
// and "No procede" where it has no such layer or value. The main leaf's mass is the one its
// catalogue row stores, single-leaf facades included, whether the chooser captions it or not.
TEST_F(TallReport, FacadePagesNameTheLayersOfTheChosenType)
{
    struct Case
    {
        // Used only to label a failure. The pages learn the type from the captions, the combo and
        // the options set from the other fields.
        const char *type;
        QString first, between;  // the formula's captions around the leaves
        QStringList fixings;     // the cladding combo's items, the first one chosen
        int ventilation;         // 1 to 3: the option chosen; 0 none
        int mainLeaf;            // the main leaf's mass the catalogue row stores
        QString fixing, chamber, leafMass;
    };
    const QString ventilated = u"Fachadas con cámara de aire muy ventiladas según HE y ventiladas según HS1\r\n"
                               u"(S aberturas ≥ 120 cm² por cada 10 m² de paño)"_s;
    // The chamber follows from the pieces of either caption: "CV" gives the chosen option's
    // caption, or "Ventilada" when none is chosen, "C" gives "Sin ventilar", and neither gives "No
    // procede". The "C" has to be a piece of its own, since FC05 has "RC" and no chamber. The
    // fixing is the combo's chosen item, so FC25, with "RD" but an empty combo, prints "No
    // procede".
    const std::vector<Case> cases = {
        {"FC05", u"RC + "_s, u" + AT + "_s, {}, 0, 130, u"No procede"_s, u"No procede"_s, u" 130"_s},
        {"FC10", QString(), u" + RD + "_s, {u"Anclado"_s, u"Adherido"_s}, 0, 250, u"Anclado"_s, u"No procede"_s, u" 250"_s},
        {"FC15", u"RD + "_s, u" + C + AT + "_s, {u"Adherido"_s}, 0, 130, u"Adherido"_s, u"Sin ventilar"_s, u" 130"_s},
        {"FC19", u"RC + "_s, u" + AT + C + "_s, {}, 0, 130, u"No procede"_s, u"Sin ventilar"_s, u" 130"_s},
        {"FC25 of a catalogue without the main leaf's mass", QString(), u" + RD + CV + AT + "_s, {}, 0, 0,
         u"No procede"_s, u"Ventilada"_s, u"No procede"_s},
        {"FC26", u"RD + "_s, u" + CV + AT + "_s, {u"Adherido"_s}, 3, 130, u"Adherido"_s, ventilated, u" 130"_s},
        {"FC27", u"RD + CV + "_s, u" + AT + "_s, {u"Anclado"_s}, 0, 130, u"Anclado"_s, u"Ventilada"_s, u" 130"_s},
    };
    for (const Case &c : cases) {
        ctx.reset();
        SetUp();
        chooser::Form3 &f3 = form3();
        f().Paso02_OptionA(1).setValue(true);
        f3.Paso02_FC_Label01(1).setCaption(c.first);
        f3.Paso02_FC_Label01(1).setVisible(!c.first.isEmpty());
        f3.Paso02_FC_Combo02(1).addItem(u"LP(11,5-13)"_s);
        f3.Paso02_FC_Combo02(1).setListIndex(0);
        f3.Paso02_FC_Label02(1).setCaption(c.between);
        f3.Paso02_FC_Label03(1).setCaption(u" + ENL"_s);
        for (const QString &fixing : c.fixings)
            f3.Paso02_FC_Combo03(1).addItem(fixing);
        // An empty combo has no item to choose; it is left as it is, which is the case without a
        // fixing.
        if (!c.fixings.isEmpty())
            f3.Paso02_FC_Combo03(1).setListIndex(0);
        // Turns the case's option number, 1 to 3, into the control at that index less one; 0
        // chooses none.
        ui::OptionButton *options[] = {&f3.Paso02_FC_OptBut02_1(1), &f3.Paso02_FC_OptBut02_2(1),
                                       &f3.Paso02_FC_OptBut02_3(1)};
        for (ui::OptionButton *o : options)
            o->setCaption(ventilated);
        if (c.ventilation > 0)
            options[c.ventilation - 1]->setValue(true);
        ctx->state.Paso02_FC_m[1] = 300;
        // A mass of 0 means the catalogue row has none and prints as "No procede", not as " 0".
        ctx->state.Paso02_FC_m_HojaPrincipal[1] = c.mainLeaf;

        const Recording r = compose();
        ASSERT_GE(r.pages.size(), 3u) << c.type;
        const Stamp *leafMass = stampAt(r.pages[1], 632, 1410);
        const Stamp *fixing = stampAt(r.pages[2], 358, 234);
        const Stamp *chamber = stampAt(r.pages[2], 358, 346);
        // The texts are read through these pointers next, so all three stamps must have been
        // found.
        ASSERT_TRUE(leafMass && fixing && chamber) << c.type;
        EXPECT_EQ(leafMass->text, c.leafMass) << c.type;
        EXPECT_EQ(fixing->text, c.fixing) << c.type;
        EXPECT_EQ(chamber->text, c.chamber) << c.type;
    }
}

// The two steps are answered in opposite ways so that both halves of the pages are covered. A "No"
// fills in the wall and dashes `wallYesBoxes`; a "Si" fills in its own boxes and dashes
// `wallNoBoxes`.
TEST_F(TallReport, SeparatingWallPages)
{
    chooser::Form3 &f3 = form3();
    // Step 07 answered "No" with a PV04 wall whose leaf values were never chosen; step 08 "Si".
    f().Paso07_OptionA(1).setValue(true);
    f().Paso07_Option01(4).setValue(1);
    f3.Paso07_PV_Label(3).setCaption(u"Separadora de dos hojas\r\ncon bandas elásticas"_s);
    f3.Paso07_PV_Label(6).setCaption(u"ENL +"_s);
    // An empty piece adds neither text nor a plus sign. With the last caption hidden too, the
    // formula ends at the second leaf: "ENL + LH(7-9) + AT + LH(7-9)".
    f3.Paso07_PV_Label(15).setCaption(QString());
    f3.Paso07_PV_Label(9).setCaption(u"+ AT +"_s);
    f3.Paso07_PV_Label(11).setCaption(u"+ ENL"_s);
    f3.Paso07_PV_Label(11).setVisible(false); // a hidden piece counts for nothing
    f3.Paso07_PV_Combo02.addItem(u"LH(7-9)"_s);
    f3.Paso07_PV_Combo02.setListIndex(0);
    f3.Paso07_PV_Combo03.addItem(u"LH(7-9)"_s);
    f3.Paso07_PV_Combo03.setListIndex(0);
    // A word where a number belongs makes the leaf boxes print "---", while the wall's own mass
    // and RA, left unset in the state, print " 0".
    f3.Paso07_PV_Text02(0).setText(u"Masa"_s); // not a number yet
    f().Paso08_OptionA(0).setValue(true);
    f().Paso08_Text01.setText(u"3,5"_s);
    f3.Paso08_PV_Label(3).setCaption(u"PV03"_s);
    ctx->state.Paso08.PV_m = 180;
    ctx->state.Paso08.PV_RA = 52;

    const Recording r = compose();
    const Page &p08 = r.pages[1];
    expectRings(p08, {{228.0101, 606.0125}});
    expectStamps(p08,
                 joined({{{362, 637, u"Separadora de dos hojas\r\ncon bandas elásticas"_s},
                          {362, 772, u"ENL + LH(7-9) + AT + LH(7-9)"_s},
                          {550, 878, u" 0"_s},
                          {837, 878, u" 0"_s},
                          {550, 1015, u"---"_s},
                          {837, 1015, u"---"_s}},
                         dashes(wallYesBoxes)}),
                 2);
    expectStamps(r.pages[2], dashes(wallNextBoxes), 3);
    const Page &p10 = r.pages[3];
    expectRings(p10, {{228.0101, 1149.1033}});
    // The distance, typed as "3,5", is printed as it was typed, with its comma.
    expectStamps(p10, joined({dashes(wallNoBoxes), {{362, 1205, u"3,5"_s}, {362, 1308, u"PV03"_s}, {362, 1449, u"---"_s}}}), 4);
    // A PV03 has no leaf with bands of its own.
    expectStamps(r.pages[4],
                 {{550, 231, u" 180"_s}, {837, 231, u" 52"_s}, {550, 368, u"No procede"_s}, {837, 368, u"No procede"_s}}, 5);
}

TEST_F(TallReport, InstallationRoomPages)
{
    chooser::Form3 &f3 = form3();
    // A project with a roof. Tab 2: configuration A, under the roof, a TRIPLE wall never chosen;
    // tab 4: configuration B.
    f().RA_Cub_Desf = 57;
    // Room 2 gives pages 21, 22 and 23 and room 4 gives 21 and 24, so room 4's page 24 comes four
    // after the first 21.
    installationRoom(2, true, 1);
    ctx->state.Paso17b_Tipo_Hori[2] = 6;
    f().Paso17b_Option03(2).setValue(true);
    f().Paso17b_Option05(2).setValue(true);
    f3.Frame_Paso17b_Opciones2(2).setValue(1);
    // The mass is still a word, so the solution counts as not chosen even though the next box
    // holds a number. Page 22 says so and dashes its boxes.
    f3.Paso17b_Text2(2).setText(u"Masa"_s);
    f3.Paso17b_Text3(2).setText(u"45"_s);
    // Coverings left in the state must not reach the page while the solution is unchosen, and
    // composing must not clear them either, which is checked after page 22.
    ctx->state.Paso17b_c[2][1] = u" 8"_s;
    ctx->state.Paso17b_c[2][5] = u"LHGF(5-6) + AT"_s;
    installationRoom(4, true, 2);
    f().Paso17b_Option04(4).setValue(true);
    // One floor value and one ceiling value are set. They print in opposite corners of the four
    // boxes, 8 at the upper left and 7 at the lower right, and the two unset ones print " 0", so
    // swapped rows or columns would show.
    ctx->search.RI_Vert_ARA_Suelo[4] = 8;
    ctx->search.RI_Vert_ALw_Techo[4] = 7;
    // Marks the coverings as found.
    ctx->search.RI_Vert_Hallado[4] = true;

    const Recording r = compose();
    const QStringList names = [&] {
        QStringList n;
        for (const Page &p : r.pages)
            n << shortName(p.picture);
        return n;
    }();
    // The room pages are located by name, because the number of pages before them depends on the
    // rest of the project, here on the roof.
    const qsizetype first = names.indexOf(u"21"_s);
    ASSERT_GE(first, 0);
    const Page &p21 = r.pages[size_t(first)];
    expectStamps(p21, joined({{{737, 134, u"2"_s}}, roomQuestion(true)}), int(first + 1));
    // The second ring is an ellipse: half as wide as 120 pixels, and 60 × 0.3 = 18 from its centre
    // to its top.
    expectRings(p21, {{215.5164, 359.2342}, {215.5164, 701.2876, 60, 0.3}});

    const Page &p22 = r.pages[size_t(first + 1)];
    expectRings(p22, {{755.869, 484.1852}, {966.7003, 538.8513}});
    expectStamps(p22,
                 joined({{{909, 134, u"2"_s}},
                         underRoofQuestion(),
                         {{128, 622, u"Solución sin elegir: la partición y los recubrimientos de este recinto no se han elegido."_s}},
                         dashes(roomABoxes)}),
                 int(first + 2));
    EXPECT_EQ(ctx->state.Paso17b_c[2][5], u"LHGF(5-6) + AT"_s) << "the stamp changed the project";
    expectStamps(r.pages[size_t(first + 2)], {}, int(first + 3));

    const Page &p24 = r.pages[size_t(first + 4)];
    EXPECT_EQ(shortName(p24.picture), u"24"_s);
    expectRings(p24, {{1029.1688, 484.1852}});
    expectStamps(p24, {{909, 134, u"4"_s}, {348, 935, u" 8"_s}, {348, 961, u" 0"_s}, {868, 935, u" 0"_s}, {868, 961, u" 7"_s}},
                 int(first + 5));
}

// A room next to a single-leaf element says under the values taken what they rest on: the least
// favourable single-leaf element chosen, its RA and the single-leaf key of the rows taken; while
// none is chosen, that the least favourable rows of the catalogue were taken.
TEST_F(TallReport, InstallationRoomPagesSayWhatSingleLeafRowsTheyTook)
{
    const QString a = u"No se ha elegido ningún cerramiento de una sola hoja (fachada, medianería o muro en contacto con el "
                      u"terreno):\r\nse toman las combinaciones de recubrimientos más desfavorables de la base de datos."_s;
    const QString b = u"No se ha elegido ningún cerramiento de una sola hoja (fachada, medianería o muro en contacto con el "
                      u"terreno):\r\nse toman los recubrimientos más desfavorables de la base de datos."_s;
    // The first place takes the element and the second the key of the rows, which need not be the
    // element's RA: with 42 dBA the rows taken here are those of 40.
    const QString known = u"Cerramiento de una sola hoja más desfavorable: %1;\r\nse toman las filas de %2 dBA."_s;
    // The envelope: none; the facade FC25 of tab 2 at 45 dBA; or three single-leaf elements of
    // 42 dBA, of which the facades come first and then the lower tab, and a two-leaf facade below
    // them that does not count.
    enum Envelope { None, OneFacade, Tie };
    struct Case
    {
        const char *name;
        int configuration; // 1 A, 2 B
        bool singleLeaf;   // the answer to the single-leaf question
        Envelope envelope;
        int key;           // the single-leaf key of the rows taken
        bool given;        // A's solution chosen, B's coverings found
        QString said;
    };
    // The sentence needs both a "Si" to the single-leaf question and a solution, or coverings, to
    // refer to. Without either the place stays empty, whatever the envelope holds.
    const std::vector<Case> cases = {
        {"A next to a single leaf, none chosen", 1, true, None, 0, true, a},
        {"A next to the facade of 45 dBA", 1, true, OneFacade, 45, true, known.arg(u"fachada nº 2, FC25, RA 45 dBA"_s).arg(45)},
        {"A with no single leaf", 1, false, OneFacade, 0, true, {}},
        {"A without its solution", 1, true, OneFacade, 45, false, {}},
        {"A without its solution, none chosen", 1, true, None, 0, false, {}},
        {"B next to a single leaf, none chosen", 2, true, None, 0, true, b},
        {"B next to three of 42 dBA", 2, true, Tie, 40, true, known.arg(u"fachada nº 4, FC03, RA 42 dBA"_s).arg(40)},
        {"B with no single leaf", 2, false, Tie, 0, true, {}},
        {"B without coverings", 2, true, Tie, 40, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ctx.reset();
        SetUp();
        // Taken anew in each round, because the context it points into is dropped at the top of
        // the loop.
        ProjectState &s = ctx->state;
        if (c.envelope == OneFacade)
            chooseElement(s, {2, 2, 25, 45});
        // Each element is given as step, tab, type and RA. Facade tab 4 wins the tie at 42 dBA
        // over the party wall of step 4 and over facade tab 6, though it is neither the first nor
        // the last chosen. The FC05 of 38 dBA is lower but has two leaves.
        if (c.envelope == Tie)
            for (const EnvelopeElement &e : {EnvelopeElement{4, 1, 3, 42}, {2, 6, 25, 42}, {2, 4, 3, 42}, {2, 1, 5, 38}})
                chooseElement(s, e);
        // Has to run after the elements are chosen and before composing, since the pages name the
        // element it works out.
        wizard::computeLeastFavourable(*ctx);
        installationRoom(3, true, c.configuration);
        (c.singleLeaf ? f().Paso17b_Option03(3) : f().Paso17b_Option04(3)).setValue(true);
        if (c.configuration == 1 && c.given)
            roomSolution(3, 300, 60, {u" 2"_s, u" 14"_s, u" 5"_s, u" 7"_s, u"LHGF(5-6) + AT"_s});
        // Configuration A keeps the key in the project state and B in the search results. The one
        // that does not belong to the configuration is set to 0, so a page reading the wrong one
        // would print 0.
        s.Paso17b_c_RA1H[3] = c.configuration == 1 ? c.key : 0;
        ctx->search.RI_Vert_Hallado[3] = c.configuration == 2 && c.given;
        ctx->search.RI_Vert_RA1H[3] = c.configuration == 2 ? c.key : 0;
        const Recording r = compose();
        const Page &p = pageOf(r, c.configuration == 1 ? u"22"_s : u"24"_s);
        // The sentence has a different place on page 22 than on page 24; no stamp there counts as
        // an empty text.
        const Stamp *said = c.configuration == 1 ? stampAt(p, 100, 1460) : stampAt(p, 100, 1030);
        EXPECT_EQ((said ? said->text : QString()).toStdString(), c.said.toStdString());
    }
}

TEST_F(TallReport, CoveringPagesPrintTheBoxesAsTheyAre)
{
    // Pages 19 and 20 are only printed for a project with a roof value.
    f().RA_Cub_Desf = 57;
    for (int i = 0; i <= 3; ++i)
        f().Paso15_TextA(i).setText(QString::number(i));
    // Box i holds 10 + i, so each printed number names its box; box 4 holds dashes, which must
    // print unchanged.
    for (int i = 0; i <= 6; ++i)
        f().Paso15_TextB(i).setText(i == 4 ? u"---"_s : QString::number(10 + i));
    const Recording r = compose();
    std::map<QString, const Page *> byName;
    for (const Page &p : r.pages)
        byName[shortName(p.picture)] = &p;
    // Boxes 2 and 3 print in the upper row and 0 and 1 in the lower one.
    expectStamps(*byName[u"18"_s], {{322, 264, u"2"_s}, {615, 264, u"3"_s}, {322, 372, u"0"_s}, {615, 372, u"1"_s}},
                 byName[u"18"_s]->number);
    expectStamps(*byName[u"19"_s], {{322, 264, u"12"_s}, {615, 264, u"13"_s}, {322, 372, u"10"_s}, {615, 372, u"11"_s}},
                 byName[u"19"_s]->number);
    // The lower row repeats boxes 0 and 1 of page 19, and the upper one has box 4 alone. The 15
    // and 16 of boxes 5 and 6 print on none of the three pages.
    expectStamps(*byName[u"20"_s], {{322, 264, u"---"_s}, {322, 372, u"10"_s}, {615, 372, u"11"_s}},
                 byName[u"20"_s]->number);
}

TEST_F(TallReport, DetailPagesCarryOnlyTheirFooter)
{
    // The page cycle is driven by hand here, so the count starts from 0 explicitly.
    ctx->report.NumPagina = 0;
    Recording r;
    {
        // The block ends the cycle's life before the recording is read.
        PageCycle pc(*ctx, r);
        // Seven pages go first, so that the eight detail pages have to carry on the numbering, 8
        // to 15, and not start again at 1.
        for (int i = 0; i < 7; ++i)
            pc.page(u"01 Edificios en altura/Pag 16.jpg"_s);
        detailPages(pc);
        pc.finish();
    }
    ASSERT_EQ(r.pages.size(), 15u);
    for (int i = 0; i < 8; ++i) {
        const Page &p = r.pages[size_t(7 + i)];
        EXPECT_EQ(p.picture, u"Detalles Calmuro/Pag 0%1.jpg"_s.arg(i + 1));
        // An empty list leaves only the footer number to check: the first detail page, at index 7,
        // carries 8.
        expectStamps(p, {}, 8 + i);
        EXPECT_TRUE(rings(p).empty());
    }
    EXPECT_EQ(ctx->report.NumPagina, 15);
}
