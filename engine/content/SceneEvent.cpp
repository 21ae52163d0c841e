#include "engine/content/SceneEvent.h"

namespace engine {

PersistentCall PersistentCall::Make(Object& target, std::string method, MethodInvoker invoker, CallArgument argument) {
    PersistentCall call;
    call.target = Ref<Object>(&target);
    call.method = std::move(method);
    call.invoker = std::move(invoker);
    call.argument = std::move(argument);
    // The closure holds a weak reference: a destroyed target is skipped by Invoke, never called.
    call.call = [target = call.target, invoke = call.invoker, arg = call.argument] {
        if (Object* object = target.get())
            invoke(*object, arg);
    };
    return call;
}

void SceneEvent::Invoke() {
    // A call may add or remove calls of this event; run over what was there when the invocation started.
    const std::vector<PersistentCall> calls = m_Calls;
    for (const auto& call : calls) {
        if (call.target.IsMissing() || !call.call)
            continue;
        call.call();
    }
    m_Listeners.Invoke();
}

} // namespace engine
