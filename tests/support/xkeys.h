#pragma once

// Keys as an X server hands them to a field: each with the text X sends (recorded with xdotool
// under Xvfb), Delete's DEL, Backspace's BS and Ctrl+A's 1 among them.

#include "platform/ui/controls.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace xkeys {

struct XKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    int vbKey; // the walks' key for it; 0: none
    int shift;
};

inline const XKey del{Qt::Key_Delete, {}, QStringLiteral("\x7f"), ui::key::Delete, 0};
inline const XKey keypadDel{Qt::Key_Delete, Qt::KeypadModifier, {}, 0, 0};
inline const XKey keypadDelText{Qt::Key_Delete, Qt::KeypadModifier, QStringLiteral("\x7f"), 0, 0}; // some layouts
inline const XKey backspace{Qt::Key_Backspace, {}, QStringLiteral("\b"), ui::key::Backspace, 0};
inline const XKey enter{Qt::Key_Return, {}, QStringLiteral("\r"), ui::key::Enter, 0};
inline const XKey keypadEnter{Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), 0, 0};
inline const XKey escape{Qt::Key_Escape, {}, QStringLiteral("\x1b"), ui::key::Escape, 0};
inline const XKey tab{Qt::Key_Tab, {}, QStringLiteral("\t"), ui::key::Tab, 0};
inline const XKey home{Qt::Key_Home, {}, {}, ui::key::Home, 0};
inline const XKey end{Qt::Key_End, {}, {}, ui::key::End, 0};
inline const XKey shiftEnd{Qt::Key_End, Qt::ShiftModifier, {}, ui::key::End, 1};
inline const XKey selectAll{Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"), 'A', 2};
inline const XKey ctrlH{Qt::Key_H, Qt::ControlModifier, QStringLiteral("\b"), 'H', 2};
inline const XKey unitSeparator{Qt::Key_unknown, {}, QStringLiteral("\x1f"), 0, 0};
inline const XKey nextLine{Qt::Key_unknown, {}, QString(QChar(0x85)), 0, 0}; // a C1 control
inline const XKey emoji{Qt::Key_unknown, {}, QStringLiteral("\U0001F600"), 0, 0}; // two UTF-16 units

// Pressed and released on the field.
inline void send(QWidget *field, const XKey &k)
{
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.text);
    QCoreApplication::sendEvent(field, &release);
}

} // namespace xkeys
