#pragma once

// Pictures stored with the windows: drawn by the program, not read from the picture tree.

#include "platform/ui/picture.h"

#include <QString>

namespace shell::artwork {

// Background of the notice and choice windows, 600 x 121: a white panel with a thin orange
// frame, a warning sign at the left and a grey rule left of the text area.
ui::Picture messagePanel();
// A 60 x 18 button face with white text on orange (normal) or grey (pressed, disabled).
ui::Picture buttonFace(const QString &text, bool orange);
// The help window's footer band, 800 x 56: dark grey with a light rule near its top.
ui::Picture footerBand();
// A round information icon, 20 x 20, grey or orange.
ui::Picture infoIcon(bool orange);
// A 27 x 27 icon with one letter (the tutorial and glossary buttons).
ui::Picture letterIcon(QChar letter);

} // namespace shell::artwork
