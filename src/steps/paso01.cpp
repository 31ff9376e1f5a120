// Step 1: the building type, four image option buttons kept exclusive by the page.

#include "steps/pages.h"
#include "steps/steps.h"

#include "shell/context.h"
#include "shell/form1.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

// Clears the other buttons before the reset and the re-check, so that ControlDePaso finds a single
// choice. With k = 2 the loop sets buttons 0, 1 and 3 to 0, except one whose value is 2, which
// keeps it.
void Paso01_Option01_Click(AppContext &ctx, int k)
{
    shell::Form1 &f = *ctx.form1;
    if (f.Paso01_Option01(k).reclicked())
        return; // the building type already chosen: nothing changes
    for (int i = 0; i <= 3; ++i)
        if (i != k && f.Paso01_Option01(i).value() != 2)
            f.Paso01_Option01(i).setValue(0);
    // The later steps are cleared only while the page is on screen; the re-check below runs either
    // way.
    if (f.FramePaso(1).visible())
        resetFrom(ctx, 2, true);
    f.PasoActual = 1;
    wizard::ControlDePaso(ctx, 1);
}

// k indexes hover directly, so its texts must stay in the order of the buttons, 0 to 3.
void Paso01_Option01_MouseMove(AppContext &ctx, int k)
{
    static const char16_t *const hover[] = {
        u"Edificio en altura.\r\nRecintos colindantes verticalmente de distinto usuario",
        u"Vivienda unifamiliar adosada que comparta\r\nestructura horizontal con otras viviendas.\r\nRecintos colindantes verticalmente del mismo usuario",
        u"Vivienda unifamiliar adosada que no comparta\r\nestructura horizontal con otras viviendas.\r\nRecintos colindantes verticalmente del mismo usuario",
        u"Vivienda unifamiliar aislada.\r\nRecintos colindantes\r\nverticalmente del mismo usuario"};
    shell::Form1 &f = *ctx.form1;
    const ui::ImageOption &button = f.Paso01_Option01(k);
    const ui::Control &page = *button.container();
    f.Texto_Flotante = QString::fromUtf16(hover[k]);
    // The button's position counts from its container, so the page's offset is added: a page top
    // of 40, a button top of 100 and a height of 60 put the text at 200, just under the button.
    f.Flotante_X = page.left() + button.left();
    f.Flotante_Y = page.top() + button.top() + button.height();
}

} // namespace

// k is captured by value because the handlers run after forEach has ended; ctx is captured by
// reference and must outlive the buttons.
void wirePaso01(AppContext &ctx)
{
    ctx.form1->Paso01_Option01.forEach([&ctx](int k, ui::ImageOption &button) {
        button.onClick = [&ctx, k] { Paso01_Option01_Click(ctx, k); };
        button.onMouseMove = [&ctx, k](int, int, double, double) { Paso01_Option01_MouseMove(ctx, k); };
        button.onMouseLeave = [&ctx] { ctx.form1->Texto_Flotante.clear(); };
    });
}

void startupPaso01(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    pageTitle(ctx, f.TitPaso(1));
    f.TitPaso(22).setFont(ui::Font{u"verdana"_s, 7.5});
    f.TitPaso(22).setForeColor(f.ColorLetra2);
}

} // namespace steps
