// The completeness check of a step: enables the next-step button and the next step's menu
// entry once the step is complete, and writes the skip flags of the building types.

#include "wizard/wizard.h"

#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "steps/numericinput.h"
#include "steps/steps.h"

#include <array>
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

template<std::size_t N>
bool anyPicked(const std::array<TypeButtons *, N> &buttons, int tab)
{
    for (const TypeButtons *b : buttons)
        if ((*b)(tab).value() == 1)
            return true;
    return false;
}

// Every tab answered yes (and not no) has a type picked; the page must be on screen.
template<std::size_t N>
bool everyYesTabPicked(const shell::Form1 &f, int frame, const Options &yes, const Options &no,
                       const std::array<TypeButtons *, N> &buttons)
{
    bool complete = true;
    for (int tab = 1; tab <= 5; ++tab) {
        if (yes(tab).value() && !no(tab).value() && !anyPicked(buttons, tab))
            complete = false;
        desktop::yield();
    }
    return complete && f.FramePaso(frame).visible();
}

// One of elements first..last of a button array is at 1; yields per button when asked.
bool oneAtOne(const TypeButtons &buttons, int first, int last, bool yieldEach)
{
    bool found = false;
    for (int i = first; i <= last; ++i) {
        if (buttons(i).value() == 1)
            found = true;
        if (yieldEach)
            desktop::yield();
    }
    return found;
}

void setFlags(SkipFlags *flags, std::initializer_list<int> steps, bool value)
{
    if (!flags)
        return;
    for (int k : steps)
        (*flags)[std::size_t(k)] = value;
}

bool step17bComplete(const shell::Form1 &f)
{
    bool complete = true;
    for (int k = 1; k <= 5; ++k) {
        const bool anyConfiguration = f.Paso17b_RI1(k).value() == 1 || f.Paso17b_RI2(k).value() == 1
                                      || f.Paso17b_RI3(k).value() == 1 || f.Paso17b_RI4(k).value() == 1;
        if (f.Paso17b_Label02(k).visible() && f.Paso17b_Option01(k).value() && !anyConfiguration)
            complete = false;
        const bool wallAnswered = f.Paso17b_Option03(k).value() || f.Paso17b_Option04(k).value();
        const bool roofAnswered = f.Paso17b_Option05(k).value() || f.Paso17b_Option06(k).value();
        if (f.Paso17b_RI2(k).value() == 1) {
            if (!wallAnswered)
                complete = false;
        } else if (f.Paso17b_RI1(k).value() == 1) {
            if (!wallAnswered || (f.Paso17b_Frame03(k).visible() && !roofAnswered))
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
    const bool roofValue = f.RA_Cub_Desf < 10000;
    SkipFlags *const enAltura = &f.SaltarPaso_EnAltura;
    SkipFlags *const adosado = &f.SaltarPaso_Adosado;
    SkipFlags *const adosadosIndep = &f.SaltarPaso_AdosadosIndep;
    SkipFlags *const aislado = &f.SaltarPaso_Aislado;

    bool back = true;
    int next = -1; // the menu entry that a complete step enables; -1 for none
    switch (Paso) {
    case 0: {
        const bool answered = (f.Paso00_Option01(0).value() && steps::holdsNumber(f.Paso00_Text01.text()))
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
            if (f.Paso02_OptionA(tab).value() && f.Paso02_Text02(tab).text().isEmpty())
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
            if (f.Paso03_Option04(tab).value() && !f.Paso03_Option05(tab).value() && f.Paso03_Text02(tab).text().isEmpty())
                complete = false;
            desktop::yield();
        }
        if (complete && f.FramePaso(3).visible())
            next = tipo == 3 ? 5 : 4;
        break;
    }
    case 4:
        if (everyYesTabPicked(f, 4, f.Paso04_Option01, f.Paso04_Option02, steps::partyWallTypes(f)))
            next = 5;
        break;
    case 5:
        if (everyYesTabPicked(f, 5, f.Paso05_Option01, f.Paso05_Option02, steps::groundWallTypes(f)))
            next = 6;
        break;
    case 6: {
        const std::array<TypeButtons *, 1> floorTypes{&f.Paso06_ST1};
        if (everyYesTabPicked(f, 6, f.Paso06_Option01, f.Paso06_Option02, floorTypes)) {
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
        const bool picked = oneAtOne(f.Paso07_Option01, 1, 5, false);
        if (f.Paso07_OptionA(1).value()) {
            if (!picked)
                break;
            if (tipo == 1 && !roofValue) {
                setFlags(adosado, {8, 9, 10, 11, 12}, true);
                next = 13;
            } else if (tipo == 1) {
                setFlags(adosado, {8, 9}, true);
                next = 10;
            } else if (tipo == 2 && !roofValue) {
                setFlags(adosadosIndep, {8, 9, 10, 11, 12}, true);
                next = 13;
            } else if (tipo == 2) {
                setFlags(adosadosIndep, {8, 9}, true);
                setFlags(adosadosIndep, {10}, false);
                next = 10;
            } else {
                next = 8;
            }
        } else if (!f.Paso07_Text01.text().isEmpty()) {
            if (!picked)
                break;
            if (tipo == 1 && !roofValue) {
                setFlags(adosado, {8, 9, 10, 11, 12}, true);
                next = 13;
            } else if (tipo == 1) {
                setFlags(adosado, {8, 9}, true);
                next = 10;
            } else {
                next = 8;
            }
        }
        break;
    }
    case 8:
        (*enAltura)[9] = true;
        f.Menu_Pasos(10).setEnabled(false);
        if (f.FramePaso(8).visible() && oneAtOne(f.Paso08_Option01, 1, 5, false)) {
            if (!roofValue) {
                setFlags(enAltura, {10, 11, 12}, true);
                next = 13;
            } else {
                setFlags(enAltura, {10, 11}, false);
                next = 10;
            }
        }
        break;
    case 9: back = false; break;
    case 10: {
        f.Menu_Pasos(11).setEnabled(false);
        const bool picked = oneAtOne(f.Paso10_Option01, 1, 5, true);
        if (f.FramePaso(10).visible() && picked) {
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
        const bool picked = oneAtOne(f.Paso11_Option01, 1, 5, true);
        if (f.FramePaso(11).visible() && picked)
            next = 13;
        break;
    }
    case 12:
        if (oneAtOne(f.Paso12_Option01, 0, 2, true))
            next = 13;
        break;
    case 13: {
        f.Menu_Pasos(14).setEnabled(false);
        const bool picked = oneAtOne(f.Paso13_Option01, 1, 5, true);
        if (f.FramePaso(13).visible() && picked)
            next = 14;
        break;
    }
    case 14:
        // The section alone is not the slab: the step waits until the chooser has built its page
        // for it and was left with a slab accepted (a page left otherwise remembers no type).
        // Later searches key on the slab chosen there.
        if (oneAtOne(f.Paso14_Option01, 0, 0, true) && ctx.state.Paso14_PH_Familia != 0) {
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
            const bool complete = step17bComplete(f);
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
