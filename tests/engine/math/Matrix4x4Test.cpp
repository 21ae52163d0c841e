/*
 * Fixes the conventions of the 4x4 matrix that other code builds on: column vectors, column-major
 * storage, the right factor applied first, and a depth range of -1 to 1 after projection.
 * Transforms are checked by moving known points and by comparing whole matrices within a
 * tolerance. Inverses are checked by undoing seeded random transforms, and the camera tests
 * combine both, since a view matrix is the inverse of the camera's own transform.
 */
#include "engine/math/Matrix4x4.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace engine {
namespace {

using mathtest::Near;
using mathtest::SameRotation;

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
    // The index reported on failure is column * 4 + row, so 7 means row 3 of column 1.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(actual.m[i] - expected.m[i]) > tolerance)
            return ::testing::AssertionFailure() << actual << " differs from " << expected << " at " << i;
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4Test, TRSScalesRotatesThenMoves) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scaling gives (2, 0, 0), the turn of 90 degrees about y takes +x to -z for (0, 0, -2), and
    // the move adds (1, 2, 3) for (1, 2, 1).
    EXPECT_TRUE(Near(m.MultiplyPoint({1, 0, 0}), {1, 2, 1}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3}));
    // A direction is scaled and turned but not moved, so (0, 0, 1) becomes (2, 0, 0).
    EXPECT_TRUE(Near(m.MultiplyVector({0, 0, 1}), {2, 0, 0}));
    // Column-major storage with the translation in the last column.
    EXPECT_EQ(m.m[12], 1.0f);
    // The arguments are row, then column, so this is the y of the translation.
    EXPECT_EQ(m(1, 3), 2.0f);
    EXPECT_EQ(m.GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(m.GetRow(3), Vector4(0, 0, 0, 1));
    EXPECT_TRUE(NearMatrix(m,
                           Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                               Matrix4x4::Scale({2, 2, 2}),
                           1e-6f));
    // The scale of 2 has to be taken out before the rotation is read from the columns.
    EXPECT_TRUE(SameRotation(m.rotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Near(m.lossyScale(), {2, 2, 2}));
    EXPECT_THROW((void)m(4, 0), std::out_of_range);
}

TEST(Matrix4x4Test, ProductAppliesTheRightFactorFirst) {
    // Different axes and uneven scales make a * b differ from b * a, so a product in the wrong
    // order cannot pass.
    const Matrix4x4 a = Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(30, 0, 0), {1, 2, 1});
    const Matrix4x4 b = Matrix4x4::TRS({1, 0, -2}, Quaternion::Euler(0, 0, 70), {3, 1, 1});
    const Vector3 p(0.5f, -1, 2);
    EXPECT_TRUE(Near((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p)), 1e-4f));
    EXPECT_TRUE(NearMatrix((a * b).transpose(), b.transpose() * a.transpose(), 1e-5f));
}

