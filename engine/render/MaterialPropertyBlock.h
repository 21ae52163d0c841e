#pragma once
// Per-renderer overrides of material properties (floats, colours, textures by name): a renderer draws with its
// material's values replaced by the block's, without touching the shared material.
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    void SetTexture(std::string_view name, Texture* value);

    // The value, or `fallback` when the block has none under that name.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    Color GetColor(std::string_view name, const Color& fallback = Color::clear()) const;
    Texture* GetTexture(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool HasTexture(std::string_view name) const;

    void Clear();
    bool isEmpty() const noexcept { return m_Floats.empty() && m_Colors.empty() && m_Textures.empty(); }

    template <class T> struct Entry {
        std::string name;
        T value;
    };
    const std::vector<Entry<float>>& floats() const noexcept { return m_Floats; }
    const std::vector<Entry<Color>>& colors() const noexcept { return m_Colors; }
    const std::vector<Entry<std::shared_ptr<Texture>>>& textures() const noexcept { return m_Textures; }

private:
    std::vector<Entry<float>> m_Floats;
    std::vector<Entry<Color>> m_Colors;
    std::vector<Entry<std::shared_ptr<Texture>>> m_Textures;
};

} // namespace engine
