#pragma once

class QStyle;

namespace ui {

// The style every control's widget, and every widget Qt makes inside it, draws with: the
// application's, with one difference. Qt's styles keep a picture of each button, arrow, combo box
// and scroll bar they draw under a key made from the palette's serial number, and keep every key
// they ever made. A widget gets a palette with a new serial number at each change of its colours
// or Enabled flag, and each new window's widgets new ones, so drawing straight from it would add
// keys for as long as the program runs; this style draws those controls through one palette for
// each set of colours, which bounds the keys by the colours the program uses.
QStyle *paletteStyle();

} // namespace ui
