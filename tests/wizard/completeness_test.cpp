// The completeness check: one case per rule, what it enables and which skip flags it writes.

#include "apptest.h"

#include "wizard/wizard.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs wizard::ControlDePaso on control states built by hand and checks what it leaves behind: the
// next and previous buttons, the enabled menu entries and the skip flags of a building type. The
// helpers set pages, options and accepted chooser types directly on the form and in the state, so
// a combination needs no walk through the wizard. In the table test the flags are cleared before
// the answers are set, and buttons and entries are disabled after them, right before the check, so
// anything enabled afterwards comes from that one call. Results are read back as index strings
// such as "8 9". The typed-Ld test works through user actions instead, where the controls run the
// check themselves.
class Completeness : public AppTest
{
protected:
    // Puts one page on screen by visibility alone, without going through the menu. Many of the
    // checks count a step as complete only while its own page shows, so a setup that forgets this
    // gets an incomplete step. Step 17b is the odd one: its page is frame 18 but its check index
    // is 20.
    void show(int frame)
    {
        f().FramePaso.forEach([frame](int i, ui::Frame &page) { page.setVisible(i == frame); });
    }
    // Selects building type k: 0 tall, 1 semi-detached, 2 independent, 3 detached. With -1 no
    // index matches, so all four buttons end at 0 and no type is chosen. This overload hides
    // AppTest::type in the whole fixture, so typing text needs the qualified name.
    void type(int k)
    {
        for (int i = 0; i <= 3; ++i)
            f().Paso01_Option01(i).setValue(i == k ? 1 : 0);
    }
    // The slab section's button value, and the type its chooser page was built and accepted
    // for (0: no slab chosen).
    void slab(int button, int familia)
    {
        // The button and the accepted type are set apart because the check wants both: slab(1, 0)
        // is a chosen section whose chooser was not accepted, slab(0, 1) an accepted type without
        // its section, and both leave step 14 incomplete.
        f().Paso14_Option01(0).setValue(button);
        chooserAccepted(14, 0, familia);
    }
    // Empties the flag sets of all four building types, not just the chosen one, since a check can
    // write flags for a type that is not selected; the step 15 rows rely on this.
    void clearFlags()
    {
        for (int t = 0; t <= 3; ++t)
            wizard::skipFlags(f(), t)->fill(false);
    }
    // Every menu entry and both buttons disabled.
    void clean()
    {
        // Disabling everything first makes each enabled control afterwards evidence that the check
        // enabled it. It has to come after the answers are set, because changing a control can run
        // the check too.
        f().Menu_Pasos.forEach([](int, ui::OptionButton &e) { e.setEnabled(false); });
        f().PasoSiguiente.setEnabled(false);
        f().PasoAnterior.setEnabled(false);
    }
    // The enabled menu entries, as "1 5".
    QString enabledEntries()
    {
        QStringList out;
        f().Menu_Pasos.forEach([&out](int i, ui::OptionButton &e) {
            if (e.enabled())
                out << QString::number(i);
        });
        // With nothing enabled the list is empty and the result is an empty string, which is what
        // the rows of incomplete steps expect.
        return out.join(u' ');
    }
    // Lists the skip flags set for building type t in ascending order, so flags 7 and 12 give "7
    // 12". A flag stands at the index of the step to be passed over.
    QString flags(int t)
    {
        QStringList out;
        const wizard::SkipFlags &s = *wizard::skipFlags(f(), t);
        // The bound is the size the tests count on, indices 0 to 19; the row that fills the whole
        // set expects entries up to 19.
        for (int i = 0; i < 20; ++i)
            if (s[std::size_t(i)])
                out << QString::number(i);
        return out.join(u' ');
    }
};

