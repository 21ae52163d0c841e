#pragma once
// A 2D rectangle from its minimum corner (x, y) and size; used for screen and UI areas.
#include "engine/math/Vector2.h"

#include <iosfwd>
#include <string>

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float rectWidth, float rectHeight)
        : x(left), y(bottom), width(rectWidth), height(rectHeight) {}
    constexpr Rect(const Vector2& corner, const Vector2& rectSize)
        : x(corner.x), y(corner.y), width(rectSize.x), height(rectSize.y) {}

    static constexpr Rect MinMaxRect(float xMinimum, float yMinimum, float xMaximum, float yMaximum) {
        return {xMinimum, yMinimum, xMaximum - xMinimum, yMaximum - yMinimum};
    }
    static constexpr Rect zero() { return {}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    // Moving a min edge keeps the opposite edge in place.
    constexpr void SetXMin(float value) {
        width += x - value;
        x = value;
    }
    constexpr void SetYMin(float value) {
        height += y - value;
        y = value;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }

    constexpr Vector2 position() const { return {x, y}; }
    constexpr void SetPosition(const Vector2& value) {
        x = value.x;
        y = value.y;
    }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr void SetSize(const Vector2& value) {
        width = value.x;
        height = value.y;
    }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Keeps the size.
    constexpr void SetCenter(const Vector2& value) {
        x = value.x - width * 0.5f;
        y = value.y - height * 0.5f;
    }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Min edges inside, max edges outside, so tiled rects claim each point once.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // True only for a shared area: rects that merely touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }

    std::string ToString() const;
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const Rect& rect);

} // namespace engine
