/*
 * Builds the Spanish note that tells which types are struck and why. Struck types that pass the
 * optional filter are gathered into groups sharing the same reasons and remedies, in order of
 * first appearance. Each group becomes one paragraph, its codes shortened into ranges and its
 * wording singular or plural. Opening and ending frame the paragraphs, and with no paragraph the
 * note is empty.
 */
#include "queries/struck.h"

#include "shell/words.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace queries {

namespace {

QString sentence(const QString &text)
{
    // Empty text would give a lone full stop, so remedy, opening and ending are tested before the
    // call.
    return text.endsWith(u'.') ? text : text + u'.';
}

// The two-digit number that ends a code, -1 for a code that does not end in one.
int endingNumber(const QString &code)
{
    if (code.size() < 3 || !code.back().isDigit() || !code.at(code.size() - 2).isDigit())
        return -1;
    return code.right(2).toInt();
}

} // namespace

QString codesInWords(const QStringList &codes)
{
    QStringList parts;
    for (qsizetype i = 0; i < codes.size();) {
        qsizetype j = i;
        const QString prefix = codes[i].left(codes[i].size() - 2);
        // The >= 0 test matters: -1 + 1 is 0, so a code without a number could otherwise run on
        // into one ending in 00.
        while (j + 1 < codes.size() && endingNumber(codes[j]) >= 0 && endingNumber(codes[j + 1]) == endingNumber(codes[j]) + 1
               && codes[j + 1].left(codes[j + 1].size() - 2) == prefix)
            ++j;
        // Three or more make a range: PV01, PV02, PV03 give "PV01 a PV03", while PV01, PV02 stay
        // separate. Codes are not sorted, so only neighbours in the list join.
        if (j - i >= 2)
            parts << codes[i] + u" a "_s + codes[j];
        else
            for (qsizetype k = i; k <= j; ++k)
                parts << codes[k];
        i = j + 1;
    }
    return shell::listInWords(parts);
}

QString struckNote(const StruckTypes &struck, const std::function<bool(const StruckType &)> &shown)
{
    struct Group
    {
        QStringList codes;
        const StruckType *first = nullptr;
        const StruckType *best = nullptr;
    };
    std::vector<Group> groups;
    for (const StruckType &type : struck.types) {
        if (shown && !shown(type))
            continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group &g) {
            return g.first->one == type.one && g.first->several == type.several && g.first->remedy == type.remedy
                   && g.first->severalRemedy == type.severalRemedy;
        });
        if (group == groups.end()) {
            groups.push_back({{}, &type, &type});
            // push_back may reallocate, so the iterator is taken afresh.
            group = groups.end() - 1;
        }
        if (!group->codes.contains(type.code))
            group->codes << type.code;
        // On a tie the earlier type stays; its reach fills %1 for the whole group.
        if (type.reach > group->best->reach)
            group->best = &type;
    }

    QStringList paragraphs;
    for (const Group &g : groups) {
        // Repeated codes were dropped above, so one code struck twice still reads as singular.
        const bool one = g.codes.size() == 1;
        QString reason = one ? g.first->one : g.first->several;
        if (reason.contains(u"%1"_s))
            reason = reason.arg(g.best->reachText.isEmpty() ? QString::number(g.best->reach) : g.best->reachText);
        const QString struckWord = one ? (struck.feminine ? u"queda tachada"_s : u"queda tachado"_s)
                                       : (struck.feminine ? u"quedan tachadas"_s : u"quedan tachados"_s);
        QString paragraph = codesInWords(g.codes) + u' ' + struckWord + u": "_s + sentence(reason);
        const QString &remedy = !one && !g.first->severalRemedy.isEmpty() ? g.first->severalRemedy : g.first->remedy;
        if (!remedy.isEmpty())
            paragraph += u' ' + sentence(remedy);
        paragraphs << paragraph;
    }
    if (paragraphs.isEmpty())
        return {};
    if (!struck.opening.isEmpty())
        paragraphs.prepend(sentence(struck.opening));
    if (!struck.ending.isEmpty())
        paragraphs << sentence(struck.ending);
    return paragraphs.join(u"\r\n\r\n"_s);
}

} // namespace queries