TEST_F(Completeness, EachStepByItsRule)
{
    struct Case
    {
        const char *name;
        // The index handed to ControlDePaso, not a frame index: 20 stands for step 17b.
        int paso;
        // Runs inside the loop after the program has been started again. It must reach controls
        // through f() and ctx at that moment; a reference taken when the table is built would
        // point into a program already ended.
        std::function<void()> setup;
        bool next; // an intro on screen: the step view offers Next to dismiss it
        // Compared with the full list of enabled entries, so a row also fails when an entry too
        // many is opened. An empty string means that the step opens nothing.
        const char16_t *entries; // enabled menu entries afterwards
        int flagType;            // building type whose flags are checked (-1 none)
        // The complete set of flags expected for flagType, in the form flags() returns. It is not
        // looked at when flagType is -1.
        const char16_t *flags;
    };
    // A complete step opens the next entry that applies and flags steps in between. Step 7
    // answered for a semi-detached building opens 13 and flags 8 to 12 without a roof value; with
    // RA_Cub_Desf at 50 it opens 10 and flags just 8 and 9. For a detached building step 6 opens
    // 13 with flags 7 and 12. Rows mostly come in pairs that differ in one condition (page shown,
    // type accepted, depth typed), so a new rule is best added as such a pair.
    const Case cases[] = {
        {"Ld typed, aircraft answered", 0, [&] { f().Paso00_Option01(0).setValue(true); f().Paso00_Text01.setText(u"65"_s); f().Paso00_Option02(1).setValue(true); }, true, u"1", -1, u""},
        {"Ld empty", 0, [&] { f().Paso00_Option01(0).setValue(true); f().Paso00_Text01.setText(QString()); f().Paso00_Option02(1).setValue(true); }, false, u"", -1, u""},
        {"aircraft unanswered", 0, [&] { f().Paso00_Option01(0).setValue(true); f().Paso00_Text01.setText(u"65"_s); }, false, u"", -1, u""},
        {"area still the prompt", 0, [&] { f().Paso00_Option01(1).setValue(true); f().Paso00_Option02(0).setValue(true); }, false, u"", -1, u""},
        {"area chosen", 0, [&] { f().Paso00_Option01(1).setValue(true); f().Paso00_combo01.setListIndex(2); f().Paso00_Option02(0).setValue(true); }, true, u"1", -1, u""},
        {"no building type", 1, [&] { type(-1); }, false, u"", -1, u""},
        {"building type", 1, [&] { type(2); }, true, u"2", -1, u""},
        {"facade with window value", 2, [&] { show(2); f().Paso02_Picture01.setVisible(false); f().Paso02_OptionA(4).setValue(true); f().Paso02_FC05(4).setValue(1); chooserAccepted(2, 4, 5); f().Paso02_Text02(4).setText(u"31"_s); }, true, u"3", -1, u""},
        // A window value left by another type's page counts for nothing.
        {"facade with window value of another type", 2, [&] { show(2); f().Paso02_Picture01.setVisible(false); f().Paso02_OptionA(4).setValue(true); f().Paso02_FC06(4).setValue(1); chooserAccepted(2, 4, 5); f().Paso02_Text02(4).setText(u"31"_s); }, false, u"", -1, u""},
        {"facade intro on screen", 2, [&] { show(2); f().Paso02_OptionA(4).setValue(true); f().Paso02_FC05(4).setValue(1); chooserAccepted(2, 4, 5); f().Paso02_Text02(4).setText(u"31"_s); }, true, u"", -1, u""},
        {"facade page not on screen", 2, [&] { show(1); f().Paso02_Picture01.setVisible(false); f().Paso02_OptionA(4).setValue(true); f().Paso02_FC05(4).setValue(1); chooserAccepted(2, 4, 5); f().Paso02_Text02(4).setText(u"31"_s); }, false, u"", -1, u""},
        {"every facade No", 2, [&] { show(2); f().Paso02_Picture01.setVisible(false); modal.reply(u"ok"_s); for (int t = 1; t <= 10; ++t) f().Paso02_OptionB(t).setValue(true); }, false, u"", -1, u""},
        {"facade Si without window value", 2, [&] { show(2); f().Paso02_Picture01.setVisible(false); f().Paso02_OptionA(1).setValue(true); f().Paso02_OptionA(2).setValue(true); f().Paso02_Text02(1).setText(u"31"_s); }, false, u"", -1, u""},
        {"every roof No", 3, [&] { show(3); type(0); f().Paso03_Option05(1).setValue(true); }, true, u"4", 3, u""},
        {"roof Si without window value, detached", 3, [&] { show(3); type(3); f().Paso03_Option04(2).setValue(true); }, false, u"", 3, u"4"},
        {"roof Si with window value, detached", 3, [&] { show(3); type(3); f().Paso03_Option04(2).setValue(true); f().Paso03_QB02(2).setValue(1); chooserAccepted(3, 2, 2); f().Paso03_Text02(2).setText(u"30"_s); }, true, u"5", 3, u"4"},
        {"roof Si with window value, page not accepted", 3, [&] { show(3); type(3); f().Paso03_Option04(2).setValue(true); f().Paso03_QB02(2).setValue(1); f().Paso03_Text02(2).setText(u"30"_s); }, false, u"", 3, u"4"},
        {"party wall Si with a type", 4, [&] { show(4); f().Paso04_Option01(2).setValue(true); f().Paso04_ME3(2).setValue(1); chooserAccepted(4, 2, 3); }, true, u"5", -1, u""},
        // A type picked is no solution until its chooser page is accepted for it.
        {"party wall Si with a type never accepted", 4, [&] { show(4); f().Paso04_Option01(2).setValue(true); f().Paso04_ME3(2).setValue(1); }, false, u"", -1, u""},
        {"party wall Si, another type accepted", 4, [&] { show(4); f().Paso04_Option01(2).setValue(true); f().Paso04_ME3(2).setValue(1); chooserAccepted(4, 2, 2); }, false, u"", -1, u""},
        {"party wall Si, accepted on another tab", 4, [&] { show(4); f().Paso04_Option01(2).setValue(true); f().Paso04_ME3(2).setValue(1); chooserAccepted(4, 1, 3); }, false, u"", -1, u""},
        // The page built again afterwards (nothing to choose leaves it built for none).
        {"party wall Si, page built again", 4, [&] { show(4); f().Paso04_Option01(2).setValue(true); f().Paso04_ME3(2).setValue(1); chooserAccepted(4, 2, 3); ctx->state.Paso04_ME_Familia[2] = 0; }, false, u"", -1, u""},
        {"party wall Si without a type", 4, [&] { show(4); f().Paso04_Option01(2).setValue(true); }, false, u"", -1, u""},
        {"ground wall Si without a type", 5, [&] { show(5); f().Paso05_Option01(1).setValue(true); f().Paso05_Option02(2).setValue(true); }, false, u"", -1, u""},
        {"ground wall Si with a type", 5, [&] { show(5); f().Paso05_Option01(1).setValue(true); f().Paso05_MT2(1).setValue(1); chooserAccepted(5, 1, 2); }, true, u"6", -1, u""},
        {"ground wall Si with a type never accepted", 5, [&] { show(5); f().Paso05_Option01(1).setValue(true); f().Paso05_MT2(1).setValue(1); }, false, u"", -1, u""},
        {"floor No, semi-detached", 6, [&] { show(6); type(1); f().Paso06_Option02(1).setValue(true); }, true, u"7", -1, u""},
        {"floor Si with the type, detached", 6, [&] { show(6); type(3); f().Paso06_Option01(1).setValue(true); f().Paso06_ST1(1).setValue(1); chooserAccepted(6, 1, 1); }, true, u"13", 3, u"7 12"},
        {"floor Si with the type never accepted", 6, [&] { show(6); type(3); f().Paso06_Option01(1).setValue(true); f().Paso06_ST1(1).setValue(1); }, false, u"", 3, u""},
        {"floor No without building type", 6, [&] { show(6); type(-1); f().Paso06_Option02(1).setValue(true); }, false, u"", -1, u""},
        {"walls No, semi-detached, no roof", 7, [&] { show(7); type(1); f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(1).setValue(true); f().Paso07_Option01(3).setValue(1); chooserAccepted(7, 0, 3); }, true, u"13", 1, u"8 9 10 11 12"},
        {"walls No, semi-detached, roof", 7, [&] { show(7); type(1); f().RA_Cub_Desf = 50; f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(1).setValue(true); f().Paso07_Option01(3).setValue(1); chooserAccepted(7, 0, 3); }, true, u"10", 1, u"8 9"},
        {"walls No, independent, roof", 7, [&] { show(7); type(2); f().SaltarPaso_AdosadosIndep[10] = true; f().RA_Cub_Desf = 50; f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(1).setValue(true); f().Paso07_Option01(3).setValue(1); chooserAccepted(7, 0, 3); }, true, u"10", 2, u"8 9"},
        {"walls No, independent, no roof", 7, [&] { show(7); type(2); f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(1).setValue(true); f().Paso07_Option01(3).setValue(1); chooserAccepted(7, 0, 3); }, true, u"13", 2, u"8 9 10 11 12"},
        {"walls Si with depth, tall", 7, [&] { show(7); type(0); f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(0).setValue(true); f().Paso07_Text01.setText(u"3"_s); f().Paso07_Option01(2).setValue(1); chooserAccepted(7, 0, 2); }, true, u"8", 0, u""},
        {"walls No, tall", 7, [&] { show(7); type(0); f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(1).setValue(true); f().Paso07_Option01(4).setValue(1); chooserAccepted(7, 0, 4); }, true, u"8", 0, u""},
        {"walls No without section", 7, [&] { show(7); type(1); f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(1).setValue(true); f().Paso07_Option01.forEach([](int, ui::ImageOption &b) { b.setValue(0); }); }, false, u"", 1, u""},
        {"walls Si with depth, semi-detached, no roof", 7, [&] { show(7); type(1); f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(0).setValue(true); f().Paso07_Text01.setText(u"3"_s); f().Paso07_Option01(2).setValue(1); chooserAccepted(7, 0, 2); }, true, u"13", 1, u"8 9 10 11 12"},
        {"walls Si with depth, semi-detached, roof", 7, [&] { show(7); type(1); f().RA_Cub_Desf = 50; f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(0).setValue(true); f().Paso07_Text01.setText(u"3"_s); f().Paso07_Option01(2).setValue(1); chooserAccepted(7, 0, 2); }, true, u"10", 1, u"8 9"},
        {"walls page not on screen keeps the semi-detached flags", 7, [&] { show(6); type(1); f().SaltarPaso_Adosado[8] = f().SaltarPaso_Adosado[10] = true; f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(1).setValue(true); f().Paso07_Option01(3).setValue(1); chooserAccepted(7, 0, 3); }, false, u"", 1, u"8 10"},
        {"walls Si without depth", 7, [&] { show(7); type(0); f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(0).setValue(true); f().Paso07_Text01.setText(QString()); f().Paso07_Option01(2).setValue(1); chooserAccepted(7, 0, 2); }, false, u"", 0, u""},
        {"walls intro on screen clears the semi-detached flags", 7, [&] { show(7); type(1); f().SaltarPaso_Adosado.fill(true); f().Paso07_OptionA(1).setValue(true); f().Paso07_Option01(3).setValue(1); chooserAccepted(7, 0, 3); }, true, u"", 1, u"0 1 2 3 4 5 6 7 13 14 15 16 17 18 19"},
        {"common-zone walls, no roof", 8, [&] { show(8); f().Paso08_OptionA(1).setValue(true); f().Paso08_Option01(2).setValue(1); chooserAccepted(8, 0, 2); }, true, u"13", 0, u"9 10 11 12"},
        {"common-zone walls, roof", 8, [&] { show(8); f().Paso08_OptionA(1).setValue(true); f().RA_Cub_Desf = 50; f().SaltarPaso_EnAltura[10] = f().SaltarPaso_EnAltura[11] = true; f().Paso08_Option01(2).setValue(1); chooserAccepted(8, 0, 2); }, true, u"10", 0, u"9"},
        {"common-zone walls without section", 8, [&] { show(8); }, false, u"", 0, u"9"},
        {"walls under the roof, tall", 10, [&] { show(10); type(0); f().Paso10_OptionA(1).setValue(true); f().Paso10_Option01(4).setValue(1); chooserAccepted(10, 0, 4); }, true, u"11", 0, u""},
        {"walls under the roof, semi-detached", 10, [&] { show(10); type(1); f().Paso10_OptionA(1).setValue(true); f().Paso10_Option01(4).setValue(1); chooserAccepted(10, 0, 4); }, true, u"13", 1, u"11 12"},
        {"walls under the roof, independent", 10, [&] { show(10); type(2); f().Paso10_OptionA(1).setValue(true); f().Paso10_Option01(3).setValue(1); chooserAccepted(10, 0, 3); }, true, u"13", 2, u"11 12"},
        {"walls under the roof, detached", 10, [&] { show(10); type(3); f().Paso10_OptionA(1).setValue(true); f().Paso10_Option01(3).setValue(1); chooserAccepted(10, 0, 3); }, false, u"", 3, u""},
        {"walls under the roof not on screen", 10, [&] { show(11); type(0); f().Paso10_OptionA(1).setValue(true); f().Paso10_Option01(3).setValue(1); chooserAccepted(10, 0, 3); }, false, u"", 0, u""},
        {"common-zone walls under the roof not on screen", 11, [&] { show(10); f().Paso11_OptionA(1).setValue(true); f().Paso11_Option01(5).setValue(1); chooserAccepted(11, 0, 5); }, false, u"", 0, u"12"},
        {"common-zone walls under the roof", 11, [&] { show(11); f().Paso11_OptionA(1).setValue(true); f().Paso11_Option01(5).setValue(1); chooserAccepted(11, 0, 5); }, true, u"13", 0, u"12"},
        // The protected-room question unanswered: no wall, whatever the section.
        {"walls unanswered", 7, [&] { show(7); type(0); f().Paso07_Picture01.setVisible(false); f().Paso07_Option01(4).setValue(1); chooserAccepted(7, 0, 4); }, false, u"", 0, u""},
        {"common-zone walls unanswered", 8, [&] { show(8); f().Paso08_Option01(2).setValue(1); chooserAccepted(8, 0, 2); }, false, u"", 0, u"9"},
        {"common-zone walls Si without depth", 8, [&] { show(8); f().Paso08_OptionA(0).setValue(true); f().Paso08_Option01(2).setValue(1); chooserAccepted(8, 0, 2); }, false, u"", 0, u"9"},
        {"common-zone walls Si with depth", 8, [&] { show(8); f().Paso08_OptionA(0).setValue(true); f().Paso08_Text01.setText(u"3"_s); f().Paso08_Option01(2).setValue(1); chooserAccepted(8, 0, 2); }, true, u"13", 0, u"9 10 11 12"},
        {"walls under the roof unanswered", 10, [&] { show(10); type(0); f().Paso10_Option01(4).setValue(1); chooserAccepted(10, 0, 4); }, false, u"", 0, u""},
        {"common-zone walls under the roof unanswered", 11, [&] { show(11); f().Paso11_Option01(5).setValue(1); chooserAccepted(11, 0, 5); }, false, u"", 0, u"12"},
        {"walls section never accepted", 7, [&] { show(7); type(0); f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(1).setValue(true); f().Paso07_Option01(4).setValue(1); }, false, u"", 0, u""},
        {"walls, another section accepted", 7, [&] { show(7); type(0); f().Paso07_Picture01.setVisible(false); f().Paso07_OptionA(1).setValue(true); f().Paso07_Option01(4).setValue(1); chooserAccepted(7, 0, 3); }, false, u"", 0, u""},
        {"partition never accepted", 13, [&] { show(13); f().Paso13_Option01(2).setValue(1); }, false, u"", -1, u""},
        {"partition", 13, [&] { show(13); f().Paso13_Option01(2).setValue(1); chooserAccepted(13, 0, 2); }, true, u"14", -1, u""},
        {"partition page not on screen", 13, [&] { show(12); f().Paso13_Option01(2).setValue(1); chooserAccepted(13, 0, 2); }, false, u"", -1, u""},
        {"slab, tall", 14, [&] { type(0); slab(1, 1); }, true, u"15", 0, u""},
        {"slab, independent", 14, [&] { type(2); slab(1, 1); }, true, u"18", 2, u"15 17"},
        {"slab, detached", 14, [&] { type(3); slab(1, 1); }, true, u"18", 3, u"15 17"},
        {"slab without building type", 14, [&] { type(-1); slab(1, 1); }, false, u"", -1, u""},
        {"slab section not chosen", 14, [&] { type(0); slab(0, 1); }, false, u"", 0, u""},
        // The section chosen but its chooser page never accepted: no slab, the step waits.
        {"slab section without a slab", 14, [&] { type(0); slab(1, 0); }, false, u"", 0, u""},
        {"coverings, tall", 15, [&] {}, true, u"18", 0, u"16"},
        {"coverings, independent: no flag", 15, [&] {}, true, u"18", 2, u""},
        {"coverings", 15, [&] {}, true, u"18", 1, u"16"},
        {"rooms untouched", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); }, true, u"19", -1, u""},
        {"rooms intro on screen", 20, [&] { show(18); }, true, u"", -1, u""},
        {"room A without wall answer", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_RI1(3).setValue(1); }, false, u"", -1, u""},
        {"room B with wall answer", 20, [&] { show(18); ctx->state.Paso14_PH_temp = u"lho"_s; ctx->state.Paso13_PV_RA = 38; f().Paso17b_Picture01.setVisible(false); f().Paso17b_RI2(3).setValue(1); f().Paso17b_Option04(3).setValue(true); ctx->search.RI_Vert_Hallado[3] = true; }, true, u"19", -1, u""},
        // A room without a covering combination is no room: its search found no row, or its page
        // was never accepted.
        {"room B with wall answer, no row found", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_RI2(3).setValue(1); modal.reply(u"ok"_s); f().Paso17b_Option04(3).setValue(true); }, false, u"", -1, u""},
        {"room A with wall answer, page never accepted", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_RI1(1).setValue(1); f().Paso17b_Option03(1).setValue(true); f().Paso17b_Frame03(1).setVisible(false); }, false, u"", -1, u""},
        {"room A, page accepted for the other wall answer", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_RI1(1).setValue(1); f().Paso17b_Option03(1).setValue(true); f().Paso17b_Frame03(1).setVisible(false); chooserAccepted(20, 1, 2); }, false, u"", -1, u""},
        {"room C, no row found", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_Label02(2).setVisible(true); f().Paso17b_Option01(2).setValue(true); f().Paso17b_RI3(2).setValue(1); }, false, u"", -1, u""},
        {"room D, no row found", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_RI4(2).setValue(1); }, false, u"", -1, u""},
        {"room A under the roof unanswered", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_RI1(3).setValue(1); f().Paso17b_Option04(3).setValue(true); f().Paso17b_Frame03(3).setVisible(true); }, false, u"", -1, u""},
        {"room Si shown without configuration", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_Label02(2).setVisible(true); f().Paso17b_Option01(2).setValue(true); }, false, u"", -1, u""},
        {"rooms, question hidden with Si", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_Label02(2).setVisible(false); f().Paso17b_Option01(2).setValue(true); }, true, u"19", -1, u""},
        {"room B without wall answer", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_RI2(4).setValue(1); }, false, u"", -1, u""},
        {"room A with wall answer, no roof question", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_RI1(1).setValue(1); f().Paso17b_Option03(1).setValue(true); f().Paso17b_Frame03(1).setVisible(false); chooserAccepted(20, 1, 1); }, true, u"19", -1, u""},
        {"room A with both answers", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_RI1(5).setValue(1); f().Paso17b_Option04(5).setValue(true); f().Paso17b_Frame03(5).setVisible(true); f().Paso17b_Option06(5).setValue(true); chooserAccepted(20, 5, 2); }, true, u"19", -1, u""},
        {"room C shown with Si", 20, [&] { show(18); f().Paso17b_Picture01.setVisible(false); f().Paso17b_Label02(2).setVisible(true); f().Paso17b_Option01(2).setValue(true); f().Paso17b_RI3(2).setValue(1); ctx->search.RI_Diag_Hallado[2] = true; }, true, u"19", -1, u""},
        {"rooms page not on screen", 20, [&] { show(15); f().Paso17b_Picture01.setVisible(false); }, false, u"", -1, u""},
        {"pages not in use: 12", 12, [&] { show(0); f().Paso12_Option01(1).setValue(1); }, true, u"13", -1, u""},
        {"pages not in use: 16", 16, [&] { f().Paso16_Option01(9).setValue(1); }, true, u"17", -1, u""},
        {"pages not in use: 17", 17, [&] { f().Paso17_Option01(0).setValue(1); }, true, u"18", -1, u""},
        {"pages not in use: 12 without answer", 12, [&] {}, false, u"", -1, u""},
        {"report", 19, [&] {}, false, u"", -1, u""},
    };
    // A fresh program for each row keeps answers, remembered types and flags of one case from
    // completing the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once, so a pass first ends the program that is
        // running; the one started by the last pass is left to the framework's own TearDown. The
        // check for unexpected windows sits in TearDown, so a window left over from one row is
        // reported under the name of the row after it.
        TearDown();
        // The temporary folder is a member and outlives the restart, but SetUp removes the
        // database and copies it again, so changes made by an earlier row do not carry over.
        SetUp();
        // Gets past the cover and the project-data form before any state is set, as these clicks
        // change pages and buttons themselves.
        leaveCover();
        // Before the setup, not after it: some rows put flags in place on purpose to see whether
        // the check keeps or clears them.
        clearFlags();
        c.setup();
        // After the setup, so that buttons and entries enabled while the answers were being set do
        // not count as results of the call below.
        clean();
        wizard::ControlDePaso(*ctx, c.paso);
        EXPECT_EQ(f().PasoSiguiente.enabled(), c.next);
        EXPECT_EQ(enabledEntries(), QString::fromUtf16(c.entries));
        // Holds for complete and incomplete rows alike. The early returns of steps 3 to 6 and the
        // indices 9 and 18 behave differently and have their own tests.
        EXPECT_TRUE(f().PasoAnterior.enabled());
        // Flags are compared as they stand after setup and check together. In the row with the
        // walls intro on screen the setup sets all 20 flags and the check clears 8 to 12, so "0 1
        // 2 3 4 5 6 7 13 14 15 16 17 18 19" remains.
        if (c.flagType >= 0) {
            EXPECT_EQ(flags(c.flagType), QString::fromUtf16(c.flags));
        }
    }
}

