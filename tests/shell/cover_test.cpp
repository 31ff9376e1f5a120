// The cover pages, the banner's links and hover pictures, and the project-data form.

#include "shelltest.h"

#include "databasefile.h"
#include "fakeopener.h"

#include "shell/form1.h"
#include "shell/noticewindow.h"
#include "shell/shell.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace {

class Cover : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (HasFatalFailure())
            return;
        writePicture(u"Imagenes/00_Inic00.jpg"_s, qRgb(1, 0, 0));
        writePicture(u"Imagenes/00_Inic000.jpg"_s, qRgb(2, 0, 0));
        writePicture(u"Imagenes/00_Indice.jpg"_s, qRgb(3, 0, 0));
        writePicture(u"Imagenes/00_Inic01.jpg"_s, qRgb(4, 0, 0));
        writePicture(u"Imagenes/SALIDA_OFF.gif"_s, qRgb(10, 0, 0));
        writePicture(u"Imagenes/SALIDA_ON.gif"_s, qRgb(11, 0, 0));
        writePicture(u"Imagenes/SALIDA_SELECC.gif"_s, qRgb(12, 0, 0));
        writePicture(u"Imagenes/Logo_ARCILEX_GRIS.gif"_s, qRgb(20, 0, 0));
        writePicture(u"Imagenes/Logo_ARCILEX_NARANJA.gif"_s, qRgb(21, 0, 0));
        writePicture(u"Imagenes/Logo_NORVALT_GRIS.gif"_s, qRgb(30, 0, 0));
        writePicture(u"Imagenes/logo_NORVALT_NARANJA.gif"_s, qRgb(31, 0, 0));
        writePicture(u"Imagenes/LOGO_CALMURO_GRIS.jpg"_s, qRgb(40, 0, 0));
        writePicture(u"Imagenes/LOGO_CALMURO_NARANJA.jpg"_s, qRgb(41, 0, 0));
        ASSERT_TRUE(start());
    }

    shell::Form1 &f() { return *ctx->form1; }
    // The first cover lies over the banner; from the second one on the banner is in front.
    void toSecondCover() { ASSERT_TRUE(ui::user::click(f().PasoSiguiente).isEmpty()); }
    QRgb cover() { return colourOf(f().DatosPort_Picture01.picture()); }
    QRgb image(int k) { return colourOf(f().DatosPort_Image01(k).picture()); }
};

TEST_F(Cover, RefreshShowsThePictureOfImagenPortada)
{
    const std::pair<int, QRgb> covers[] = {{1, qRgb(2, 0, 0)}, {2, qRgb(3, 0, 0)}, {3, qRgb(4, 0, 0)}, {0, qRgb(1, 0, 0)}};
    for (const auto &[index, colour] : covers) {
        f().ImagenPortada = index;
        shell::DatosPort_Image01_Click(*ctx, 0);
        EXPECT_EQ(cover(), colour) << "cover " << index;
        EXPECT_TRUE(f().DatosPort_Picture01.visible());
        // The first cover hides the previous-step button again; the others show and enable it.
        EXPECT_EQ(f().PasoAnterior.visible(), index != 0);
        EXPECT_EQ(f().PasoAnterior.enabled(), index != 0);
    }
    f().ImagenPortada = 4;
    shell::DatosPort_Image01_Click(*ctx, 0);
    EXPECT_FALSE(f().DatosPort_Picture01.visible());
}

// Each cover shows its picture whole: the empty caption labels standing on it draw nothing over
// its left bar or anywhere else; on the sample catalogue only the sample's line is drawn over it,
// within its own box at the foot.
TEST_F(Cover, EachCoverShowsItsPictureWhole)
{
    QWidget *box = f().DatosPort_Picture01.widget();
    const std::pair<int, QString> covers[] = {{0, u"Imagenes/00_Inic00.jpg"_s}, {1, u"Imagenes/00_Inic000.jpg"_s},
                                              {2, u"Imagenes/00_Indice.jpg"_s}, {3, u"Imagenes/00_Inic01.jpg"_s}};
    f().show();
    for (const auto &[index, file] : covers) {
        SCOPED_TRACE(index);
        const QRgb colour = qRgb(100 + index, 60, 0);
        writePicture(file, colour, box->width(), box->height());
        f().ImagenPortada = index;
        shell::DatosPort_Image01_Click(*ctx, 0);
        const QImage shown = box->grab().toImage();
        const QRect note = f().SampleCatalogueNote.widget()->geometry();
        int other = 0, inNote = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const bool differs = (shown.pixel(x, y) | 0xff000000u) != colour;
                (note.contains(x, y) ? inNote : other) += differs;
            }
        }
        EXPECT_EQ(other, 0);
        EXPECT_GT(inNote, 0) << "the sample's line";
    }
}

