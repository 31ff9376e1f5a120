// The percentage of openings of a facade or roof tab, as its number box gives it to the step.

#include "steps/pages.h"
#include "steps/steps.h"

#include "chooser/chooser.h"
#include "queries/textnumber.h"
#include "shell/context.h"
#include "shell/form1.h"

#include <utility>

namespace steps {

namespace {

struct OpeningsTab
{
    ui::TextBox &percentage;
    ui::TextBox &window; // the window RA,tr the chooser's accept wrote
    int d2m;
    int ra; // of the accepted solution
};

OpeningsTab openingsTab(AppContext &ctx, int paso, int tab)
{
    shell::Form1 &f = *ctx.form1;
    const std::size_t t = std::size_t(tab);
    if (paso == 2)
        return {f.Paso02_Text01(tab), f.Paso02_Text02(tab), ctx.req.Paso02_D2m_nT_Atr[t], ctx.state.Paso02_FC_RA[t]};
    return {f.Paso03_Text01(tab), f.Paso03_Text02(tab), ctx.req.Paso03_D2m_nT_Atr[t], ctx.state.Paso03_QB_RA[t]};
}

bool withOpenings(const QString &percentage)
{
    return queries::leadingNumber(percentage) > 0;
}

} // namespace

NumberStep openingsStep(AppContext &ctx, int paso, int tab, std::function<void()> apply)
{
    NumberStep step;
    step.first = paso + 1;
    step.ownLoss = [&ctx, paso, tab] { return takenFromTab(ctx, paso, tab, Chosen); };
    step.apply = std::move(apply);
    step.appliesCodeChanges = false;
    // The types offered (the minimum RA) depend only on whether there are openings at all; the
    // window RA,tr of an accepted choice on the band of the percentage, and it follows the box.
    step.sameEffect = [&ctx, paso, tab](const QString &held, const QString &edited) {
        if (held.isEmpty() || edited.isEmpty() || withOpenings(held) != withOpenings(edited))
            return false;
        const OpeningsTab t = openingsTab(ctx, paso, tab);
        return t.window.text().isEmpty()
               || !chooser::requiredWindowRatr(t.d2m, t.ra, queries::leadingNumber(edited)).isEmpty();
    };
    step.follow = [&ctx, paso, tab] {
        const OpeningsTab t = openingsTab(ctx, paso, tab);
        if (!t.window.text().isEmpty())
            chooser::RHuecos(t.d2m, t.ra, t.percentage, t.window);
    };
    return step;
}

} // namespace steps
