#pragma once

#include <vector>

namespace zf {

/// For descriptions that are put together from shared runs of columns or controls.
template <class T>
std::vector<T> operator+(std::vector<T> first, const std::vector<T>& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

} // namespace zf
