#include "Novu/Elements/CurvedLineRenderer.h"

#include "Novu/Elements/LineSmoother.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"

#include <cstddef>

namespace Novu::Elements::CurvedLineRenderer {

void CurvedLineRenderer::Awake() {
    m_LineRenderer = GetComponent<engine::LineRenderer>();
}

void CurvedLineRenderer::Update() {
    GetPoints();
    SetPointsToLine();
}

void CurvedLineRenderer::GetPoints() {
    if (m_Method == LineBehaviour::Array) {
        if (m_LinePoints.empty()) {
            ClearLine();
            return;
        }
        std::vector<engine::Vector3> positions;
        positions.reserve(m_LinePoints.size());
        for (const auto& point : m_LinePoints)
            positions.push_back(point->position());
        m_LinePositions = std::move(positions);
        return;
    }
    const engine::Transform& self = transform();
    if (self.childCount() == 0) {
        ClearLine();
        return;
    }
    std::vector<engine::Vector3> positions;
    positions.reserve(static_cast<std::size_t>(self.childCount()));
    for (int i = 0; i < self.childCount(); ++i)
        positions.push_back(self.GetChild(i)->position());
    m_LinePositions = std::move(positions);
}

void CurvedLineRenderer::SetPointsToLine() {
    if (m_LinePositionsCached.size() != m_LinePositions.size())
        m_LinePositionsCached.assign(m_LinePositions.size(), engine::Vector3::zero());

    bool moved = false;
    for (std::size_t i = 0; i < m_LinePositions.size() && !moved; ++i)
        moved = !engine::Vector3::Approximately(m_LinePositions[i], m_LinePositionsCached[i]);
    if (!moved)
        return;

    const std::vector<engine::Vector3> smoothed = LineSmoother::SmoothLine(m_LinePositions, m_LineSegmentSize);
    m_LineRenderer->SetPositionCount(static_cast<int>(smoothed.size()));
    m_LineRenderer->SetPositions(smoothed);
    m_LineRenderer->SetStartWidth(m_LineWidth);
    m_LineRenderer->SetEndWidth(m_LineWidth);
    m_LinePositionsCached = m_LinePositions;
}

void CurvedLineRenderer::ClearLine() {
    m_LinePositions.clear();
    m_LinePositionsCached.clear();
    m_LineRenderer->SetPositionCount(0);
}

void CurvedLineRenderer::Serialize(engine::Fields& f) {
    f("m_Method", m_Method);
    f("m_LinePoints", m_LinePoints);
    f("m_LineSegmentSize", m_LineSegmentSize);
    f("m_LineWidth", m_LineWidth);
    f("m_ShowGizmos", m_ShowGizmos);
}

} // namespace Novu::Elements::CurvedLineRenderer

ENGINE_REGISTER_COMPONENT(Novu::Elements::CurvedLineRenderer::CurvedLineRenderer)
