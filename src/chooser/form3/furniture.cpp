/*
 * Creates the controls that belong to the chooser window itself and gives them their fixed
 * geometry and button faces. The page frames come first in the header, and a container comes
 * before what it holds: Banner before its label, Ayuda_Picture1 before Vuelta and Otros. The body
 * can then rely on all members being constructed.
 */
#include "chooser/form3/furniture.h"

#include "shell/artwork.h"

namespace chooser::form3 {

//   control                               elements  container             design
Furniture::Furniture(ui::Form &window)
    : FORM3_ELEMENTS(Frame_Pasos,          0, 13,    in(window))
    , FORM3_CONTROL(Banner,                          &window)
    , FORM3_CONTROL(Banner_Label1,                   &Banner)
    , FORM3_ELEMENTS(DatosPort_Image01,    0, 1,     in(window))
    , FORM3_CONTROL(Picture00,                       &window)
    , FORM3_CONTROL(Picture01,                       &window)
    , FORM3_CONTROL(Picture01_Im,                    &Picture01)
    , FORM3_ELEMENTS(Ayuda_Picture1,       0, 3,     in(window))
    , FORM3_CONTROL(Vuelta,                          &Ayuda_Picture1(1))
    , FORM3_ELEMENTS(Otros,                0, 1,     [this](int i) -> ui::Control * { return &Ayuda_Picture1(i + 2); })
    , FORM3_ELEMENTS(PictHor,              0, 10,    in(window))
    , FORM3_ELEMENTS(PictVert,             0, 10,    in(window))
    , FORM3_CONTROL(ToolTip,                         &window)
    , FORM3_CONTROL(ToolTip_Label01,                 &ToolTip)
    , FORM3_CONTROL(Timer1,                          &window)
    , FORM3_CONTROL(fr3_Aceptar,                     &window)
{
    // These three indices lie outside the range 0 to 1 created above and go into Banner instead of
    // the window, so they are added singly. Indices between the two groups are not created here.
    for (int logo : {15, 16, 19})
        declareOne(DatosPort_Image01, logo, Banner);

    applyDesign(Picture01, twips(11040, 6960, 615, 495));
    applyDesign(Picture01_Im, twips(240, 120, 615, 375));
    applyDesign(Ayuda_Picture1(0), twips(11160, 7680, 495, 375));
    applyDesign(Ayuda_Picture1(1), twips(9960, 7080, 855, 495));
    applyDesign(Ayuda_Picture1(2), twips(7320, 7680, 1215, 375));
    applyDesign(Ayuda_Picture1(3), twips(6000, 7680, 1215, 375));

    // The hint and the notes size themselves to their captions.
    Design note = twips(240, 120, 480, 195);
    // Must be set before the first applyDesign, because the three labels share this one Design.
    note.autoSize = true;
    applyDesign(Vuelta, note);
    // Otros(0) and Otros(1) lie in help panels 2 and 3, so the same offset puts each at the same
    // spot of its own panel.
    applyDesign(Otros(0), note);
    applyDesign(Otros(1), note);

    ToolTip.setFloating(true);
    Timer1.setInterval(50);
    fr3_Aceptar.setStyle(1);
    fr3_Aceptar.setCaption(QStringLiteral("Aceptar")); // shown while the button has no picture
    // The normal face is built with true, the pressed and disabled faces with false, so those two
    // look alike.
    fr3_Aceptar.setPicture(shell::artwork::buttonFace(QStringLiteral("Aceptar"), true));
    fr3_Aceptar.setDownPicture(shell::artwork::buttonFace(QStringLiteral("Aceptar"), false));
    fr3_Aceptar.setDisabledPicture(shell::artwork::buttonFace(QStringLiteral("Aceptar"), false));
}

} // namespace chooser::form3
