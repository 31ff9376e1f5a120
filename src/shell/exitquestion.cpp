#include "shell/exitquestion.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

ExitQuestion::ExitQuestion()
    : ui::Form(u"ExitQuestion"_s)
    , Pregunta(this, u"Pregunta"_s)
    , Si(this, u"Si"_s)
    , No(this, u"No"_s)
{
    setCaption(u"Salir del programa"_s);
    setBorderStyle(3);
    move(0, 0, 380, 140);
    Pregunta.move(16, 16, 340, 48);
    Pregunta.setWordWrap(true);
    Pregunta.setCaption(u"¿Desea salir del programa?\r\nSe perderán los datos del proyecto que no haya exportado."_s);
    Si.setCaption(u"Sí"_s);
    No.setCaption(u"No"_s);
    Si.move(100, 72, 80, 24);
    No.move(200, 72, 80, 24);
    Si.onClick = [this] {
        leave = true;
        hide();
    };
    No.onClick = [this] {
        leave = false;
        hide();
    };
    // The close box and Esc answer "No", and Enter too unless the user moves to "Sí".
    onQueryUnload = [this](bool &) { leave = false; };
    setCancelControl(&No);
    setDefaultControl(&No);
    No.setFocus();
}

bool ExitQuestion::applyReply(const QString &reply)
{
    const QString r = reply.trimmed().toLower();
    if (r == u"yes"_s || r == u"si"_s || r == u"sí"_s) {
        leave = true;
    } else if (r == u"no"_s) {
        leave = false;
    } else {
        return false;
    }
    hide();
    return true;
}

bool askToLeave(const ui::Form &over)
{
    ExitQuestion question;
    question.move(over.left() + (over.width() - question.width()) / 2, over.top() + (over.height() - question.height()) / 2);
    question.showModal();
    return question.leave;
}

} // namespace shell
