#pragma once

// The notice window and the ceiling-improvement choice window. Both are message windows:
// borderless, modal, answered in one go (walks and tests reply "ok", or 6 and 7).

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace shell {

// The notice window: callers set Avisos_Texto and show it modally; it beeps when it becomes
// active and hides itself on its accept button.
class Form4 : public ui::Form
{
public:
    Form4();

    QString Avisos_Texto;

    // name                           kind          container
    ui::PictureBox Avisos_Aceptar; // picture box   Form4 (the accept button)
    ui::Frame Avisos_Marco;        // frame         Form4 (what shows of the text)
    ui::Label Avisos_Label;        // label         Avisos_Marco (the text)
    ui::VScrollBar Avisos_Barra;   // scroll bar    Form4 (a text taller than the frame scrolls)

    bool applyReply(const QString &reply) override;
    bool isInteractive() const override { return false; }
};

// The ceiling-improvement choice: Valor is 6 after the 3 dBA image, 7 after the 8 dBA image.
class Form5 : public ui::Form
{
public:
    Form5();

    int Valor = 0;

    // name                kind     container
    ui::Label Label1;   // label    Form5  "Seleccione la mejora de falso techo"
    ui::Image Image1;   // image    Form5  (3 dBA)
    ui::Image Image2;   // image    Form5  (8 dBA)

    bool applyReply(const QString &reply) override;
    bool isInteractive() const override { return false; }
};

} // namespace shell
