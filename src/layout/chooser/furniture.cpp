// The chooser window's own furniture and its page frames.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"
#include "shell/form1.h"

namespace layout::chooserpage {

void placeFurniture(chooser::Form3 &f, const shell::Form1 &main)
{
    const ui::Image &glossary = f.DatosPort_Image01(0);
    place(f, {
        // control                   top                       left                       width                  height
        {f.Banner,                   0,                        0,                         widthOf(f),            116},
        // The logos lie where the main window has them.
        sameAs(f.DatosPort_Image01(15), main.DatosPort_Image01(15)),
        sameAs(f.DatosPort_Image01(16), main.DatosPort_Image01(16)),
        sameAs(f.DatosPort_Image01(19), main.DatosPort_Image01(19)),
        {f.Banner_Label1,            79,                       margin(),                  740,                   39},
        // Glossary and tutorial buttons, side by side, ending at 715 px.
        {f.DatosPort_Image01(0),     461,                      715 - 27,                  27,                    27},
        {f.DatosPort_Image01(1),     topOf(glossary),          leftOf(glossary) - 27,     widthOf(glossary),     heightOf(glossary)},
        // Type picture and, 10 px below it, the frame of the roof picture; the image starts
        // one picture width to the left, so the frame shows the right half of a wide roof face
        // (its second section, drawn whole in that half).
        {f.Picture00,                115,                      margin(),                  108,                   108},
        {f.Picture01,                bottomOf(f.Picture00) + 10, leftOf(f.Picture00),     widthOf(f.Picture00),  heightOf(f.Picture00)},
        {f.Picture01_Im,             0,                        -widthOf(f.Picture00),     2 * widthOf(f.Picture00), heightOf(f.Picture01)},
        // The accept button lies on the main window's.
        {f.fr3_Aceptar,              topOf(main.Datos_Aceptar), leftOf(main.Datos_Aceptar), 60,                  18},
    });
}

// Every page frame covers the window from its top edge to 7 px above the accept button.
void placePageFrames(chooser::Form3 &f)
{
    for (int k : f.Frame_Pasos.indices()) {
        desktop::yield();
        ui::Frame &page = f.Frame_Pasos(k);
        place(f, {{page, 0, 0, widthOf(f), topOf(f.fr3_Aceptar) - topOf(page) - 7}});
        page.setBorderStyle(0);
    }
}

} // namespace layout::chooserpage
