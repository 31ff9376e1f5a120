// The main window's one-time layout: the driver, the window frame, the step menu and the final
// tab-strip widths. The pages' own tables are under layout/main/.

#include "layout/layout.h"
#include "layout/mainlayout.h"

#include "chooser/chooser.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "wizard/wizard.h"

#include <cmath>

namespace layout {

using namespace mainpage;

void wire(AppContext &ctx)
{
    // Start-up lays the window out directly; a later resize ends at the guard.
    ctx.form1->onResize = [&ctx] { Form_Resize(ctx); };
    // What an input can still do: the chooser button opens only for a type picked, and a step
    // that refuses its number is not left. Whatever an input ran, the step holds its user.
    ctx.form1->onTakesInput = [&ctx](const ui::Control &c) {
        return chooser::levelButtonTakes(ctx, c) && wizard::numberLetsInput(ctx, c);
    };
    ctx.form1->onInputDone = [&ctx] { wizard::holdOnRefusedNumber(ctx); };
}

void Form_Resize(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // MargenIz is the once-only marker: set before any size change, so that the resize events
    // raised below end here.
    if (f.MargenIz >= margin)
        return;
    f.MargenIz = int(margin);
    if (f.width() != windowWidth)
        f.setWidth(windowWidth);
    if (f.height() != windowHeight)
        f.setHeight(windowHeight);

    placeWindowFrame(f);
    placeStepMenu(f);
    placeProjectData(f);
    placeNoise(f);
    placeBuildingType(f);
    placeFacades(f);
    placeRoofs(f);
    placePartyWalls(f);
    placeGroundWalls(f);
    placeOutdoorFloors(f);
    placeSeparatingWalls(f);
    placeCommonZoneWalls(f);
    placeUnderRoofWalls(f);
    placeUnderRoofCommonZoneWalls(f);
    placeUnusedStep12(f);
    placePartitions(f);
    ResizePasos15yss(ctx);

    // Both windows copy the main window's finished geometry when they load.
    shell::loadForm2(ctx);
    chooser::loadForm3(ctx);
}

void ResizePasos15yss(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    placeBaseSlab(f);
    placeCoverings(f);
    placeInstallationRooms(f);
    placeReports(f);
    placeTabStripWidths(f);
}

namespace mainpage {

void place(std::initializer_list<Rect> rows)
{
    for (const Rect &row : rows) {
        if (!std::isnan(row.left))
            row.control.setLeft(row.left);
        if (!std::isnan(row.top))
            row.control.setTop(row.top);
        if (!std::isnan(row.width))
            row.control.setWidth(row.width);
        if (!std::isnan(row.height))
            row.control.setHeight(row.height);
    }
}

void placeIllustration(ui::Control &image)
{
    place({{image, 674, onPage(80), 115, 116}});
}

void placeIntro(ui::Control &picture, ui::Control &button, ui::Control *caption0, ui::Control *caption1)
{
    place({
        {picture, 0, 0, pageWidth, pageHeight},
        {button, 721, 359, keep, keep},
    });
    if (!caption0 || !caption1)
        return;
    // The first line a third of the way down less 300 twips, the second 300 twips under the
    // first one's designed 495 twips.
    constexpr double firstTop = pageHeight / 3 - tw(300);
    place({
        {*caption0, 0, firstTop, pageWidth, keep},
        {*caption1, 0, firstTop + tw(495) + tw(300), pageWidth, keep},
    });
}

void setScrollRange(ui::VScrollBar &bar, const ui::Control &picture)
{
    bar.setMax(int(std::lround((picture.height() - bar.height()) * desktop::twipsPerPixel)));
}

void placeWindowFrame(shell::Form1 &f)
{
    // The navigation buttons stand 13.3 px under the pages; the exit button 900 twips above them.
    constexpr double navigationTop = pageTop + pageHeight + 13.3;
    place({
        // control                   left        top                        width        height
        {f.Banner,                   0,          0,                         windowWidth, 72},
        {f.Ayuda_Picture1(4),        600,        461,                       27,          27},
        {f.Ayuda_Picture1(3),        573,        461,                       27,          27},
    });
    f.Ayuda_Picture1(4).sendToBack();
    f.Ayuda_Picture1(3).sendToBack();
    f.FramePaso.forEach([](int, ui::Frame &page) {
        page.setBorderStyle(0);
        place({{page, 0, pageTop, pageWidth, pageHeight}});
    });
    place({
        {f.PasoSiguiente,            781 - 76,   navigationTop,             76,          18},
        {f.PasoAnterior,             705 - 76,   navigationTop,             76,          18},
        {f.salir,                    781 - 16,   navigationTop - tw(900),   16,          16},
        // The help buttons, under the firm's logo: in the banner, and at the same place on the
        // first cover, which lies over the banner.
        {f.DatosPort_Image01(2),     767,        51,                        16,          16},
        {f.DatosPort_Image01(3),     767,        51,                        16,          16},
        // Logos.
        {f.DatosPort_Image01(15),    481,        0,                         152,         50},
        {f.DatosPort_Image01(16),    633,        0,                         152,         50},
        {f.DatosPort_Image01(19),    38,         0,                         198,         58},
        {f.FrameMenu,                margin,     464,                       500,         18},
    });
}

void placeStepMenu(shell::Form1 &f)
{
    // The entries of the pages in use share the frame's width and abut in step order; those of
    // the pages not in use are parked below the frame.
    const auto notInUse = [](int i) { return i == 9 || i == 12 || i == 16 || i == 17; };
    for (int i : f.Menu_Pasos.indices()) {
        ui::OptionButton &entry = f.Menu_Pasos(i);
        entry.setWidth(f.FrameMenu.width() / (f.Menu_Pasos.count() - 4));
        entry.setHeight(f.FrameMenu.height());
        if (notInUse(i))
            entry.setTop(tw(10000));
        if (i >= 1) {
            const int previous = i == 10 ? 8 : i == 13 ? 11 : i == 18 ? 15 : i - 1;
            const ui::OptionButton &before = f.Menu_Pasos(previous);
            entry.setLeft(before.left() + before.width());
        }
    }
}

void placeTabStripWidths(shell::Form1 &f)
{
    // The last block of the pass: the tab pages sized from the first width keep it.
    place({
        {f.Paso03_TabStrip01,  keep, keep, 411, keep},
        {f.Paso04_TabStrip01,  keep, keep, 476, keep},
        {f.Paso05_TabStrip01,  keep, keep, 306, keep},
        {f.Paso17b_TabStrip01, keep, keep, 376, keep},
    });
}

} // namespace mainpage

} // namespace layout
