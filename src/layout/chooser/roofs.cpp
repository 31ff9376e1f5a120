// Roof page (step 3, page frame 1): five tabs. Each tab takes the header and the code column of
// the facade tab of the same number and puts its own formula row and value boxes beside them.

#include "chooser/form3.h"
#include "layout/chooserlayout.h"

namespace layout::chooserpage {

void placeRoofs(chooser::Form3 &f)
{
    for (int k : f.Frame_Paso03_QB.indices()) {
        ui::Label &title = f.Paso03_QB_Label1(k);
        ui::TextBox &code = f.Paso03_QB_Text01(k);
        ui::Label &codeCaption = f.Paso03_QB_Label5(k);
        ui::Label &leading = f.Paso03_QB_Label6(k);
        ui::Label &support = f.Paso03_QB_Label7(k);
        ui::Label &prompt = f.Paso03_QB_Label4(k);
        ui::Label &massCaption = f.Paso03_QB_Label8(k);
        ui::Label &raCaption = f.Paso03_QB_Label9(k);
        ui::TextBox &mass = f.Paso03_QB_Text03(k);
        place(f, {
            sameAs(f.Frame_Paso03_QB(k), f.Frame_Paso02_FC(1)),
            // control                   top                                 left                                  width                                 height
            {title,                      topOf(f.Paso02_FC_Label04(k)),      leftOf(f.Paso02_FC_Label04(k)),       widthOf(f.Paso02_FC_Label04(k)),      keep},
            {f.Paso03_QB_Label2(k),      topOf(f.Paso02_FC_Label05(k)),      leftOf(f.Paso02_FC_Label05(k)),       widthOf(title),                       keep},
            sameAs(f.Paso03_QB_Label3(k), f.Paso02_FC_Label06(k)),
            {code,                       topOf(f.Paso02_FC_Text01(k)) + 13,  leftOf(f.Paso02_FC_Text01(k)),        widthOf(f.Paso02_FC_Text01(k)),       heightOf(f.Paso02_FC_Text01(k))},
            {codeCaption,                topOf(f.Paso02_FC_Label10(k)),      leftOf(f.Paso02_FC_Label10(k)),       widthOf(f.Paso02_FC_Label10(k)),      56},
            // Formula row: leading tokens (on up to three lines), the supporting structure's header
            // with its list under its name, as the facade's leaf lists stand in their headers, and
            // the trailing token. The list's items are long: it takes two lines where one does not
            // hold them.
            {leading,                    topOf(f.Paso02_FC_Label01(k)),      leftOf(f.Paso02_FC_Label01(k)),       118,                                  heightOf(codeCaption)},
            {support,                    topOf(leading),                     rightOf(leading) + 5,                 183,                                  heightOf(codeCaption)},
            {f.Paso03_QB_Combo01(k),     topOf(support) + 18,                leftOf(support) + 5,                  widthOf(support) - 10,                keep},
            {f.Paso03_QB_Label10(k),     topOf(support),                     rightOf(support) + 5,                 33,                                   heightOf(codeCaption)},
            {prompt,                     topOf(f.Paso02_FC_Label04(k)),      leftOf(f.Paso02_FC_Label07(k)),       widthOf(f.Paso02_FC_Label07(k)),      keep},
            // Mass and RA, each a caption with its box.
            {massCaption,                bottomOf(leading) + 10,             leftOf(prompt),                       91,                                   40},
            {raCaption,                  topOf(massCaption),                 rightOf(massCaption) + 10,            widthOf(massCaption),                 heightOf(massCaption)},
            {mass,                       topOf(massCaption) + 16,            leftOf(massCaption) + 5,              widthOf(massCaption) - 10,            heightOf(code)},
            {f.Paso03_QB_Text02(k),      topOf(mass),                        leftOf(raCaption) + 5,                widthOf(raCaption) - 10,              heightOf(mass)},
            // Under both values, what the RA adds to the catalogue's; its height follows its lines.
            {f.Paso03_QB_Label11(k),     bottomOf(massCaption) + 6,          leftOf(massCaption),                  rightOf(raCaption) - leftOf(massCaption), keep},
        });
        f.Paso03_QB_Label11(k).setWordWrap(true);
        f.Paso03_QB_Label11(k).setAutoSize(true);
        // A slab's name with its infill and depth may not hold on one line: the list takes a
        // second one, within its header.
        f.Paso03_QB_Combo01(k).setMaxLines(2);
        desktop::yield();
    }
}

void widenSupportList(ui::Label &leading, ui::Label &support, ui::ComboBox &list)
{
    constexpr double shortLeading = 70;
    const double right = support.left() + support.width();
    const double listInset = list.left() - support.left();
    leading.setWidth(shortLeading);
    support.setLeft(leading.left() + leading.width() + 5);
    support.setWidth(right - support.left());
    list.setLeft(support.left() + listInset);
    list.setWidth(support.width() - 2 * listInset);
}

// The roof page's lines; the floor and base-slab pages, laid out as a roof tab, draw the same.
void drawRoofLines(chooser::Form3 &f)
{
    const ui::PictureBox &header = f.PictHor(0);
    const ui::PictureBox &mass = f.PictHor(3);
    drawLines(f, {
        // line  shown  top            left            width
        {0,      true,  114,           152,            177},
        {1,      true,  228,           leftOf(header), widthOf(header)},
        {2,      true,  topOf(header), 343,            442},
        {3,      true,  bottomOf(f.Paso03_QB_Label6(1)) + 9, 343, 93},
        {4,      true,  topOf(mass),   443,            widthOf(mass)},
    }, 5);
}

void refreshRoofs(AppContext &ctx, chooser::Form3 &f)
{
    fitDropDowns(ctx, {&f.Paso03_QB_Combo01(f.Form3_Pestana)});
    drawRoofLines(f);
}

} // namespace layout::chooserpage
