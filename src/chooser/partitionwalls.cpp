// Separating-wall pages (steps 7, 8, 10, 11): the page set-up and the shared-wall question.

#include "chooser/chooser.h"
#include "chooser/partitionpages.h"
#include "chooser/partitionwallpage.h"

#include "formulas/formulas.h"
#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace chooser {

// Gathers one step's controls and state in a WallPage, so that the code below serves four steps
// without naming their controls. Slot 0 of the combos is null, which lets loops count them from 1
// to 3 as the control names do. Steps 8 and 11 have no shared-wall question: their FrameAA, R1 and
// Resp are null and have to be tested before use. A step other than 7, 8, 10 or 11 throws
// ui::Error.
WallPage wallPage(AppContext &ctx, int paso)
{
    Form3 &f = *ctx.form3;
    switch (paso) {
    case 7:
        return {7, 4, 8, f.Paso07_PV_Label, f.Paso07_PV_Text01,
                {nullptr, &f.Paso07_PV_Combo01, &f.Paso07_PV_Combo02, &f.Paso07_PV_Combo03},
                {&f.Paso07_PV_Opt_min, &f.Paso07_PV_Opt_med, &f.Paso07_PV_Opt_max}, f.Paso07_PV_Text02,
                &f.Paso07_PV_FrameAA, &f.Paso07_PV02_R1, &f.Paso07_PV02_Resp, ctx.state.Paso07};
    case 8:
        return {8, 7, 9, f.Paso08_PV_Label, f.Paso08_PV_Text01,
                {nullptr, &f.Paso08_PV_Combo01, &f.Paso08_PV_Combo02, &f.Paso08_PV_Combo03},
                {&f.Paso08_PV_Opt_min, &f.Paso08_PV_Opt_med, &f.Paso08_PV_Opt_max}, f.Paso08_PV_Text02,
                nullptr, nullptr, nullptr, ctx.state.Paso08};
    case 10:
        return {10, 9, 11, f.Paso10_PV_Label, f.Paso10_PV_Text01,
                {nullptr, &f.Paso10_PV_Combo01, &f.Paso10_PV_Combo02, &f.Paso10_PV_Combo03},
                {&f.Paso10_PV_Opt_min, &f.Paso10_PV_Opt_med, &f.Paso10_PV_Opt_max}, f.Paso10_PV_Text02,
                &f.Paso10_PV_FrameAA, &f.Paso10_PV02_R1, &f.Paso10_PV02_Resp, ctx.state.Paso10};
    case 11:
        return {11, 10, 12, f.Paso11_PV_Label, f.Paso11_PV_Text01,
                {nullptr, &f.Paso11_PV_Combo01, &f.Paso11_PV_Combo02, &f.Paso11_PV_Combo03},
                {&f.Paso11_PV_Opt_min, &f.Paso11_PV_Opt_med, &f.Paso11_PV_Opt_max}, f.Paso11_PV_Text02,
                nullptr, nullptr, nullptr, ctx.state.Paso11};
    default:
        throw ui::Error(u"No hay página de separadoras para el paso %1."_s.arg(paso));
    }
}

