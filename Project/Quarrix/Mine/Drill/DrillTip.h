#pragma once
// The drill's biting tip: a trigger that deforms each terrain chunk it enters (and the neighbouring chunks whose
// squares hold the tip) and then reports the bite to its listeners.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace Project::Quarrix {

class DrillTip : public engine::Component {
public:
    // Raised after each bite.
    engine::Event<> HitCallback;

    // Compared with squared distances by the terrain.
    float m_Radius = 1.0f;
    float m_Power = 1.0f;

    void Setup(float radius, float power) {
        m_Radius = radius;
        m_Power = power;
    }
    void EnableCollider(bool enable);
    engine::Collider* collider() const { return m_Collider.get(); }

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Serialize(engine::Fields& f) override;

private:
    engine::Ref<engine::Collider> m_Collider;
};

} // namespace Project::Quarrix
