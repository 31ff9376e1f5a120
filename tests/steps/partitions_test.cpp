// The separating-wall pages (steps 7, 8, 10, 11), the partitions and base slab (13, 14) and the
// installation rooms (17b) as a user answers them.

#include "../wizard/apptest.h"

#include "chooser/form3.h"
#include "queries/queries.h"
#include "shell/noticewindow.h"
#include "steps/steps.h"
#include "wizard/wizard.h"

#include <cmath>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

class Partitions : public AppTest
{
protected:
    void start(int t)
    {
        leaveCover();
        answerOutdoorNoise();
        click(f().PasoSiguiente);
        click(f().Paso01_Option01(t));
    }
    void enter(int index) { wizard::Menu_Pasos_Click(*ctx, index); }
    QString sections(const ui::ControlArray<ui::ImageOption> &buttons)
    {
        QString out;
        for (int i = 1; i <= 5; ++i)
            out += QString::number(buttons(i).value());
        return out;
    }
};

TEST(DepthClass, ByTheTypedDepth)
{
    const std::pair<double, int> cases[] = {{3.5, 3}, {12, 3}, {3.49, 2}, {3, 2}, {2.99, 1}, {2.5, 1}, {2.49, 0}, {0, 0}};
    for (const auto &[depth, clase] : cases)
        EXPECT_EQ(steps::Clase_Profundidad(depth), clase) << depth;

    // The least depth of each class, as the notes name it, is where the ladder climbs to it.
    const std::pair<int, double> least[] = {{1, 2.5}, {2, 3}, {3, 3.5}};
    for (const auto &[clase, depth] : least) {
        EXPECT_EQ(steps::leastDepthOfClass(clase), depth) << clase;
        EXPECT_EQ(steps::Clase_Profundidad(depth), clase) << clase;
        EXPECT_EQ(steps::Clase_Profundidad(std::nextafter(depth, 0.0)), clase - 1) << clase;
    }
}

// The sections a typed depth offers are those of its class's query; below 2.5 m, none.
TEST_F(Partitions, DepthsOfferTheSectionsOfTheirClass)
{
    start(0);
    // A two-leaf facade: the wall tables are read for the envelope.
    ctx->state.Paso02_FC_Familia[1] = 1;
    ctx->state.Paso02_FC_RA[1] = 50;
    enter(7);
    wizard::PasoSiguiente_Click(*ctx); // the intro
    shell::Form1 &w = f();
    ASSERT_FALSE(w.Paso07_Picture01.visible());
    ASSERT_EQ(w.RA2H_Desf, 50);
    std::map<int, QString> byClass;
    for (int clase : {1, 2, 3, 4}) {
        for (int i = 2; i <= 5; ++i)
            w.Paso07_Option01(i).setValue(2); // as "Si" leaves them
        queries::Consulta_Paso07(*ctx, clase);
        byClass[clase] = sections(w.Paso07_Option01);
    }
    EXPECT_NE(byClass[4], u"22222"_s);
    click(w.Paso07_OptionA(0));
    EXPECT_EQ(sections(w.Paso07_Option01), u"22222"_s); // nothing before a depth
    EXPECT_TRUE(w.Paso07_Text01.visible());
    struct Case
    {
        const char16_t *depth;
        int clase; // 0: no section offered
    };
    const Case cases[] = {{u"3.5", 3}, {u"3.49", 2}, {u"3", 2}, {u"2.99", 1}, {u"2.5", 1}, {u"2.49", 0}, {u"3.5.1", 3}, {u"", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.depth).toStdString());
        w.Paso07_Text01.setText(QString());
        ctx->state.Paso07.PV_Familia = 5;
        type(w.Paso07_Text01, QString::fromUtf16(c.depth));
        EXPECT_EQ(sections(w.Paso07_Option01), c.clase ? byClass[c.clase] : u"22222"_s);
        EXPECT_EQ(ctx->state.Paso07.PV_Familia, c.depth[0] ? 0 : 5);
        EXPECT_EQ(w.PasoActual, 7);
    }
    // "abc" cannot be typed or pasted into the depth.
    w.Paso07_Text01.setText(u"3"_s);
    EXPECT_EQ(ui::user::paste(w.Paso07_Text01, u"abc"_s), QString());
    type(w.Paso07_Text01, u"abc"_s);
    EXPECT_EQ(w.Paso07_Text01.text(), u"3"_s);

    // "No" empties and hides the depth and offers the sections of class 4.
    click(w.Paso07_OptionA(1));
    EXPECT_TRUE(w.Paso07_Text01.text().isEmpty());
    EXPECT_FALSE(w.Paso07_Frame02.visible());
    EXPECT_EQ(sections(w.Paso07_Option01), byClass[4]);
}

