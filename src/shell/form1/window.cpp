/*
 * Builds the controls that lie on the window itself and sets their start-up geometry and pictures.
 * TitPaso and DatosPort_Image01 begin empty and without a container, because their elements are
 * spread over many containers; each is added by create() with its own parent. The page structs
 * take a finished Window and add their elements to it, so it has to be constructed before them,
 * and the indexes created here are not free for a page.
 */
#include "shell/form1/window.h"

#include "shell/artwork.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

namespace {

// Frame index and step number part at 18: step 17b takes that frame, which moves step 18 to frame
// 19. Other indexes are padded to two digits, so 5 gives "Paso 05".
QString framePasoCaption(int i)
{
    switch (i) {
    case 9: return u"Paso 09 - no se usa"_s;
    case 12: return u"Paso 12 - no se usa"_s;
    case 16: return u"Paso 16 - no se usa"_s;
    case 17: return u"Paso 17 - No se usa"_s;
    case 18: return u"Paso 17b"_s;
    case 19: return u"Paso 18"_s;
    default: return u"Paso %1"_s.arg(i, 2, 10, QLatin1Char('0'));
    }
}

} // namespace

// Members used as containers must be declared before their contents: Ayuda_Picture1 before
// ANivel2_Image01, FrameMenu before Menu_Pasos, ToolTip before its label.
Window::Window(ui::Form &form)
    : FramePaso(array<ui::Frame>(u"FramePaso"_s, 0, 19, &form))
    , Banner(&form, u"Banner"_s)
    , Ayuda_Picture1(array<ui::PictureBox>(u"Ayuda_Picture1"_s, 0, 8, &form))
    , ANivel2_Image01(&Ayuda_Picture1(8), u"ANivel2_Image01"_s)
    , TitPaso(nullptr, u"TitPaso"_s)
    , DatosPort_Image01(nullptr, u"DatosPort_Image01"_s)
    , salir(&form, u"salir"_s)
    , PasoAnterior(&form, u"PasoAnterior"_s)
    , PasoSiguiente(&form, u"PasoSiguiente"_s)
    , FrameMenu(&form, u"FrameMenu"_s)
    , Menu_Pasos(array<ui::OptionButton>(u"Menu_Pasos"_s, 0, 19, &FrameMenu))
    , PictHor(array<ui::PictureBox>(u"PictHor"_s, 0, 0, &form))
    , PictVert(array<ui::PictureBox>(u"PictVert"_s, 0, 0, &form))
    , ToolTip(&form, u"ToolTip"_s)
    , ToolTip_Label01(&ToolTip, u"ToolTip_Label01"_s)
    , Timer1(&form, u"Timer1"_s)
{
    // The frames share one rectangle, so the visible step is a matter of visibility and stacking,
    // not of position.
    each(FramePaso, [](int i, ui::Frame &f) {
        f.setCaption(framePasoCaption(i));
        place(f, 0, 70, 793.33, 378.67);
    });
    place(Banner, 0, 0, 800, 72);

    // Help icons 0, 1, 6; note panels 2, 5, 7; tutorial 3 and glossary 4; second-level panel 8.
    for (int i : {0, 1, 6})
        size(Ayuda_Picture1(i), 20, 20);
    // Tutorial and glossary adjoin: 573 + 27 = 600.
    place(Ayuda_Picture1(3), 573, 461, 27, 27);
    place(Ayuda_Picture1(4), 600, 461, 27, 27);
    size(Ayuda_Picture1(7), 590, 30);
    size(Ayuda_Picture1(8), 120, 60);
    // The tutorial and glossary buttons show their faces alone, as in the chooser.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7})
        Ayuda_Picture1(i).setBorderStyle(0);
    Ayuda_Picture1(0).setPicture(artwork::infoIcon(false));
    Ayuda_Picture1(1).setPicture(artwork::infoIcon(false));
    Ayuda_Picture1(6).setPicture(artwork::infoIcon(true));
    Ayuda_Picture1(3).setPicture(artwork::letterIcon(QLatin1Char('T')));
    Ayuda_Picture1(4).setPicture(artwork::letterIcon(QLatin1Char('G')));
    ANivel2_Image01.setPicture(artwork::buttonFace(u"Abrir"_s, false)); // sizes it

    // Step notes and the second-level caption.
    TitPaso.create(28, &Ayuda_Picture1(2));
    TitPaso.create(29, &Ayuda_Picture1(5));
    TitPaso.create(30, &Ayuda_Picture1(7));
    TitPaso.create(31, &Ayuda_Picture1(8));
    for (int i : {28, 29, 30})
        TitPaso(i).setAutoSize(true);
    // The note labels grow with their text; this one keeps a fixed box, as wide as its panel.
    size(TitPaso(31), 120, 45);

    // Banner: help document button and the three logos.
    DatosPort_Image01.create(3, &Banner);
    DatosPort_Image01.create(15, &Banner);
    DatosPort_Image01.create(16, &Banner);
    DatosPort_Image01.create(19, &Banner);
    // The help button starts at 51, just under the right-hand logos, which are 50 high and meet at
    // 481 + 152 = 633.
    place(DatosPort_Image01(3), 767, 51, 16, 16);
    place(DatosPort_Image01(15), 481, 0, 152, 50);
    place(DatosPort_Image01(16), 633, 0, 152, 50);
    place(DatosPort_Image01(19), 38, 0, 198, 58);

    salir.setCaption(u"Salir"_s);
    place(salir, 765, 402, 16, 16);
    PasoAnterior.setCaption(u"Anterior"_s);
    // Ends at 629 + 76 = 705, where the next button begins.
    place(PasoAnterior, 629, 462, 76, 18);
    PasoSiguiente.setCaption(u"Siguiente"_s);
    place(PasoSiguiente, 705, 462, 76, 18);

    place(FrameMenu, 39, 464, 500, 18);
    FrameMenu.setBorderStyle(0);
    each(Menu_Pasos, [](int i, ui::OptionButton &o) {
        o.setStyle(1);
        place(o, 31.25 * i, 0, 31.25, 18);
    });

    // One-pixel boxes act as ruled lines, hence no border on them.
    size(PictHor(0), 600, 1);
    size(PictVert(0), 1, 370);
    PictHor(0).setBorderStyle(0);
    PictVert(0).setBorderStyle(0);

    ToolTip.setBorderStyle(0);
    ToolTip.setFloating(true);
    place(ToolTip, 0, 0, 100, 20);
    ToolTip_Label01.setAutoSize(true);
    ToolTip_Label01.setBackStyle(0);

    Timer1.setInterval(50);
}

} // namespace shell::form1
