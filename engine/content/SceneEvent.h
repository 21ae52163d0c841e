#pragma once
// A scene-bound event: calls authored in content (object, component, method) plus listeners added by code.
// Invoke runs the authored calls first, in order, then the code listeners.
#include "engine/content/Registry.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct PersistentCall {
    Ref<Object> target;         // the component (or game object) the call goes to
    std::string method;         // registered method name
    std::function<void()> call; // resolved at load
    // What `call` was made of, so a copy of the event can call the same method on the copy's target.
    MethodInvoker invoker;
    CallArgument argument;

    // A call of a registered method on `target`.
    static PersistentCall Make(Object& target, std::string method, MethodInvoker invoker, CallArgument argument);
};

class SceneEvent {
public:
    // Runs the authored calls (skipping those whose target was destroyed), then the listeners; an exception from a
    // call reaches the caller, as with Event.
    void Invoke();
    void AddListener(Delegate<void()> listener) { m_Listeners.Add(std::move(listener)); }
    void RemoveListener(const Delegate<void()>& listener) { m_Listeners.Remove(listener); }
    void RemoveAllListeners() { m_Listeners.Clear(); }

    std::vector<PersistentCall>& persistentCalls() { return m_Calls; }
    const std::vector<PersistentCall>& persistentCalls() const { return m_Calls; }
    std::size_t listenerCount() const { return m_Listeners.Count(); }

private:
    std::vector<PersistentCall> m_Calls;
    Event<> m_Listeners;
};

} // namespace engine
