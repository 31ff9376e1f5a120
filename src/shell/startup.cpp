// Start-up and shutdown of the main window.

#include "shell/shell.h"

#include "cataloguecheck/check.h"
#include "chooser/chooser.h"
#include "layout/layout.h"
#include "pictures/pictures.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "queries/queries.h"
#include "reports/reports.h"
#include "shell/exitquestion.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/noticewindow.h"
#include "shell/readnotice.h"
#include "shell/samplecatalogue.h"
#include "steps/steps.h"
#include "wizard/wizard.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

constexpr QRgb background = qRgb(240, 240, 240);

void paintBackgrounds(ui::Control &c)
{
    switch (c.kind()) {
    case ui::Kind::OptionButton:
    case ui::Kind::Frame:
    case ui::Kind::Label: c.setBackColor(background); break;
    default: break;
    }
    for (ui::Control *child : c.children())
        paintBackgrounds(*child);
}

// Step menu: the displayed numbers skip the pages not in use.
void buildStepMenu(shell::Form1 &f)
{
    for (int i = 0; i <= 19; ++i) {
        ui::OptionButton &entry = f.Menu_Pasos(i);
        entry.setCaption(QString::number(i));
        entry.setEnabled(false);
        entry.setFont(ui::Font{u"verdana"_s, 7.5});
        entry.setForeColor(f.ColorLetra2);
        desktop::yield();
    }
    const std::pair<int, int> renumbered[] = {{10, 9}, {11, 10}, {13, 11}, {14, 12}, {15, 13}, {18, 14}, {19, 15}};
    for (const auto &[index, shown] : renumbered)
        f.Menu_Pasos(index).setCaption(QString::number(shown));
    f.Menu_Pasos(0).setEnabled(true);
    f.Menu_Pasos(0).setValue(true); // enters step 0 at once
}

void parkToolTip(shell::Form1 &f)
{
    f.ToolTip.setLeft(2 * f.width() + f.left());
}

} // namespace

