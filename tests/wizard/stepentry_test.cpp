// Entering a step through the step menu: the frame and current step, the notices of the element
// pages, the queries run on entry, and the menu's hover texts.

#include "apptest.h"

#include "shell/noticewindow.h"
#include "wizard/wizard.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class StepEntry : public AppTest
{
protected:
    QList<int> visibleFrames()
    {
        QList<int> out;
        f().FramePaso.forEach([&out](int i, ui::Frame &page) {
            if (page.visible())
                out << i;
        });
        return out;
    }
};

TEST_F(StepEntry, EntryShowsOneFrameAndRecordsTheStep)
{
    leaveCover();
    for (int index : {0, 1, 2, 6, 7, 13, 14, 15, 19}) {
        wizard::Menu_Pasos_Click(*ctx, index);
        EXPECT_EQ(visibleFrames(), QList<int>{index});
        EXPECT_EQ(f().PasoActual, index);
    }
    // Step 17b: frame 18, but the current step and the check are 20. Its untouched tabs make it
    // complete once the intro is gone; a check of 18 would complete nothing.
    f().Paso17b_Picture01.setVisible(false);
    f().Menu_Pasos(19).setEnabled(false);
    wizard::Menu_Pasos_Click(*ctx, 18);
    EXPECT_EQ(visibleFrames(), QList<int>{18});
    EXPECT_EQ(f().PasoActual, 20);
    EXPECT_TRUE(f().Menu_Pasos(19).enabled());
    EXPECT_TRUE(f().PasoSiguiente.enabled());
}

