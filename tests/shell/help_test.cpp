// The help picture window and the main window's help buttons.

#include "shelltest.h"

#include "chooser/form3.h"
#include "layout/layout.h"
#include "shell/form1.h"
#include "shell/form2.h"
#include "shell/noticewindow.h"
#include "shell/shell.h"

#include <QApplication>

#include <functional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

class Help : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (HasFatalFailure())
            return;
        writePicture(u"Imagenes/Ventanas.jpg"_s, qRgb(80, 0, 0));
        writePicture(u"Imagenes/Suelosytechos.jpg"_s, qRgb(90, 0, 0));
        writePicture(u"Imagenes/GLOSARIO.jpg"_s, qRgb(70, 0, 0));
        writePicture(u"Imagenes/TUTORIAL.jpg"_s, qRgb(100, 0, 0));
        ASSERT_TRUE(start());
    }

    shell::Form1 &f() { return *ctx->form1; }
    shell::Form2 &help() { return *ctx->form2; }

    void onStep(int frame)
    {
        f().FramePaso.forEach([frame](int i, ui::Frame &page) { page.setVisible(i == frame); });
    }

    // The step view shows a help button where the user clicks it; here it is simply shown, alone,
    // past the covers and the project-data form that lie over the pages.
    void showOnly(int i)
    {
        f().Fr_Datos.setVisible(false);
        f().Ayuda_Picture1.forEach([i](int k, ui::PictureBox &button) { button.setVisible(k == i); });
    }

    // Clicks help button i; the help window shows, work inspects it, and its accept button closes it.
    void openWith(int i, const std::function<void(shell::Form2 &)> &work)
    {
        modal.then([this, work](ui::Form &form) {
            ASSERT_EQ(&form, ctx->form2.get());
            work(help());
            EXPECT_TRUE(ui::user::click(help().fr2_Aceptar).isEmpty());
            EXPECT_FALSE(help().visible());
        });
        showOnly(i);
        EXPECT_EQ(ui::user::click(f().Ayuda_Picture1(i)).toStdString(), "");
        EXPECT_EQ(modal.pending(), 0);
    }
};

TEST_F(Help, EachButtonOpensItsPageByTheStepOnView)
{
    struct Case
    {
        int button, frame, page;
    };
    const Case cases[] = {
        {0, 2, 1}, {0, 18, 1}, {0, 15, 9}, {1, 2, 2}, {1, 3, 3}, {1, 7, 4},
        {1, 8, 5}, {1, 10, 4}, {1, 11, 5}, {3, 0, 10}, {4, 5, 7}, {6, 2, 8},
    };
    for (const Case &c : cases) {
        onStep(c.frame);
        int shown = -1;
        openWith(c.button, [&shown](shell::Form2 &w) { shown = w.Ayuda; });
        EXPECT_EQ(shown, c.page) << "button " << c.button << " on frame " << c.frame;
    }
    // With no listed step on view, the window opens on the page it had.
    onStep(13);
    int shown = -1;
    openWith(0, [&shown](shell::Form2 &w) { shown = w.Ayuda; });
    EXPECT_EQ(shown, 8); // the last page opened
    // The note panels and the second-level button open nothing.
    for (int i : {2, 5, 7, 8})
        shell::Ayuda_Picture1_Click(*ctx, i);
    EXPECT_EQ(modal.opened().size(), 13);
}

// Every step page with each of its controls shown, refreshed as the program refreshes it: each
// information icon the step view shows there opens its page, and no other icon shows.
TEST_F(Help, EveryIconTheStepViewShowsOpensItsPage)
{
    struct Case
    {
        int frame;
        int icon0, icon1, icon6; // the page each icon opens; 0 where it does not show
    };
    const Case cases[] = {
        {0, 0, 0, 0},  {1, 0, 0, 0},  {2, 1, 2, 8},  {3, 1, 3, 8},  {4, 1, 0, 0},
        {5, 1, 0, 0},  {6, 1, 0, 0},  {7, 1, 4, 0},  {8, 1, 5, 0},  {9, 0, 0, 0},
        {10, 1, 4, 0}, {11, 1, 5, 0}, {12, 0, 0, 0}, {13, 0, 0, 0}, {14, 0, 0, 0},
        {15, 9, 0, 0}, {16, 0, 0, 0}, {17, 0, 0, 0}, {18, 1, 0, 0}, {19, 0, 0, 0},
    };
    const std::function<void(ui::Control &)> showAll = [&showAll](ui::Control &c) {
        c.setVisible(true);
        for (ui::Control *child : c.children())
            showAll(*child);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.frame);
        f().Fr_Datos.setVisible(false);
        onStep(c.frame);
        showAll(f().FramePaso(c.frame));
        for (ui::PictureBox *intro : {&f().Paso02_Picture01, &f().Paso07_Picture01, &f().Paso14_Picture01, &f().Paso17b_Picture01})
            intro->setVisible(false);
        layout::VistaDePaso(*ctx);
        const std::pair<int, int> icons[] = {{0, c.icon0}, {1, c.icon1}, {6, c.icon6}};
        std::vector<std::pair<int, int>> shown;
        for (const auto &[icon, page] : icons) {
            EXPECT_EQ(f().Ayuda_Picture1(icon).visible(), page != 0) << "icon " << icon;
            if (f().Ayuda_Picture1(icon).visible())
                shown.emplace_back(icon, page);
        }
        for (const auto &[icon, page] : shown) {
            help().Ayuda = 0; // what a page without its case would keep
            int opened = -1;
            openWith(icon, [&opened](shell::Form2 &w) { opened = w.Ayuda; });
            EXPECT_EQ(opened, page) << "icon " << icon;
        }
    }
}

