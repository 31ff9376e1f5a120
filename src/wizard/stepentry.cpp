// Entering a step through the step menu, the menu's hover texts, and the wiring of the menu and
// the step buttons.

#include "wizard/wizard.h"

#include "layout/layout.h"
#include "queries/queries.h"
#include "queries/trace.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "steps/steps.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace wizard {

namespace {

// The notice of the element pages while none of their tabs is answered.
void noticeWhenUnanswered(AppContext &ctx, int Index)
{
    shell::Form1 &f = *ctx.form1;
    // True as soon as one of the five tabs has either answer selected, so a single answered tab
    // silences the notice.
    const auto answered = [](const auto &yes, const auto &no) {
        for (int tab = 1; tab <= 5; ++tab)
            if (yes(tab).value() || no(tab).value())
                return true;
        return false;
    };
    // Only the roof, party-wall and ground-wall pages have a notice; for other entries nothing is
    // shown.
    switch (Index) {
    case 3:
        if (!answered(f.Paso03_Option04, f.Paso03_Option05))
            shell::showNotice(ctx, u"Si usted tiene varias cubiertas diferentes cumplimente una pestaña por cada tipo de cubierta"_s);
        break;
    case 4:
        if (!answered(f.Paso04_Option01, f.Paso04_Option02))
            shell::showNotice(ctx, u"Si usted tiene varias medianerías diferentes cumplimente una pestaña por cada tipo de medianería"_s);
        break;
    case 5:
        if (!answered(f.Paso05_Option01, f.Paso05_Option02))
            shell::showNotice(ctx, u"Si usted tiene varios muros en contacto con el terreno diferentes cumplimente una pestaña por cada tipo de muro"_s);
        break;
    default: break;
    }
}

} // namespace

// The handlers keep a reference to ctx, which must therefore outlive the form's controls; the
// index is copied into each handler.
void wire(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Menu_Pasos.forEach([&ctx](int i, ui::OptionButton &entry) {
        entry.onClick = [&ctx, i] { Menu_Pasos_Click(ctx, i); };
        entry.onMouseMove = [&ctx, i](int, int, double, double) { Menu_Pasos_MouseMove(ctx, i); };
        entry.onMouseLeave = [&ctx] { ctx.form1->Texto_Flotante.clear(); };
        entry.onGotFocus = [&ctx, i] { Menu_Pasos_GotFocus(ctx, i); };
        // The banner takes the focus from a clicked entry; Tab passes the menu by.
        entry.setTabStop(false);
    });
    f.PasoSiguiente.onClick = [&ctx] { PasoSiguiente_Click(ctx); };
    f.PasoAnterior.onClick = [&ctx] { PasoAnterior_Click(ctx); };
}

// The order matters: the page is visible and PasoActual is set before the step's computations, the
// layout and the notice run, so each of them finds the new step in place.
void Menu_Pasos_Click(AppContext &ctx, int Index)
{
    shell::Form1 &f = *ctx.form1;
    f.FramePaso.forEach([](int, ui::Frame &page) { page.setVisible(false); });
    f.FramePaso(Index).setVisible(true);

    const int paso = Index == 18 ? 20 : Index;
    // During this call PasoActual still names the step left behind; the new step is known only
    // from the argument.
    ControlDePaso(ctx, paso);
    f.PasoActual = paso;

    const bool detached = f.Paso01_Option01(3).value() == 1;
    // The envelope minimum is computed on entering step 7, or step 13 for a detached building. For
    // a detached building, entry 7 computes nothing, and entry 13 computes first and then runs its
    // query.
    const bool firstPartitionStep = (!detached && Index == 7) || (detached && Index == 13);
    if (firstPartitionStep)
        computeLeastFavourable(ctx);
    else if (Index == 15)
        Paso15_Enter(ctx);

    if (Index == 13)
        queries::Consulta_Paso13(ctx);
    else if ((Index == 8 || Index == 11) && ctx.state.separatingWall(Index).PV_Familia == 0)
        steps::offerAnsweredSectionsAgain(ctx, Index); // the wall chosen on the step before may have changed

    f.Paso04_Picture_Ados.setVisible(false);
    // A hover text belongs to a control of the page left behind.
    f.Texto_Flotante.clear();
    layout::VistaDePaso(ctx);
    noticeWhenUnanswered(ctx, Index);

    // With tracing on, each entry appends something: the computation's block where the minimum was
    // just computed, an empty list elsewhere.
    if (f.Debuger)
        queries::appendTrace(Index != 0 && firstPartitionStep ? leastFavourableTrace(ctx) : QStringList());
}

// Entries without a text of their own fall to the default, so 9 gives "Paso 9". The line break
// separates the element code from its description.
QString menuHoverText(int Index)
{
    switch (Index) {
    case 0: return u"Ruido exterior"_s;
    case 1: return u"Tipo de edificio"_s;
    case 2: return u"FC\r\nFachadas del edificio"_s;
    case 3: return u"QB\r\nCubiertas del edificio"_s;
    case 4: return u"ME\r\nMedianerías del edificio"_s;
    case 5: return u"MT\r\nMuros en contacto con el terreno"_s;
    case 6: return u"SA\r\nSuelos en contacto con el aire exterior"_s;
    case 7: return u"PV\r\nSeparadora entre viviendas"_s;
    case 8: return u"PV\r\nSeparadora entre viviendas y zonas comunes"_s;
    case 10: return u"PV\r\nSeparadora entre viviendas bajo cubierta"_s;
    case 11: return u"PV\r\nSeparadora entre viviendas y zonas comunes bajo cubierta"_s;
    case 13: return u"PV\r\nTabiquería"_s;
    case 14: return u"PH\r\nForjados base sin recubrimiento"_s;
    case 15: return u"Recubrimientos de suelo y techo"_s;
    case 18: return u"Recintos de instalaciones o\r\nde actividad"_s;
    case 19: return u"Informe del DB HR\r\ne informe Calmuro"_s;
    default: return u"Paso "_s + QString::number(Index);
    }
}

void Menu_Pasos_GotFocus(AppContext &ctx, int)
{
    shell::Form1 &f = *ctx.form1;
    // The focus moves only to a banner that is enabled and visible; otherwise the entry keeps it.
    if (f.Banner.enabled() && f.Banner.visible())
        f.Banner.setFocus();
}

// Only the text and the position are stored here. The entry must lie in a container, which is
// dereferenced without a test.
void Menu_Pasos_MouseMove(AppContext &ctx, int Index)
{
    shell::Form1 &f = *ctx.form1;
    const ui::OptionButton &entry = f.Menu_Pasos(Index);
    const ui::Control &menu = *entry.container();
    f.Texto_Flotante = menuHoverText(Index);
    // Whole twips, as the panel's position is kept.
    const auto wholeTwips = [](double px) { return std::round(px * 15) / 15; };
    // The entry's place is relative to the menu, so the menu's own offset is added. The panel
    // starts at the entry's right edge with its bottom at the entry's top. At 15 twips a pixel,
    // 10.04 px is 150.6 twips, rounded to 151, or about 10.07 px.
    f.Flotante_X = wholeTwips(menu.left() + entry.left() + entry.width());
    f.Flotante_Y = wholeTwips(menu.top() + entry.top() - f.ToolTip.height());
}

} // namespace wizard
