#pragma once

// What the README promises a user, read off the windows as the user sees them, apart from the
// program's own bookkeeping: the answers the windows hold, the offer of a step page, the numbers
// its notes quote and whether a step looks complete.

#include <QHash>
#include <QString>
#include <QStringList>

struct AppContext;

namespace ui {
class Control;
class Frame;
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

// Where the step on screen quotes a number of one of its boxes other than the box holds it, or
// writes it otherwise than with digits and a decimal comma: what is wrong, empty for nothing. A
// box holding an unfinished number is passed by: the step keeps what it decided before it.
QString misquotedNumber(AppContext &ctx);
// The same for the numbers a clearing question quotes (a percentage, a depth): each written with
// a decimal comma, and the number of a box of the main window.
QString misquotedInQuestion(AppContext &ctx, const QString &question);

// Why the step on screen may not unlock the next one as it stands (what it still lacks), judged
// from its answers as shown; empty when it looks complete, or when that cannot be told here.
QString incompleteness(AppContext &ctx);
// Whether the step on screen unlocks what follows it: "Siguiente" or a later step-menu entry.
QString unlocked(AppContext &ctx);

} // namespace randomuse
