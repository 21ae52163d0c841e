#pragma once
// The factory the mine loader makes each run's drill with. The drill's module serves it: a class implementing
// engine::di::IFactory<engine::Component> (its Create may return the drill type itself) bound with
// BindFactory<MineDrillFactory, ThatClass>() at the drill's step of the game installer.
#include "engine/core/Component.h"
#include "engine/di/PlaceholderFactory.h"

namespace Project::Quarrix {

class MineDrillFactory : public engine::di::PlaceholderFactory<engine::Component> {};

} // namespace Project::Quarrix
