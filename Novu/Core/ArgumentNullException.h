#pragma once
// A required argument was missing (an empty pointer or reference).
#include "Novu/Core/ArgumentException.h"

namespace Novu {

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName)
        : ArgumentException("Value cannot be null.", std::move(paramName)) {}
};

} // namespace Novu
