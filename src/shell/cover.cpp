// The cover pages, the banner's links and the project-data form.

#include "shell/shell.h"

#include "layout/layout.h"
#include "platform/desktop/desktop.h"
#include "shell/form1.h"
#include "shell/programpicture.h"
#include "wizard/wizard.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// The banner's pictures: the help document button and the three logos.
struct BannerFaces
{
    // Only references are held, so a BannerFaces is cheap to build on the spot in each handler,
    // but it must not outlive the context and form it was made from.
    AppContext &ctx;
    shell::Form1 &f;

    // The banner's help button, or the first cover's own (image 2).
    void exitButton(const char16_t *name, int image = 3) { setPictureIfPresent(ctx, f.DatosPort_Image01(image), gif(name)); }
    void firm(bool lit) { setPictureIfPresent(ctx, f.DatosPort_Image01(16), gif(lit ? u"Imagenes/Logo_ARCILEX_NARANJA" : u"Imagenes/Logo_ARCILEX_GRIS")); }
    void partner(bool lit) { setPictureIfPresent(ctx, f.DatosPort_Image01(15), gif(lit ? u"Imagenes/logo_NORVALT_NARANJA" : u"Imagenes/Logo_NORVALT_GRIS")); }
    // Built by hand instead of through gif(), because this logo's files take the form's
    // Extension_jpg while the other faces take Extension_gif.
    void family(bool lit)
    {
        setPictureIfPresent(ctx, f.DatosPort_Image01(19), QString::fromUtf16(lit ? u"Imagenes/LOGO_CALMURO_NARANJA" : u"Imagenes/LOGO_CALMURO_GRIS") + f.Extension_jpg);
    }

    QString gif(const char16_t *name) const { return QString::fromUtf16(name) + f.Extension_gif; }
};

} // namespace

// Image numbers choose the action: 2 and 3 open the manual, 15, 16 and 19 open a site, and 0
// redraws the cover that ImagenPortada selects. Other numbers get only the banner and PasoAnterior
// changes made before the switch.
void DatosPort_Image01_Click(AppContext &ctx, int Index)
{
    shell::Form1 &f = *ctx.form1;
    // The first cover's help button leaves that cover as it is, without the banner over it.
    if (Index != 2) {
        f.Banner.bringToFront();
        f.PasoAnterior.setEnabled(true);
    }
    switch (Index) {
    case 2:
    case 3:
        BannerFaces{ctx, f}.exitButton(u"Imagenes/SALIDA_SELECC");
        openManual(ctx);
        break;
    case 15: openAddressOrTell(ctx, QString::fromUtf16(partnerSite)); break;
    case 16: openAddressOrTell(ctx, QString::fromUtf16(firmSite)); break;
    case 19: openAddressOrTell(ctx, QString::fromUtf16(familySite)); break;
    case 0: {
        f.PasoAnterior.setVisible(true);
        static const char16_t *const covers[] = {u"Imagenes/00_Inic00.jpg", u"Imagenes/00_Inic000.jpg",
                                                 u"Imagenes/00_Indice.jpg", u"Imagenes/00_Inic01.jpg"};
        // The range test guards the array index: ImagenPortada 2 gives 00_Indice.jpg, while -1 or
        // 4 matches no entry and hides the picture instead.
        if (f.ImagenPortada >= 0 && f.ImagenPortada <= 3)
            setPictureIfPresent(ctx, f.DatosPort_Picture01, QString::fromUtf16(covers[f.ImagenPortada]));
        else
            f.DatosPort_Picture01.setVisible(false);
        // Cover 0 has no step to go back to and shows no banner on top, so this undoes the raising
        // and enabling done at the head of the handler and the setVisible(true) above. It has to
        // stay after them.
        if (f.ImagenPortada == 0) {
            f.Banner.sendToBack();
            f.PasoAnterior.setEnabled(false);
            f.PasoAnterior.setVisible(false);
        }
        // The note's wording depends on ImagenPortada, so it is set again whenever the cover is
        // redrawn.
        showSampleCatalogueNote(ctx);
        break;
    }
    default: break; // the step pictures
    }
}

