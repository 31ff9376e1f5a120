// The handlers of the partition pages, wired onto the chooser window's controls.

#include "chooser/chooser.h"
#include "chooser/partitionpages.h"
#include "chooser/partitionwallpage.h"

#include "shell/context.h"

namespace chooser {

// Connects control events to handler functions. The lambdas keep ctx by reference, so it has to
// outlive the controls, and they copy the step, tab and combo numbers because the loop variables
// are gone when an event arrives.
void wirePartitionPages(AppContext &ctx)
{
    Form3 &f = *ctx.form3;

    for (int paso : {7, 8, 10, 11}) {
        // This WallPage is a local used to reach the controls. The lambdas do not capture it; they
        // pass the step number instead.
        WallPage p = wallPage(ctx, paso);
        for (int c = 1; c <= 3; ++c) {
            ui::ComboBox &combo = *p.Combo[std::size_t(c)];
            combo.onChange = [&ctx, paso, c] { wallLeafChange(ctx, paso, c); };
            combo.onClick = ui::onNewChoice(combo, [&ctx, paso, c] { wallLeafClick(ctx, paso, c); });
        }
        // Level 0 is the minimum, 1 the medium and 2 the maximum, the order in which wallPage
        // lists the buttons.
        for (int k = 0; k <= 2; ++k)
            p.Level[std::size_t(k)]->onClick = [&ctx, paso, k] { wallLevelClick(ctx, paso, k); };
        // Null on steps 8 and 11, which have no shared-wall question.
        if (p.R1)
            p.R1->forEach([&ctx, paso](int, ui::OptionButton &answer) {
                answer.onClick = [&ctx, paso] { wallAnswerClick(ctx, paso); };
            });
    }

    f.Paso13_PV_Combo03.onChange = [&ctx] { Paso13_PV_Combo03_Change(ctx); };
    f.Paso13_PV_Combo03.onClick = ui::onNewChoice(f.Paso13_PV_Combo03, [&ctx] { Paso13_PV_Combo03_Click(ctx); });
    f.Paso13_PV_Opt_min.onClick = [&ctx] { Paso13_LevelClick(ctx, 0); };
    f.Paso13_PV_Opt_med.onClick = [&ctx] { Paso13_LevelClick(ctx, 1); };
    f.Paso13_PV_Opt_max.onClick = [&ctx] { Paso13_LevelClick(ctx, 2); };

    // Goes through the indices that exist rather than a fixed range. Capturing f by reference is
    // sound after this function returns, since f refers to the window itself and not to a local
    // object.
    for (int t : f.Frame_Paso17b_A.indices()) {
        // The wall type already chosen keeps the page as it is.
        f.Frame_Paso17b_Opciones1(t).onClick = [&ctx, &f, t] {
            if (!f.Frame_Paso17b_Opciones1(t).reclicked())
                Paso17b_WallTypeClick(ctx, t, 4);
        };
        f.Frame_Paso17b_Opciones2(t).onClick = [&ctx, &f, t] {
            if (!f.Frame_Paso17b_Opciones2(t).reclicked())
                Paso17b_WallTypeClick(ctx, t, 5);
        };
        // The array is 0-based while the handlers count combos from 1, so c = 3 takes combos[2],
        // which is Paso17b_Combo03.
        const std::array<ui::ComboBox *, 3> combos{&f.Paso17b_Combo01(t), &f.Paso17b_Combo02(t), &f.Paso17b_Combo03(t)};
        for (int c = 1; c <= 3; ++c) {
            ui::ComboBox &combo = *combos[std::size_t(c - 1)];
            combo.onChange = [&ctx, t, c] { Paso17b_LeafChange(ctx, t, c); };
            combo.onClick = ui::onNewChoice(combo, [&ctx, t, c] { Paso17b_LeafClick(ctx, t, c); });
        }
        f.Paso17b_PV_Opt_min(t).onClick = [&ctx, t] { Paso17b_LevelClick(ctx, t, 0); };
        f.Paso17b_PV_Opt_med(t).onClick = [&ctx, t] { Paso17b_LevelClick(ctx, t, 1); };
        f.Paso17b_PV_Opt_max(t).onClick = [&ctx, t] { Paso17b_LevelClick(ctx, t, 2); };
        f.Frame_Paso17b_Combo1(t).onClick = ui::onNewChoice(f.Frame_Paso17b_Combo1(t), [&ctx, t] { Frame_Paso17b_Combo1_Click(ctx, t); });
        f.Frame_Paso17b_Combo1(t).onChange = [&ctx, t] { Frame_Paso17b_Combo1_Change(ctx, t); };
    }
}

} // namespace chooser
