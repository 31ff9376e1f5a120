// The random user's checks, each fed a session that keeps what it checks and the same session with
// the promise broken as a fault of the program would break it: quiet on the first, a finding on
// the second. The sessions are scripted (randomuse::Options::script) and a fault is made by
// changing the windows after a line (Options::meddle), or the check is asked about a state made so.

#include "promises.h"
#include "randomuser.h"

#include "chooser/form3.h"
#include "platform/desktop/desktop.h"
#include "shell/context.h"
#include "shell/form1.h"
#include "shell/shell.h"
#include "steps/steps.h"
#include "wizard/wizard.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

class ProgramFolder
{
public:
    ProgramFolder() { desktop::setProgramFolder(qEnvironmentVariable("ARCILEX_PROGRAM_DIR")); }
    ~ProgramFolder() { desktop::setProgramFolder({}); }
};

using Meddle = std::function<void(AppContext &)>;

// The findings of the script done as a random session, `meddle` run after its line `at` (the
// line's index; -1: its last line).
QStringList findings(const QStringList &script, const Meddle &meddle = {}, int at = -1)
{
    ProgramFolder folder;
    QTemporaryDir dir;
    randomuse::Options options;
    options.script = script;
    options.folder = dir.path();
    options.name = u"guion"_s;
    options.exports = false;
    int line = at;
    for (int i = 0; line < 0 && i < script.size(); ++i)
        if (!script[script.size() - 1 - i].startsWith(u"reply "_s))
            line = int(script.size()) - 1 - i;
    if (meddle)
        options.meddle = [&](AppContext &ctx, int done) {
            if (done == line)
                meddle(ctx);
        };
    const randomuse::Summary s = randomuse::run(options);
    return s.findings;
}

std::string told(const QStringList &found)
{
    return found.join(u'\n').toStdString();
}

// A box's text as a fault could leave it, set without the handlers that would refuse it.
void holdText(ui::TextBox &box, const QString &text)
{
    const auto handler = std::exchange(box.onChange, {});
    box.setText(text);
    box.onChange = handler;
}

// The script's state at its end, for a check asked about it directly.
void atEnd(const QStringList &script, const Meddle &look)
{
    bool looked = false;
    const QStringList found = findings(script, [&](AppContext &ctx) {
        looked = true;
        look(ctx);
    });
    EXPECT_TRUE(found.isEmpty()) << told(found);
    EXPECT_TRUE(looked) << "the script did not reach its end";
}

// The covers and the project data, into step 0.
const QStringList intoStepZero = {u"click PasoSiguiente"_s, u"click PasoSiguiente"_s, u"click PasoSiguiente"_s,
                                  u"click PasoSiguiente"_s, u"click PasoSiguiente"_s};
// Step 0 with the Ld typed, then the flats building of step 1.
QStringList typedLd(const QString &ld)
{
    return intoStepZero
           + QStringList{u"click Paso00_Option01(0)"_s, u"type Paso00_Text01 "_s + ld, u"click Paso00_Option02(1)"_s,
                         u"click PasoSiguiente"_s, u"click Paso01_Option01(0)"_s};
}
// Into step 2, the first facade's FC05 picked (its group shown by Paso02_Option01).
const QStringList facadePicked = typedLd(u"55"_s)
                                 + QStringList{u"click PasoSiguiente"_s,
                                               u"reply ok"_s,
                                               u"click PasoSiguiente"_s,
                                               u"click Paso02_OptionA(1)"_s,
                                               u"pick Paso02_Combo01(1) 1"_s,
                                               u"type Paso02_Text01(1) 20"_s,
                                               u"click Paso02_Option01(1)"_s,
                                               u"scroll Paso02_VScroll01(1) 1950"_s,
                                               u"click Paso02_FC05(1)"_s};

TEST(RandomUseChecks, AScriptedSessionIsAWalkOfItsLines)
{
    EXPECT_TRUE(findings(facadePicked).isEmpty()) << told(findings(facadePicked));
    const QStringList wrong[] = {
        intoStepZero + QStringList{u"click Paso00_Nothing"_s},
        intoStepZero + QStringList{u"stroll Paso00_Option01(0)"_s},
        intoStepZero + QStringList{u"click Paso07_OptionA(0)"_s}, // not on screen
    };
    for (const QStringList &script : wrong)
        EXPECT_EQ(findings(script).size(), 1) << script.last().toStdString();
}

