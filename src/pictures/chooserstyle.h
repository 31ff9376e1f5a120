#pragma once

// The looks that the chooser window gives its controls when it loads. Every property is set on
// its own, so that a later set of the same property wins, and values copied from another control
// are taken as that control stands at that moment.

#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"

#include <initializer_list>

struct AppContext;

namespace chooser {
class Form3;
}
namespace shell {
class Form1;
}

namespace pictures::chooserstyle {

enum class Look {
    Font,       // the common text font only
    Body,       // the common text font in the chooser's text colour
    Title,      // body text, bold
    TypeCode,   // title text 8 points larger, sized to its caption
    Band,       // the common text font, white and centred: a header band over a dark cell
    BodyToBand, // body text, then white and centred: it ends as a header band
};

class Styler
{
public:
    Styler(const shell::Form1 &main, chooser::Form3 &f);

    // The main window's TitPaso(21) gives the name and then the size, read at each set.
    void commonFont(ui::Control &c) const;
    void apply(Look look, ui::Control &c) const;
    void apply(Look look, ui::Label &label) const;
    void apply(Look look, std::initializer_list<ui::Control *> controls) const;
    // Elements first, first + 1, ... of a label array, one look each.
    void labels(ui::ControlArray<ui::Label> &array, int first, std::initializer_list<Look> looks) const;

    static void borderless(ui::Frame &frame) { frame.setBorderStyle(0); }

    // The look of a solution-code box, copied property by property from a template box: text and
    // back colour, weight, appearance and border, then the alignment when alignFrom is given.
    void codeBox(ui::TextBox &box, const ui::TextBox &from, const ui::TextBox *alignFrom) const;

    chooser::Form3 &form() const { return m_f; }

private:
    const shell::Form1 &m_main;
    chooser::Form3 &m_f;
};

// The page blocks of the load, in the order the load runs them.
void styleFacades(const Styler &s);
void styleRoofs(const Styler &s);
void stylePartyWalls(const Styler &s);
void styleGroundWalls(const Styler &s);
void styleOutdoorFloors(const Styler &s);
void styleSeparatingWalls(AppContext &ctx, const Styler &s);
void styleInteriorPartitions(const Styler &s);
void styleBaseSlab(const Styler &s);
void styleInstallationRooms(const Styler &s);

} // namespace pictures::chooserstyle
