/*
 * Reads the state of the windows and tells, as a Spanish sentence for the finding, which promise
 * it breaks; an empty string means there is nothing to report. Snapshots of the answers are maps
 * made at two moments and compared by differences, while the other checks judge one state by
 * itself. The checks of quotes bring box text and quoted text to one form and compare strings. The
 * checks of steps first find the page on screen, and share a numbering in which step 20, told to
 * the user as 17b, is drawn in frame 18.
 */
#include "promises.h"

#include "chooser/form3.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/wallpage.h"
#include "steps/steps.h"
#include "wizard/wizard.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace randomuse {

namespace {

// Walks up the containers from the control itself, so a control counts as inside itself. A null
// holder is never met and gives false.
bool inside(const ui::Control &control, const ui::Control *holder)
{
    for (const ui::Control *c = &control; c; c = c->container())
        if (c == holder)
            return true;
    return false;
}

// Goes depth first through the visible and the hidden alike, one entry per control that can hold
// an answer. Option buttons lying directly in the menu are left out, since they tell the step and
// not an answer.
void collectAnswers(const ui::Control &c, const ui::Control *menu, const ui::Control *offerPage, Answers &out)
{
    using ui::Kind;
    switch (c.kind()) {
    case Kind::OptionButton:
        if (c.container() != menu)
            out.insert(&c, static_cast<const ui::OptionButton &>(c).value() ? u"1"_s : u"0"_s);
        break;
    case Kind::ImageOption: {
        const int value = static_cast<const ui::ImageOption &>(c).value();
        // A struck type (2) on offerPage is recorded as 0, so striking or unstriking it there is
        // no change of answer: 0 and 2 compare equal, while a pick (1) still differs from both.
        out.insert(&c, QString::number(offerPage && value == 2 && inside(c, offerPage) ? 0 : value));
        break;
    }
    case Kind::CheckBox: out.insert(&c, QString::number(static_cast<const ui::CheckBox &>(c).value())); break;
    case Kind::TabStrip: out.insert(&c, QString::number(static_cast<const ui::TabStrip &>(c).selectedIndex())); break;
    case Kind::TextBox: out.insert(&c, static_cast<const ui::TextBox &>(c).text()); break;
    case Kind::ComboBox: {
        const auto &combo = static_cast<const ui::ComboBox &>(c);
        // Index and text go together, as "2 LH(7-9)", so the same text under another index still
        // shows as a difference.
        out.insert(&c, QString::number(combo.listIndex()) + u' ' + combo.text());
        break;
    }
    default: break;
    }
    for (const ui::Control *child : c.children())
        collectAnswers(*child, menu, offerPage, out);
}

QString reference(const ui::Control *c)
{
    return c ? c->form()->name() + u'.' + c->displayName() : u"la nota"_s;
}

// The number a box holds as the program reads it ("2.75", "3."), or NaN for none.
double boxNumber(const ui::TextBox &box)
{
    // The pattern is not anchored at its end: "65.5.5" reads as 65.5 and "6a" as 6, while "." has
    // no digit and gives NaN. Every ordered comparison with NaN is false, so callers either test
    // for it or negate the range they accept.
    static const QRegularExpression number(u"^\\s*([0-9]+\\.?[0-9]*|\\.[0-9]+)"_s);
    const QRegularExpressionMatch m = number.match(box.text());
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

// Every number `pattern` (its first capture) finds in `text` is the box's; what is wrong.
QString checkQuotes(const QString &text, const QRegularExpression &pattern, const ui::TextBox &box, const QString &where)
{
    // The note still speaks of the number taken before, so comparing it with text not yet finished
    // would raise a false finding.
    if (box.unfinished())
        return {};
    const QString quote = wrongQuote(text, pattern, box.text());
    if (quote.isEmpty())
        return {};
    return where + u" dice «"_s + quote + u"» y "_s + reference(&box) + u" tiene «"_s + box.text() + u'»';
}

// The same for the note of step paso, whose box may hold a number the step refuses: the refusal
// names the box's number, and what follows it the number the step holds and decided for.
QString checkStepQuotes(AppContext &ctx, int paso, const QString &text, const QRegularExpression &pattern,
                        const ui::TextBox &box, const QString &where)
{
    const QString refusal = ctx.numbers.refusal(paso);
    if (refusal.isEmpty() || !text.startsWith(refusal))
        return checkQuotes(text, pattern, box, where);
    if (const QString wrong = checkQuotes(refusal, pattern, box, where); !wrong.isEmpty())
        return wrong;
    // With 5 refused in the box and 55 held, the refusal has to quote 5 and the rest of the note
    // 55. An unfinished box skips only the first of these comparisons; the rest is compared with
    // the held number all the same.
    const QString held = ctx.numbers.held(paso);
    const QString quote = wrongQuote(text.mid(refusal.size()), pattern, held);
    if (quote.isEmpty())
        return {};
    return where + u" dice «"_s + quote + u"» tras rechazar «"_s + box.text() + u"» y el paso tiene «"_s + held + u'»';
}

std::optional<shell::WallPage> wallStep(shell::Form1 &f, int paso)
{
    // Callers may pass any step on screen: those without a wall page give nullopt and never reach
    // wallPage.
    if (paso != 7 && paso != 8 && paso != 10 && paso != 11)
        return std::nullopt;
    return shell::wallPage(f, paso);
}

template<std::size_t N>
bool typePicked(const std::array<steps::TypeButtons *, N> &types, int tab)
{
    // A struck type has value 2 and does not count, hence the comparison with 1 instead of a test
    // for nonzero.
    for (const steps::TypeButtons *b : types)
        if ((*b)(tab).value() == 1)
            return true;
    return false;
}

// An element page: each tab answered "Sí" has a type picked, and some tab is answered.
template<std::size_t N>
QString elementsMissing(const ui::ControlArray<ui::OptionButton> &yes, const ui::ControlArray<ui::OptionButton> *no,
                        const std::array<steps::TypeButtons *, N> &types, int tabs)
{
    bool answered = false;
    for (int tab = 1; tab <= tabs; ++tab) {
        // Where a tab has both buttons set, "No" wins and no type is asked of it. A page without
        // "No" buttons passes null, and its tabs count as answered by "Sí" alone. One tab with
        // "No" and the rest blank is enough for a complete page.
        const bool isYes = yes(tab).value() && !(no && (*no)(tab).value());
        answered = answered || isYes || (no && (*no)(tab).value());
        if (isYes && !typePicked(types, tab))
            return u"la pestaña "_s + QString::number(tab) + u" responde «Sí» sin tipo elegido"_s;
    }
    return answered ? QString() : u"ninguna pestaña respondida"_s;
}

bool anyBoxUnfinished(const ui::Control &c)
{
    if (c.kind() == ui::Kind::TextBox && static_cast<const ui::TextBox &>(c).unfinished())
        return true;
    for (const ui::Control *child : c.children())
        if (anyBoxUnfinished(*child))
            return true;
    return false;
}

// The note shown beside the step's answers, as it reads on screen (a long one in part); empty
// while none shows.
QString shownNote(shell::Form1 &f)
{
    return f.Ayuda_Picture1(7).visible() ? f.TitPaso(30).caption() : QString();
}

// The whole side note, while it shows.
QString sideNote(shell::Form1 &f)
{
    const QString shown = shownNote(f);
    // The caption may hold only part of the note, so its first 40 characters are enough to
    // recognise NotaLateral as the text on show. When they do not match, something else is
    // showing, and the callers get an empty text in which no quote is found.
    return !shown.isEmpty() && f.NotaLateral.startsWith(shown.left(40)) ? f.NotaLateral : QString();
}

} // namespace

Answers answersOf(AppContext &ctx, const ui::Control *offerPage, int accepted)
{
    Answers out;
    shell::Form1 &f = *ctx.form1;
    const ui::Control *menu = f.Menu_Pasos(0).container();
    collectAnswers(f, menu, offerPage, out);
    // With an accepted number the chooser becomes a single entry, keyed by the form itself, and
    // its own controls are left out. Otherwise each of its controls has an entry, if the form
    // exists.
    if (accepted >= 0)
        out.insert(ctx.form3.get(), QString::number(accepted));
    else if (ctx.form3)
        collectAnswers(*ctx.form3, menu, offerPage, out);
    // No control has a null address, so that key is free for the note; reference names it and
    // apartFrom takes it out.
    out.insert(nullptr, shownNote(f));
    return out;
}

namespace {

// Two passes are needed: the first finds entries changed or gone since before, the second those
// that are new. Both kinds of snapshot share this code and differ only in how a key is named.
template <typename Map, typename Name>
QString differencesBy(const Map &before, const Map &now, Name name)
{
    QStringList out;
    int count = 0;
    const auto add = [&](const auto &key, const QString &was, const QString &is) {
        // Counting goes on after the fourth difference although no more are written out: with 7
        // differences, four are listed and the text ends in "y 3 más".
        if (++count <= 4)
            out << name(key) + u" «"_s + QString(is).left(120) + u"» en vez de «"_s + QString(was).left(120) + u'»';
    };
    for (auto i = before.cbegin(); i != before.cend(); ++i) {
        const auto found = now.constFind(i.key());
        if (found == now.cend())
            add(i.key(), i.value(), u"(ya no está)"_s);
        else if (found.value() != i.value())
            add(i.key(), i.value(), found.value());
    }
    for (auto i = now.cbegin(); i != now.cend(); ++i)
        if (!before.contains(i.key()))
            add(i.key(), u"(no estaba)"_s, i.value());
    if (count > 4)
        out << u"y "_s + QString::number(count - 4) + u" más"_s;
    return out.join(u"; "_s).replace(u"\r\n"_s, u" / "_s);
}

} // namespace

// The keys are pointers that reference follows to name them, so the controls of both snapshots
// must still exist when they are compared.
QString differences(const Answers &before, const Answers &now)
{
    return differencesBy(before, now, reference);
}

// Entries are keyed by name and not by address, so snapshots from two separate sessions, whose
// windows are different objects, can be compared. The step on screen is added because no answer
// tells it.
Seen seenOf(AppContext &ctx)
{
    Seen out;
    const Answers answers = answersOf(ctx);
    for (auto i = answers.cbegin(); i != answers.cend(); ++i)
        out.insert(reference(i.key()), i.value());
    out.insert(u"el paso en pantalla"_s, QString::number(wizard::stepOnScreen(*ctx.form1)));
    return out;
}

QString differences(const Seen &before, const Seen &now)
{
    return differencesBy(before, now, [](const QString &name) { return name; });
}

// Struck types are gathered in the order of the page's tree, so two visits to the same page with
// the same types struck give equal lists. The lambda takes itself as an argument to be able to
// recurse.
Offer offerOf(AppContext &ctx, const ui::Frame &page)
{
    Offer offer;
    const auto walk = [&offer](const auto &self, const ui::Control &c) -> void {
        if (c.kind() == ui::Kind::ImageOption && static_cast<const ui::ImageOption &>(c).value() == 2)
            offer.struck << &c;
        for (const ui::Control *child : c.children())
            self(self, *child);
    };
    walk(walk, page);
    offer.note = shownNote(*ctx.form1);
    return offer;
}

QString offerText(const Offer &offer)
{
    QStringList struck;
    for (const ui::Control *c : offer.struck)
        struck << c->displayName();
    return u"tachados ["_s + struck.join(u' ') + u"], nota «"_s + QString(offer.note).replace(u"\r\n"_s, u" / "_s).left(300)
        + u'»';
}

// The page whose types the user can see now, or null while the project data cover it or an intro
// picture stands in front. The frame is checked to exist before it is indexed.
const ui::Frame *offerPage(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const int step = wizard::stepOnScreen(f);
    const int frame = step == 20 ? 18 : step;
    if (frame < 0 || frame > 19 || !f.FramePaso.exists(frame) || !f.FramePaso(frame).visible() || f.Fr_Datos.visible())
        return nullptr;
    const bool intro = (frame == 2 && f.Paso02_Picture01.visible()) || (frame == 7 && f.Paso07_Picture01.visible())
                       || (frame == 14 && f.Paso14_Picture01.visible()) || (frame == 18 && f.Paso17b_Picture01.visible());
    return intro ? nullptr : &f.FramePaso(frame);
}

// Works on the text and not on a double, so that every decimal counts: "2.9999999" never becomes
// 3. "02.40" splits into 02 and 40, loses its outer zeros and gives "2.4"; ".5" gives "0.5", "3."
// gives "3", and "." has no digits and gives the empty string that stands for no number.
QString heldNumber(const QString &boxText)
{
    static const QRegularExpression number(u"^\\s*([0-9]*)(?:\\.([0-9]*))?"_s);
    const QRegularExpressionMatch m = number.match(boxText);
    QString whole = m.captured(1);
    QString decimals = m.captured(2);
    if (whole.isEmpty() && decimals.isEmpty())
        return {};
    // Stops at the last digit, so "00" still leaves a "0".
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    return (whole.isEmpty() ? u"0"_s : whole) + (decimals.isEmpty() ? QString() : u'.' + decimals);
}

// "2,4" becomes "2.4", ready to compare with heldNumber. A decimal point or any other stray
// character gives an empty string, which wrongQuote counts as wrong.
QString quotedNumber(const QString &quote)
{
    static const QRegularExpression number(u"^[0-9]+(,[0-9]+)?$"_s);
    return number.match(quote).hasMatch() ? heldNumber(QString(quote).replace(u',', u'.')) : QString();
}

QString wrongQuote(const QString &text, const QRegularExpression &pattern, const QString &boxText)
{
    const QString held = heldNumber(boxText);
    for (QRegularExpressionMatchIterator i = pattern.globalMatch(text); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        const QString quoted = quotedNumber(m.captured(1));
        // The test for an empty held number is needed: with an empty box and the badly written
        // quote "2.4" both strings are empty and would otherwise pass as equal.
        if (held.isEmpty() || quoted != held)
            return m.captured(0);
    }
    return {};
}

QString misquotedNumber(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const bool stepZero = f.FramePaso(0).visible() && !f.Fr_Datos.visible();
    if (!offerPage(ctx) && !stepZero)
        return {};
    const int step = wizard::stepOnScreen(f);
    // The pattern takes any run of nonblank characters as the number, so one written with a point
    // is captured too and then fails in quotedNumber, instead of going unnoticed.
    if (f.Paso00_Option01(0).value()) {
        // The Ld typed, wherever it is named: what step 0 tells below its answers, the side notes.
        static const QRegularExpression ld(u"\\bLd de (\\S+) dBA"_s);
        const QString where = stepZero ? u"el paso 0"_s : u"la nota del paso "_s + QString::number(step);
        if (const QString wrong = checkStepQuotes(ctx, 0, stepZero ? shownNote(f) : sideNote(f), ld, f.Paso00_Text01, where);
            !wrong.isEmpty())
            return wrong;
    }
    if (const std::optional<shell::WallPage> w = wallStep(f, step); w && w->answer(0).value()) {
        // The room of the step's own depth, as its notes name it.
        static const QRegularExpression depth(u"(?:recinto protegido de|para un recinto de|para uno de) (\\S+) m\\b"_s);
        return checkStepQuotes(ctx, step, sideNote(f), depth, w->depth, u"la nota del paso "_s + QString::number(step));
    }
    return {};
}

// The question does not say which box it quotes, so a number passes if any finished box of the
// main window holds it, or a step that refuses its box's text still holds it. A box with
// ".0235555" is normalised to "0.0235555" and answers for "(0,0235555 %)".
QString misquotedInQuestion(AppContext &ctx, const QString &question)
{
    static const QRegularExpression quoted(u"\\((\\S+) (%|m)\\)"_s);
    QStringList held;
    const auto boxes = [&held](const auto &self, const ui::Control &c) -> void {
        if (c.kind() == ui::Kind::TextBox && !static_cast<const ui::TextBox &>(c).unfinished())
            if (const QString n = heldNumber(static_cast<const ui::TextBox &>(c).text()); !n.isEmpty())
                held << n;
        for (const ui::Control *child : c.children())
            self(self, *child);
    };
    bool listed = false;
    for (QRegularExpressionMatchIterator i = quoted.globalMatch(question); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        const QString n = quotedNumber(m.captured(1));
        if (n.isEmpty())
            return u"la pregunta escribe «"_s + m.captured(0) + u"» sin coma decimal"_s;
        // The boxes are walked once, at the first well-written quote; a question that quotes
        // nothing costs no walk.
        if (!listed) {
            boxes(boxes, *ctx.form1);
            // A step that refuses the number in its box still holds its own.
            for (int paso : numberSteps)
                if (ctx.numbers.refuses(paso))
                    held << heldNumber(ctx.numbers.held(paso));
            listed = true;
        }
        if (!held.contains(n))
            return u"la pregunta cita «"_s + m.captured(0) + u"» y ninguna casilla tiene ese número"_s;
    }
    return {};
}

namespace {

QList<const ui::TextBox *> numberBoxes(shell::Form1 &f)
{
    QList<const ui::TextBox *> out{&f.Paso00_Text01};
    for (int tab = 1; tab <= 10; ++tab)
        out << &f.Paso02_Text01(tab);
    for (int tab = 1; tab <= 5; ++tab)
        out << &f.Paso03_Text01(tab);
    // The WallPage is a temporary, so the pointer kept here relies on depth referring to the
    // form's own box.
    for (int paso : {7, 8, 10, 11})
        out << &wallStep(f, paso)->depth;
    return out;
}

} // namespace

QString notOneNumber(AppContext &ctx)
{
    // Lets through what typing passes on its way to a number: "", ".", "65." and ".5". A second
    // point, a comma or a letter fails, as in "65.5.5" or "65,5". Unfinished boxes are tested as
    // well.
    static const QRegularExpression one(u"^[0-9]*\\.?[0-9]*$"_s);
    for (const ui::TextBox *box : numberBoxes(*ctx.form1))
        if (!one.match(box->text()).hasMatch())
            return reference(box) + u" tiene «"_s + box->text().left(120) + u"», que no es un número"_s;
    return {};
}

// Finds the step by comparing the box's address with that of each step that keeps a number; a box
// of no such step gives false.
bool holdsRefusedNumber(AppContext &ctx, const ui::TextBox &box)
{
    shell::Form1 &f = *ctx.form1;
    for (int paso : numberSteps)
        if (&box == (paso == 0 ? &f.Paso00_Text01 : &shell::wallPage(f, paso).depth))
            return ctx.numbers.refuses(paso);
    return false;
}

QString refusedNumberAsked(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const auto refused = [](const ui::TextBox &box, double lowest, double highest) {
        const double n = boxNumber(box);
        // The lower limit is admitted and the upper is not: an Ld of 35 or 99.9 passes, 34.9 and
        // 100 are refused; a depth of 1 passes and 20 is refused. A finished box has already been
        // decided on, so it is passed over. Whether a question was really asked is not looked at
        // here.
        return box.unfinished() && !std::isnan(n) && (n < lowest || n >= highest);
    };
    const ui::TextBox &ld = f.Paso00_Text01;
    if (f.Paso00_Option01(0).value() && refused(ld, 35, 100))
        return u"se pregunta antes de tomar el Ld «"_s + ld.text().left(120) + u"», que el paso 0 no admite"_s;
    for (int paso : {7, 8, 10, 11}) {
        const shell::WallPage w = shell::wallPage(f, paso);
        if (refused(w.depth, 1, 20))
            return u"se pregunta antes de tomar la profundidad «"_s + w.depth.text().left(120) + u"», que el paso "_s
                + QString::number(paso) + u" no admite"_s;
    }
    return {};
}

QString deadEnd(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    if (f.Fr_Datos.visible() || !f.visible())
        return {};
    int frame = -1;
    for (int i = 0; i <= 19 && frame < 0; ++i)
        if (f.FramePaso.exists(i) && f.FramePaso(i).visible())
            frame = i;
    if (frame < 0)
        return {};
    // The reverse of the mapping in offerPage: frame 18 shows step 20.
    const int step = frame == 18 ? 20 : frame;
    // The box in view holds the number to correct.
    if (ctx.numbers.refuses(step))
        return {};
    const auto open = [](const ui::Control &c) { return c.isShownToUser() && c.isEnabledForUser(); };
    if (open(f.FrameMenu) || open(f.PasoAnterior))
        return {};
    // "Siguiente" works where it leaves an intro or leads to another step.
    const bool intro = (frame == 2 && f.Paso02_Picture01.visible()) || (frame == 7 && f.Paso07_Picture01.visible())
                       || (frame == 14 && f.Paso14_Picture01.visible()) || (frame == 18 && f.Paso17b_Picture01.visible());
    const int tipo = steps::TipoEdificio(f);
    const wizard::SkipFlags none{};
    // skipFlags may give null, and then nextStep is asked with no flag set. If it answers with the
    // step already on screen, "Siguiente" leads nowhere and does not count as a way out, even when
    // enabled.
    const wizard::SkipFlags *flags = wizard::skipFlags(f, tipo);
    if (open(f.PasoSiguiente) && (intro || wizard::nextStep(tipo, step, flags ? *flags : none) != step))
        return {};
    return u"el paso "_s + (step == 20 ? u"17b"_s : QString::number(step))
        + u" no tiene salida: sin menú de pasos, ni «Anterior» ni «Siguiente» que lleven a otro paso, y no rechaza ningún "
          u"número de su casilla"_s;
}

namespace {

struct Types
{
    QList<const ui::ImageOption *> buttons; // in the chooser's order of families, from 1
    // The family of buttons[0]; the others follow by position. For sections 2 to 5 first is 2, so
    // a pick of section 3 stands at position 1 and gives family 2 + 1 = 3.
    int first = 1;
};

// The order of the arrays matters: a type's place in them, counted from 1, is compared with the
// chooser's Form3_Familia. The fifth array therefore has to be family 5.
template<std::size_t N>
Types tabTypes(const std::array<steps::TypeButtons *, N> &arrays, int tab)
{
    Types out;
    for (const steps::TypeButtons *b : arrays)
        out.buttons << &(*b)(tab);
    return out;
}

// Here the family is the index in the control array itself, with both ends included.
Types arrayTypes(const ui::ControlArray<ui::ImageOption> &options, int first, int last)
{
    Types out{{}, first};
    for (int i = first; i <= last; ++i)
        out.buttons << &options(i);
    return out;
}

} // namespace

// Gathers the types the step on screen offers, on the selected tab where it has tabs, and looks
// for the one with value 1. The first found decides: it must agree with the chooser's family where
// that applies. A step with no such types has nothing to report.
QString chooserWithoutType(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const int step = wizard::stepOnScreen(f);
    std::optional<Types> types;
    switch (step) {
    case 2: types = tabTypes(steps::facadeTypes(f), f.Paso02_TabStrip01.selectedIndex()); break;
    case 3: types = tabTypes(steps::roofTypes(f), f.Paso03_TabStrip01.selectedIndex()); break;
    case 4: types = tabTypes(steps::partyWallTypes(f), f.Paso04_TabStrip01.selectedIndex()); break;
    case 5: types = tabTypes(steps::groundWallTypes(f), f.Paso05_TabStrip01.selectedIndex()); break;
    case 6: types = arrayTypes(f.Paso06_ST1, f.Paso06_TabStrip01.selectedIndex(), f.Paso06_TabStrip01.selectedIndex()); break;
    case 13: types = arrayTypes(f.Paso13_Option01, 1, 2); break;
    case 14: types = arrayTypes(f.Paso14_Option01, 0, 0); break;
    case 20: {
        const int tab = f.Paso17b_TabStrip01.selectedIndex();
        types = Types{{&f.Paso17b_RI1(tab), &f.Paso17b_RI2(tab), &f.Paso17b_RI3(tab), &f.Paso17b_RI4(tab)}, 1};
        break;
    }
    default:
        // Section 1 is left out, so a chooser opened on a wall step with only that one picked is
        // reported as having no type.
        if (const std::optional<shell::WallPage> w = wallStep(f, step))
            types = arrayTypes(w->sections, 2, 5);
        break;
    }
    if (!types)
        return {};
    for (int i = 0; i < types->buttons.size(); ++i) {
        if (types->buttons[i]->value() != 1)
            continue;
        // The family whose picture the chooser shows; the installation rooms' configurations, the
        // floor and the base slab open pages of their own.
        const int family = types->first + i;
        if (step != 20 && step != 6 && step != 14 && ctx.form3 && ctx.form3->Form3_Familia != family)
            return u"el segundo nivel se abrió en el paso "_s + QString::number(step) + u" para el tipo "_s
                + QString::number(ctx.form3->Form3_Familia) + u" y el elegido es "_s + reference(types->buttons[i]);
        return {};
    }
    // Reached with nothing picked; the values that are not 0 go into the finding, so a struck type
    // reads as " = 2".
    QStringList values;
    for (const ui::ImageOption *b : types->buttons)
        if (b->value() != 0)
            values << reference(b) + u" = "_s + QString::number(b->value());
    return u"el segundo nivel se abrió en el paso "_s + (step == 20 ? u"17b"_s : QString::number(step))
        + u" sin tipo elegido"_s + (values.isEmpty() ? QString() : u" ("_s + values.join(u", "_s) + u')');
}

bool showsTypesOnly(shell::Form1 &f, const ui::Control &c)
{
    if (c.kind() != ui::Kind::OptionButton || c.index() < 1)
        return false;
    const int tab = c.index();
    const auto is = [&c, tab](const ui::ControlArray<ui::OptionButton> &options) {
        return options.exists(tab) && &options(tab) == &c;
    };
    // Compares addresses, not just indexes, because many option arrays have a button for the same
    // tab. An option missing from this list is treated as one that can change answers.
    return is(f.Paso02_Option01) || is(f.Paso02_Option02) || is(f.Paso02_Option03) || is(f.Paso03_Option01)
           || is(f.Paso03_Option02) || is(f.Paso04_OptionA) || is(f.Paso04_OptionB);
}

// Works on its own copy and returns what is left for comparison once the note and the controls of
// one kind under holder are set aside. erase gives the next position, so the loop must not advance
// again after it.
Answers apartFrom(Answers answers, const ui::Control &holder, ui::Kind kind)
{
    answers.remove(nullptr);
    for (auto i = answers.begin(); i != answers.end();)
        i = i.key() && i.key()->kind() == kind && inside(*i.key(), &holder) ? answers.erase(i) : std::next(i);
    return answers;
}

// Says what the step on screen still lacks. Empty means either complete or not to be judged now,
// as with the project data open or an intro in front, so it must not be read as proof that the
// step is done.
QString incompleteness(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // A number waiting in its box leaves the step as its earlier number decided it.
    if (anyBoxUnfinished(f) || f.Fr_Datos.visible())
        return {};
    const int step = wizard::stepOnScreen(f);
    if (step != 0 && !offerPage(ctx))
        return {};
    switch (step) {
    case 0: {
        if (!f.Paso00_Option02(0).value() && !f.Paso00_Option02(1).value())
            return u"sin responder si es zona de ruido de aeronaves"_s;
        const double ld = boxNumber(f.Paso00_Text01);
        // Written as a negated range so that an empty box, read as NaN, counts as incomplete; "ld
        // < 35 || ld >= 100" would let it pass.
        if (f.Paso00_Option01(0).value() && !(ld >= 35 && ld < 100))
            return u"un Ld que no es el de ningún emplazamiento («"_s + f.Paso00_Text01.text().left(120) + u"»)"_s;
        return {};
    }
    case 1:
        for (int i = 0; i <= 3; ++i)
            if (f.Paso01_Option01(i).value() == 1)
                return {};
        return u"sin tipo de edificio"_s;
    case 2: {
        bool yes = false;
        for (int tab = 1; tab <= 10; ++tab)
            yes = yes || f.Paso02_OptionA(tab).value();
        // This page has no "No" buttons, so at least one tab has to be ticked, and each ticked one
        // needs a type.
        return yes ? elementsMissing(f.Paso02_OptionA, nullptr, steps::facadeTypes(f), 10) : u"ninguna fachada"_s;
    }
    case 3: return elementsMissing(f.Paso03_Option04, &f.Paso03_Option05, steps::roofTypes(f), 5);
    case 4: return elementsMissing(f.Paso04_Option01, &f.Paso04_Option02, steps::partyWallTypes(f), 5);
    case 5: return elementsMissing(f.Paso05_Option01, &f.Paso05_Option02, steps::groundWallTypes(f), 5);
    case 6: return elementsMissing(f.Paso06_Option01, &f.Paso06_Option02, std::array<steps::TypeButtons *, 1>{&f.Paso06_ST1}, 5);
    case 13:
        for (int i = f.Paso13_Option01.lbound(); i <= f.Paso13_Option01.ubound(); ++i)
            if (f.Paso13_Option01.exists(i) && f.Paso13_Option01(i).value() == 1)
                return {};
        return u"sin tabiquería elegida"_s;
    default: break;
    }
    const std::optional<shell::WallPage> w = wallStep(f, step);
    if (!w)
        return {};
    if (!w->answer(0).value() && !w->answer(1).value())
        return u"sin responder si un recinto protegido da a la separadora"_s;
    // A depth from 1 up to 2.5 is not refused by refusedNumberAsked but leaves the step
    // incomplete: 2.4 ends here, 2.5 goes on to the sections. The negation also catches an empty
    // box. With "No" the depth is not looked at, yet a section is still required below.
    if (w->answer(0).value() && !(boxNumber(w->depth) >= 2.5))
        return u"«Sí» con una profundidad de «"_s + w->depth.text() + u"», que no da sección"_s;
    for (int i = 1; i <= 5; ++i)
        if (w->sections(i).value() == 1)
            return {};
    return u"sin sección elegida"_s;
}

// The counterpart of incompleteness: tells which way forward is open to the user, "Siguiente"
// first and then the menu.
QString unlocked(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // What the user can reach: a hidden menu unlocks nothing.
    const auto open = [](const ui::Control &c) { return c.isShownToUser() && c.isEnabledForUser(); };
    if (open(f.PasoSiguiente))
        return u"«Siguiente» está habilitado"_s;
    const int step = wizard::stepOnScreen(f);
    const int frame = step == 20 ? 18 : step;
    // Menu entries are numbered like frames, and only those after the current one count, since
    // going back is allowed from an incomplete step. At step 20 the frame is 18, so entry 19 alone
    // is tested.
    for (int k = frame + 1; k <= 19; ++k)
        if (f.Menu_Pasos.exists(k) && open(f.Menu_Pasos(k)))
            return u"la entrada "_s + QString::number(k) + u" del menú de pasos está habilitada"_s;
    return {};
}

} // namespace randomuse
