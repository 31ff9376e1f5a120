// What a user does without changing an answer (keys that move the caret or the focus, a refused
// key, a list item or an option chosen again) keeps the later steps; a real change of the same
// control, while a later step holds answers, asks first: "No" leaves the whole window as it was,
// "Sí" clears them as before. A number box asks once its number is finished, and only when the
// finished number changes what was decided.

#include "../wizard/apptest.h"

#include "chooser/chooser.h"
#include "steps/steps.h"
#include "wizard/wizard.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

class Session : public AppTest
{
public:
    using AppTest::chooserAccepted;
    using AppTest::click;
    using AppTest::ctx;
    using AppTest::f;
    using AppTest::modal;
    using AppTest::pick;
    using AppTest::scrollTo;
    using AppTest::type;

    // A key pressed and released; shift 1 adds Shift.
    void key(ui::Control &c, int code, int shift = 0) { ASSERT_EQ(ui::user::key(c, code, shift).toStdString(), ""); }
    // The box's text selected and typed over, then the number finished with the key.
    void retype(ui::TextBox &box, const QString &text, int finish)
    {
        key(box, ui::key::Home);
        key(box, ui::key::End, 1);
        type(box, text);
        key(box, finish);
    }
    // The keys that move the caret or the focus, each pressed and released in the box.
    void movingKeys(ui::Control &box)
    {
        for (int code : {ui::key::Tab, ui::key::Left, ui::key::Right, ui::key::Home, ui::key::End, ui::key::Up,
                         ui::key::Down, 16 /* Shift alone */})
            key(box, code);
        key(box, ui::key::Home, 1); // Shift+Home selects
        key(box, ui::key::Tab, 1);
    }

    void onStep0()
    {
        leaveCover();
        answerOutdoorNoise(); // Ld 65, no aircraft zone
    }
    void onStep1()
    {
        onStep0();
        click(f().PasoSiguiente);
        click(f().Paso01_Option01(0));
    }
    void onStep(int paso)
    {
        onStep1();
        if (paso >= 3 && paso <= 5)
            modal.reply(u"ok"_s); // the page asks for one tab per kind
        wizard::Menu_Pasos_Click(*ctx, paso);
        ASSERT_EQ(modal.pending(), 0);
    }
    // Facade tab 1: "Si", the kind, 30 %, the first group and type 4 accepted by the chooser.
    void facadeAccepted()
    {
        onStep1();
        click(f().PasoSiguiente);
        modal.reply(u"ok"_s);
        click(f().PasoSiguiente); // the intro gives way to its notice
        click(f().Paso02_OptionA(1));
        pick(f().Paso02_Combo01(1), 1);
        type(f().Paso02_Text01(1), u"30"_s);
        click(f().Paso02_Option01(1));
        for (int n : {4, 7})
            (*steps::facadeTypes(f())[std::size_t(n - 1)])(1).setValue(0);
        scrollTo(f().Paso02_VScroll01(1), f().Paso02_FC04(1));
        click(f().Paso02_FC04(1));
        ctx->state.Paso02_FC_Familia[1] = 4;
        f().Paso02_Text02(1).setText(u"33"_s);
        f().Paso02_Text02(1).setVisible(true);
    }
    // Roof tab 1: "Sí", 20 %, flat, type 3 accepted by the chooser.
    void roofAccepted()
    {
        onStep(3);
        click(f().Paso03_Option04(1));
        type(f().Paso03_Text01(1), u"20"_s);
        click(f().Paso03_Option01(1));
        f().Paso03_QB03(1).setValue(0);
        f().Paso03_QB05(1).setValue(0);
        click(f().Paso03_QB03(1));
        ctx->state.Paso03_QB_Familia[1] = 3;
        f().Paso03_Text02(1).setText(u"28"_s);
        f().Paso03_Text02(1).setVisible(true);
    }
    // Party wall tab 1: "Si", with an air cavity, type 5 accepted by the chooser.
    void partyWallAccepted()
    {
        onStep(4);
        click(f().Paso04_Option01(1));
        click(f().Paso04_OptionB(1));
        f().Paso04_ME5(1).setValue(0);
        click(f().Paso04_ME5(1));
        ctx->state.Paso04_ME_Familia[1] = 5;
    }
    // Step 7: "Si", 3.5 m, section PV03 picked.
    void wallAnswered()
    {
        onStep(7);
        wizard::PasoSiguiente_Click(*ctx); // the intro
        click(f().Paso07_OptionA(0));
        type(f().Paso07_Text01, u"3.5"_s);
        f().Paso07_Option01(3).setValue(0);
        f().Paso07_Option01(4).setValue(0);
        click(f().Paso07_Option01(3));
    }
    // Step 17b, tab 1: "Si", configuration A, the wall question answered "Si".
    void roomAnswered()
    {
        onStep1();
        f().RA_Cub_Desf = 10000;
        wizard::Menu_Pasos_Click(*ctx, 18);
        modal.reply(u"ok"_s);
        wizard::PasoSiguiente_Click(*ctx); // the intro and its notice
        click(f().Paso17b_Option01(1));
        click(f().Paso17b_RI1(1));
        click(f().Paso17b_Option03(1));
    }

