#include "steps/numericinput.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "queries/textnumber.h"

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

// A decimal comma, typed or pasted, stands for the point. Keys and pastes are judged on the
// text they would leave, a paste refused as it is then on its one number alone ("65 dBA" gives
// 65); an edit they cannot see (the delete key, a cut) that leaves a text outside `accepted` is
// undone. Either way the box beeps, and `changed` runs only for texts the box accepts.
void wireFilteredBox(ui::TextBox &box, bool (*accepted)(const QString &), std::function<void()> changed)
{
    box.onKeyPress = [&box, accepted](int &keyAscii) {
        if (keyAscii == u',')
            keyAscii = u'.'; // a Spanish keyboard's decimal separator
        const bool allowed = keyAscii == ui::key::Backspace || keyAscii == u'.' || isDigit(QChar(char16_t(keyAscii)));
        if (!allowed || !accepted(textAfterKey(box, keyAscii))) {
            keyAscii = 0;
            desktop::beep();
        }
    };
    box.onPaste = [&box, accepted](QString &text) {
        text.replace(u',', u'.');
        if (accepted(textAfterPaste(box, text)))
            return;
        text = numberIn(text);
        if (text.isEmpty() || !accepted(textAfterPaste(box, text))) {
            text.clear();
            desktop::beep();
        }
    };
    auto last = std::make_shared<QString>(box.text());
    box.onChange = [&box, accepted, changed = std::move(changed), last] {
        if (box.text() == *last)
            return; // the undo below, back to the text the handler saw last
        if (!accepted(box.text())) {
            desktop::beep();
            box.setText(*last);
            return;
        }
        *last = box.text();
        if (changed)
            changed();
    };
}

} // namespace

void wireNumberBox(ui::TextBox &box, std::function<void()> changed)
{
    wireFilteredBox(box, isNumberText, std::move(changed));
}

void wirePercentageBox(ui::TextBox &box, std::function<bool()> released)
{
    // Set by every change of the text, typed, pasted or set in code (a reset empties the box).
    auto changed = std::make_shared<bool>(false);
    wireFilteredBox(box, isPercentage, [changed] { *changed = true; });
    // The text and caret before the key, to take back.
    struct Kept
    {
        QString text;
        int start = 0, length = 0;
    };
    auto kept = std::make_shared<Kept>();
    box.onKeyDown = [&box, kept](int &, int) { *kept = {box.text(), box.selStart(), box.selLength()}; };
    box.onKeyUp = [&box, released = std::move(released), changed, kept](int, int) {
        if (!std::exchange(*changed, false) || released())
            return;
        box.setText(kept->text);
        box.setSelStart(kept->start);
        box.setSelLength(kept->length);
        *changed = false;
    };
}

} // namespace steps
