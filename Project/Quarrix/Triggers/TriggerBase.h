#pragma once
// A trigger collider that raises a scene-bound event when it fires, with settings for how often it may fire:
// one-time mode (every entry fires; optionally the collider switches off after the first) or multi-trigger mode
// (unlimited, or limited to m_MaxTriggers entries, after the last of which the collider switches off).
#include "engine/content/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Project::Quarrix {

class TriggerBase : public engine::Component {
public:
    // The firing rule; the subclass calls it on a matching entry.
    void OnTrigger();
    void AddTriggerListener(engine::Delegate<void()> action);
    // Clears the triggered flag, restarts the entry count and switches the collider on again.
    void ResetTrigger();

    // Steers the inspector only.
    bool m_IsOneTimeTrigger() const noexcept { return !m_MultiTriggerMode; }
    int triggerCount() const noexcept { return m_TriggerCount; }

    void Serialize(engine::Fields& f) override;
    // The trigger-entry callback each kind of trigger implements.
    void OnTriggerEnter(engine::Collider& other) override = 0;

    engine::SceneEvent m_Callbacks;
    bool m_MultiTriggerMode = false;
    bool m_DisableAfterTriggered = false;
    bool m_HasLimit = true;
    int m_MaxTriggers = 1;
    bool m_IsTriggered = false;

protected:
    TriggerBase() = default;
    void SetColliderEnabled(bool enabled);

private:
    // Entries counted in limited multi-trigger mode (the authored limit stays as it is).
    int m_TriggerCount = 0;
};

} // namespace Project::Quarrix
