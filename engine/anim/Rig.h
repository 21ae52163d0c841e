#pragma once
// Rig: a set of procedural constraints (a character's arms on a wagon's handles) blended in by its weight, 0..1.
#include "engine/core/Component.h"

namespace engine {

class Rig : public Component {
public:
    float weight() const noexcept { return m_Weight; }
    // Clamped to 0..1.
    void SetWeight(float weight);

    void Serialize(Fields& fields) override;

private:
    float m_Weight = 1.0f;
};

} // namespace engine