TEST_F(Help, ScrolledPagesTakeTheirRangeAndStartAtTheTop)
{
    onStep(2);
    openWith(6, [](shell::Form2 &w) {
        EXPECT_EQ(w.Ayuda, 8);
        const ui::VScrollBar &bar = w.Form2_VentanasVScroll;
        EXPECT_TRUE(bar.visible());
        EXPECT_EQ(bar.max(), 860);
        EXPECT_EQ(bar.smallChange(), 57);
        EXPECT_EQ(bar.largeChange(), 172);
        EXPECT_DOUBLE_EQ(bar.top(), 77);
        EXPECT_DOUBLE_EQ(bar.height(), 376);
        EXPECT_DOUBLE_EQ(bar.left() + bar.width(), w.width());
        EXPECT_DOUBLE_EQ(w.fr2_Aceptar.left(), 709);
        for (int i = 0; i <= 2; ++i)
            EXPECT_TRUE(w.Form2_PictureVentanas(i).visible());
        EXPECT_EQ(colourOf(w.Form2_PictureVentanas(1).picture()), qRgb(80, 0, 0));
        w.Form2_VentanasVScroll.userSetValue(500);
        EXPECT_DOUBLE_EQ(w.Form2_PictureVentanas(1).top(), -500);
        EXPECT_DOUBLE_EQ(w.Form2_PictureVentanas(0).top(), 0); // the title band stays
    });
    onStep(15);
    openWith(0, [](shell::Form2 &w) {
        EXPECT_EQ(w.Ayuda, 9);
        EXPECT_EQ(w.Form2_VentanasVScroll.max(), 1830);
        EXPECT_EQ(w.Form2_VentanasVScroll.smallChange(), 122);
        EXPECT_EQ(w.Form2_VentanasVScroll.largeChange(), 366);
        EXPECT_EQ(w.Form2_VentanasVScroll.value(), 0);
        EXPECT_DOUBLE_EQ(w.Form2_PictureVentanas(1).top(), 0);
        EXPECT_EQ(colourOf(w.Form2_PictureVentanas(0).picture()), qRgb(90, 0, 0));
    });
}

TEST_F(Help, BackgroundPagesHideTheScrolledPartsAndKeepAMissingPicture)
{
    openWith(4, [](shell::Form2 &w) {
        EXPECT_EQ(w.Ayuda, 7);
        EXPECT_EQ(colourOf(w.picture()), qRgb(70, 0, 0));
        EXPECT_FALSE(w.Form2_VentanasVScroll.visible());
        for (int i = 0; i <= 2; ++i)
            EXPECT_FALSE(w.Form2_PictureVentanas(i).visible());
        EXPECT_DOUBLE_EQ(w.fr2_Aceptar.left(), 722);
    });
    onStep(2);
    openWith(1, [](shell::Form2 &w) {
        EXPECT_EQ(w.Ayuda, 2); // no picture for this page: the last one stays
        EXPECT_EQ(colourOf(w.picture()), qRgb(70, 0, 0));
    });
}

