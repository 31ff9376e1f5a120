// Asking before a change clears answers: what a step holds, the question, and the bookkeeping of
// the clearings under way.

#include "wizard/wizard.h"

#include "platform/ui/form.h"
#include "platform/ui/userinput.h"
#include "shell/context.h"
#include "shell/exitquestion.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "steps/steps.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace wizard {

namespace {

using Options = ui::ControlArray<ui::OptionButton>;
using Buttons = ui::ControlArray<ui::ImageOption>;

// The step pages whose answers a clearing can take, in order; 18 is step 17b's page.
constexpr int pages[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 18, 19};

// Whether clearing from step first (a ResetPaso index) clears page p: step 17b's controls are
// reset by index 17.
bool clears(int first, int p)
{
    return p == 18 ? first <= 17 : p >= first;
}

bool anyAnswered(const Options &yes, const Options &no, int tabs)
{
    for (int tab = 1; tab <= tabs; ++tab)
        if (yes(tab).value() || no(tab).value())
            return true;
    return false;
}

bool anyAtOne(const Buttons &buttons, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (buttons(i).value() == 1)
            return true;
    return false;
}

// A separating-wall step: its reset leaves the question unanswered (or "No" where the building
// type does not ask it), no depth held and no section.
bool wallAnswered(const AppContext &ctx, int paso)
{
    const shell::Form1 &f = *ctx.form1;
    const shell::ConstWallPage p = shell::wallPage(f, paso);
    return p.answer(0).value() || (p.answer(1).value() && wallQuestionShown(f, paso)) || !ctx.numbers.held(paso).isEmpty()
           || anyAtOne(p.sections, 1, 5);
}

bool installationRoomsAnswered(const shell::Form1 &f)
{
    for (int tab = 1; tab <= 5; ++tab) {
        for (const Buttons *b : {&f.Paso17b_RI1, &f.Paso17b_RI2, &f.Paso17b_RI3, &f.Paso17b_RI4})
            if ((*b)(tab).value() == 1)
                return true;
        // Where the question shows, the reset leaves it unanswered.
        if (f.Paso17b_Label02(tab).visible() && (f.Paso17b_Option01(tab).value() || f.Paso17b_Option02(tab).value()))
            return true;
    }
    return false;
}

bool answered(AppContext &ctx, int p)
{
    const shell::Form1 &f = *ctx.form1;
    switch (p) {
    case 1: return steps::TipoEdificio(f) >= 0;
    case 2: return anyAnswered(f.Paso02_OptionA, f.Paso02_OptionB, 10);
    case 3: return anyAnswered(f.Paso03_Option04, f.Paso03_Option05, 5);
    case 4: return anyAnswered(f.Paso04_Option01, f.Paso04_Option02, 5);
    case 5: return anyAnswered(f.Paso05_Option01, f.Paso05_Option02, 5);
    case 6: return anyAnswered(f.Paso06_Option01, f.Paso06_Option02, 5);
    case 7:
    case 8:
    case 10:
    case 11: return wallAnswered(ctx, p);
    case 13: return anyAtOne(f.Paso13_Option01, 1, 5);
    case 14: return f.Paso14_Option01(0).value() == 1;
    case 18: return installationRoomsAnswered(f);
    default: return false;
    }
}

bool anyHeld(AppContext &ctx, int first)
{
    for (int p : pages)
        if (clears(first, p) && holdsAnswers(ctx, p))
            return true;
    return false;
}

} // namespace

bool holdsAnswers(AppContext &ctx, int Paso)
{
    return ctx.form1->Menu_Pasos(Paso).enabled() && answered(ctx, Paso);
}

bool wallQuestionShown(const shell::Form1 &f, int paso)
{
    return steps::TipoEdificio(f) != 2 || (paso != 7 && paso != 10);
}

bool PageLoss::asks() const
{
    return std::any_of(items.begin(), items.end(), [](const Item &i) { return i.chosen; });
}

QString PageLoss::text() const
{
    if (items.empty())
        return {};
    // "de el paso 7" is "del paso 7".
    const QString of = where.startsWith(u"el "_s) ? u"del "_s + where.mid(3) : u"de "_s + where;
    if (items.size() == 1)
        return items.front().what + u' ' + (items.front().chosen ? link + u' ' + where : of);
    QString list;
    for (std::size_t i = 0; i < items.size(); ++i)
        list += (i == 0 ? QString() : i + 1 == items.size() ? u" y "_s : u", "_s) + items[i].what;
    return of + u' ' + list;
}

QString clearingQuestion(AppContext &ctx, int first, const PageLoss &own)
{
    QStringList held; // the displayed numbers
    for (int p : pages)
        if (clears(first, p) && holdsAnswers(ctx, p))
            held << ctx.form1->Menu_Pasos(p).caption();
    if (held.isEmpty() && !own.asks())
        return {};
    QString what = own.text();
    if (!held.isEmpty()) {
        const QString steps = held.size() == 1 ? QString(u"las respuestas del paso "_s + held.first())
                                               : QString(u"las respuestas de los pasos "_s + held.first() + u" a "_s + held.last());
        what = what.isEmpty() ? steps : what + (own.items.size() > 1 ? u", y "_s : u" y "_s) + steps;
    }
    return u"Este cambio borra "_s + what + u". ¿Desea continuar?"_s;
}

bool askBeforeClearing(AppContext &ctx, int first, const PageLoss &own)
{
    ClearingState &c = ctx.clearing;
    if (c.depth > 0)
        return true; // a reset's own handlers
    const unsigned long long input = ui::UserInput::current();
    if (input != 0 && c.agreedInput == input && first >= c.agreedFirst && own.items.empty())
        return true; // agreed already in this input (the chooser's choices, one after another)
    const QString question = clearingQuestion(ctx, first, own);
    if (question.isEmpty())
        return true;
    c.question = question;
    const ui::Form *over = ui::Form::modalForm(); // the chooser, when it asks
    if (!shell::askToClear(over ? *over : *ctx.form1, question))
        return false;
    c.agreedInput = input;
    c.agreedFirst = first;
    return true;
}

Clearing::Clearing(AppContext &ctx, int first)
    : m_ctx(ctx)
{
    ClearingState &c = ctx.clearing;
    if (c.depth++ > 0)
        return;
    const bool agreed = c.agreedInput == ui::UserInput::current() && first >= c.agreedFirst;
    if (!agreed && anyHeld(ctx, first))
        ++c.unasked;
}

Clearing::~Clearing()
{
    ClearingState &c = m_ctx.clearing;
    if (--c.depth == 0 && ui::UserInput::current() == 0) {
        // Outside any input (start-up, code) an agreement lasts one clearing.
        c.agreedInput = 0;
        c.agreedFirst = 20;
    }
}

} // namespace wizard