// An Ld of points only is no number: step 0 stays unanswered until a digit is typed, also when
// the step is taken back from a later one. A number with a digit is an answer, and one no outdoor
// site has (".5", half a dBA) is told below the answers and keeps the step incomplete.
TEST_F(Completeness, AnLdWithoutADigitIsNoAnswer)
{
    leaveCover();
    click(f().Paso00_Option01(0));
    // Aircraft noise is answered up front, so the Ld alone decides whether step 0 is complete in
    // the rows below.
    click(f().Paso00_Option02(1));
    ui::TextBox &ld = f().Paso00_Text01;
    struct Case
    {
        // What is typed and what the box then holds can differ: typing "..." leaves a single
        // point, so further points are dropped while the text is entered.
        const char16_t *typed, *shown;
        // Expected for the next button and for menu entry 1 alike, which open and close together
        // here.
        bool complete;
        // Whether the refusal for step 0 names the value. A point alone is no number and gives no
        // such message, while ".5" is read as 0.5 and refused with the text "0,5 dBA", written
        // with a decimal comma.
        bool told;
    };
    // The order matters for what follows: the last row leaves a valid "65" in the box, which the
    // walk to step 2 after the loop needs.
    for (const Case c : {Case{u".", u".", false, false}, Case{u"...", u".", false, false}, Case{u".5", u".5", false, true},
                         Case{u"65.", u"65.", true, false}, Case{u"65", u"65", true, false}}) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        // Empties the box so that the typed text is not added to that of the previous row.
        ld.setText(QString());
        // Qualified because the fixture's own type(int) hides the base class function that types
        // text into a control.
        AppTest::type(ld, QString::fromUtf16(c.typed));
        ASSERT_EQ(ld.text(), QString::fromUtf16(c.shown));
        // ControlDePaso is not called here: typing alone must have brought the button and the
        // entry up to date.
        EXPECT_EQ(f().PasoSiguiente.enabled(), c.complete);
        EXPECT_EQ(f().Menu_Pasos(1).enabled(), c.complete);
        EXPECT_EQ(ctx->numbers.refusal(0).startsWith(u"El Ld de 0,5 dBA"_s), c.told);
    }

    // Back from step 2, the Ld's digits typed over with a point: the later steps close again.
    click(f().PasoSiguiente);
    // A building type completes step 1 and opens entry 2, the later step that has to close again
    // once the Ld is lost.
    click(f().Paso01_Option01(0));
    click(f().PasoSiguiente);
    ASSERT_EQ(f().PasoActual, 2);
    // Two clicks lead back over step 1 to step 0, whose page must be visible before a user action
    // can reach the Ld box.
    click(f().PasoAnterior);
    click(f().PasoAnterior);
    ASSERT_TRUE(f().FramePaso(0).visible());
    // Selects both digits of "65", so the point typed next replaces them instead of being added to
    // them.
    ld.setSelStart(0);
    ld.setSelLength(2);
    AppTest::type(ld, u"."_s);
    ASSERT_EQ(ld.text(), u"."_s);
    EXPECT_TRUE(f().Menu_Pasos(2).enabled()) << "the building type goes only once the number is finished";
    // The reply is queued before Enter is pressed, since the question opens while the key is being
    // handled and is answered by the script at that moment.
    modal.reply(u"yes"_s); // and asked first
    // Enter finishes the number. Until then the text counts as still being edited, and what was
    // answered in later steps is kept.
    AppTest::key(ld, ui::key::Enter);
    EXPECT_FALSE(f().PasoSiguiente.enabled());
    EXPECT_FALSE(f().Menu_Pasos(1).enabled());
    // Entry 2 was still enabled just after typing, so its closing here is the effect of the
    // confirmed Enter.
    EXPECT_FALSE(f().Menu_Pasos(2).enabled());
}

