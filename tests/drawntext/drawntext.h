#pragma once

// What a user sees of the captions of a window: each caption of a shown control (label, option,
// check box, button, frame) laid out as its control paints it, and whether all of it shows; of
// each combo field, whether it shows each item of its list with the words that tell the item
// from the others whole; and of each tab strip, whether a tab caption shows only in part.

#include <QString>

#include <vector>

namespace ui {
class Control;
class Form;
} // namespace ui

namespace drawntext {

struct Finding
{
    QString window;  // Form1, Form3
    QString page;    // the page frame the control lies in, or the window
    QString control; // the control whose caption does not show whole
    QString problem;

    QString describe() const;
    bool operator==(const Finding &) const = default;
};

// Every caption of the window's shown controls that is cut (a line falls outside the control's
// rectangle or outside what its containers show) or that another shown control paints over, every
// combo field that, with any item of its list chosen, would not show whole a word of it that some
// other item lacks, or would grow over another control, and every tab caption that shows in part.
std::vector<Finding> check(const ui::Form &form);

// A fingerprint of what the window shows (controls, places, captions): equal fingerprints give
// equal findings.
size_t fingerprint(const ui::Form &form);

} // namespace drawntext
