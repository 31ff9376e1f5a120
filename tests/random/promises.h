#pragma once

// What the README promises a user, read off the windows as the user sees them, apart from the
// program's own bookkeeping: the answers the windows hold, the offer of a step page, the numbers
// its notes quote and whether a step looks complete.

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

struct AppContext;

class QRegularExpression;

namespace shell {
class Form1;
} // namespace shell

namespace ui {
class Control;
class TextBox;
class Frame;
enum class Kind;
} // namespace ui

namespace randomuse {

// Every answer of the main window and the chooser: the value of each option button, image option
// (its struck state too), check box and tab strip, the text of each text box and combo box, and
// the side note. The step menu is left out: it tells where the user is, not what they answered.
// Within `offerPage`, an image option counts only as picked or not: whether it is struck is the
// page's offer. With `accepted` (0 or more), the chooser's pages accepted so far stand for its
// answers instead of its controls, which also change with a page looked at and cancelled.
using Answers = QHash<const ui::Control *, QString>;
Answers answersOf(AppContext &ctx, const ui::Control *offerPage = nullptr, int accepted = -1);
// What differs, a few items in words: "Form1.Paso02_Text01(1) «2» en vez de «20»".
QString differences(const Answers &before, const Answers &now);

// What the user sees: every answer (answersOf) by the name of its control, and the step on screen,
// so that two runs of the program, each with its own windows, compare.
using Seen = QMap<QString, QString>;
Seen seenOf(AppContext &ctx);
QString differences(const Seen &before, const Seen &now);

// The offer of a step page: which of its image options are struck, and the side note.
struct Offer
{
    QList<const ui::Control *> struck;
    QString note;
    bool operator==(const Offer &) const = default;
};
Offer offerOf(AppContext &ctx, const ui::Frame &page);
QString offerText(const Offer &offer);

// The step page on screen whose offer a user sees (its frame; no intro picture over it), or null.
const ui::Frame *offerPage(AppContext &ctx);

// The number a box's text holds as the program reads it, written plainly ("2.5" for "02.50",
// "3" for "3."); empty for none ("", "."). The number a quote names, digits with a decimal comma
// ("2,5"), written alike; empty for another writing.
QString heldNumber(const QString &boxText);
QString quotedNumber(const QString &quote);
// The first quote `pattern` finds in `text` (its first capture the number) that does not name the
// number the box's text holds, exactly; a box holding no number has none to quote. Empty for none.
QString wrongQuote(const QString &text, const QRegularExpression &pattern, const QString &boxText);

// Where the step on screen quotes a number of one of its boxes other than the box holds it, or
// writes it otherwise than with digits and a decimal comma: what is wrong, empty for nothing. A
// box holding an unfinished number is passed by: the step keeps what it decided before it.
QString misquotedNumber(AppContext &ctx);
// The same for the numbers a clearing question quotes (a percentage, a depth): each written with
// a decimal comma, and the number of a box of the main window.
QString misquotedInQuestion(AppContext &ctx, const QString &question);

// A number box of the step pages (the Ld, the percentages of openings, the depths) holding more than one number (a second decimal point) or anything but digits and
// a point: what is wrong, empty for nothing.
QString notOneNumber(AppContext &ctx);
// Whether the box is a step's number box (the Ld, a depth) holding a number its step refuses: the
// program never finishes such a number, so that the edit that led to it goes on.
bool holdsRefusedNumber(AppContext &ctx, const ui::TextBox &box);
// Asked while a clearing question shows: the question comes from a number being finished that its
// step refuses, which costs nothing: an Ld step 0 takes for no site (below 35 dBA, or 100 and
// more) or a depth a wall step takes for no room (below 1 m, or 20 m and more): what is wrong.
QString refusedNumberAsked(AppContext &ctx);
// The step on screen has no way on and no way back: no step menu, no step button that leads to
// another step, while its own box holds no number it refuses for the user to correct: what is
// wrong, empty for nothing.
QString deadEnd(AppContext &ctx);
// Asked as the chooser opens over the step on screen: no type (section, configuration) of the
// step's tab is picked (struck or unpicked), or the chooser is for another one: what is wrong.
QString chooserWithoutType(AppContext &ctx);
// The options that only show one group of a tab's types or another: a click on one changes no
// answer, so it asks nothing and keeps every answer.
bool showsTypesOnly(shell::Form1 &f, const ui::Control &c);
// The answers without the note and without the controls of that kind inside the holder.
Answers apartFrom(Answers answers, const ui::Control &holder, ui::Kind kind);

// Why the step on screen may not unlock the next one as it stands (what it still lacks), judged
// from its answers as shown; empty when it looks complete, or when that cannot be told here.
QString incompleteness(AppContext &ctx);
// Whether the step on screen unlocks what follows it: "Siguiente" or a later step-menu entry.
QString unlocked(AppContext &ctx);

} // namespace randomuse