namespace {

// One grey for the question's frame, its two answers and label 0, so that they look like one
// block.
constexpr QRgb questionBack = ui::rgb(226, 226, 226);

// Captions of the type description and the headings over the leaf lists: labels 3, 7, 8, 10 (the
// formula's captions are the formulas' own).
struct FamilyCaptions
{
    const char16_t *description;
    const char16_t *l7, *l8, *l10;
};

// Indexed with the family less one, so the order must stay PV01 to PV05. The last leaf is under
// label 10 in all five: family 3 has H1 at label 8 and H2 at label 10, which matches the combos
// fillFirstLeaf uses.
constexpr FamilyCaptions familyCaptions[] = {
    {u"Particiones verticales: Tabiques.", u"", u"", u"H1"},
    {u"Particiones verticales de una hoja sin bandas.", u"", u"", u"H1"},
    {u"Particiones verticales de dos hojas con bandas elásticas perimetrales\r\nen ambas hojas.", u"", u"H1", u"H2"},
    {u"Particiones verticales de dos hojas con bandas elásticas perimetrales\r\nen una hoja.", u"", u"H1", u"H2"},
    {u"Particiones verticales de tres hojas con bandas elásticas perimetrales\r\nen sus dos exteriores.", u"H1",
     u"H2", u"H3"},
};

// The shared-wall question is open: the page shows only its headings and the question.
void enterWaitingState(AppContext &ctx, WallPage &p)
{
    Form3 &f = *ctx.form3;
    // setUpWallPage hid this frame before asking, and while the question waits nothing later in
    // the set-up shows it again.
    f.Frame_Pasos(p.frame).setVisible(true);
    *p.Resp = 0;
    p.Combo[3]->setText(QString());
    p.Combo[3]->setEnabled(false);
    for (int c = 1; c <= 3; ++c)
        p.Combo[std::size_t(c)]->clear();
    p.Text01.setText(QString());
    p.Combo[1]->setVisible(false);
    p.Combo[2]->setVisible(false);
    f.fr3_Aceptar.setEnabled(false);
    p.Text01.setVisible(false);
    // wallAnswerClick shows these same five labels again, so the two lists have to stay equal.
    for (int l : {4, 9, 10, 11, 5})
        p.Label(l).setVisible(false);
    p.Combo[3]->setVisible(false);
}

// Steps 7 and 10, type PV02: records which requirement set applies (6 the common-zone wall is a
// PV02 too, 7 it is not) from the answer, or from the data when only one set holds a value or
// the building is not a tall one. False when the question waits for an answer.
bool decideSharedWall(AppContext &ctx, WallPage &p)
{
    // Any other building type settles on 7 here, before the catalogue is queried or the question
    // shown.
    if (ctx.form1->Paso01_Option01(0).value() != 1) {
        *p.Resp = 7;
        return true;
    }
    // A set counts when the catalogue has a wall that reaches it.
    const auto offers = [&](int resp) {
        return !queries::acceptedSeparatingWalls(ctx, p.paso, queries::wallRule(ctx.req, p.paso, 2, resp)).isEmpty();
    };
    const bool no = offers(7);
    const bool si = offers(6);
    // With walls in both sets the user has to decide. Otherwise the data do: walls in set 7 alone
    // give 7, walls in set 6 alone give 6. With walls in neither the result is 6 as well.
    if (no && si) {
        p.FrameAA->setVisible(true);
        const bool yes = (*p.R1)(0).value();
        // Neither button set means there is no answer yet. Once one is set, wallAnswerClick runs
        // the set-up again and the code gets past this test.
        if (!yes && !(*p.R1)(1).value()) {
            enterWaitingState(ctx, p);
            return false;
        }
        *p.Resp = yes ? 6 : 7;
    } else {
        *p.Resp = no ? 7 : 6;
    }
    return true;
}

// Fills the combo that takes the first leaf of the type and returns it.
ui::ComboBox &fillFirstLeaf(AppContext &ctx, WallPage &p, int family)
{
    // The last leaf belongs in combo 3, so the first one starts further left the more leaves there
    // are: family 5 in combo 1, families 3 and 4 in combo 2, the others in combo 3. Visible combos
    // after the first start disabled because they have just been emptied.
    for (int c = 1; c <= 3; ++c)
        p.Combo[std::size_t(c)]->clear();
    p.Text01.setText(QString());
    ui::ComboBox &c1 = *p.Combo[1];
    ui::ComboBox &c2 = *p.Combo[2];
    ui::ComboBox &c3 = *p.Combo[3];
    // The combo that takes the first leaf is enabled: it may have been left disabled by a set-up
    // for a type with more leaves, and nothing else would enable it.
    if (family == 5) {
        Form03_Paso07_H1(ctx, p.paso, c1);
        c1.setVisible(true);
        c1.setEnabled(true);
        c2.setVisible(true);
        c2.setEnabled(false);
        c3.setVisible(true);
        c3.setEnabled(false);
        return c1;
    }
    if (family == 3 || family == 4) {
        Form03_Paso07_H1(ctx, p.paso, c2);
        c1.setVisible(false);
        c2.setVisible(true);
        c2.setEnabled(true);
        c3.setVisible(true);
        c3.setEnabled(false);
        return c2;
    }
    Form03_Paso07_H1(ctx, p.paso, c3);
    c1.setVisible(false);
    c2.setVisible(false);
    c3.setVisible(true);
    c3.setEnabled(true);
    return c3;
}

// Has to run after the combos have been shown or hidden, by fillFirstLeaf or enterWaitingState,
// because the colours of labels 7 and 8 follow the visibility of combos 1 and 2.
void captionsAndColours(AppContext &ctx, WallPage &p, int family)
{
    Form3 &f = *ctx.form3;
    ui::ControlArray<ui::Label> &L = p.Label;

    L(1).setCaption(u"Solución escogida"_s);
    L(2).setCaption(u"PV0"_s + QString::number(family));
    L(4).setCaption(u"Seleccione el subtipo de separadora dentro del tipo de separadora elegido:"_s);
    L(5).setCaption(u" Código"_s);
    L(13).setCaption(u"Seleccione los valores de m (kg/m²) y RA (dBA) del subtipo de separadora elegida:"_s);
    L(12).setCaption(QString());
    L(14).setCaption(QString());

    // Guards the table index: family 5 reads entry 4, and a family outside 1 to 5 leaves the
    // description and headings as they were.
    if (family >= 1 && family <= 5) {
        const FamilyCaptions &c = familyCaptions[family - 1];
        L(3).setCaption(QString::fromUtf16(c.description));
        L(7).setCaption(QString::fromUtf16(c.l7));
        L(8).setCaption(QString::fromUtf16(c.l8));
        L(10).setCaption(QString::fromUtf16(c.l10));
        for (int l : {6, 15, 9, 11})
            L(l).setCaption(formulas::caption(formulas::Element::SeparatingWall, family, L(l).name(), l));
        // Only these two families name a leaf for the mass and RA labels; for the others both keep
        // the blank caption set above.
        if (family == 4 || family == 5) {
            const QString leaf = family == 4 ? u"H1"_s : u"H2"_s;
            L(12).setCaption(u" Masa de la hoja "_s + leaf);
            L(14).setCaption(u" RA de la hoja "_s + leaf);
        }
    }

    const QRgb dark = f.codcolor_FondoLabels;
    // A label without text takes codColor instead of the dark label colour, so the captions must
    // already be in place here.
    L(6).setBackColor(L(6).caption().isEmpty() ? f.codColor : dark);
    L(15).setBackColor(L(15).caption().isEmpty() ? f.codColor : dark);
    L(7).setBackColor(p.Combo[1]->visible() ? dark : f.codColor);
    L(8).setBackColor(p.Combo[2]->visible() ? dark : f.codColor);
    for (int l : {9, 10, 11})
        L(l).setBackColor(dark);
    idleLook(f, L(5));
    idleLook(f, p.Text01);
    L(13).setBackColor(f.codcolor_FondoOptButton);
    for (ui::OptionButton *o : p.Level)
        o->setBackColor(f.codcolor_FondoOptButton);
    for (int l : {12, 14}) {
        L(l).setVisible(false);
        filledLook(L(l));
    }
    L(16).setVisible(false);
    L(16).setBackColor(f.codcolor_FondoOptButton);
    p.Text02(0).setVisible(false);
    p.Text02(1).setVisible(false);
    if (p.FrameAA) {
        p.FrameAA->setBackColor(questionBack);
        (*p.R1)(0).setBackColor(questionBack);
        (*p.R1)(1).setBackColor(questionBack);
        L(0).setBackColor(questionBack);
    }
}

// Builds the page in a fixed order: levels reset, question and frame hidden, shared-wall question
// settled, first list filled, captions and colours applied, and last the check for an empty list.
// It runs when the step is opened and again after each answer to the question.
void setUpWallPage(AppContext &ctx, int paso)
{
    Form3 &f = *ctx.form3;
    WallPage p = wallPage(ctx, paso);
    const int family = f.Form3_Familia;

    levelsWithoutValues(p.Level);
    levelsClosed(p.Level, p.Label(13));

    if (p.FrameAA)
        p.FrameAA->setVisible(false);
    f.Frame_Pasos(p.frame).setVisible(false);

    // The question concerns family 2 on the pages that have it. The short circuit keeps
    // decideSharedWall from running where Resp, FrameAA and R1 are null.
    const bool answered = family != 2 || !p.Resp || decideSharedWall(ctx, p);
    // Stays null while the question waits, so that the combos emptied on purpose are not reported
    // below as a list with nothing to choose.
    const ui::ComboBox *first = nullptr;
    if (answered) {
        f.Coletilla[std::size_t(paso)] = partitionTail(ctx, paso, family, p.Resp ? *p.Resp : 0);
        f.Frame_Pasos(p.frame).setVisible(true);
        first = &fillFirstLeaf(ctx, p, family);
    }
    captionsAndColours(ctx, p, family);
    if (first && first->listCount() == 0) {
        // Nothing to choose: the page is built afresh on its next opening.
        p.state.PV_Familia = 0;
        nothingToChoose(ctx, *first);
    }
}

} // namespace

