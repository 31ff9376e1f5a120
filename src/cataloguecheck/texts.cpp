/*
 * Tells which characters of a stored text would make it print wrongly or escape a look-up, and
 * writes raw bytes so that such characters can be seen. The functions keep no state and leave the
 * text they are given as it is; the caller makes each correction before asking the next question:
 * hidden characters first, then blanks at the ends, then marks apart from their letters. Searches
 * that need whole characters work on code points, while blankFree gives UTF-16 positions that fit
 * QString::mid.
 */
#include "cataloguecheck/texts.h"

#include "platform/text/storedtext.h"

#include <QList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace cataloguecheck {

namespace {

// Goes by category, since a combining class of 0 does not rule a mark out: enclosing marks have
// that class too.
bool isMark(char32_t c)
{
    const QChar::Category kind = QChar::category(c);
    return kind == QChar::Mark_NonSpacing || kind == QChar::Mark_SpacingCombining || kind == QChar::Mark_Enclosing;
}

QString fromCodePoints(const QList<char32_t> &points)
{
    return QString::fromUcs4(points.constData(), points.size());
}

} // namespace

// Pads to four digits and leaves longer codes whole: 0xA0 gives "U+00A0", 0x1F9F1 gives "U+1F9F1".
QString codeOf(char32_t c)
{
    return u"U+"_s + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

// Counts only U+0020 as a blank: "  ab " gives {2, 4}. The second loop stops at `from`, so a text
// of three blanks gives {3, 3} and an empty one {0, 0}.
BlankFree blankFree(const QString &text)
{
    qsizetype from = 0;
    while (from < text.size() && text[from] == u' ')
        ++from;
    qsizetype to = text.size();
    while (to > from && text[to - 1] == u' ')
        --to;
    return {from, to};
}

std::optional<SeparateMarks> separateMarksIn(const QString &text)
{
    if (text.normalized(QString::NormalizationForm_C) == text)
        return std::nullopt;
    const QList<char32_t> points = text::codePoints(text);
    // The word around a position, as stored, with its marks still apart: they count as part of the
    // word, or "cafe" with U+0301 after it would lose its accent.
    const auto word = [&points](qsizetype at) {
        const auto inWord = [](char32_t c) { return QChar::isLetterOrNumber(c) || isMark(c); };
        qsizetype from = at;
        while (from > 0 && inWord(points[from - 1]))
            --from;
        qsizetype to = at;
        while (to < points.size() && inWord(points[to]))
            ++to;
        return fromCodePoints(points.mid(from, to - from));
    };
    SeparateMarks found;
    found.text = text;
    // Each letter with the marks after it, as NFC composes them.
    for (qsizetype from = 0; from < points.size();) {
        qsizetype to = from + 1;
        // At least one character is taken even where the text starts with a mark, so the outer
        // loop moves on.
        while (to < points.size() && QChar::combiningClass(points[to]) != 0)
            ++to;
        const QString piece = fromCodePoints(points.mid(from, to - from));
        const QString composed = piece.normalized(QString::NormalizationForm_C);
        if (piece != composed) {
            const QList<char32_t> kept = text::codePoints(composed);
            bool absorbed = false;
            for (qsizetype i = from + 1; i < to; ++i) {
                // A mark still present after composing was not joined to the letter, so it is not
                // reported. For "e" and U+0301 the composed piece holds only U+00E9, so U+0301 is.
                if (!isMark(points[i]) || kept.contains(points[i]))
                    continue;
                absorbed = true;
                // One entry for each different mark, gathering its places: two accented letters
                // with the same mark give one entry with two places.
                auto mark = std::find_if(found.marks.begin(), found.marks.end(),
                                         [&](const SeparateMarks::Mark &m) { return m.mark == points[i]; });
                if (mark == found.marks.end())
                    mark = found.marks.insert(found.marks.end(), {points[i], {}});
                const QString inWord = word(from);
                // The word is left empty where it is the whole text, which `found.text` already
                // holds.
                mark->places.push_back({fromCodePoints({points[from]}), inWord == text ? QString() : inWord});
            }
            // NFC changed the piece without joining a mark, as when U+212B becomes U+00C5: told as
            // the piece and its replacement.
            if (!absorbed)
                found.others.push_back({piece, composed});
        }
        from = to;
    }
    return found;
}

std::optional<HiddenCharacters> hiddenCharactersIn(const QString &text)
{
    const QList<char32_t> points = text::codePoints(text);
    // Filled in ascending order, which the tests of its front and back below rely on.
    QList<qsizetype> at; // where the hidden characters are
    HiddenCharacters found;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (!text::isHiddenAt(points, i))
            continue;
        at << i;
        const auto known = std::find_if(found.characters.begin(), found.characters.end(),
                                        [&](const HiddenCharacters::Counted &c) { return c.c == points[i]; });
        if (known != found.characters.end())
            ++known->count;
        else
            found.characters.push_back({points[i], 1});
    }
    if (at.isEmpty())
        return std::nullopt;

    // As the maker saves it: a blank where one separated two words.
    found.text = text::withoutHiddenCharacters(text);
    if (found.text.trimmed().isEmpty()) {
        found.place = HiddenCharacters::Only;
        found.withBlanks = !found.text.isEmpty();
        return found;
    }

    // A hidden character is at the start (or end) when only blanks and hidden ones come before (after) it.
    const auto blankOrHidden = [&points](qsizetype k) { return points[k] == U' ' || text::isHiddenAt(points, k); };
    // `first` and `last` enclose the part from the first to the last visible character. With a
    // tab, "A", a tab and "B", they are 1 and 4: the tab at 0 is at the start, the one at 2
    // inside.
    qsizetype first = 0;
    while (first < points.size() && blankOrHidden(first))
        ++first;
    qsizetype last = points.size();
    while (last > 0 && blankOrHidden(last - 1))
        --last;
    const bool atStart = at.front() < first;
    const bool atEnd = at.back() >= last;
    QList<qsizetype> inside;
    for (const qsizetype i : at)
        if (i > first && i < last)
            inside << i;
    if (inside.isEmpty()) {
        found.place = atStart && atEnd ? HiddenCharacters::AtStartAndEnd
                      : atStart        ? HiddenCharacters::AtStart
                                       : HiddenCharacters::AtEnd;
        return found;
    }
    found.blank = std::any_of(inside.begin(), inside.end(), [&points](qsizetype i) { return text::readsAsBlank(points[i]); });
    // One run of them, a line break written as a carriage return and a line feed too, is told by what it stands between.
    if (inside.size() == at.size() && at.back() - at.front() + 1 == at.size()) {
        found.place = HiddenCharacters::Between;
        found.before = fromCodePoints(points.mid(0, at.front()));
        found.after = fromCodePoints(points.mid(at.back() + 1));
        return found;
    }
    found.place = HiddenCharacters::Inside;
    return found;
}

ShownText shownText(QByteArrayView bytes)
{
    // Each character with those beside it, which tell whether a mark draws there; a run of bytes
    // that is not UTF-8 stands between them as U+FFFD would.
    QList<char32_t> points;
    // Grows in step with `points`, and tells a stored U+FFFD, shown as itself, from one standing
    // for a run of bytes.
    QStringList runs; // by place, empty for a character
    text::readBytes(
        bytes,
        [&](char32_t c) {
            points << c;
            runs << QString();
        },
        [&](QByteArrayView run) {
            points << QChar::ReplacementCharacter;
            runs << text::hexBytes(run);
        });
    ShownText shown;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (!runs[i].isEmpty()) {
            shown.text += u'[' + runs[i] + u']';
            shown.marked = true;
        } else if (text::isHiddenAt(points, i)) {
            shown.text += u'[' + codeOf(points[i]) + u']';
            shown.marked = true;
        } else {
            shown.text += QString::fromUcs4(&points[i], 1);
        }
    }
    return shown;
}

} // namespace cataloguecheck
