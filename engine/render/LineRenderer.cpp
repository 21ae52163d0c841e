/*
 * Stores the points of a line and supplies them, with a box around them, in world space.
 * WorldPositions() is where m_UseWorldSpace is applied, and bounds() builds on it, so both follow
 * the object's transform when the points are local.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <string>

ENGINE_REGISTER_COMPONENT(engine::LineRenderer)

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Shrinking drops points from the end, and growing keeps the existing ones.
    m_Positions.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition index " + std::to_string(index) + " out of bounds (positionCount " +
                       std::to_string(positionCount()) + ")",
                   this);
        return;
    }
    m_Positions[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike in SetPosition, a bad index is not logged; it reads as the origin.
    if (index < 0 || index >= positionCount())
        return Vector3::zero();
    return m_Positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    // The count is set first (SetPositionCount); extra positions are ignored, missing ones keep their values.
    const std::size_t n = std::min(positions.size(), m_Positions.size());
    std::copy_n(positions.begin(), n, m_Positions.begin());
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (m_UseWorldSpace)
        return m_Positions;
    std::vector<Vector3> world;
    world.reserve(m_Positions.size());
    for (const Vector3& p : m_Positions)
        world.push_back(transform().TransformPoint(p));
    return world;
}

Bounds LineRenderer::bounds() const {
    const auto points = WorldPositions();
    // With no points there is no first one to start from, so the base class's box is used.
    if (points.empty())
        return Renderer::bounds();
    Vector3 lo = points.front();
    Vector3 hi = points.front();
    for (const Vector3& p : points) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    // Bounds takes a centre and a full size: points (0, 0, 0) and (2, 4, 0) give centre (1, 2, 0)
    // and size (2, 4, 0).
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

void LineRenderer::Serialize(Fields& f) {
    Renderer::Serialize(f);
    f("m_Positions", m_Positions);
    f("m_StartWidth", m_StartWidth);
    f("m_EndWidth", m_EndWidth);
    f("m_WidthMultiplier", m_WidthMultiplier);
    f("m_StartColor", m_StartColor);
    f("m_EndColor", m_EndColor);
    f("m_UseWorldSpace", m_UseWorldSpace);
    f("m_Loop", m_Loop);
}

} // namespace engine
