// The step sequence: Next and Previous through a completed project of each building type, the
// intro pictures they dismiss, the cover pages, and moving from the page on screen.

#include "apptest.h"

#include "steps/steps.h"
#include "wizard/wizard.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

class Navigation : public AppTest
{
protected:
    // The page on screen: its frame, with "i" while its intro picture shows.
    QString onScreen()
    {
        const int frame = [this] {
            for (int i = 0; i <= 19; ++i)
                if (f().FramePaso(i).visible())
                    return i;
            return -1;
        }();
        const bool intro = (frame == 2 && f().Paso02_Picture01.visible()) || (frame == 7 && f().Paso07_Picture01.visible())
                           || (frame == 14 && f().Paso14_Picture01.visible()) || (frame == 18 && f().Paso17b_Picture01.visible());
        return QString::number(frame) + (intro ? u"i"_s : QString());
    }

    // Completes the page on screen as the user and the chooser would; the chooser's return
    // re-checks the step.
    void complete(int type, bool roof)
    {
        shell::Form1 &w = f();
        const int step = wizard::stepOnScreen(w);
        switch (step) {
        case 0: answerOutdoorNoise(); break;
        case 1: click(w.Paso01_Option01(type)); break;
        case 2:
            click(w.Paso02_OptionA(1));
            w.Paso02_FC04(1).setValue(1);
            w.Paso02_Text02(1).setText(u"33"_s);
            chooserAccepted(2, 1, 4);
            ctx->state.Paso02_FC_RA[1] = 45;
            break;
        case 3:
            if (roof) {
                click(w.Paso03_Option04(1));
                w.Paso03_QB02(1).setValue(1);
                w.Paso03_Text02(1).setText(u"30"_s);
                chooserAccepted(3, 1, 2);
                ctx->state.Paso03_QB_RA[1] = 52;
                ctx->state.Paso03_QB_Elem_constr[1] = u"QB-X"_s;
            } else {
                click(w.Paso03_Option05(1));
            }
            break;
        case 4: click(w.Paso04_Option02(1)); break;
        case 5: click(w.Paso05_Option02(1)); break;
        case 6: click(w.Paso06_Option02(1)); break;
        case 7:
        case 8:
        case 10:
        case 11: {
            ui::ControlArray<ui::OptionButton> &answer = step == 7 ? w.Paso07_OptionA : step == 8 ? w.Paso08_OptionA
                                                       : step == 10 ? w.Paso10_OptionA : w.Paso11_OptionA;
            if (!answer(1).value())
                click(answer(1));
            (step == 7 ? w.Paso07_Option01 : step == 8 ? w.Paso08_Option01 : step == 10 ? w.Paso10_Option01 : w.Paso11_Option01)(3).setValue(1);
            chooserAccepted(step, 0, 3);
            break;
        }
        case 13:
            w.Paso13_Option01(2).setValue(1);
            chooserAccepted(13, 0, 2);
            break;
        case 14:
            w.Paso14_Option01(0).setValue(1);
            chooserAccepted(14, 0, 1);
            break;
        default: break; // 15 and 17b need nothing
        }
        wizard::ControlDePaso(*ctx, step);
    }

    // Next from step 0 to the report, completing each page; the pages seen on the way.
    QStringList forward(int type, bool roof)
    {
        leaveCover();
        QStringList seen{onScreen()};
        for (int guard = 0; guard < 40 && onScreen() != u"19"_s; ++guard) {
            if (!onScreen().endsWith(u'i'))
                complete(type, roof);
            const QString here = onScreen();
            // The intros of steps 2 and 17b tell the user how to fill the page, and so do the
            // element pages entered without answers.
            const wizard::SkipFlags *flags = wizard::skipFlags(f(), type);
            const int target = wizard::nextStep(type, wizard::stepOnScreen(f()), *flags);
            if (here == u"2i"_s || here == u"18i"_s || (!here.endsWith(u'i') && target >= 3 && target <= 5))
                modal.reply(u"ok"_s);
            if (!here.endsWith(u'i'))
                replyOnCoverings(target);
            EXPECT_TRUE(f().PasoSiguiente.enabled()) << "Next disabled on " << here.toStdString();
            wizard::PasoSiguiente_Click(*ctx);
            EXPECT_EQ(modal.pending(), 0) << "from " << here.toStdString();
            const QString now = onScreen();
            seen << now;
        }
        return seen;
    }

