#pragma once
// Draws a polyline through its positions as a camera-facing ribbon whose width and colour run from the start
// values to the end values along the line.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    int positionCount() const noexcept { return static_cast<int>(m_Positions.size()); }
    // New positions are (0, 0, 0); a negative count counts as 0.
    void SetPositionCount(int count);
    // Ignored (with an error logged) outside 0..positionCount-1.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // Copies up to positionCount positions (set the count first).
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const noexcept { return m_Positions; }

    float startWidth() const noexcept { return m_StartWidth; }
    void SetStartWidth(float width) noexcept { m_StartWidth = width; }
    float endWidth() const noexcept { return m_EndWidth; }
    void SetEndWidth(float width) noexcept { m_EndWidth = width; }
    float widthMultiplier() const noexcept { return m_WidthMultiplier; }
    void SetWidthMultiplier(float multiplier) noexcept { m_WidthMultiplier = multiplier; }
    Color startColor() const noexcept { return m_StartColor; }
    void SetStartColor(const Color& color) noexcept { m_StartColor = color; }
    Color endColor() const noexcept { return m_EndColor; }
    void SetEndColor(const Color& color) noexcept { m_EndColor = color; }
    // When false the positions are in the object's local space.
    bool useWorldSpace() const noexcept { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool world) noexcept { m_UseWorldSpace = world; }
    // Joins the last position back to the first.
    bool loop() const noexcept { return m_Loop; }
    void SetLoop(bool loop) noexcept { m_Loop = loop; }

    // The positions in world space.
    std::vector<Vector3> WorldPositions() const;
    Bounds bounds() const override;
    const char* defaultShader() const override { return "Unlit"; }
    void Serialize(Fields& fields) override;

private:
    std::vector<Vector3> m_Positions;
    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    float m_WidthMultiplier = 1.0f;
    Color m_StartColor = Color::white();
    Color m_EndColor = Color::white();
    bool m_UseWorldSpace = true;
    bool m_Loop = false;
};

} // namespace engine