TEST_F(StepEntry, ElementPagesAskForOneTabPerKindWhileUnanswered)
{
    leaveCover();
    struct Case
    {
        int index;
        const char16_t *notice;
    };
    const Case cases[] = {
        {3, u"Si usted tiene varias cubiertas diferentes cumplimente una pestaña por cada tipo de cubierta"},
        {4, u"Si usted tiene varias medianerías diferentes cumplimente una pestaña por cada tipo de medianería"},
        {5, u"Si usted tiene varios muros en contacto con el terreno diferentes cumplimente una pestaña por cada tipo de muro"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        wizard::ResetPaso(*ctx, c.index);
        // Every entry while no tab has an answer.
        for (int entry = 0; entry < 2; ++entry) {
            modal.reply(u"ok"_s);
            wizard::Menu_Pasos_Click(*ctx, c.index);
            EXPECT_EQ(modal.pending(), 0);
            ASSERT_TRUE(ctx->form4);
            EXPECT_EQ(ctx->form4->Avisos_Texto, QString::fromUtf16(c.notice));
            EXPECT_EQ(visibleFrames(), QList<int>{c.index}); // entered whatever the notice
        }
    }
    // One answer on the last tab, "Si" or "No", and the notice is gone.
    const int opened = int(modal.opened().size());
    f().Paso03_Option05(5).setValue(true);
    f().Paso04_Option01(5).setValue(true);
    f().Paso05_Option02(5).setValue(true);
    for (int index : {3, 4, 5})
        wizard::Menu_Pasos_Click(*ctx, index);
    // The floors over outdoor air have no notice.
    wizard::ResetPaso(*ctx, 6);
    wizard::Menu_Pasos_Click(*ctx, 6);
    EXPECT_EQ(modal.opened().size(), opened);
}

// Steps 8 and 11 query their sections on entry only while no wall type was opened in the chooser.
TEST_F(StepEntry, WallSectionsAreQueriedUntilATypeWasOpened)
{
    leaveCover();
    struct Case
    {
        int index;
        ui::ControlArray<ui::ImageOption> &sections;
    };
    const Case cases[] = {{8, f().Paso08_Option01}, {11, f().Paso11_Option01}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        ctx->state.separatingWall(c.index).PV_Familia = 3;
        c.sections(3).setValue(1);
        wizard::Menu_Pasos_Click(*ctx, c.index);
        EXPECT_EQ(c.sections(3).value(), 1); // left as the user had it
        ctx->state.separatingWall(c.index).PV_Familia = 0;
        wizard::Menu_Pasos_Click(*ctx, c.index);
        EXPECT_NE(c.sections(3).value(), 1); // offered again by the query
    }
}

TEST_F(StepEntry, EveryEntryHidesThePartyWallNote)
{
    for (int index : {4, 6}) {
        f().Paso04_Picture_Ados.setVisible(true);
        if (index == 4)
            modal.reply(u"ok"_s);
        wizard::Menu_Pasos_Click(*ctx, index);
        EXPECT_FALSE(f().Paso04_Picture_Ados.visible()) << index;
    }
}

TEST_F(StepEntry, MenuHoverTexts)
{
    const std::pair<int, const char16_t *> cases[] = {
        {0, u"Ruido exterior"},
        {1, u"Tipo de edificio"},
        {2, u"FC\r\nFachadas del edificio"},
        {3, u"QB\r\nCubiertas del edificio"},
        {4, u"ME\r\nMedianerías del edificio"},
        {5, u"MT\r\nMuros en contacto con el terreno"},
        {6, u"SA\r\nSuelos en contacto con el aire exterior"},
        {7, u"PV\r\nSeparadora entre viviendas"},
        {8, u"PV\r\nSeparadora entre viviendas y zonas comunes"},
        {9, u"Paso 9"},
        {10, u"PV\r\nSeparadora entre viviendas bajo cubierta"},
        {11, u"PV\r\nSeparadora entre viviendas y zonas comunes bajo cubierta"},
        {12, u"Paso 12"},
        {13, u"PV\r\nTabiquería"},
        {14, u"PH\r\nForjados base sin recubrimiento"},
        {15, u"Recubrimientos de suelo y techo"},
        {16, u"Paso 16"},
        {17, u"Paso 17"},
        {18, u"Recintos de instalaciones o\r\nde actividad"},
        {19, u"Informe del DB HR\r\ne informe Calmuro"},
    };
    for (const auto &[index, text] : cases) {
        wizard::Menu_Pasos_MouseMove(*ctx, index);
        EXPECT_EQ(f().Texto_Flotante, QString::fromUtf16(text)) << index;
    }
    // The panel's lower left corner touches the entry's upper right corner.
    const ui::OptionButton &entry = f().Menu_Pasos(13);
    wizard::Menu_Pasos_MouseMove(*ctx, 13);
    EXPECT_NEAR(f().Flotante_X, f().FrameMenu.left() + entry.left() + entry.width(), 1.0 / 15);
    EXPECT_NEAR(f().Flotante_Y + f().ToolTip.height(), f().FrameMenu.top() + entry.top(), 1.0 / 15);
}

TEST_F(StepEntry, TheBannerTakesTheFocusFromAStepMenuEntryAndTabPassesTheMenuBy)
{
    leaveCover();
    f().widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f().widget()));
    QWidget *entry = f().Menu_Pasos(0).widget();
    QWidget *banner = f().Banner.widget();

    // A click leaves no focus (nor its rectangle) on the entry.
    QTest::mouseClick(entry, Qt::LeftButton, {}, entry->rect().center());
    EXPECT_EQ(QApplication::focusWidget(), banner);
    // The banner draws no focus mark of its own either, even where the keyboard moved the focus.
    banner->setFocus(Qt::TabFocusReason);
    banner->window()->setAttribute(Qt::WA_KeyboardFocusChange); // as after a Tab
    const QImage focused = banner->grab().toImage();
    banner->clearFocus();
    EXPECT_EQ(banner->grab().toImage(), focused);
    banner->setFocus();
    // Tab reaches no entry: going round the whole focus chain never lands on one.
    EXPECT_FALSE(entry->focusPolicy() & Qt::TabFocus);
    for (int i = 0; i < 300; ++i) {
        QWidget *from = QApplication::focusWidget();
        if (!from)
            break;
        QTest::keyClick(from, Qt::Key_Tab);
        bool onMenu = false;
        f().Menu_Pasos.forEach([&onMenu](int, ui::OptionButton &e) { onMenu |= e.widget()->hasFocus(); });
        ASSERT_FALSE(onMenu) << "after " << i + 1 << " tabs";
    }
    // With the banner hidden nothing takes the focus away.
    f().Banner.setVisible(false);
    entry->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(entry->hasFocus());
    f().Banner.setVisible(true);
}

TEST_F(StepEntry, AHoverTextOfThePageLeftDoesNotStayOverTheNextPage)
{
    leaveCover();
    wizard::Menu_Pasos_Click(*ctx, 1);
    f().Paso01_Option01(0).userMouseMove(5, 5);
    ASSERT_FALSE(f().Texto_Flotante.isEmpty());
    click(f().Paso01_Option01(0));
    f().Paso01_Option01(0).userMouseMove(5, 5);
    click(f().PasoSiguiente);
    EXPECT_EQ(f().PasoActual, 2);
    EXPECT_TRUE(f().Texto_Flotante.isEmpty());
    // Nor does one set again while the intro picture covers the page, once the pointer is over it.
    f().Texto_Flotante = u"Edificio en altura."_s;
    f().Paso02_Picture01.userMouseMove(10, 10);
    EXPECT_TRUE(f().Texto_Flotante.isEmpty());
}

} // namespace
