#pragma once

// Pictures stored with the windows: drawn at build time by tools/makepictures from
// data/pictures/design.txt and compiled into the program, so they show even without the
// picture folder.

#include "platform/ui/picture.h"

#include <QString>

namespace shell::artwork {

// The stored picture of that name; a null picture for a name that is not stored.
ui::Picture stored(const QString &name);

// Background of the notice and choice windows, 600 x 122; taller or shorter when height asks
// for it, its frame and rule closed at the new bottom.
ui::Picture messagePanel(int height = 0);
// A 60 x 18 button face: white text on orange (normal) or on grey (pressed, disabled).
ui::Picture buttonFace(const QString &text, bool orange);
// The help window's footer band, 800 x 56.
ui::Picture footerBand();
// A round information icon, 20 x 20, grey or orange.
ui::Picture infoIcon(bool orange);
// A 27 x 27 icon with one letter (the tutorial and glossary buttons before the tree's faces).
ui::Picture letterIcon(QChar letter);
// The grid drawn behind the type buttons of a step ("fachadas-1", "cubiertas-planas", ...).
ui::Picture typeGrid(const QString &name);

} // namespace shell::artwork
