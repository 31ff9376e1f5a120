// The chooser's activation and page dispatch, the return from the help window, the step the
// second-level button re-checks, the installation-room pages and the close box.

#include "choosertest.h"

#include "chooser/pages.h"
#include "chooser/partitionpages.h"
#include "platform/desktop/desktop.h"
#include "platform/fonts/fonts.h"
#include "shell/form2.h"
#include "shell/noticewindow.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens the chooser on a started program with open(step, tab, type, body) and makes its checks
// inside the body, while the window is up. The value open returns is the step re-checked
// afterwards, or -1 for none. Answers to windows that open on top are queued in modal before the
// action that opens them. Several tests open the chooser repeatedly, and the later openings rely
// on what the earlier ones left in the context, so their order matters.
class Activation : public ChooserTest
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a program that
    // did not start.
    void SetUp() override
    {
        ChooserTest::SetUp();
        changeDatabase(envelopeFixture());
        servedAfterStart = envelopeRowsWithoutCode();
        ASSERT_TRUE(start());
        buildingType(0);
        // Gives facade tabs 1 to 10 the same requirement; index 0 is left as it was.
        for (int t = 1; t <= 10; ++t)
            ctx->req.Paso02_RA_Minimo[std::size_t(t)] = 45;
    }

    // Returns the whole list, so one comparison checks both that the right page shows and that no
    // other does.
    QList<int> visiblePages()
    {
        QList<int> out;
        f().Frame_Pasos.forEach([&out](int i, ui::Frame &page) {
            if (page.visible())
                out << i;
        });
        return out;
    }

    // Writes a one-colour picture at the place the program looks for it. The data is PNG whatever
    // the file's extension: PNG loses nothing, so the exact colour can be read back.
    void writePicture(const QString &relative, QRgb colour)
    {
        const QString path = desktop::programPath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "PNG"));
    }
    // 0 cannot be mistaken for a colour under test, since qRgb sets the alpha byte and so never
    // returns 0.
    static QRgb colourOf(const ui::PictureBox &box)
    {
        return box.picture().isNull() ? 0 : box.picture().image().pixel(0, 0);
    }
};

