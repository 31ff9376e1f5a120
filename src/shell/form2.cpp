#include "shell/form2.h"

#include "shell/artwork.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

Form2::Form2()
    : ui::Form(u"Form2"_s)
    , Form2_PictureVentanas(form1::array<ui::PictureBox>(u"Form2_PictureVentanas"_s, 0, 2, this))
    , Form2_VentanasVScroll(this, u"Form2_VentanasVScroll"_s)
    , fr2_Aceptar(this, u"fr2_Aceptar"_s)
{
    setCaption(u"Ayuda"_s);
    setBorderStyle(0);
    move(0, 0, 800, 522);
    // Box 1 slides under the title band and the footer.
    Form2_PictureVentanas(1).sendToBack();
    for (int i = 0; i <= 2; ++i)
        Form2_PictureVentanas(i).setBorderStyle(0);
    Form2_PictureVentanas(2).setPicture(artwork::footerBand());
    fr2_Aceptar.setStyle(1);
    fr2_Aceptar.setCaption(u"Aceptar"_s);
    fr2_Aceptar.setPicture(artwork::buttonFace(u"Aceptar"_s, true));
    fr2_Aceptar.setDownPicture(artwork::buttonFace(u"Aceptar"_s, false));
    fr2_Aceptar.setDisabledPicture(artwork::buttonFace(u"Aceptar"_s, false));
    form1::place(fr2_Aceptar, 722, 468, 60, 18);
    // Enter and Esc close the window as its accept button does.
    setDefaultControl(&fr2_Aceptar);
    setCancelControl(&fr2_Aceptar);
}

} // namespace shell
