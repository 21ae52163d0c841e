/*
 * Turns a list of captured failures into one exception whose message, such as "One or more errors
 * occurred. (a) (b)", quotes them in order.
 */
#include "engine/task/AggregateError.h"

#include <string>

namespace engine {
namespace {

std::string Describe(const std::vector<std::exception_ptr>& errors) {
    std::string text = "One or more errors occurred.";
    for (const auto& error : errors) {
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text += " (";
            text += e.what();
            text += ")";
        } catch (...) {
            text += " (unknown exception)";
        }
    }
    return text;
}

} // namespace

// The base is initialised before the member, so the text is built before the move empties the
// list.
AggregateError::AggregateError(std::vector<std::exception_ptr> errors)
    : std::runtime_error(Describe(errors)), m_Errors(std::move(errors)) {}

} // namespace engine
