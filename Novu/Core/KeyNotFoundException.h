#pragma once
// A lookup of a key that a table does not hold.
#include <stdexcept>
#include <string>

namespace Novu {

class KeyNotFoundException : public std::out_of_range {
public:
    KeyNotFoundException() : std::out_of_range("The given key was not present in the dictionary.") {}
    explicit KeyNotFoundException(const std::string& message) : std::out_of_range(message) {}
};

} // namespace Novu
