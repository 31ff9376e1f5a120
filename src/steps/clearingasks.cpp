// Every control of the step pages whose change clears the later steps, or drops the type picked
// on its own tab, asks first (wizard::askBeforeClearing); "No" drops the change before it is made.
// The number boxes ask once the number is finished (numericinput.cpp).

#include "steps/numericinput.h"
#include "steps/pages.h"
#include "steps/steps.h"

#include "queries/queries.h"
#include "queries/textnumber.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "wizard/wizard.h"

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

template<std::size_t N>
int pickedIndex(const std::array<TypeButtons *, N> &buttons, int tab)
{
    for (std::size_t i = 0; i < N; ++i)
        if ((*buttons[i])(tab).value() == 1)
            return int(i) + 1;
    return 0;
}

void asks(ui::Control &control, AppContext &ctx, int first, int paso = 0, int tab = 0, int what = Chosen)
{
    control.onBeforeUserChange = [&ctx, first, paso, tab, what] {
        return wizard::askBeforeClearing(ctx, first, paso > 0 ? takenFromTab(ctx, paso, tab, what) : wizard::PageLoss{});
    };
}

} // namespace

QString tabName(int paso, int tab)
{
    static const std::map<int, QString> kinds{{2, u"fachada"_s}, {3, u"cubierta"_s}, {4, u"medianería"_s},
                                              {5, u"muro"_s},    {6, u"suelo"_s},    {18, u"recinto"_s}};
    return kinds.at(paso) + u" nº "_s + QString::number(tab);
}

wizard::PageLoss takenFromTab(AppContext &ctx, int paso, int tab, int what)
{
    shell::Form1 &f = *ctx.form1;
    wizard::PageLoss loss;
    const auto add = [&loss](bool named, const QString &text, bool chosen) {
        if (named && !text.isEmpty())
            loss.items.push_back({text, chosen});
    };
    const auto type = [](const QString &prefix, int i) {
        return i > 0 ? u"el tipo "_s + queries::typeCode(prefix, i) + u" elegido"_s : QString();
    };
    // What the chooser gave the type: the window RA,tr, where there are windows.
    const auto window = [](int picked, const ui::TextBox &value) {
        return picked > 0 && !value.text().isEmpty() && value.text() != u"---"_s
                   ? u"el RA,tr de la ventana ("_s + value.text() + u" dBA)"_s
                   : QString();
    };
    // A box of points only (".") holds no number: nothing to name.
    const auto percentage = [](const ui::TextBox &box) {
        return !holdsNumber(box.text())
                   ? QString()
                   : u"el porcentaje de huecos ("_s + queries::numberText(queries::leadingNumber(box.text())) + u" %)"_s;
    };
    switch (paso) {
    case 2: {
        loss.where = u"la "_s + tabName(2, tab);
        const ui::ComboBox &kind = f.Paso02_Combo01(tab);
        add(what & Kind, kind.listIndex() >= 0 ? u"el tipo de fachada «"_s + kind.text() + u"»"_s : QString(), false);
        add(what & Percentage, percentage(f.Paso02_Text01(tab)), false);
        const int picked = pickedIndex(facadeTypes(f), tab);
        add(what & Chosen, type(u"FC"_s, picked), true);
        add(what & Chosen, window(picked, f.Paso02_Text02(tab)), true);
        break;
    }
    case 3: {
        loss.where = u"la "_s + tabName(3, tab);
        add(what & Percentage, percentage(f.Paso03_Text01(tab)), false);
        const int picked = pickedIndex(roofTypes(f), tab);
        add(what & Chosen, type(u"QB"_s, picked), true);
        add(what & Chosen, window(picked, f.Paso03_Text02(tab)), true);
        break;
    }
    case 4:
        loss.where = u"la "_s + tabName(4, tab);
        add(what & Chosen, type(u"ME"_s, pickedIndex(partyWallTypes(f), tab)), true);
        break;
    case 5:
        loss.where = u"el "_s + tabName(5, tab);
        add(what & Chosen, type(u"MT "_s, pickedIndex(groundWallTypes(f), tab)), true);
        break;
    case 6:
        loss.where = u"el "_s + tabName(6, tab);
        add(what & Chosen, type(u"SA"_s, pickedIndex(std::array<TypeButtons *, 1>{&f.Paso06_ST1}, tab)), true);
        break;
    case 18: {
        loss.where = u"el "_s + tabName(18, tab);
        const std::array<TypeButtons *, 4> configurations{&f.Paso17b_RI1, &f.Paso17b_RI2, &f.Paso17b_RI3, &f.Paso17b_RI4};
        const int picked = pickedIndex(configurations, tab);
        add(what & Chosen, picked > 0 ? u"la configuración "_s + QChar(u'A' + picked - 1) + u" elegida"_s : QString(), true);
        break;
    }
    default: {
        loss.where = u"el paso "_s + f.Menu_Pasos(paso).caption();
        loss.link = u"en"_s;
        const shell::WallPage page = shell::wallPage(f, paso);
        // The depth the step holds: one refused in the box was never taken.
        const QString depth = ctx.numbers.held(paso);
        add(what & Depth,
            !holdsNumber(depth) ? QString() : u"la profundidad ("_s + queries::numberText(queries::leadingNumber(depth)) + u" m)"_s,
            false);
        add(what & Chosen, type(u"PV"_s, page.chosenSection()), true);
        break;
    }
    }
    return loss;
}

