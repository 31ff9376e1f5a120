// The chooser window's pictures after start-up: banner, background, glossary and tutorial buttons,
// the three logos of its banner, the help panels and every separator line, each from its exact name
// in the picture tree, and nothing where a file is missing, misnamed or not a picture.

#include "chooserfixture.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Target
{
    QString file;
    std::function<ui::Picture(const chooser::Form3 &)> picture;
};

// Every picture the chooser loads, with the control that shows it.
std::vector<Target> targets()
{
    std::vector<Target> out = {
        {u"Imagenes/00_Inic02.jpg"_s, [](const chooser::Form3 &f) { return f.Banner.picture(); }},
        {u"Imagenes/00_Inic03.jpg"_s, [](const chooser::Form3 &f) { return f.picture(); }},
        {u"Imagenes/Logo_NORVALT_GRIS.gif"_s, [](const chooser::Form3 &f) { return f.DatosPort_Image01(15).picture(); }},
        {u"Imagenes/Logo_ARCILEX_GRIS.gif"_s, [](const chooser::Form3 &f) { return f.DatosPort_Image01(16).picture(); }},
        {u"Imagenes/LOGO_CALMURO_GRIS.jpg"_s, [](const chooser::Form3 &f) { return f.DatosPort_Image01(19).picture(); }},
        {u"Imagenes/GLOSARIO_SELECC.gif"_s, [](const chooser::Form3 &f) { return f.DatosPort_Image01(0).picture(); }},
        {u"Imagenes/TUTORIAL_SELECC.gif"_s, [](const chooser::Form3 &f) { return f.DatosPort_Image01(1).picture(); }},
        {u"Imagenes/LH.jpg"_s, [](const chooser::Form3 &f) { return f.Ayuda_Picture1(2).picture(); }},
        {u"Imagenes/LH.jpg"_s, [](const chooser::Form3 &f) { return f.Ayuda_Picture1(3).picture(); }},
    };
    for (int i = 0; i <= 10; ++i) {
        out.push_back({u"Imagenes/LH.jpg"_s, [i](const chooser::Form3 &f) { return f.PictHor(i).picture(); }});
        out.push_back({u"Imagenes/LV.jpg"_s, [i](const chooser::Form3 &f) { return f.PictVert(i).picture(); }});
    }
    return out;
}

// One colour per file name.
QRgb colourFor(const QString &file)
{
    const uint h = qHash(file);
    return qRgb(int(h & 0x7f) + 64, int((h >> 8) & 0x7f) + 64, int((h >> 16) & 0x7f) + 64);
}

} // namespace

class ChooserPicturesTest : public ChooserStartTest
{
};

TEST_F(ChooserPicturesTest, EveryPictureComesFromItsFileInTheTree)
{
    for (const Target &t : targets())
        writePicture(t.file, colourFor(t.file));
    ASSERT_TRUE(start());
    for (const Target &t : targets())
        EXPECT_EQ(colourOf(t.picture(f())), colourFor(t.file)) << t.file.toStdString();
}

TEST_F(ChooserPicturesTest, BannerLogosShowAfterStartUp)
{
    // The chooser loads before the main window takes its logos: it reads the files itself.
    writePicture(u"Imagenes/Logo_NORVALT_GRIS.gif"_s, qRgb(10, 20, 30));
    writePicture(u"Imagenes/Logo_ARCILEX_GRIS.gif"_s, qRgb(40, 50, 60));
    writePicture(u"Imagenes/LOGO_CALMURO_GRIS.jpg"_s, qRgb(70, 80, 90));
    ASSERT_TRUE(start());
    EXPECT_EQ(colourOf(f().DatosPort_Image01(15).picture()), qRgb(10, 20, 30));
    EXPECT_EQ(colourOf(f().DatosPort_Image01(16).picture()), qRgb(40, 50, 60));
    EXPECT_EQ(colourOf(f().DatosPort_Image01(19).picture()), qRgb(70, 80, 90));
}

TEST_F(ChooserPicturesTest, MissingMisnamedOrUnreadableFilesLeaveTheControlsEmpty)
{
    // Another extension, a name without one, or a file that is not a picture: none counts, and the
    // start-up goes on.
    writePicture(u"Imagenes/00_Inic02.gif"_s, qRgb(1, 1, 1));
    writePicture(u"Imagenes/LH"_s, qRgb(2, 2, 2));
    writePicture(u"Imagenes/Logo_NORVALT_GRIS.jpg"_s, qRgb(3, 3, 3));
    writePicture(u"Imagenes/LOGO_CALMURO_GRIS.gif"_s, qRgb(4, 4, 4));
    writeBroken(u"Imagenes/00_Inic03.jpg"_s);
    writeBroken(u"Imagenes/Logo_ARCILEX_GRIS.gif"_s);
    writeBroken(u"Imagenes/LV.jpg"_s);
    writeBroken(u"Imagenes/GLOSARIO_SELECC.gif"_s);
    ASSERT_TRUE(start());
    ASSERT_FALSE(ctx->programEnded);
    for (const Target &t : targets())
        EXPECT_TRUE(t.picture(f()).isNull()) << t.file.toStdString();
}