// "No" to a clearing question keeps every answer as it was before the box was first changed. A
// click on the bare window or on the box, or the window's Enter, leaves the number waiting there:
// the question that the box's Enter raises later is still about the change begun before it (75
// asks the facade more than 55). So does a number its step refuses, however the box is left.
TEST(RandomUseChecks, NoKeepsEveryAnswer)
{
    const QStringList back = facadePicked + QStringList{u"click Menu_Pasos(0)"_s};
    const QStringList refused = {u"key Paso00_Text01 End"_s,       u"key Paso00_Text01 Backspace"_s,
                                 u"key Paso00_Text01 Backspace"_s, u"type Paso00_Text01 7"_s,
                                 u"click Form1"_s,                 u"key Form1 Enter"_s,
                                 u"click Paso00_Text01"_s,
                                 u"type Paso00_Text01 5"_s,        u"reply no"_s,
                                 u"key Paso00_Text01 Enter"_s};
    const QStringList found = findings(back + refused);
    EXPECT_TRUE(found.isEmpty()) << told(found);

    // An answer of the project data changed with the "No".
    const QStringList broken = findings(back + refused, [](AppContext &ctx) { holdText(ctx.form1->Datos_Text01(1), u"Otro"_s); });
    ASSERT_EQ(broken.size(), 1);
    EXPECT_TRUE(broken[0].contains(u"tras «No» a la pregunta de \"key Form1.Paso00_Text01 Enter\" no todo quedó como estaba"_s))
        << told(broken);

    // A number refused is never finished, not even by a click on another answer that asks for
    // itself: "No" to the question of emptying the box gives back 55, not the refused 5.
    const QStringList leftRefused = {u"key Paso00_Text01 End"_s,       u"key Paso00_Text01 Backspace"_s,
                                     u"reply no"_s,                    u"click Paso00_Option02(0)"_s,
                                     u"key Paso00_Text01 Backspace"_s, u"reply no"_s,
                                     u"click Form1.Banner"_s};
    const QStringList quiet = findings(back + leftRefused);
    EXPECT_TRUE(quiet.isEmpty()) << told(quiet);
    const QStringList givenBackRefused = findings(back + leftRefused, [](AppContext &ctx) {
        holdText(ctx.form1->Paso00_Text01, u"5"_s);
    });
    ASSERT_EQ(givenBackRefused.size(), 1) << told(givenBackRefused);
    EXPECT_TRUE(givenBackRefused[0].contains(u"Form1.Paso00_Text01 «5» en vez de «55»"_s)) << told(givenBackRefused);
}

