// The completeness check of a step: enables the next-step button and the next step's menu
// entry once the step is complete, and writes the skip flags of the building types. An element a
// step asks for counts only with a solution accepted in the chooser.

#include "wizard/wizard.h"

#include "chooser/chooser.h"
#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "searches/searchresults.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "steps/numericinput.h"
#include "steps/steps.h"

#include <array>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace wizard {

namespace {

using Options = ui::ControlArray<ui::OptionButton>;
using TypeButtons = ui::ControlArray<ui::ImageOption>;

// Whether any tab 1..5 of an element page has either answer selected.
bool anyTabAnswered(const Options &yes, const Options &no)
{
    for (int tab = 1; tab <= 5; ++tab)
        if (yes(tab).value() || no(tab).value())
            return true;
    return false;
}

// The type picked on a tab: the number (from 1) of its button at 1, 0 for none.
template<std::size_t N>
int pickedType(const std::array<TypeButtons *, N> &buttons, int tab)
{
    for (std::size_t i = 0; i < N; ++i)
        if ((*buttons[i])(tab).value() == 1)
            return int(i) + 1;
    return 0;
}

// The element of a tab (0 for a step without tabs) has a solution: its type is picked and the
// chooser's page was accepted for that type.
bool solved(AppContext &ctx, int paso, int tab, int picked)
{
    return picked != 0 && chooser::acceptedType(ctx, paso, tab) == picked;
}

// Every tab answered yes (and not no) has a solution; the page must be on screen.
template<std::size_t N>
bool everyYesTabSolved(AppContext &ctx, int paso, const Options &yes, const Options &no,
                       const std::array<TypeButtons *, N> &buttons)
{
    bool complete = true;
    for (int tab = 1; tab <= 5; ++tab) {
        if (yes(tab).value() && !no(tab).value() && !solved(ctx, paso, tab, pickedType(buttons, tab)))
            complete = false;
        desktop::yield();
    }
    return complete && ctx.form1->FramePaso(paso).visible();
}

// The index of the element first..last of a button array at 1, if any; yields per button when
// asked.
std::optional<int> indexAtOne(const TypeButtons &buttons, int first, int last, bool yieldEach)
{
    std::optional<int> found;
    for (int i = first; i <= last; ++i) {
        if (buttons(i).value() == 1 && !found)
            found = i;
        if (yieldEach)
            desktop::yield();
    }
    return found;
}

bool oneAtOne(const TypeButtons &buttons, int first, int last, bool yieldEach)
{
    return indexAtOne(buttons, first, last, yieldEach).has_value();
}

// A separating wall's section has a solution accepted in the chooser.
bool sectionSolved(AppContext &ctx, int paso, const TypeButtons &sections, bool yieldEach)
{
    return solved(ctx, paso, 0, indexAtOne(sections, 1, 5, yieldEach).value_or(0));
}

// The protected-room question of a separating-wall step is answered: "No", or "Si" with the
// room's depth held.
bool wallQuestionAnswered(const AppContext &ctx, const shell::WallPage &page)
{
    return page.answer(1).value() || (page.answer(0).value() && !ctx.numbers.held(page.paso).isEmpty());
}

void setFlags(SkipFlags *flags, std::initializer_list<int> steps, bool value)
{
    if (!flags)
        return;
    for (int k : steps)
        (*flags)[std::size_t(k)] = value;
}

// A room is complete only with its covering combination: configuration A with its page accepted
// in the chooser (for the wall answered), B, C and D with a row their search found.
bool step17bComplete(AppContext &ctx)
{
    const shell::Form1 &f = *ctx.form1;
    const SearchResults &found = ctx.search;
    bool complete = true;
    for (int k = 1; k <= 5; ++k) {
        const std::size_t i = std::size_t(k);
        const bool anyConfiguration = f.Paso17b_RI1(k).value() == 1 || f.Paso17b_RI2(k).value() == 1
                                      || f.Paso17b_RI3(k).value() == 1 || f.Paso17b_RI4(k).value() == 1;
        if (f.Paso17b_Label02(k).visible() && f.Paso17b_Option01(k).value() && !anyConfiguration)
            complete = false;
        const bool wallAnswered = f.Paso17b_Option03(k).value() || f.Paso17b_Option04(k).value();
        const bool roofAnswered = f.Paso17b_Option05(k).value() || f.Paso17b_Option06(k).value();
        if (f.Paso17b_RI2(k).value() == 1) {
            if (!wallAnswered || !found.RI_Vert_Hallado.at(i))
                complete = false;
        } else if (f.Paso17b_RI1(k).value() == 1) {
            if (!wallAnswered || (f.Paso17b_Frame03(k).visible() && !roofAnswered)
                || !solved(ctx, 20, k, f.Paso17b_Option03(k).value() ? 1 : 2))
                complete = false;
        } else if (f.Paso17b_RI3(k).value() == 1 || f.Paso17b_RI4(k).value() == 1) {
            if (!found.RI_Diag_Hallado.at(i))
                complete = false;
        }
        desktop::yield();
    }
    return complete;
}

} // namespace

