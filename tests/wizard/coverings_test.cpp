// The coverings page (step 15): its grid by building type, and the under-roof rows without a
// roof value.

#include "apptest.h"

#include "reports/dbhr.h"
#include "shell/noticewindow.h"
#include "wizard/wizard.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace {

class Coverings : public AppTest
{
protected:
    void enter(int type, bool roof)
    {
        for (int i = 0; i <= 3; ++i)
            f().Paso01_Option01(i).setValue(i == type ? 1 : 0);
        f().RA_Cub_Desf = roof ? 50 : 10000;
        wizard::Menu_Pasos_Click(*ctx, 15);
    }
    // A cell's row in the window's client area.
    double row(const ui::TextBox &cell) { return f().FramePaso(15).top() + cell.top(); }
};

TEST_F(Coverings, StartupTextsAndStyles)
{
    shell::Form1 &w = f();
    EXPECT_EQ(w.TitPaso(15).caption(), u"Particiones interiores horizontales: Diseño de recubrimientos de suelo y techo"_s);
    EXPECT_EQ(w.TitPaso(24).caption(), u"Recubrimientos de SUELOS (suelo flotante) y TECHOS (falsos techos)"_s);
    EXPECT_EQ(w.Paso15_Label1(13).caption(), u"Recubrimientos de particiones interiores horizontales para viviendas y zonas comunes en plantas intermedias:"_s);
    EXPECT_EQ(w.Paso15_Label1(10).caption(), u"Recubrimiento de suelo:"_s);
    EXPECT_EQ(w.Paso15_Label1(14).caption(), u"Recubrimiento de techo:"_s);
    EXPECT_EQ(w.Paso15_Label1(2).caption(), u"ΔRA"_s);
    EXPECT_EQ(w.Paso15_Label1(19).caption(), u"ΔLw"_s);
    EXPECT_EQ(w.Paso15_TextA(1).backColor(), qRgb(200, 200, 200));
    EXPECT_TRUE(w.Paso15_TextB(6).font().bold);
    EXPECT_EQ(w.Paso15_TextB(6).font().name, w.TitPaso(21).font().name);
}

// WCAG's contrast ratio of two colours, from their relative luminance.
double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The values are the step's results: on screen their text stands out from the grey field of a
// result at 4.5 : 1 at least, measured on the cell as drawn.
TEST_F(Coverings, ValuesReadClearlyOnTheirResultField)
{
    enter(0, true);
    shell::Form1 &w = f();
    for (const ui::TextBox *cell : {&w.Paso15_TextA(1), &w.Paso15_TextB(1), &w.Paso15_TextB(4)}) {
        SCOPED_TRACE(cell->displayName().toStdString());
        ASSERT_FALSE(cell->text().isEmpty());
        const QImage drawn = cell->widget()->grab().toImage();
        std::map<QRgb, int> counts;
        for (int y = 2; y < drawn.height() - 2; ++y)
            for (int x = 2; x < drawn.width() - 2; ++x)
                ++counts[drawn.pixel(x, y) | 0xff000000u];
        const QRgb field = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
                               return a.second < b.second;
                           })->first;
        double best = 1;
        for (const auto &[colour, count] : counts)
            best = std::max(best, contrast(colour, field));
        EXPECT_GE(best, 4.5);
        // Still a result's field, not an input box's white.
        EXPECT_NE(field, qRgb(255, 255, 255));
        EXPECT_TRUE(cell->font().bold);
    }
}

// The cells are computed requirements: keys, the paste key, a drop and the wheel leave them as
// the searches wrote them, Tab never stops on them, and the form prints what was computed.
TEST_F(Coverings, ResultsTakeNoInputAndTheFormPrintsWhatWasComputed)
{
    enter(0, true);
    shell::Form1 &w = f();
    f().Menu_Pasos(15).setEnabled(true);
    std::vector<ui::TextBox *> cells;
    w.Paso15_TextA.forEach([&cells](int, ui::TextBox &cell) { cells.push_back(&cell); });
    w.Paso15_TextB.forEach([&cells](int, ui::TextBox &cell) { cells.push_back(&cell); });
    QStringList computed;
    for (const ui::TextBox *cell : cells)
        computed << cell->text();
    ASSERT_FALSE(computed.contains(QString()));

    w.widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.widget()));
    QGuiApplication::clipboard()->setText(u"1"_s);
    QMimeData dropped;
    dropped.setText(u"1"_s);
    for (ui::TextBox *cell : cells) {
        SCOPED_TRACE(cell->displayName().toStdString());
        QWidget *edit = cell->widget();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, u"9"_s);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        QDropEvent drop(QPointF(edit->rect().center()), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QWheelEvent wheel(QPointF(edit->rect().center()), edit->mapToGlobal(QPointF(edit->rect().center())), QPoint(),
                          QPoint(0, -240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit, &wheel);
    }
    QStringList after;
    for (const ui::TextBox *cell : cells)
        after << cell->text();
    EXPECT_EQ(after, computed);

    const reports::dbhr::Gathered g = reports::dbhr::gather(*ctx, reports::dbhr::formType(0));
    EXPECT_EQ(QStringList(g.coverings[0].begin(), g.coverings[0].end()), computed.mid(0, 4));
    EXPECT_EQ(QStringList(g.coverings[1].begin(), g.coverings[1].end()),
              (QStringList{w.Paso15_TextB(0).text(), w.Paso15_TextB(1).text(), w.Paso15_TextB(4).text(), u"0"_s}));

    // Going round the whole focus chain from the first cell never lands on another cell.
    cells.front()->widget()->setFocus(Qt::MouseFocusReason);
    for (int i = 0; i < 300; ++i) {
        QWidget *from = QApplication::focusWidget();
        ASSERT_TRUE(from);
        QTest::keyClick(from, Qt::Key_Tab);
        for (const ui::TextBox *cell : cells)
            ASSERT_FALSE(cell->widget()->hasFocus()) << cell->displayName().toStdString() << " after " << i + 1 << " tabs";
    }
}

