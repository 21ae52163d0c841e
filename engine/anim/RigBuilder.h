#pragma once
// RigBuilder: the ordered rig layers of a character; gameplay fades the layers' rig weights in and out.
#include "engine/anim/RigLayer.h"
#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace engine {

class RigBuilder : public Component {
public:
    std::vector<RigLayer>& layers() noexcept { return m_Layers; }
    const std::vector<RigLayer>& layers() const noexcept { return m_Layers; }
    // The first layer whose rig's object has this name, or nullptr.
    RigLayer* FindLayer(std::string_view name);
    // Sets the weight of the rig of every layer (the usual way to show or hide what the rigs hold).
    void SetWeights(float weight);

    void Serialize(Fields& fields) override;

private:
    std::vector<RigLayer> m_Layers;
};

} // namespace engine
