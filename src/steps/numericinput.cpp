#include "steps/numericinput.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "queries/textnumber.h"
#include "wizard/wizard.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

constexpr double largestNumber = 32767; // the program keeps its values in 16 bits

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString textAfterKey(const ui::TextBox &box, int keyAscii)
{
    QString text = box.text();
    int start = box.selStart();
    int length = box.selLength();
    if (keyAscii == ui::key::Backspace) {
        if (length == 0 && start > 0) {
            --start;
            length = 1;
        }
        return text.remove(start, length);
    }
    return text.replace(start, length, QString(QChar(char16_t(keyAscii))));
}

QString textAfterPaste(const ui::TextBox &box, const QString &pasted)
{
    return box.text().replace(box.selStart(), box.selLength(), pasted);
}

QString numberIn(const QString &pasted)
{
    // A sign is taken with its number, so that "-5 dBA" is refused as "-5" is.
    static const QRegularExpression number(u"[-+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)"_s);
    QString text = pasted;
    text.replace(u',', u'.');
    QRegularExpressionMatchIterator found = number.globalMatch(text);
    if (!found.hasNext())
        return {};
    const QString first = found.next().captured();
    return found.hasNext() ? QString() : first;
}

bool holdsNumber(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isDigit);
}

bool isNumberText(const QString &text)
{
    for (const QChar c : text)
        if (!isDigit(c) && c != u'.')
            return false;
    return queries::leadingNumber(text) <= largestNumber;
}

bool isPercentage(const QString &text)
{
    static const QRegularExpression number(u"^[0-9]*\\.?[0-9]*$"_s);
    return number.match(text).hasMatch() && queries::leadingNumber(text) <= 100;
}

namespace {

struct Selection
{
    int start = 0, length = 0;
};

// What a number box holds beyond its text.
struct BoxState
{
    QString shown;        // the text the change handler saw last
    QString held;         // the text the step has taken
    Selection before;     // the selection before the key or paste under way
    Selection heldCaret;  // the held text's selection, given back with it
};

// A decimal comma, typed or pasted, stands for the point. Keys and pastes are judged on the
// text they would leave, a paste refused as it is then on its one number alone ("65 dBA" gives
// 65); an edit they cannot see (the delete key, a cut) that leaves a text outside `accepted` is
// undone. Either way the box beeps, and the step sees only texts the box accepts.
void wireFilteredBox(AppContext &ctx, ui::TextBox &box, bool (*accepted)(const QString &), NumberStep step)
{
    auto state = std::make_shared<BoxState>();
    state->shown = state->held = box.text();
    auto loss = [step] { return step.ownLoss ? step.ownLoss() : wizard::PageLoss{}; };

    // The held number back in the box, as it was before the edit.
    auto giveBack = [&box, state] {
        box.setUnfinished(false);
        state->shown = state->held;
        box.setText(state->held);
        box.setSelStart(state->heldCaret.start);
        box.setSelLength(state->heldCaret.length);
    };
    auto finish = [&ctx, &box, state, step, loss, giveBack] {
        if (!box.unfinished())
            return true;
        if (!wizard::askBeforeClearing(ctx, step.first, loss())) {
            giveBack();
            return false;
        }
        box.setUnfinished(false);
        state->held = box.text();
        step.apply();
        return true;
    };

    box.onKeyDown = [&box, state](int &, int) { state->before = {box.selStart(), box.selLength()}; };
    box.onKeyPress = [&box, accepted, finish](int &keyAscii) {
        if (keyAscii == ui::key::Enter) {
            finish();
            return;
        }
        if (keyAscii == u',')
            keyAscii = u'.'; // a Spanish keyboard's decimal separator
        const bool allowed = keyAscii == ui::key::Backspace || keyAscii == u'.' || isDigit(QChar(char16_t(keyAscii)));
        if (!allowed || !accepted(textAfterKey(box, keyAscii))) {
            keyAscii = 0;
            desktop::beep();
        }
    };
    box.onPaste = [&box, accepted, state](QString &text) {
        state->before = {box.selStart(), box.selLength()};
        text.replace(u',', u'.');
        if (accepted(textAfterPaste(box, text)))
            return;
        text = numberIn(text);
        if (text.isEmpty() || !accepted(textAfterPaste(box, text))) {
            text.clear();
            desktop::beep();
        }
    };
    box.onLostFocus = [finish, giveBack](bool canChange) {
        if (canChange)
            return finish();
        giveBack(); // nothing can be taken now: the step keeps the number it holds
        return true;
    };
    box.onChange = [&ctx, &box, accepted, state, step, loss] {
        const QString text = box.text();
        if (text == state->shown)
            return; // the undo below, back to the text the handler saw last
        if (!accepted(text)) {
            desktop::beep();
            box.setText(state->shown);
            return;
        }
        state->shown = text;
        if (!box.changedByUser()) {
            // Set in code (a reset, an answer that empties the box): the step takes it at once.
            box.setUnfinished(false);
            state->held = text;
            if (step.appliesCodeChanges && step.apply)
                step.apply();
            return;
        }
        if (step.sameEffect && step.sameEffect(state->held, text)) {
            box.setUnfinished(false);
            state->held = text;
            if (step.follow)
                step.follow();
            return;
        }
        if (box.unfinished())
            return;
        if (wizard::clearingQuestion(ctx, step.first, loss()).isEmpty()) {
            state->held = text;
            if (step.apply)
                step.apply();
            return;
        }
        box.setUnfinished(true);
        state->heldCaret = state->before;
    };
}

} // namespace

void wireNumberBox(AppContext &ctx, ui::TextBox &box, NumberStep step)
{
    wireFilteredBox(ctx, box, isNumberText, std::move(step));
}

void wirePercentageBox(AppContext &ctx, ui::TextBox &box, NumberStep step)
{
    wireFilteredBox(ctx, box, isPercentage, std::move(step));
}

} // namespace steps