TEST_F(Help, APageOutOfRangeShowsTheLastBackgroundAndTheAcceptButton)
{
    for (int page : {0, 11, -1}) {
        modal.then([this](ui::Form &) {
            EXPECT_FALSE(help().Form2_VentanasVScroll.visible());
            for (int i = 0; i <= 2; ++i)
                EXPECT_FALSE(help().Form2_PictureVentanas(i).visible());
            EXPECT_DOUBLE_EQ(help().fr2_Aceptar.left(), 722);
            ui::user::click(help().fr2_Aceptar);
        });
        help().Ayuda = page;
        help().showModal();
        EXPECT_TRUE(help().picture().isNull()) << "page " << page; // nothing shown before
    }
    // After the glossary, the glossary stays behind an unknown page.
    openWith(4, [](shell::Form2 &) {});
    modal.then([this](ui::Form &) { ui::user::click(help().fr2_Aceptar); });
    help().Ayuda = 0;
    help().showModal();
    EXPECT_EQ(colourOf(help().picture()), qRgb(70, 0, 0));
}

TEST_F(Help, CoversTheMainWindowBelowItsCaption)
{
    f().move(40, 30, f().width(), f().height());
    openWith(4, [this](shell::Form2 &w) {
        EXPECT_DOUBLE_EQ(w.left(), f().left() + 3);
        EXPECT_DOUBLE_EQ(w.top(), f().top() + 23);
        EXPECT_DOUBLE_EQ(w.width(), f().width() - 6);
        EXPECT_DOUBLE_EQ(w.height(), f().height() - 26);
    });
}

TEST_F(Help, OnlyTheTutorialPageOpensTheFirmsSite)
{
    openWith(3, [](shell::Form2 &w) { w.userClick(); });
    EXPECT_EQ(opened, QStringList{QString::fromUtf16(shell::firmSite)});
    opened.clear();
    openWith(4, [](shell::Form2 &w) { w.userClick(); });
    EXPECT_TRUE(opened.isEmpty());
}

// With no browser the tutorial page's click says so over the help window, which stays open.
TEST_F(Help, TheTutorialPageTellsWhenNothingOpensTheFirmsSite)
{
    desktop::setOpenHook([this](const QString &what) {
        opened << what;
        return false;
    });
    QString told;
    openWith(3, [this, &told](shell::Form2 &w) {
        modal.then([&told](ui::Form &form) {
            told = static_cast<shell::Form4 &>(form).Avisos_Texto;
            form.applyReply(u"ok"_s);
        });
        w.userClick();
        EXPECT_TRUE(w.visible());
    });
    EXPECT_EQ(opened, QStringList{QString::fromUtf16(shell::firmSite)});
    EXPECT_EQ(told, u"La dirección es:\r\n%1\r\nNo hay ningún programa que la abra; ábrala con un navegador web."_s.arg(
                        QString::fromUtf16(shell::firmSite)));
}

TEST_F(Help, OnlyTheAcceptButtonClosesIt)
{
    openWith(4, [](shell::Form2 &w) {
        ui::user::close(w); // the keyboard's close command
        EXPECT_TRUE(w.visible());
        EXPECT_FALSE(w.widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    });
    // The main window keeps its close box.
    EXPECT_TRUE(f().widget()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

// Esc closes it as its accept button does, and so does Enter on that focused button.
TEST_F(Help, EscOrEnterClosesItAsItsAcceptButton)
{
    const std::pair<Qt::Key, const char *> keys[] = {{Qt::Key_Escape, "esc"}, {Qt::Key_Return, "enter"}};
    for (const auto &[key, what] : keys) {
        SCOPED_TRACE(what);
        help().NumPaso = 13;
        ctx->form3->Form3_Paso = 0;
        // The user works in the main window when the help opens.
        ASSERT_TRUE(bringForward(f()));
        modal.then([this, key](ui::Form &form) {
            ASSERT_TRUE(bringForward(form));
            EXPECT_EQ(QApplication::focusWidget(), help().fr2_Aceptar.widget());
            pressKeys(form, {key});
            EXPECT_FALSE(help().visible());
        });
        showOnly(4);
        EXPECT_TRUE(ui::user::click(f().Ayuda_Picture1(4)).isEmpty());
        EXPECT_EQ(ctx->form3->Form3_Paso, 13);
        help().hide();
    }
}

TEST_F(Help, AcceptRestoresTheChoosersPage)
{
    help().NumPaso = 13;
    openWith(4, [](shell::Form2 &) {});
    EXPECT_EQ(ctx->form3->Form3_Paso, 13);
    // Page 6 (linings of step 17b) always returns to the chooser's step-17b page.
    modal.then([this](ui::Form &) { ui::user::click(help().fr2_Aceptar); });
    help().Ayuda = 6;
    help().NumPaso = 14;
    help().showModal();
    EXPECT_EQ(ctx->form3->Form3_Paso, 20);
}

} // namespace
