/*
 * Supplies the two entry points declared in steps.h, with wire left empty, so no handler is
 * attached to a step page here. startupBlocks writes straight to the controls of ctx.form1, which
 * must therefore exist before the call. startup.cpp defines the same two functions, so one program
 * can link only one of the two files.
 */
#include "steps/steps.h"

#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

using namespace Qt::Literals::StringLiterals;

namespace steps {

// Least behaviour until the module is built.
void wire(AppContext &)
{
}

// Least behaviour until the module is built: the common text font, the titles and step 0's
// texts, so that the pages read as designed.
void startupBlocks(AppContext &ctx)
{
    shell::Form1 &f = *ctx.form1;
    f.TitPaso(0).setFont(ui::Font{u"verdana"_s, 10, true});
    f.TitPaso(0).setCaption(u"Ruido exterior"_s);
    f.TitPaso(0).setForeColor(f.ColorLetra1);
    f.TitPaso(21).setFont(ui::Font{u"verdana"_s, 7.5});
    f.TitPaso(21).setCaption(u"¿Conoce el nivel de ruido exterior (Ld)?"_s);
    f.TitPaso(21).setForeColor(f.ColorLetra2);

    // The box starts empty and disabled, as does the list below it, so step 0 takes no input until
    // other code enables them.
    f.Paso00_Text01.setEnabled(false);
    f.Paso00_Text01.setText(QString());
    f.Paso00_Text01.setBackColor(qRgb(240, 240, 240));
    f.Paso00_combo01.setEnabled(false);
    f.Paso00_combo01.setText(u"Seleccione el tipo de área acústica"_s);
    // The order of the items matters: Paso00_UsoDelArea and Paso00_LdDelArea take the position in
    // this list, so index 0 is the 55 dBA area and index 3 the 68 dBA one.
    for (const QString &item : {u"1) Sectores del territorio con predominio de suelo de uso sanitario, docente y cultural que requiera una especial protección contra la contaminación acústica. (Ld=55dBA)"_s,
                                u"2) Sectores del territorio con predominio de suelo de uso residencial. (Ld=60dBA)"_s,
                                u"3) Sectores del territorio con predominio de suelo de uso terciario distinto del contemplado en c). (Ld=65dBA)"_s,
                                u"4) Sectores del territorio con predominio de suelo de uso recreativo y de espectáculos. (Ld=68dBA)"_s,
                                u"5) Sectores del territorio con predominio de suelo de uso industrial. (Ld=70dBA)"_s})
        f.Paso00_combo01.addItem(item);
    shell::AjustarAnchoCombo(ctx, f, f.Paso00_combo01);
    f.Paso00_Frame02.setBorderStyle(0);

    // Only font and colour are set for these titles, so their captions stay as designed; 9, 12,
    // 16, 17 and 18 are left out.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 19}) {
        f.TitPaso(k).setFont(ui::Font{u"verdana"_s, 10, true});
        f.TitPaso(k).setForeColor(f.ColorLetra1);
    }
    f.TitPaso(22).setFont(ui::Font{u"verdana"_s, 7.5});
    f.TitPaso(22).setForeColor(f.ColorLetra2);
    f.TitPaso(25).setVisible(false);
}

} // namespace steps
