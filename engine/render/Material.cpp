/*
 * Keeps a material's shader name, draw settings and named values, and reads and writes them as an
 * asset. Float and colour lookups go to m_Values first and fall back to the shader defaults below.
 * Serialize() stores the main colour and texture as fields of their own and the remaining values
 * as name/value lists.
 */
#include "engine/render/Material.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/render/Texture.h"

#include <vector>

// The numbers repeat the enumerators' values, so a new mode needs an entry here and a larger array
// size.
template <> struct engine::EnumNames<engine::MaterialRenderMode> {
    static constexpr std::array<engine::EnumEntry, 3> entries{{{0, "Opaque"}, {1, "Transparent"}, {2, "Additive"}}};
};

ENGINE_REGISTER_ASSET(engine::Material)

namespace engine {
namespace {

struct FloatField {
    std::string name;
    float value = 0.0f;
    void Serialize(Fields& f) {
        f("name", name);
        f("value", value);
    }
};
struct ColorField {
    std::string name;
    Color value;
    void Serialize(Fields& f) {
        f("name", name);
        f("value", value);
    }
};
struct TextureField {
    std::string name;
    Ref<Texture> value;
    void Serialize(Fields& f) {
        f("name", name);
        f("value", value);
    }
};

} // namespace

float DefaultShaderFloat(std::string_view name) {
    if (name == "_Fill")
        return 1.0f;
    if (name == "_Cutoff")
        return 0.0f;
    return 0.0f;
}

Color DefaultShaderColor(std::string_view name) {
    if (name == "_Color" || name == "_BaseColor")
        return Color::white();
    return Color::clear();
}

Material::Material() {
    SetName("Material");
}
Material::Material(std::string shader) : m_Shader(std::move(shader)) {
    SetName("Material");
}

std::shared_ptr<Material> Material::Create(std::string shader) {
    return std::make_shared<Material>(std::move(shader));
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(m_Shader);
    copy->SetName(name() + " (Instance)");
    copy->m_RenderMode = m_RenderMode;
    copy->m_RenderQueue = m_RenderQueue;
    // Textures are held by shared_ptr, so the clone has its own entries but points to the same
    // textures.
    copy->m_Values = m_Values;
    return copy;
}

float Material::GetFloat(std::string_view name) const {
    return m_Values.GetFloat(name, DefaultShaderFloat(name));
}
Color Material::GetColor(std::string_view name) const {
    return m_Values.GetColor(name, DefaultShaderColor(name));
}
// True only for values set on this material: _Fill reads as 1 by default, yet does not count until
// it is set.
bool Material::HasProperty(std::string_view name) const {
    return m_Values.HasFloat(name) || m_Values.HasColor(name) || m_Values.HasTexture(name);
}

void Material::Serialize(Fields& f) {
    f("m_Shader", m_Shader);
    f("m_RenderMode", m_RenderMode);
    f("m_RenderQueue", m_RenderQueue);

    Color tint = color();
    Ref<Texture> mainTexture(GetTexture("_MainTex"));
    std::vector<FloatField> floats;
    std::vector<ColorField> colors;
    std::vector<TextureField> textures;
    if (!f.IsReading()) {
        for (const auto& e : m_Values.floats())
            floats.push_back({e.name, e.value});
        // _Color is skipped because m_Color already carries it; the same goes for _MainTex and
        // m_MainTexture below.
        for (const auto& e : m_Values.colors())
            if (e.name != "_Color")
                colors.push_back({e.name, e.value});
        for (const auto& e : m_Values.textures())
            if (e.name != "_MainTex")
                textures.push_back({e.name, Ref<Texture>(e.value.get())});
    }
    f("m_Color", tint);
    f("m_MainTexture", mainTexture);
    f("m_Floats", floats);
    f("m_Colors", colors);
    f("m_Textures", textures);
    if (f.IsReading()) {
        // m_Values is not cleared before reading, so names absent from the lists keep their
        // values. The tint is set every time, so HasProperty("_Color") is true after a read.
        m_Values.SetColor("_Color", tint);
        // An empty reference adds no _MainTex entry.
        if (mainTexture)
            m_Values.SetTexture("_MainTex", mainTexture.lock());
        for (const auto& e : floats)
            m_Values.SetFloat(e.name, e.value);
        for (const auto& e : colors)
            m_Values.SetColor(e.name, e.value);
        for (auto& e : textures)
            m_Values.SetTexture(e.name, e.value.lock());
    }
}

} // namespace engine