    void enableFrom(int first)
    {
        for (int i = first; i <= 19; ++i)
            f().Menu_Pasos(i).setEnabled(true);
    }
    // The steps from first on that were cleared (their menu entries disabled).
    QList<int> cleared(int first)
    {
        QList<int> out;
        for (int i = first; i <= 19; ++i)
            if (!f().Menu_Pasos(i).enabled())
                out << i;
        return out;
    }

    // Every control of the main window with what the user sees of it and its answer, and the
    // project state a handler writes.
    QStringList snapshot()
    {
        QStringList out;
        const std::function<void(const ui::Control &)> add = [&](const ui::Control &c) {
            QString line = c.displayName() + (c.visible() ? u" v"_s : u" h"_s) + (c.enabled() ? u" e"_s : u" d"_s);
            switch (c.kind()) {
            case ui::Kind::OptionButton: line += static_cast<const ui::OptionButton &>(c).value() ? u" 1"_s : u" 0"_s; break;
            case ui::Kind::ImageOption: line += u" %1"_s.arg(static_cast<const ui::ImageOption &>(c).value()); break;
            case ui::Kind::TextBox: line += u" "_s + static_cast<const ui::TextBox &>(c).text(); break;
            case ui::Kind::ComboBox: {
                const auto &combo = static_cast<const ui::ComboBox &>(c);
                line += u" %1 %2"_s.arg(combo.listIndex()).arg(combo.text());
                break;
            }
            case ui::Kind::TabStrip: line += u" %1"_s.arg(static_cast<const ui::TabStrip &>(c).selectedIndex()); break;
            case ui::Kind::Label: line += u" "_s + static_cast<const ui::Label &>(c).caption(); break;
            default: break;
            }
            out << line;
            for (const ui::Control *child : c.children())
                add(*child);
        };
        add(f());
        const ProjectState &s = ctx->state;
        out << u"PasoActual %1 familias %2 %3 %4 RA %5 %6"_s.arg(f().PasoActual)
                   .arg(s.Paso02_FC_Familia[1])
                   .arg(s.Paso03_QB_Familia[1])
                   .arg(ctx->state.separatingWall(7).PV_Familia)
                   .arg(s.Paso02_FC_RA[1])
                   .arg(s.Paso03_QB_RA[1]);
        return out;
    }
};

struct Case
{
    const char *name;
    int firstLater; // the first step a change clears
    std::function<void(Session &)> arrange;
    std::function<void(Session &)> same;    // actions that change nothing
    std::function<void(Session &)> change;  // an action that changes the answer, if any
    std::function<bool(Session &)> kept;    // the page's own answer as arranged
};

