#pragma once

// Mouse input as the window system hands it over: a press, release or move at a point of the
// screen, given to the top-level window there with the time it was made (milliseconds). Qt finds
// the control under the pointer, tells the one the pointer left, and makes double clicks from the
// times, as for a real mouse.

#include <QCoreApplication>
#include <QEnterEvent>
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

// The pointer moved to the point, no button held.
inline void move(QWidget *window, QPoint global, int time)
{
    QWindow *handle = window->window()->windowHandle();
    qt_handleMouseEvent(handle, handle->mapFromGlobal(QPointF(global)), global, Qt::NoButton, Qt::NoButton,
                        QEvent::MouseMove, Qt::NoModifier, time);
    QCoreApplication::processEvents();
}

// The pointer came into the window at the point, from outside it: the window system says so before
// the first move.
inline void enterWindow(QWidget *window, QPoint global)
{
    QWindow *handle = window->window()->windowHandle();
    const QPointF local = handle->mapFromGlobal(QPointF(global));
    QEnterEvent enter(local, local, QPointF(global));
    QCoreApplication::sendEvent(handle, &enter);
    QCoreApplication::processEvents();
}

// The pointer left the window, for the desktop or another program's window.
inline void leaveWindow(QWidget *window)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window->window()->windowHandle(), &leave);
    QCoreApplication::processEvents();
}

// A left click: pressed at time, released at time + 60.
inline void click(QWidget *window, QPoint global, int time)
{
    send(window, global, QEvent::MouseButtonPress, time);
    send(window, global, QEvent::MouseButtonRelease, time + 60);
}

} // namespace windowmouse
