#include "steps/numericinput.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "queries/textnumber.h"
#include "shell/context.h"
#include "wizard/wizard.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace steps {

namespace {

constexpr double largestNumber = 32767; // the program keeps its values in 16 bits
// A number box takes a hundredth: of a dBA for an Ld, of a metre for a depth, of a percent for
// the openings; the program writes every such number back as it is.
constexpr qsizetype decimalsTaken = 2;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSign(QChar c)
{
    return c == u'-' || c == u'+' || c == QChar(0x2212) || c == QChar(0x2013); // minus, en dash
}

// Digits with one decimal point at most, two decimals at most, reading at most `largest`.
bool isBoxNumber(const QString &text, double largest)
{
    qsizetype point = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'.' && point < 0)
            point = i;
        else if (!isDigit(text.at(i)))
            return false;
    }
    if (point >= 0 && text.size() - point - 1 > decimalsTaken)
        return false;
    return queries::leadingNumber(text) <= largest;
}

// The whole part of a Spanish number: digits, or digits grouped in thousands by points ("1.000"
// is 1000, as "12.345.678" is 12345678). Null when the points group no thousands.
QString groupedWhole(const QString &whole)
{
    if (!whole.contains(u'.'))
        return whole;
    const QStringList groups = whole.split(u'.');
    QString digits;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString &g = groups.at(i);
        const bool sized = i == 0 ? g.size() >= 1 && g.size() <= 3 : g.size() == 3;
        if (!sized)
            return {};
        digits += g;
    }
    return digits;
}

// A run of digits, points and commas as a Spanish number, in the box's notation; null when it is
// not one number.
QString spanishNumber(const QString &run)
{
    const qsizetype comma = run.indexOf(u',');
    if (comma >= 0) {
        const QString decimals = run.mid(comma + 1);
        if (decimals.contains(u',') || decimals.contains(u'.'))
            return {}; // a second comma, or a point after the comma
        const QString whole = groupedWhole(run.left(comma));
        return whole.isNull() ? QString() : whole + u'.' + decimals;
    }
    if (run.count(u'.') <= 1)
        return run; // the box's own decimal point
    return groupedWhole(run);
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
    // Each run of digits and separators with a digit in it is a number.
    static const QRegularExpression run(u"[0-9.,]*[0-9][0-9.,]*"_s);
    QRegularExpressionMatchIterator found = run.globalMatch(pasted);
    if (!found.hasNext())
        return {};
    const QRegularExpressionMatch number = found.next();
    if (found.hasNext())
        return {};
    const qsizetype start = number.capturedStart();
    if (start > 0 && isSign(pasted.at(start - 1)))
        return {}; // no box takes a signed number
    return spanishNumber(number.captured());
}

bool holdsNumber(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isDigit);
}

bool isNumberText(const QString &text)
{
    return isBoxNumber(text, largestNumber);
}

bool isPercentage(const QString &text)
{
    return isBoxNumber(text, 100);
}

namespace {

// Why a number typed lies outside [lowest, highest): `below` or `above` with the number and the
// bound written in (%1, %2); empty inside, or for a text with no number.
QString outOfRange(const QString &typed, double lowest, double highest, const QString &below, const QString &above)
{
    if (!holdsNumber(typed))
        return {};
    const double number = queries::leadingNumber(typed);
    if (number < lowest)
        return below.arg(queries::numberText(number), queries::numberText(lowest));
    if (number >= highest)
        return above.arg(queries::numberText(number), queries::numberText(highest));
    return {};
}

} // namespace

QString ldRefusal(const QString &typed)
{
    // By day the quietest rural sites are at 35 to 40 dBA, and every Ld up to 60 asks the same of
    // the facades; the loudest sites, by airports and motorways, stay below 85 dBA. A lower level
    // is a digit missing or a value in another unit, a level of 100 dBA or more a digit too many.
    return outOfRange(typed, 35, 100,
                      u"El Ld de %1 dBA no es el de ningún emplazamiento: ningún exterior tiene de día un nivel de ruido "
                      u"por debajo de %2 dBA, ni siquiera en el medio rural.\r\nCorrija el Ld: compruebe que no falte una "
                      u"cifra (por ejemplo, «7» en lugar de «72») y que sea el índice de ruido día en dBA."_s,
                      u"El Ld de %1 dBA no es el de ningún emplazamiento: ningún exterior tiene de día un nivel de ruido "
                      u"de %2 dBA o más, ni siquiera junto a un aeropuerto o una autopista.\r\nCorrija el Ld: compruebe "
                      u"que no sobre una cifra (por ejemplo, «655» en lugar de «65,5») y que sea el índice de ruido día en "
                      u"dBA."_s);
}

