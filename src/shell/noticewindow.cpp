#include "shell/noticewindow.h"

#include "platform/desktop/desktop.h"

namespace shell {

NoticeWindow::NoticeWindow()
    : ui::Form(QStringLiteral("Form4"))
    , Label1(this, QStringLiteral("Label1"))
    , Aceptar(this, QStringLiteral("Aceptar"))
{
    setCaption(QStringLiteral("Arcilex"));
    move(0, 0, 400, 180);
    Label1.move(16, 16, clientWidth() - 32, 90);
    Label1.setAlignment(ui::AlignCenter);
    Aceptar.setCaption(QStringLiteral("Aceptar"));
    Aceptar.move((clientWidth() - 90) / 2, clientHeight() - 40, 90, 24);
    Aceptar.onClick = [this] { accept(); };
    onQueryUnload = [this](bool &cancel) {
        cancel = true;
        accept();
    };
}

void NoticeWindow::showNotice(const QString &text)
{
    Avisos_Texto = text;
    Label1.setCaption(text);
    showModal();
}

void NoticeWindow::accept()
{
    desktop::beep();
    hide();
}

bool NoticeWindow::applyReply(const QString &reply)
{
    if (reply.compare(QStringLiteral("ok"), Qt::CaseInsensitive) != 0)
        return false;
    accept();
    return true;
}

} // namespace shell
