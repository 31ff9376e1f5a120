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
#include "shell/wallpage.h"
#include "steps/numericinput.h"
#include "wizard/wizard.h"

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

void setSections(const shell::WallPage &p, int from, int value, bool keepDisabled)
{
    for (int i = from; i <= 5; ++i)
        if (!keepDisabled || p.sections(i).value() != 2)
            p.sections(i).setValue(value);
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

void depthChanged(AppContext &ctx, int paso)
{
    wizard::judgeNumber(ctx, paso);
    offerAnsweredSections(ctx, paso);
    // The query refilled the requirement lists: the chooser builds its page afresh.
    ctx.state.separatingWall(paso).PV_Familia = 0;
    resetAndRecheck(ctx, paso);
}

// A depth retyped within its class offers the same sections: the one picked stays, and only the
// notes, which quote the depth, are written again.
void depthFollowed(AppContext &ctx, int paso)
{
    offerAnsweredSectionsAgain(ctx, paso);
    layout::VistaDePaso(ctx);
}

void answered(AppContext &ctx, int paso, int Index)
{
    const shell::WallPage p = shell::wallPage(*ctx.form1, paso);
    if (Index == 0) {
        p.depthFrame.setVisible(true);
        setSections(p, 1, 2, true);
        queries::depthWanted(ctx, paso); // the sections wait for the depth
    } else {
        p.depth.setText(QString());
        if (paso == 7)
            setSections(p, 1, 0, true);
        p.depthFrame.setVisible(false);
        queries::consultWallStep(ctx, paso, 4);
    }
    p.picture.setVisible(true);
    p.heading.setVisible(true);
    ctx.state.separatingWall(paso).PV_Familia = 0;
    wizard::judgeNumber(ctx, paso);
    resetAndRecheck(ctx, paso);
}

void sectionChosen(AppContext &ctx, int paso, int Index)
{
    shell::Form1 &f = *ctx.form1;
    const shell::WallPage p = shell::wallPage(f, paso);
    if (!newPick(ctx, p.sections(Index), paso, 0))
        return;
    for (int i = 1; i <= 5; ++i)
        if (i != Index && p.sections(i).value() != 2)
            p.sections(i).setValue(0);
    f.PasoActual = paso;
    resetFrom(ctx, paso + 1, false);
    f.PasoActual = paso;
    chooser::AccesoANivel2(ctx);
    checkPicked(ctx, paso);
}

} // namespace

void offerAnsweredSections(AppContext &ctx, int paso)
{
    const int clase = answeredClass(ctx, paso);
    if (clase > 0) {
        queries::consultWallStep(ctx, paso, clase);
    } else {
        // No depth, or below 2.5 m: no section can be offered.
        setSections(shell::wallPage(*ctx.form1, paso), 2, 2, false);
        queries::depthWanted(ctx, paso);
    }
}

void offerAnsweredSectionsAgain(AppContext &ctx, int paso)
{
    const shell::WallPage p = shell::wallPage(*ctx.form1, paso);
    const int picked = p.chosenSection();
    offerAnsweredSections(ctx, paso);
    if (picked > 0 && p.sections(picked).value() == 0)
        p.sections(picked).setValue(1);
}

void Paso07_Image01_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso07_Picture01.setVisible(false);
    f.PasoActual = 7;
    wizard::ControlDePaso(ctx, 7);
    offerAnsweredSections(ctx, 7);
    layout::VistaDePaso(ctx);
}

void wireSeparatingWalls(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Paso07_Image01.onClick = [&ctx] { Paso07_Image01_Click(ctx); };
    for (int paso : {7, 8, 10, 11}) {
        const shell::WallPage p = shell::wallPage(f, paso);
        for (int i : {0, 1})
            p.answer(i).onClick = [&ctx, paso, i] { answered(ctx, paso, i); };
        NumberStep depth;
        depth.paso = paso;
        depth.first = paso + 1;
        depth.ownLoss = [&ctx, paso] { return takenFromTab(ctx, paso, 0, Chosen); };
        // Depths of one class offer the same sections: 3 m retyped as 3,2 m keeps the one picked.
        depth.sameEffect = [](const QString &held, const QString &edited) {
            return held.isEmpty() == edited.isEmpty() && depthClass(held) == depthClass(edited);
        };
        depth.follow = [&ctx, paso] { depthFollowed(ctx, paso); };
        depth.apply = [&ctx, paso] { depthChanged(ctx, paso); };
        // A depth no room has ("0", "35" for 3,5) takes nothing away: the step waits for it to
        // be corrected, keeping what it offers for the depth it holds.
        wireNumberBox(ctx, p.depth, std::move(depth));
        p.sections.forEach([&ctx, paso](int i, ui::ImageOption &button) {
            button.onClick = [&ctx, paso, i] { sectionChosen(ctx, paso, i); };
        });
    }
}

void startupSeparatingWall(AppContext &ctx, int paso)
{
    shell::Form1 &f = *ctx.form1;
    const shell::WallPage p = shell::wallPage(f, paso);
    pageTitle(ctx, p.title);
    if (paso == 7) {
        f.Paso07_Picture01.setBackColor(qRgb(240, 240, 240)); // the system's button face
        for (int i : {0, 1}) {
            f.Paso07_Label02(i).setCaption(QString());
            f.Paso07_Label02(i).setAlignment(ui::AlignCenter);
        }
    }
    p.questionFrame.setBorderStyle(0);
    p.depthFrame.setBorderStyle(0);
    p.sections(1).setValue(2);
    p.sections(1).setVisible(false);
    p.depth.setText(QString());
    for (ui::Control *c : std::initializer_list<ui::Control *>{&p.question, &p.answer(0), &p.answer(1), &p.depthLabel,
                                                               &p.depth, &p.heading})
        pageText(ctx, *c);
}

} // namespace steps
