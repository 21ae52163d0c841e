/*
 * Stores floats, colours and textures in three separate lists of named entries, searched from the
 * front by exact name. Setters go through Set(), which replaces or appends, so a name occurs at
 * most once per list, though two lists may share a name. The block's shared_ptr keeps each texture
 * alive.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {
namespace {

template <class T> auto Find(std::vector<MaterialPropertyBlock::Entry<T>>& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(), [name](const auto& e) { return e.name == name; });
}
template <class T> auto Find(const std::vector<MaterialPropertyBlock::Entry<T>>& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(), [name](const auto& e) { return e.name == name; });
}
// New names go to the end, so entries keep the order in which they were first set.
template <class T> void Set(std::vector<MaterialPropertyBlock::Entry<T>>& entries, std::string_view name, T value) {
    auto it = Find(entries, name);
    if (it != entries.end())
        it->value = std::move(value);
    else
        entries.push_back({std::string(name), std::move(value)});
}

} // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    Set(m_Floats, name, value);
}
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    Set(m_Colors, name, value);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    Set(m_Textures, name, std::move(value));
}
void MaterialPropertyBlock::SetTexture(std::string_view name, Texture* value) {
    // A raw pointer must belong to a texture already owned by a shared_ptr, or shared_from_this()
    // throws. Null stores an empty entry rather than removing the name.
    std::shared_ptr<Texture> held;
    if (value)
        held = std::static_pointer_cast<Texture>(value->shared_from_this());
    SetTexture(name, std::move(held));
}

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
    auto it = Find(m_Floats, name);
    return it != m_Floats.end() ? it->value : fallback;
}
Color MaterialPropertyBlock::GetColor(std::string_view name, const Color& fallback) const {
    auto it = Find(m_Colors, name);
    return it != m_Colors.end() ? it->value : fallback;
}
// The pointer is borrowed: replacing the entry or calling Clear() may free the texture.
Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    auto it = Find(m_Textures, name);
    return it != m_Textures.end() ? it->value.get() : nullptr;
}
bool MaterialPropertyBlock::HasFloat(std::string_view name) const {
    return Find(m_Floats, name) != m_Floats.end();
}
bool MaterialPropertyBlock::HasColor(std::string_view name) const {
    return Find(m_Colors, name) != m_Colors.end();
}
// Tells whether an entry exists, even one holding null, for which GetTexture() returns nullptr.
bool MaterialPropertyBlock::HasTexture(std::string_view name) const {
    return Find(m_Textures, name) != m_Textures.end();
}

void MaterialPropertyBlock::Clear() {
    m_Floats.clear();
    m_Colors.clear();
    m_Textures.clear();
}

} // namespace engine
