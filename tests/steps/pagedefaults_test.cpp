// The step pages as start-up leaves them, before the user answers anything: default answers,
// texts and what is shown on each page.

#include "../wizard/apptest.h"

#include "steps/steps.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Nothing here leaves the cover, clicks or types: each test reads the main form and the project
// state straight after the inherited set-up, so a failure points at the start-up code and not at
// an event handler. The two helpers hold the look shared by the pages, one for body text and one
// for headings, and the tests go through the pages in step order, tab by tab where a page has
// tabs. Googletest builds a new fixture for each test, so the tests need no order among
// themselves.
class PageDefaults : public AppTest
{
protected:
    // The common text font and colour of the step pages.
    void bodyText(const ui::Control &c)
    {
        // The helper runs for many controls, so the trace names the one that failed; the line
        // number alone would not tell.
        SCOPED_TRACE(c.displayName().toStdString());
        EXPECT_EQ(c.font().name, u"verdana"_s);
        EXPECT_DOUBLE_EQ(c.font().size, 7.5);
        EXPECT_EQ(c.foreColor(), f().ColorLetra2);
    }
    // Headings use the larger font and ColorLetra1, body text ColorLetra2. Both colours are read
    // from the form, so a changed palette does not break these checks.
    void title(const ui::Label &t)
    {
        SCOPED_TRACE(t.displayName().toStdString());
        EXPECT_EQ(t.font(), (ui::Font{u"verdana"_s, 10, true}));
        EXPECT_EQ(t.foreColor(), f().ColorLetra1);
    }
};

TEST_F(PageDefaults, OutdoorNoiseAndBuildingTypeAreUnanswered)
{
    shell::Form1 &w = f();
    // Both options of each pair must be off: a preselected "No" would count as an answer and not
    // as an open question.
    for (int i : {0, 1}) {
        EXPECT_FALSE(w.Paso00_Option01(i).value());
        EXPECT_FALSE(w.Paso00_Option02(i).value());
    }
    EXPECT_FALSE(w.Paso00_Text01.enabled());
    EXPECT_TRUE(w.Paso00_Text01.text().isEmpty());
    // The same grey marks the box as disabled when the user picks an acoustic area; it turns white
    // once the level can be typed.
    EXPECT_EQ(w.Paso00_Text01.backColor(), qRgb(240, 240, 240));
    EXPECT_FALSE(w.Paso00_combo01.enabled());
    EXPECT_EQ(w.Paso00_combo01.listIndex(), -1);
    // The list index starts at 0 while the texts count from 1, so entry 4 of the five reads "5)".
    EXPECT_EQ(w.Paso00_combo01.list(4), u"5) Sectores del territorio con predominio de suelo de uso industrial. (Ld=70dBA)"_s);
    EXPECT_EQ(w.TitPaso(0).caption(), u"Ruido exterior"_s);
    title(w.TitPaso(0));
    EXPECT_EQ(w.TitPaso(21).caption(), u"¿Conoce el nivel de ruido exterior (Ld)?"_s);
    // The controls are of different classes, and a braced list needs one element type, hence the
    // casts to the common base.
    for (const ui::Control *c : {static_cast<const ui::Control *>(&w.TitPaso(21)), static_cast<const ui::Control *>(&w.Paso00_Label02),
                                 static_cast<const ui::Control *>(&w.Paso00_Option02(1))})
        bodyText(*c);
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(w.Paso01_Option01(k).value(), 0) << k;
    // No type has to be -1, because 0 is itself a building type.
    EXPECT_EQ(steps::TipoEdificio(w), -1);
    // The default answers of step 17b are the last to run.
    EXPECT_EQ(w.PasoActual, 20);
}

