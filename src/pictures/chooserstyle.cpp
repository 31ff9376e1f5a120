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

// The ten value cells of a tab's covering combination, in pixels of their picture: two rows of
// 110 × 20 cells.
void placeCombinationCells(chooser::Form3 &f, int tab)
{
    const struct
    {
        ui::ControlArray<ui::Label> &cell;
        double left;
        int row;
    } cells[] = {
        {f.Frame_Paso17b_Label01, 4, 0},   {f.Frame_Paso17b_Label02, 4, 1},   {f.Frame_Paso17b_Label03, 108, 0},
        {f.Frame_Paso17b_Label04, 108, 1}, {f.Frame_Paso17b_Label05, 222, 0}, {f.Frame_Paso17b_Label06, 330, 0},
        {f.Frame_Paso17b_Label07, 330, 1}, {f.Frame_Paso17b_Label08, 440, 0}, {f.Frame_Paso17b_Label09, 440, 1},
        {f.Frame_Paso17b_Label10, 550, 0},
    };
    for (const auto &c : cells) {
        ui::Label &label = c.cell(tab);
        label.setFontName(u"verdana"_s);
        label.setFontSize(6.2);
        label.move(c.left, 105 + 20 * c.row, 110, 20);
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

    // The installation-room pages: each tab's combination cells, and the three value diagrams of
    // the second page in one place.
    f.Frame_Paso17b_Label01.forEach([&f](int tab, ui::Label &) { placeCombinationCells(f, tab); });
    f.Frame_Paso17b_BCD_Label01.forEach([](int, ui::Label &label) { label.setFontSize(6.5); });
    f.Frame_Paso17b_BCD_Picture2.forEach([](int, ui::PictureBox &diagram) {
        diagram.setBackColor(qRgb(240, 240, 240));
        diagram.setTop(115);
        diagram.setLeft(39);
    });
}

} // namespace pictures
