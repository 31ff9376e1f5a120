// Steps 7, 8, 10 and 11: the separating walls. Whether a protected room adjoins the wall, the
// depth of the least favourable room (its depth class limits the sections offered) and the
// section PV02 to PV05.

#include "steps/pages.h"
#include "steps/steps.h"

#include "chooser/chooser.h"
#include "layout/layout.h"
#include "queries/queries.h"
#include "queries/textnumber.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "steps/numericinput.h"
#include "wizard/wizard.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

struct WallPage
{
    int paso;
    ui::Label &title;
    ui::Frame &frame01;
    ui::Label &question;
    ui::ControlArray<ui::OptionButton> &answer; // 0 "Si", 1 "No"
    ui::Frame &frame02;
    ui::Label &depthLabel;
    ui::TextBox &depth;
    ui::Label &heading;
    ui::PictureBox &sections;
    ui::ControlArray<ui::ImageOption> &section; // 1..5: PV01..PV05
};

WallPage page(shell::Form1 &f, int paso)
{
    switch (paso) {
    case 7:
        return {7, f.TitPaso(7), f.Paso07_Frame01, f.Paso07_Label03, f.Paso07_OptionA, f.Paso07_Frame02,
                f.Paso07_Label04, f.Paso07_Text01, f.Paso07_Label05, f.Paso07_Picture02, f.Paso07_Option01};
    case 8:
        return {8, f.TitPaso(8), f.Paso08_Frame01, f.Paso08_Label03, f.Paso08_OptionA, f.Paso08_Frame02,
                f.Paso08_Label04, f.Paso08_Text01, f.Paso08_Label05, f.Paso08_Picture02, f.Paso08_Option01};
    case 10:
        return {10, f.TitPaso(10), f.Paso10_Frame01, f.Paso10_Label03, f.Paso10_OptionA, f.Paso10_Frame02,
                f.Paso10_Label04, f.Paso10_Text01, f.Paso10_Label05, f.Paso10_Picture02, f.Paso10_Option01};
    default:
        return {11, f.TitPaso(11), f.Paso11_Frame01, f.Paso11_Label03, f.Paso11_OptionA, f.Paso11_Frame02,
                f.Paso11_Label04, f.Paso11_Text01, f.Paso11_Label05, f.Paso11_Picture02, f.Paso11_Option01};
    }
}

// The step's availability query for a depth class (4: no depth limits the result).
void query(AppContext &ctx, int paso, int clase)
{
    const bool tall = TipoEdificio(*ctx.form1) == 0;
    switch (paso) {
    case 7: tall ? queries::Consulta_Paso07(ctx, clase) : queries::Consulta_Paso07_Adosados(ctx, clase); break;
    case 8: queries::Consulta_Paso08(ctx, clase); break;
    case 10: tall ? queries::Consulta_Paso10(ctx, clase) : queries::Consulta_Paso10_Adosados(ctx, clase); break;
    default: queries::Consulta_Paso11(ctx, clase); break;
    }
}

void setSections(const WallPage &p, int from, int value, bool keepDisabled)
{
    for (int i = from; i <= 5; ++i)
        if (!keepDisabled || p.section(i).value() != 2)
            p.section(i).setValue(value);
}

// Clears the later steps, yielding, and re-checks the page's own step: the handlers that the
// resets run leave their own step in PasoActual.
void resetAndRecheck(AppContext &ctx, int paso)
{
    ctx.form1->PasoActual = paso;
    resetFrom(ctx, paso + 1, true);
    ctx.form1->PasoActual = paso;
    wizard::ControlDePaso(ctx, paso);
}

// The class a depth box's text gives the step's query; 0 where no section can be offered.
int depthClass(const QString &depth)
{
    return depth.isEmpty() ? 0 : Clase_Profundidad(queries::leadingNumber(depth));
}

void depthChanged(AppContext &ctx, int paso)
{
    const WallPage p = page(*ctx.form1, paso);
    const int clase = depthClass(p.depth.text());
    if (clase > 0) {
        query(ctx, paso, clase);
    } else {
        setSections(p, 2, 2, false); // no depth, or below 2.5 m: no section can be offered
        queries::depthWanted(ctx, paso);
    }
    // The query refilled the requirement lists: the chooser builds its page afresh.
    ctx.state.separatingWall(paso).PV_Familia = 0;
    resetAndRecheck(ctx, paso);
}