QString depthRefusal(const QString &typed)
{
    // The least favourable protected room of a dwelling is a bedroom or a living room: never less
    // than 1 m deep, nor 20 m. Such a depth is a digit missing, a comma missing ("35" for 3,5) or
    // centimetres ("350").
    return outOfRange(typed, 1, 20,
                      u"Una profundidad de %1 m no es la de ningún recinto protegido: ninguno tiene menos de %2 m.\r\n"
                      u"Corrija la profundidad: compruebe que no falte una cifra y que esté en metros."_s,
                      u"Una profundidad de %1 m no es la de ningún recinto protegido de una vivienda: ninguno llega a %2 "
                      u"m.\r\nCorrija la profundidad: compruebe que esté en metros y que no falte la coma (por ejemplo, "
                      u"«35» o «350» en lugar de «3,5»)."_s);
}

namespace {

struct Selection
{
    int start = 0, length = 0;
};

// A number box's behaviour. The step holds one text (StepNumber::held, the box's own for a box of
// no step), which follows the box key by key where that clears nothing; the box keeps besides its
// last finished number (`finished`), the one the user had before beginning to change it, which
// "No" to the clearing question gives back with all it decided.
//
// A decimal comma, typed, stands for the point. Keys are judged on the text they would leave, and
// pastes on the text their one number would leave ("65 dBA" gives 65, "1.000,5" 1000.5); an edit
// they cannot see (the delete key, a cut) that leaves a text outside `accepted` is undone. Either
// way the box beeps, and the step sees only texts the box accepts.
class NumberBox
{
public:
    NumberBox(AppContext &ctx, ui::TextBox &box, bool (*accepted)(const QString &), NumberStep step)
        : m_ctx(ctx)
        , m_box(box)
        , m_accepted(accepted)
        , m_step(std::move(step))
        , m_number(m_step.paso >= 0 ? ctx.numbers.of(m_step.paso) : &m_own)
        , m_shown(box.text())
        , m_finished(box.text())
    {
        hold(box.text());
    }

    void keyDown()
    {
        m_before = selection();
        m_pasted = false;
    }

    void key(int &keyAscii)
    {
        if (keyAscii == ui::key::Enter) {
            finish();
            return;
        }
        if (keyAscii == u',')
            keyAscii = u'.'; // a Spanish keyboard's decimal separator
        const bool allowed = keyAscii == ui::key::Backspace || keyAscii == u'.' || isDigit(QChar(char16_t(keyAscii)));
        if (!allowed || !m_accepted(textAfterKey(m_box, keyAscii))) {
            keyAscii = 0;
            desktop::beep();
        }
    }

    void paste(QString &text)
    {
        m_before = selection();
        text = numberIn(text);
        m_pasted = !text.isEmpty() && m_accepted(textAfterPaste(m_box, text));
        if (!m_pasted) {
            text.clear();
            desktop::beep();
        }
    }

    void change()
    {
        const QString text = m_box.text();
        if (text == m_shown)
            return; // the undo below, or a text the box itself wrote back
        if (!m_accepted(text)) {
            desktop::beep();
            m_box.setText(m_shown);
            return;
        }
        m_shown = text;
        const bool pasted = std::exchange(m_pasted, false);
        const bool refused = refuses(text);
        if (!m_box.changedByUser()) {
            // Set in code (a reset, an answer that empties the box): the step takes it at once,
            // and its check tells a number it refuses.
            m_box.setUnfinished(false);
            hold(text);
            m_finished = text;
            m_changing = false;
            m_refused = refused;
            if (m_step.appliesCodeChanges && m_step.apply)
                m_step.apply();
            return;
        }
        if (!m_changing) {
            m_changing = true;
            m_finishedCaret = m_before;
        }
        if (refused || m_refused) {
            // The step says why it refuses the number, each key of it, or takes that back.
            m_refused = refused;
            m_refusedOnTheWay = m_refusedOnTheWay || refused;
            refusalChanged();
        }
        if (refused) {
            m_box.setUnfinished(false); // nothing waits to be asked: the step keeps its number
            return;
        }
        if (m_step.sameEffect && m_step.sameEffect(held(), text)) {
            m_box.setUnfinished(false);
            hold(text);
            if (m_step.follow)
                m_step.follow();
            if (pasted)
                takenWhole();
            return;
        }
        if (m_box.unfinished())
            return;
        if (wizard::clearingQuestion(m_ctx, m_step.first, loss()).isEmpty()) {
            hold(text);
            if (m_step.apply)
                m_step.apply();
            if (pasted)
                takenWhole();
            return;
        }
        m_box.setUnfinished(true);
    }

