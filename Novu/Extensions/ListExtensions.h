#pragma once
// Index, pop, push, resize and shuffle helpers over indexable lists (std::vector and the like).
#include "engine/core/Random.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace Novu::Extensions::ListExtensions {

namespace detail {
inline constexpr const char* kIndexError =
    "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter 'index')";

template <class List> int CountOf(const List& list) {
    return static_cast<int>(list.size());
}
template <class List> void CheckIndex(const List& list, int index) {
    if (index < 0 || index >= CountOf(list))
        throw std::out_of_range(kIndexError);
}
} // namespace detail

// The next index, wrapping to 0 after the last (0 for an empty list).
template <class List> int NextIndex(const List& list, int currentIndex) {
    return currentIndex + 1 > detail::CountOf(list) - 1 ? 0 : currentIndex + 1;
}
// The previous index, wrapping to the last before 0.
template <class List> int PreviousIndex(const List& list, int currentIndex) {
    return currentIndex - 1 < 0 ? detail::CountOf(list) - 1 : currentIndex - 1;
}
template <class List> bool IsInRange(const List& list, int index) {
    return index >= 0 && index < detail::CountOf(list);
}

template <class List> auto PopAt(List& list, int index) {
    detail::CheckIndex(list, index);
    auto it = list.begin() + index;
    auto element = std::move(*it);
    list.erase(it);
    return element;
}
template <class List> auto PopFirst(List& list) {
    return PopAt(list, 0);
}
template <class List> auto PopLast(List& list) {
    return PopAt(list, detail::CountOf(list) - 1);
}
template <class List> auto PopRandom(List& list) {
    if (list.empty())
        throw std::out_of_range("Cannot remove a random item from an empty list");
    return PopAt(list, engine::Random::Range(0, detail::CountOf(list)));
}

// Inserts before the element at `index` (`index` equal to the count appends).
template <class List, class T> void PushAt(List& list, T&& element, int index) {
    if (index < 0 || index > detail::CountOf(list))
        throw std::out_of_range(detail::kIndexError);
    list.insert(list.begin() + index, std::forward<T>(element));
}
template <class List, class T> void PushFirst(List& list, T&& element) {
    PushAt(list, std::forward<T>(element), 0);
}
template <class List, class T> void PushLast(List& list, T&& element) {
    list.push_back(std::forward<T>(element));
}
// A position in [0, count): never after the last element; an empty list takes the element at 0.
template <class List, class T> void PushRandom(List& list, T&& element) {
    PushAt(list, std::forward<T>(element), engine::Random::Range(0, detail::CountOf(list)));
}

template <class List> void RemoveLast(List& list) {
    detail::CheckIndex(list, detail::CountOf(list) - 1);
    list.pop_back();
}

// Shrinks to `sz` or grows to it with copies of `c`.
template <class List, class T> void Resize(List& list, int sz, const T& c) {
    if (sz < 0)
        throw std::out_of_range("Non-negative number required. (Parameter 'sz')");
    const int count = detail::CountOf(list);
    if (sz < count) {
        list.erase(list.begin() + sz, list.end());
    } else if (sz > count) {
        if (static_cast<std::size_t>(sz) > list.capacity())
            list.reserve(static_cast<std::size_t>(sz));
        for (int i = count; i < sz; ++i)
            list.push_back(c);
    }
}
template <class List> void Resize(List& list, int sz) {
    const typename List::value_type value{};
    Resize(list, sz, value);
}

// In place: from the last position down, each element swaps with one drawn at or before it.
template <class List> void Shuffle(List& list) {
    using std::swap;
    for (int i = detail::CountOf(list) - 1; i >= 0; --i) {
        const int j = engine::Random::Range(0, i + 1);
        swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

// The float sum in list order; only lists of floats are summed.
template <class List>
requires std::same_as<typename List::value_type, float>
float Sum(const List& list) {
    float sum = 0.0f;
    for (const float value : list)
        sum += value;
    return sum;
}

} // namespace Novu::Extensions::ListExtensions
