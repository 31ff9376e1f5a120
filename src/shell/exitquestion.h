#pragma once

// The question asked before the program ends from the close box of the main window or of the
// chooser: "Sí" or "No". A message window: modal, answered in one go (walks and tests reply
// "yes" or "no").

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace shell {

class ExitQuestion : public ui::Form
{
public:
    ExitQuestion();

    bool leave = false; // the answer: true for "Sí"

    ui::Label Pregunta;
    ui::CommandButton Si;
    ui::CommandButton No;

    bool applyReply(const QString &reply) override;
    bool isInteractive() const override { return false; }
};

// Asks the question centred over the window; true when the user answers "Sí".
bool askToLeave(const ui::Form &over);

} // namespace shell
