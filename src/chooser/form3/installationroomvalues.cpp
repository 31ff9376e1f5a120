/*
 * Builds the second installation-room page inside page frame 13: three diagrams and eight value
 * labels spread over them. The label array starts with element 0 alone, because the container
 * follows no simple rule of the index; the body adds elements 1 to 7 one at a time.
 */
#include "chooser/form3/installationroomvalues.h"

namespace chooser::form3 {

namespace {

// Every covering value label is designed with the caption "00" in Verdana 8.25.
Design valueLabel(double left, double top, double width, double height)
{
    // Sets place and caption only; the font is set in the loop that ends the constructor.
    return twips(left, top, width, height).withCaption(QStringLiteral("00"));
}

} // namespace

InstallationRoomValuesPage::InstallationRoomValuesPage(Furniture &w)
    : FORM3_ELEMENTS(Frame_Paso17b_BCD_Picture2, 0, 2, in(w.Frame_Pasos(13)))
    , FORM3_ELEMENTS(Frame_Paso17b_BCD_Label01, 0, 0, in(Frame_Paso17b_BCD_Picture2(0)), valueLabel(480, 2040, 2715, 345))
{
    applyDesign(Frame_Paso17b_BCD_Picture2(0), twips(360, 240, 7455, 2775));
    applyDesign(Frame_Paso17b_BCD_Picture2(1), twips(480, 3120, 2295, 2775));
    applyDesign(Frame_Paso17b_BCD_Picture2(2), twips(3000, 3120, 2415, 2775));

    //         array                       element  diagram                          design (twips)
    declareOne(Frame_Paso17b_BCD_Label01,  1,       Frame_Paso17b_BCD_Picture2(0),   valueLabel(480, 2400, 2715, 225));
    // Labels come in pairs, an upper one 345 twips high and a lower one 225 high. The upper ends
    // at 2040 + 345 = 2385, just above the lower one's top of 2400.
    declareOne(Frame_Paso17b_BCD_Label01,  2,       Frame_Paso17b_BCD_Picture2(0),   valueLabel(4200, 2040, 2715, 345));
    declareOne(Frame_Paso17b_BCD_Label01,  3,       Frame_Paso17b_BCD_Picture2(0),   valueLabel(4200, 2400, 2715, 225));
    declareOne(Frame_Paso17b_BCD_Label01,  4,       Frame_Paso17b_BCD_Picture2(1),   valueLabel(120, 2040, 2115, 345));
    declareOne(Frame_Paso17b_BCD_Label01,  5,       Frame_Paso17b_BCD_Picture2(1),   valueLabel(120, 2400, 2115, 225));
    declareOne(Frame_Paso17b_BCD_Label01,  6,       Frame_Paso17b_BCD_Picture2(2),   valueLabel(120, 2040, 2115, 345));
    declareOne(Frame_Paso17b_BCD_Label01,  7,       Frame_Paso17b_BCD_Picture2(2),   valueLabel(120, 2400, 2115, 225));

    // Has to follow the last declareOne, or labels added later would miss the font.
    Frame_Paso17b_BCD_Label01.forEach([](int, ui::Label &label) {
        label.setFontName(QStringLiteral("Verdana"));
        label.setFontSize(8.25);
    });
}

} // namespace chooser::form3
