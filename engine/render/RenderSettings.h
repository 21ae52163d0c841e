#pragma once
// Scene-wide render settings: the ambient light added to every lit surface. Reset to the defaults when the world
// shuts down.
#include "engine/math/Color.h"

namespace engine {

class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
};

} // namespace engine
