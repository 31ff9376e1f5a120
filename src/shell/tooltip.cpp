// The floating tooltip: handlers only set its text and position; the timer draws it.

#include "shell/shell.h"

#include "chooser/chooser.h"
#include "shell/form1.h"
#include "shell/programpicture.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

void Timer1_Timer(AppContext &ctx)
{
    if (!ctx.form1)
        return;
    shell::Form1 &f = *ctx.form1;
    f.ToolTip.setBackColor(qRgb(255, 102, 0));
    ui::Font font = f.ToolTip_Label01.font();
    font.name = f.TitPaso(21).font().name;
    font.size = f.TitPaso(21).font().size;
    font.bold = true;
    f.ToolTip_Label01.setFont(font);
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

void Form_MouseMove(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.Texto_Flotante.clear();
    chooser::levelButtonFace(ctx, false);
    setPictureIfPresent(ctx, f.Ayuda_Picture1(3), u"Imagenes/TUTORIAL_SELECC.gif"_s);
    setPictureIfPresent(ctx, f.Ayuda_Picture1(4), u"Imagenes/GLOSARIO_SELECC.gif"_s);
}

} // namespace shell
