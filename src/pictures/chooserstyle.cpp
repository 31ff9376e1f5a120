// The chooser window's load: its colour members, system menu, page frames, banner font, separator
// lines and help panels, then the looks of every page and the second half of the load. It runs
// once, while the window is hidden during the main window's start-up, before the main window sets
// the fonts of its own labels: the fonts copied from them are their designed ones.

#include "pictures/chooserstyle.h"
#include "pictures/pictures.h"

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "shell/artwork.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/programpicture.h"
#include "shell/shell.h"

using namespace Qt::Literals::StringLiterals;

namespace pictures {

namespace {

constexpr QRgb lineColour = qRgb(240, 240, 240);
constexpr QRgb panelColour = qRgb(226, 226, 226);
// Where the separator lines wait until a page places them: -1000 twips.
constexpr double parked = -1000.0 / 15;

void styleWindow(AppContext &ctx, const chooserstyle::Styler &s)
{
    chooser::Form3 &f = *ctx.form3;
    const shell::Form1 &main = *ctx.form1;
    f.NoBorrarP17b = false;
    f.codColor = qRgb(240, 240, 240);
    f.codcolor_FondoLabels = qRgb(103, 103, 103);
    f.codcolor_FondoOptButton = qRgb(226, 226, 226);
    shell::BloquearVentana(ctx, f, false, true, true);
    // Copies: later changes of the main window's colours do not reach the chooser.
    f.ColorLetra1 = main.ColorLetra1;
    f.ColorLetra2 = main.ColorLetra2;

    for (int i = 0; i < f.Frame_Pasos.count(); ++i) {
        chooserstyle::Styler::borderless(f.Frame_Pasos(i));
        desktop::yield();
    }

    f.Banner_Label1.setFontName(main.TitPaso(0).font().name);
    f.Banner_Label1.setFontSize(main.TitPaso(0).font().size);
    f.BannerFontSize = main.TitPaso(0).font().size;
    f.Banner_Label1.setForeColor(f.ColorLetra1);
    f.Banner_Label1.setFontBold(true);

    // Separator lines: one pixel thick, parked out of sight; every element copies the first.
    ui::PictureBox &hor = f.PictHor(0);
    ui::PictureBox &vert = f.PictVert(0);
    hor.setHeight(1);
    vert.setWidth(1);
    hor.setBackColor(lineColour);
    vert.setBackColor(lineColour);
    hor.setTop(parked);
    vert.setLeft(parked);
    const auto copyLine = [](const ui::PictureBox &from, ui::PictureBox &to) {
        to.move(from.left(), from.top(), from.width(), from.height());
        to.setBackColor(from.backColor());
        to.setVisible(true);
        to.bringToFront();
    };
    for (int i = 1; i <= 10; ++i) {
        copyLine(hor, f.PictHor(i));
        copyLine(vert, f.PictVert(i));
        desktop::yield();
    }

    // The help icon of the installation-room page: the main window's information icon.
    f.Ayuda_Picture1(0).setPicture(shell::artwork::infoIcon(false));
    f.Ayuda_Picture1(0).setBackColor(qRgb(240, 240, 240));
    f.Ayuda_Picture1(0).setBorderStyle(0);
    f.Ayuda_Picture1(1).setVisible(false);
    f.Ayuda_Picture1(1).setBackColor(panelColour);
    f.Vuelta.setCaption(QString());
    s.commonFont(f.Vuelta);
    f.Otros(0).setCaption(QString());
    s.commonFont(f.Otros(0));
    f.Ayuda_Picture1(2).setBackColor(panelColour);
    shell::setPictureIfPresent(ctx, f.Ayuda_Picture1(2), u"Imagenes/LH.jpg"_s);
    f.Otros(1).setCaption(QString());
    s.commonFont(f.Otros(1));
    f.Ayuda_Picture1(3).setBackColor(panelColour);
    shell::setPictureIfPresent(ctx, f.Ayuda_Picture1(3), u"Imagenes/LH.jpg"_s);
}

} // namespace

void Form3_Load(AppContext &ctx)
{
    using namespace chooserstyle;
    const Styler s(*ctx.form1, *ctx.form3);
    styleWindow(ctx, s);
    styleFacades(s);
    styleRoofs(s);
    stylePartyWalls(s);
    styleGroundWalls(s);
    styleOutdoorFloors(s);
    styleSeparatingWalls(ctx, s);
    styleInteriorPartitions(s);
    styleBaseSlab(s);
    F3_Load2(ctx);
}

} // namespace pictures