void ControlDePaso(AppContext &ctx, int Paso)
{
    shell::Form1 &f = *ctx.form1;

    // A number the step refuses waits in its box for a correction: the step is not complete, and
    // what its answers unlocked stays as it was, the step view keeping the user on the step.
    if (ctx.numbers.refuses(Paso)) {
        f.PasoSiguiente.setEnabled(false);
        layout::VistaDePaso(ctx);
        return;
    }

    // An element page (steps 3 to 6) with no tab answered stops here.
    if (Paso >= 3 && Paso <= 6) {
        const std::array<std::pair<const Options *, const Options *>, 4> answers{{
            {&f.Paso03_Option04, &f.Paso03_Option05},
            {&f.Paso04_Option01, &f.Paso04_Option02},
            {&f.Paso05_Option01, &f.Paso05_Option02},
            {&f.Paso06_Option01, &f.Paso06_Option02},
        }};
        const auto [yes, no] = answers[std::size_t(Paso - 3)];
        if (!anyTabAnswered(*yes, *no)) {
            f.PasoSiguiente.setEnabled(false);
            return;
        }
    }

    f.PasoSiguiente.setEnabled(false);
    const int tipo = steps::TipoEdificio(f);
    const bool roofValue = f.RA_Cub_Desf < shell::noEnvelopeElement;
    SkipFlags *const enAltura = &f.SaltarPaso_EnAltura;
    SkipFlags *const adosado = &f.SaltarPaso_Adosado;
    SkipFlags *const adosadosIndep = &f.SaltarPaso_AdosadosIndep;
    SkipFlags *const aislado = &f.SaltarPaso_Aislado;

    bool back = true;
    int next = -1; // the menu entry that a complete step enables; -1 for none
    switch (Paso) {
    case 0: {
        const bool answered = (f.Paso00_Option01(0).value() && steps::holdsNumber(ctx.numbers.held(0)))
                              || (f.Paso00_Option01(1).value() && f.Paso00_combo01.text() != u"Seleccione el tipo de área acústica"_s);
        if (answered && ctx.req.noiseBeyondCatalogue.isEmpty()) {
            f.PasoSiguiente.setEnabled(true);
            f.Menu_Pasos(1).setEnabled(true);
        }
        if (!f.Paso00_Option02(0).value() && !f.Paso00_Option02(1).value()) {
            f.PasoSiguiente.setEnabled(false);
            f.Menu_Pasos(1).setEnabled(false);
        }
        break;
    }
    case 1:
        if (tipo >= 0)
            next = 2;
        break;
    case 2: {
        f.Menu_Pasos(3).setEnabled(false);
        bool anyYes = false;
        for (int tab = 1; tab <= 10; ++tab) {
            if (f.Paso02_OptionA(tab).value())
                anyYes = true;
            desktop::yield();
        }
        bool everyValue = true;
        for (int tab = 1; tab <= 10; ++tab) {
            if (f.Paso02_OptionA(tab).value()
                && (f.Paso02_Text02(tab).text().isEmpty() || !solved(ctx, 2, tab, pickedType(steps::facadeTypes(f), tab))))
                everyValue = false;
            desktop::yield();
        }
        if (!f.Paso02_Picture01.visible() && anyYes && everyValue && f.FramePaso(2).visible())
            next = 3;
        break;
    }
    case 3: {
        f.Menu_Pasos(4).setEnabled(false);
        if (tipo == 3)
            f.SaltarPaso_Aislado[4] = true;
        bool complete = true;
        for (int tab = 1; tab <= 5; ++tab) {
            if (f.Paso03_Option04(tab).value() && !f.Paso03_Option05(tab).value()
                && (f.Paso03_Text02(tab).text().isEmpty() || !solved(ctx, 3, tab, pickedType(steps::roofTypes(f), tab))))
                complete = false;
            desktop::yield();
        }
        if (complete && f.FramePaso(3).visible())
            next = tipo == 3 ? 5 : 4;
        break;
    }
    case 4:
        if (everyYesTabSolved(ctx, 4, f.Paso04_Option01, f.Paso04_Option02, steps::partyWallTypes(f)))
            next = 5;
        break;
    case 5:
        if (everyYesTabSolved(ctx, 5, f.Paso05_Option01, f.Paso05_Option02, steps::groundWallTypes(f)))
            next = 6;
        break;
    case 6: {
        const std::array<TypeButtons *, 1> floorTypes{&f.Paso06_ST1};
        if (everyYesTabSolved(ctx, 6, f.Paso06_Option01, f.Paso06_Option02, floorTypes)) {
            if (tipo >= 0 && tipo <= 2) {
                next = 7;
            } else if (tipo == 3) {
                setFlags(aislado, {7, 12}, true);
                next = 13;
            }
        }
        break;
    }
    case 7: {
        f.Menu_Pasos(8).setEnabled(false);
        if (!f.FramePaso(7).visible())
            break;
        setFlags(adosado, {8, 9, 10, 11, 12}, false);
        if (f.Paso07_Picture01.visible())
            break;
        const shell::WallPage page = shell::wallPage(f, 7);
        if (!wallQuestionAnswered(ctx, page) || !sectionSolved(ctx, 7, page.sections, false))
            break;
        // Building type 2 has its question hidden and answered "No".
        if (tipo == 1 && !roofValue) {
            setFlags(adosado, {8, 9, 10, 11, 12}, true);
            next = 13;
        } else if (tipo == 1) {
            setFlags(adosado, {8, 9}, true);
            next = 10;
        } else if (tipo == 2 && page.answer(1).value() && !roofValue) {
            setFlags(adosadosIndep, {8, 9, 10, 11, 12}, true);
            next = 13;
        } else if (tipo == 2 && page.answer(1).value()) {
            setFlags(adosadosIndep, {8, 9}, true);
            setFlags(adosadosIndep, {10}, false);
            next = 10;
        } else {
            next = 8;
        }
        break;
    }
    case 8: {
        (*enAltura)[9] = true;
        f.Menu_Pasos(10).setEnabled(false);
        const shell::WallPage page = shell::wallPage(f, 8);
        if (f.FramePaso(8).visible() && wallQuestionAnswered(ctx, page) && sectionSolved(ctx, 8, page.sections, false)) {
            if (!roofValue) {
                setFlags(enAltura, {10, 11, 12}, true);
                next = 13;
            } else {
                setFlags(enAltura, {10, 11}, false);
                next = 10;
            }
        }
        break;
    }
    case 9: back = false; break;
    case 10: {
        f.Menu_Pasos(11).setEnabled(false);
        const shell::WallPage page = shell::wallPage(f, 10);
        const bool picked = sectionSolved(ctx, 10, page.sections, true);
        if (f.FramePaso(10).visible() && wallQuestionAnswered(ctx, page) && picked) {
            if (tipo == 0) {
                next = 11;
            } else if (tipo == 1) {
                setFlags(adosado, {11, 12}, true);
                next = 13;
            } else if (tipo == 2) {
                setFlags(adosadosIndep, {11, 12}, true);
                next = 13;
            }
        }
        break;
    }
    case 11: {
        (*enAltura)[12] = true;
        f.Menu_Pasos(13).setEnabled(false);
        const shell::WallPage page = shell::wallPage(f, 11);
        const bool picked = sectionSolved(ctx, 11, page.sections, true);
        if (f.FramePaso(11).visible() && wallQuestionAnswered(ctx, page) && picked)
            next = 13;
        break;
    }
    case 12:
        if (oneAtOne(f.Paso12_Option01, 0, 2, true))
            next = 13;
        break;
    case 13: {
        f.Menu_Pasos(14).setEnabled(false);
        const bool picked = sectionSolved(ctx, 13, f.Paso13_Option01, true);
        if (f.FramePaso(13).visible() && picked)
            next = 14;
        break;
    }
    case 14:
        // The section alone is not the slab: later searches key on the slab accepted in the chooser.
        if (oneAtOne(f.Paso14_Option01, 0, 0, true) && chooser::acceptedType(ctx, 14, 0) != 0) {
            if (tipo == 0 || tipo == 1) {
                next = 15;
            } else if (tipo == 2) {
                setFlags(adosadosIndep, {15, 17}, true);
                next = 18;
            } else if (tipo == 3) {
                setFlags(aislado, {15, 17}, true);
                next = 18;
            }
        }
        break;
    case 15:
        (*enAltura)[16] = true;
        (*adosado)[16] = true;
        next = 18;
        break;
    case 16:
        if (oneAtOne(f.Paso16_Option01, 0, 9, false))
            next = 17;
        break;
    case 17:
        if (oneAtOne(f.Paso17_Option01, 0, 9, true))
            next = 18;
        break;
    case 20:
        if (f.Paso17b_Picture01.visible()) {
            f.Menu_Pasos(19).setEnabled(false);
            break;
        }
        {
            const bool complete = step17bComplete(ctx);
            f.Menu_Pasos(19).setEnabled(false);
            if (complete && f.FramePaso(18).visible())
                next = 19;
        }
        break;
    case 18: back = false; break;
    default: break; // 19: never complete
    }

    if (next >= 0) {
        f.PasoSiguiente.setEnabled(true);
        f.Menu_Pasos(next).setEnabled(true);
    }
    if (back)
        f.PasoAnterior.setEnabled(true);
    layout::VistaDePaso(ctx);
}

} // namespace wizard
