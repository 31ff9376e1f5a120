#include "shell/noticewindow.h"

#include "shell/artwork.h"
#include "shell/form1/declare.h"

using namespace Qt::Literals::StringLiterals;

namespace shell {

Form4::Form4()
    : ui::Form(u"Form4"_s)
    , Avisos_Aceptar(this, u"Avisos_Aceptar"_s)
    , Avisos_Marco(this, u"Avisos_Marco"_s)
    , Avisos_Label(&Avisos_Marco, u"Avisos_Label"_s)
    , Avisos_Barra(this, u"Avisos_Barra"_s)
{
    setCaption(u"Aviso"_s);
    setBorderStyle(0);
    move(0, 0, 600, 121);
    setPicture(artwork::messagePanel(121));
    Avisos_Aceptar.setBorderStyle(0);
    // The stored face: the notice about a missing picture folder still shows its button.
    Avisos_Aceptar.setPicture(artwork::buttonFace(u"Aceptar"_s, true));
    Avisos_Marco.setBorderStyle(0);
    Avisos_Label.setWordWrap(true);
    // The window grows with a longer text (showNotice); one taller than the room it has keeps its
    // font and scrolls in the frame, with the bar and the mouse wheel.
    Avisos_Label.setShrinkFloor(7.5);
    Avisos_Barra.setVisible(false);
    const auto follow = [this] { Avisos_Label.setTop(-Avisos_Barra.value()); };
    Avisos_Barra.onChange = follow;
    Avisos_Barra.onScroll = follow;
    Avisos_Barra.takeWheelOver(Avisos_Marco);
    // Its text, an address or a path it gives, can be selected and copied.
    Avisos_Label.setSelectable(true);
    // Enter and Esc accept the notice.
    setDefaultControl(&Avisos_Aceptar);
    setCancelControl(&Avisos_Aceptar);
}

bool Form4::applyReply(const QString &reply)
{
    if (reply.compare(u"ok"_s, Qt::CaseInsensitive) != 0)
        return false;
    Avisos_Aceptar.userClick();
    return true;
}

Form5::Form5()
    : ui::Form(u"Form5"_s)
    , Label1(this, u"Label1"_s)
    , Image1(this, u"Image1"_s)
    , Image2(this, u"Image2"_s)
{
    setCaption(u"Mejora de falso techo"_s);
    setBorderStyle(0);
    move(0, 0, 600, 122);
    setBackColor(qRgb(255, 255, 255));
    setPicture(artwork::messagePanel());
    Label1.setCaption(u"Seleccione la mejora de falso techo"_s);
    Label1.setBackStyle(0);
    form1::place(Label1, 104, 24, 473, 25);
    Image1.setPicture(artwork::buttonFace(u"3 dBA"_s, true));
    form1::place(Image1, 104, 72, 60, 18);
    Image2.setPicture(artwork::buttonFace(u"8 dBA"_s, true));
    form1::place(Image2, 176, 72, 60, 18);
}

bool Form5::applyReply(const QString &reply)
{
    const QString r = reply.trimmed();
    if (r == u"6"_s)
        Image1.userClick();
    else if (r == u"7"_s)
        Image2.userClick();
    else
        return false;
    return true;
}

} // namespace shell
