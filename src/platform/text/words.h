#pragma once

// How the program words lists of names and numbers, and quotes a catalogue text, in its Spanish
// texts: the notices, the notes of the steps and the report.

#include <QString>
#include <QStringList>

#include <functional>

namespace text {

// "Campo1", "Campo1 y Campo2", "Campo1, Campo2 y Campo4"; with the conjunction " o ", "B, C o D".
QString listInWords(const QStringList &names, const QString &conjunction = QStringLiteral(" y "));

// Numbers in words, each run of three or more that follow one another by its ends ("1 a 108, 110
// y 112"); anything else as it is. Each number is written as `named` words it, where given
// ("Informe41.bmp a Informe48.bmp").
QString runsInWords(const QStringList &numbers, const std::function<QString(const QString &)> &named = {});

// A catalogue text quoted so that a reader sees where it ends: in « », or, where it holds one of
// them, in “ ” (the quotes Spanish writes inside « »), or else in ‘ ’.
QString quotedText(const QString &text);

} // namespace text
