/*
 * Rethrows inside a coroutine, so the error lands in the returned task.
 */
#include "Corvel/Core/ActionSorted.h"

namespace Corvel::Core::detail {

engine::Task<> FailedTask(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return;
}

} // namespace Corvel::Core::detail