// The covers call the catalogue a sample only when it is the sample the program ships, byte for
// byte: the first cover says it in full, the others briefly. On a catalogue changed from it, or
// any other, no cover says it.
TEST_F(Cover, OnlyTheSampleIsCalledASample)
{
    const ui::Label &note = f().SampleCatalogueNote;
    for (int index = 0; index <= 3; ++index) {
        f().ImagenPortada = index;
        shell::DatosPort_Image01_Click(*ctx, 0);
        EXPECT_TRUE(note.visible()) << index;
        EXPECT_EQ(note.caption(), index == 0 ? u"Catálogo de muestra: las soluciones y sus valores son datos de ejemplo, "
                                               u"no los de un fabricante."_s
                                             : u"Catálogo de muestra: soluciones y valores de ejemplo."_s)
            << index;
    }
}

class CoverOfAnotherCatalogue : public ShellTest
{
};

TEST_F(CoverOfAnotherCatalogue, NoCoverCallsItASample)
{
    // One value of the sample changed, as a manufacturer's own catalogue made from it would be.
    writeDatabase(desktop::programPath(u"BaseDatos.sqlite"_s),
                  u"UPDATE Descripciones_Fachadas SET RA_completa_Media = 54 WHERE Codigo_subtipos = 'FC05.1';"_s);
    ASSERT_TRUE(start());
    shell::Form1 &f = *ctx->form1;
    for (int index = 0; index <= 3; ++index) {
        f.ImagenPortada = index;
        shell::DatosPort_Image01_Click(*ctx, 0);
        EXPECT_FALSE(f.SampleCatalogueNote.visible()) << index;
    }
}

TEST_F(Cover, MissingOrUnreadableCoverKeepsThePictureItHad)
{
    f().ImagenPortada = 1;
    shell::DatosPort_Image01_Click(*ctx, 0);
    QFile::remove(desktop::programPath(u"Imagenes/00_Indice.jpg"_s));
    f().ImagenPortada = 2;
    shell::DatosPort_Image01_Click(*ctx, 0);
    EXPECT_EQ(cover(), qRgb(2, 0, 0));
    writeBroken(u"Imagenes/00_Inic01.jpg"_s);
    f().ImagenPortada = 3;
    shell::DatosPort_Image01_Click(*ctx, 0);
    EXPECT_EQ(cover(), qRgb(2, 0, 0));
}

TEST_F(Cover, BannerImagesOpenTheSitesAndTheHelpDocument)
{
    EXPECT_FALSE(ui::user::click(f().DatosPort_Image01(15)).isEmpty()) << "under the first cover";
    toSecondCover();
    for (int k : {15, 16, 19})
        EXPECT_TRUE(ui::user::click(f().DatosPort_Image01(k)).isEmpty());
    EXPECT_EQ(opened, (QStringList{QString::fromUtf16(shell::partnerSite), QString::fromUtf16(shell::firmSite),
                                   QString::fromUtf16(shell::familySite)}));
    for (const QString &site : opened)
        EXPECT_TRUE(QUrl(site).host().endsWith(u".example"_s)) << site.toStdString();

    // The help document; the button shows its clicked picture.
    writeBroken(u"Ayuda.pdf"_s);
    opened.clear();
    shell::DatosPort_Image01_Click(*ctx, 3);
    EXPECT_EQ(opened, QStringList{desktop::programPath(u"Ayuda.pdf"_s)});
    EXPECT_EQ(image(3), qRgb(12, 0, 0));
    EXPECT_TRUE(modal.opened().isEmpty());

    // Every click brings the banner forward and enables the previous-step button.
    f().PasoAnterior.setEnabled(false);
    shell::DatosPort_Image01_Click(*ctx, 9);
    EXPECT_TRUE(f().PasoAnterior.enabled());
}