TEST_F(Partitions, ASectionChoiceWaitsForTheChooser)
{
    start(0);
    enter(7);
    wizard::PasoSiguiente_Click(*ctx);
    shell::Form1 &w = f();
    // The question unanswered: its sections wait for the answer.
    EXPECT_FALSE(w.Paso07_OptionA(0).value() || w.Paso07_OptionA(1).value());
    EXPECT_FALSE(w.Paso07_Picture02.visible());
    click(w.Paso07_OptionA(1));
    w.Paso07_Option01(2).setValue(0);
    w.Paso07_Option01(3).setValue(0);
    w.Paso07_Option01(4).setValue(0);
    w.Paso07_Option01(5).setValue(2);
    click(w.Paso07_Option01(3));
    w.Menu_Pasos.forEach([](int i, ui::OptionButton &e) { e.setEnabled(i >= 8); });
    click(w.Paso07_Option01(4));
    EXPECT_EQ(sections(w.Paso07_Option01), u"20012"_s);
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    for (int i = 8; i <= 19; ++i)
        EXPECT_FALSE(w.Menu_Pasos(i).enabled()) << i;
    EXPECT_EQ(w.PasoActual, 7);
    chooserAccepted(7, 0, 3); // accepted for the other section: no wall
    wizard::ControlDePaso(*ctx, 7);
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    chooserAccepted(7, 0, 4);
    wizard::ControlDePaso(*ctx, 7); // the chooser's return
    EXPECT_TRUE(w.PasoSiguiente.enabled());
    EXPECT_FALSE(w.Paso07_Option01(1).visible()); // PV01 is never offered
}

TEST_F(Partitions, IndependentHousesAnswerNoWithoutAsking)
{
    start(2);
    shell::Form1 &w = f();
    EXPECT_FALSE(w.Paso07_Frame01.visible());
    EXPECT_FALSE(w.Paso10_Frame01.visible());
    EXPECT_TRUE(w.Paso07_OptionA(1).value());
    EXPECT_TRUE(w.Paso08_Frame01.visible());
}

TEST_F(Partitions, LaterWallPagesReadTheirDepthAndAnswer)
{
    start(0);
    shell::Form1 &w = f();
    enter(8);
    click(w.Paso08_OptionA(0));
    EXPECT_EQ(sections(w.Paso08_Option01), u"22222"_s);
    ctx->state.Paso08.PV_Familia = 3;
    type(w.Paso08_Text01, u"2"_s);
    EXPECT_EQ(sections(w.Paso08_Option01), u"22222"_s);
    EXPECT_EQ(ctx->state.Paso08.PV_Familia, 0);
    w.Menu_Pasos(12).setEnabled(true);
    click(w.Paso08_OptionA(1));
    EXPECT_FALSE(w.Menu_Pasos(12).enabled());
    EXPECT_TRUE(w.Paso08_Picture02.visible() && w.Paso08_Label05.visible());
    enter(11);
    click(w.Paso11_OptionA(0));
    EXPECT_EQ(w.PasoActual, 11);
    EXPECT_TRUE(w.Paso11_Frame02.visible());
}

