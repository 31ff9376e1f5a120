// The floating tooltip: handlers set a text and a position; the timer draws or parks the panel.

#include "shelltest.h"

#include "shell/form1.h"
#include "shell/shell.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Handlers write Texto_Flotante and Flotante_X/Y, and nothing reaches the panel until the timer
// fires, so each test sets the fields and then calls tick() before looking.
class ToolTip : public StartedShellTest
{
protected:
    void tick() { f().Timer1.fire(); }
    // Parked means pushed to or past the form's right edge, so a panel at left 10 is not parked.
    bool parked() { return f().ToolTip.left() >= f().width(); }
};

TEST_F(ToolTip, ATextShowsAtItsPositionAndFollowsIt)
{
    f().Texto_Flotante = u"Tipo de edificio"_s;
    f().Flotante_X = 120;
    f().Flotante_Y = 200;
    tick();
    const ui::Label &label = f().ToolTip_Label01;
    EXPECT_EQ(label.caption(), u"Tipo de edificio"_s);
    EXPECT_DOUBLE_EQ(f().ToolTip.left(), 120);
    EXPECT_DOUBLE_EQ(f().ToolTip.top(), 200);
    // The label sits 50/15, about 3.33, inside the panel on both axes, and the panel exceeds it by
    // 125/15 (about 8.33) in width and 150/15 = 10 in height.
    EXPECT_DOUBLE_EQ(label.left(), 50 / 15.0);
    EXPECT_DOUBLE_EQ(label.top(), 50 / 15.0);
    EXPECT_DOUBLE_EQ(f().ToolTip.width(), label.width() + 125 / 15.0);
    EXPECT_DOUBLE_EQ(f().ToolTip.height(), label.height() + 150 / 15.0);
    EXPECT_EQ(f().ToolTip.backColor(), qRgb(255, 102, 0));
    EXPECT_EQ(label.foreColor(), qRgb(255, 255, 255));
    EXPECT_TRUE(label.font().bold);
    EXPECT_EQ(label.font().name, f().TitPaso(21).font().name);

    f().Flotante_X = 300;
    f().Flotante_Y = 50;
    tick();
    EXPECT_DOUBLE_EQ(f().ToolTip.left(), 300);
    EXPECT_DOUBLE_EQ(f().ToolTip.top(), 50);
}

TEST_F(ToolTip, ThreeLinesMakeAPanelThreeLinesHigh)
{
    f().Texto_Flotante = u"Una"_s;
    tick();
    // One line's height is measured here rather than written down, so the check holds for whatever
    // font is in use.
    const double oneLine = f().ToolTip_Label01.height();
    // Two line breaks give three lines. The label may differ by 1.0 from three single heights, but
    // the panel's margin of 10 is exact.
    f().Texto_Flotante = u"Vivienda unifamiliar aislada.\r\nRecintos colindantes\r\nverticalmente del mismo usuario"_s;
    tick();
    EXPECT_NEAR(f().ToolTip_Label01.height(), 3 * oneLine, 1.0);
    EXPECT_DOUBLE_EQ(f().ToolTip.height(), f().ToolTip_Label01.height() + 10);
}

TEST_F(ToolTip, AnEmptyTextParksThePanelWhateverThePosition)
{
    f().Texto_Flotante = u"Fachadas"_s;
    f().Flotante_X = 10;
    tick();
    EXPECT_FALSE(parked());
    f().Texto_Flotante.clear();
    // An X of 10 would put the panel inside the form, so only the empty text can explain its being
    // parked.
    f().Flotante_X = 10;
    tick();
    EXPECT_TRUE(parked());
    EXPECT_DOUBLE_EQ(f().Flotante_X, 10); // the position is kept
}

TEST_F(ToolTip, MovingOntoThePanelOrTheSurroundingsClearsTheText)
{
    ui::Control *const clearing[] = {&f().ToolTip, &f().ToolTip_Label01, &f().FramePaso(0), &f().Fr_Datos,
                                     static_cast<ui::Control *>(&f())};
    for (ui::Control *c : clearing) {
        // The text is set again on each pass because the previous control's move cleared it.
        f().Texto_Flotante = u"Ruido exterior"_s;
        tick();
        c->userMouseMove(2, 2);
        EXPECT_TRUE(f().Texto_Flotante.isEmpty()) << c->displayName().toStdString();
        tick();
        EXPECT_TRUE(parked());
    }
}

TEST_F(ToolTip, TheWindowBackgroundRestsTheTutorialAndGlossaryFaces)
{
    // Each file gets its own colour, so the colour of a loaded picture tells which file it came
    // from.
    writePicture(u"Imagenes/TUTORIAL_SELECC.gif"_s, qRgb(5, 5, 5));
    writePicture(u"Imagenes/GLOSARIO_SELECC.gif"_s, qRgb(6, 6, 6));
    writePicture(u"Imagenes/TUTORIAL_ON.gif"_s, qRgb(7, 7, 7));
    writePicture(u"Imagenes/GLOSARIO_ON.gif"_s, qRgb(8, 8, 8));
    shell::Ayuda_Picture1_MouseMove(*ctx, 3);
    EXPECT_EQ(colourOf(f().Ayuda_Picture1(3).picture()), qRgb(7, 7, 7));
    EXPECT_EQ(colourOf(f().Ayuda_Picture1(4).picture()), qRgb(6, 6, 6));
    shell::Ayuda_Picture1_MouseMove(*ctx, 4);
    EXPECT_EQ(colourOf(f().Ayuda_Picture1(3).picture()), qRgb(5, 5, 5));
    EXPECT_EQ(colourOf(f().Ayuda_Picture1(4).picture()), qRgb(8, 8, 8));
    // Before this move only face 4 is lit, so it must change from 8 to 6 while face 3 stays at 5.
    f().userMouseMove(1, 1);
    EXPECT_EQ(colourOf(f().Ayuda_Picture1(3).picture()), qRgb(5, 5, 5));
    EXPECT_EQ(colourOf(f().Ayuda_Picture1(4).picture()), qRgb(6, 6, 6));
}

} // namespace
