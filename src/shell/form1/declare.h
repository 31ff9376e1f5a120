#pragma once

// Small helpers that keep the page declarations of Form1 readable as tables.

#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"

#include <QString>

#include <type_traits>

namespace shell::form1 {

// A design value given in twips, in design pixels.
constexpr double tw(double twips)
{
    return twips / 15.0;
}

// Elements first..last of a control array, each in the container that containerOf(i) names, or
// all in one container when a control is given instead.
template<class T, class ContainerOf>
ui::ControlArray<T> array(const QString &name, int first, int last, ContainerOf containerOf)
{
    ui::ControlArray<T> a(nullptr, name);
    for (int i = first; i <= last; ++i) {
        if constexpr (std::is_pointer_v<ContainerOf>)
            a.create(i, containerOf);
        else
            a.create(i, containerOf(i));
    }
    return a;
}

// Editable combo boxes (the style every combo of Form1 has).
inline ui::ControlArray<ui::ComboBox> comboArray(const QString &name, int first, int last,
                                                 const std::function<ui::Control *(int)> &containerOf)
{
    ui::ControlArray<ui::ComboBox> a(nullptr, name);
    for (int i = first; i <= last; ++i)
        a.createWith(i, containerOf(i), ui::ComboBox::DropdownCombo);
    return a;
}

// Design size (and position) in design pixels.
inline void size(ui::Control &c, double width, double height)
{
    c.move(c.left(), c.top(), width, height);
}

inline void place(ui::Control &c, double left, double top, double width, double height)
{
    c.move(left, top, width, height);
}

template<class T, class F>
void each(ui::ControlArray<T> &a, F &&f)
{
    a.forEach([&f](int i, T &c) { f(i, c); });
}

} // namespace shell::form1