bool startUp(AppContext &ctx)
{
    // A write past the file-size limit then fails and is told, instead of ending the program.
    desktop::ignoreFileSizeSignal();

    // The catalogue beside the program, by the bytes the system names it with, and no other.
    const QByteArray database = desktop::programFolder().bytesTo(u"BaseDatos.sqlite"_s);

    // The catalogue is read once, whole, into the program's own copy, which the check reads: a
    // catalogue that cannot be read, or that lacks what the queries read, is refused now; later it
    // would end the program in the middle of a design.
    QString refusal;
    try {
        if (database.isEmpty())
            refusal = u"No se puede leer la base de datos: el sistema no dice en qué carpeta está el programa, y el "
                      "programa solo lee la que tiene al lado, BaseDatos.sqlite.\r\nLa aplicación no se puede ejecutar."_s;
        else {
            ctx.cnn.open(database);
            refusal = cataloguecheck::databaseNotice(ctx.cnn);
        }
    } catch (const db::ReadError &e) {
        // The system's and SQLite's own words, once, for whoever looks into it.
        std::fprintf(stderr, "%s\n", qPrintable(db::describe(e.failure())));
        refusal = readNotice(e.failure()) + u"\r\nLa aplicación no se puede ejecutar."_s;
    } catch (const db::Error &e) {
        refusal = e.message() + u"\r\nLa aplicación no se puede ejecutar."_s;
    }
    if (!refusal.isEmpty()) {
        ctx.cnn.close();
        showNotice(ctx, refusal);
        return false;
    }
    ctx.sampleCatalogue = isSampleCatalogue(ctx.cnn);

    ctx.form1 = std::make_unique<Form1>();
    shell::Form1 &f = *ctx.form1;
    f.ColorLetra1 = qRgb(102, 102, 102);
    f.ColorLetra2 = qRgb(51, 51, 51);
    f.Debuger = false;
    f.RA1H_Desf = noEnvelopeElement;
    f.RA2H_Desf = noEnvelopeElement;
    f.RA_Cub_Desf = noEnvelopeElement;
    parkToolTip(f);
    BloquearVentana(ctx, f, false, true, false);

    wire(ctx);
    wizard::wire(ctx);
    steps::wire(ctx);
    layout::wire(ctx);
    reports::wire(ctx);

    // The one-time layout, run here rather than from a resize event so that it never waits for
    // the window's state; it ends by loading the help and chooser windows.
    layout::Form_Resize(ctx);

    f.PasoActual = 0;
    f.FramePaso.forEach([](int, ui::Frame &page) { page.setVisible(false); });
    f.FramePaso(0).setVisible(true);
    buildStepMenu(f);

    f.Ayuda_Picture1.forEach([](int, ui::PictureBox &icon) { icon.setBackColor(background); });

    // Separator lines: element 0 is parked off the window; 1 to 5 are copies of it.
    f.PictHor(0).setHeight(1);
    f.PictVert(0).setWidth(1);
    for (ui::PictureBox *line : {&f.PictHor(0), &f.PictVert(0)})
        line->setBackColor(background);
    f.PictHor(0).setTop(-1000 / 15.0);
    f.PictVert(0).setLeft(-1000 / 15.0);
    for (int i = 1; i <= 5; ++i) {
        for (ui::ControlArray<ui::PictureBox> *lines : {&f.PictHor, &f.PictVert}) {
            ui::PictureBox &copy = lines->load(i, [](const ui::PictureBox &from, ui::PictureBox &to) {
                to.setBorderStyle(from.borderStyle());
            });
            copy.setVisible(true);
            copy.bringToFront();
        }
        desktop::yield();
    }

    f.ToolTip.bringToFront();

    // Cover and project-data frame.
    f.DatosPort_Picture01.setBackColor(background); // the system's button face
    for (int i : {0, 1}) {
        f.DatosPort_Label03(i).setCaption(QString());
        f.DatosPort_Label03(i).setAlignment(ui::AlignCenter);
    }
    f.TitPaso(20).setCaption(u"Datos\r\ndel proyecto"_s);
    f.TitPaso(20).setForeColor(f.ColorLetra1);
    f.salir.setVisible(false);
    f.Fr_Datos.setBorderStyle(0);
    for (int i = 0; i <= 5; ++i) {
        f.Datos_Text01(i).setText(QString());
        f.Datos_Label02(i).setFont(ui::Font{u"arial"_s, 7.5});
        f.Datos_Label02(i).setForeColor(f.ColorLetra2);
        ui::Font font = f.Datos_Text01(i).font();
        font.name = f.Datos_Label02(i).font().name;
        font.size = f.Datos_Label02(i).font().size;
        f.Datos_Text01(i).setFont(font);
        f.Datos_Text01(i).setForeColor(f.ColorLetra2);
        desktop::yield();
    }
    f.DatosPort_Image01(0).setVisible(false);

    // Static texts and default answers of every step page.
    steps::startupBlocks(ctx);

    // Report page.
    f.FramePaso(19).setBorderStyle(0);
    f.TitPaso(18).setFont(ui::Font{u"verdana"_s, 10, true});
    f.TitPaso(18).setForeColor(f.ColorLetra1);
    for (int i : {26, 27}) {
        ui::Font font = f.TitPaso(i).font();
        font.name = f.TitPaso(21).font().name;
        font.size = f.TitPaso(21).font().size;
        f.TitPaso(i).setFont(font);
        f.TitPaso(i).setForeColor(f.ColorLetra2);
    }

    f.PasoAnterior.setEnabled(false);
    f.PasoAnterior.setVisible(false);
    f.PasoSiguiente.setEnabled(true);
    f.PasoAnterior.bringToFront();
    f.PasoSiguiente.bringToFront();

    pictures::LoadCargarImagenes(ctx);
    showSampleCatalogueNote(ctx);

    f.Fr_Datos.setVisible(true);
    PintarFondos(ctx);
    f.show();
    return true;
}

