#pragma once
// An argument outside the values an operation accepts.
#include "Novu/Core/ArgumentException.h"

#include <string>

namespace Novu {

class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName,
                                         const std::string& message = "Specified argument was out of the range of "
                                                                      "valid values.")
        : ArgumentException(message, std::move(paramName)) {}
    // Names the parameter and the value that was refused.
    ArgumentOutOfRangeException(std::string paramName, long long actualValue, const std::string& message)
        : ArgumentException(message + " Actual value was " + std::to_string(actualValue) + ".", std::move(paramName)) {}
};

} // namespace Novu