// Whatever an action did, these break a promise as they stand after it.
TEST(RandomUseChecks, EachPromiseBrokenIsAFinding)
{
    const struct
    {
        const char *what;
        QStringList script;
        Meddle meddle;
        const char *finding;
    } cases[] = {
        {"cleared unasked", facadePicked, [](AppContext &ctx) { ctx.clearing.unasked = 1; },
         "se borraron respuestas sin preguntar tras \"click Form1.Paso02_FC05(1)\""},
        {"ended", facadePicked, [](AppContext &ctx) { ctx.programEnded = true; }, "el programa terminó tras"},
        {"a step unlocked incomplete", intoStepZero + QStringList{u"click Paso00_Option01(0)"_s},
         [](AppContext &ctx) { ctx.form1->PasoSiguiente.setEnabled(true); },
         "el paso 0 no está completo (sin responder si es zona de ruido de aeronaves) y «Siguiente» está habilitado"},
        {"the Ld named otherwise", typedLd(u"20"_s).mid(0, 8),
         [](AppContext &ctx) {
             ui::Label &note = ctx.form1->TitPaso(30);
             note.setCaption(note.caption().replace(u"Ld de 20 dBA"_s, u"Ld de 21 dBA"_s));
         },
         "el paso 0 dice «Ld de 21 dBA» y Form1.Paso00_Text01 tiene «20»"},
        {"a dead end", typedLd(u"55"_s),
         [](AppContext &ctx) {
             ctx.form1->FrameMenu.setVisible(false);
             ctx.form1->PasoAnterior.setEnabled(false);
             ctx.form1->PasoSiguiente.setEnabled(false);
         },
         "tras \"click Form1.Paso01_Option01(0)\" el paso 1 no tiene salida"},
        {"two points in a box", facadePicked, [](AppContext &ctx) { holdText(ctx.form1->Paso02_Text01(1), u"20.5.5"_s); },
         "Form1.Paso02_Text01(1) tiene «20.5.5», que no es un número"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList quiet = findings(c.script);
        EXPECT_TRUE(quiet.isEmpty()) << told(quiet);
        const QStringList found = findings(c.script, c.meddle);
        ASSERT_EQ(found.size(), 1);
        EXPECT_TRUE(found[0].contains(QString::fromUtf8(c.finding))) << told(found);
    }
}

// While another program locks the catalogue, writes another over it, empties or deletes it, nothing
// the user sees changes: the session done again without it opens the same windows and leaves the
// same state after each action. A fault that reads the changed file would change the design, or
// open a notice.
TEST(RandomUseChecks, AnotherProgramAtWorkChangesNothingTheUserSees)
{
    const QStringList script = intoStepZero
                               + QStringList{u"click Paso00_Option01(0)"_s, u"catalogue lock"_s, u"type Paso00_Text01 66"_s,
                                             u"click Paso00_Option02(1)"_s, u"catalogue unlock"_s, u"catalogue replace"_s,
                                             u"click PasoSiguiente"_s, u"catalogue empty"_s, u"click Paso01_Option01(0)"_s,
                                             u"catalogue delete"_s, u"click Menu_Pasos(0)"_s, u"catalogue restore"_s,
                                             u"click Menu_Pasos(1)"_s};
    const QStringList quiet = findings(script);
    EXPECT_TRUE(quiet.isEmpty()) << told(quiet);

    const int during = int(script.indexOf(u"click Paso01_Option01(0)"_s));
    const QStringList changed = findings(script, [](AppContext &ctx) { ctx.form1->Paso01_Option01(1).setValue(1); }, during);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_TRUE(changed[0].contains(u"con otro programa trabajando en la base de datos, «click Form1.Paso01_Option01(0)» "
                                    u"(línea "_s))
        << told(changed);
    EXPECT_TRUE(changed[0].contains(u"dejó otro estado que sin él: Form1.Paso01_Option01(1) «1» en vez de «0»"_s))
        << told(changed);

    QStringList withNotice = script;
    withNotice.insert(during, u"reply ok"_s);
    const QStringList notice = findings(withNotice, [](AppContext &ctx) { shell::showNotice(ctx, u"La base de datos ha cambiado."_s); },
                                        during + 1);
    ASSERT_EQ(notice.size(), 1);
    EXPECT_TRUE(notice[0].contains(u"sin otro programa trabajando en la base de datos, la misma sesión no es igual: "_s))
        << told(notice);
}

// A step page entered again with the same answers elsewhere keeps what was picked on it and offers
// the same types.
TEST(RandomUseChecks, APageEnteredAgainKeepsItsPickAndOffer)
{
    const QStringList again = facadePicked + QStringList{u"click PasoAnterior"_s, u"click PasoSiguiente"_s};
    const QStringList quiet = findings(again);
    EXPECT_TRUE(quiet.isEmpty()) << told(quiet);

    const QStringList dropped = findings(again, [](AppContext &ctx) { ctx.form1->Paso02_FC05(1).setValue(0); });
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_TRUE(dropped[0].contains(u"el paso 2 no conserva lo elegido (Form1.Paso02_FC05(1) «0» en vez de «1»)"_s)) << told(dropped);

    const QStringList struck = findings(again, [](AppContext &ctx) { ctx.form1->Paso02_FC10(1).setValue(2); });
    ASSERT_EQ(struck.size(), 1);
    EXPECT_TRUE(struck[0].contains(u"el paso 2 ofrece otra cosa al volver a él con las mismas respuestas: tachados ["_s)) << told(struck);

    // An answer changed meanwhile, with "Sí" to what it clears, makes no promise about the page.
    const QStringList changed = findings(facadePicked
                                             + QStringList{u"click PasoAnterior"_s, u"click PasoAnterior"_s, u"reply yes"_s,
                                                           u"click Paso00_Option02(0)"_s, u"click Paso00_Option02(1)"_s},
                                         [](AppContext &ctx) { ctx.form1->Paso02_FC05(1).setValue(0); });
    EXPECT_TRUE(changed.isEmpty()) << told(changed);
}

// An option that only shows another group of a tab's types asks nothing and changes no answer.
TEST(RandomUseChecks, AnOptionThatOnlyShowsAsksNothing)
{
    const QStringList look = facadePicked + QStringList{u"reply no"_s, u"click Paso02_Option02(1)"_s};
    // The reply waits unused: nothing asked.
    const QStringList quiet = findings(look.mid(0, look.size() - 2) + QStringList{look.last()});
    EXPECT_TRUE(quiet.isEmpty()) << told(quiet);

    const QStringList asked = findings(look, [](AppContext &ctx) { wizard::askBeforeClearing(ctx, 1); });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(u"tras \"click Form1.Paso02_Option02(1)\" se preguntó «"_s)) << told(asked);
    EXPECT_TRUE(asked[0].contains(u"y «Form1.Paso02_Option02(1)» solo muestra otros tipos"_s)) << told(asked);

    const QStringList unpicked = findings(look.mid(0, look.size() - 2) + QStringList{look.last()},
                                          [](AppContext &ctx) { ctx.form1->Paso02_FC05(1).setValue(0); });
    ASSERT_EQ(unpicked.size(), 1);
    EXPECT_TRUE(unpicked[0].contains(u"cambiaron respuestas y «Form1.Paso02_Option02(1)» solo muestra otros tipos: "
                                     u"Form1.Paso02_FC05(1) «0» en vez de «1»"_s))
        << told(unpicked);
}