TEST_F(Cover, HoverLightsOneLogoAndTheBannerRestsThemAll)
{
    toSecondCover();
    EXPECT_TRUE(ui::user::hover(f().DatosPort_Image01(3)).isEmpty());
    EXPECT_EQ(image(3), qRgb(11, 0, 0));
    // A move over the partner's logo lights it and leaves the help button's picture alone (the
    // pointer leaving the help button rests it: LeavingPointer in pointer_test).
    ui::user::hover(f().DatosPort_Image01(15));
    EXPECT_EQ(image(15), qRgb(31, 0, 0));
    EXPECT_EQ(image(3), qRgb(11, 0, 0));
    EXPECT_EQ(image(16), qRgb(20, 0, 0));
    EXPECT_EQ(image(19), qRgb(40, 0, 0));

    ui::user::hover(f().DatosPort_Image01(19));
    EXPECT_EQ(image(19), qRgb(41, 0, 0));
    EXPECT_EQ(image(15), qRgb(30, 0, 0));

    ui::user::hover(f().DatosPort_Image01(16));
    EXPECT_EQ(image(16), qRgb(21, 0, 0));
    EXPECT_EQ(image(3), qRgb(10, 0, 0));

    shell::Banner_MouseMove(*ctx);
    EXPECT_EQ(image(3), qRgb(10, 0, 0));
    EXPECT_EQ(image(15), qRgb(30, 0, 0));
    EXPECT_EQ(image(16), qRgb(20, 0, 0));
    EXPECT_EQ(image(19), qRgb(40, 0, 0));
}

TEST_F(Cover, HoverLeavesAPictureWhoseFileIsMissing)
{
    toSecondCover();
    ui::user::hover(f().DatosPort_Image01(15));
    QFile::remove(desktop::programPath(u"Imagenes/Logo_NORVALT_GRIS.gif"_s));
    ui::user::hover(f().DatosPort_Image01(16));
    EXPECT_EQ(image(15), qRgb(31, 0, 0)); // no grey picture to go back to
}

// The manual is within reach: a visible help button on every cover, on the project data and on
// the steps (the first cover lies over the banner and has its own), and F1 in the main window
// wherever the focus is.
TEST_F(Cover, TheHelpButtonAndF1OpenTheManual)
{
    writeBroken(u"Ayuda.pdf"_s);
    const QStringList manual{desktop::programPath(u"Ayuda.pdf"_s)};
    ASSERT_FALSE(ui::user::click(f().DatosPort_Image01(3)).isEmpty()) << "the banner is behind the first cover";
    EXPECT_EQ(image(2), qRgb(10, 0, 0));
    EXPECT_TRUE(ui::user::click(f().DatosPort_Image01(2)).isEmpty());
    EXPECT_EQ(opened, manual);
    EXPECT_FALSE(ui::user::click(f().DatosPort_Image01(15)).isEmpty()) << "the first cover stays over the banner";
    EXPECT_FALSE(f().PasoAnterior.visible());
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page); // covers 1 to 3, the project data, step 0
        ASSERT_TRUE(ui::user::click(f().PasoSiguiente).isEmpty());
        opened.clear();
        EXPECT_TRUE(ui::user::click(f().DatosPort_Image01(3)).isEmpty());
        EXPECT_EQ(opened, manual);
    }
    EXPECT_TRUE(modal.opened().isEmpty());

    // F1: on the window, and as the keyboard sends it to the focused text box.
    opened.clear();
    EXPECT_TRUE(ui::user::key(f(), ui::key::F1).isEmpty());
    EXPECT_EQ(opened, manual);
    ASSERT_TRUE(ui::user::click(f().Paso00_Option01(0)).isEmpty()); // the Ld box takes text
    ASSERT_TRUE(bringForward(f()));
    f().Paso00_Text01.widget()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return f().Paso00_Text01.widget()->hasFocus(); }));
    opened.clear();
    pressKeys(f(), {Qt::Key_F1});
    EXPECT_EQ(opened, manual);
}

