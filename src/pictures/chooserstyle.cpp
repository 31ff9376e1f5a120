#include "pictures/pictures.h"

#include "chooser/form3.h"
#include "shell/context.h"
#include "shell/form1.h"

using namespace Qt::Literals::StringLiterals;

namespace pictures {

namespace {

// The shared-wall question of a separating-wall page: its texts, and a borderless frame whose
// grey the answers and the question take, in the main window's common text font.
void styleSharedWallQuestion(const shell::Form1 &main, ui::Frame &frame, ui::ControlArray<ui::OptionButton> &answers,
                             ui::Label &question)
{
    question.setCaption(
        u"¿La separadora con zona común va a ser una partición vertical de una hoja (PV02)? NOTA: Esta opción es "
        u"válida únicamente cuando la profundidad perpendicular a la separadora con zona común del recinto "
        u"protegido geométricamente más desfavorable sea mayor o igual que 3,5 m"_s);
    answers(0).setCaption(u"Si"_s);
    answers(1).setCaption(u"No"_s);
    frame.setBorderStyle(0);
    frame.setBackColor(qRgb(226, 226, 226));
    for (ui::Control *c : {static_cast<ui::Control *>(&answers(0)), static_cast<ui::Control *>(&answers(1)),
                           static_cast<ui::Control *>(&question)}) {
        c->setBackColor(frame.backColor());
        c->setFontName(main.TitPaso(21).font().name);
        c->setFontSize(main.TitPaso(21).font().size);
    }
}

} // namespace

// Least styling until the chooser's own styling is built: what its pages need to be usable.
void Form3_Load(AppContext &ctx)
{
    chooser::Form3 &f = *ctx.form3;
    const shell::Form1 &main = *ctx.form1;
    styleSharedWallQuestion(main, f.Paso07_PV_FrameAA, f.Paso07_PV02_R1, f.Paso07_PV_Label(0));
    styleSharedWallQuestion(main, f.Paso10_PV_FrameAA, f.Paso10_PV02_R1, f.Paso10_PV_Label(0));
}

} // namespace pictures
