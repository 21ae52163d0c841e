/*
 * Gives a worker its own cooldown bar by copying a template and attaching the copy to the
 * indicator point. Each Setup makes another bar and remembers only the latest, so it is meant to
 * run once per worker.
 */
#include "Project/Quarrix/Workers/WorkerIndicator.h"

#include "Project/Quarrix/Workers/CooldownBar.h"

#include "Novu/Extensions/TransformExtensions.h"

#include "engine/content/Fields.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_COMPONENT(Project::Quarrix::WorkerIndicator)

namespace Project::Quarrix {

void WorkerIndicator::Serialize(engine::Fields& f) {
    f("m_IndicatorPoint", m_IndicatorPoint);
}

WorkerIndicator& WorkerIndicator::Setup(const CooldownBar& cooldownBarPrefab) {
    CooldownBar* bar = engine::Instantiate(cooldownBarPrefab);
    m_Cooldown = bar;
    engine::Transform* point = m_IndicatorPoint.get();
    if (!point) {
        engine::Log::Error("WorkerIndicator: m_IndicatorPoint is not set; the cooldown bar stays at the worker", this);
        point = &transform();
    }
    // Placed first, then set up, so the bar's Setup runs with its final parent and pose.
    Novu::Extensions::TransformExtensions::Identity(bar->transform(), point);
    bar->Setup();
    return *this;
}

} // namespace Project::Quarrix
