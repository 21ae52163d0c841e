#pragma once
// Renderer helpers: a short colour flash through a property block (the material is never touched) and mesh swaps.
#include <string>

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace engine

namespace Novu::Extensions::RendererExtensions {

// Sets a property block with the colour of `hexColor` (an HTML colour; a text that does not parse gives (0, 0, 0,
// 0)) under `shaderProperty`, and clears the renderer's property block after `duration` seconds of scaled time.
// The clear removes every per-renderer override; a renderer destroyed meanwhile is left alone.
void DamageEffectMPB(engine::MeshRenderer& renderer, const std::string& shaderProperty,
                     const std::string& hexColor = "#d1431f", float duration = 0.1f);
void DamageEffectMPB(engine::SkinnedMeshRenderer& renderer, const std::string& shaderProperty,
                     const std::string& hexColor = "#d1431f", float duration = 0.1f);

// Sets the filter's mesh; a missing filter logs the warning "MeshFilter is null" and changes nothing.
void LoadMesh(engine::MeshFilter* meshFilter, engine::Mesh* mesh);

} // namespace Novu::Extensions::RendererExtensions