// ImagenPortada picks only the wording, the long sentence on cover 0 and the short one elsewhere.
// Whether the note shows at all rests on ctx.sampleCatalogue alone, so this can be called for
// either kind of catalogue.
void showSampleCatalogueNote(AppContext &ctx)
{
    ui::Label &note = ctx.form1->SampleCatalogueNote;
    note.setCaption(ctx.form1->ImagenPortada == 0
                        ? u"Catálogo de muestra: las soluciones y sus valores son datos de ejemplo, no los de un fabricante."_s
                        : u"Catálogo de muestra: soluciones y valores de ejemplo."_s);
    note.setVisible(ctx.sampleCatalogue);
}

void openManual(AppContext &ctx)
{
    const QString manual = desktop::programPath(u"Ayuda.pdf"_s);
    // Both messages are built before the call, whatever its outcome: the first names the folder
    // searched, the second the full path of the file, for when nothing can open it.
    openDocumentOrTell(ctx, manual,
                       u"No se encuentra el manual Ayuda.pdf en la carpeta del programa:\r\n%1"_s.arg(
                           QDir::toNativeSeparators(desktop::programFolder().shown)),
                       u"El manual está en:\r\n%1\r\nNo hay ningún programa que lo abra; ábralo con un lector de PDF."_s.arg(
                           QDir::toNativeSeparators(QDir(desktop::programFolder().shown).filePath(u"Ayuda.pdf"_s))));
}

// Each logo case sets all three logos, not just its own, so going straight from one logo to
// another leaves a single one lit even if no leave event came between.
void DatosPort_Image01_MouseMove(AppContext &ctx, int Index)
{
    shell::Form1 &f = *ctx.form1;
    BannerFaces faces{ctx, f};
    switch (Index) {
    case 2: // the first cover's own help button
        // Index is passed on because exitButton otherwise draws on image 3, the banner's button.
        // The logos are left alone here.
        faces.exitButton(u"Imagenes/SALIDA_ON", Index);
        showHelpHoverText(f, f.DatosPort_Image01(Index));
        break;
    case 3:
        faces.exitButton(u"Imagenes/SALIDA_ON");
        faces.firm(false);
        faces.partner(false);
        faces.family(false);
        showHelpHoverText(f, f.DatosPort_Image01(Index));
        break;
    case 16:
        faces.exitButton(u"Imagenes/SALIDA_OFF");
        faces.firm(true);
        faces.partner(false);
        faces.family(false);
        break;
    case 15:
        faces.firm(false);
        faces.partner(true);
        faces.family(false);
        break;
    case 19:
        faces.firm(false);
        faces.partner(false);
        faces.family(true);
        break;
    default: break;
    }
}

// Puts back only the picture the pointer left. Cases 2 and 3 can share their code because Index
// tells exitButton which of the two buttons to redraw.
void DatosPort_Image01_MouseLeave(AppContext &ctx, int Index)
{
    shell::Form1 &f = *ctx.form1;
    BannerFaces faces{ctx, f};
    switch (Index) {
    case 2:
    case 3:
        faces.exitButton(u"Imagenes/SALIDA_OFF", Index);
        f.Texto_Flotante.clear();
        break;
    case 15: faces.partner(false); break;
    case 16: faces.firm(false); break;
    case 19: faces.family(false); break;
    default: break;
    }
}

// Returns all four banner pictures to their unlit state, whichever was lit. The first cover's
// button, image 2, is not touched, since exitButton is called with its default image.
void Banner_MouseMove(AppContext &ctx)
{
    BannerFaces faces{ctx, *ctx.form1};
    faces.exitButton(u"Imagenes/SALIDA_OFF");
    faces.firm(false);
    faces.partner(false);
    faces.family(false);
}

void Datos_Aceptar_Click(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Fr_Datos.setVisible(false);
    // VistaDePaso runs while PasoActual still holds its earlier value. PasoActual is then set to 0
    // before ControlDePaso is called for step 0, so the field and the argument agree; keep this
    // order.
    layout::VistaDePaso(ctx);
    f.PasoActual = 0;
    wizard::ControlDePaso(ctx, 0);
}

} // namespace shell
