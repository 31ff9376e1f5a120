#pragma once

// The step wizard: step sequence, entering a step, completeness check and step reset.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct AppContext;

namespace shell {
class Form1;
} // namespace shell

namespace ui {
class Control;
} // namespace ui

namespace wizard {

// Wires the step menu and the step buttons of the main window.
void wire(AppContext &ctx);

// ---- Step sequence --------------------------------------------------------------------------

using SkipFlags = std::array<bool, 20>;

// The skip flags of building type tipo (0..3); nullptr for no type.
SkipFlags *skipFlags(shell::Form1 &f, int tipo);
// The step whose page is on screen: the index of the visible step frame, 20 for frame 18 (step
// 17b); PasoActual when no frame is visible.
int stepOnScreen(const shell::Form1 &f);
// The frame (0..19) that Next and Previous go to from step from (20 for step 17b) for building
// type tipo (-1 none) with that type's skip flags.
int nextStep(int tipo, int from, const SkipFlags &flags);
int previousStep(int tipo, int from, const SkipFlags &flags);

void PasoSiguiente_Click(AppContext &ctx);
void PasoAnterior_Click(AppContext &ctx);

// ---- The number a step holds, and the lock of a refused one (numberlock.cpp) ----------------
//
// Step 0's Ld and the room depths of steps 7, 8, 10 and 11 (numberSteps) are held by their step
// (ctx.numbers): the box only shows and edits the text, and every check, note, question and
// search of the step reads the number the step holds, which the box writes as the step takes it
// (steps::wireNumberBox). A number in the box that no site or room has is refused: the step keeps
// what it decided for the number it holds and says why, and until the box is corrected the user
// stays on the step: the step menu gives way, the step buttons wait (numberLetsInput, and
// holdOnRefusedNumber after every input and refresh of the view) and so does the chooser
// (chooser::levelButtonTakes).

// Why step paso refuses a text in its number box: an Ld no outdoor site has by day, a depth no
// protected room has. Empty for a number it takes, or a text with no number.
QString numberRefusal(int paso, const QString &text);
// The same for the text in the box as the step's answers stand: only the answer "Si" asks for
// the number.
QString boxRefusal(const AppContext &ctx, int paso);
// Keeps boxRefusal as the step's refusal: the one writer of StepNumber::refusal.
void judgeNumber(AppContext &ctx, int paso);
// judgeNumber, then the step re-checked as the current step.
void recheckNumber(AppContext &ctx, int paso);
// The step in view with a number box (numberSteps), or -1.
int numberStepInView(const shell::Form1 &f);
// Whether the step in view refuses the number in its box: the lock holds.
bool numberHoldsStep(const AppContext &ctx);
// Whether the lock lets input on control c through: not a step button nor a step menu entry
// while it holds.
bool numberLetsInput(const AppContext &ctx, const ui::Control &c);
// While the lock holds, the step menu hides and the step buttons wait.
void holdOnRefusedNumber(AppContext &ctx);

// ---- Entering a step --------------------------------------------------------------------------

// Enters step Index (0..19) as a click on its step-menu entry does.
void Menu_Pasos_Click(AppContext &ctx, int Index);
// The hover text of step-menu entry Index.
QString menuHoverText(int Index);
void Menu_Pasos_MouseMove(AppContext &ctx, int Index);
void Menu_Pasos_GotFocus(AppContext &ctx, int Index); // the banner takes the focus when it shows

// ---- Completeness and reset ------------------------------------------------------------------

// Checks whether step Paso (20 for step 17b) is complete and enables what follows it.
void ControlDePaso(AppContext &ctx, int Paso);
// Clears step Paso (0..19; 17 is step 17b's page, 18 only its menu entry): its answers and
// project state; disables its step-menu entry. PasoActual is left as it was.
void ResetPaso(AppContext &ctx, int Paso);

// ---- Asking before answers are cleared -------------------------------------------------------

// Whether the page of step Paso (1..8, 10, 11, 13, 14, 18 for step 17b) holds answers of the user:
// the step was reached (its menu entry is enabled) and something on it is answered that a reset
// of it takes away. An answer the program gives itself (the separating walls' "No" of a building
// type that does not ask the question) is not the user's. Steps 15 and 19 hold none (their pages
// show what the program works out). The question before a clearing and the random-use test's
// check of answers cleared unasked both read this.
bool holdsAnswers(AppContext &ctx, int Paso);
// Whether the separating-wall step paso (7, 8, 10, 11) asks its protected-room question for the
// building type: where it does not, the program answers "No" itself.
bool wallQuestionShown(const shell::Form1 &f, int paso);

// What a change takes from its own page (a tab of an envelope step, a separating-wall step, a
// room of step 17b), in the page's order. A chosen item is a type, section or configuration
// picked there, or what the chooser gave it: a change that drops one asks first. The others
// (a kind, a percentage, a depth) are named whenever the question is asked.
struct PageLoss
{
    struct Item
    {
        QString what; // "el tipo FC05 elegido", "el porcentaje de huecos (20 %)"
        bool chosen = false;
    };
    QString where;                       // "la fachada nº 1", "el paso 7"
    QString link = QStringLiteral("para"); // before `where` after a lone chosen item
    std::vector<Item> items;

