#pragma once
// The failure of a join (WhenAll): every failure of the joined tasks, in input order.
#include <exception>
#include <stdexcept>
#include <vector>

namespace engine {

class AggregateError : public std::runtime_error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> errors);
    const std::vector<std::exception_ptr>& errors() const noexcept { return m_Errors; }

private:
    std::vector<std::exception_ptr> m_Errors;
};

} // namespace engine