// Every type shows the three groups: under the roof, the storey below it (whose ceiling hangs
// under the under-roof slab, whose floor is an intermediate one) and the intermediate storeys.
// Only tall and semi-detached buildings walk the step.
TEST_F(Coverings, RowsOfEveryBuildingType)
{
    shell::Form1 &w = f();
    for (int type : {0, 1, 2, 3, -1}) {
        SCOPED_TRACE(type);
        enter(type, true);
        EXPECT_DOUBLE_EQ(row(w.Paso15_TextB(4)), 190);
        EXPECT_DOUBLE_EQ(row(w.Paso15_TextB(0)), 214);
        EXPECT_DOUBLE_EQ(row(w.Paso15_TextB(1)), 214);
        EXPECT_DOUBLE_EQ(w.Paso15_TextB(1).left() - w.Paso15_TextB(0).left(), 120);
        EXPECT_DOUBLE_EQ(w.Paso15_TextB(4).left(), 250);
        EXPECT_DOUBLE_EQ(row(w.Paso15_TextB(2)), 286);
        EXPECT_DOUBLE_EQ(row(w.Paso15_TextB(5)), 310);
        EXPECT_DOUBLE_EQ(row(w.Paso15_TextA(2)), 382);
        EXPECT_DOUBLE_EQ(row(w.Paso15_TextA(0)), 406);
        EXPECT_DOUBLE_EQ(row(w.Paso15_TextA(1)), 406);
        // Header 32.5 px above its group, labels and legend squares on their rows.
        EXPECT_DOUBLE_EQ(w.Paso15_Label1(13).top(), w.Paso15_TextA(2).top() - 32.5);
        EXPECT_DOUBLE_EQ(w.Paso15_Label1(13).left(), w.MargenIz);
        EXPECT_DOUBLE_EQ(w.Paso15_Label1(17).top(), w.Paso15_TextA(0).top());
        EXPECT_DOUBLE_EQ(w.Paso15_Label1(18).left(), 220);
        EXPECT_DOUBLE_EQ(w.Paso15_Label1(19).left(), w.Paso15_TextA(1).left() - 30);
        EXPECT_DOUBLE_EQ(w.Paso15_Picture1(5).top(), w.Paso15_TextA(0).top());
        EXPECT_EQ(w.Paso15_Picture1(0).backColor(), qRgb(241, 108, 173));
        EXPECT_EQ(w.Paso15_Picture1(4).backColor(), qRgb(254, 221, 66));
        EXPECT_DOUBLE_EQ(w.Paso15_Label1(6).top(), w.Paso15_TextB(2).top() - 32.5);
        EXPECT_EQ(w.Paso15_TextB(5).text(), w.Paso15_TextA(0).text());
        EXPECT_EQ(w.Paso15_TextB(6).text(), w.Paso15_TextA(1).text());
    }
}

TEST_F(Coverings, WithoutRoofTheUnderRoofCellsAreEmptyAndDisabled)
{
    shell::Form1 &w = f();
    for (int type : {0, 1}) {
        w.Paso15_TextB.forEach([](int, ui::TextBox &cell) { cell.setText(u"9"_s); });
        enter(type, false);
        w.Paso15_TextB.forEach([](int i, ui::TextBox &cell) {
            EXPECT_FALSE(cell.enabled()) << i;
            EXPECT_TRUE(cell.text().isEmpty()) << i;
        });
        for (int i = 0; i <= 12; ++i)
            EXPECT_FALSE(w.Paso15_Label1(i).enabled()) << i;
        for (int i = 13; i <= 19; ++i)
            EXPECT_TRUE(w.Paso15_Label1(i).enabled()) << i;
        w.Paso15_TextA.forEach([](int i, ui::TextBox &cell) { EXPECT_TRUE(cell.enabled()) << i; });
    }
    enter(0, true);
    w.Paso15_TextB.forEach([](int i, ui::TextBox &cell) { EXPECT_TRUE(cell.enabled()) << i; });
    EXPECT_TRUE(w.Paso15_Label1(6).enabled());
}