void PintarFondos(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    // The orange panels behind the window RA,tr boxes keep their colour: greyed, their white
    // caption could not be read.
    std::vector<std::pair<ui::Control *, QRgb>> panels;
    f.Paso02_Label07.forEach([&panels](int, ui::Label &l) { panels.emplace_back(&l, l.backColor()); });
    f.Paso03_Label06.forEach([&panels](int, ui::Label &l) { panels.emplace_back(&l, l.backColor()); });
    for (ui::Control *child : f.children())
        paintBackgrounds(*child);
    for (const auto &[panel, colour] : panels)
        panel->setBackColor(colour);
    f.setBackColor(background);
}

void Form_Unload(AppContext &ctx)
{
    ctx.cnn.close();
    // The chooser's unload ends the program; nothing is left on screen.
    for (ui::Form *w : {static_cast<ui::Form *>(ctx.form3.get()), static_cast<ui::Form *>(ctx.form2.get()),
                        static_cast<ui::Form *>(ctx.form4.get()), static_cast<ui::Form *>(ctx.form5.get())})
        if (w)
            w->hide();
    endProgram(ctx);
}

void endProgram(AppContext &ctx)
{
    ctx.programEnded = true;
    QCoreApplication::quit();
}

void wire(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    const auto clearToolTip = [&f](int, int, double, double) { f.Texto_Flotante.clear(); };

    // The user's close asks first: the design not exported would be lost.
    f.onQueryUnload = [&f](bool &cancel) { cancel = !askToLeave(f); };
    f.onUnload = [&ctx] { Form_Unload(ctx); };
    f.onMouseMove = [&ctx](int, int, double, double) { Form_MouseMove(ctx); };
    f.onHelp = [&ctx] { openManual(ctx); };
    f.Fr_Datos.onMouseMove = clearToolTip;
    // The second-level button lies over the pages: the pointer on a page has left it.
    f.FramePaso.forEach([&ctx, &f](int, ui::Frame &page) {
        page.onMouseMove = [&ctx, &f](int, int, double, double) {
            f.Texto_Flotante.clear();
            chooser::levelButtonFace(ctx, false);
        };
    });
    // An intro picture covers its page: the pointer over it has left whatever set a hover text.
    for (ui::Control *intro : std::initializer_list<ui::Control *>{
             &f.Paso02_Picture01, &f.Paso02_Label03(0), &f.Paso02_Label03(1), &f.Paso07_Picture01, &f.Paso07_Label02(0),
             &f.Paso07_Label02(1), &f.Paso14_Picture01, &f.Paso14_Label02(0), &f.Paso14_Label02(1), &f.Paso17b_Picture01})
        intro->onMouseMove = clearToolTip;
    f.ToolTip.onMouseMove = clearToolTip;
    f.ToolTip_Label01.onMouseMove = clearToolTip;
    f.Timer1.onTimer = [&ctx] { Timer1_Timer(ctx); };

    f.DatosPort_Image01.forEach([&ctx](int k, ui::Image &image) {
        image.onClick = [&ctx, k] { DatosPort_Image01_Click(ctx, k); };
        image.onMouseMove = [&ctx, k](int, int, double, double) { DatosPort_Image01_MouseMove(ctx, k); };
        image.onMouseLeave = [&ctx, k] { DatosPort_Image01_MouseLeave(ctx, k); };
    });
    f.Banner.onMouseMove = [&ctx](int, int, double, double) { Banner_MouseMove(ctx); };
    f.Datos_Aceptar.onClick = [&ctx] { Datos_Aceptar_Click(ctx); };
    f.Ayuda_Picture1.forEach([&ctx](int i, ui::PictureBox &icon) {
        if (i == 8)
            return; // the second-level button, wired with the chooser
        icon.onClick = [&ctx, i] { Ayuda_Picture1_Click(ctx, i); };
        icon.onMouseMove = [&ctx, i](int, int, double, double) { Ayuda_Picture1_MouseMove(ctx, i); };
        icon.onMouseLeave = [&ctx, i] { Ayuda_Picture1_MouseLeave(ctx, i); };
    });
    f.TitPaso(30).onClick = [&ctx] { Ayuda_Picture1_Click(ctx, 7); }; // the side note's text
    f.salir.onClick = [&ctx] { Form_Unload(ctx); };
}

} // namespace shell
