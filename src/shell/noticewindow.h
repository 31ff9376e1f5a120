#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace shell {

// The notice window: callers set its text and show it modally; it beeps and closes on Aceptar.
class NoticeWindow : public ui::Form
{
public:
    NoticeWindow();

    QString Avisos_Texto;

    // Shows text modally and returns once the user has accepted it.
    void showNotice(const QString &text);

    bool applyReply(const QString &reply) override;
    bool isInteractive() const override { return false; }

    ui::Label Label1;
    ui::CommandButton Aceptar;

private:
    void accept();
};

} // namespace shell
