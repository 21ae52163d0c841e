/*
 * Builds, combines, inverts and applies 4x4 transforms. Element (row, column) lives at m[column *
 * 4 + row], and the code mixes that raw indexing with the range-checked operator(). TRS,
 * Perspective and Ortho produce matrices, operator* chains them, and the Multiply methods apply
 * them to points or directions. GetPosition, rotation and lossyScale take a TRS matrix apart
 * again, reading the same columns that TRS wrote.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/MathFormat.h"

#include <cmath>
#include <ostream>

namespace engine {

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The terms below give a pure rotation only for a unit quaternion, and nothing here normalizes
    // it.
    const Quaternion q = rotation;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 result;
    // Each column of the rotation is multiplied by one scale component, which equals R * S without
    // a second matrix product. m[3], m[7] and m[11] keep their default 0, so the bottom row ends
    // up as (0, 0, 0, 1).
    result.m[0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
    result.m[1] = 2.0f * (xy + wz) * scale.x;
    result.m[2] = 2.0f * (xz - wy) * scale.x;
    result.m[4] = 2.0f * (xy - wz) * scale.y;
    result.m[5] = (1.0f - 2.0f * (xx + zz)) * scale.y;
    result.m[6] = 2.0f * (yz + wx) * scale.y;
    result.m[8] = 2.0f * (xz + wy) * scale.z;
    result.m[9] = 2.0f * (yz - wx) * scale.z;
    result.m[10] = (1.0f - 2.0f * (xx + yy)) * scale.z;
    result.m[12] = position.x;
    result.m[13] = position.y;
    result.m[14] = position.z;
    result.m[15] = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // Cotangent of half the view angle: 90 degrees gives 1 / tan(45) = 1, so a point with y = z
    // lies on the top edge of the view.
    const float focal = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 result;
    result(0, 0) = focal / aspect;
    result(1, 1) = focal;
    // These two terms put near at -1 and far at +1 after the divide by w. With near 1 and far 3
    // they are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1.
    result(2, 2) = (zFar + zNear) / depth;
    result(2, 3) = -2.0f * zFar * zNear / depth;
    // w = +z: the camera looks along +z.
    result(3, 2) = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = identity();
    // Each axis is scaled to a width of 2 and then shifted to centre on 0. With left 0 and right
    // 4, x becomes 0.5x - 1, so 0 maps to -1 and 4 to 1. The bottom row stays that of the
    // identity, so w remains 1.
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    result(2, 2) = 2.0f / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion through 2x2 sub-determinants; a is row-major for readability.
    float a[4][4];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            a[row][column] = m[column * 4 + row];
    // The s terms are the 2x2 minors of rows 0 and 1, the c terms those of rows 2 and 3. In the
    // determinant each s is paired with the c that covers the other two columns: s0 uses columns 0
    // and 1, c5 uses 2 and 3.
    const float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    const float s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    const float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    const float s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    const float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    const float s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    const float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    const float c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    const float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    const float c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    const float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    const float c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    const float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // The test is against exact zero because a small determinant can be legitimate: a uniform
    // scale of 0.001 has about 1e-9. An infinite or NaN determinant also yields the zero matrix.
    if (det == 0.0f || !std::isfinite(det))
        return zero();
    const float inv = 1.0f / det;
    float b[4][4];
    // b is the transposed cofactor matrix divided by the determinant. Columns 0 and 1 use the c
    // minors and columns 2 and 3 the s minors, with signs alternating like a chessboard.
    b[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * inv;
    b[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * inv;
    b[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * inv;
    b[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * inv;
    b[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * inv;
    b[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * inv;
    b[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * inv;
    b[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * inv;
    b[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * inv;
    b[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * inv;
    b[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * inv;
    b[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * inv;
    b[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * inv;
    b[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * inv;
    b[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * inv;
    b[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * inv;
    Matrix4x4 result;
    // Back from row-major b to column-major storage.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result.m[column * 4 + row] = b[row][column];
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    // Writing to a separate result keeps the source intact while it is read. A translation in
    // m[12] to m[14] moves to m[3], m[7] and m[11].
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            result.m[row * 4 + column] = m[column * 4 + row];
    return result;
}

// Uses the same minors and pairing as inverse(), so a change to one expansion belongs in the other
// too. For a TRS matrix with a unit rotation the result is the product of the three scale
// components, negative when the transform mirrors.
float Matrix4x4::determinant() const {
    const Matrix4x4& a = *this;
    const float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    const float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    const float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

bool Matrix4x4::isIdentity() const {
    // Exact comparison, so a product such as M * M.inverse() can fail it through rounding alone.
    return *this == identity();
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    // The w of 1 lets the translation column take effect. The divide below needs a non-zero r.w,
    // which a perspective matrix does not give for points in the camera's own plane, z = 0.
    const Vector4 r = *this * Vector4(point, 1.0f);
    const float inv = 1.0f / r.w;
    return {r.x * inv, r.y * inv, r.z * inv};
}

// Matches MultiplyPoint up to rounding when the bottom row is (0, 0, 0, 1), and saves the divide.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
            m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
            m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
}

// Leaves out m[12] to m[14], so moving an object does not change its directions. The result is not
// normalized.
Vector3 Matrix4x4::MultiplyVector(const Vector3& vector) const {
    return {m[0] * vector.x + m[4] * vector.y + m[8] * vector.z, m[1] * vector.x + m[5] * vector.y + m[9] * vector.z,
            m[2] * vector.x + m[6] * vector.y + m[10] * vector.z};
}

Vector4 Matrix4x4::GetColumn(int index) const {
    // Index throws std::out_of_range for a bad column; after that, base + 3 stays inside m.
    const int base = Index(0, index);
    return {m[base], m[base + 1], m[base + 2], m[base + 3]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    const int base = Index(0, index);
    m[base] = column.x;
    m[base + 1] = column.y;
    m[base + 2] = column.z;
    m[base + 3] = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const {
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

// A bad index throws on the first assignment, before anything has been written.
void Matrix4x4::SetRow(int index, const Vector4& row) {
    (*this)(index, 0) = row.x;
    (*this)(index, 1) = row.y;
    (*this)(index, 2) = row.z;
    (*this)(index, 3) = row.w;
}

Quaternion Matrix4x4::rotation() const {
    // Normalizing each column divides the scale out, leaving the rotated x, y and z axes that
    // FromBasis expects.
    const Vector3 right = Vector3(m[0], m[1], m[2]).normalized();
    const Vector3 up = Vector3(m[4], m[5], m[6]).normalized();
    const Vector3 forward = Vector3(m[8], m[9], m[10]).normalized();
    return Quaternion::FromBasis(right, up, forward);
}

Vector3 Matrix4x4::lossyScale() const {
    // Lengths carry no sign, so a scale of -2 is reported as 2.
    return {Vector3(m[0], m[1], m[2]).magnitude(), Vector3(m[4], m[5], m[6]).magnitude(),
            Vector3(m[8], m[9], m[10]).magnitude()};
}

std::string Matrix4x4::ToString() const {
    std::string out;
    for (int row = 0; row < 4; ++row) {
        const Vector4 r = GetRow(row);
        out += detail::FormatTuple({r.x, r.y, r.z, r.w}, 5, "");
        // Replaces the closing bracket that FormatTuple appended, so each row, the last included,
        // ends with a newline.
        out.back() = '\n';
    }
    return out;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The product is built apart from a and b, so it can be assigned back to either operand.
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[k * 4 + row] * b.m[column * 4 + k];
            result.m[column * 4 + row] = sum;
        }
    }
    return result;
}

Vector4 operator*(const Matrix4x4& matrix, const Vector4& v) {
    const float* m = matrix.m;
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Compares as floats do: 0 equals -0, and a matrix holding a NaN is not equal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i])
            return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix) {
    for (int row = 0; row < 4; ++row) {
        const Vector4 r = matrix.GetRow(row);
        // The prefixes join the rows on one line, as in "[(1, 0, 0, 0) (0, 1, 0, 0) ...]".
        detail::StreamTuple(out, {r.x, r.y, r.z, r.w}, row == 0 ? "[(" : " (");
    }
    return out << ']';
}

} // namespace engine
