#pragma once

// Program-wide values by the names the program gives them, for walks and diagnostics:
// members of the windows and variables of the program-wide state.

#include <QHash>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class StateRegistry
{
public:
    using Getter = std::function<std::optional<QVariant>(int index)>; // index -1: a plain value

    void add(const QString &name, Getter getter) { m_getters.insert(name.toLower(), std::move(getter)); }

    template<class T>
    void bind(const QString &name, const T &value)
    {
        add(name, [&value](int index) -> std::optional<QVariant> {
            if (index != -1)
                return std::nullopt;
            return QVariant::fromValue(value);
        });
    }

    template<class T, std::size_t N>
    void bind(const QString &name, const std::array<T, N> &values)
    {
        add(name, [&values](int index) -> std::optional<QVariant> {
            if (index < 0 || std::size_t(index) >= N)
                return std::nullopt;
            return QVariant::fromValue(values[std::size_t(index)]);
        });
    }

    template<class T>
    void bind(const QString &name, const std::vector<T> &values)
    {
        add(name, [&values](int index) -> std::optional<QVariant> {
            if (index < 0 || std::size_t(index) >= values.size())
                return std::nullopt;
            return QVariant::fromValue(values[std::size_t(index)]);
        });
    }

    bool contains(const QString &name) const { return m_getters.contains(name.toLower()); }

    // The value, or nothing when the name is unknown or the index out of range.
    std::optional<QVariant> value(const QString &name, int index = -1) const
    {
        const auto it = m_getters.find(name.toLower());
        if (it == m_getters.end())
            return std::nullopt;
        return it.value()(index);
    }

private:
    QHash<QString, Getter> m_getters;
};

// A member of a window that may not exist yet: the name reads nothing until it does.
template<class W, class T>
void bindMember(StateRegistry &registry, const QString &name, const std::unique_ptr<W> &window, T W::*member)
{
    registry.add(name, [&window, member](int index) -> std::optional<QVariant> {
        if (!window)
            return std::nullopt;
        const T &value = (*window).*member;
        if constexpr (requires { value.size(); value[0]; } && !std::is_same_v<T, QString>) {
            if (index < 0 || std::size_t(index) >= value.size())
                return std::nullopt;
            return QVariant::fromValue(value[std::size_t(index)]);
        } else {
            if (index != -1)
                return std::nullopt;
            return QVariant::fromValue(value);
        }
    });
}
