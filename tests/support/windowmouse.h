#pragma once

// Mouse input as the window system hands it over: a press or release at a point of the screen,
// given to the top-level window there with the time it was made (milliseconds). Qt finds the
// control under the pointer and makes double clicks from the times, as for a real mouse.

#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace windowmouse {

// The centre of a control's widget, in screen coordinates.
inline QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

inline void send(QWidget *window, QPoint global, QEvent::Type type, int time)
{
    QWindow *handle = window->window()->windowHandle();
    const QPointF local = handle->mapFromGlobal(global);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(handle, local, global, held, Qt::LeftButton, type, Qt::NoModifier, time);
    QCoreApplication::processEvents();
}

// A left click: pressed at time, released at time + 60.
inline void click(QWidget *window, QPoint global, int time)
{
    send(window, global, QEvent::MouseButtonPress, time);
    send(window, global, QEvent::MouseButtonRelease, time + 60);
}

} // namespace windowmouse
