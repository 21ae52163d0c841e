#include "Corvel/Utilities/CameraDepthMode.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

#include <array>
#include <span>

ENGINE_REGISTER_COMPONENT(Corvel::Utilities::CameraDepthMode)

namespace Corvel::Utilities {
namespace {

constexpr std::array<engine::EnumEntry, 4> kDepthModeNames{
    {{0, "None"}, {1, "Depth"}, {2, "DepthNormals"}, {4, "MotionVectors"}}};

} // namespace

void CameraDepthMode::FillCamera() {
    if (!targetCamera)
        targetCamera = GetComponent<engine::Camera>();
    if (engine::Camera* camera = targetCamera.get())
        camera->SetDepthTextureMode(depthTextureMode);
}

void CameraDepthMode::Serialize(engine::Fields& f) {
    f("targetCamera", targetCamera);
    auto mode = static_cast<long long>(depthTextureMode);
    f.EnumValue("depthTextureMode", mode, std::span<const engine::EnumEntry>(kDepthModeNames));
    depthTextureMode = static_cast<engine::DepthTextureMode>(mode);
}

} // namespace Corvel::Utilities