    // The walls above are chosen without the values the chooser gives them, so the coverings
    // page finds no combination in the tables for them and says so.
    void replyOnCoverings(int target)
    {
        if (target == 15)
            modal.reply(u"ok"_s);
    }

    QStringList backward(int type)
    {
        QStringList seen{onScreen()};
        for (int guard = 0; guard < 40 && onScreen() != u"0"_s; ++guard) {
            replyOnCoverings(wizard::previousStep(type, wizard::stepOnScreen(f()), *wizard::skipFlags(f(), type)));
            wizard::PasoAnterior_Click(*ctx);
            seen << onScreen();
        }
        return seen;
    }
};

TEST(NavigationTargets, NextAndPreviousFollowTheSkipFlags)
{
    wizard::SkipFlags none{};
    wizard::SkipFlags set{};
    set.fill(true);
    struct Case
    {
        int type, from;
        bool flags;
        int next, previous;
    };
    const Case cases[] = {
        {0, 8, false, 9, 7},   {0, 8, true, 13, 7},  {0, 11, true, 13, 10}, {0, 13, true, 14, 8}, {0, 13, false, 14, 12},
        {0, 15, true, 18, 14}, {0, 20, true, 19, 15}, {1, 7, true, 13, 6},   {1, 10, true, 13, 7},
        {1, 13, true, 14, 7},   {2, 6, true, 13, 5},   {2, 14, true, 18, 13}, {2, 20, true, 19, 14},
        {3, 3, true, 5, 2},    {3, 5, false, 6, 4},  {3, 5, true, 6, 3},    {3, 13, true, 14, 6},
        {-1, 4, false, 5, 3},  {-1, 20, false, 19, 15}, {0, 19, true, 19, 18},
    };
    for (const Case &c : cases) {
        const wizard::SkipFlags &flags = c.flags ? set : none;
        EXPECT_EQ(wizard::nextStep(c.type, c.from, flags), c.next) << c.type << " from " << c.from;
        EXPECT_EQ(wizard::previousStep(c.type, c.from, flags), c.previous) << c.type << " from " << c.from;
    }
}

TEST_F(Navigation, EachBuildingTypeWalksItsSequenceAndBack)
{
    struct Case
    {
        int type;
        bool roof;
        const char16_t *forward;
    };
    const Case cases[] = {
        {0, true, u"0 1 2i 2 3 4 5 6 7i 7 8 10 11 13 14i 14 15 18i 18 19"},
        {0, false, u"0 1 2i 2 3 4 5 6 7i 7 8 13 14i 14 15 18i 18 19"},
        {1, true, u"0 1 2i 2 3 4 5 6 7i 7 10 13 14i 14 15 18i 18 19"},
        {1, false, u"0 1 2i 2 3 4 5 6 7i 7 13 14i 14 15 18i 18 19"},
        {2, true, u"0 1 2i 2 3 4 5 6 7i 7 10 13 14i 14 18i 18 19"},
        {2, false, u"0 1 2i 2 3 4 5 6 7i 7 13 14i 14 18i 18 19"},
        {3, true, u"0 1 2i 2 3 5 6 13 14i 14 18i 18 19"},
        {3, false, u"0 1 2i 2 3 5 6 13 14i 14 18i 18 19"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.roof ? " with" : " without") << " a roof value");
        TearDown();
        SetUp();
        const QStringList seen = forward(c.type, c.roof);
        EXPECT_EQ(seen.join(u' '), QString::fromUtf16(c.forward));
        EXPECT_EQ(f().RA_Cub_Desf < 10000, c.roof);
        QStringList back = QString::fromUtf16(c.forward).split(u' ');
        back.removeIf([](const QString &s) { return s.endsWith(u'i'); });
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(backward(c.type).join(u' '), back.join(u' '));
        // Previous on step 0 shows the project-data form and stays on step 0.
        wizard::PasoAnterior_Click(*ctx);
        EXPECT_TRUE(f().Fr_Datos.visible());
        EXPECT_EQ(f().PasoActual, 0);
        EXPECT_EQ(modal.pending(), 0);
    }
}

