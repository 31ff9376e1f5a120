#include "wizard/wizard.h"

#include "layout/layout.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

namespace wizard {

namespace {

// Least behaviour until the module is built: the step buttons page through the cover
// pictures and the project-data form.
void nextOnCover(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (!f.Fr_Datos.visible())
        return;
    if (f.DatosPort_Picture01.visible()) {
        if (f.ImagenPortada < 3)
            ++f.ImagenPortada;
        else
            f.DatosPort_Picture01.setVisible(false);
        shell::DatosPort_Image01_Click(ctx, 0);
        return;
    }
    shell::Datos_Aceptar_Click(ctx);
    f.PasoActual = 0;
    ControlDePaso(ctx, 0);
}

void previousOnCover(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.PasoSiguiente.setEnabled(true);
    if (f.Fr_Datos.visible()) {
        if (f.DatosPort_Picture01.visible()) {
            if (f.ImagenPortada > 0) {
                --f.ImagenPortada;
            } else {
                f.Banner.sendToBack();
                f.PasoAnterior.setEnabled(false);
            }
        } else {
            f.DatosPort_Picture01.setVisible(true);
            f.ImagenPortada = 3;
        }
        shell::DatosPort_Image01_Click(ctx, 0);
        return;
    }
    if (f.FramePaso(0).visible())
        f.Fr_Datos.setVisible(true);
}

} // namespace

// Least behaviour until the module is built.
void wire(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Menu_Pasos.forEach([&ctx](int i, ui::OptionButton &entry) { entry.onClick = [&ctx, i] { Menu_Pasos_Click(ctx, i); }; });
    f.PasoSiguiente.onClick = [&ctx] { nextOnCover(ctx); };
    f.PasoAnterior.onClick = [&ctx] { previousOnCover(ctx); };
}

// Least behaviour until the module is built.
void Menu_Pasos_Click(AppContext &ctx, int Index)
{
    shell::Form1 &f = *ctx.form1;
    f.FramePaso.forEach([](int, ui::Frame &page) { page.setVisible(false); });
    f.FramePaso(Index).setVisible(true);
    const int paso = Index == 18 ? 20 : Index;
    ControlDePaso(ctx, paso);
    f.PasoActual = paso;
    f.Paso04_Picture_Ados.setVisible(false);
    layout::VistaDePaso(ctx);
}

// Least behaviour until the module is built.
void ControlDePaso(AppContext &, int)
{
}

} // namespace wizard
