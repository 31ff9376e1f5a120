// Party-wall page (step 4, page frame 2): five tabs. The header copies the roof tab, the code
// column and the value levels copy the facade tab of the same number; the leaf row is its own.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

namespace layout::chooserpage {

void placePartyWalls(chooser::Form3 &f)
{
    for (int k : f.Frame_Paso04_ME.indices()) {
        ui::TextBox &code = f.Paso04_ME_Text01(k);
        ui::Label &codeCaption = f.Paso04_ME_Label05(k);
        ui::Label &firstLeaf = f.Paso04_ME_Label06(k);
        ui::Label &between = f.Paso04_ME_Label07(k);
        ui::Label &secondLeaf = f.Paso04_ME_Label08(k);
        ui::Label &mass = f.Paso04_ME_Label12(k);
        // The leaf headers share what the tokens leave of the row up to where the wall pages' rows
        // end, so that the longest hollow-brick classes show whole in their lists.
        constexpr double rowEnd = 681;
        constexpr double token = 83;
        constexpr double lastToken = 38;
        const double leafHeader = (rowEnd - f.Paso02_FC_Label01(k).left() - token - lastToken - 3 * 5) / 2;
        place(f, {
            sameAs(f.Frame_Paso04_ME(k), f.Frame_Paso02_FC(1)),
            sameSpotAs(f.Paso04_ME_Label01(k), f.Paso03_QB_Label1(k)),
            sameSpotAs(f.Paso04_ME_Label02(k), f.Paso03_QB_Label2(k)),
            sameAs(f.Paso04_ME_Label03(k), f.Paso03_QB_Label3(k)),
            sameAs(code, f.Paso02_FC_Text01(k)),
            sameAs(codeCaption, f.Paso02_FC_Label10(k)),
            // Leaf row on the code caption's band: header [Combo01], token, header [Combo02], token.
            // control                  top                  left                               width                   height
            {firstLeaf,                 topOf(codeCaption),  leftOf(f.Paso02_FC_Label01(k)),    leafHeader,             heightOf(codeCaption)},
            {f.Paso04_ME_Combo01(k),    topOf(code),         leftOf(firstLeaf) + 5,             widthOf(firstLeaf) - 10, keep},
            {between,                   topOf(codeCaption),  rightOf(firstLeaf) + 5,            token,                  heightOf(codeCaption)},
            {secondLeaf,                topOf(codeCaption),  rightOf(between) + 5,              widthOf(firstLeaf),     heightOf(codeCaption)},
            {f.Paso04_ME_Combo02(k),    topOf(code),         leftOf(secondLeaf) + 5,            widthOf(secondLeaf) - 10, keep},
            {f.Paso04_ME_Label09(k),    topOf(codeCaption),  rightOf(secondLeaf) + 5,           lastToken,              heightOf(codeCaption)},
            {f.Paso04_ME_Label04(k),    topOf(f.Paso02_FC_Label04(k)), leftOf(firstLeaf),       443,                    keep},
            // Value levels and the main-leaf mass, where the facade tab has them.
            sameAs(f.Paso04_ME_Label11(k), f.Paso02_FC_Label17(k)),
            sameAs(f.Paso04_ME_Label10(k), f.Paso02_FC_Label08(k)),
            sameSpotAs(f.Paso04_ME_Option1(k), f.Paso02_FC_OptBut01_min(k)),
            sameSpotAs(f.Paso04_ME_Option2(k), f.Paso02_FC_OptBut01_med(k)),
            sameAs(mass, f.Paso02_FC_Label09(k)),
            {f.Paso04_ME_Text02(k),     topOf(mass) + 20,    leftOf(mass) + 10,                 widthOf(mass) - 20,     13},
        });
        desktop::yield();
    }
}

void refreshPartyWalls(AppContext &ctx, chooser::Form3 &f)
{
    const int t = f.Form3_Pestana;
    fitDropDowns(ctx, {&f.Paso04_ME_Combo01(t), &f.Paso04_ME_Combo02(t)});

    const ui::PictureBox &header = f.PictHor(0);
    drawLines(f, {
        // line  shown                                                       top                 left            width
        {0,      true,                                                       114,                152,            177},
        {1,      true,                                                       228,                leftOf(header), widthOf(header)},
        {2,      true,                                                       topOf(header),      343,            442},
        {3,      f.Paso04_ME_Label11(t).visible(),                           238,                40,             590},
        {4,      f.Paso04_ME_Label12(t).backColor() == ui::rgb(255, 102, 0), topOf(f.PictHor(3)), 634,           147},
    }, 5);
}

} // namespace layout::chooserpage
