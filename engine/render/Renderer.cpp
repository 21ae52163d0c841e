/*
 * Keeps a list of the enabled renderers and manages the materials of each. Enabling, disabling and
 * destroying a component update the list, which holds plain pointers and owns nothing. The
 * materials are shared until material() puts a private copy in the first slot; setting materials
 * from outside ends that ownership.
 */
#include "engine/render/Renderer.h"

#include "engine/content/Fields.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Renderer*>& Enabled() {
    // Never destroyed: components released during static destruction still unregister safely.
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}
void Forget(Renderer* renderer) {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), renderer), list.end());
}
[[maybe_unused]] const int kShutdown = World::Get().AddShutdownListener([] { Enabled().clear(); });

} // namespace

Renderer::Renderer() = default;
// Unregisters once more, so no dangling pointer stays in the list if neither OnDisable nor
// OnDestroy ran.
Renderer::~Renderer() {
    Forget(this);
}

Material* Renderer::sharedMaterial() const {
    return m_Materials.empty() ? nullptr : m_Materials.front().get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (m_Materials.empty())
        m_Materials.push_back(std::move(material));
    else
        m_Materials.front() = std::move(material);
    m_OwnsInstance = false;
}

void Renderer::SetSharedMaterial(Material* material) {
    SetSharedMaterial(material ? std::static_pointer_cast<Material>(material->shared_from_this()) : nullptr);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_Materials = std::move(materials);
    m_OwnsInstance = false;
}

// Returns the existing private copy if there is one. Otherwise it clones the first material, or
// creates one from defaultShader() when there is none, so later calls return the same object.
Material* Renderer::material() {
    if (m_OwnsInstance && !m_Materials.empty() && m_Materials.front())
        return m_Materials.front().get();
    std::shared_ptr<Material> instance =
        sharedMaterial() ? sharedMaterial()->Clone() : Material::Create(defaultShader());
    if (!sharedMaterial())
        instance->SetName(name() + " (Instance)");
    SetSharedMaterial(std::move(instance));
    // Has to come after SetSharedMaterial, which clears the flag.
    m_OwnsInstance = true;
    return m_Materials.front().get();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    m_PropertyBlock = block;
}
void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block = m_PropertyBlock;
}

Bounds Renderer::bounds() const {
    return Bounds(transform().position(), Vector3::zero());
}

void Renderer::SerializeMaterials(Fields& f) {
    std::vector<Ref<Material>> refs;
    if (!f.IsReading())
        for (const auto& m : m_Materials)
            refs.emplace_back(m.get());
    f("m_Materials", refs);
    // An empty list in the data leaves the current materials alone. Otherwise each reference fills
    // the slot at its own position.
    if (f.IsReading()) {
        std::vector<std::shared_ptr<Material>> materials;
        for (const auto& r : refs)
            materials.push_back(r.lock());
        if (!refs.empty())
            SetSharedMaterials(std::move(materials));
    }
}

void Renderer::Serialize(Fields& f) {
    SerializeMaterials(f);
    f("m_SortingOrder", m_SortingOrder);
}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
    return Enabled();
}

void Renderer::OnEnable() {
    // Removing first avoids a duplicate entry; a renderer enabled again moves to the end.
    Forget(this);
    Enabled().push_back(this);
}
void Renderer::OnDisable() {
    Forget(this);
}
void Renderer::OnDestroy() {
    Forget(this);
}

} // namespace engine