// The chooser opens for the type picked on the step's tab: not for one struck or unpicked, nor for
// another.
TEST(RandomUseChecks, TheChooserOpensOnlyForThePickedType)
{
    atEnd(facadePicked + QStringList{u"click ANivel2_Image01"_s, u"pick Paso02_FC_Combo01(1) \"LP(11,5-13)\""_s,
                                     u"pick Paso02_FC_Combo02(1) \"LH(7-9)\""_s, u"click Paso02_FC_OptBut01_med(1)"_s,
                                     u"click fr3_Aceptar"_s},
          [](AppContext &ctx) {
              ui::ImageOption &fc05 = ctx.form1->Paso02_FC05(1);
              EXPECT_EQ(randomuse::chooserWithoutType(ctx), QString());
              ctx.form3->Form3_Familia = 6;
              EXPECT_EQ(randomuse::chooserWithoutType(ctx),
                        u"el segundo nivel se abrió en el paso 2 para el tipo 6 y el elegido es Form1.Paso02_FC05(1)"_s);
              ctx.form3->Form3_Familia = 5;
              fc05.setValue(0);
              EXPECT_EQ(randomuse::chooserWithoutType(ctx).left(55), u"el segundo nivel se abrió en el paso 2 sin tipo elegido"_s);
              fc05.setValue(2);
              EXPECT_TRUE(randomuse::chooserWithoutType(ctx).contains(u"Form1.Paso02_FC05(1) = 2"_s));
              fc05.setValue(1);
          });
}