// Steps 3 to 6 without any answered tab return at once: nothing but the next-step button.
TEST_F(Completeness, ElementPagesWithoutAnswersReturnEarly)
{
    for (int paso : {3, 4, 5, 6}) {
        wizard::ResetPaso(*ctx, paso); // every tab unanswered
        // The step's own page is on screen, so the result cannot be put down to a hidden page; the
        // unanswered tabs are the one reason left for the return.
        f().FramePaso.forEach([paso](int i, ui::Frame &page) { page.setVisible(i == paso); });
        // Detached is the type for which steps 3 and 6 do write flags in the table test ("4" and
        // "7 12"). Finding none for it below shows that the return comes before any flag is
        // written.
        f().Paso01_Option01(3).setValue(1);
        // Cleared once the type has been chosen, so flags written while choosing it are not
        // mistaken for the check's.
        clearFlags();
        clean();
        // Enabled on purpose after clean(): a button that was already off would prove nothing
        // about the check switching it off.
        f().PasoSiguiente.setEnabled(true);
        // Also enabled by hand, to show that the early return does not take the next entry back.
        f().Menu_Pasos(paso + 1).setEnabled(true);
        wizard::ControlDePaso(*ctx, paso);
        EXPECT_FALSE(f().PasoSiguiente.enabled()) << paso;
        // Still off as clean() left it: the return happens before the previous-step button is
        // enabled.
        EXPECT_FALSE(f().PasoAnterior.enabled()) << paso;
        EXPECT_TRUE(f().Menu_Pasos(paso + 1).enabled()) << paso;
        EXPECT_EQ(flags(3), QString()) << paso;
    }
}

