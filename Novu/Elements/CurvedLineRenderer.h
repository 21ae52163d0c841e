#pragma once
// Draws a smooth line through points taken from transforms (the object's children or a list) with the line
// renderer on the same object; it redraws only on frames where a point moved.
#include "Novu/Elements/LineBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

#include <vector>

namespace Novu::Elements::CurvedLineRenderer {

class CurvedLineRenderer : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    const std::vector<engine::Ref<engine::Transform>>& LinePoints() const noexcept { return m_LinePoints; }
    void SetLinePoints(std::vector<engine::Ref<engine::Transform>> points) { m_LinePoints = std::move(points); }

    void GetPoints();
    void SetPointsToLine();
    void ClearLine();

    const std::vector<engine::Vector3>& linePositions() const noexcept { return m_LinePositions; }

    LineBehaviour m_Method = LineBehaviour::ChildObjects;
    std::vector<engine::Ref<engine::Transform>> m_LinePoints;
    float m_LineSegmentSize = 0.15f;
    float m_LineWidth = 0.1f;
    bool m_ShowGizmos = true;

private:
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    std::vector<engine::Vector3> m_LinePositions;
    std::vector<engine::Vector3> m_LinePositionsCached;
};

} // namespace Novu::Elements::CurvedLineRenderer
