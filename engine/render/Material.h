#pragma once
// A material: which built-in shader draws a surface ("Lit", "Unlit" or "Sprite") and the values it reads by name
// (floats, colours, textures). The built-in shaders read "_Color" (tint), "_MainTex" (texture), "_EmissionColor"
// (added light), "_Fill" (0..1: the part of the mesh's height that is drawn, for liquids) and "_Cutoff".
#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

enum class MaterialRenderMode { Opaque = 0, Transparent = 1, Additive = 2 };

class Material : public Asset {
public:
    Material();
    explicit Material(std::string shader);
    static std::shared_ptr<Material> Create(std::string shader = "Lit");
    // A copy named "<name> (Instance)" that can be changed without touching this material.
    std::shared_ptr<Material> Clone() const;

    const std::string& shader() const noexcept { return m_Shader; }
    void SetShader(std::string shader) { m_Shader = std::move(shader); }
    MaterialRenderMode renderMode() const noexcept { return m_RenderMode; }
    void SetRenderMode(MaterialRenderMode mode) noexcept { m_RenderMode = mode; }
    // Whether the material is drawn after the opaque pass, sorted back to front.
    bool isTransparent() const noexcept { return m_RenderMode != MaterialRenderMode::Opaque || m_Shader == "Sprite"; }
    int renderQueue() const noexcept { return m_RenderQueue; }
    void SetRenderQueue(int queue) noexcept { m_RenderQueue = queue; }

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    Texture* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    void SetFloat(std::string_view name, float value) { m_Values.SetFloat(name, value); }
    void SetColor(std::string_view name, const Color& value) { m_Values.SetColor(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
        m_Values.SetTexture(name, std::move(value));
    }
    void SetTexture(std::string_view name, Texture* value) { m_Values.SetTexture(name, value); }
    // Unset properties read as the built-in shaders' defaults: _Color white, _Fill 1, others 0 / none.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const { return m_Values.GetTexture(name); }
    bool HasProperty(std::string_view name) const;

    // The material's own values, as a block the renderer merges a renderer's overrides onto.
    const MaterialPropertyBlock& values() const noexcept { return m_Values; }

    void Serialize(Fields& fields) override;

private:
    std::string m_Shader = "Lit";
    MaterialRenderMode m_RenderMode = MaterialRenderMode::Opaque;
    int m_RenderQueue = 0;
    MaterialPropertyBlock m_Values;
};

// Defaults of the built-in shaders' properties.
float DefaultShaderFloat(std::string_view name);
Color DefaultShaderColor(std::string_view name);

} // namespace engine
