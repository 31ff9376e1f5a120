#pragma once

// The text stamp's rules: how a text is rewritten before it is printed, and the box it takes.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace reports {

// Report kinds: "arcx" keeps long texts as they are; any other kind ("dbh") squeezes long
// layer formulas.
inline constexpr const char16_t *kindArcx = u"arcx";
inline constexpr const char16_t *kindDbh = u"dbh";

// The text without the signs Unicode shows as nothing (default-ignorable: soft hyphens, zero-width
// spaces and joiners, word joiners), which texts pasted from a word processor or a web page bring:
// drawn, they would take a blank, print a hyphen at the end of a line or part letters that kern.
// Kept are those that decide how the signs beside them look or in which order they run: the
// variation selectors (❤️ prints as an emoji), a joiner or the tags inside an emoji sequence and the
// marks of writing direction. A text without any is handed back as it is.
QString withoutSignsOfNoWidth(const QString &text);

// The text as the stamp prints it, a pure function of the text and the report kind:
// - the signs of no width go (withoutSignsOfNoWidth), so a text prints as it does without them;
// - a text holding "+" is a layer formula: the blanks next to a "+" and at its ends go, one
//   leading "+" goes, "++" becomes "+" (one pass), and every "+" becomes " + "; the blanks
//   inside a layer's name stay;
// - then, unless the kind is "arcx", a formula of 55 characters or more loses the blanks around
//   its "+" signs, unless it holds one of the roof formulas that are printed in full. Sentences
//   (no "+") keep their blanks whatever their length.
// The caller's text is never changed, so a value printed twice prints the same.
QString stampText(const QString &text, const QString &kind);

// A layer formula joined from its pieces (the formula captions of a chooser page and the leaves
// or supports picked between them): the blanks and "+" at the ends of each piece go, empty
// pieces are left out, and exactly one " + " stands between two pieces, whatever the pieces
// ended with. The "+" inside a piece ("canto 30+5") stays.
QString joinFormula(const QStringList &pieces);

// The lines of a text: CR LF, LF or CR end a line.
QStringList stampLines(const QString &text);

// The extent of a text in a font: the widest line by the lines' height; an empty text has no
// width and one line's height.
QSize textExtent(const QFont &font, const QString &text);

// The smallest size a stamp is drawn at to stay in its box before it wraps: 12 pixels of the
// 150 dpi page, about 6 points on an A4 print, the least a form's fine print is read at. A field
// drawn smaller than this to begin with (the form's cells, 8 points) keeps its own size.
inline constexpr int smallestPoints = 9;
// Below it, only a text its box cannot hold legibly even wrapped is drawn, down to this size
// (9 pixels of the page, about 4.5 points printed), before it is cut.
inline constexpr int lastResortPoints = 7;

struct FittedText
{
    QString text;
    int points = 0;
    bool whole = true; // false: cut with an ellipsis, the room too small even for its lines
};

// The text over as many lines as it needs to be at most width wide: each line broken after its
// last blank or "+" that keeps it within the width (the blank goes), a word wider than the width
// alone broken between its letters. Lines already there stay; CR LF joins the lines.
QString wrapText(const QString &text, const QFont &font, int width);

// A stamp's text in the room of its box: as it is while it fits at its size; otherwise drawn one
// point smaller at a time, down to smallestPoints; then wrapped (wrapText) at the largest size,
// from its own down to smallestPoints, whose lines the room holds. A text the room cannot hold so
// is tried alike below smallestPoints, down to lastResortPoints; only one that does not fit even
// then is cut, at lastResortPoints: its wrapped lines beyond the room's height go, and the last
// line kept ends with an ellipsis ("…"), as does a line too wide. An empty room takes any text
// as it is.
FittedText fitText(const QString &text, const QString &font, int points, const QSize &room);

// Whether fitText prints the text whole and legibly in the room: on one line or wrapped at
// smallestPoints (or the field's own size, where smaller). The start-up check of the catalogue's
// texts asks this.
bool printsWhole(const QString &text, const QString &font, int points, const QSize &room);

} // namespace reports
