// The chooser window's pictures from the program folder's picture tree. Each is loaded only when
// its file is there and can be read; otherwise the control keeps what it showed.

#include "pictures/pictures.h"

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "shell/context.h"
#include "shell/programpicture.h"

using namespace Qt::Literals::StringLiterals;

namespace pictures {

void F3_CargarImagenes(AppContext &ctx)
{
    chooser::Form3 &f = *ctx.form3;
    shell::setPictureIfPresent(ctx, f.Banner, u"Imagenes/00_Inic02.jpg"_s);
    shell::setPictureIfPresent(ctx, f, u"Imagenes/00_Inic03.jpg"_s);
    // The banner's logos come from the tree itself: the main window has not loaded its own yet.
    shell::setPictureIfPresent(ctx, f.DatosPort_Image01(15), u"Imagenes/Logo_NORVALT_GRIS.gif"_s);
    shell::setPictureIfPresent(ctx, f.DatosPort_Image01(16), u"Imagenes/Logo_ARCILEX_GRIS.gif"_s);
    shell::setPictureIfPresent(ctx, f.DatosPort_Image01(19), u"Imagenes/LOGO_CALMURO_GRIS.jpg"_s);
    shell::setPictureIfPresent(ctx, f.DatosPort_Image01(0), u"Imagenes/GLOSARIO_SELECC.gif"_s);
    shell::setPictureIfPresent(ctx, f.DatosPort_Image01(1), u"Imagenes/TUTORIAL_SELECC.gif"_s);

    const QString extension = u".jpg"_s;
    const int lines = f.PictHor.count();
    for (int i = 0; i < lines; ++i) {
        shell::setPictureIfPresent(ctx, f.PictHor(i), u"Imagenes/LH"_s + extension);
        shell::setPictureIfPresent(ctx, f.PictVert(i), u"Imagenes/LV"_s + extension);
        desktop::yield();
    }
}

} // namespace pictures