// A manual that is not there, or that no program opens, is told by the button and by F1 alike.
TEST_F(Cover, AManualMissingOrWithoutAProgramIsTold)
{
    const QString manual = QDir::toNativeSeparators(desktop::programPath(u"Ayuda.pdf"_s));
    const QString missing = u"No se encuentra el manual Ayuda.pdf en la carpeta del programa:\r\n"_s
                            + QDir::toNativeSeparators(folder());
    const QString noProgram =
        u"El manual está en:\r\n%1\r\nNo hay ningún programa que lo abra; ábralo con un lector de PDF."_s.arg(manual);
    QStringList told;
    const auto tell = [&told](ui::Form &form) {
        told << static_cast<shell::Form4 &>(form).Avisos_Texto;
        form.applyReply(u"ok"_s);
    };
    for (int i = 0; i < 4; ++i)
        modal.then(tell);

    ASSERT_TRUE(ui::user::click(f().DatosPort_Image01(2)).isEmpty());
    EXPECT_TRUE(ui::user::key(f(), ui::key::F1).isEmpty());
    writeBroken(u"Ayuda.pdf"_s);
    desktop::setOpenHook([this](const QString &what) {
        opened << what;
        return false;
    });
    ASSERT_TRUE(ui::user::click(f().DatosPort_Image01(2)).isEmpty());
    EXPECT_TRUE(ui::user::key(f(), ui::key::F1).isEmpty());
    EXPECT_EQ(told, (QStringList{missing, missing, noProgram, noProgram}));
    EXPECT_EQ(opened, (QStringList{manual, manual}));
}

// Where the desktop's opener runs but cannot open the manual (xdg-open ends with 3: no PDF reader),
// F1 and the help button tell where it is, as where there is no opener at all.
TEST_F(Cover, AManualTheDesktopCannotOpenIsToldWhereItIs)
{
    const QString manual = desktop::programPath(u"Ayuda.pdf"_s);
    writeBroken(u"Ayuda.pdf"_s);
    desktop::setOpenHook({});
    QStringList told;
    for (int i = 0; i < 2; ++i)
        modal.then([&told](ui::Form &form) {
            told << static_cast<shell::Form4 &>(form).Avisos_Texto;
            form.applyReply(u"ok"_s);
        });
    const FakeOpener opener(3);
    EXPECT_TRUE(ui::user::key(f(), ui::key::F1).isEmpty());
    EXPECT_TRUE(told.isEmpty()) << "the opener has not said yet";
    EXPECT_TRUE(waitUntil([&] { return told.size() == 1; }));
    ASSERT_TRUE(ui::user::click(f().DatosPort_Image01(2)).isEmpty());
    EXPECT_TRUE(waitUntil([&] { return told.size() == 2; }));
    const QString noProgram = u"El manual está en:\r\n%1\r\nNo hay ningún programa que lo abra; ábralo con un lector de PDF."_s.arg(
        QDir::toNativeSeparators(manual));
    EXPECT_EQ(told, (QStringList{noProgram, noProgram}));
    EXPECT_EQ(opener.opened(), (QStringList{manual, manual}));
}

// A logo whose address nothing opens says so, with the address; one the browser opens says nothing.
TEST_F(Cover, ALogoWhoseAddressNothingOpensIsTold)
{
    toSecondCover();
    desktop::setOpenHook([this](const QString &what) {
        opened << what;
        return false;
    });
    QStringList told;
    for (int i = 0; i < 3; ++i)
        modal.then([&told](ui::Form &form) {
            told << static_cast<shell::Form4 &>(form).Avisos_Texto;
            form.applyReply(u"ok"_s);
        });
    for (int k : {15, 16, 19})
        EXPECT_TRUE(ui::user::click(f().DatosPort_Image01(k)).isEmpty());
    ASSERT_EQ(opened.size(), 3);
    QStringList expected;
    for (const QString &site : std::as_const(opened))
        expected << u"La dirección es:\r\n%1\r\nNo hay ningún programa que la abra; ábrala con un navegador web."_s.arg(site);
    EXPECT_EQ(told, expected);

    desktop::setOpenHook([](const QString &) { return true; });
    EXPECT_TRUE(ui::user::click(f().DatosPort_Image01(16)).isEmpty());
    EXPECT_EQ(told.size(), 3);
}

TEST_F(Cover, AcceptingTheProjectDataShowsStepZero)
{
    f().Datos_Text01(0).setText(u"Edificio Norte"_s);
    f().PasoActual = 20;
    // The button lies under the next-step button, which leaves the form the same way.
    EXPECT_FALSE(ui::user::click(f().Datos_Aceptar).isEmpty());
    shell::Datos_Aceptar_Click(*ctx);
    EXPECT_FALSE(f().Fr_Datos.visible());
    EXPECT_TRUE(f().FramePaso(0).visible());
    EXPECT_EQ(f().PasoActual, 0);
    EXPECT_EQ(f().Datos_Text01(0).text(), u"Edificio Norte"_s); // kept, not checked
}

} // namespace
