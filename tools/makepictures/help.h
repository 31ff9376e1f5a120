#pragma once

// Help pages: texts written in a small Markdown-like language under data/help, set into pictures.
//
//   @columnas N       (first lines) the page's text flows in N columns
//   @letra N          (first lines) body text of N pixels (11 unless told)
//   # Title           the page title, in the band at the top
//   ## Heading        a heading
//   text lines        a paragraph; consecutive lines join, a blank line ends it
//   - item            a list item (the same joining rule)
//   | a | b |         table rows; the first is the head; a row of dashes is skipped
//   > text            a note in a tinted box
//   [[seccion fachadas/05]]   the layer section of a button face, with its code
//   [[detalle Title | material thickness label; ...]]   a labelled, dimensioned section
//   [[columna]]       the rest goes to the next column
// **bold** marks bold words inside any text.

#include "description.h"

#include <QImage>

namespace makepictures {

struct HelpPage
{
    QSize size;
    bool scrolled = false; // shown under a fixed 77-pixel title band, scrolled
};

// Sets the help text into a picture; throws DescriptionError when the text does not fit.
QImage drawHelp(const QString &sourcePath, const HelpPage &page, const std::vector<FaceSpec> &faces);

} // namespace makepictures
