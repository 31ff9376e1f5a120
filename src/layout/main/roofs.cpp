// Step 3 page (roofs): five tabs laid out alike, over one another.

#include "layout/mainlayout.h"

#include "platform/desktop/desktop.h"
#include "shell/form1.h"

namespace layout::mainpage {

// Places the title and tab strip once, then runs one table of positions for every tab, and finally
// places the illustration the tabs share. In each tab the question, data and prompt frames lie
// over the top of the larger section frame, whose two lists start below them. Controls inside a
// frame are positioned from that frame's own corner. Sizes have to be set before the scroll ranges
// and viewports, which work on the lists as placed.
void placeRoofs(shell::Form1 &f)
{
    // The tab strip starts as wide as the facades' one; its final width comes at the end of the pass.
    place({
        {f.TitPaso(3),               margin,     onPage(80),     pageWidth,      keep},
        {f.Paso03_TabStrip01,        margin,     onPage(100),    600,            tw(300)},
    });

    // A quarter of the 600 px strip less 200 twips; at 15 twips to the pixel, 150 - 13.33 = 136.67
    // px.
    constexpr double question = 600.0 / 4 - tw(200);
    // Brings the data frame up to the roof-kind options without covering them: 3 * 136.67 + 42.2 =
    // 452.2 px from the margin, while the options start at 453.
    constexpr double data = 2 * question + 42.2;
    // The foot of the prompt line, measured inside the section frame: 120 - 10 is the 110 px
    // between the designed tops 140 and 250, and tw(255) is the prompt's height. That gives 127
    // px.
    constexpr double sectionTop = tw(255) + 120 - 10;
    // What is left of the section frame's 300 px height, here 173 px; change it together with that
    // height in the table.
    constexpr double barHeight = 300 - sectionTop;
    // The window's box leaves room at its right, on the orange panel, for its information icon.
    constexpr double iconRoom = 24;
    // No position depends on the index, so the tabs coincide. Each turn completes one tab between
    // its two yields.
    for (int i : f.Paso03_Frame01.indices()) {
        desktop::yield();
        // Each scroll bar's left equals its list's width (417 and 473), so the two must change
        // together. The RA,tr box starts 5 px inside the orange panel and ends iconRoom + 5 = 29
        // px before its right edge.
        place({
            // control                   left                  top              width            height
            {f.Paso03_Frame04(i),        margin,               onPage(140),     question,        120},
            {f.Paso03_Label04(i),        0,                    0,               question,        40},
            {f.Paso03_Option04(i),       0,                    40,              question,        23},
            {f.Paso03_Option05(i),       0,                    63,              question,        23},
            {f.Paso03_Frame01(i),        margin + question,    onPage(140),     data,            120},
            {f.Paso03_Label02(i),        0,                    0,               data / 2 - 13,   30},
            // Ends short of the information icon beside it.
            {f.Paso03_Text01(i),         0,                    32.5,            data / 2 - 47,   keep},
            // The orange panel behind the window's RA,tr.
            {f.Paso03_Label06(i),        data / 2 + 17,        0,               data / 2 - 32,   38},
            {f.Paso03_Text02(i),         data / 2 + 22,        15,              data / 2 - 42 - iconRoom, 16},
            {f.Paso03_Frame05(i),        margin,               onPage(250),     600,             tw(255)},
            {f.Paso03_Label05(i),        0,                    0,               600,             keep},
            {f.Paso03_Frame02(i),        margin,               onPage(140),     600,             300},
            // The roof-kind options: only their first 147 px show in the section frame.
            {f.Paso03_Frame03(i),        453,                  0,               600,             120},
            {f.Paso03_Option01(i),       0,                    20,              600,             34},
            {f.Paso03_Option02(i),       0,                    54,              600,             34},
            {f.Paso03_Picture01(i),      0,                    sectionTop,      417,             718},
            {f.Paso03_Picture02(i),      0,                    sectionTop,      473,             718},
            {f.Paso03_VScroll01(i),      417,                  sectionTop,      keep,            barHeight},
            {f.Paso03_VScroll02(i),      473,                  sectionTop,      keep,            barHeight},
            // Type buttons at their designed places; six of them are doubled.
            {f.Paso03_QB01(i),           keep,                 keep,            2 * typeButton,  typeButton},
            {f.Paso03_QB02(i),           keep,                 keep,            typeButton,      typeButton},
            {f.Paso03_QB03(i),           keep,                 keep,            typeButton,      typeButton},
            {f.Paso03_QB04(i),           keep,                 keep,            2 * typeButton,  typeButton},
            {f.Paso03_QB05(i),           keep,                 keep,            2 * typeButton,  typeButton},
            {f.Paso03_QB06(i),           keep,                 keep,            2 * typeButton,  typeButton},
            {f.Paso03_QB07(i),           keep,                 keep,            typeButton,      typeButton},
            {f.Paso03_QB08(i),           keep,                 keep,            typeButton,      typeButton},
            {f.Paso03_QB09(i),           keep,                 keep,            2 * typeButton,  typeButton},
            {f.Paso03_QB10(i),           keep,                 keep,            typeButton,      typeButton},
            {f.Paso03_QB11(i),           keep,                 keep,            typeButton,      typeButton},
            {f.Paso03_QB12(i),           keep,                 keep,            typeButton,      typeButton},
            {f.Paso03_QB13(i),           keep,                 keep,            2 * typeButton,  typeButton},
            {f.Paso03_QB14(i),           keep,                 keep,            typeButton,      typeButton},
            {f.Paso03_QB15(i),           keep,                 keep,            typeButton,      typeButton},
        });
        f.Paso03_Label06(i).setBackColor(ui::rgb(255, 102, 0));
        f.Paso03_Label06(i).setForeColor(ui::rgb(255, 255, 255));
        // Follows the table because the 718 px list height is set there; only 173 px of it show at
        // a time.
        setScrollRange(f.Paso03_VScroll01(i), f.Paso03_Picture01(i));
        setScrollRange(f.Paso03_VScroll02(i), f.Paso03_Picture02(i));
        // Clips each list to a fixed window in the section frame, so a scrolled list cannot cover
        // the question and data above it.
        for (ui::PictureBox *list : {&f.Paso03_Picture01(i), &f.Paso03_Picture02(i)})
            list->setViewport(QRectF(0, sectionTop, list->width(), barHeight));
        desktop::yield();
    }

    // Outside the loop, since one picture serves all the tabs.
    placeIllustration(f.DatosPort_Image01(5));
}

} // namespace layout::mainpage
