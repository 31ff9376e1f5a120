#include "steps/numericinput.h"

#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "queries/textnumber.h"

#include <QRegularExpression>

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

void wireNumberBox(ui::TextBox &box)
{
    box.onKeyPress = [&box](int &keyAscii) {
        const bool allowed = keyAscii == ui::key::Backspace || keyAscii == u'.' || isDigit(QChar(char16_t(keyAscii)));
        if (!allowed || !isNumberText(textAfterKey(box, keyAscii))) {
            keyAscii = 0;
            desktop::beep();
        }
    };
    box.onPaste = [&box](QString &text) {
        if (!isNumberText(textAfterPaste(box, text))) {
            text.clear();
            desktop::beep();
        }
    };
}

void wirePercentageBox(ui::TextBox &box)
{
    box.onKeyPress = [&box](int &keyAscii) {
        const bool allowed = keyAscii == ui::key::Backspace || keyAscii == u'.' || isDigit(QChar(char16_t(keyAscii)));
        if (!allowed || !isPercentage(textAfterKey(box, keyAscii))) {
            keyAscii = 0;
            desktop::beep();
        }
    };
    box.onPaste = [&box](QString &text) {
        if (!isPercentage(textAfterPaste(box, text))) {
            text.clear();
            desktop::beep();
        }
    };
    // The tag keeps the last percentage the box held, to undo what the key filter cannot see.
    box.onChange = [&box] {
        if (isPercentage(box.text())) {
            box.setTag(box.text());
        } else {
            desktop::beep();
            box.setText(box.tag());
        }
    };
}

} // namespace steps
