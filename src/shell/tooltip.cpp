// The floating tooltip: handlers only set its text and position; the timer draws it.

#include "shell/shell.h"

#include "chooser/chooser.h"
#include "shell/form1.h"
#include "shell/programpicture.h"

#include <QFontMetricsF>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

// The panel's text: the common text font, bold.
ui::Font hoverFont(const shell::Form1 &f)
{
    ui::Font font = f.ToolTip_Label01.font();
    font.name = f.TitPaso(21).font().name;
    font.size = f.TitPaso(21).font().size;
    font.bold = true;
    return font;
}

} // namespace

void Timer1_Timer(AppContext &ctx)
{
    if (!ctx.form1)
        return;
    shell::Form1 &f = *ctx.form1;
    f.ToolTip.setBackColor(qRgb(255, 102, 0));
    f.ToolTip_Label01.setFont(hoverFont(f));
    f.ToolTip_Label01.setForeColor(qRgb(255, 255, 255));
    if (!f.Texto_Flotante.isEmpty()) {
        f.ToolTip_Label01.move(50 / 15.0, 50 / 15.0);
        f.ToolTip_Label01.setCaption(f.Texto_Flotante);
        f.ToolTip.setLeft(f.Flotante_X);
        f.ToolTip.setTop(f.Flotante_Y);
        f.ToolTip.setWidth(f.ToolTip_Label01.width() + 125 / 15.0);
        f.ToolTip.setHeight(f.ToolTip_Label01.height() + 150 / 15.0);
    } else {
        f.ToolTip.setLeft(2 * f.width() + f.left()); // beyond the window's right edge
    }
}

void showHelpHoverText(shell::Form1 &f, const ui::Control &button)
{
    f.Texto_Flotante = u"Ayuda (F1)"_s;
    double left = button.left();
    double top = button.top();
    for (const ui::Control *c = button.container(); c && c != &f; c = c->container()) {
        left += c->left();
        top += c->top();
    }
    // The button lies at the window's right edge: the panel hangs below it, to its left, as wide
    // as the timer makes it.
    const double panel = std::ceil(QFontMetricsF(hoverFont(f).toQFont()).horizontalAdvance(f.Texto_Flotante)) + 1 + 125 / 15.0;
    f.Flotante_X = left + button.width() - panel;
    f.Flotante_Y = top + button.height() + 2;
}

void Form_MouseMove(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Texto_Flotante.clear();
    chooser::levelButtonFace(ctx, false);
    setPictureIfPresent(ctx, f.Ayuda_Picture1(3), u"Imagenes/TUTORIAL_SELECC.gif"_s);
    setPictureIfPresent(ctx, f.Ayuda_Picture1(4), u"Imagenes/GLOSARIO_SELECC.gif"_s);
}

} // namespace shell
