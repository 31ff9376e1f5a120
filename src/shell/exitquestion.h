#pragma once

// Questions answered "Sí" or "No": message windows, modal, answered in one go (walks and tests
// reply "yes" or "no"). Esc, the close box, and Enter unless the user moves to "Sí", answer "No".

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace shell {

class Question : public ui::Form
{
public:
    // name: the window's name, by which tests and walks know it.
    Question(const QString &name, const QString &caption, const QString &text);

    bool yes = false; // the answer

    ui::Label Pregunta;
    ui::CommandButton Si;
    ui::CommandButton No;

    bool applyReply(const QString &reply) override;
    bool isInteractive() const override { return false; }
};

// The question asked before the program ends from the close box of the main window or of the
// chooser.
class ExitQuestion : public Question
{
public:
    ExitQuestion();
};

// Asks the question centred over the window; true when the user answers "Sí".
bool askToLeave(const ui::Form &over);
// Asks before an answer's change clears what the text names ("Este cambio borra …"), in the
// window ClearQuestion centred over the window; true when the user answers "Sí".
bool askToClear(const ui::Form &over, const QString &text);

} // namespace shell
