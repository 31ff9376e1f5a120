// The second half of the chooser's load: the installation-room pages, then its pictures and the
// background painting.

#include "pictures/chooserstyle.h"
#include "pictures/pictures.h"

#include "chooser/chooser.h"
#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "shell/artwork.h"
#include "shell/context.h"

using namespace Qt::Literals::StringLiterals;

namespace pictures {

namespace chooserstyle {

namespace {

using enum Look;

// The ten value cells of a tab's covering combination, in pixels of their picture: two rows of
// 110 x 20 cells, the facade linings' cells three rows high for a maker's long lining; the later
// cells copy the first one's font and size.
void placeCombinationCells(chooser::Form3 &f, int tab)
{
    const struct
    {
        ui::ControlArray<ui::Label> &cell;
        double left;
        int row;
        int rows = 1;
    } cells[] = {
        {f.Frame_Paso17b_Label01, 4, 0},      {f.Frame_Paso17b_Label02, 4, 1},   {f.Frame_Paso17b_Label03, 108, 0},
        {f.Frame_Paso17b_Label04, 108, 1},    {f.Frame_Paso17b_Label05, 222, 0, 3}, {f.Frame_Paso17b_Label06, 330, 0},
        {f.Frame_Paso17b_Label07, 330, 1},    {f.Frame_Paso17b_Label08, 440, 0}, {f.Frame_Paso17b_Label09, 440, 1},
        {f.Frame_Paso17b_Label10, 550, 0, 3},
    };
    ui::Label &first = f.Frame_Paso17b_Label01(tab);
    first.setFontName(u"verdana"_s);
    first.setFontSize(6.2);
    first.move(4, 85, 110, 20);
    for (const auto &c : cells) {
        ui::Label &label = c.cell(tab);
        label.setFontName(first.font().name);
        label.setFontSize(first.font().size);
        label.move(c.left, first.top() + first.height() * c.row, first.width(), first.height() * c.rows);
    }
    // Each room's heading, centred over its three columns just above them.
    f.Frame_Paso17b_Recinto1(tab).move(4, 62, 326, 18);
    f.Frame_Paso17b_Recinto2(tab).move(330, 62, 330, 18);
}

} // namespace

void styleInstallationRooms(const Styler &s)
{
    chooser::Form3 &f = s.form();
    const int tabs = f.Frame_Paso17b_A.count();
    for (int j = 1; j <= tabs; ++j) {
        s.apply(Title, f.Frame_Paso17b_Label(j));
        s.apply(Body, f.Frame_Paso17b_Nota(j));
        Styler::borderless(f.Frame_Paso17b_A(j));
        Styler::borderless(f.Frame_Paso17b_A2(j));
        s.apply(Body, {&f.Paso17b_Combo01(j), &f.Paso17b_Combo02(j), &f.Paso17b_Combo03(j)});
        s.commonFont(f.Paso17b_Text1(j));
        s.codeBox(f.Paso17b_Text1(j), f.Paso02_FC_Text01(j), &f.Paso02_FC_Text01(j));
        s.commonFont(f.Paso17b_Text2(j));
        s.commonFont(f.Paso17b_Text3(j));
        s.apply(Body, {&f.Paso17b_PV_Opt_min(j), &f.Paso17b_PV_Opt_med(j), &f.Paso17b_PV_Opt_max(j),
                       &f.Frame_Paso17b_Combo1(j), &f.Paso17b_Label00(j)});
        s.apply(Band, {&f.Paso17b_Label01(j), &f.Paso17b_Label02(j), &f.Paso17b_Label03(j), &f.Paso17b_Label04(j),
                       &f.Paso17b_Label05(j), &f.Paso17b_Label06(j)});
        s.apply(Body, f.Paso17b_Label07(j));
        s.apply(Title, {&f.Paso17b_Label08(j), &f.Paso17b_Label09(j)});
        // Two lines each in the value-level box, which the covering panel below leaves 115 px.
        for (ui::OptionButton *level : {&f.Paso17b_PV_Opt_min(j), &f.Paso17b_PV_Opt_med(j), &f.Paso17b_PV_Opt_max(j)})
            level->setFontSize(level->font().size - 1.5);
        s.apply(Title, {&f.Frame_Paso17b_Recinto1(j), &f.Frame_Paso17b_Recinto2(j)});
        f.Frame_Paso17b_Recinto1(j).setAlignment(ui::AlignCenter);
        f.Frame_Paso17b_Recinto2(j).setAlignment(ui::AlignCenter);
        s.apply(Band, f.Paso17b_Label10(j));
        placeCombinationCells(f, j);
        desktop::yield();
    }
}

} // namespace chooserstyle

void F3_Load2(AppContext &ctx)
{
    chooser::Form3 &f = *ctx.form3;
    chooserstyle::styleInstallationRooms(chooserstyle::Styler(*ctx.form1, f));

    for (int i = 0; i < f.Frame_Paso17b_BCD_Label01.count(); ++i) {
        f.Frame_Paso17b_BCD_Label01(i).setFontSize(6.5);
        desktop::yield();
    }
    // The three value diagrams (B, C, D) share one place on the second page, their frame clear of
    // the banner's foot (116 px).
    for (int k = 0; k < f.Frame_Paso17b_BCD_Picture2.count(); ++k) {
        ui::PictureBox &diagram = f.Frame_Paso17b_BCD_Picture2(k);
        diagram.setPicture(shell::artwork::stored(u"rooms-"_s + QChar(u'B' + k)));
        diagram.setBackColor(qRgb(240, 240, 240));
        diagram.setTop(122);
        diagram.setLeft(39);
        desktop::yield();
    }

    F3_CargarImagenes(ctx);
    chooser::F3_PintarFondos(ctx);
}

} // namespace pictures
