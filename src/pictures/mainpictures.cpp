// The main window's pictures from the picture tree, loaded once at start-up: every load is
// guarded (a missing, hidden or unreadable file leaves the control as it was), and the run's
// picture cache reads each file once however many tabs show it.

#include "pictures/pictures.h"

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/programpicture.h"
#include "shell/shell.h"

#include <QDir>

#include <array>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace pictures {

namespace {

using Buttons = std::vector<ui::ControlArray<ui::ImageOption> *>;

// The three members are references: a Loader holds no copy of the context or of the extensions, so
// it must not outlive them. LoadCargarImagenes builds it on its stack over Form1's own two
// strings.
struct Loader
{
    AppContext &ctx;
    const QString &jpg;
    const QString &gif;

    // Guarded load of a stored name and its extension into a control's picture.
    template<class C>
    void picture(C &control, const QString &stored, const QString &extension) const
    {
        // An empty extension leaves the stored name as it is, which is how names that already end
        // in ".gif" or ".jpg" are passed.
        shell::setPictureIfPresent(ctx, control, stored + extension);
    }

    // One face of a type button: "Imagenes/bot/<folder>/<face>/<number>" with ".jpg".
    void face(ui::ImageOption &button, const QString &folder, int look, const QString &number) const
    {
        // The look is an index into this table and must be 0, 1 or 2. Folder "fachadas", look 1
        // and number "07" ask for "Imagenes/bot/fachadas/do/07.jpg".
        static const QString folders[] = {u"pi"_s, u"do"_s, u"di"_s};
        const ui::Picture p = shell::programPicture(ctx, u"Imagenes/bot/"_s + folder + u'/' + folders[look] + u'/' + number + jpg);
        // A picture that did not load leaves before any setter runs, so the button keeps that face
        // as it was, and the caller still goes on to the other faces.
        if (p.isNull())
            return;
        // The same numbering as the folder table above: 0 is the unselected face, 1 the selected
        // one, 2 the disabled one. A change to one order needs the same change in the other.
        if (look == 0)
            button.setPicture(p);
        else if (look == 1)
            button.setDownPicture(p);
        else
            button.setDisabledPicture(p);
    }

    // A step's type buttons on tabs 1 to the count of the tab-counting array: per tab every
    // unselected face, then every selected face, then every disabled one, then one yield.
    template<class Tabs>
    void typeFaces(const Tabs &tabs, const Buttons &buttons, const QString &folder) const
    {
        // The count serves as the last index, included, and element 0 gets no faces. Each array in
        // the button list must therefore have an element for every tab that the counting array
        // has.
        const int count = tabs.count();
        for (int t = 1; t <= count; ++t) {
            // The file number is the button's place in the list plus one, padded to two digits:
            // the first button reads "01", the tenth "10". Moving or inserting a button in a list
            // changes the pictures of those after it.
            for (int look = 0; look < 3; ++look)
                for (size_t n = 0; n < buttons.size(); ++n)
                    face((*buttons[n])(t), folder, look, u"%1"_s.arg(n + 1, 2, 10, QLatin1Char('0')));
            desktop::yield();
        }
    }

