// The start-up blocks of the step pages, and the wiring of their handlers.

#include "steps/pages.h"
#include "steps/steps.h"

#include "shell/context.h"
#include "shell/form1.h"
#include "wizard/wizard.h"

namespace steps {

void wire(AppContext &ctx)
{
    wirePaso00(ctx);
    wirePaso01(ctx);
    wirePaso02(ctx);
    wirePaso03(ctx);
    wirePaso04(ctx);
    wirePaso05(ctx);
    wirePaso06(ctx);
    wireSeparatingWalls(ctx);
    wirePaso13y14(ctx);
    wirePaso17b(ctx);
    wireClearingQuestions(ctx);
}

void startupBlocks(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    startupPaso00(ctx);
    startupPaso01(ctx);
    startupPaso02(ctx);
    startupPaso03(ctx);
    startupPaso04(ctx);
    startupPaso05(ctx);
    startupPaso06(ctx);
    for (int paso : {7, 8, 10, 11})
        startupSeparatingWall(ctx, paso);
    pageTitle(ctx, f.TitPaso(12)); // the pages not in use keep their designed texts
    startupPaso13(ctx);
    startupPaso14(ctx);
    wizard::Paso15_StartupBlock(ctx);
    pageTitle(ctx, f.TitPaso(16));
    pageTitle(ctx, f.TitPaso(17));
    startupPaso17b(ctx);
}

} // namespace steps
