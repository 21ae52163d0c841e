/*
 * Keeps a list of enabled lights in the order they were enabled and picks the main one from it on
 * request. Lights join in OnEnable and leave in OnDisable, OnDestroy or the destructor, so the
 * list holds no pointer to a destroyed light.
 */
#include "engine/render/Light.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Scene.h"

#include <algorithm>

template <> struct engine::EnumNames<engine::LightType> {
    static constexpr std::array<engine::EnumEntry, 3> entries{{{0, "Spot"}, {1, "Directional"}, {2, "Point"}}};
};

ENGINE_REGISTER_COMPONENT(engine::Light)

namespace engine {
namespace {
std::vector<Light*>& Enabled() {
    // Never destroyed: components released during static destruction still unregister safely.
    static auto* lights = new std::vector<Light*>();
    return *lights;
}
void Forget(Light* light) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), light), list.end());
}
[[maybe_unused]] const int kShutdown = World::Get().AddShutdownListener([] { Enabled().clear(); });
} // namespace

Light* Light::main() {
    // The type is checked at each lookup because SetType can change it while the light stays
    // listed.
    for (Light* light : Enabled())
        if (light->type() == LightType::Directional && light->isActiveAndEnabled())
            return light;
    return nullptr;
}

void Light::Serialize(Fields& f) {
    f("m_Type", m_Type);
    f("m_Color", m_Color);
    f("m_Intensity", m_Intensity);
}

Light::~Light() {
    Forget(this);
}

void Light::OnEnable() {
    // Removing first keeps one entry per light; with A and B listed, enabling A again gives B, A.
    Forget(this);
    Enabled().push_back(this);
}
void Light::OnDisable() {
    Forget(this);
}
void Light::OnDestroy() {
    Forget(this);
}

} // namespace engine