void F3_Paso07_InicPV(AppContext &ctx)
{
    setUpWallPage(ctx, 7);
}

void F3_Paso08_InicPV(AppContext &ctx)
{
    setUpWallPage(ctx, 8);
}

void F3_Paso10_InicPV(AppContext &ctx)
{
    setUpWallPage(ctx, 10);
}

void F3_Paso11_InicPV(AppContext &ctx)
{
    setUpWallPage(ctx, 11);
}

// Serves both answers alike: it does not need to know which was clicked, because decideSharedWall
// reads the buttons during the new set-up.
void wallAnswerClick(AppContext &ctx, int paso)
{
    Form3 &f = *ctx.form3;
    WallPage p = wallPage(ctx, paso);
    // From here to the labels loop the controls hidden by enterWaitingState come back. Combos 1
    // and 2 are left to fillFirstLeaf, and Aceptar stays disabled because the lists are about to
    // be refilled.
    p.Combo[3]->setText(QString());
    p.Combo[3]->setEnabled(true);
    f.fr3_Aceptar.setEnabled(false);
    p.Text01.setVisible(true);
    p.Label(4).setVisible(true);
    p.Combo[3]->setVisible(true);
    for (int l : {9, 10, 11, 5})
        p.Label(l).setVisible(true);
    setUpWallPage(ctx, paso);
    endOfHandler(ctx, p.resetFrom);
}

} // namespace chooser
