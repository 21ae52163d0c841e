#include "Corvel/Utilities/CameraDepthMode.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

#include <array>
#include <span>

ENGINE_REGISTER_COMPONENT(Corvel::Utilities::CameraDepthMode)

namespace Corvel::Utilities {
void CameraDepthMode::FillCamera() {
    if (!targetCamera)
        targetCamera = GetComponent<engine::Camera>();
    if (engine::Camera* camera = targetCamera.get())
        camera->SetDepthTextureMode(depthTextureMode);
}

void CameraDepthMode::Serialize(engine::Fields& f) {
    f("targetCamera", targetCamera);
    f("depthTextureMode", depthTextureMode);
}

} // namespace Corvel::Utilities
