// The DB HR form's pictures as the build draws them: every value of every building type lands
// in a white box of its own, with nothing of the printed form under it.

#include "dbhrtest.h"

#include "reports/dbhr.h"
#include "reports/engine/raster.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

namespace {

bool paper(QRgb c)
{
    return qRed(c) >= 232 && qGreen(c) >= 232 && qBlue(c) >= 232;
}

bool border(QRgb c)
{
    return qGray(c) < 225; // a one-pixel side drawn between two pixels greys both
}

// How far from the rect's side, along its middle, the first box border lies (0: none within
// reach).
int borderDistance(const QImage &img, const QRect &r, int dx, int dy, int reach)
{
    int x = dx < 0 ? r.left() : dx > 0 ? r.right() : r.center().x();
    int y = dy < 0 ? r.top() : dy > 0 ? r.bottom() : r.center().y();
    for (int d = 1; d <= reach; ++d) {
        x += dx;
        y += dy;
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
            return 0;
        if (border(img.pixel(x, y)))
            return d;
    }
    return 0;
}

} // namespace

class DbhrPicture : public DbhrTest
{
};

TEST_F(DbhrPicture, EveryValueInItsBox)
{
    const QString folder = QDir(QString::fromUtf8(ARCILEX_TEST_PROGRAM_DIR)).filePath(u"Imagenes/Informes"_s);
    // The longest texts the sample catalogue gives each cell, in the report kind that keeps
    // their blanks, and numbers of four places.
    const QString slabSupport = u"Forjado unidireccional con bovedilla de hormigón, canto 30+5"_s;
    const QString roofSupport = u"Forjado horizontal con tabiquillos y tablero cerámico"_s;
    for (int type = 0; type <= 3; ++type) {
        ctx.reset();
        SetUp();
        ctx->report.TipoInforme = u"arcx"_s;
        buildingType(type);
        f().Datos_Text01(0).setText(u"Edificio de 48 viviendas, locales y garajes en la parcela R-12 del sector sur"_s);
        for (int step : {7, 8, 10, 11})
            separatingWall(step, {u"ENL + "_s, u"+ AP +"_s, u"+ AP +"_s, u"+ ENL"_s},
                           {u"LHGF(5-6)"_s, u"LP(11,5-13)"_s, u"LHGF(5-6)"_s}, 1234, -12);
        slab(slabSupport, u"1234"_s, u"-12"_s, -12);
        coverings({u"-12"_s, u"-12"_s, u"-12"_s, u"-12"_s}, {u"-12"_s, u"-12"_s, u"-12"_s, u"-12"_s, u"-12"_s});
        installationRoom(1, {1, 0, u"LP(11,5-13)"_s, 1234, -12, u"-12 -12 -12 -12 x -12 -12 -12 -12 y"_s});
        installationRoom(2, {1, 1, u"LP(11,5-13)"_s, 1234, -12, u"-12 -12 -12 -12 x -12 -12 -12 -12 y"_s});
        installationRoom(3, {2, 0, {}, 0, 0, {}, true, {-12, -12, -12, -12}});
        chooser::Form3 &f3 = form3();
        f().Paso04_Option01(5).setValue(true);
        f3.Paso04_ME_Combo01(5).addItem(u"LP(11,5-13)"_s);
        f3.Paso04_ME_Combo01(5).setListIndex(0);
        f3.Paso04_ME_Label07(5).setCaption(u"+ AT + C +"_s);
        f3.Paso04_ME_Combo02(5).addItem(u"LHGF(5-6)"_s);
        f3.Paso04_ME_Combo02(5).setListIndex(0);
        f3.Paso04_ME_Label09(5).setCaption(u"+ ENL"_s);
        f().Paso02_OptionA(10).setValue(true);
        f3.Paso02_FC_Label01(10).setCaption(u"RD + CV + "_s);
        f3.Paso02_FC_Combo01(10).addItem(u"LP(11,5-13)"_s);
        f3.Paso02_FC_Combo01(10).setListIndex(0);
        f3.Paso02_FC_Label02(10).setCaption(u" + RC + AT + C + "_s);
        f3.Paso02_FC_Combo02(10).addItem(u"LHGF(7-9)"_s);
        f3.Paso02_FC_Combo02(10).setListIndex(0);
        f3.Paso02_FC_Label03(10).setCaption(u" + ENL"_s);
        f().Paso03_Option04(5).setValue(true);
        f3.Paso03_QB_Label6(5).setCaption(u"TV + CF + CD + (CS) + I + (CS) + AT + (B) + FP +"_s);
        f3.Paso03_QB_Combo01(5).addItem(roofSupport);
        f3.Paso03_QB_Combo01(5).setListIndex(0);
        f3.Paso03_QB_Label10(5).setCaption(u"+RF"_s);
        f().Paso06_Option01(1).setValue(true);
        f3.Paso06_ST_Label6(1).setCaption(u"P + NM +"_s);
        f3.Paso06_ST_Combo01(1).addItem(slabSupport);
        f3.Paso06_ST_Combo01(1).setListIndex(0);
        f3.Paso06_ST_Label10(1).setCaption(u"+ RF"_s);
        ctx->req.ldAsClassified = 75.45; // a typed Ld with two decimals
        ctx->req.Paso02_D2m_nT_Atr[10] = -12;
        ctx->req.Paso03_D2m_nT_Atr[5] = -12;
        ctx->req.D2m_nT_Atr_SinAeronaves = -12;

        Recording r;
        ctx->report.NumPagina = 988;
        dbhr::compose(*ctx, r, type);
        ASSERT_EQ(r.pages.size(), 16u);
        for (const Page &p : r.pages) {
            const QImage img = loadPagePicture(QDir(folder).filePath(p.picture));
            for (const Operation &op : p.operations) {
                const Stamp &s = std::get<Stamp>(op);
                const QRect rect = stampRect(s);
                const std::string where = u"%1, type %2, (%3,%4) \"%5\""_s.arg(p.picture).arg(type).arg(s.x).arg(s.y)
                                              .arg(s.text).toStdString();
                int printed = 0;
                for (int y = rect.top(); y <= rect.bottom(); ++y)
                    for (int x = rect.left(); x <= rect.right(); ++x)
                        printed += paper(img.pixel(x, y)) ? 0 : 1;
                EXPECT_EQ(printed, 0) << where << ": the form prints under the value";
                // The box's left, top and bottom sides lie close (the bottom one below the lines a
                // box of several holds); its right side anywhere to the right (a text running past
                // it would print over it).
                for (const auto &[dx, dy] : {std::pair{-1, 0}, {0, -1}})
                    EXPECT_GT(borderDistance(img, rect, dx, dy, 12), 0) << where << ": no box side at " << dx << "," << dy;
                EXPECT_GT(borderDistance(img, rect, 0, 1, std::max(0, s.box.bottom() - rect.bottom()) + 12), 0)
                    << where << ": no box side below";
                EXPECT_GT(borderDistance(img, rect, 1, 0, pageWidth), 0) << where << ": no box on the right";
            }
        }
    }
}
