/*
 * Sends the camera's image through the assigned material into the destination, and skips the copy
 * when no material is set.
 */
#include "Novu/Tools/O_CustomImageEffect.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

void O_CustomImageEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    // Left unwritten, the destination receives the image unchanged.
    if (const engine::Material* material = imageEffect.get())
        engine::Graphics::Blit(source, destination, material);
}

void O_CustomImageEffect::Serialize(engine::Fields& f) {
    // Content supplies the starting material; O_ReviewCam can replace it while running.
    f("imageEffect", imageEffect);
}

ENGINE_REGISTER_COMPONENT(O_CustomImageEffect)
