#pragma once

// Why a solution type is struck through while its step shows it: what each availability query
// found, type by type, and the one note every step composes from it.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ui {
class ImageOption;
} // namespace ui

namespace queries {

struct StruckType
{
    const ui::ImageOption *button = nullptr; // the type's button on its tab
    QString code;                            // "QB15", "«Tabique apoyado sobre el forjado»"
    // The reason, after "QB15 queda tachada: ", for one type and for several told together; a %1
    // takes the highest reach among the types told together.
    QString one;
    QString several;
    int reach = 0;     // what the catalogue gives the type, compared for %1
    QString reachText; // how that reach reads: "44 dBA (41 + 3 del falso techo)"
    QString remedy;    // what the user could change, a sentence of its own; empty for nothing
    QString severalRemedy; // the remedy for several types told together, where its words differ
};

struct StruckTypes
{
    bool feminine = true; // "queda tachada" or "queda tachado"
    std::vector<StruckType> types;
    QString opening; // a first paragraph, told before the types: what the tab asks of them
    QString ending;  // a last paragraph, told after the types: what to do when none is left

    void add(StruckType type) { types.push_back(std::move(type)); }
};

// A type struck for a reason with no reach to compare; the reason for several types told together
// is `several`, or `one` itself when left empty, and so the remedy.
inline StruckType struckType(const ui::ImageOption &button, const QString &code, const QString &one,
                             const QString &several = {}, const QString &remedy = {}, const QString &severalRemedy = {})
{
    return {&button, code, one, several.isEmpty() ? one : several, 0, {}, remedy, severalRemedy};
}

// "QB01 a QB08, QB13 y QB14": codes in words, runs of three or more codes of one prefix and
// consecutive two-digit numbers told by their ends.
QString codesInWords(const QStringList &codes);

// The note: the types that share a reason and a remedy told together, in the order first found, a paragraph
// each: "FC03 y FC25 quedan tachadas: reason. Remedy." Only the types `shown` passes are told;
// empty when none is.
QString struckNote(const StruckTypes &struck, const std::function<bool(const StruckType &)> &shown = {});

} // namespace queries
