// Steps 0 and 1 as a user answers them: the outdoor noise and the building type.

#include "../wizard/apptest.h"

#include "steps/steps.h"
#include "wizard/wizard.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class OutdoorNoise : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        if (!HasFatalFailure())
            leaveCover();
    }
    QString enabledEntries()
    {
        QStringList out;
        f().Menu_Pasos.forEach([&out](int i, ui::OptionButton &e) {
            if (e.enabled())
                out << QString::number(i);
        });
        return out.join(u' ');
    }
};

TEST_F(OutdoorNoise, TypedLdWithTheAircraftAnswerCompletesThePage)
{
    shell::Form1 &w = f();
    click(w.Paso00_Option01(0));
    EXPECT_TRUE(w.Paso00_Text01.enabled());
    EXPECT_EQ(w.Paso00_Text01.backColor(), qRgb(255, 255, 255));
    EXPECT_FALSE(w.Paso00_combo01.enabled());
    type(w.Paso00_Text01, u"65"_s);
    EXPECT_FALSE(w.PasoSiguiente.enabled()); // the aircraft question is still open
    click(w.Paso00_Option02(1));
    EXPECT_TRUE(w.PasoSiguiente.enabled());
    EXPECT_EQ(enabledEntries(), u"0 1"_s);
    key(w.Paso00_Text01, ui::key::Backspace);
    key(w.Paso00_Text01, ui::key::Backspace);
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    EXPECT_EQ(enabledEntries(), u"0"_s);
    EXPECT_EQ(w.PasoActual, 0);
}

TEST_F(OutdoorNoise, AcousticAreaPickedAndThePromptAfterTyping)
{
    shell::Form1 &w = f();
    const QString prompt = u"Seleccione el tipo de área acústica"_s;
    EXPECT_EQ(w.Paso00_combo01.text(), prompt);
    EXPECT_EQ(w.Paso00_combo01.listCount(), 5);
    click(w.Paso00_Option01(1));
    EXPECT_FALSE(w.Paso00_Text01.enabled());
    EXPECT_EQ(w.Paso00_Text01.backColor(), qRgb(240, 240, 240));
    click(w.Paso00_Option02(0));
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    pick(w.Paso00_combo01, 2);
    EXPECT_TRUE(w.Paso00_combo01.text().startsWith(u"3) Sectores"_s));
    EXPECT_TRUE(w.PasoSiguiente.enabled());
    // Typed text never stays: the prompt comes back and the page is incomplete.
    type(w.Paso00_combo01, u"z"_s);
    EXPECT_EQ(w.Paso00_combo01.text(), prompt);
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    // "Si" and "No" keep what each input holds.
    click(w.Paso00_Option01(0));
    type(w.Paso00_Text01, u"61"_s);
    click(w.Paso00_Option01(1));
    EXPECT_EQ(w.Paso00_Text01.text(), u"61"_s);
}

// Noise answers that ask more of the facades than the catalogue's reach are told on step 0 itself,
// below the answers, with the requirement and what decides it; the step stays incomplete and keeps
// them for correcting. Nothing opens over the page, so every typed key reaches the box.
TEST_F(OutdoorNoise, NoiseBeyondTheCatalogueIsToldOnStepZeroAndKeepsTheAnswers)
{
    shell::Form1 &w = f();
    const ui::Label &note = w.TitPaso(30);
    const ui::PictureBox &panel = w.Ayuda_Picture1(7);
    click(w.Paso00_Option02(0));
    click(w.Paso00_Option01(0));
    type(w.Paso00_Text01, u"76.5"_s);
    EXPECT_EQ(w.Paso00_Text01.text(), u"76.5"_s);
    EXPECT_TRUE(modal.opened().isEmpty());
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    EXPECT_EQ(enabledEntries(), u"0"_s);
    EXPECT_TRUE(panel.visible());
    EXPECT_TRUE(note.caption().startsWith(u"Con estas respuestas, las fachadas que no dan a una zona tranquila ni a un "
                                          u"patio deben aislar D2m,nT,Atr = 51 dBA (47 dBA por el Ld de 76,5 dBA y 4 "
                                          u"más por la zona de aeronaves)"_s))
        << note.caption().toStdString();
    EXPECT_TRUE(w.Paso00_Option02(0).value());

    // Without the aircraft zone 47 dBA is reached: complete, and the note goes.
    click(w.Paso00_Option02(1));
    EXPECT_TRUE(w.PasoSiguiente.enabled());
    EXPECT_EQ(enabledEntries(), u"0 1"_s);
    EXPECT_FALSE(panel.visible());
    // An area is never beyond the sample's facades, aircraft zone or not.
    click(w.Paso00_Option02(0));
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    click(w.Paso00_Option01(1));
    pick(w.Paso00_combo01, 4);
    EXPECT_TRUE(w.PasoSiguiente.enabled());
    EXPECT_FALSE(panel.visible());
    EXPECT_EQ(w.Paso00_Text01.text(), u"76.5"_s);
}

