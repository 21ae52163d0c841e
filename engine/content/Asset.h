#pragma once
// An asset: data loaded from content/ (settings, sprites, meshes, materials) and owned by the asset registry.
// Its id is its path below content/ without extension ("settings/EconomySettings").
#include "engine/core/Object.h"

#include <string>

namespace engine {

class Fields;

class Asset : public Object {
public:
    const std::string& id() const noexcept { return m_Id; }
    // Settings assets declare their fields like components do.
    virtual void Serialize(Fields& fields);
    // Runs once after the fields were read (settings that build tables do it here).
    virtual void OnLoaded() {}

private:
    friend class AssetDatabase;
    std::string m_Id;
};

} // namespace engine