    // The three faces of a separating-wall type: "0" and the type number.
    template<class Array>
    void wallFaces(Array &buttons) const
    {
        // Here the array counts itself, again from element 1. The zero is a fixed prefix and not a
        // padding: type 3 asks for "piv/pi/03.jpg", "piv/do/03.jpg" and "piv/di/03.jpg".
        const int count = buttons.count();
        for (int i = 1; i <= count; ++i) {
            for (int look = 0; look < 3; ++look)
                face(buttons(i), u"piv"_s, look, u"0"_s + QString::number(i));
            desktop::yield();
        }
    }
};

// Some ordinary file directly in Imagenes/ (hidden files and folders do not count).
bool pictureFolderPresent()
{
    // QDir lists nothing for a folder that does not exist, so an absent Imagenes, an empty one and
    // one that holds just subfolders all give false here.
    return !QDir(desktop::programPath(u"Imagenes"_s)).entryList(QDir::Files).isEmpty();
}

void shellPictures(const Loader &l, shell::Form1 &f)
{
    // The count of the horizontal lines drives both arrays, so PictVert needs an element for each
    // index of PictHor.
    const int lines = f.PictHor.count();
    for (int i = 0; i < lines; ++i) {
        l.picture(f.PictHor(i), u"Imagenes/LH"_s, l.jpg);
        l.picture(f.PictVert(i), u"Imagenes/LV"_s, l.jpg);
        desktop::yield();
    }
    // These two names carry their own extension, hence the empty one.
    l.picture(f.Ayuda_Picture1(3), u"Imagenes/TUTORIAL_SELECC.gif"_s, {});
    l.picture(f.Ayuda_Picture1(4), u"Imagenes/GLOSARIO_SELECC.gif"_s, {});
    // The back colour is set whether or not the picture loads, so the control has its colour even
    // when the file is missing.
    f.Ayuda_Picture1(7).setBackColor(qRgb(240, 240, 240));
    l.picture(f.Ayuda_Picture1(7), u"Imagenes/LH"_s, l.jpg);
    f.ImagenPortada = 0;
    l.picture(f.DatosPort_Image01(0), u"Imagenes/SIGUIENTE.gif"_s, {});
    // The position does not depend on the load above: the control is placed here even if it got no
    // picture.
    f.DatosPort_Image01(0).setTop(427);
    f.DatosPort_Image01(0).setLeft(701);
    l.picture(f.DatosPort_Picture01, u"Imagenes/00_Inic00.jpg"_s, {});
    // One file goes to three places: the banner, the window itself and element 1 of the cover
    // images.
    l.picture(f.Banner, u"Imagenes/00_Inic02"_s, l.jpg);
    l.picture(f, u"Imagenes/00_Inic02"_s, l.jpg);
    l.picture(f.DatosPort_Image01(1), u"Imagenes/00_Inic02"_s, l.jpg);
    l.picture(f.DatosPort_Image01(2), u"Imagenes/SALIDA_OFF"_s, l.gif);
    l.picture(f.DatosPort_Image01(3), u"Imagenes/SALIDA_OFF"_s, l.gif);
    l.picture(f.DatosPort_Image01(15), u"Imagenes/Logo_NORVALT_GRIS"_s, l.gif);
    l.picture(f.DatosPort_Image01(16), u"Imagenes/Logo_ARCILEX_GRIS"_s, l.gif);
    l.picture(f.DatosPort_Image01(19), u"Imagenes/LOGO_CALMURO_GRIS"_s, l.jpg);
}

// Each of the four building types has two faces, loaded separately so that one missing file does
// not cost the other. For k = 2 the files are "Imagenes/Paso01-2-P.jpg" and
// "Imagenes/Paso01-2-Do.jpg"; the disabled face is not touched.
void buildingTypes(const Loader &l, shell::Form1 &f)
{
    for (int k = 0; k <= 3; ++k) {
        const QString stem = u"Imagenes/Paso01-"_s + QString::number(k);
        ui::ImageOption &button = f.Paso01_Option01(k);
        if (const ui::Picture p = shell::programPicture(l.ctx, stem + u"-P"_s + l.jpg); !p.isNull())
            button.setPicture(p);
        if (const ui::Picture p = shell::programPicture(l.ctx, stem + u"-Do"_s + l.jpg); !p.isNull())
            button.setDownPicture(p);
    }
}

void facades(const Loader &l, shell::Form1 &f)
{
    l.picture(f.Paso02_Picture01, u"Imagenes/Paso02_Portada"_s, l.jpg);
    l.picture(f.Paso02_Image01, u"Imagenes/ACEPTAR_C_ON"_s, l.gif);
    l.picture(f.DatosPort_Image01(4), u"Imagenes/Paso02_Envolvente-fachadas"_s, l.jpg);
    // The order is the numbering of the files in "fachadas": Paso02_FC01 takes "01" and
    // Paso02_FC28 takes "28".
    const Buttons buttons = {
        &f.Paso02_FC01, &f.Paso02_FC02, &f.Paso02_FC03, &f.Paso02_FC04, &f.Paso02_FC05, &f.Paso02_FC06, &f.Paso02_FC07,
        &f.Paso02_FC08, &f.Paso02_FC09, &f.Paso02_FC10, &f.Paso02_FC11, &f.Paso02_FC12, &f.Paso02_FC13, &f.Paso02_FC14,
        &f.Paso02_FC15, &f.Paso02_FC16, &f.Paso02_FC17, &f.Paso02_FC18, &f.Paso02_FC19, &f.Paso02_FC20, &f.Paso02_FC21,
        &f.Paso02_FC22, &f.Paso02_FC23, &f.Paso02_FC24, &f.Paso02_FC25, &f.Paso02_FC26, &f.Paso02_FC27, &f.Paso02_FC28,
    };
    // The frames of the step, not the buttons, say how many tabs are filled.
    l.typeFaces(f.Paso02_Frame02, buttons, u"fachadas"_s);
}

// Steps 3 to 6 follow one pattern: the heading picture, then the type buttons from the step's own
// folder. The array that counts the tabs differs by step: option buttons for step 3, frames for
// the others.
void envelope(const Loader &l, shell::Form1 &f)
{
    l.picture(f.DatosPort_Image01(5), u"Imagenes/Paso03_Envolvente-cubiertas"_s, l.jpg);
    l.typeFaces(f.Paso03_Option01,
                Buttons{&f.Paso03_QB01, &f.Paso03_QB02, &f.Paso03_QB03, &f.Paso03_QB04, &f.Paso03_QB05, &f.Paso03_QB06,
                        &f.Paso03_QB07, &f.Paso03_QB08, &f.Paso03_QB09, &f.Paso03_QB10, &f.Paso03_QB11, &f.Paso03_QB12,
                        &f.Paso03_QB13, &f.Paso03_QB14, &f.Paso03_QB15},
                u"cubiertas"_s);
    l.picture(f.DatosPort_Image01(6), u"Imagenes/Paso04_Envolvente-medianerias"_s, l.jpg);
    l.typeFaces(f.Paso04_Frame01,
                Buttons{&f.Paso04_ME1, &f.Paso04_ME2, &f.Paso04_ME3, &f.Paso04_ME4, &f.Paso04_ME5, &f.Paso04_ME6, &f.Paso04_ME7},
                u"medianerias"_s);
    l.picture(f.DatosPort_Image01(7), u"Imagenes/Paso05_Envolvente-muro con terreno"_s, l.jpg);
    l.typeFaces(f.Paso05_Frame01, Buttons{&f.Paso05_MT1, &f.Paso05_MT2, &f.Paso05_MT3}, u"muros_terreno"_s);
    l.picture(f.DatosPort_Image01(8), u"Imagenes/Paso06_Envolvente-suelo con aire exterior"_s, l.jpg);
    l.typeFaces(f.Paso06_Frame02, Buttons{&f.Paso06_ST1}, u"suelo_aire_ext"_s);
}

// Takes the chooser as a pointer because it may be null; then its two button arrays are left out
// and the main window's pictures load all the same.
void partitions(const Loader &l, shell::Form1 &f, chooser::Form3 *chooser)
{
    l.picture(f.Paso07_Picture01, u"Imagenes/Paso07_Portada"_s, l.jpg);
    l.picture(f.Paso07_Image01, u"Imagenes/ACEPTAR_C_ON"_s, l.gif);
    l.picture(f.DatosPort_Image01(9), u"Imagenes/Paso07_Envolventes-particiones verticales intermedias"_s, l.jpg);
    // The four steps that call wallFaces share the folder "piv", so a given type number shows the
    // same picture files in each of them.
    l.wallFaces(f.Paso07_Option01);
    l.picture(f.DatosPort_Image01(10), u"Imagenes/Paso08_Envolventes"_s, l.jpg);
    l.wallFaces(f.Paso08_Option01);
    l.picture(f.DatosPort_Image01(11), u"Imagenes/Paso10_Envolventes-particiones verticales bajocubierta"_s, l.jpg);
    l.wallFaces(f.Paso10_Option01);
    l.picture(f.DatosPort_Image01(12), u"Imagenes/Paso11_Envolventes-particiones verticales bajocubierta"_s, l.jpg);
    l.wallFaces(f.Paso11_Option01);
    l.picture(f.DatosPort_Image01(13), u"Imagenes/Paso13_Envolventes-tabiques"_s, l.jpg);
    l.picture(f.Paso14_Picture01, u"Imagenes/Paso14_Portada"_s, l.jpg);
    l.picture(f.Paso14_Image01, u"Imagenes/ACEPTAR_C_ON"_s, l.gif);
    l.picture(f.DatosPort_Image01(14), u"Imagenes/Paso14_Envolvente-particiones horizontales"_s, l.jpg);
    // A single button at index 0, which wallFaces would miss as it starts at 1, so its three faces
    // are loaded directly from "pih".
    for (int look = 0; look < 3; ++look)
        l.face(f.Paso14_Option01(0), u"pih"_s, look, u"01"_s);
    l.picture(f.DatosPort_Image01(17), u"Imagenes/Paso15_Envolvente-particiones horizontales1"_s, l.jpg);
    l.picture(f.Paso17b_Picture01, u"Imagenes/PRI_Portada"_s, l.jpg);
    l.picture(f.Paso17b_Image01, u"Imagenes/ACEPTAR_C_ON"_s, l.gif);

    // The chooser's two wall-type buttons of step 17b take the faces of wall types 04 and 05.
    if (chooser) {
        // These are the names that wallFaces builds for types 4 and 5, so replacing one of those
        // files changes the chooser's buttons too.
        const int tabs = chooser->Frame_Paso17b_A.count();
        for (int i = 1; i <= tabs; ++i) {
            for (int look = 0; look < 3; ++look)
                l.face(chooser->Frame_Paso17b_Opciones1(i), u"piv"_s, look, u"04"_s);
            for (int look = 0; look < 3; ++look)
                l.face(chooser->Frame_Paso17b_Opciones2(i), u"piv"_s, look, u"05"_s);
            desktop::yield();
        }
    }

    // The installation-room configurations: the OFF picture unselected, the ON one selected.
    const std::array<ui::ControlArray<ui::ImageOption> *, 4> rooms = {&f.Paso17b_RI1, &f.Paso17b_RI2, &f.Paso17b_RI3,
                                                                      &f.Paso17b_RI4};
    const int tabs = f.Paso17b_Frame01.count();
    for (int i = 1; i <= tabs; ++i) {
        for (size_t k = 0; k < rooms.size(); ++k) {
            // The place in the array picks the letter: Paso17b_RI1 reads "PARTHOR_A" and
            // Paso17b_RI4 "PARTHOR_D", each followed by "_OFF.jpg" or "_ON.jpg".
            const QString stem = u"Imagenes/PARTHOR_"_s + QChar(u'A' + int(k));
            ui::ImageOption &button = (*rooms[k])(i);
            // The two faces are tested apart, so a configuration with just one of its files still
            // gets that one.
            if (const ui::Picture p = shell::programPicture(l.ctx, stem + u"_OFF"_s + l.jpg); !p.isNull())
                button.setPicture(p);
            if (const ui::Picture p = shell::programPicture(l.ctx, stem + u"_ON"_s + l.jpg); !p.isNull())
                button.setDownPicture(p);
        }
        desktop::yield();
    }
}

// Images 0 and 2 share one file, and images 1 and 3 the other.
void reportStep(const Loader &l, shell::Form1 &f)
{
    l.picture(f.picBuffer(0), u"Imagenes/Paso18"_s, l.jpg);
    l.picture(f.Paso18_Image(0), u"Imagenes/WORD_ON"_s, l.gif);
    l.picture(f.Paso18_Image(1), u"Imagenes/BMP_ON"_s, l.gif);
    l.picture(f.Paso18_Image(2), u"Imagenes/WORD_ON"_s, l.gif);
    l.picture(f.Paso18_Image(3), u"Imagenes/BMP_ON"_s, l.gif);
}

} // namespace

