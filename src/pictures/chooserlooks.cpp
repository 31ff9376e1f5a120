/*
 * Turns a named look into fonts, colours and alignment on the chooser's controls. The common font
 * comes from the main window's TitPaso(21) and the text colour from the chooser's ColorLetra2,
 * both read afresh on each call, so they must hold their final values first. The list and array
 * forms pass each control on to the single-control forms, where the label form builds on the
 * general one.
 */
#include "pictures/chooserstyle.h"

#include "chooser/form3.h"
#include "shell/form1.h"

namespace pictures::chooserstyle {

namespace {

constexpr QRgb white = qRgb(255, 255, 255);

} // namespace

Styler::Styler(const shell::Form1 &main, chooser::Form3 &f)
    : m_main(main)
    , m_f(f)
{
}

void Styler::commonFont(ui::Control &c) const
{
    c.setFontName(m_main.TitPaso(21).font().name);
    c.setFontSize(m_main.TitPaso(21).font().size);
}

void Styler::apply(Look look, ui::Control &c) const
{
    switch (look) {
    case Look::Font:
        commonFont(c);
        break;
    case Look::Body:
    case Look::Title:
    case Look::BodyToBand:
        commonFont(c);
        c.setForeColor(m_f.ColorLetra2);
        // Body leaves the bold flag as it was, so only Title and TypeCode force it on.
        if (look == Look::Title)
            c.setFontBold(true);
        break;
    case Look::TypeCode:
        // A base size of 10 gives 18 here.
        c.setFontName(m_main.TitPaso(21).font().name);
        // The sum in single precision, as the size is kept.
        c.setFontSize(double(float(m_main.TitPaso(21).font().size) + 8.0f));
        c.setForeColor(m_f.ColorLetra2);
        c.setFontBold(true);
        break;
    case Look::Band:
        commonFont(c);
        c.setForeColor(white);
        break;
    }
}

void Styler::apply(Look look, ui::Label &label) const
{
    // The cast picks the general overload; without it this would call itself forever.
    apply(look, static_cast<ui::Control &>(label));
    switch (look) {
    case Look::TypeCode:
        label.setAutoSize(true);
        break;
    // A label ends as Band does, white and centred; any other control stops at Body.
    case Look::BodyToBand:
        label.setForeColor(white);
        [[fallthrough]];
    case Look::Band:
        label.setAlignment(ui::AlignCenter);
        break;
    default:
        break;
    }
}

void Styler::apply(Look look, std::initializer_list<ui::Control *> controls) const
{
    // The pointers hide the label type, so the kind decides the overload; null entries are not
    // allowed.
    for (ui::Control *c : controls) {
        if (c->kind() == ui::Kind::Label)
            apply(look, *static_cast<ui::Label *>(c));
        else
            apply(look, *c);
    }
}

void Styler::labels(ui::ControlArray<ui::Label> &array, int first, std::initializer_list<Look> looks) const
{
    int i = first;
    for (Look look : looks)
        apply(look, array(i++));
}

// Leaves font name and size alone, so callers also use commonFont.
void Styler::codeBox(ui::TextBox &box, const ui::TextBox &from, const ui::TextBox *alignFrom) const
{
    box.setForeColor(from.foreColor());
    box.setBackColor(from.backColor());
    box.setFontBold(from.font().bold);
    box.setAppearance(from.appearance());
    box.setBorderStyle(from.borderStyle());
    if (alignFrom)
        box.setAlignment(alignFrom->alignment());
}

} // namespace pictures::chooserstyle
