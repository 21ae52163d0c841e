#pragma once
// A camera's image effect: copies the rendered image to the screen through a material, when one is set.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

class O_CustomImageEffect : public engine::Component, public engine::ImageEffect {
public:
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Material> imageEffect;
};