// Each colour key on view points at something of its colour in the step picture of the program
// folder: a storey's false ceiling or floating floor; a key out of view has no colour there.
TEST_F(Coverings, EveryKeyOnViewHasItsColourInThePicture)
{
    shell::Form1 &w = f();
    const QDir program(qEnvironmentVariable("ARCILEX_PROGRAM_DIR"));
    for (const QString &name : {u"Imagenes/Paso15_Envolvente-particiones horizontales1.jpg"_s,
                               u"Imagenes/Paso15_Envolvente-particiones horizontales2.jpg"_s})
        ASSERT_TRUE(QFile::copy(program.filePath(name), QDir(folder()).filePath(name))) << name.toStdString();
    // Pixels of a JPEG picture within a small distance of the colour.
    const auto pixelsOf = [](const QImage &image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                n += std::abs(qRed(p) - qRed(colour)) <= 28 && std::abs(qGreen(p) - qGreen(colour)) <= 28
                     && std::abs(qBlue(p) - qBlue(colour)) <= 28;
            }
        return n;
    };
    for (int type : {0, 1, 2, 3}) {
        SCOPED_TRACE(type);
        enter(type, true);
        const QImage picture = w.DatosPort_Image01(17).picture().image();
        ASSERT_FALSE(picture.isNull());
        std::set<QRgb> onView, offView;
        for (int k = 0; k <= 5; ++k)
            (w.Paso15_Picture1(k).top() < w.height() ? onView : offView).insert(w.Paso15_Picture1(k).backColor());
        EXPECT_EQ(onView.size(), 5u); // the two floor keys below the roof share red
        for (QRgb colour : onView)
            EXPECT_GE(pixelsOf(picture, colour), 200) << std::hex << colour;
        for (QRgb colour : offView) {
            if (!onView.contains(colour)) {
                EXPECT_EQ(pixelsOf(picture, colour), 0) << std::hex << colour;
            }
        }
    }
}

// Chosen walls whose tables hold no row for the other elements (here, the slab type): no zero
// stands for a covering the tables do not give; the cells say "---", and the user is told.
TEST_F(Coverings, NoCombinationForTheChosenElementsIsToldAndShowsDashes)
{
    shell::Form1 &w = f();
    ctx->state.Paso14_PH_temp = u"otro"_s;
    ctx->state.Paso13_PV_RA = 38;
    const auto told = [](const QString &where) {
        return u"No hay en la base de datos ninguna combinación de recubrimientos de suelo y techo para %1 con las "
               "separadoras, la tabiquería y el forjado elegidos.\r\nLos valores que faltan se muestran con «---»; "
               "revise los pasos anteriores."_s.arg(where);
    };
    w.Paso07_Option01(3).setValue(1); // a PV03 wall between dwellings
    modal.reply(u"ok"_s);
    enter(0, false);
    EXPECT_EQ(ctx->form4->Avisos_Texto, told(u"las plantas intermedias"_s));
    w.Paso15_TextA.forEach([](int i, ui::TextBox &cell) { EXPECT_EQ(cell.text(), u"---"_s) << i; });

    w.Paso10_Option01(3).setValue(1); // and under the roof
    modal.reply(u"ok"_s);
    enter(0, true);
    EXPECT_EQ(ctx->form4->Avisos_Texto, told(u"las plantas intermedias ni para la planta bajo cubierta"_s));
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(w.Paso15_TextB(i).text(), u"---"_s) << i;
}

// The step picture of the grid variant, when its file is there; a missing one keeps the last.
TEST_F(Coverings, StepPictureByVariant)
{
    shell::Form1 &w = f();
    ASSERT_TRUE(QDir(folder()).mkpath(u"Imagenes"_s));
    const auto write = [this](const QString &name, int width) {
        QImage image(width, 10, QImage::Format_RGB32);
        image.fill(Qt::gray);
        return image.save(QDir(folder()).filePath(u"Imagenes/"_s + name), "JPG");
    };
    ASSERT_TRUE(write(u"Paso15_Envolvente-particiones horizontales1.jpg"_s, 31));
    ASSERT_TRUE(write(u"Paso15_Envolvente-particiones horizontales2.jpg"_s, 32));
    enter(0, true);
    EXPECT_EQ(w.DatosPort_Image01(17).picture().width(), 31);
    enter(3, false);
    EXPECT_EQ(w.DatosPort_Image01(17).picture().width(), 32);
    ASSERT_TRUE(QFile::remove(QDir(folder()).filePath(u"Imagenes/Paso15_Envolvente-particiones horizontales1.jpg"_s)));
    enter(0, false); // still filled and laid out
    EXPECT_EQ(w.DatosPort_Image01(17).picture().width(), 32);
    EXPECT_DOUBLE_EQ(row(w.Paso15_TextA(2)), 382);
}

} // namespace