void wireClearingQuestions(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // Step 0: every answer clears the later steps (the Ld box asks once its number is finished).
    for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso00_Option01(0), &f.Paso00_Option01(1), &f.Paso00_Option02(0),
                                                               &f.Paso00_Option02(1), &f.Paso00_combo01})
        asks(*c, ctx, 1);
    f.Paso01_Option01.forEach([&ctx](int, ui::ImageOption &type) { asks(type, ctx, 2); });

    for (int tab = 1; tab <= 10; ++tab) {
        // The air-chamber groups, like the roofs' kinds and the party walls' sections, only show
        // types: they ask nothing.
        asks(f.Paso02_OptionA(tab), ctx, 3);
        // "No" drops the kind, the percentage and the type picked on the tab; another kind the
        // percentage and the type; a text typed into the kind's list the kind too.
        asks(f.Paso02_OptionB(tab), ctx, 3, 2, tab, Kind | Percentage | Chosen);
        ui::ComboBox &kind = f.Paso02_Combo01(tab);
        kind.onBeforeUserChange = [&ctx, &kind, tab] {
            const int what = kind.picking() ? Percentage | Chosen : Kind | Percentage | Chosen;
            return wizard::askBeforeClearing(ctx, 3, takenFromTab(ctx, 2, tab, what));
        };
        for (TypeButtons *b : facadeTypes(f))
            asks((*b)(tab), ctx, 3);
    }
    for (int tab = 1; tab <= 5; ++tab) {
        asks(f.Paso03_Option04(tab), ctx, 4);
        asks(f.Paso03_Option05(tab), ctx, 4, 3, tab, Percentage | Chosen);
        for (TypeButtons *b : roofTypes(f))
            asks((*b)(tab), ctx, 4);

        asks(f.Paso04_Option01(tab), ctx, 5);
        asks(f.Paso04_Option02(tab), ctx, 5, 4, tab);
        for (TypeButtons *b : partyWallTypes(f))
            asks((*b)(tab), ctx, 5);

        asks(f.Paso05_Option01(tab), ctx, 6);
        asks(f.Paso05_Option02(tab), ctx, 6, 5, tab);
        for (TypeButtons *b : groundWallTypes(f))
            asks((*b)(tab), ctx, 6);

        asks(f.Paso06_Option01(tab), ctx, 7);
        asks(f.Paso06_Option02(tab), ctx, 7, 6, tab);
        asks(f.Paso06_ST1(tab), ctx, 7);

        // Installation rooms: nothing after them holds answers; "No" drops the configuration.
        asks(f.Paso17b_Option02(tab), ctx, 20, 18, tab);
    }
    for (int paso : {7, 8, 10, 11}) {
        const shell::WallPage w = shell::wallPage(f, paso);
        // Either answer asks the catalogue again: the section picked goes, and "No" empties the
        // depth.
        asks(w.answer(0), ctx, paso + 1, paso);
        asks(w.answer(1), ctx, paso + 1, paso, 0, Depth | Chosen);
        w.sections.forEach([&ctx, paso](int, ui::ImageOption &section) { asks(section, ctx, paso + 1); });
    }
    f.Paso13_Option01.forEach([&ctx](int, ui::ImageOption &type) { asks(type, ctx, 14); });
    asks(f.Paso14_Option01(0), ctx, 15);
}

} // namespace steps