TEST_F(PageDefaults, FacadeTabsHaveNoAnswerAndTheFirstGroup)
{
    shell::Form1 &w = f();
    EXPECT_TRUE(w.Paso02_Frame01(1).visible());
    EXPECT_FALSE(w.Paso02_Frame02(1).visible());
    for (int tab = 1; tab <= 10; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(w.Paso02_TabStrip01.tabCaption(tab), u"Fachada "_s + QString::number(tab));
        // Only the first tab's frame may show; its visibility is checked before the loop.
        if (tab > 1) {
            EXPECT_FALSE(w.Paso02_Frame01(tab).visible() || w.Paso02_Frame02(tab).visible() || w.Paso02_Frame03(tab).visible());
        }
        EXPECT_FALSE(w.Paso02_OptionA(tab).value() || w.Paso02_OptionB(tab).value());
        EXPECT_TRUE(w.Paso02_Combo01(tab).text().isEmpty());
        // The list is already filled with its two entries, but none is chosen, so the text stays
        // empty.
        EXPECT_EQ(w.Paso02_Combo01(tab).listCount(), 2);
        EXPECT_EQ(w.Paso02_Combo01(tab).listIndex(), -1);
        EXPECT_FALSE(w.Paso02_Combo01(tab).visible() || w.Paso02_Label04(tab).visible());
        EXPECT_FALSE(w.Paso02_Text01(tab).visible() || w.Paso02_Label02(tab).visible());
        EXPECT_TRUE(w.Paso02_Text01(tab).text().isEmpty() && w.Paso02_Text02(tab).text().isEmpty());
        EXPECT_TRUE(w.Paso02_Text02(tab).locked());
        EXPECT_EQ(w.Paso02_Label07(tab).caption(), u" RAtr de la ventana"_s);
        EXPECT_EQ(w.Paso02_Label07(tab).foreColor(), qRgb(255, 255, 255));
        // The first group, selected in code, shows its drawing inside the hidden type area.
        EXPECT_TRUE(w.Paso02_Option01(tab).value());
        // visible() answers for the control itself and not for its container, so the drawing
        // counts as visible although the area around it is hidden.
        EXPECT_TRUE(w.Paso02_Picture02(tab).visible() && w.Paso02_VScroll01(tab).visible());
        EXPECT_FALSE(w.Paso02_Picture03(tab).visible() || w.Paso02_Picture04(tab).visible());
        EXPECT_TRUE(w.Paso02_Frame04(tab).visible());
        EXPECT_EQ(w.Paso02_VScroll03(tab).smallChange(), 100);
        EXPECT_EQ(w.Paso02_VScroll03(tab).largeChange(), 500);
        bodyText(w.Paso02_Option03(tab));
        // A selected group is not yet a selected section: the family stays 0 until one is chosen.
        EXPECT_EQ(ctx->state.Paso02_FC_Familia[std::size_t(tab)], 0);
    }
    title(w.TitPaso(2));
}

// Unlike the facades, these four steps start with an answer. Each has indexes 1 to 5, so one loop
// covers them all.
TEST_F(PageDefaults, EnvelopeTabsAnswerNo)
{
    shell::Form1 &w = f();
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        // Roofs: "No", with the flat roof chosen inside the hidden type area.
        EXPECT_EQ(w.Paso03_TabStrip01.tabCaption(tab), u"Cubierta "_s + QString::number(tab));
        EXPECT_TRUE(w.Paso03_Option05(tab).value());
        // This and the option above are on together, so they belong to separate groups: one holds
        // the answer, the other the kind of roof.
        EXPECT_TRUE(w.Paso03_Option01(tab).value());
        EXPECT_FALSE(w.Paso03_Frame02(tab).visible() || w.Paso03_Frame05(tab).visible() || w.Paso03_Text01(tab).visible());
        EXPECT_TRUE(w.Paso03_Text02(tab).locked());
        EXPECT_EQ(w.Paso03_Label05(tab).caption(), u"Seleccione la sección tipo de su cubierta:"_s);
        EXPECT_EQ(w.Paso03_Text02(tab).foreColor(), w.Paso02_Text02(tab).foreColor());
        EXPECT_EQ(w.Paso03_Frame04(tab).visible(), tab == 1);
        // Party walls: "No", with the sections without air cavity chosen.
        EXPECT_EQ(w.Paso04_Frame01(tab).caption(), u"Medianería nº "_s + QString::number(tab));
        EXPECT_TRUE(w.Paso04_Option02(tab).value());
        EXPECT_TRUE(w.Paso04_OptionA(tab).value());
        EXPECT_FALSE(w.Paso04_Frame02(tab).visible());
        EXPECT_EQ(w.Paso04_Label02(tab).alignment(), ui::AlignLeft);
        // Walls against the ground: "No", asked as for a tall building.
        EXPECT_EQ(w.Paso05_TabStrip01.tabCaption(tab), u"Muro "_s + QString::number(tab));
        EXPECT_TRUE(w.Paso05_Option02(tab).value());
        EXPECT_FALSE(w.Paso05_Frame02(tab).visible());
        // No building type is chosen yet, so the wording for 0 stands until the user picks one;
        // type 2, for example, brings a different question.
        EXPECT_EQ(w.Paso05_Label02(tab).caption(), steps::Paso05_Pregunta(0));
        // Floors over outdoor air: "No", floor 1 the only one shown.
        EXPECT_TRUE(w.Paso06_Option02(tab).value());
        EXPECT_FALSE(w.Paso06_Frame02(tab).visible());
        // An image option holds 0 when it can be chosen, 1 when chosen and 2 when disabled, so
        // SE01 is on offer but not taken.
        EXPECT_EQ(w.Paso06_ST1(tab).value(), 0);
        EXPECT_EQ(w.Paso06_ST1(tab).caption(), u"SE01"_s);
        EXPECT_EQ(w.Paso06_Frame01(tab).visible(), tab == 1);
        bodyText(w.Paso06_Label03(tab));
    }
    EXPECT_FALSE(w.Paso06_TabStrip01.visible());
    EXPECT_EQ(w.TitPaso(5).caption(), u"Cerramientos: Diseño de los muros del edificio en contacto con el terreno"_s);
    for (int t : {3, 4, 5, 6})
        title(w.TitPaso(t));
}

