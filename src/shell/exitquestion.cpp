/*
 * Builds a modal Sí/No window and turns the way it closes into a bool. Each call makes a fresh
 * window on the stack, so no earlier answer lingers; ask centres it, shows it and reads the answer
 * once showModal returns. The buttons, the close path and applyReply all write the same field,
 * yes.
 */
#include "shell/exitquestion.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

constexpr int questionWidth = 380, margin = 16, buttonHeight = 24, gap = 8;

bool ask(Question &question, const ui::Form &over)
{
    // Half the difference in size goes to each side: over a window 800 wide at left 0, the
    // question, 380 wide, starts at 210.
    question.move(over.left() + (over.width() - question.width()) / 2, over.top() + (over.height() - question.height()) / 2);
    question.showModal();
    return question.yes;
}

} // namespace

Question::Question(const QString &name, const QString &caption, const QString &text)
    : ui::Form(name)
    , Pregunta(this, u"Pregunta"_s)
    , Si(this, u"Si"_s)
    , No(this, u"No"_s)
{
    setCaption(caption);
    setBorderStyle(3);
    Pregunta.setWordWrap(true);
    Pregunta.setCaption(text);
    // As tall as the question needs, two lines at least.
    const double textWidth = questionWidth - 2 * margin - 8;
    // The width must be set before measuring, since the text wraps to it; the 48 is provisional.
    Pregunta.move(margin, margin, textWidth, 48);
    const ui::DrawnText drawn = *Pregunta.drawnText();
    const double needed =
        QFontMetricsF(drawn.font).boundingRect(QRectF(0, 0, drawn.rect.width(), 1e6), drawn.flags, drawn.text).height();
    Pregunta.setHeight(std::max(48, int(std::ceil(needed))));
    const double buttonsTop = Pregunta.top() + Pregunta.height() + gap;
    Si.setCaption(u"Sí"_s);
    No.setCaption(u"No"_s);
    Si.move(100, buttonsTop, 80, buttonHeight);
    No.move(200, buttonsTop, 80, buttonHeight);
    // With a text of minimum height the buttons start at 16 + 48 + 8 = 72 and the content ends at
    // 72 + 24 + 16 = 112, before the insets.
    move(0, 0, questionWidth, buttonsTop + buttonHeight + margin + clientTopInset() + clientLeftInset());
    Si.onClick = [this] {
        yes = true;
        hide();
    };
    No.onClick = [this] {
        yes = false;
        hide();
    };
    // The cancel flag stays untouched, so the close goes ahead and counts as "No".
    onQueryUnload = [this](bool &) { yes = false; };
    setCancelControl(&No);
    setDefaultControl(&No);
    No.setFocus();
}

bool Question::applyReply(const QString &reply)
{
    const QString r = reply.trimmed().toLower();
    if (r == u"yes"_s || r == u"si"_s || r == u"sí"_s) {
        yes = true;
    } else if (r == u"no"_s) {
        yes = false;
    } else {
        // An unknown reply leaves the window open and the answer as it was.
        return false;
    }
    hide();
    return true;
}

ExitQuestion::ExitQuestion()
    : Question(u"ExitQuestion"_s, u"Salir del programa"_s,
               u"¿Desea salir del programa?\r\nSe perderán los datos del proyecto que no haya exportado."_s)
{
}

bool askToLeave(const ui::Form &over)
{
    ExitQuestion question;
    return ask(question, over);
}

bool askToClear(const ui::Form &over, const QString &text)
{
    Question question(u"ClearQuestion"_s, u"Cambiar una respuesta"_s, text);
    return ask(question, over);
}

} // namespace shell