// Numbers quoted to the user name the box's number exactly, written with a decimal comma; a box
// holding no number has none to quote.
TEST(RandomUseChecks, AQuoteNamesTheBoxsNumber)
{
    static const QRegularExpression depth(u"para uno de (\\S+) m\\b"_s);
    const struct
    {
        const char *box, *note, *wrong;
    } cases[] = {
        {"2.4", "para uno de 2,4 m no", ""},
        {"02.40", "para uno de 2,4 m no", ""},
        {"3.", "para uno de 3 m no", ""},
        {".5", "para uno de 0,5 m no", ""},
        {"2.4", "nada citado", ""},
        {"2.4", "para uno de 2.4 m no", "para uno de 2.4 m"},
        {"2.9999999", "para uno de 3 m no", "para uno de 3 m"},
        {"2.4", "para uno de 2,4 m y para uno de 2,5 m", "para uno de 2,5 m"},
        {".", "para uno de 0 m no", "para uno de 0 m"},
        {"", "para uno de 0 m no", "para uno de 0 m"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(randomuse::wrongQuote(QString::fromUtf8(c.note), depth, QString::fromUtf8(c.box)), QString::fromUtf8(c.wrong))
            << c.box << " / " << c.note;

    // Every decimal counts.
    EXPECT_EQ(randomuse::heldNumber(u"65.0000001"_s), u"65.0000001"_s);
    EXPECT_EQ(randomuse::heldNumber(u"065.50"_s), u"65.5"_s);
    EXPECT_EQ(randomuse::quotedNumber(u"65,0000001"_s), u"65.0000001"_s);
    EXPECT_EQ(randomuse::quotedNumber(u"65"_s), u"65"_s);
    EXPECT_EQ(randomuse::quotedNumber(u"65.5"_s), QString());

    // A question quotes a number some box holds, with a decimal comma.
    atEnd(facadePicked, [](AppContext &ctx) {
        holdText(ctx.form1->Paso02_Text01(1), u".0235555"_s);
        EXPECT_EQ(randomuse::misquotedInQuestion(ctx, u"el porcentaje de huecos (0,0235555 %)"_s), QString());
        EXPECT_EQ(randomuse::misquotedInQuestion(ctx, u"el porcentaje de huecos (0,023556 %)"_s),
                  u"la pregunta cita «(0,023556 %)» y ninguna casilla tiene ese número"_s);
        EXPECT_EQ(randomuse::misquotedInQuestion(ctx, u"el porcentaje de huecos (0.0235555 %)"_s),
                  u"la pregunta escribe «(0.0235555 %)» sin coma decimal"_s);
        holdText(ctx.form1->Paso02_Text01(1), u"20"_s);
    });
}

// A box holds one number; an Ld or a depth that its step takes for no site or room asks nothing
// and unlocks nothing.
TEST(RandomUseChecks, ABoxHoldsOneNumberAndARefusedNumberCostsNothing)
{
    atEnd(typedLd(u"65"_s), [](AppContext &ctx) {
        ui::TextBox &ld = ctx.form1->Paso00_Text01;
        ui::TextBox &depth = ctx.form1->Paso07_Text01;
        const struct
        {
            const char *text;
            bool one;
        } boxes[] = {{"", true}, {".", true}, {"65.", true}, {".5", true}, {"65.5", true},
                     {"65.5.5", false}, {"..", false}, {"65,5", false}, {"6a", false}};
        for (const auto &c : boxes) {
            holdText(depth, QString::fromUtf8(c.text));
            EXPECT_EQ(randomuse::notOneNumber(ctx).isEmpty(), c.one) << c.text;
        }
        holdText(depth, QString());

        const struct
        {
            ui::TextBox *box;
            const char *text;
            bool refused;
        } numbers[] = {{&ld, "65", false},     {&ld, "35", false},      {&ld, "99.9", false}, {&ld, "3", true},
                       {&ld, "34.9", true},    {&ld, "100", true},      {&ld, "655", true},   {&depth, "3", false},
                       {&depth, "1", false},   {&depth, "19.99", false}, {&depth, "0.5", true}, {&depth, "20", true},
                       {&depth, "35", true}};
        for (const auto &c : numbers) {
            holdText(*c.box, QString::fromUtf8(c.text));
            c.box->setUnfinished(true);
            EXPECT_EQ(randomuse::refusedNumberAsked(ctx).isEmpty(), !c.refused) << c.text;
            // Finished, it was taken or refused as it was typed: nothing asked about it now.
            c.box->setUnfinished(false);
            EXPECT_EQ(randomuse::refusedNumberAsked(ctx), QString()) << c.text;
        }
        holdText(ld, u"65"_s);
        holdText(depth, QString());
    });
}

} // namespace
