#pragma once

// A started program on a program folder of the test's own, holding a copy of the sample
// database. Modal windows are answered by the script; beeps are counted, not sounded.
// Header-only: the steps tests include it too.

#include "databasefile.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/controls.h"
#include "platform/ui/useractions.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        using namespace Qt::Literals::StringLiterals;
        ASSERT_TRUE(m_dir.isValid());
        const QString programDir = qEnvironmentVariable("ARCILEX_PROGRAM_DIR");
        ASSERT_FALSE(programDir.isEmpty());
        QFile::remove(QDir(m_dir.path()).filePath(u"BaseDatos.sqlite"_s));
        ASSERT_TRUE(QFile::copy(QDir(programDir).filePath(u"BaseDatos.sqlite"_s), QDir(m_dir.path()).filePath(u"BaseDatos.sqlite"_s)));
        ASSERT_NO_FATAL_FAILURE(addEmptyPictureFolder(m_dir.path()));
        desktop::setProgramFolder(m_dir.path());
        desktop::setBeepHook([] {});
        desktop::resetBeepCount();
        desktop::setOpenHook([](const QString &) { return true; });
        ctx = std::make_unique<AppContext>();
        ASSERT_TRUE(shell::startUp(*ctx));
    }

    void TearDown() override
    {
        ctx.reset();
        desktop::setProgramFolder({});
        desktop::setBeepHook({});
        desktop::setOpenHook({});
        desktop::resetBeepCount();
        EXPECT_TRUE(modal.unexpected().isEmpty()) << modal.unexpected().join(QStringLiteral(", ")).toStdString();
    }

    shell::Form1 &f() { return *ctx->form1; }
    QString folder() const { return m_dir.path(); }

    // A user click, type, pick or tab change that must reach its control.
    void click(ui::Control &c) { ASSERT_EQ(ui::user::click(c).toStdString(), ""); }
    void type(ui::Control &c, const QString &text) { ASSERT_EQ(ui::user::type(c, text).toStdString(), ""); }
    void key(ui::Control &c, int code) { ASSERT_EQ(ui::user::key(c, code).toStdString(), ""); }
    void pick(ui::Control &c, int item) { ASSERT_EQ(ui::user::pick(c, item).toStdString(), ""); }
    void selectTab(ui::Control &c, int tab) { ASSERT_EQ(ui::user::selectTab(c, tab).toStdString(), ""); }
    // Moves the scroll bar down, as a user does, until the control below the frame's edge shows.
    void scrollTo(ui::VScrollBar &bar, ui::Control &c)
    {
        for (int v = bar.value(); !ui::user::reachable(c).isEmpty() && v <= bar.max(); v += 150)
            ASSERT_EQ(ui::user::scroll(bar, v).toStdString(), "");
    }

    // From the cover through the project-data form onto step 0.
    void leaveCover()
    {
        for (int i = 0; i < 5 && f().Fr_Datos.visible(); ++i)
            click(f().PasoSiguiente);
        ASSERT_FALSE(f().Fr_Datos.visible());
    }

    // Step 0 answered as a user does: Ld 65 typed, no aircraft zone.
    void answerOutdoorNoise()
    {
        click(f().Paso00_Option01(0));
        type(f().Paso00_Text01, QStringLiteral("65"));
        click(f().Paso00_Option02(1));
    }

    // What the chooser's accept leaves for the page of step paso (20 for step 17b) and tab built
    // for a type: the type remembered and accepted; 0 for a page built for none.
    void chooserAccepted(int paso, int tab, int type)
    {
        ProjectState &s = ctx->state;
        const std::size_t t = std::size_t(tab);
        switch (paso) {
        case 2: s.Paso02_FC_Familia[t] = type; break;
        case 3: s.Paso03_QB_Familia[t] = type; break;
        case 4: s.Paso04_ME_Familia[t] = type; break;
        case 5: s.Paso05_MT_Familia[t] = type; break;
        case 6: s.Paso06_ST_Familia[t] = type; break;
        case 13: s.Paso13_PV_Familia = type; break;
        case 14: s.Paso14_PH_Familia = type; break;
        case 20: s.Paso17b_Familia[t] = type; break;
        default: s.separatingWall(paso).PV_Familia = type; break;
        }
        const bool tabs = (paso >= 2 && paso <= 6) || paso == 20;
        s.acceptedType[std::size_t(paso)][tabs ? t : 0] = type;
    }

    QTemporaryDir m_dir;
    ui::user::ModalScript modal;
    std::unique_ptr<AppContext> ctx;
};
