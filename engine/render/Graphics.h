#pragma once
// Immediate drawing outside the scene pass: full-target copies through a material, as image effects use them.
namespace engine {

class Material;
class RenderTexture;
class Texture;

class Graphics {
public:
    // Draws `source` over all of `destination` through `material` (its colour, emission and shader; `source` takes
    // the place of its main texture); without a material a plain copy. Nothing happens without a GL context.
    static void Blit(Texture& source, RenderTexture& destination, const Material* material = nullptr);
};

} // namespace engine
