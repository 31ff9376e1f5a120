// The picture tree the build writes into the program folder: every name the windows read, with
// its exact case, its extension, a real picture of that format and the size its control shows.

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Expected
{
    QString name; // under the program folder
    QSize size;   // an empty size: only the format is checked
};

QString folder()
{
    return QStringLiteral(ARCILEX_TEST_PROGRAM_DIR);
}

// Faces: folder, numbers, the size of each (the roof types that cover a conventional and an
// inverted section are twice as wide).
std::vector<Expected> faces()
{
    const struct
    {
        QString folder;
        int count;
        QList<int> wide;
    } elements[] = {
        {u"fachadas"_s, 28, {}},     {u"cubiertas"_s, 15, {1, 4, 5, 6, 9, 13}}, {u"medianerias"_s, 7, {}},
        {u"muros_terreno"_s, 3, {}}, {u"suelo_aire_ext"_s, 1, {}},              {u"piv"_s, 5, {}},
        {u"pih"_s, 1, {}},
    };
    std::vector<Expected> out;
    for (const QString &look : {u"pi"_s, u"do"_s, u"di"_s}) {
        for (const auto &e : elements)
            for (int n = 1; n <= e.count; ++n)
                out.push_back({u"Imagenes/bot/%1/%2/%3.jpg"_s.arg(e.folder, look).arg(n, 2, 10, QLatin1Char('0')),
                               QSize(e.wide.contains(n) ? 216 : 108, 108)});
        for (const QString &form : {u"01-1"_s, u"01-2"_s})
            out.push_back({u"Imagenes/bot/piv/"_s + look + u'/' + form + u".jpg"_s, QSize(108, 108)});
    }
    return out;
}