    // Enter, or the focus leaving the box: the number typed is finished. One that would clear
    // something asks first; false when the user said "No".
    bool finish()
    {
        if (m_refused)
            return true; // the step keeps its number, and the box the one it refuses
        writeWhole();
        if (m_box.unfinished()) {
            if (!wizard::askBeforeClearing(m_ctx, m_step.first, loss())) {
                giveBack();
                return false;
            }
            m_box.setUnfinished(false);
            hold(m_box.text());
            m_step.apply();
        }
        m_finished = m_box.text();
        m_changing = false;
        m_refusedOnTheWay = false;
        return true;
    }

    // "No": the last finished number back in the box, with its caret, and the step back to it.
    // Every edit since took effect only where it decided the same (or cleared nothing), so the
    // step follows it back as it followed the edits.
    void giveBack()
    {
        m_box.setUnfinished(false);
        show(m_finished, m_finishedCaret);
        m_changing = false;
        // A refusal on the way had the step read the box: it reads it again.
        if (std::exchange(m_refusedOnTheWay, false))
            refusalChanged();
        if (held() == m_finished)
            return;
        const bool same = m_step.sameEffect && m_step.sameEffect(held(), m_finished);
        hold(m_finished);
        if (same) {
            if (m_step.follow)
                m_step.follow();
        } else if (m_step.apply) {
            m_step.apply();
        }
    }

private:
    Selection selection() const { return {m_box.selStart(), m_box.selLength()}; }

    wizard::PageLoss loss() const { return m_step.ownLoss ? m_step.ownLoss() : wizard::PageLoss{}; }

    // The text in the box without running the step: the step holds it, or is told by the caller.
    void show(const QString &text, Selection caret)
    {
        m_shown = text;
        m_box.setText(text);
        m_box.setSelStart(std::min(caret.start, int(text.size())));
        m_box.setSelLength(caret.length);
    }

    // A number pasted whole and taken by the step is one the user finished, not one on the way.
    void takenWhole()
    {
        m_finished = held();
        m_changing = false;
        m_refusedOnTheWay = false;
    }

    const QString &held() const { return m_number->held; }
    void hold(const QString &text) { m_number->held = text; }

    bool refuses(const QString &text) const
    {
        return m_step.paso >= 0 && !wizard::numberRefusal(m_step.paso, text).isEmpty();
    }

    // The step says why it refuses the number in the box, or takes that back.
    void refusalChanged()
    {
        if (m_step.paso >= 0)
            wizard::recheckNumber(m_ctx, m_step.paso);
    }

    // A number finished with its point ("3.") is written whole ("3"), the number it reads.
    void writeWhole()
    {
        const QString text = m_box.text();
        if (!text.endsWith(u'.') || !holdsNumber(text))
            return;
        const QString whole = text.chopped(1);
        show(whole, {int(whole.size()), 0});
        // The same number: what the step decided for it stands.
        if (held() == text)
            hold(whole);
    }

    AppContext &m_ctx;
    ui::TextBox &m_box;
    bool (*m_accepted)(const QString &);
    NumberStep m_step;
    StepNumber m_own;         // the number of a box of no step
    StepNumber *m_number;     // the number the step holds
    QString m_shown;          // the text the change handler saw last
    QString m_finished;       // the last finished number
    bool m_changing = false;  // the user has changed the finished number
    bool m_pasted = false;    // the edit under way is a paste
    bool m_refused = false;   // the box shows a number the step refuses
    bool m_refusedOnTheWay = false; // since the last finished number
    Selection m_before;        // the selection before the key or paste under way
    Selection m_finishedCaret; // the finished number's selection, given back with it
};

void wireFilteredBox(AppContext &ctx, ui::TextBox &box, bool (*accepted)(const QString &), NumberStep step)
{
    auto handlers = std::make_shared<NumberBox>(ctx, box, accepted, std::move(step));
    box.onKeyDown = [handlers](int &, int) { handlers->keyDown(); };
    box.onKeyPress = [handlers](int &keyAscii) { handlers->key(keyAscii); };
    box.onPaste = [handlers](QString &text) { handlers->paste(text); };
    box.onChange = [handlers] { handlers->change(); };
    box.onLostFocus = [handlers] { return handlers->finish(); };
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
