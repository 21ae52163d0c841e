#pragma once
// A programming error in an argument; the message names the parameter when one is given.
#include <stdexcept>
#include <string>
#include <utility>

namespace Novu {

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message) : std::invalid_argument(message) {}
    ArgumentException(const std::string& message, std::string paramName)
        : std::invalid_argument(WithParam(message, paramName)), m_ParamName(std::move(paramName)) {}

    const std::string& paramName() const noexcept { return m_ParamName; }

protected:
    static std::string WithParam(const std::string& message, const std::string& paramName) {
        if (paramName.empty())
            return message;
        return message + " (Parameter '" + paramName + "')";
    }

private:
    std::string m_ParamName;
};

} // namespace Novu