// The first three openings form a chain on facade tab 3: type 5 is new, then type 5 again, then
// type 8.
TEST_F(Activation, TheSameTypeKeepsThePageAndANewTypeRebuildsIt)
{
    ctx->req.Paso06_D2m_nT_Atr = 30; // the floor's requirement, as the facades give it
    // Repeated before each opening, so that disabledSteps lists only what that opening cleared.
    enableAllSteps();
    open(2, 3, 5, [this] {
        EXPECT_EQ(visiblePages(), QList<int>{0});
        EXPECT_TRUE(f().Frame_Paso02_FC(3).visible());
        EXPECT_FALSE(f().Frame_Paso02_FC(1).visible());
        EXPECT_EQ(f().Banner_Label1.caption(), main().TitPaso(2).caption());
        EXPECT_EQ(ctx->state.Paso02_FC_Familia[3], 5);
        EXPECT_FALSE(f().fr3_Aceptar.enabled());
        // A new facade type clears everything after step 2; the facade step itself stays enabled.
        EXPECT_EQ(disabledSteps(), (QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
        // Leaves a selection behind for the second opening to keep and the third to lose.
        pick(f().Paso02_FC_Combo01(3), u"LP(11,5-13)"_s);
    });

    enableAllSteps();
    // The same type again: the selection is still there, accept is enabled at once and no step is
    // cleared.
    open(2, 3, 5, [this] {
        EXPECT_EQ(f().Paso02_FC_Combo01(3).text(), u"LP(11,5-13)"_s);
        EXPECT_TRUE(f().fr3_Aceptar.enabled());
        EXPECT_EQ(disabledSteps(), QList<int>{});
    });

    enableAllSteps();
    // Another type on the same tab: the page is rebuilt empty and the later steps are cleared
    // again.
    open(2, 3, 8, [this] {
        EXPECT_EQ(f().Paso02_FC_Combo01(3).text(), QString());
        EXPECT_EQ(f().Paso02_FC_Label05(3).caption(), u"FC08"_s);
        EXPECT_FALSE(f().fr3_Aceptar.enabled());
        EXPECT_EQ(disabledSteps().first(), 3);
    });

    // A new roof type clears from step 4; the floor page clears nothing.
    enableAllSteps();
    open(3, 1, 1, [this] { EXPECT_EQ(disabledSteps().first(), 4); });
    enableAllSteps();
    open(6, 1, 1, [this] {
        EXPECT_EQ(visiblePages(), QList<int>{6});
        EXPECT_EQ(disabledSteps(), QList<int>{});
        EXPECT_EQ(ctx->state.Paso06_ST_Familia[1], 1);
    });
}

TEST_F(Activation, TheStepReCheckedIsTheOneServed)
{
    ctx->req.Paso06_D2m_nT_Atr = 30;
    EXPECT_EQ(open(2, 1, 5), 2);
    EXPECT_EQ(f().Form3_Paso, 0); // cleared when the chooser lost the activation
    EXPECT_EQ(open(6, 1, 1), 6);
    // Page 21 belongs to step 17b, whose completeness check goes by the number 20.
    EXPECT_EQ(open(21, 1, 4), 20);
    // A step that has no chooser page shows none, and nothing is re-checked on closing.
    EXPECT_EQ(open(9, 0, 1, [this] { EXPECT_EQ(visiblePages(), QList<int>{}); }), -1);
    EXPECT_EQ(open(0, 0, 0, [this] { EXPECT_EQ(visiblePages(), QList<int>{}); }), -1);
}

TEST_F(Activation, TheReturnFromTheHelpWindowKeepsThePage)
{
    open(2, 1, 5, [this] {
        pick(f().Paso02_FC_Combo01(1), u"LP(11,5-13)"_s);
        // Queued before the click, because the help window opens and is answered within it. In
        // between Form3_Paso is 0, so the value 2 checked afterwards was put back on the return.
        modal.then([this](ui::Form &help) {
            EXPECT_EQ(help.name(), u"Form2"_s);
            EXPECT_EQ(f().Form3_Paso, 0); // the chooser lost the activation
            click(ctx->form2->fr2_Aceptar);
        });
        click(f().DatosPort_Image01(0));
        EXPECT_EQ(ctx->form2->Ayuda, 7);
        EXPECT_EQ(ctx->form2->NumPaso, 2);
        EXPECT_EQ(f().Form3_Paso, 2);
        EXPECT_EQ(visiblePages(), QList<int>{0});
        EXPECT_EQ(f().Paso02_FC_Combo01(1).text(), u"LP(11,5-13)"_s);
        EXPECT_TRUE(f().Paso02_FC_Combo02(1).enabled());
        EXPECT_TRUE(f().NoBorrarP17b);

        // Queued anew for the second icon, which opens another help topic from the same page.
        modal.then([this](ui::Form &) { click(ctx->form2->fr2_Aceptar); });
        click(f().DatosPort_Image01(1));
        EXPECT_EQ(ctx->form2->Ayuda, 10);
        EXPECT_EQ(f().Form3_Paso, 2);
    });
}

TEST_F(Activation, TheHelpIconOfTheInstallationRoomPageReturnsToPage20)
{
    // A room whose page has covering combinations to offer (a slab chosen, the facade answered).
    ctx->state.Paso14_PH_temp = u"lho"_s;
    main().Paso17b_Option03(1).setValue(true);
    open(20, 1, 1, [this] {
        modal.then([this](ui::Form &) { click(ctx->form2->fr2_Aceptar); });
        chooser::Paso17b_LevelClick(*ctx, 1, 1); // a level chosen: the covering panel and its help icon show
        click(f().Ayuda_Picture1(0));
        EXPECT_EQ(ctx->form2->Ayuda, 6);
        EXPECT_EQ(f().Form3_Paso, 20);
        // Page 20 is drawn by frame 12 and page 21 by frame 13.
        EXPECT_EQ(visiblePages(), QList<int>{12});
        // Returning from help sets this flag, and it stays set until accept clears it.
        EXPECT_TRUE(f().NoBorrarP17b);
        // Called directly because the button itself is still disabled in this set-up.
        chooser::fr3_Aceptar_Click(*ctx); // the wall page, not built here, would enable it
        EXPECT_FALSE(f().NoBorrarP17b);
        EXPECT_FALSE(f().visible());
    });
}

// Kind 6 needs both a roof and the answer that the room lies under it; only then is the roof
// element taken over. The first row answers yes but has no roof (10000), so it gets kind 7 and an
// empty element, just like the row with a roof that answers no.
TEST_F(Activation, InstallationRoomSetUp)
{
    struct Case
    {
        int roof;
        bool underRoof;
        int kind;
        QString table, element;
    };
    const Case cases[] = {
        {10000, true, 7, u"RI_PL_Hori"_s, QString()},
        {50, true, 6, u"RI_BC_Hori"_s, u"TC41"_s},
        {50, false, 7, u"RI_PL_Hori"_s, QString()},
    };
    ctx->state.Paso14_PH_temp = u"lho"_s;
    // Each row has a tab of its own, so what one row set up cannot pass for the result of the
    // next.
    int tab = 1;
    for (const Case &c : cases) {
        // This is the "No" answer, which goes with type 2 in the call to open below.
        main().Paso17b_Option04(tab).setValue(true);
        main().RA_Cub_Desf = c.roof;
        main().RA_Cub_Desf_Elem_constr = u"TC41"_s;
        (c.underRoof ? main().Paso17b_Option05(tab) : main().Paso17b_Option06(tab)).setValue(true);
        // Set to values a fresh page does not have, so that the checks after the opening show that
        // the set-up resets them.
        f().Frame_Paso17b_Opciones1(tab).setValue(1);
        f().Frame_Paso17b_A2(tab).setVisible(true);
        open(20, tab, 2, [this, tab] {
            EXPECT_EQ(visiblePages(), QList<int>{12});
            EXPECT_TRUE(f().Frame_Paso17b_A(tab).visible());
            EXPECT_EQ(f().Banner_Label1.caption(), main().TitPaso(19).caption());
        });
        EXPECT_EQ(ctx->state.Paso17b_Tipo_Hori[std::size_t(tab)], c.kind) << c.roof;
        EXPECT_EQ(ctx->state.Paso17b_Tabla_Hori[std::size_t(tab)], c.table) << c.roof;
        EXPECT_EQ(ctx->state.Paso17b_Elem_constr[std::size_t(tab)], c.element) << c.roof;
        EXPECT_EQ(f().Frame_Paso17b_Opciones1(tab).value(), 0);
        EXPECT_FALSE(f().Frame_Paso17b_A2(tab).visible());
        ++tab;
    }

    // The same answer again: nothing is set up anew, and accept is enabled at once.
    main().RA_Cub_Desf = 10000;
    open(20, 2, 2, [this] { EXPECT_TRUE(f().fr3_Aceptar.enabled()); });
    // Tab 2 got kind 6 from the second row. With the roof now at 10000 a new set-up would give 7,
    // so a 6 shows that none took place.
    EXPECT_EQ(ctx->state.Paso17b_Tipo_Hori[2], 6);
}

// Types 3, 4 and 5 each show one panel of their own: 0, 1 and 2.
TEST_F(Activation, SecondInstallationRoomPageShowsTheCoveringsOfTheConfiguration)
{
    // The four values differ, so a caption shows where it was read from: type 4 shows the 45 and
    // 12 of the diagonal search, type 3 the -4 of the vertical one, sign included.
    ctx->search.RI_Diag_ARA[2] = 45;
    ctx->search.RI_Diag_ALw[2] = 12;
    ctx->search.RI_Vert_ARA_Suelo[2] = 3;
    ctx->search.RI_Vert_ALw_Suelo[2] = -4;
    ctx->search.RI_Diag_Hallado[2] = true;
    ctx->search.RI_Vert_Hallado[2] = true;
    open(21, 2, 4, [this] {
        EXPECT_EQ(visiblePages(), QList<int>{13});
        EXPECT_TRUE(f().fr3_Aceptar.enabled());
        EXPECT_FALSE(f().Frame_Paso17b_BCD_Picture2(0).visible());
        EXPECT_TRUE(f().Frame_Paso17b_BCD_Picture2(1).visible());
        EXPECT_FALSE(f().Frame_Paso17b_BCD_Picture2(2).visible());
        EXPECT_EQ(f().Frame_Paso17b_BCD_Label01(4).caption(), u"Recubrimiento de suelo\r\nΔRA 45 dBA"_s);
        EXPECT_EQ(f().Frame_Paso17b_BCD_Label01(5).caption(), u"ΔLw 12 dB"_s);
    });
    open(21, 2, 3, [this] {
        EXPECT_TRUE(f().Frame_Paso17b_BCD_Picture2(0).visible());
        EXPECT_EQ(f().Frame_Paso17b_BCD_Label01(1).caption(), u"ΔLw -4 dB"_s);
    });
    // Values no row of the tab's search gave are none of the room's.
    ctx->search.RI_Diag_Hallado[2] = false;
    open(21, 2, 5, [this] {
        EXPECT_TRUE(f().Frame_Paso17b_BCD_Picture2(2).visible());
        EXPECT_EQ(f().Frame_Paso17b_BCD_Label01(6).caption(), u"Falso techo\r\nΔRA --- dBA"_s);
        // The 45 and 12 were not reset by the test; the cleared flag alone turns both captions
        // into dashes.
        EXPECT_EQ(f().Frame_Paso17b_BCD_Label01(7).caption(), u"ΔLw --- dB"_s);
    });
}

// Every file has its own colour, so the pixel read back tells which picture was loaded.
TEST_F(Activation, TypePictures)
{
    writePicture(u"Imagenes/bot/fachadas/pi/09.jpg"_s, qRgb(200, 0, 0));
    writePicture(u"Imagenes/bot/fachadas/pi/10.jpg"_s, qRgb(0, 0, 200));
    writePicture(u"Imagenes/bot/piv/pi/01-1.jpg"_s, qRgb(0, 100, 0));
    writePicture(u"Imagenes/bot/piv/pi/01-2.jpg"_s, qRgb(0, 0, 100));
    open(2, 1, 9, [this] {
        EXPECT_TRUE(f().Picture00.visible());
        EXPECT_EQ(colourOf(f().Picture00), qRgb(200, 0, 0));
    });
    open(2, 1, 10, [this] { EXPECT_EQ(colourOf(f().Picture00), qRgb(0, 0, 200)); });
    // A type without a picture keeps the one shown before.
    open(2, 1, 11, [this] {
        EXPECT_TRUE(f().Picture00.visible());
        EXPECT_EQ(colourOf(f().Picture00), qRgb(0, 0, 200));
    });

    struct Case
    {
        int building, type;
        QRgb colour;
    };
    // Building type 3 swaps the two partition pictures: type 1 shows 01-2 and type 2 shows 01-1,
    // the reverse of building type 0.
    for (const Case c : {Case{0, 1, qRgb(0, 100, 0)}, Case{0, 2, qRgb(0, 0, 100)}, Case{3, 1, qRgb(0, 0, 100)},
                         Case{3, 2, qRgb(0, 100, 0)}}) {
        buildingType(c.building);
        open(13, 0, c.type, [this, c] { EXPECT_EQ(colourOf(f().Picture00), c.colour) << c.building << " " << c.type; });
    }
}

TEST_F(Activation, TheCloseBoxAsksBeforeTheProgramEnds)
{
    const int checked = open(2, 1, 5, [this] {
        // Gives the page a selection, so that the check after the refused close can show that
        // nothing was lost.
        pick(f().Paso02_FC_Combo01(1), u"LP(11,5-13)"_s);
        // Esc does nothing.
        EXPECT_TRUE(ui::user::key(f().Paso02_FC_Combo02(1), ui::key::Escape).isEmpty());
        // The key is also sent through Qt, to the window and to a combo box, since either widget
        // could handle it by itself.
        QTest::keyClick(f().widget(), Qt::Key_Escape);
        QTest::keyClick(f().Paso02_FC_Combo02(1).widget(), Qt::Key_Escape);
        EXPECT_TRUE(f().visible());
        EXPECT_FALSE(modal.opened().contains(u"ExitQuestion"_s));

        // The answer must be waiting before the close, which does not return until the question is
        // answered.
        modal.reply(u"no"_s);
        EXPECT_TRUE(ui::user::close(f()).isEmpty());
        EXPECT_EQ(modal.opened().last(), u"ExitQuestion"_s);
        EXPECT_TRUE(f().visible());
        EXPECT_FALSE(ctx->programEnded);
        // After "no" the page is still being served: the step number, the page and the selection
        // are all as before.
        EXPECT_EQ(f().Form3_Paso, 2);
        EXPECT_EQ(visiblePages(), QList<int>{0});
        EXPECT_EQ(f().Paso02_FC_Combo01(1).text(), u"LP(11,5-13)"_s);

        modal.reply(u"yes"_s);
        EXPECT_TRUE(ui::user::close(f()).isEmpty());
        EXPECT_FALSE(f().visible());
    });
    EXPECT_TRUE(ctx->programEnded);
    // Once the program has ended, no step is re-checked.
    EXPECT_EQ(checked, -1);
}

// The glossary and tutorial buttons light up under the pointer and go back over the window.
TEST_F(Activation, GlossaryAndTutorialHoverPictures)
{
    writePicture(u"Imagenes/GLOSARIO_ON.gif"_s, qRgb(1, 0, 0));
    writePicture(u"Imagenes/TUTORIAL_ON.gif"_s, qRgb(2, 0, 0));
    writePicture(u"Imagenes/GLOSARIO_SELECC.gif"_s, qRgb(3, 0, 0));
    writePicture(u"Imagenes/TUTORIAL_SELECC.gif"_s, qRgb(4, 0, 0));
    // colourOf takes a PictureBox and these icons are Images, so the same reading is repeated
    // here, again with 0 for no picture.
    const auto colour = [](const ui::Image &image) {
        return image.picture().isNull() ? 0 : image.picture().image().pixel(0, 0);
    };
    open(2, 1, 5, [&] {
        ui::Image &glossary = f().DatosPort_Image01(0);
        ui::Image &tutorial = f().DatosPort_Image01(1);
        EXPECT_TRUE(ui::user::hover(glossary).isEmpty());
        EXPECT_EQ(colour(glossary), qRgb(1, 0, 0));
        EXPECT_TRUE(ui::user::hover(tutorial).isEmpty());
        EXPECT_EQ(colour(tutorial), qRgb(2, 0, 0));
        // Moving onto the bare window must restore both icons, including the glossary one, which
        // the pointer left earlier.
        EXPECT_TRUE(ui::user::hover(f(), 5, 5).isEmpty());
        EXPECT_EQ(colour(glossary), qRgb(3, 0, 0));
        EXPECT_EQ(colour(tutorial), qRgb(4, 0, 0));
    });
}

// The window's option buttons, frames and labels take its background; other controls keep theirs.
TEST_F(Activation, BackgroundsOfTheWindow)
{
    chooser::Form3 &w = f();
    const QRgb odd = qRgb(1, 2, 3);
    // All five start from the same odd colour, so a repainted control and one left alone can be
    // told apart.
    for (ui::Control *c : std::initializer_list<ui::Control *>{&w.Paso02_FC_Label05(4), &w.Frame_Paso02_FC(4),
                                                               &w.Paso02_FC_OptBut01_min(4), &w.Paso02_FC_Combo01(4),
                                                               &w.Paso02_FC_Text01(4)})
        c->setBackColor(odd);
    chooser::F3_PintarFondos(*ctx);
    EXPECT_EQ(w.backColor(), qRgb(240, 240, 240));
    EXPECT_EQ(w.Paso02_FC_Label05(4).backColor(), qRgb(240, 240, 240));
    EXPECT_EQ(w.Frame_Paso02_FC(4).backColor(), qRgb(240, 240, 240));
    EXPECT_EQ(w.Paso02_FC_OptBut01_min(4).backColor(), qRgb(240, 240, 240));
    EXPECT_EQ(w.Paso02_FC_Combo01(4).backColor(), odd);
    EXPECT_EQ(w.Paso02_FC_Text01(4).backColor(), odd);
}

TEST_F(Activation, TheTooltipPanelStaysOutOfView)
{
    open(2, 1, 5, [this] {
        // Fires the timer by hand instead of waiting for it.
        f().Timer1.fire();
        // Beyond the right edge of the window: a width of 800 and a left of 100 would put the
        // panel at 1700.
        EXPECT_DOUBLE_EQ(f().ToolTip.left(), 2 * f().width() + f().left());
        EXPECT_EQ(f().ToolTip.backColor(), main().ToolTip.backColor());
    });
}

} // namespace

// Runs every step title of the main window through setBannerTitle and measures it at the size
// chosen.
TEST_F(Activation, EveryStepTitleFitsTheBannerOnOneLine)
{
    ui::Label &banner = f().Banner_Label1;
    const ui::Font designed = banner.font();
    // The tests for shrinking compare with this size, so the banner must still have its designed
    // font at this point.
    ASSERT_EQ(designed.size, f().BannerFontSize);
    int shrunk = 0;
    main().TitPaso.forEach([&](int i, ui::Label &title) {
        chooser::setBannerTitle(*ctx, title.caption());
        const QString where = u"TitPaso(%1) \"%2\""_s.arg(i).arg(title.caption());
        EXPECT_EQ(banner.caption(), title.caption());
        // Shrinking stops at 10, so a title must fit at that size or larger.
        EXPECT_GE(banner.font().size, 10) << where.toStdString();
        EXPECT_LE(banner.font().size, designed.size) << where.toStdString();
        // Measured with the banner's own name, weight and chosen size; a width at most that of the
        // banner means one line.
        EXPECT_LE(QFontMetrics(fonts::font(designed.name, banner.font().size, designed.bold)).horizontalAdvance(title.caption()),
                  banner.width())
            << where.toStdString();
        // The comparison adds 1 for each title drawn smaller than designed.
        shrunk += banner.font().size < designed.size;
    });
    // The long titles of the sample program are drawn smaller; a short one keeps the designed size.
    EXPECT_GT(shrunk, 0);
    // Set after the long titles, it shows that the size is worked out from the designed one each
    // time and not from the last, smaller one.
    chooser::setBannerTitle(*ctx, u"Forjados"_s);
    EXPECT_EQ(banner.font().size, designed.size);
}