TEST_F(Navigation, TheCoverPagesLeadToTheProjectDataAndBack)
{
    EXPECT_EQ(f().ImagenPortada, 0);
    for (int picture = 1; picture <= 3; ++picture) {
        click(f().PasoSiguiente);
        EXPECT_EQ(f().ImagenPortada, picture);
        EXPECT_TRUE(f().DatosPort_Picture01.visible());
    }
    click(f().PasoSiguiente); // the last picture gives way to the project data
    EXPECT_FALSE(f().DatosPort_Picture01.visible());
    EXPECT_TRUE(f().Fr_Datos.visible());
    click(f().PasoAnterior); // back to the last picture
    EXPECT_TRUE(f().DatosPort_Picture01.visible());
    EXPECT_EQ(f().ImagenPortada, 3);
    click(f().PasoAnterior);
    click(f().PasoAnterior);
    EXPECT_EQ(f().ImagenPortada, 1);
    click(f().PasoAnterior);
    EXPECT_EQ(f().ImagenPortada, 0);
    EXPECT_FALSE(f().PasoAnterior.enabled());

    // Leaving the project data checks step 0, which is the current step from then on.
    f().PasoActual = 20; // as the start-up leaves it
    leaveCover();
    EXPECT_EQ(f().PasoActual, 0);
    EXPECT_TRUE(f().FramePaso(0).visible());
    EXPECT_FALSE(f().PasoSiguiente.enabled());
}

// Handlers run by a cascade of resets leave other steps in PasoActual; Next and Previous move
// from the page on screen all the same.
TEST_F(Navigation, NextMovesFromThePageOnScreen)
{
    leaveCover();
    answerOutdoorNoise();
    click(f().PasoSiguiente);
    click(f().Paso01_Option01(3)); // detached house: its step-17b reset answers "Si" in code
    click(f().PasoSiguiente);
    modal.reply(u"ok"_s);
    wizard::PasoSiguiente_Click(*ctx); // dismisses the intro
    ASSERT_TRUE(f().FramePaso(2).visible());
    click(f().Paso02_OptionA(1));
    f().Paso02_FC04(1).setValue(1);
    f().Paso02_Text02(1).setText(u"33"_s);
    chooserAccepted(2, 1, 4);
    f().PasoActual = 20; // left by some handler
    wizard::ControlDePaso(*ctx, 2);
    ASSERT_TRUE(f().PasoSiguiente.enabled());
    modal.reply(u"ok"_s); // the roofs' notice
    click(f().PasoSiguiente);
    EXPECT_TRUE(f().FramePaso(3).visible());
    EXPECT_EQ(f().PasoActual, 3);
    f().PasoActual = 20;
    click(f().PasoAnterior);
    EXPECT_TRUE(f().FramePaso(2).visible());
    EXPECT_EQ(f().PasoActual, 2);
}

// The target's menu entry may be selected already (a page was shown without its entry, as the
// facade requirement notice does for step 0); selecting it again runs nothing, so the step is
// entered all the same.
TEST_F(Navigation, NextEntersATargetWhoseEntryIsSelected)
{
    leaveCover();
    answerOutdoorNoise();
    f().Menu_Pasos(1).setValue(true); // step 1 entered through its entry
    f().FramePaso.forEach([](int i, ui::Frame &page) { page.setVisible(i == 0); });
    f().PasoActual = 0;
    wizard::ControlDePaso(*ctx, 0);
    f().Paso04_Picture_Ados.setVisible(true);
    click(f().PasoSiguiente);
    EXPECT_TRUE(f().FramePaso(1).visible());
    EXPECT_FALSE(f().FramePaso(0).visible());
    EXPECT_EQ(f().PasoActual, 1);
    EXPECT_FALSE(f().Paso04_Picture_Ados.visible()); // the entry ran
    // Previous the same way.
    f().Menu_Pasos(0).setValue(true);
    f().FramePaso.forEach([](int i, ui::Frame &page) { page.setVisible(i == 1); });
    f().PasoActual = 1;
    f().Paso04_Picture_Ados.setVisible(true);
    click(f().PasoAnterior);
    EXPECT_TRUE(f().FramePaso(0).visible());
    EXPECT_EQ(f().PasoActual, 0);
    EXPECT_FALSE(f().Paso04_Picture_Ados.visible());
}

} // namespace