std::vector<Expected> pictures()
{
    const QSize window(800, 522), intro(793, 379), illustration(115, 116), help(794, 496);
    std::vector<Expected> out = {
        {u"Imagenes/TUTORIAL_SELECC.gif"_s, {27, 27}}, {u"Imagenes/TUTORIAL_ON.gif"_s, {27, 27}},
        {u"Imagenes/GLOSARIO_SELECC.gif"_s, {27, 27}}, {u"Imagenes/GLOSARIO_ON.gif"_s, {27, 27}},
        {u"Imagenes/SIGUIENTE.gif"_s, {65, 33}},
        {u"Imagenes/00_Inic00.jpg"_s, window},         {u"Imagenes/00_Inic000.jpg"_s, window},
        {u"Imagenes/00_Indice.jpg"_s, window},          {u"Imagenes/00_Inic01.jpg"_s, window},
        {u"Imagenes/00_Inic02.jpg"_s, window},          {u"Imagenes/00_Inic03.jpg"_s, window},
        {u"Imagenes/SALIDA_OFF.gif"_s, {16, 16}},       {u"Imagenes/SALIDA_ON.gif"_s, {16, 16}},
        {u"Imagenes/SALIDA_SELECC.gif"_s, {16, 16}},
        {u"Imagenes/Logo_NORVALT_GRIS.gif"_s, {152, 50}}, {u"Imagenes/logo_NORVALT_NARANJA.gif"_s, {152, 50}},
        {u"Imagenes/Logo_ARCILEX_GRIS.gif"_s, {152, 50}}, {u"Imagenes/Logo_ARCILEX_NARANJA.gif"_s, {152, 50}},
        {u"Imagenes/LOGO_CALMURO_GRIS.jpg"_s, {198, 58}}, {u"Imagenes/LOGO_CALMURO_NARANJA.jpg"_s, {198, 58}},
        {u"Imagenes/ACEPTAR_C_ON.gif"_s, {60, 18}},     {u"Imagenes/ACEPTAR_C_OFF.gif"_s, {60, 18}},
        {u"Imagenes/Paso02_Portada.jpg"_s, intro},      {u"Imagenes/Paso07_Portada.jpg"_s, intro},
        {u"Imagenes/Paso14_Portada.jpg"_s, intro},      {u"Imagenes/PRI_Portada.jpg"_s, intro},
        {u"Imagenes/Paso02_Envolvente-fachadas.jpg"_s, illustration},
        {u"Imagenes/Paso03_Envolvente-cubiertas.jpg"_s, illustration},
        {u"Imagenes/Paso04_Envolvente-medianerias.jpg"_s, illustration},
        {u"Imagenes/Paso05_Envolvente-muro con terreno.jpg"_s, illustration},
        {u"Imagenes/Paso06_Envolvente-suelo con aire exterior.jpg"_s, illustration},
        {u"Imagenes/Paso07_Envolventes-particiones verticales intermedias.jpg"_s, illustration},
        {u"Imagenes/Paso08_Envolventes.jpg"_s, illustration},
        {u"Imagenes/Paso10_Envolventes-particiones verticales bajocubierta.jpg"_s, illustration},
        {u"Imagenes/Paso11_Envolventes-particiones verticales bajocubierta.jpg"_s, illustration},
        {u"Imagenes/Paso13_Envolventes-tabiques.jpg"_s, illustration},
        {u"Imagenes/Paso14_Envolvente-particiones horizontales.jpg"_s, illustration},
        {u"Imagenes/Paso15_Envolvente-particiones horizontales1.jpg"_s, {285, 288}},
        {u"Imagenes/Paso15_Envolvente-particiones horizontales2.jpg"_s, {285, 288}},
        {u"Imagenes/Paso18.jpg"_s, {793, 373}},
        {u"Imagenes/WORD_ON.gif"_s, {81, 25}},          {u"Imagenes/WORD_SELECC.gif"_s, {81, 25}},
        {u"Imagenes/BMP_ON.gif"_s, {81, 25}},           {u"Imagenes/BMP_SELECC.gif"_s, {81, 25}},
        {u"Imagenes/AY_P2-5_D_RECINT_INSTALACIONES.jpg"_s, help},
        {u"Imagenes/AY_P2_F_CALCULO_FACHADA.jpg"_s, help},
        {u"Imagenes/AY_P3_E_CALCULO_CUBIERTA.jpg"_s, help},
        {u"Imagenes/AY_P7_10_B_RECINT_PROT.jpg"_s, help},
        {u"Imagenes/AY_P8_11_A_RECINT_PROT_ZCOMUN.jpg"_s, help},
        {u"Imagenes/AY_P17b_Nivel2_G_TRASDOSADOS.jpg"_s, help},
        {u"Imagenes/GLOSARIO.jpg"_s, help},
        {u"Imagenes/TUTORIAL.jpg"_s, help},
        // Scrolled pages: the scroll range plus the 453 pixels above the footer.
        {u"Imagenes/Ventanas.jpg"_s, {794, 860 + 453}},
        {u"Imagenes/Suelosytechos.jpg"_s, {794, 1830 + 453}},
    };
    for (int k = 0; k <= 3; ++k) {
        out.push_back({u"Imagenes/Paso01-%1-P.jpg"_s.arg(k), {186, 161}});
        out.push_back({u"Imagenes/Paso01-%1-Do.jpg"_s.arg(k), {186, 161}});
    }
    for (const QChar c : {u'A', u'B', u'C', u'D'})
        for (const QString &look : {u"OFF"_s, u"ON"_s})
            out.push_back({u"Imagenes/PARTHOR_"_s + c + u'_' + look + u".jpg"_s, QSize(c == u'B' ? 180 : 87, 133)});
    return out;
}

TEST(PictureTree, EveryNameTheWindowsReadIsARealPictureOfItsFormatAndSize)
{
    std::vector<Expected> all = faces();
    for (const Expected &e : pictures())
        all.push_back(e);
    for (const Expected &e : all) {
        SCOPED_TRACE(e.name.toStdString());
        const QString path = QDir(folder()).filePath(e.name);
        // Exact case: the file system lists the name as written.
        const QFileInfo info(path);
        ASSERT_TRUE(QDir(info.path()).entryList(QDir::Files).contains(info.fileName()));
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QByteArray expectedFormat = e.name.endsWith(u".gif"_s) ? "gif" : "jpeg";
        EXPECT_EQ(reader.format(), expectedFormat);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), e.size);
    }
}

