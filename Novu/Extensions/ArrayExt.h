#pragma once
// Array helpers: filled arrays and last-index tests.
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Novu {

class ArrayExt {
public:
    ArrayExt() = default;

    // A negative size is refused (there is no array of that length).
    template <class T> static std::vector<T> New(int size) { return std::vector<T>(CheckedSize(size)); }
    template <class T> static std::vector<T> New(int size, const T& value) {
        return std::vector<T>(CheckedSize(size), value);
    }
    // Element i is the result of the i-th call of `func`, called in index order.
    template <class T, class Func>
    requires std::is_invocable_r_v<T, Func&>
    static std::vector<T> New(int size, Func&& func) {
        std::vector<T> array;
        array.reserve(CheckedSize(size));
        for (int i = 0; i < size; ++i)
            array.push_back(func());
        return array;
    }

    template <class T> static int GetLastIndex(const std::vector<T>& array) {
        return static_cast<int>(array.size()) - 1;
    }
    template <class T> static bool IsLastIndex(const std::vector<T>& array, int index) {
        return index == GetLastIndex(array);
    }

private:
    static std::size_t CheckedSize(int size) {
        if (size < 0)
            throw std::overflow_error("Arithmetic operation resulted in an overflow. (Parameter 'size')");
        return static_cast<std::size_t>(size);
    }
};

} // namespace Novu
