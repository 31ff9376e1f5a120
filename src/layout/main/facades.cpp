// Step 2 page (facades): ten tabs laid out alike, over one another.

#include "layout/mainlayout.h"

#include "platform/desktop/desktop.h"
#include "shell/form1.h"

namespace layout::mainpage {

void placeFacades(shell::Form1 &f)
{
    place({
        {f.TitPaso(2),               margin,     onPage(80),     pageWidth,      keep},
        {f.Paso02_TabStrip01,        margin,     onPage(100),    600,            tw(300)},
    });

    // The question, the data and the section frames start together; the section frame lies
    // under the other three, and its pictures start under the question and the prompt line.
    constexpr double question = 150; // a quarter of the tab strip
    constexpr double data = 2 * question;
    constexpr double comboHeight = tw(315);
    constexpr double kindOption = 100.0 / 3;
    constexpr double sectionTop = tw(255) + 120 - 10;
    constexpr double barHeight = 300 - sectionTop;
    // The window's box leaves room at its right, on the orange panel, for its information icon.
    constexpr double iconRoom = 24;
    for (int i : f.Paso02_Frame01.indices()) {
        desktop::yield();
        place({
            // control                   left                 top                             width         height
            {f.Paso02_Frame03(i),        margin,              onPage(140),                    question,     120},
            {f.Paso02_Label05(i),        0,                   0,                              question,     52},
            {f.Paso02_OptionA(i),        0,                   52,                             question,     26},
            {f.Paso02_OptionB(i),        0,                   78,                             question,     26},
            {f.Paso02_Frame01(i),        margin + question,   onPage(140),                    data,         120},
            {f.Paso02_Label04(i),        0,                   0,                              data / 2 - 15, 30},
            {f.Paso02_Combo01(i),        0,                   30,                             data / 2 - 15, keep},
            {f.Paso02_Label02(i),        data / 2 + 5,        0,                              data / 2 - 20, 30},
            {f.Paso02_Text01(i),         data / 2 + 5,        30,                             100,          comboHeight},
            // The orange panel behind the window's RA,tr.
            {f.Paso02_Label07(i),        data / 2 + 5,        30 + comboHeight + tw(200),     127,          38},
            {f.Paso02_Text02(i),         data / 2 + 10,       45 + comboHeight + tw(200),     117 - iconRoom, 16},
            {f.Paso02_Frame04(i),        margin,              onPage(250),                    600,          tw(255)},
            {f.Paso02_Label06(i),        0,                   0,                              600,          keep},
            {f.Paso02_Frame02(i),        margin,              onPage(140),                    600,          300},
            {f.Paso02_Option01(i),       450,                 12,                             150,          kindOption},
            {f.Paso02_Option02(i),       450,                 12 + kindOption,                150,          kindOption},
            {f.Paso02_Option03(i),       450,                 12 + 2 * kindOption - 1,        150,          kindOption},
            {f.Paso02_Picture02(i),      0,                   sectionTop,                     580,          415},
            {f.Paso02_Picture03(i),      0,                   sectionTop,                     470,          415},
            {f.Paso02_Picture04(i),      0,                   sectionTop,                     469,          471},
            {f.Paso02_VScroll01(i),      580,                 sectionTop,                     keep,         barHeight},
            {f.Paso02_VScroll02(i),      470,                 sectionTop,                     keep,         barHeight},
            {f.Paso02_VScroll03(i),      469,                 sectionTop,                     keep,         barHeight},
        });
        f.Paso02_Label07(i).setBackColor(ui::rgb(255, 102, 0));
        // The quiet-facade kind holds on no line of its column: the list takes the lines it needs
        // in the free room of its frame.
        f.Paso02_Combo01(i).setMaxLines(3);
        // The options and bars stay above the pictures.
        f.Paso02_Picture02(i).sendToBack();
        f.Paso02_Picture03(i).sendToBack();
        f.Paso02_Picture04(i).sendToBack();
        setScrollRange(f.Paso02_VScroll01(i), f.Paso02_Picture02(i));
        setScrollRange(f.Paso02_VScroll02(i), f.Paso02_Picture03(i));
        setScrollRange(f.Paso02_VScroll03(i), f.Paso02_Picture04(i));
        // Each list shows only through its window beside its scroll bar, however far it is
        // scrolled: what scrolls out of the window leaves nothing behind above it.
        for (ui::PictureBox *list : {&f.Paso02_Picture02(i), &f.Paso02_Picture03(i), &f.Paso02_Picture04(i)})
            list->setViewport(QRectF(0, sectionTop, list->width(), barHeight));

        // The type buttons keep their designed places.
        for (auto *buttons : {&f.Paso02_FC01, &f.Paso02_FC02, &f.Paso02_FC03, &f.Paso02_FC04, &f.Paso02_FC05,
                              &f.Paso02_FC06, &f.Paso02_FC07, &f.Paso02_FC08, &f.Paso02_FC09, &f.Paso02_FC10,
                              &f.Paso02_FC11, &f.Paso02_FC12, &f.Paso02_FC13, &f.Paso02_FC14, &f.Paso02_FC15,
                              &f.Paso02_FC16, &f.Paso02_FC17, &f.Paso02_FC18, &f.Paso02_FC19, &f.Paso02_FC20,
                              &f.Paso02_FC21, &f.Paso02_FC22, &f.Paso02_FC23, &f.Paso02_FC24, &f.Paso02_FC25,
                              &f.Paso02_FC26, &f.Paso02_FC27, &f.Paso02_FC28})
            place({{(*buttons)(i), keep, keep, typeButton, typeButton}});
        desktop::yield();
    }

    placeIllustration(f.DatosPort_Image01(4));
    placeIntro(f.Paso02_Picture01, f.Paso02_Image01, &f.Paso02_Label03(0), &f.Paso02_Label03(1));
}

} // namespace layout::mainpage