// Sets the extensions, checks the folder, tells the damaged files, then loads step by step.
// Nothing in the loading stops at a missing picture; just the absence of the whole folder ends the
// method early.
void LoadCargarImagenes(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // Set before the folder check, so that they hold their values even when the method returns
    // early; the Loader below refers to these same strings.
    f.Extension_jpg = u".jpg"_s;
    f.Extension_gif = u".gif"_s;
    // Without the folder there is one notice and the method ends, so the check for unreadable
    // files does not run and cannot add a second one.
    if (!pictureFolderPresent()) {
        shell::showNotice(ctx, u"Falta la carpeta de imágenes.\r\nLa aplicación continúa adelante."_s);
        return;
    }
    // The notice does not stop the load: the files that do read are still shown, and the guarded
    // loads pass over the others.
    if (const QString notice = unreadablePicturesNotice(unreadablePictures(desktop::programFolder().path)); !notice.isEmpty())
        shell::showNotice(ctx, notice);
    // Both extensions are QString references, so swapping them here would compile and send each
    // load to the wrong file name.
    const Loader l{ctx, f.Extension_jpg, f.Extension_gif};
    shellPictures(l, f);
    buildingTypes(l, f);
    facades(l, f);
    envelope(l, f);
    // A plain pointer to the chooser, null when the context holds none.
    partitions(l, f, ctx.form3.get());
    reportStep(l, f);
}

} // namespace pictures
