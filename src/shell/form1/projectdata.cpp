#include "shell/form1/projectdata.h"

#include "shell/artwork.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell::form1 {

ProjectData::ProjectData(ui::Form &form, Window &w)
    : Fr_Datos(&form, u"Fr_Datos"_s)
    , Datos_Label02(array<ui::Label>(u"Datos_Label02"_s, 0, 5, &Fr_Datos))
    , Datos_Text01(array<ui::TextBox>(u"Datos_Text01"_s, 0, 5, &Fr_Datos))
    , Datos_Aceptar(&Fr_Datos, u"Datos_Aceptar"_s)
    , DatosPort_Picture01(&Fr_Datos, u"DatosPort_Picture01"_s)
    , DatosPort_Label03(array<ui::Label>(u"DatosPort_Label03"_s, 0, 1, &DatosPort_Picture01))
    , SampleCatalogueNote(&DatosPort_Picture01, u"SampleCatalogueNote"_s)
{
    place(Fr_Datos, 0, 0, 800, 522);

    // The page background lies under every other control of the frame.
    ui::Image &background = w.DatosPort_Image01.create(1, &Fr_Datos);
    place(background, 0, 0, 800, 522);
    background.sendToBack();

    ui::Label &title = w.TitPaso.create(20, &Fr_Datos);
    title.setCaption(u"Datos\r\ndel proyecto"_s);
    place(title, 39, 80, tw(2295), tw(735));
    title.sendToBack(); // its box reaches into the first row
    background.sendToBack();

    const QString captions[] = {u"Nombre del proyecto:"_s, u"Fecha de proyecto:"_s, u"Ubicación:"_s,
                                u"Arquitecto:"_s,          u"Promotor:"_s,          u"Constructor:"_s};
    for (int i = 0; i <= 5; ++i) {
        Datos_Label02(i).setCaption(captions[i]);
        place(Datos_Label02(i), 39, 121 + 22 * i, 140, tw(255));
        place(Datos_Text01(i), 189, 121 + 22 * i, 140, 13);
    }

    Datos_Aceptar.setStyle(1);
    Datos_Aceptar.setCaption(u"Aceptar"_s);
    Datos_Aceptar.setPicture(artwork::buttonFace(u"Aceptar"_s, true));
    Datos_Aceptar.setDownPicture(artwork::buttonFace(u"Aceptar"_s, false));
    Datos_Aceptar.setDisabledPicture(artwork::buttonFace(u"Aceptar"_s, false));
    place(Datos_Aceptar, 721, 462, 60, 18);
    place(w.DatosPort_Image01.create(2, &Fr_Datos), 767, 51, 16, 16);

    // The cover picture box covers the rows while it is visible.
    place(DatosPort_Picture01, 0, 0, 800, 522);
    DatosPort_Picture01.setBorderStyle(0);
    DatosPort_Picture01.bringToFront();
    w.DatosPort_Image01(2).bringToFront(); // the help button of the first cover, which hides the banner
    size(DatosPort_Label03(0), 800, tw(495));
    size(DatosPort_Label03(1), 800, tw(255));
    place(w.DatosPort_Image01.create(0, &DatosPort_Picture01), tw(2280), tw(600), tw(975), tw(495));

    // Over the foot of the cover pictures, above their hint, in their own lettering: shown only on
    // the sample catalogue.
    SampleCatalogueNote.setBackStyle(0);
    SampleCatalogueNote.setFont(ui::Font{u"verdana"_s, 8.25, true});
    SampleCatalogueNote.setForeColor(qRgb(51, 51, 51));
    place(SampleCatalogueNote, 60, 454, 620, 18);
    SampleCatalogueNote.setVisible(false);
}

} // namespace shell::form1