// Index 9 (a page not in use) and 18 (step 17b's frame, whose check is 20) are never complete and
// leave the previous-step button alone.
TEST_F(Completeness, IndicesNineAndEighteenCompleteNothing)
{
    leaveCover();
    show(18);
    f().Paso17b_Picture01.setVisible(false); // step 17b itself would be complete
    for (int paso : {9, 18}) {
        clean();
        // Switched on so that the expectation below sees the check turn it off, also for an index
        // that stands for no usable step.
        f().PasoSiguiente.setEnabled(true);
        wizard::ControlDePaso(*ctx, paso);
        EXPECT_FALSE(f().PasoSiguiente.enabled()) << paso;
        EXPECT_FALSE(f().PasoAnterior.enabled()) << paso;
        // The page for step 17b is complete at this point, yet index 18 does not open entry 19:
        // the frame index is not taken for the check index.
        EXPECT_EQ(enabledEntries(), QString()) << paso;
    }
    // The counterpart to the loop: on the same page state index 20 opens entry 19, which proves
    // that the state was complete and that the index alone made the difference.
    wizard::ControlDePaso(*ctx, 20);
    EXPECT_EQ(enabledEntries(), u"19"_s);
}

// An entry once enabled stays enabled while steps 1, 4, 5, 6 and 14 turn incomplete; steps 2, 3,
// 7, 8, 10, 11, 13 and 17b take theirs back.
TEST_F(Completeness, WhichStepsTakeTheirNextEntryBack)
{
    leaveCover();
    // Pairs of a step and the entry it opens when complete. The entry is enabled by hand, the step
    // checked while incomplete, and the entry must survive.
    const std::pair<int, int> keeps[] = {{1, 2}, {4, 5}, {14, 15}};
    for (const auto &[paso, entry] : keeps) {
        clean();
        f().Menu_Pasos(entry).setEnabled(true);
        // Answering Si on one tab keeps step 4 out of its early return for unanswered tabs, so the
        // entry survives a full check that found the step incomplete.
        f().Paso04_Option01(1).setValue(true); // a party wall without type: step 4 incomplete
        wizard::ControlDePaso(*ctx, paso);
        EXPECT_TRUE(f().Menu_Pasos(entry).enabled()) << paso;
    }
    // The entry is not simply the step plus one: 8 leads to 10 and 11 to 13, passing over pages
    // not in use, and index 20 (step 17b) leads to 19. Step 3 gives up entry 4 here, unlike in the
    // early-return test, where ResetPaso has first left its tabs unanswered and its page is shown.
    const std::pair<int, int> takes[] = {{2, 3}, {3, 4}, {7, 8}, {8, 10}, {10, 11}, {11, 13}, {13, 14}, {20, 19}};
    for (const auto &[paso, entry] : takes) {
        clean();
        f().Menu_Pasos(entry).setEnabled(true);
        // Nothing has been set up for these steps and the wizard still stands on step 0, so each
        // check finds its step incomplete.
        wizard::ControlDePaso(*ctx, paso);
        EXPECT_FALSE(f().Menu_Pasos(entry).enabled()) << paso;
    }
}

} // namespace
