#pragma once
// An installer that lives in the scene as a component (its serialized fields may refer to scene objects).
#include "engine/core/Component.h"
#include "engine/di/Installer.h"

namespace engine::di {

class MonoInstaller : public Component, public Installer {};

} // namespace engine::di
