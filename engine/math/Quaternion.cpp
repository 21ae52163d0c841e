/*
 * Builds rotations from angles, axes, bases and directions, converts them back and interpolates
 * between them. Most builders end in a normalize step, and inputs without a usable direction fall
 * back to the identity. Euler and eulerAngles must agree on one rotation order. LookRotation goes
 * through FromBasis or FromToRotation, and RotateTowards combines Angle with SlerpUnclamped. Since
 * q and -q are the same rotation, Angle and both interpolators handle the sign of the dot product.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/MathFormat.h"

#include <cmath>
#include <ostream>

namespace engine {
namespace {

float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0)
        wrapped += 360.0;
    const auto result = static_cast<float>(wrapped);
    // A value just below 360 can round up to it in float; + 0 turns -0 into 0.
    return result >= 360.0f ? 0.0f : result + 0.0f;
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // This order matches R = Ry * Rx * Rz, which eulerAngles takes apart; changing one without the
    // other breaks the round trip.
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    // Worked in double: near the poles the float rounding of the matrix terms would swamp yaw and roll.
    double qx = static_cast<double>(x), qy = static_cast<double>(y), qz = static_cast<double>(z),
           qw = static_cast<double>(w);
    const double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (length == 0.0)
        return Vector3::zero();
    qx /= length;
    qy /= length;
    qz /= length;
    qw /= length;
    // Rotation matrix terms R[row][col] of R = Ry * Rx * Rz:
    // R12 = -sin(pitch), R02 / R22 = tan(yaw), R10 / R11 = tan(roll).
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double r02 = 2.0 * (qx * qz + qw * qy);
    const double r10 = 2.0 * (qx * qy + qw * qz);
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double r12 = 2.0 * (qy * qz - qw * qx);
    const double r20 = 2.0 * (qx * qz - qw * qy);
    const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;

    // r10 and r11 are cos(pitch) times the sine and cosine of roll, so their hypotenuse is
    // cos(pitch). It is never negative, which keeps pitch within -90 to 90 before wrapping; -30 is
    // returned as 330.
    const double cosPitch = std::hypot(r10, r11);
    const double pitch = std::atan2(-r12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch > 1e-7) {
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so all of it goes to yaw.
        yaw = std::atan2(-r20, r00);
    }
    return {WrapDegrees(pitch * toDegrees), WrapDegrees(yaw * toDegrees), WrapDegrees(roll * toDegrees)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    const Vector3 unit = axis.normalized();
    if (unit == Vector3::zero())
        return identity();
    const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    // 90 degrees about y gives sin(45) and cos(45), so the result is about (0, 0.7071, 0, 0.7071).
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can leave w slightly beyond 1, where acos and the square root below would give NaN.
    const float cosHalf = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDegrees = 2.0f * std::acos(cosHalf) * Mathf::Rad2Deg;
    const float sinHalf = std::sqrt(1.0f - cosHalf * cosHalf);
    // Near 0 or 360 degrees the vector part almost vanishes and holds no reliable axis, so a fixed
    // one is returned instead of dividing by nearly zero.
    if (sinHalf < 1e-6f)
        axis = Vector3::right();
    else
        axis = Vector3(q.x / sinHalf, q.y / sinHalf, q.z / sinHalf);
}

Quaternion Quaternion::FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Columns are the images of x, y and z: m[row][col] = column[col][row].
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    // For an orthonormal basis the trace is 4w^2 - 1, so a positive trace means |w| > 0.5 and s =
    // 4w is a sound divisor. Otherwise the largest diagonal term selects the largest of x, y and
    // z. A half turn about y has diagonal (-1, 1, -1), takes the m11 branch with s = 4 and gives
    // (0, 1, 0, 0).
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero())
        return identity();
    Vector3 r = Vector3::Cross(up, f);
    // An up that is zero or parallel to f cannot fix the roll, so the shortest turn from forward
    // is used.
    if (r.sqrMagnitude() < 1e-12f)
        return FromToRotation(Vector3::forward(), f);
    r.Normalize();
    // The given up need not be perpendicular to f; this recomputed one is, and it has unit length
    // because f and r do.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero())
        return identity();
    const float dot = Vector3::Dot(a, b);
    if (dot < -0.999999f) {
        // Opposite: half a turn about any axis perpendicular to a.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // The first cross product vanishes when a itself lies along the x axis; up is then
        // perpendicular to it.
        if (axis.sqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // For an angle of 2h the cross product has length 2 sin(h) cos(h) and 1 + dot is 2 cos(h)^2.
    // Normalizing removes the common 2 cos(h), leaving the half-angle quaternion without any
    // trigonometry.
    return Quaternion(c.x, c.y, c.z, 1.0f + dot).normalized();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // acos is very steep near 1: a dot just one float step below it would already read as about
    // 0.04 degrees.
    if (Approximately(a, b))
        return 0.0f;
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return 2.0f * std::acos(dot) * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float dot = Dot(a, b);
    Quaternion end = b;
    // Negating b keeps its rotation but makes the path take the shorter way round.
    if (dot < 0.0f) {
        dot = -dot;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly equal rotations make sinTheta tiny, so they keep the linear weights, and the final
    // normalize restores unit length.
    if (dot < 0.9995f) {
        const float theta = std::acos(dot);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb)
        .normalized();
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Gives the shorter way round by flipping the weight of b instead of b itself.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Arriving returns `to` itself so loops that step until equal terminate.
    if (angle == 0.0f || maxDegreesDelta >= angle)
        return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit gives a negative t and
    // turns away from the target.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    // Too short to divide by meaningfully, so the zero quaternion becomes the identity.
    if (length < 1e-20f)
        return identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

std::string Quaternion::ToString() const {
    // Fixed at five decimals, unlike operator<<, which prints the shortest exact form.
    return detail::FormatTuple({x, y, z, w}, 5);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    detail::StreamTuple(out, {q.x, q.y, q.z, q.w});
    return out;
}

} // namespace engine