TEST_F(Partitions, PartitionAndSlabChoices)
{
    start(0);
    shell::Form1 &w = f();
    enter(13);
    w.Paso13_Option01(1).setValue(0);
    w.Paso13_Option01(2).setValue(0);
    click(w.Paso13_Option01(1));
    click(w.Paso13_Option01(2));
    EXPECT_EQ(w.Paso13_Option01(1).value(), 0);
    EXPECT_EQ(w.Paso13_Option01(2).value(), 1);
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    EXPECT_EQ(w.PasoActual, 13);

    enter(14);
    EXPECT_TRUE(w.Paso14_Picture01.visible());
    wizard::PasoSiguiente_Click(*ctx);
    EXPECT_FALSE(w.Paso14_Picture01.visible());
    EXPECT_EQ(w.Paso14_Option01(0).caption(), u"PH01"_s);
    w.Menu_Pasos.forEach([](int i, ui::OptionButton &e) { e.setEnabled(i == 7 || i == 10 || i == 15); });
    click(w.Paso14_Option01(0));
    EXPECT_TRUE(ctx->req.Paso07_Habilitado);
    EXPECT_FALSE(ctx->req.Paso08_Habilitado);
    EXPECT_TRUE(ctx->req.Paso10_Habilitado);
    EXPECT_FALSE(ctx->req.Paso11_Habilitado);
    EXPECT_FALSE(w.Menu_Pasos(15).enabled());
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    // The flags keep the menu of the moment of the choice.
    w.Menu_Pasos(8).setEnabled(true);
    EXPECT_FALSE(ctx->req.Paso08_Habilitado);
}

class Rooms : public Partitions
{
protected:
    void onRooms(int t, bool roof)
    {
        start(t);
        f().RA_Cub_Desf = roof ? 50 : 10000;
        // The base slab and partition of steps 13 and 14, which the room searches read.
        ctx->state.Paso14_PH_temp = u"lho"_s;
        ctx->state.Paso13_PV_RA = 38;
        enter(18);
        modal.reply(u"ok"_s);
        wizard::PasoSiguiente_Click(*ctx); // the intro and its notice
        ASSERT_FALSE(f().Paso17b_Picture01.visible());
    }
    std::tuple<int, int, int> chooserPage()
    {
        const chooser::Form3 &c = *ctx->form3;
        return {c.Form3_Paso, c.Form3_Pestana, c.Form3_Familia};
    }
};

TEST_F(Rooms, ConfigurationsAndTheirQuestions)
{
    onRooms(0, false);
    shell::Form1 &w = f();
    ProjectState &s = ctx->state;
    EXPECT_TRUE(w.PasoSiguiente.enabled()); // untouched tabs pass
    click(w.Paso17b_Option01(1));
    EXPECT_TRUE(w.Paso17b_RI1(1).visible() && w.Paso17b_Label01(1).visible());
    EXPECT_FALSE(w.PasoSiguiente.enabled()); // "Si" needs a configuration
    EXPECT_EQ(w.PasoActual, 20);

    s.Paso17b_Familia[1] = 4;
    click(w.Paso17b_RI3(1)); // C: no further question
    EXPECT_EQ(chooserPage(), std::make_tuple(21, 1, 4));
    EXPECT_EQ(s.Paso17b_Familia[1], 0);
    EXPECT_FALSE(w.Paso17b_Frame02(1).visible());
    EXPECT_TRUE(ctx->search.RI_Diag_Hallado[1]);
    EXPECT_TRUE(w.PasoSiguiente.enabled());

    click(w.Paso17b_RI1(1)); // A: the wall question
    EXPECT_EQ(w.Paso17b_RI3(1).value(), 0);
    EXPECT_TRUE(w.Paso17b_Frame02(1).visible());
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    click(w.Paso17b_Option03(1));
    EXPECT_EQ(chooserPage(), std::make_tuple(20, 1, 1));
    EXPECT_FALSE(w.Paso17b_Frame03(1).visible()); // no roof value: no roof question
    EXPECT_FALSE(w.PasoSiguiente.enabled()); // A waits for the chooser
    EXPECT_FALSE(w.Menu_Pasos(19).enabled());
    wizard::ControlDePaso(*ctx, 20); // the chooser left without its accept
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    chooserAccepted(20, 1, 1);
    wizard::ControlDePaso(*ctx, 20);
    EXPECT_TRUE(w.PasoSiguiente.enabled());

    click(w.Paso17b_RI2(1)); // B: the wall question, answered afresh
    EXPECT_FALSE(w.Paso17b_Option03(1).value());
    click(w.Paso17b_Option04(1));
    EXPECT_EQ(chooserPage(), std::make_tuple(21, 1, 3));
    EXPECT_TRUE(w.PasoSiguiente.enabled());

    // "No" hides the configurations, keeps the wall answer and unselects the roof answer; it
    // drops the configuration chosen, which is asked first.
    modal.reply(u"yes"_s);
    click(w.Paso17b_Option02(1));
    EXPECT_FALSE(w.Paso17b_RI2(1).visible());
    EXPECT_EQ(w.Paso17b_RI2(1).value(), 0);
    EXPECT_TRUE(w.Paso17b_Option04(1).value());
    EXPECT_TRUE(w.Paso17b_Label01(1).caption().contains(u"mismos elementos constructivos"_s));
}