TEST_F(PageDefaults, PartitionPagesNeverOfferPV01)
{
    shell::Form1 &w = f();
    for (const auto *sections : {&w.Paso07_Option01, &w.Paso08_Option01, &w.Paso10_Option01, &w.Paso11_Option01}) {
        // Value 2 disables PV01 on top of hiding it. It is also the leading 2 in the section
        // strings of the Partitions tests, such as "20012".
        EXPECT_EQ((*sections)(1).value(), 2);
        EXPECT_FALSE((*sections)(1).visible());
    }
    for (const ui::TextBox *depth : {&w.Paso07_Text01, &w.Paso08_Text01, &w.Paso10_Text01, &w.Paso11_Text01}) {
        EXPECT_TRUE(depth->text().isEmpty());
        bodyText(*depth);
    }
    for (int t : {7, 8, 10, 11, 13, 14})
        title(w.TitPaso(t));
    // The slab buttons count from 0, unlike the wall sections, whose PV01 has index 1.
    EXPECT_EQ(w.Paso14_Option01(0).caption(), u"PH01"_s);
    for (int i : {0, 1}) {
        EXPECT_TRUE(w.Paso07_Label02(i).caption().isEmpty());
        EXPECT_TRUE(w.Paso14_Label02(i).caption().isEmpty());
        EXPECT_EQ(w.Paso14_Label02(i).alignment(), ui::AlignCenter);
    }
    bodyText(w.TitPaso(23));
    bodyText(w.Paso13_Label05);
}

TEST_F(PageDefaults, InstallationRoomsAnswerNoUnderTheInstructions)
{
    shell::Form1 &w = f();
    EXPECT_EQ(w.TitPaso(19).caption(), u"Diseño de recintos de instalaciones o de actividad"_s);
    title(w.TitPaso(19));
    EXPECT_FALSE(w.TitPaso(25).visible());
    EXPECT_TRUE(w.TitPaso(25).caption().isEmpty());
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(w.Paso17b_TabStrip01.tabCaption(tab), u"Recinto "_s + QString::number(tab));
        EXPECT_EQ(w.Paso17b_Frame01(tab).visible(), tab == 1);
        EXPECT_TRUE(w.Paso17b_Option02(tab).value());
        for (const ui::ImageOption *c : {&w.Paso17b_RI1(tab), &w.Paso17b_RI2(tab), &w.Paso17b_RI3(tab), &w.Paso17b_RI4(tab)}) {
            EXPECT_FALSE(c->visible());
            // Hidden but 0, not 2: the buttons can be clicked as soon as "Si" shows them.
            EXPECT_EQ(c->value(), 0);
        }
        EXPECT_FALSE(w.Paso17b_Frame02(tab).visible() || w.Paso17b_Frame03(tab).visible());
        // "No" is answered, yet the label shows the instructions the last block put there.
        EXPECT_EQ(w.Paso17b_Label01(tab).caption(), steps::Paso17b_TextoConfiguraciones());
        // The roof question has its text from the start, although its frame appears only when a
        // roof value calls for it.
        EXPECT_EQ(w.Paso17b_Label04(tab).caption(), u"¿El recinto de instalaciones está bajo cubierta?"_s);
        bodyText(w.Paso17b_Option06(tab));
    }
}

} // namespace

namespace {

// Every section drawing of the facade and roof tabs starts where its scroll bar at 0 puts it, so
// that its first row of type buttons shows before the user scrolls.
TEST_F(PageDefaults, SectionDrawingsStartWithTheirScrollBarsAtZero)
{
    shell::Form1 &w = f();
    for (int tab = 1; tab <= 10; ++tab) {
        SCOPED_TRACE(tab);
        const std::pair<const ui::PictureBox *, const ui::VScrollBar *> drawings[] = {
            {&w.Paso02_Picture02(tab), &w.Paso02_VScroll01(tab)},
            {&w.Paso02_Picture03(tab), &w.Paso02_VScroll02(tab)},
            {&w.Paso02_Picture04(tab), &w.Paso02_VScroll03(tab)},
        };
        for (const auto &[drawing, bar] : drawings) {
            EXPECT_EQ(bar->value(), 0);
            // The expected position is the bar's own top and not a fixed number, so the page
            // layout can move without breaking the test.
            EXPECT_DOUBLE_EQ(drawing->top(), bar->top());
            EXPECT_DOUBLE_EQ(drawing->left(), 0);
        }
    }
    // Roof tabs have two drawings each, against three on the facade tabs, and there are five tabs
    // instead of ten.
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_DOUBLE_EQ(w.Paso03_Picture01(tab).top(), w.Paso03_VScroll01(tab).top());
        EXPECT_DOUBLE_EQ(w.Paso03_Picture02(tab).top(), w.Paso03_VScroll02(tab).top());
    }
}

} // namespace
