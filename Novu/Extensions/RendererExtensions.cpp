#include "Novu/Extensions/RendererExtensions.h"

#include "Novu/Core/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/ColorUtility.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Novu::Extensions::RendererExtensions {

void DamageEffectMPB(engine::MeshRenderer& renderer, const std::string& shaderProperty, const std::string& hexColor,
                     float duration) {
    engine::Color color = engine::Color::clear();
    engine::ColorUtility::TryParseHtmlString(hexColor, color);
    engine::MaterialPropertyBlock block;
    block.SetColor(shaderProperty, color);
    renderer.SetPropertyBlock(block);
    const engine::Ref<engine::MeshRenderer> target(&renderer);
    Utils::DelayedCall(duration, [target] {
        if (target)
            target->SetPropertyBlock(engine::MaterialPropertyBlock());
    });
}

void DamageEffectMPB(engine::SkinnedMeshRenderer& renderer, const std::string& shaderProperty,
                     const std::string& hexColor, float duration) {
    DamageEffectMPB(static_cast<engine::MeshRenderer&>(renderer), shaderProperty, hexColor, duration);
}

void LoadMesh(engine::MeshFilter* meshFilter, engine::Mesh* mesh) {
    if (!meshFilter) {
        engine::Log::Warning("MeshFilter is null");
        return;
    }
    meshFilter->SetSharedMesh(mesh);
}

} // namespace Novu::Extensions::RendererExtensions
