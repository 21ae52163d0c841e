#pragma once
// Turns its object to face the same way as a camera after every frame's updates.
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <array>

namespace Novu::UI {

class WorldSpaceBillboard : public engine::Component {
public:
    enum class Axis { up = 0, down = 1, left = 2, right = 3, forward = 4, back = 5 };

    void Awake() override;
    void LateUpdate() override;
    void Serialize(engine::Fields& f) override;

    // The unit vector of an axis; any other value counts as up.
    static engine::Vector3 AxisVector(Axis axis);

    engine::Ref<engine::Transform> m_CameraTransform;
    bool reverseFace = false;
    Axis axis = Axis::up;
};

} // namespace Novu::UI

template <> struct engine::EnumNames<Novu::UI::WorldSpaceBillboard::Axis> {
    static constexpr std::array<engine::EnumEntry, 6> entries{
        {{0, "up"}, {1, "down"}, {2, "left"}, {3, "right"}, {4, "forward"}, {5, "back"}}};
};
