// What the report prints of a control, and the printed forms of numbers.

#include "reports/compose.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace reports;

TEST(ControlText, WhatEachControlShows)
{
    ui::Form form(u"FormPrueba"_s);
    ui::Frame frame(&form, u"Marco"_s);
    frame.setCaption(u"Marco"_s);
    ui::Label shown(&frame, u"Etiqueta"_s, 1);
    shown.setCaption(u"P + NM +"_s);
    ui::Label hidden(&frame, u"Etiqueta"_s, 2);
    hidden.setCaption(u"+ ENL"_s);
    hidden.setVisible(false);
    ui::TextBox box(&frame, u"Texto"_s);
    box.setText(u"27"_s);
    box.setVisible(false);
    ui::ComboBox empty(&frame, u"Lista"_s, 1);
    empty.setText(u"escrito a mano"_s);
    ui::ComboBox filled(&frame, u"Lista"_s, 2);
    filled.addItem(u"LH(7-9)"_s);
    filled.setListIndex(0);
    ui::ComboBox filledBlank(&frame, u"Lista"_s, 3);
    filledBlank.addItem(u"LH(7-9)"_s);
    ui::OptionButton selected(&frame, u"Opcion"_s, 1);
    selected.setCaption(u"Fachadas con cámara de aire ventilada"_s);
    ui::OptionButton other(&frame, u"Opcion"_s, 2);
    other.setCaption(u"Fachadas con cámara de aire no ventilada"_s);
    selected.setValue(true);
    selected.setVisible(false);
    // The window and the container hidden: only the controls' own flags count.
    frame.setVisible(false);

    const std::vector<std::pair<const ui::Control *, QString>> cases = {
        {&shown, u"P + NM +"_s},
        {&hidden, QString()},
        {&box, u"27"_s},
        {&empty, QString()},
        {&filled, u"LH(7-9)"_s},
        {&filledBlank, QString()},
        {&selected, u"Fachadas con cámara de aire ventilada"_s},
        {&other, QString()},
        {&frame, QString()},
    };
    for (const auto &[control, text] : cases)
        EXPECT_EQ(TextoControl(*control), text) << control->displayName().toStdString();
}

TEST(ControlText, NumberTexts)
{
    const std::vector<std::pair<int, QString>> values = {{45, u" 45"_s}, {0, u" 0"_s}, {-3, u"-3"_s}, {250, u" 250"_s}};
    for (const auto &[value, text] : values)
        EXPECT_EQ(numberText(value), text) << value;

    // A text box's text: "---" where it holds no number (a leaf before its value level).
    const std::vector<std::pair<QString, QString>> texts = {
        {u"130"_s, u" 130"_s}, {u" 52 "_s, u" 52"_s}, {u"12.5"_s, u" 12"_s}, {u"13.5"_s, u" 14"_s},
        {u"7,4"_s, u" 7"_s},   {u"-2"_s, u"-2"_s},    {QString(), u"---"_s}, {u"kg/m2"_s, u"---"_s},
        {u"45 dBA"_s, u"---"_s}, {u"99999"_s, u"---"_s},
    };
    for (const auto &[text, printed] : texts)
        EXPECT_EQ(wholeNumberText(text), printed) << text.toStdString();

    const std::vector<std::pair<int, QString>> pages = {{1, u"01"_s}, {9, u"09"_s}, {10, u"10"_s}, {123, u"123"_s}};
    for (const auto &[n, text] : pages)
        EXPECT_EQ(pageNumberText(n), text) << n;
}

// A number typed in a box (a percentage of openings, a depth) is printed as every note and
// question writes it: the decimal comma, no leading point, no trailing zeros or point.
TEST(ControlText, TypedNumbersAsTheProgramWritesThem)
{
    const std::vector<std::pair<QString, QString>> texts = {
        {u"12.5"_s, u"12,5"_s}, {u"3,5"_s, u"3,5"_s}, {u".5"_s, u"0,5"_s}, {u"3."_s, u"3"_s},   {u"2.80"_s, u"2,8"_s},
        {u"007"_s, u"7"_s},     {u"0.01"_s, u"0,01"_s}, {u"30"_s, u"30"_s}, {QString(), QString()}, {u"."_s, u"."_s},
        {u"Masa"_s, u"Masa"_s},
    };
    for (const auto &[text, printed] : texts)
        EXPECT_EQ(typedDecimalText(text), printed) << text.toStdString();
}