TEST(Matrix4x4Test, InverseUndoesRandomTransforms) {
    // The fixed seed makes the generator produce the same sequence on each run, so a failure can
    // be repeated.
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> range(-10.0f, 10.0f);
    // Scales stay away from zero so that each matrix has an inverse. The determinant is their
    // product, between 0.008 and 125.
    std::uniform_real_distribution<float> scale(0.2f, 5.0f);
    for (int i = 0; i < 100; ++i) {
        const Matrix4x4 m = Matrix4x4::TRS({range(rng), range(rng), range(rng)},
                                           Quaternion::Euler(range(rng) * 36, range(rng) * 36, range(rng) * 36),
                                           {scale(rng), scale(rng), scale(rng)});
        const Matrix4x4 inverse = m.inverse();
        EXPECT_TRUE(NearMatrix(m * inverse, Matrix4x4::identity(), 1e-4f));
        const Vector3 p(range(rng), range(rng), range(rng));
        EXPECT_TRUE(Near(inverse.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f));
        EXPECT_NEAR(m.determinant() * inverse.determinant(), 1.0f, 1e-3f);
    }
    const Matrix4x4 perspective = Matrix4x4::Perspective(60, 1.5f, 0.1f, 50);
    // A projection has a last row other than (0, 0, 0, 1), so this needs a full 4x4 inverse and
    // not just one for affine transforms.
    EXPECT_TRUE(NearMatrix(perspective * perspective.inverse(), Matrix4x4::identity(), 1e-4f));
    // A scale of 0 flattens y, the determinant is 0 and no inverse exists. The zero matrix is the
    // answer instead of an exception.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4Test, PerspectiveMapsPointsInFrontOfACameraIntoNdc) {
    // A camera at z = -10 looking along +z, as a camera transform does.
    const Matrix4x4 view = Matrix4x4::TRS({0, 0, -10}, Quaternion::identity(), Vector3::one()).inverse();
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 100);
    // The view is the right factor, so world points enter camera space before they are projected.
    const Matrix4x4 viewProjection = projection * view;

    const Vector3 centre = viewProjection.MultiplyPoint(Vector3::zero());
    EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
    EXPECT_GT(centre.z, -1.0f);
    EXPECT_LT(centre.z, 1.0f);
    // The near plane at 0.3 from the camera is world z = -10 + 0.3 = -9.7 and maps to -1. The far
    // plane at 100 is world z = 90 and maps to 1.
    EXPECT_NEAR(viewProjection.MultiplyPoint({0, 0, -9.7f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(viewProjection.MultiplyPoint({0, 0, 90}).z, 1.0f, 1e-4f);
    EXPECT_GT(viewProjection.MultiplyPoint({1, 0, 0}).x, 0.0f);
    EXPECT_GT(viewProjection.MultiplyPoint({0, 1, 0}).y, 0.0f);
    // The top edge of the 60 degree field of view is NDC y = 1.
    EXPECT_NEAR(viewProjection.MultiplyPoint({0, 10 * std::tan(30 * Mathf::Deg2Rad), 0}).y, 1.0f, 1e-5f);
    // Behind the camera the clip w is negative, so clipping rejects it.
    EXPECT_LT((viewProjection * Vector4(0, 0, -20, 1)).w, 0.0f);

    // A camera turned to look along +x sees a point on +x in the middle.
    const Matrix4x4 turned =
        projection * Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, 90, 0), Vector3::one()).inverse();
    // The camera sits at the origin and its forward turned from +z to +x, so this point is 5 units
    // straight ahead.
    const Vector3 ahead = turned.MultiplyPoint({5, 0, 0});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_GT(ahead.z, -1.0f);
    EXPECT_LT(ahead.z, 1.0f);
    // Its right is world -z.
    EXPECT_GT(turned.MultiplyPoint({5, 0, -1}).x, 0.0f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheNdcCube) {
    // The arguments are left, right, bottom, top, near and far. Depth is linear here, so z = 6,
    // halfway between 1 and 11, lands on 0.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    EXPECT_TRUE(Near(ortho.MultiplyPoint({-4, -2, 1}), {-1, -1, -1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({4, 2, 11}), {1, 1, 1}));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({0, 0, 6}), {0, 0, 0}));
}

TEST(Matrix4x4Test, ColumnsAndRows) {
    Matrix4x4 m = Matrix4x4::identity();
    m.SetColumn(1, {1, 2, 3, 4});
    EXPECT_EQ(m.GetColumn(1), Vector4(1, 2, 3, 4));
    // Row 2 takes the 3 from the new column 1 and the 1 from the identity's diagonal.
    EXPECT_EQ(m.GetRow(2), Vector4(0, 3, 1, 0));
    m.SetRow(0, {9, 8, 7, 6});
    EXPECT_EQ(m(0, 3), 6.0f);
    EXPECT_EQ(m.m[3 * 4 + 0], 6.0f);
    // Multiplying by the unit y vector picks out column 1. Its first entry is 8 because SetRow
    // came after SetColumn and overwrote the 1.
    EXPECT_EQ(m * Vector4(0, 1, 0, 0), Vector4(8, 2, 3, 4));
    EXPECT_THROW((void)m.GetColumn(4), std::out_of_range);
}

} // namespace
} // namespace engine
