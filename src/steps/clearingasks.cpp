// Every control of the step pages whose change clears the later steps, or drops the type picked
// on its own tab, asks first (wizard::askBeforeClearing); "No" drops the change before it is made.
// The percentage boxes, whose handlers run on a key's release, ask there and take the key back.

#include "steps/pages.h"
#include "steps/steps.h"

#include "queries/queries.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

template<std::size_t N>
QString pickedType(const std::array<TypeButtons *, N> &buttons, int tab, const QString &prefix, const QString &where)
{
    for (std::size_t i = 0; i < N; ++i)
        if ((*buttons[i])(tab).value() == 1)
            return u"el tipo "_s + queries::typeCode(prefix, int(i) + 1) + u" elegido para "_s + where;
    return {};
}

void asks(ui::Control &control, AppContext &ctx, int first, int paso = 0, int tab = 0)
{
    control.onBeforeUserChange = [&ctx, first, paso, tab] {
        return wizard::askBeforeClearing(ctx, first, paso > 0 ? takenFromTab(ctx, paso, tab) : QString());
    };
}

struct WallControls
{
    int paso;
    ui::ControlArray<ui::OptionButton> &answer;
    ui::TextBox &depth;
    ui::ControlArray<ui::ImageOption> &sections;
};

} // namespace

QString takenFromTab(AppContext &ctx, int paso, int tab)
{
    shell::Form1 &f = *ctx.form1;
    const QString n = QString::number(tab);
    switch (paso) {
    case 2: return pickedType(facadeTypes(f), tab, u"FC"_s, u"la fachada nº "_s + n);
    case 3: return pickedType(roofTypes(f), tab, u"QB"_s, u"la cubierta nº "_s + n);
    case 4: return pickedType(partyWallTypes(f), tab, u"ME"_s, u"la medianería nº "_s + n);
    case 5: return pickedType(groundWallTypes(f), tab, u"MT "_s, u"el muro nº "_s + n);
    case 6: return pickedType(std::array<TypeButtons *, 1>{&f.Paso06_ST1}, tab, u"SA"_s, u"el suelo nº "_s + n);
    case 18: {
        const std::pair<TypeButtons *, const char16_t *> configurations[] = {
            {&f.Paso17b_RI1, u"A"}, {&f.Paso17b_RI2, u"B"}, {&f.Paso17b_RI3, u"C"}, {&f.Paso17b_RI4, u"D"}};
        for (const auto &[buttons, letter] : configurations)
            if ((*buttons)(tab).value() == 1)
                return u"la configuración "_s + QString::fromUtf16(letter) + u" elegida para el recinto nº "_s + n;
        return {};
    }
    default: {
        const ui::ControlArray<ui::ImageOption> &sections =
            paso == 7 ? f.Paso07_Option01 : paso == 8 ? f.Paso08_Option01 : paso == 10 ? f.Paso10_Option01 : f.Paso11_Option01;
        for (int i = 1; i <= 5; ++i)
            if (sections(i).value() == 1)
                return u"el tipo "_s + queries::typeCode(u"PV"_s, i) + u" elegido en el paso "_s + f.Menu_Pasos(paso).caption();
        return {};
    }
    }
}

void wireClearingQuestions(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // Step 0: every answer clears the later steps.
    for (ui::Control *c : std::initializer_list<ui::Control *>{&f.Paso00_Option01(0), &f.Paso00_Option01(1), &f.Paso00_Option02(0),
                                                               &f.Paso00_Option02(1), &f.Paso00_combo01, &f.Paso00_Text01})
        asks(*c, ctx, 1);
    f.Paso01_Option01.forEach([&ctx](int, ui::ImageOption &type) { asks(type, ctx, 2); });

    for (int tab = 1; tab <= 10; ++tab) {
        asks(f.Paso02_OptionA(tab), ctx, 3);
        asks(f.Paso02_Option01(tab), ctx, 3); // a group keeps the picked type, hidden
        asks(f.Paso02_Option02(tab), ctx, 3);
        asks(f.Paso02_Option03(tab), ctx, 3);
        // "No" and a new kind drop the type picked on the tab; so does a new percentage, asked
        // on its key's release (paso02.cpp).
        asks(f.Paso02_OptionB(tab), ctx, 3, 2, tab);
        asks(f.Paso02_Combo01(tab), ctx, 3, 2, tab);
        for (TypeButtons *b : facadeTypes(f))
            asks((*b)(tab), ctx, 3);
    }
    for (int tab = 1; tab <= 5; ++tab) {
        asks(f.Paso03_Option04(tab), ctx, 4);
        asks(f.Paso03_Option05(tab), ctx, 4, 3, tab); // and the percentage (paso03.cpp)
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
    const WallControls walls[] = {
        {7, f.Paso07_OptionA, f.Paso07_Text01, f.Paso07_Option01},
        {8, f.Paso08_OptionA, f.Paso08_Text01, f.Paso08_Option01},
        {10, f.Paso10_OptionA, f.Paso10_Text01, f.Paso10_Option01},
        {11, f.Paso11_OptionA, f.Paso11_Text01, f.Paso11_Option01},
    };
    for (const WallControls &w : walls) {
        // The answer and the depth ask the catalogue again: the section picked goes.
        asks(w.answer(0), ctx, w.paso + 1, w.paso);
        asks(w.answer(1), ctx, w.paso + 1, w.paso);
        asks(w.depth, ctx, w.paso + 1, w.paso);
        w.sections.forEach([&ctx, &w](int, ui::ImageOption &section) { asks(section, ctx, w.paso + 1); });
    }
    f.Paso13_Option01.forEach([&ctx](int, ui::ImageOption &type) { asks(type, ctx, 14); });
    asks(f.Paso14_Option01(0), ctx, 15);
}

} // namespace steps
