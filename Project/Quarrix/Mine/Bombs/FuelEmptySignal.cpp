/*
 * Keeps one static event behind an accessor and clears its listeners at world shutdown, so none of
 * them outlive the world.
 */
#include "Project/Quarrix/Mine/Bombs/FuelEmptySignal.h"

#include "engine/core/Scene.h"

namespace Project::Quarrix::FuelEmptySignal {

namespace {
engine::Event<> s_OnFuelEmpty;
[[maybe_unused]] const int kShutdown = engine::World::Get().AddShutdownListener([] { s_OnFuelEmpty.Clear(); });
} // namespace

engine::Event<>& Event() {
    return s_OnFuelEmpty;
}

} // namespace Project::Quarrix::FuelEmptySignal