TEST(PictureTree, LinePicturesSpanTheWindowAndThePages)
{
    const QImage h(QDir(folder()).filePath(u"Imagenes/LH.jpg"_s));
    const QImage v(QDir(folder()).filePath(u"Imagenes/LV.jpg"_s));
    ASSERT_FALSE(h.isNull());
    ASSERT_FALSE(v.isNull());
    EXPECT_EQ(h.height(), 1);
    EXPECT_GE(h.width(), 794);
    EXPECT_EQ(v.width(), 1);
    EXPECT_GE(v.height(), 379);
}

// The share of pixels with a clear hue (an orange frame, a brick's red).
double colouredShare(const QImage &image)
{
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40)
                ++coloured;
        }
    return double(coloured) / (image.width() * image.height());
}

// A disabled face must look disabled at a glance: grey all over; the selected face stands out by
// its orange frame and tinted ground.
TEST(PictureTree, TheThreeFacesOfEveryTypeDifferAndOnlyTheDisabledOneIsGrey)
{
    for (const Expected &e : faces()) {
        if (!e.name.contains(u"/pi/"_s))
            continue;
        SCOPED_TRACE(e.name.toStdString());
        const QString plainPath = QDir(folder()).filePath(e.name);
        const QImage plain(plainPath);
        const QImage selected(QString(plainPath).replace(u"/pi/"_s, u"/do/"_s));
        const QImage disabled(QString(plainPath).replace(u"/pi/"_s, u"/di/"_s));
        ASSERT_FALSE(plain.isNull() || selected.isNull() || disabled.isNull());
        EXPECT_LT(colouredShare(disabled), 0.01);
        EXPECT_NE(plain, disabled);
        EXPECT_GT(colouredShare(selected), colouredShare(plain) + 0.2);
        // The selected face's frame is orange.
        const QColor frame = selected.pixelColor(3, selected.height() / 2);
        EXPECT_GT(frame.red(), 200);
        EXPECT_LT(frame.blue(), 80);
    }
}

// The notice's accept button is enabled whether the pointer is on it (lit) or not: both faces are
// orange, never the grey of a disabled button, and the lit one differs from the one at rest.
TEST(PictureTree, TheAcceptFacesAreBothEnabledFaces)
{
    const QImage lit(QDir(folder()).filePath(u"Imagenes/ACEPTAR_C_ON.gif"_s));
    const QImage rest(QDir(folder()).filePath(u"Imagenes/ACEPTAR_C_OFF.gif"_s));
    ASSERT_FALSE(lit.isNull() || rest.isNull());
    EXPECT_GT(colouredShare(lit), 0.5);
    EXPECT_GT(colouredShare(rest), 0.5);
    EXPECT_NE(lit.convertToFormat(QImage::Format_RGB32), rest.convertToFormat(QImage::Format_RGB32));
}

// A wide roof face is two faces side by side: the chooser shows its halves in two boxes one
// picture wide, so nothing drawn may cross the middle but the rule between the halves.
TEST(PictureTree, AWideRoofFaceIsTwoWholeHalves)
{
    int wide = 0;
    for (const Expected &e : faces()) {
        if (!e.name.contains(u"/pi/"_s) || e.size.width() != 2 * e.size.height())
            continue;
        SCOPED_TRACE(e.name.toStdString());
        const QImage face(QDir(folder()).filePath(e.name));
        ASSERT_FALSE(face.isNull());
        const int half = face.width() / 2;
        const QRgb ground = face.pixel(half - 6, face.height() / 2);
        for (int y = 1; y < face.height() - 1; ++y)
            for (const int x : {half - 5, half - 4, half - 3, half + 2, half + 3, half + 4}) {
                const QColor c = face.pixelColor(x, y);
                const QColor g = QColor::fromRgb(ground);
                ASSERT_LE(std::abs(c.red() - g.red()) + std::abs(c.green() - g.green()) + std::abs(c.blue() - g.blue()), 24)
                    << x << ", " << y;
            }
        ++wide;
    }
    EXPECT_EQ(wide, 6);
}

} // namespace
