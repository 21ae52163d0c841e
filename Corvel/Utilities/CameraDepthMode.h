#pragma once
// Sets the depth-texture mode of a camera: the one assigned, or else the camera on this component's object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Corvel::Utilities {

class CameraDepthMode final : public engine::Component {
public:
    engine::Ref<engine::Camera> targetCamera;
    engine::DepthTextureMode depthTextureMode = engine::DepthTextureMode::None;

    // Looks the camera up on this object when none is assigned (and remembers it), then applies the mode to it.
    void FillCamera();

    void OnEnable() override { FillCamera(); }
    void Start() override { FillCamera(); }
    void Serialize(engine::Fields& f) override;
};

} // namespace Corvel::Utilities
