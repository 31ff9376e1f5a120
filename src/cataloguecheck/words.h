#pragma once

// The Spanish of the start-up notice: every finding of the check (findings.h) in words, and the
// notice that tells them all. Nothing else in the check words what it finds.

#include "cataloguecheck/findings.h"

#include <QString>

#include <vector>

namespace cataloguecheck {

// Rows in words: one as "fila FC05.1", several at once ("filas FC05.1 y FC05.2", "filas nº 1 a
// 108", "combinaciones 1 a 3, filas nº 1 a 3"). Rows named by their places as well are named by
// their places alone, and the name they all share ("filas nº 8 y 9 (FC05.1)"); rows named the two
// ways, by their names first ("filas PV01.1 y nº 5"); combinations before other rows
// ("combinación 5, fila nº 3, y fila nº 7"). Empty for no row.
QString rowsInWords(const std::vector<RowRef> &rows);

// Where a report page prints, as a notice sends a user to it: "página 2 para la primera fachada, y
// dos páginas después para cada fachada más", "tras las páginas de las fachadas".
QString placeInWords(const PagePlace &place);

// The boxes of the pages as a notice names them, those a user reads by one label together, report
// pages first: "la casilla «Composición» de la página «Tabiquería» del informe (tras …)".
QStringList placesInWords(const std::vector<BoxPlace> &places);

// The notice for everything found, in one: what is missing, then the wrong values, the columns
// that do not compare as the program does, the repeated values, the catalogue texts a report box
// cannot print whole and those with signs the pages cannot draw; every problem named, two in a
// sentence and more one a line, with what to do where the problems of a kind have that in common;
// several kinds stand in paragraphs of their own, those after the first starting with "Además, ".
// Then that the program cannot run: a paragraph of its own after a notice of several lines, the
// next line after one of a single line. Empty when nothing is found.
QString noticeOf(const Findings &found);

// The notice for a failure of the check's own queries, which says nothing of the catalogue.
QString checkFailedNotice();

} // namespace cataloguecheck