// A configuration whose table holds no row for the room is told, and the step cannot be completed
// with it: the room has no covering combination.
TEST_F(Rooms, AConfigurationWithoutARowForTheRoomIsTold)
{
    onRooms(0, false);
    shell::Form1 &w = f();
    const auto told = [](const QString &letter) {
        return u"No hay en la base de datos ningún recubrimiento para este recinto de instalaciones en la "
               "configuración %1.\r\nSin él el paso no se puede completar: revise las respuestas del recinto o los "
               "pasos anteriores."_s.arg(letter);
    };
    ctx->state.Paso14_PH_temp = u"otro"_s; // a slab type the installation-room tables do not hold
    click(w.Paso17b_Option01(1));
    const qsizetype opened = modal.opened().size();
    modal.reply(u"ok"_s);
    click(w.Paso17b_RI4(1));
    ASSERT_EQ(modal.opened().size(), opened + 1);
    EXPECT_EQ(ctx->form4->Avisos_Texto, told(u"D"_s));
    EXPECT_FALSE(ctx->search.RI_Diag_Hallado[1]);
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    EXPECT_FALSE(w.Menu_Pasos(19).enabled());

    click(w.Paso17b_RI2(1));
    modal.reply(u"ok"_s);
    click(w.Paso17b_Option04(1));
    EXPECT_EQ(ctx->form4->Avisos_Texto, told(u"B"_s));
    EXPECT_FALSE(ctx->search.RI_Vert_Hallado[1]);
    EXPECT_FALSE(w.PasoSiguiente.enabled());

    // With a slab the tables hold, the answer again finds its row, tells nothing and completes.
    ctx->state.Paso14_PH_temp = u"lho"_s;
    click(w.Paso17b_Option03(1));
    EXPECT_TRUE(ctx->search.RI_Vert_Hallado[1]);
    EXPECT_EQ(modal.opened().size(), opened + 2);
    EXPECT_TRUE(w.PasoSiguiente.enabled());
}

TEST_F(Rooms, WithARoofValueTheRoofQuestionFollows)
{
    onRooms(1, true);
    shell::Form1 &w = f();
    selectTab(w.Paso17b_TabStrip01, 3);
    EXPECT_TRUE(w.Paso17b_Frame01(3).visible());
    EXPECT_FALSE(w.Paso17b_Frame01(1).visible());
    click(w.Paso17b_Option01(3));
    click(w.Paso17b_RI1(3));
    click(w.Paso17b_Option04(3));
    EXPECT_TRUE(w.Paso17b_Frame03(3).visible());
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    click(w.Paso17b_Option05(3));
    EXPECT_EQ(chooserPage(), std::make_tuple(20, 3, 2));
    EXPECT_FALSE(w.PasoSiguiente.enabled());
    chooserAccepted(20, 3, 2);
    wizard::ControlDePaso(*ctx, 20);
    EXPECT_TRUE(w.PasoSiguiente.enabled());
}

TEST_F(Rooms, DetachedHousesAskForTheConfigurationAtOnce)
{
    onRooms(3, false);
    shell::Form1 &w = f();
    EXPECT_FALSE(w.Paso17b_Label02(1).visible());
    EXPECT_TRUE(w.Paso17b_RI4(1).visible());
    click(w.Paso17b_RI4(1));
    EXPECT_EQ(chooserPage(), std::make_tuple(21, 1, 5));
}

} // namespace
