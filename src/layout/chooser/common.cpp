// What every refresh of the chooser does after the page block: the roof type picture, the help
// icon, the return hint by the accept button, the catalogue or information note and the
// installation-room note; last, the help window's keep-the-page flag is cleared.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/programpicture.h"

#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace layout::chooserpage {

namespace {

const QString lineBreak = u"\r\n"_s;

// The installation-room tab on show has its covering panel up (a value level is chosen).
bool coveringShown(const chooser::Form3 &f)
{
    const int t = installationRoomTab(f);
    return f.Frame_Pasos(12).visible() && t != 0 && f.Frame_Paso17b_Picture2(t).visible();
}

// The covering panel on show, in the window: the help icon and the information note beside it
// stand inside its frame, at its bottom right corner, clear of its lines.
QRectF coveringPanel(const chooser::Form3 &f)
{
    const int t = installationRoomTab(f);
    const ui::PictureBox &covering = f.Frame_Paso17b_Picture2(t);
    const ui::Frame &tab = f.Frame_Paso17b_A(t);
    return {tab.left() + covering.left(), tab.top() + covering.top(), covering.width(), covering.height()};
}

double helpIconLeft(const chooser::Form3 &f)
{
    return coveringPanel(f).right() - 24;
}

// Roof types with a second picture below the type picture.
bool hasRoofPicture(int familia)
{
    for (int n : {1, 4, 5, 6, 9, 13})
        if (familia == n)
            return true;
    return false;
}

void roofPicture(AppContext &ctx, chooser::Form3 &f)
{
    if (!f.Frame_Pasos(1).visible() || !hasRoofPicture(f.Form3_Familia)) {
        f.Picture01.setVisible(false);
        return;
    }
    const QString file = u"Imagenes/bot/cubiertas/pi/%1.jpg"_s.arg(f.Form3_Familia, 2, 10, QLatin1Char('0'));
    // A missing or unreadable file leaves the picture that the image last held.
    shell::setPictureIfPresent(ctx, f.Picture01_Im, file);
    f.Picture01.setBackColor(ui::rgb(240, 240, 240));
    f.Picture01.setVisible(true);
    // The roof page has just put line 1 at 228 px: it moves under the picture.
    f.PictHor(1).setTop(f.Picture01_Im.height() + f.PictHor(1).top() + 10);
}

void helpIcon(chooser::Form3 &f)
{
    ui::PictureBox &icon = f.Ayuda_Picture1(0);
    icon.setWidth(20);
    icon.setHeight(20);
    if (coveringShown(f)) {
        icon.setVisible(true);
        icon.setTop(coveringPanel(f).bottom() - 28);
        icon.setLeft(helpIconLeft(f));
        icon.bringToFront();
    } else {
        icon.setVisible(false);
    }
}

// "Pulse 'Aceptar' para volver a la pantalla de tipos de ...", by the page in view.
QString returnHint(const chooser::Form3 &f)
{
    const std::pair<int, QStringList> pages[] = {
        {0, {u"de tipos de Fachada"_s}},
        {1, {u"de tipos de Cubierta"_s}},
        {2, {u"de tipos de Medianería"_s}},
        {3, {u"de tipos de Muros en"_s, u"contacto con el terreno"_s}},
        {6, {u"de tipos de Suelos en"_s, u"contacto con el aire exterior"_s}},
        {4, {u"de tipos de Separadoras"_s, u"entre viviendas de"_s, u"plantas intermedias"_s}},
        {7, {u"de tipos de Separadoras"_s, u"entre viviendas y zonas"_s, u"comunes de plantas"_s, u"intermedias"_s}},
        {9, {u"de tipos de Separadoras"_s, u"entre viviendas"_s, u"bajo cubierta"_s}},
        {10, {u"de tipos de Separadoras"_s, u"entre viviendas y zonas"_s, u"comunes bajo cubierta"_s}},
        {11, {u"de tipos de Tabiques"_s}},
        {5, {u"de tipos de Forjados base"_s, u"sin recubrimientos"_s}},
        // The second installation-room page (configurations B to D); the first has its covering
        // panel where the hint would stand.
        {13, {u"de recintos de instalaciones"_s, u"o de actividad"_s}},
    };
    for (const auto &[frame, lines] : pages) {
        if (f.Frame_Pasos(frame).visible())
            return (QStringList{u"Pulse 'Aceptar'"_s, u"para volver a la pantalla"_s} + lines).join(lineBreak);
    }
    return {};
}

void returnPanel(chooser::Form3 &f)
{
    ui::PictureBox &panel = f.Ayuda_Picture1(1);
    ui::Label &hint = f.Vuelta;
    if (f.fr3_Aceptar.enabled()) {
        hint.setCaption(returnHint(f));
        panel.setVisible(!hint.caption().isEmpty());
    } else {
        // The hint keeps its caption while hidden.
        panel.setVisible(false);
    }
    // Fitted to the hint, its bottom right corner at 782, 449 px.
    panel.setWidth(hint.width() + 5);
    panel.setHeight(hint.height() + 5);
    panel.setTop(449 - panel.height());
    panel.setLeft(782 - panel.width());
    hint.setTop(2.5);
    hint.setLeft(2.5);
    hint.setAlignment(ui::AlignRight);
}

void notePanel(AppContext &ctx, chooser::Form3 &f)
{
    ui::PictureBox &panel = f.Ayuda_Picture1(2);
    ui::Label &note = f.Otros(0);
    const double textSize = ctx.form1 ? ctx.form1->TitPaso(21).font().size : note.font().size;
    if (f.Frame_Pasos(1).visible() || f.Frame_Pasos(6).visible() || f.Frame_Pasos(5).visible()) {
        panel.setVisible(true);
        note.setFontSize(textSize);
        note.setAlignment(ui::AlignLeft);
        note.setCaption(u"Valores medios del catálogo de Elementos Constructivos IETcc"_s);
        note.setTop(5);
        note.setLeft(5);
        note.setBackStyle(0);
        panel.setWidth(439);
        panel.setHeight(note.height() + 10);
        panel.setTop(345);
        panel.setLeft(343);
    } else if (coveringShown(f)) {
        panel.setVisible(true);
        note.setFontSize(textSize - 1);
        note.setAlignment(ui::AlignCenter);
        note.setCaption(QStringList{u"Información"_s, u"sobre"_s, u"trasdosados"_s}.join(lineBreak));
        note.setTop(0);
        note.setLeft(0);
        note.setBackStyle(1);
        note.setBackColor(ui::rgb(226, 226, 226));
        panel.setWidth(note.width());
        panel.setHeight(note.height());
        panel.setTop(coveringPanel(f).bottom() - 4 - panel.height());
        panel.setLeft(helpIconLeft(f) + 1 - panel.width());
    } else {
        panel.setVisible(false);
    }
}

void installationRoomNote(chooser::Form3 &f)
{
    ui::PictureBox &panel = f.Ayuda_Picture1(3);
    ui::Label &note = f.Otros(1);
    if (f.Frame_Pasos(13).visible() || !f.Frame_Pasos(12).visible()) {
        panel.setVisible(false);
        return;
    }
    panel.setVisible(true);
    note.setCaption(QStringList{u"Si el recinto de instalaciones considerado es una caja de ascensor sólo se tendrán que "
                                u"implementar los"_s,
                                u"recubrimientos de suelo y techo y los trasdosados de fachada que resultan del diseño en "
                                u"el recinto protegido"_s}
                        .join(lineBreak));
    note.setTop(0);
    note.setLeft(0);
    note.setBackStyle(0);
    // Under the tab's covering panel, outside it, at its left edge: it speaks of what the panel
    // gives. Every tab lays its panel out alike; the first stands for none on show.
    const int t = std::max(installationRoomTab(f), 1);
    const ui::PictureBox &covering = f.Frame_Paso17b_Picture2(t);
    const ui::Frame &tab = f.Frame_Paso17b_A(t);
    panel.setWidth(note.width());
    panel.setHeight(note.height());
    panel.setTop(tab.top() + covering.top() + covering.height() + 5);
    panel.setLeft(tab.left() + covering.left());
}

} // namespace

void refreshCommon(AppContext &ctx, chooser::Form3 &f)
{
    roofPicture(ctx, f);
    helpIcon(f);
    returnPanel(f);
    notePanel(ctx, f);
    installationRoomNote(f);
    f.NoBorrarP17b = false;
}

} // namespace layout::chooserpage
