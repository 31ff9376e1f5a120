#pragma once

#include "platform/ui/control.h"

#include <functional>
#include <map>
#include <memory>

namespace ui {

// A control array indexed as the program indexes it. Elements exist from the index the
// design gives them (often from 1, without element 0); load() adds one at run time.
template<class T>
class ControlArray
{
public:
    using Factory = std::function<std::unique_ptr<T>(int index)>;

    ControlArray() = default;
    ControlArray(Control *container, QString name)
        : m_container(container)
        , m_name(std::move(name))
    {
    }

    // Creates elements first..last in the array's container.
    ControlArray(Control *container, QString name, int first, int last)
        : ControlArray(container, std::move(name))
    {
        for (int i = first; i <= last; ++i)
            create(i, container);
    }

    T &create(int index, Control *container)
    {
        auto item = std::make_unique<T>(container, m_name, index);
        T &ref = *item;
        m_items[index] = std::move(item);
        return ref;
    }
    template<class... Args>
    T &createWith(int index, Control *container, Args &&...args)
    {
        auto item = std::make_unique<T>(container, m_name, index, std::forward<Args>(args)...);
        T &ref = *item;
        m_items[index] = std::move(item);
        return ref;
    }

    QString name() const { return m_name; }
    bool exists(int index) const { return m_items.count(index) > 0; }
    int count() const { return int(m_items.size()); }
    int lbound() const { return m_items.empty() ? 0 : m_items.begin()->first; }
    int ubound() const { return m_items.empty() ? -1 : m_items.rbegin()->first; }

    T &operator()(int index) const { return at(index); }
    T &operator[](int index) const { return at(index); }
    T &at(int index) const
    {
        const auto it = m_items.find(index);
        if (it == m_items.end())
            throw Error(QStringLiteral("No existe el elemento %1 de la matriz de controles %2.").arg(index).arg(m_name));
        return *it->second;
    }

    // Loads element index as a copy of the lowest element (same container, geometry, font,
    // colours), hidden as a newly loaded element is; the copy function may copy more.
    T &load(int index, const std::function<void(const T &from, T &to)> &copy = {})
    {
        if (exists(index))
            throw Error(QStringLiteral("El elemento %1 de la matriz de controles %2 ya existe.").arg(index).arg(m_name));
        if (m_items.empty())
            throw Error(QStringLiteral("La matriz de controles %1 no tiene elementos que copiar.").arg(m_name));
        const T &from = *m_items.begin()->second;
        T &to = create(index, from.container());
        to.move(from.left(), from.top(), from.width(), from.height());
        to.setFont(from.font());
        to.setForeColor(from.foreColor());
        to.setBackColor(from.backColor());
        to.setVisible(false);
        if (copy)
            copy(from, to);
        return to;
    }

    void unload(int index)
    {
        if (!exists(index))
            throw Error(QStringLiteral("No existe el elemento %1 de la matriz de controles %2.").arg(index).arg(m_name));
        m_items.erase(index);
    }

    template<class F>
    void forEach(F &&f) const
    {
        for (const auto &[index, item] : m_items)
            f(index, *item);
    }

    std::vector<int> indices() const
    {
        std::vector<int> out;
        for (const auto &entry : m_items)
            out.push_back(entry.first);
        return out;
    }

private:
    Control *m_container = nullptr;
    QString m_name;
    std::map<int, std::unique_ptr<T>> m_items;
};

} // namespace ui