const Case cases[] = {
    {"LdBox", 1, [](Session &s) { s.onStep0(); },
     [](Session &s) {
         s.movingKeys(s.f().Paso00_Text01);
         s.type(s.f().Paso00_Text01, u"x"_s); // refused with a beep
     },
     [](Session &s) {
         s.key(s.f().Paso00_Text01, ui::key::Backspace);
         s.key(s.f().Paso00_Text01, ui::key::Tab); // the number finished
     },
     [](Session &s) { return s.f().Paso00_Text01.text() == u"65"_s; }},
    {"AircraftAnswerAgain", 1, [](Session &s) { s.onStep0(); },
     [](Session &s) { s.click(s.f().Paso00_Option02(1)); },
     [](Session &s) { s.click(s.f().Paso00_Option02(0)); },
     [](Session &s) { return s.f().Paso00_Option02(1).value(); }},
    {"AcousticAreaAgain", 1,
     [](Session &s) {
         s.onStep0();
         s.click(s.f().Paso00_Option01(1));
         s.pick(s.f().Paso00_combo01, 1);
     },
     [](Session &s) { s.pick(s.f().Paso00_combo01, 1); },
     [](Session &s) { s.pick(s.f().Paso00_combo01, 2); },
     [](Session &s) { return s.f().Paso00_combo01.listIndex() == 1; }},
    {"BuildingTypeAgain", 2, [](Session &s) { s.onStep1(); },
     [](Session &s) { s.click(s.f().Paso01_Option01(0)); },
     [](Session &s) { s.click(s.f().Paso01_Option01(1)); },
     [](Session &s) { return s.f().Paso01_Option01(0).value() == 1; }},
    {"FacadePercentage", 3, [](Session &s) { s.facadeAccepted(); },
     [](Session &s) {
         s.movingKeys(s.f().Paso02_Text01(1));
         s.type(s.f().Paso02_Text01(1), u"a"_s); // refused with a beep
         s.click(s.f().Paso02_OptionA(1));
     },
     [](Session &s) { s.retype(s.f().Paso02_Text01(1), u"0"_s, ui::key::Enter); }, // another minimum RA
     [](Session &s) {
         return s.f().Paso02_Text01(1).text() == u"30"_s && s.f().Paso02_FC04(1).value() == 1
                && s.f().Paso02_Text02(1).text() == u"33"_s && s.ctx->state.Paso02_FC_Familia[1] == 4;
     }},
    {"FacadeKindAgain", 3, [](Session &s) { s.facadeAccepted(); },
     [](Session &s) { s.pick(s.f().Paso02_Combo01(1), 1); },
     [](Session &s) { s.pick(s.f().Paso02_Combo01(1), 0); },
     [](Session &s) { return s.f().Paso02_Text01(1).text() == u"30"_s && s.f().Paso02_FC04(1).value() == 1; }},
    {"FacadeTypeAgain", 3, [](Session &s) { s.facadeAccepted(); },
     [](Session &s) { s.click(s.f().Paso02_FC04(1)); },
     [](Session &s) { s.click(s.f().Paso02_FC07(1)); },
     [](Session &s) {
         return s.f().Paso02_FC04(1).value() == 1 && s.f().Paso02_Text02(1).text() == u"33"_s
                && s.f().Ayuda_Picture1(8).visible();
     }},
    // The options that only show another group of types: the type picked in one stays picked,
    // hidden, with its chooser values and window value.
    {"FacadeGroups", 3, [](Session &s) { s.facadeAccepted(); },
     [](Session &s) {
         s.click(s.f().Paso02_Option02(1));
         s.click(s.f().Paso02_Option03(1));
         s.click(s.f().Paso02_Option01(1));
     },
     {}, // another type is FacadeTypeAgain
     [](Session &s) {
         return s.f().Paso02_FC04(1).value() == 1 && s.f().Paso02_Text02(1).text() == u"33"_s
                && s.ctx->state.Paso02_FC_Familia[1] == 4 && s.f().Ayuda_Picture1(8).visible();
     }},
    {"RoofKinds", 4, [](Session &s) { s.roofAccepted(); },
     [](Session &s) {
         s.click(s.f().Paso03_Option02(1));
         s.click(s.f().Paso03_Option01(1));
     },
     {},
     [](Session &s) {
         return s.f().Paso03_QB03(1).value() == 1 && s.f().Paso03_Text02(1).text() == u"28"_s
                && s.ctx->state.Paso03_QB_Familia[1] == 3;
     }},
    {"PartyWallSections", 5, [](Session &s) { s.partyWallAccepted(); },
     [](Session &s) {
         s.click(s.f().Paso04_OptionA(1));
         s.click(s.f().Paso04_OptionB(1));
     },
     {},
     [](Session &s) { return s.f().Paso04_ME5(1).value() == 1 && s.ctx->state.Paso04_ME_Familia[1] == 5; }},
    {"RoofPercentage", 4, [](Session &s) { s.roofAccepted(); },
     [](Session &s) {
         s.movingKeys(s.f().Paso03_Text01(1));
         s.type(s.f().Paso03_Text01(1), u"a"_s); // refused with a beep
         s.click(s.f().Paso03_Option04(1));
         s.click(s.f().Paso03_Option01(1));
     },
     [](Session &s) { s.retype(s.f().Paso03_Text01(1), u"0"_s, ui::key::Enter); },
     [](Session &s) {
         return s.f().Paso03_QB03(1).value() == 1 && s.f().Paso03_Text02(1).text() == u"28"_s
                && s.ctx->state.Paso03_QB_Familia[1] == 3;
     }},
    {"RoofTypeAgain", 4, [](Session &s) { s.roofAccepted(); },
     [](Session &s) { s.click(s.f().Paso03_QB03(1)); },
     [](Session &s) {
         s.scrollTo(s.f().Paso03_VScroll01(1), s.f().Paso03_QB05(1));
         s.click(s.f().Paso03_QB05(1));
     },
     [](Session &s) { return s.f().Paso03_QB03(1).value() == 1 && s.f().Paso03_Text02(1).text() == u"28"_s; }},
    {"WallDepth", 8, [](Session &s) { s.wallAnswered(); },
     [](Session &s) {
         s.movingKeys(s.f().Paso07_Text01);
         s.type(s.f().Paso07_Text01, u"-"_s); // refused with a beep
         s.click(s.f().Paso07_OptionA(0));
     },
     [](Session &s) { s.retype(s.f().Paso07_Text01, u"2.7"_s, ui::key::Tab); }, // another depth class
     [](Session &s) { return s.f().Paso07_Text01.text() == u"3.5"_s && s.f().Paso07_Option01(3).value() == 1; }},
    {"WallSectionAgain", 8, [](Session &s) { s.wallAnswered(); },
     [](Session &s) { s.click(s.f().Paso07_Option01(3)); },
     [](Session &s) { s.click(s.f().Paso07_Option01(4)); },
     [](Session &s) { return s.f().Paso07_Option01(3).value() == 1; }},
    {"PartitionAgain", 14,
     [](Session &s) {
         s.onStep(13);
         s.f().Paso13_Option01(1).setValue(0);
         s.f().Paso13_Option01(2).setValue(0);
         s.click(s.f().Paso13_Option01(1));
     },
     [](Session &s) { s.click(s.f().Paso13_Option01(1)); },
     [](Session &s) { s.click(s.f().Paso13_Option01(2)); },
     [](Session &s) { return s.f().Paso13_Option01(1).value() == 1; }},
    {"SlabAgain", 15,
     [](Session &s) {
         s.onStep(14);
         wizard::PasoSiguiente_Click(*s.ctx); // the intro
         s.click(s.f().Paso14_Option01(0));
     },
     [](Session &s) { s.click(s.f().Paso14_Option01(0)); },
     {}, // the only section: nothing else to choose
     [](Session &s) { return s.f().Paso14_Option01(0).value() == 1; }},
    // The last step: a configuration chosen again keeps the answers that follow it on its tab.
    {"InstallationRoomConfigurationAgain", 20, [](Session &s) { s.roomAnswered(); },
     [](Session &s) { s.click(s.f().Paso17b_RI1(1)); },
     [](Session &s) { s.click(s.f().Paso17b_RI2(1)); },
     [](Session &s) { return s.f().Paso17b_Option03(1).value() && s.f().Paso17b_Frame02(1).visible(); }},
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class NothingChanged : public Session, public ::testing::WithParamInterface<Case>
{
};

TEST_P(NothingChanged, KeepsTheLaterStepsAndAChangeClearsThem)
{
    const Case &c = GetParam();
    const int first = std::min(c.firstLater, 19);
    c.arrange(*this);
    ASSERT_TRUE(c.kept(*this)) << "arranged";
    enableFrom(first);
    const bool next = f().PasoSiguiente.enabled();
    c.same(*this);
    EXPECT_TRUE(c.kept(*this)) << "the page's answer changed";
    EXPECT_EQ(cleared(first), QList<int>()) << "later steps cleared";
    EXPECT_EQ(f().PasoSiguiente.enabled(), next);

    if (!c.change)
        return;
    // An installation room's configuration, an answer of step 17b that every change up to the
    // base slab clears: the change asks, and "No" leaves everything as it was.
    if (c.firstLater <= 17) {
        enableFrom(first);
        f().Paso17b_RI1(1).setValue(1);
        const QStringList before = snapshot();
        modal.reply(u"no"_s);
        c.change(*this);
        EXPECT_EQ(modal.opened().count(u"ClearQuestion"_s), 1);
        EXPECT_TRUE(c.kept(*this)) << "the change was made after No";
        EXPECT_EQ(snapshot(), before);
        modal.reply(u"yes"_s);
    }
    c.change(*this);
    EXPECT_FALSE(c.kept(*this)) << "the change was not taken";
    // The page's re-check may open the step right after it again; the rest stays cleared.
    if (c.firstLater <= 19) {
        EXPECT_TRUE(cleared(first).contains(19)) << "the change cleared nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, NothingChanged, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// A number box whose step holds a decision a new number could clear.
struct NumberCase
{
    const char *name;
    std::function<void(Session &)> arrange;
    std::function<ui::TextBox &(Session &)> box;
    QString same;  // typed over the held number: the same decision, taken at once
    QString other; // typed over it: another decision, taken once finished
    std::function<bool(Session &)> decided; // what the step decided for the held number stands
    std::function<ui::Control &(Session &)> another; // a control of the page, its answer given
};

const NumberCase numberCases[] = {
    {"Ld",
     [](Session &s) {
         s.facadeAccepted(); // a facade not onto a quiet zone: 70 asks it more than 65
         s.click(s.f().Menu_Pasos(0));
     },
     [](Session &s) -> ui::TextBox & { return s.f().Paso00_Text01; },
     u"65,0"_s, u"70"_s, [](Session &s) { return s.f().Paso01_Option01(0).value() == 1 && s.f().Paso02_FC04(1).value() == 1; },
     [](Session &s) -> ui::Control & { return s.f().Paso00_Option02(1); }},
    {"FacadePercentage", [](Session &s) { s.facadeAccepted(); },
     [](Session &s) -> ui::TextBox & { return s.f().Paso02_Text01(1); }, u"25"_s, u"0"_s,
     [](Session &s) { return s.f().Paso02_FC04(1).value() == 1 && !s.f().Paso02_Text02(1).text().isEmpty(); },
     [](Session &s) -> ui::Control & { return s.f().Paso02_OptionA(1); }},
    {"RoofPercentage", [](Session &s) { s.roofAccepted(); },
     [](Session &s) -> ui::TextBox & { return s.f().Paso03_Text01(1); }, u"100"_s, u"0"_s,
     [](Session &s) { return s.f().Paso03_QB03(1).value() == 1 && !s.f().Paso03_Text02(1).text().isEmpty(); },
     [](Session &s) -> ui::Control & { return s.f().Paso03_Option04(1); }},
    {"WallDepth",
     [](Session &s) {
         s.wallAnswered();
         s.chooserAccepted(7, 0, 3);
     },
     [](Session &s) -> ui::TextBox & { return s.f().Paso07_Text01; }, u"3,9"_s, u"2,7"_s,
     [](Session &s) { return s.f().Paso07_Option01(3).value() == 1 && s.ctx->state.separatingWall(7).PV_Familia == 3; },
     [](Session &s) -> ui::Control & { return s.f().Paso07_OptionA(0); }},
};

void PrintTo(const NumberCase &c, std::ostream *os)
{
    *os << c.name;
}

class FinishedNumber : public Session, public ::testing::WithParamInterface<NumberCase>
{
protected:
    void selectAll(ui::TextBox &box)
    {
        key(box, ui::key::Home);
        key(box, ui::key::End, 1);
    }
    int questions() const { return int(modal.opened().count(u"ClearQuestion"_s)); }
};

// The number typed key by key or pasted takes effect as a whole: within the same decision at once
// and without a question (the window RA,tr follows a percentage); another decision waits in the box,
// no key lost and nothing asked, until Enter, Tab or a click elsewhere finishes it. Then the
// question comes once: "No" gives back the earlier number with its caret and keeps the step,
// "Sí" takes the number.
TEST_P(FinishedNumber, TakesEffectWholeAndAsksOnceWhenFinished)
{
    const NumberCase &c = GetParam();
    const std::pair<const char *, std::function<void(Session &, ui::TextBox &)>> finishes[] = {
        {"Enter", [](Session &s, ui::TextBox &box) { s.key(box, ui::key::Enter); }},
        {"Tab", [](Session &s, ui::TextBox &box) { s.key(box, ui::key::Tab); }},
        {"a click on the page", [&c](Session &s, ui::TextBox &) { s.click(c.another(s)); }},
    };
    c.arrange(*this);
    ui::TextBox &box = c.box(*this);
    ASSERT_TRUE(c.decided(*this));
    enableFrom(f().PasoActual + 1);
    const int paso = f().PasoActual;
    const QString window = paso == 2 ? f().Paso02_Text02(1).text() : paso == 3 ? f().Paso03_Text02(1).text() : QString();

    selectAll(box);
    type(box, c.same);
    const QString same = QString(c.same).replace(u',', u'.');
    EXPECT_EQ(box.text(), same);
    EXPECT_TRUE(c.decided(*this));
    EXPECT_EQ(questions(), 0);
    if (paso == 2 || paso == 3) {
        const ui::TextBox &value = paso == 2 ? f().Paso02_Text02(1) : f().Paso03_Text02(1);
        EXPECT_NE(value.text(), window) << "the window RA,tr follows the percentage";
        EXPECT_EQ(value.text(), chooser::requiredWindowRatr(paso == 2 ? ctx->req.Paso02_D2m_nT_Atr[1] : ctx->req.Paso03_D2m_nT_Atr[1],
                                                            paso == 2 ? ctx->state.Paso02_FC_RA[1] : ctx->state.Paso03_QB_RA[1], same.toDouble()));
    }
    key(box, ui::key::Tab);
    EXPECT_EQ(questions(), 0);
    EXPECT_TRUE(c.decided(*this));

    for (const auto &[how, finish] : finishes) {
        SCOPED_TRACE(how);
        const int asked = questions();
        selectAll(box);
        QString typed;
        for (const QChar k : c.other) {
            type(box, QString(k));
            typed += k == u',' ? u'.' : k;
            EXPECT_EQ(box.text(), typed) << "no key lost";
            EXPECT_TRUE(c.decided(*this)) << "taken before it was finished";
        }
        EXPECT_EQ(questions(), asked) << "asked before it was finished";
        modal.reply(u"no"_s);
        finish(*this, box);
        EXPECT_EQ(questions(), asked + 1);
        EXPECT_EQ(box.text(), same);
        EXPECT_EQ(box.selStart(), 0);
        EXPECT_EQ(box.selLength(), same.size()) << "the earlier number's caret";
        EXPECT_TRUE(c.decided(*this));
        EXPECT_EQ(f().PasoActual, paso);
        EXPECT_EQ(cleared(paso + 1), QList<int>());
    }

    // Pasted as a whole, as the middle button pastes, and taken with "Sí".
    const int asked = questions();
    selectAll(box);
    ASSERT_EQ(ui::user::paste(box, c.other).toStdString(), "");
    EXPECT_TRUE(c.decided(*this));
    modal.reply(u"yes"_s);
    key(box, ui::key::Enter);
    EXPECT_EQ(questions(), asked + 1);
    EXPECT_EQ(box.text(), QString(c.other).replace(u',', u'.'));
    EXPECT_FALSE(c.decided(*this));
}

INSTANTIATE_TEST_SUITE_P(Boxes, FinishedNumber, ::testing::ValuesIn(numberCases),
                         [](const ::testing::TestParamInfo<NumberCase> &info) { return std::string(info.param.name); });

} // namespace
