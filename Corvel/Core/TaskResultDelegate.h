#pragma once
// A request handler: takes a value and returns the task of a result.
#include "engine/core/Event.h"
#include "engine/task/Task.h"

namespace Corvel::Core {

template <class R, class V> using TaskResultDelegate = engine::Delegate<engine::Task<R>(V)>;

} // namespace Corvel::Core
