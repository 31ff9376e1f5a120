#pragma once

// Helpers for the control tables of the chooser window's pages: each page declares its controls
// as members named as the program names them and creates them in its constructor from a table
// of (array, index range, container, designed properties).

#include "platform/ui/controlarray.h"
#include "platform/ui/controls.h"

#include <functional>
#include <optional>
#include <type_traits>

// Member initialisers, so that a page's initialiser list reads as its table of controls and
// every control takes the name of its member:
// a single control in a container (a combo box may add its index -1 and style);
#define FORM3_CONTROL(name, container, ...) name(container, QStringLiteral(#name) __VA_OPT__(, ) __VA_ARGS__)
// a control array with elements first..last, each in its container, with the same design.
#define FORM3_ELEMENTS(name, first, last, ...) \
    name(::chooser::form3::makeArray<decltype(name)>(QStringLiteral(#name), first, last, __VA_ARGS__))

namespace chooser::form3 {

// Properties a control has by design; whatever is not given keeps the toolkit's default.
struct Design
{
    std::optional<QString> caption;
    std::optional<double> left, top, width, height; // design pixels
    std::optional<int> alignment;
    std::optional<bool> locked;
    std::optional<bool> autoSize;
    std::optional<int> appearance, borderStyle;
    ui::ComboBox::Style comboStyle = ui::ComboBox::DropdownCombo;

    Design readOnly() const
    {
        Design d = *this;
        d.locked = true;
        return d;
    }
    Design aligned(int alignment) const
    {
        Design d = *this;
        d.alignment = alignment;
        return d;
    }
    Design autoSized() const
    {
        Design d = *this;
        d.autoSize = true;
        return d;
    }
    // Flat and without a border (a value shown as plain text).
    Design flat() const
    {
        Design d = *this;
        d.appearance = 0;
        d.borderStyle = 0;
        return d;
    }
    Design withCaption(const QString &text) const
    {
        Design d = *this;
        d.caption = text;
        return d;
    }
};

// Designed geometry given in twips (15 to the design pixel).
inline Design twips(double left, double top, double width, double height)
{
    Design d;
    d.left = left / 15;
    d.top = top / 15;
    d.width = width / 15;
    d.height = height / 15;
    return d;
}

inline Design heightTwips(double height)
{
    Design d;
    d.height = height / 15;
    return d;
}

inline Design captioned(const QString &caption)
{
    Design d;
    d.caption = caption;
    return d;
}

// The design of a combo box: its designed height (315 twips) and its style.
inline Design combo(ui::ComboBox::Style style = ui::ComboBox::DropdownCombo)
{
    Design d = heightTwips(315);
    d.comboStyle = style;
    return d;
}

// A read-only code or value box.
inline Design readOnly()
{
    return Design{}.readOnly();
}

template<class T>
void applyDesign(T &control, const Design &d)
{
    if (d.left)
        control.setLeft(*d.left);
    if (d.top)
        control.setTop(*d.top);
    if (d.width)
        control.setWidth(*d.width);
    if (d.height)
        control.setHeight(*d.height);
    if constexpr (requires { control.setCaption(QString()); }) {
        if (d.caption)
            control.setCaption(*d.caption);
    }
    if constexpr (requires { control.setAlignment(0); }) {
        if (d.alignment)
            control.setAlignment(*d.alignment);
    }
    if constexpr (requires { control.setLocked(true); }) {
        if (d.locked)
            control.setLocked(*d.locked);
    }
    if constexpr (requires { control.setAutoSize(true); }) {
        if (d.autoSize)
            control.setAutoSize(*d.autoSize);
    }
    if constexpr (requires { control.setAppearance(0); }) {
        if (d.appearance)
            control.setAppearance(*d.appearance);
    }
    if constexpr (requires { control.setBorderStyle(0); }) {
        if (d.borderStyle)
            control.setBorderStyle(*d.borderStyle);
    }
}

// Where element i of an array lies.
using ContainerOf = std::function<ui::Control *(int index)>;

// Every element in the same container.
inline ContainerOf in(ui::Control &container)
{
    return [&container](int) { return &container; };
}

// Element i in element i of a per-tab array (a tab frame or a panel of the tab).
template<class T>
ContainerOf inTab(const ui::ControlArray<T> &tabs)
{
    return [&tabs](int i) -> ui::Control * { return &tabs(i); };
}

// Creates elements first..last of an array, each in its container, with the same design.
template<class T>
void declare(ui::ControlArray<T> &array, int first, int last, const ContainerOf &container, const Design &d = {})
{
    for (int i = first; i <= last; ++i) {
        T *control;
        if constexpr (std::is_same_v<T, ui::ComboBox>)
            control = &array.createWith(i, container(i), d.comboStyle);
        else
            control = &array.create(i, container(i));
        applyDesign(*control, d);
    }
}

template<class Array>
Array makeArray(const QString &name, int first, int last, const ContainerOf &container, const Design &d = {})
{
    Array array(nullptr, name);
    declare(array, first, last, container, d);
    return array;
}

// Creates one element of an array.
template<class T>
T &declareOne(ui::ControlArray<T> &array, int index, ui::Control &container, const Design &d = {})
{
    declare(array, index, index, in(container), d);
    return array(index);
}

} // namespace chooser::form3