// A depth retyped within its class offers the same sections: the one picked stays, and only the
// notes, which quote the depth, are written again.
void depthFollowed(AppContext &ctx, int paso)
{
    const WallPage p = page(*ctx.form1, paso);
    const int clase = depthClass(p.depth.text());
    if (clase > 0) {
        int picked = 0;
        for (int i = 1; i <= 5; ++i)
            if (p.section(i).value() == 1)
                picked = i;
        query(ctx, paso, clase);
        if (picked > 0 && p.section(picked).value() == 0)
            p.section(picked).setValue(1);
    } else {
        queries::depthWanted(ctx, paso);
    }
    layout::VistaDePaso(ctx);
}

void answered(AppContext &ctx, int paso, int Index)
{
    const WallPage p = page(*ctx.form1, paso);
    if (Index == 0) {
        p.frame02.setVisible(true);
        setSections(p, 1, 2, true);
        queries::depthWanted(ctx, paso); // the sections wait for the depth
    } else {
        p.depth.setText(QString());
        if (paso == 7)
            setSections(p, 1, 0, true);
        p.frame02.setVisible(false);
        query(ctx, paso, 4);
    }
    p.sections.setVisible(true);
    p.heading.setVisible(true);
    ctx.state.separatingWall(paso).PV_Familia = 0;
    resetAndRecheck(ctx, paso);
}

void sectionChosen(AppContext &ctx, int paso, int Index)
{
    shell::Form1 &f = *ctx.form1;
    const WallPage p = page(f, paso);
    if (pickedAgain(ctx, p.section(Index)))
        return;
    for (int i = 1; i <= 5; ++i)
        if (i != Index && p.section(i).value() != 2)
            p.section(i).setValue(0);
    f.PasoActual = paso;
    resetFrom(ctx, paso + 1, false);
    f.PasoActual = paso;
    chooser::AccesoANivel2(ctx);
    f.PasoSiguiente.setEnabled(false);
}

} // namespace

void Paso07_Image01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso07_Picture01.setVisible(false);
    f.PasoActual = 7;
    wizard::ControlDePaso(ctx, 7);
    query(ctx, 7, 4);
    layout::VistaDePaso(ctx);
}

void wireSeparatingWalls(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso07_Image01.onClick = [&ctx] { Paso07_Image01_Click(ctx); };
    for (int paso : {7, 8, 10, 11}) {
        const WallPage p = page(f, paso);
        for (int i : {0, 1})
            p.answer(i).onClick = [&ctx, paso, i] { answered(ctx, paso, i); };
        NumberStep depth;
        depth.first = paso + 1;
        depth.ownLoss = [&ctx, paso] { return takenFromTab(ctx, paso, 0, Chosen); };
        // Depths of one class offer the same sections: 3 m retyped as 3,2 m keeps the one picked.
        depth.sameEffect = [](const QString &held, const QString &edited) {
            return held.isEmpty() == edited.isEmpty() && depthClass(held) == depthClass(edited);
        };
        depth.follow = [&ctx, paso] { depthFollowed(ctx, paso); };
        depth.apply = [&ctx, paso] { depthChanged(ctx, paso); };
        wireNumberBox(ctx, p.depth, std::move(depth));
        p.section.forEach([&ctx, paso](int i, ui::ImageOption &button) {
            button.onClick = [&ctx, paso, i] { sectionChosen(ctx, paso, i); };
        });
    }
}

void startupSeparatingWall(AppContext &ctx, int paso)
{
    shell::Form1 &f = *ctx.form1;
    const WallPage p = page(f, paso);
    pageTitle(ctx, p.title);
    if (paso == 7) {
        f.Paso07_Picture01.setBackColor(qRgb(240, 240, 240)); // the system's button face
        for (int i : {0, 1}) {
            f.Paso07_Label02(i).setCaption(QString());
            f.Paso07_Label02(i).setAlignment(ui::AlignCenter);
        }
    }
    p.frame01.setBorderStyle(0);
    p.frame02.setBorderStyle(0);
    p.section(1).setValue(2);
    p.section(1).setVisible(false);
    p.depth.setText(QString());
    for (ui::Control *c : std::initializer_list<ui::Control *>{&p.question, &p.answer(0), &p.answer(1), &p.depthLabel,
                                                               &p.depth, &p.heading})
        pageText(ctx, *c);
}

} // namespace steps
