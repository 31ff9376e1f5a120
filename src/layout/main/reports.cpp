// Report step page (FramePaso(19)): the first report page buffer with the report buttons. Inside
// the buffer, positions are plain pixels.

#include "layout/mainlayout.h"

#include "shell/form1.h"

#include <algorithm>

namespace layout::mainpage {

void placeReports(shell::Form1 &f)
{
    ui::PictureBox &buffer = f.picBuffer(0);
    constexpr double button = tw(375); // designed height of a report button
    place({
        // control                   left        top                  width        height
        // One line high, as the other steps' titles: the buffer's text starts under it.
        {f.TitPaso(18),              margin,     onPage(80),          pageWidth,   tw(375)},
        {buffer,                     0,          onPage(75),          keep,        keep},
        // Word and BMP, one under the other, for each report kind.
        {f.Paso18_Image(0),          495,        310,                 keep,        keep},
        {f.Paso18_Image(1),          495,        310 + button + 5,    keep,        keep},
        {f.Paso18_Image(2),          40,         310,                 keep,        keep},
        {f.Paso18_Image(3),          40,         310 + button + 5,    keep,        keep},
    });
    // The buffer starts above the title: the title shows over its empty top.
    f.TitPaso(18).bringToFront();
    // Only the second report kind is offered.
    f.Paso18_Image(0).setVisible(false);
    f.Paso18_Image(1).setVisible(false);
    f.TitPaso(26).setVisible(false);
    f.TitPaso(27).setVisible(false);

    // The buffer keeps its designed size, but never less than the buttons on show need.
    const ui::Image &lowest = f.Paso18_Image(3);
    buffer.setWidth(std::max(buffer.width(), lowest.left() + lowest.width()));
    buffer.setHeight(std::max(buffer.height(), lowest.top() + lowest.height()));
}

} // namespace layout::mainpage