TEST_F(OutdoorNoise, AnAnswerOnScreenClearsEveryLaterStep)
{
    shell::Form1 &w = f();
    w.Menu_Pasos.forEach([](int, ui::OptionButton &e) { e.setEnabled(true); });
    w.Paso01_Option01(2).setValue(1);
    modal.reply(u"yes"_s); // the building type and the start-up answers go: asked first
    click(w.Paso00_Option02(0));
    EXPECT_EQ(modal.opened(), QStringList{u"ClearQuestion"_s});
    EXPECT_EQ(enabledEntries(), u"0"_s);
    EXPECT_EQ(steps::TipoEdificio(w), -1);

    // Off screen (a reset of step 0 run from elsewhere) the answer clears nothing, yet step 0
    // becomes the current step and is checked.
    wizard::Menu_Pasos_Click(*ctx, 1);
    w.Paso01_Option01(2).setValue(1);
    w.Menu_Pasos(6).setEnabled(true);
    w.Paso00_Option02(1).setValue(true);
    EXPECT_TRUE(w.Menu_Pasos(6).enabled());
    EXPECT_EQ(steps::TipoEdificio(w), 2);
    EXPECT_EQ(w.PasoActual, 0);
}

TEST_F(OutdoorNoise, BuildingTypesAreExclusiveAndClearTheLaterSteps)
{
    shell::Form1 &w = f();
    answerOutdoorNoise();
    click(w.PasoSiguiente);
    ASSERT_TRUE(w.FramePaso(1).visible());
    w.Paso01_Option01(3).setValue(2); // a type without solutions stays disabled
    for (int k : {0, 1, 2, 0}) {
        SCOPED_TRACE(k);
        w.Menu_Pasos.forEach([](int, ui::OptionButton &e) { e.setEnabled(true); });
        click(w.Paso01_Option01(k));
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(w.Paso01_Option01(i).value(), i == k ? 1 : 0);
        EXPECT_EQ(w.Paso01_Option01(3).value(), 2);
        EXPECT_EQ(enabledEntries(), u"0 1 2"_s);
        EXPECT_EQ(w.PasoActual, 1);
        EXPECT_TRUE(w.PasoSiguiente.enabled());
    }
    // The same type again changes nothing.
    w.Menu_Pasos(9).setEnabled(true);
    click(w.Paso01_Option01(0));
    EXPECT_TRUE(w.Menu_Pasos(9).enabled());
}

TEST_F(OutdoorNoise, TheBuildingTypeShapesTheLaterPages)
{
    shell::Form1 &w = f();
    answerOutdoorNoise();
    click(w.PasoSiguiente);
    struct Case
    {
        int type;
        bool wallQuestion, roomsAsk;
        const char16_t *groundQuestionStart;
    };
    const Case cases[] = {
        {0, true, true, u"¿Es el muro un elemento de flanco en horizontal entre un recinto protegido y cualquier otro recinto de otro usuario o"},
        {1, true, true, u"¿Es el muro un elemento de flanco en horizontal entre un recinto protegido y cualquier otro recinto de otro usuario?"},
        {2, false, false, u"¿Es el muro un elemento de flanco entre un recinto habitable"},
        {3, true, false, u"¿Es el muro un elemento de flanco entre un recinto habitable"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        click(w.Paso01_Option01(c.type));
        EXPECT_TRUE(w.Paso05_Label02(4).caption().startsWith(QString::fromUtf16(c.groundQuestionStart)));
        EXPECT_EQ(w.Paso07_Frame01.visible(), c.wallQuestion);
        EXPECT_EQ(w.Paso10_Frame01.visible(), c.wallQuestion);
        // An asked protected-room question waits for the user, its sections hidden; the hidden
        // one is answered "No".
        for (int paso : {7, 10}) {
            const ui::ControlArray<ui::OptionButton> &answer = paso == 7 ? w.Paso07_OptionA : w.Paso10_OptionA;
            EXPECT_FALSE(answer(0).value()) << paso;
            EXPECT_EQ(answer(1).value(), !c.wallQuestion) << paso;
            EXPECT_EQ((paso == 7 ? w.Paso07_Picture02 : w.Paso10_Picture02).visible(), !c.wallQuestion) << paso;
        }
        EXPECT_FALSE(w.Paso08_OptionA(0).value() || w.Paso08_OptionA(1).value());
        EXPECT_FALSE(w.Paso11_OptionA(0).value() || w.Paso11_OptionA(1).value());
        EXPECT_EQ(w.Paso17b_Label02(2).visible(), c.roomsAsk);
        EXPECT_EQ(w.Paso17b_Option01(2).value(), !c.roomsAsk);
        EXPECT_TRUE(w.Paso02_Picture01.visible());
    }
}

TEST_F(OutdoorNoise, HoveringABuildingTypeExplainsIt)
{
    shell::Form1 &w = f();
    answerOutdoorNoise();
    click(w.PasoSiguiente);
    ASSERT_EQ(ui::user::hover(w.Paso01_Option01(3)), QString());
    EXPECT_EQ(w.Texto_Flotante, u"Vivienda unifamiliar aislada.\r\nRecintos colindantes\r\nverticalmente del mismo usuario"_s);
    const ui::ImageOption &b = w.Paso01_Option01(3);
    EXPECT_DOUBLE_EQ(w.Flotante_X, w.FramePaso(1).left() + b.left());
    EXPECT_DOUBLE_EQ(w.Flotante_Y, w.FramePaso(1).top() + b.top() + b.height());
}

} // namespace