    bool asks() const;
    // "el tipo FC05 elegido para la fachada nº 1", "el porcentaje de huecos (20 %) de la fachada
    // nº 1", "de la fachada nº 1 el porcentaje de huecos (20 %) y el tipo FC05 elegido"; empty
    // for nothing.
    QString text() const;
};

// The text of the question asked before clearing steps first..19 and what the change takes from
// its own page; empty when it would clear no answer of a later step and drop nothing chosen.
QString clearingQuestion(AppContext &ctx, int first, const PageLoss &own = {});
// Asked before a user's change that clears steps first..19 (first 20: none) and takes `own`.
// When something would be lost, asks "Este cambio borra … ¿Desea continuar?" once in the input;
// true to go on (nothing lost, or the user agreed), false to leave everything as it was.
bool askBeforeClearing(AppContext &ctx, int first, const PageLoss &own = {});

// A clearing of steps first..19 under way: every reset runs inside one. A clearing of held
// answers the user did not agree to in this input is counted in ctx.clearing.unasked.
class Clearing
{
public:
    Clearing(AppContext &ctx, int first);
    ~Clearing();
    Clearing(const Clearing &) = delete;
    Clearing &operator=(const Clearing &) = delete;

private:
    AppContext &m_ctx;
};

// ---- Least favourable envelope values ----------------------------------------------------------

// Recomputes RA1H_Desf, RA2H_Desf, RA_Cub_Desf and RA_Cub_Desf_Elem_constr from the chosen
// envelope types (shell::noEnvelopeElement where nothing counts).
void computeLeastFavourable(AppContext &ctx);
// The trace lines of that computation.
QStringList leastFavourableTrace(AppContext &ctx);

// A single-leaf envelope element: its step (2 facade, 4 party wall, 5 ground wall), tab, type code
// ("FC25", "ME03", "MT 01") and RA.
struct SingleLeafElement
{
    int step = 0;
    int tab = 0;
    QString code;
    int ra = 0;
};
// The chosen element whose RA RA1H_Desf holds, the one its computation keeps of equal RA: the
// first facade, then party wall, then wall against the ground, by tab. None while RA1H_Desf holds
// no value or no chosen element has it.
std::optional<SingleLeafElement> leastFavourableSingleLeaf(AppContext &ctx);

// ---- Coverings page (step 15) ------------------------------------------------------------------

// Start-up set-up of the page: title, styles and captions.
void Paso15_StartupBlock(AppContext &ctx);
// Fills the page and lays out its grid for the building type; run on every entry.
void Paso15_Enter(AppContext &ctx);

} // namespace wizard
