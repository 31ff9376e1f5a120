#include "layout/layout.h"

#include "chooser/chooser.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

namespace layout {

// Least behaviour until the module is built.
void wire(AppContext &ctx)
{
    ctx.form1->onResize = [&ctx] { Form_Resize(ctx); };
}

// Least behaviour until the module is built: the window frame and the step menu, then the
// help and chooser windows.
void Form_Resize(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (f.MargenIz >= 39)
        return;
    f.MargenIz = 39;
    if (f.width() != 800)
        f.setWidth(800);
    if (f.height() != 522)
        f.setHeight(522);

    f.FramePaso.forEach([&f](int, ui::Frame &page) {
        page.setBorderStyle(0);
        page.move(0, 70, f.width() - 100 / 15.0, (f.height() - 1700 / 15.0) - (70 - 600 / 15.0));
    });
    const double count = f.Menu_Pasos.count();
    for (int i = 0; i <= 19; ++i) {
        ui::OptionButton &entry = f.Menu_Pasos(i);
        entry.setWidth(f.FrameMenu.width() / (count - 4));
        entry.setHeight(f.FrameMenu.height());
        if (i == 9 || i == 12 || i == 16 || i == 17)
            entry.setTop(10000 / 15.0);
        if (i >= 1) {
            const int previous = i == 10 ? 8 : i == 13 ? 11 : i == 18 ? 15 : i - 1;
            entry.setLeft(f.Menu_Pasos(previous).left() + f.Menu_Pasos(previous).width());
        }
    }

    shell::loadForm2(ctx);
    chooser::loadForm3(ctx);
}

// Least behaviour until the module is built.
void VistaDePaso(AppContext &ctx)
{
    chooser::AccesoANivel2(ctx);
}

} // namespace layout
