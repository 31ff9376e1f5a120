#pragma once

// Design of the four separating-wall pages (steps 7, 8, 10, 11), which share one look.

#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"

#include <QString>

namespace shell::form1 {

struct SeparatingWallPage
{
    ui::Label &title;
    ui::Frame &frame01;
    ui::Label &label03;
    ui::ControlArray<ui::OptionButton> &optionA;
    ui::Frame &frame02;
    ui::Label &label04;
    ui::TextBox &text01;
    ui::Label &label05;
    ui::PictureBox &picture02;
    ui::ControlArray<ui::ImageOption> &option01;
};

struct SeparatingWallTexts
{
    QString title, question, depth, heading;
    double depthLabelWidth, depthLabelHeight, headingWidth, headingHeight;
    double pv01Left, pv01Top, pv01Width, pv01Height; // twips, as designed
};

void design(const SeparatingWallPage &p, const SeparatingWallTexts &t);

} // namespace shell::form1
