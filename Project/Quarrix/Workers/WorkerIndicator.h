#pragma once
// Holds a worker's cooldown bar at the indicator point above its head.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Project::Quarrix {

class CooldownBar;

class WorkerIndicator : public engine::Component {
public:
    // Makes this worker's bar from `cooldownBarPrefab` (a plain copy: no injection, no pool), places it at the
    // indicator point (local position zero, identity rotation, unit scale) and hides it. Without an indicator point
    // the bar stays under the indicator's own object, with an error.
    WorkerIndicator& Setup(const CooldownBar& cooldownBarPrefab);

    // The bar made by Setup (nullptr before).
    CooldownBar* Cooldown() const noexcept { return m_Cooldown.get(); }

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Transform> m_IndicatorPoint;

private:
    engine::Ref<CooldownBar> m_Cooldown;
};

} // namespace Project::Quarrix
