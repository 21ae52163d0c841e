#pragma once
// The base of every component the renderer draws: materials (shared, or an instance of its own made on first
// access to material()), a property block of per-renderer overrides, and the enabled flag.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

namespace engine {

class Material;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // The first shared material; nullptr when none (the renderer then draws with its kind's default material).
    Material* sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterial(Material* material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const noexcept { return m_Materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The renderer's own copy of its first material, made on first access (and replacing the shared one), so
    // changing it changes only this renderer.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    // Copies the block into the renderer; an empty block removes every override.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // Copies the renderer's overrides into `block` (an empty block when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const noexcept { return !m_PropertyBlock.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const noexcept { return m_PropertyBlock; }

    // Drawn after lower orders among transparent renderers at the same distance band (sprites, lines).
    int sortingOrder() const noexcept { return m_SortingOrder; }
    void SetSortingOrder(int order) noexcept { m_SortingOrder = order; }

    // The world-space box the renderer covers (an empty box at the object's position when unknown).
    virtual Bounds bounds() const;

    // The shader of the material made when the renderer has none.
    virtual const char* defaultShader() const { return "Lit"; }

    void Serialize(Fields& fields) override;

    // Enabled renderers, in the order they were enabled.
    static const std::vector<Renderer*>& enabledRenderers();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Lets subclasses serialize the materials under their own field name.
    void SerializeMaterials(Fields& fields);

private:
    std::vector<std::shared_ptr<Material>> m_Materials;
    bool m_OwnsInstance = false;
    MaterialPropertyBlock m_PropertyBlock;
    int m_SortingOrder = 0;
};

} // namespace engine
