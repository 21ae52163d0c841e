#pragma once
// A 4x4 float matrix for transforms and projections, stored column-major (m[col * 4 + row]) so it can be handed
// to OpenGL as is; matrices act on column vectors (M * v), so A * B applies B first.
//
// Camera convention: a camera looks along its local +z, its view matrix is the inverse of its TRS, and
// Perspective/Ortho map view space (x right, y up, z forward) to OpenGL clip space (z in [-1, 1]). A point in front
// of the camera (view z between near and far) lands inside the NDC cube, near at z = -1 and far at z = +1; no
// z flip is needed between the world and the projection.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <iosfwd>
#include <stdexcept>
#include <string>

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;
    // From four columns.
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
        : m{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
            column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

    float& operator()(int row, int column) { return m[Index(row, column)]; }
    float operator()(int row, int column) const { return m[Index(row, column)]; }

    static constexpr Matrix4x4 identity() {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }
    static constexpr Matrix4x4 zero() { return {}; }

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& position) {
        return TRS(position, Quaternion::identity(), Vector3::one());
    }
    static Matrix4x4 Rotate(const Quaternion& rotation) { return TRS(Vector3::zero(), rotation, Vector3::one()); }
    static Matrix4x4 Scale(const Vector3& scale) { return TRS(Vector3::zero(), Quaternion::identity(), scale); }
    // Vertical field of view in degrees; see the camera convention above.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // The zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.transpose(); }
    bool isIdentity() const;

    // A full projective transform with the divide by w.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transforms only: ignores the bottom row.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(const Vector3& vector) const;

    Vector4 GetColumn(int index) const;
    void SetColumn(int index, const Vector4& column);
    Vector4 GetRow(int index) const;
    void SetRow(int index, const Vector4& row);
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // The rotation of a TRS matrix (scale divided out; a negative scale is not recovered).
    Quaternion rotation() const;
    // Column lengths: exact for TRS matrices, approximate under skew.
    Vector3 lossyScale() const;

    std::string ToString() const;

private:
    static int Index(int row, int column) {
        if (row < 0 || row > 3 || column < 0 || column > 3)
            throw std::out_of_range("Matrix4x4 index out of range");
        return column * 4 + row;
    }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& matrix, const Vector4& vector);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

} // namespace engine
