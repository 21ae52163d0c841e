/*
 * Provides box arithmetic for growing, containment, overlap and distance. Only the centre and
 * half-size are stored, so corners and full size are computed on request, and corner-based changes
 * go through SetMinMax to turn them back into the stored form.
 */
#pragma once
// An axis-aligned box, stored as centre and half-size (extents).
#include "engine/math/Vector3.h"

#include <iosfwd>
#include <string>

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the extents: a size of 2 is stored as 1.
    constexpr Bounds(const Vector3& boxCenter, const Vector3& boxSize) : center(boxCenter), extents(boxSize * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& value) { extents = value * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // The opposite corner stays put, so moving one corner changes both centre and size.
    constexpr void SetMin(const Vector3& value) { SetMinMax(value, max()); }
    constexpr void SetMax(const Vector3& value) { SetMinMax(min(), value); }
    // Corners are not sorted; minCorner must not exceed maxCorner on any axis, or the extents turn
    // negative.
    constexpr void SetMinMax(const Vector3& minCorner, const Vector3& maxCorner) {
        extents = (maxCorner - minCorner) * 0.5f;
        // Uses the extents just computed: corners 0 and 4 give extents 2 and centre 2.
        center = minCorner + extents;
    }

    // Grows the box just enough to hold the point (or box).
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
    }
    // Two opposite corners are enough, because the other six lie within the range they span on
    // each axis.
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows the size (not the extents) by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    // An amount of 2 moves each face out by 1, and the centre stays where it is. Negative amounts
    // shrink the box.
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    // Faces count as inside.
    constexpr bool Contains(const Vector3& point) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // Touching boxes intersect.
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        const Vector3 otherLo = other.min();
        const Vector3 otherHi = other.max();
        // The ranges must overlap on all three axes; a gap on a single one separates the boxes.
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
               hi.z >= otherLo.z;
    }
    // The point itself when inside.
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        // Clamping each axis on its own gives the nearest point of an axis-aligned box: with x
        // from 0 to 1, a point at x = 3 lands on 1, which adds 4 to SqrDistance.
        const Vector3 lo = min();
        const Vector3 hi = max();
        return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
                Mathf::Clamp(point.z, lo.z, hi.z)};
    }
    // 0 when inside.
    constexpr float SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }

    std::string ToString() const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

} // namespace engine
