#pragma once

// Lists the check builds in the order their first items come.

#include <algorithm>
#include <type_traits>
#include <vector>

namespace cataloguecheck {

// The element of `v` that `same` finds, `made` added at the end where none is.
template<typename T, typename Same>
T &findOrAdd(std::vector<T> &v, Same same, std::type_identity_t<T> made)
{
    const auto found = std::find_if(v.begin(), v.end(), same);
    return found != v.end() ? *found : v.emplace_back(std::move(made));
}

} // namespace cataloguecheck
