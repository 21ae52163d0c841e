#pragma once
// A pipeline handler: takes the fired value and returns the task of its work. Handlers compare by identity (the same
// function, the same object and method, or the same key of a keyed lambda), so a pipeline order keeps one of equal
// handlers. A handler that suspends should not be a capturing lambda coroutine (its frame would point into a
// closure the pipeline copies); let the lambda call a coroutine function that takes what it needs as parameters.
#include "engine/core/Event.h"
#include "engine/task/Task.h"

namespace Corvel::Core {

template <class V> using TaskDelegate = engine::Delegate<engine::Task<>(V)>;

} // namespace Corvel::Core
