/*
 * Checks 4x4 transforms by pushing known points through them. Matrices multiply column vectors, so
 * the rightmost factor of a product acts first. View takes the camera's placement in the world,
 * where it looks along +z, and undoes it with z flipped, because the projections expect depth
 * along -z. They yield coordinates from -1 to 1 on each axis.
 */
#include "platform/math/Matrix4x4.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

namespace {

using pf::Matrix4x4;
using pf::Quaternion;
using pf::Vector3;
using pf::Vector4;

// Uses an absolute tolerance per element and names the first index that is off; storage is
// column-major, so index 12 is row 0 of column 3.
testing::AssertionResult MatNear(const Matrix4x4& a, const Matrix4x4& b, float tol) {
    for (std::size_t i = 0; i < 16; ++i) {
        if (std::fabs(a.m[i] - b.m[i]) > tol)
            return testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    }
    return testing::AssertionSuccess();
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Forward (0, 0, 1) scales to (0, 0, 2), the yaw of 90 turns it to (2, 0, 0), and the move
    // gives (3, 2, 3).
    EXPECT_TRUE(VecNear(m.MultiplyPoint3x4(Vector3::Forward()), {3, 2, 3}));
    EXPECT_TRUE(VecNear(m.MultiplyPoint(Vector3::Forward()), {3, 2, 3}));
    EXPECT_TRUE(VecNear(m.MultiplyVector(Vector3::Forward()), {2, 0, 0})); // no translation
    EXPECT_TRUE(MatNear(m,
                        Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) *
                            Matrix4x4::Scale({2, 2, 2}),
                        1e-6f));
}

TEST(Matrix4x4, InverseUndoesTransforms) {
    const Matrix4x4 cases[] = {
        Matrix4x4::Identity(),
        Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 0.5f}),
        Matrix4x4::TRS({-100, 0.5f, 40}, Quaternion::Euler(80, -170, 5), {3, 3, 3}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Orthographic(-4, 4, -3, 3, 0.1f, 50),
    };
    for (const Matrix4x4& m : cases) {
        EXPECT_TRUE(MatNear(m * pf::Inverse(m), Matrix4x4::Identity(), 1e-4f));
        EXPECT_TRUE(MatNear(pf::Inverse(m) * m, Matrix4x4::Identity(), 1e-4f));
    }
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    // A zero scale on one axis makes the determinant 0, so no inverse exists and the zero matrix
    // comes back in its place.
    EXPECT_EQ(pf::Inverse(flat), Matrix4x4::Zero());
    EXPECT_FLOAT_EQ(pf::Determinant(Matrix4x4::Scale({2, 3, 4})), 24.0f);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipSpace) {
    // Camera at the origin looking down +z; 90 degrees so the frustum edge is x = z.
    Matrix4x4 vp = Matrix4x4::Perspective(90, 2, 1, 100) * Matrix4x4::View(Matrix4x4::Identity());
    // In the last row the half width at depth 10 is 20, as the aspect is 2, so x = 10 lands at
    // 0.5. Depth is 101/99 - 200/(99 * 10) = 0.818, far from linear.
    const struct {
        Vector3 world, ndc;
    } cases[] = {
        {{0, 0, 1}, {0, 0, -1}},
        {{0, 0, 100}, {0, 0, 1}},
        {{2, 1, 1}, {1, 1, -1}},
        {{-2, -1, 1}, {-1, -1, -1}},
        {{10, 0, 10}, {0.5f, 0, 0.8181818f}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(VecNear(vp.MultiplyPoint(c.world), c.ndc, 1e-5f)) << c.world;
}

TEST(Matrix4x4, LookAtCameraSeesTheTargetInTheMiddle) {
    Vector3 eye{0, 2.5f, -5}, target{0, 1, 10};
    Matrix4x4 camera = Matrix4x4::LookAt(eye, target);
    Matrix4x4 vp = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100) * Matrix4x4::View(camera);
    Vector3 centre = vp.MultiplyPoint(target);
    EXPECT_NEAR(centre.x, 0, 1e-5f);
    EXPECT_NEAR(centre.y, 0, 1e-5f);
    // Something to the camera's right lands on the right of the screen, above it up.
    EXPECT_GT(vp.MultiplyPoint(target + Vector3::Right()).x, 0.0f);
    EXPECT_GT(vp.MultiplyPoint(target + Vector3::Up()).y, 0.0f);
    EXPECT_TRUE(VecNear(camera.MultiplyPoint3x4(Vector3::Zero()), eye));
}

TEST(Matrix4x4, OrthographicMapsTheBoxCorners) {
    // Near and far are distances in front of the camera, so the box spans z = -1 to -11 and its
    // middle is at -6.
    Matrix4x4 p = Matrix4x4::Orthographic(-4, 4, -3, 3, 1, 11);
    EXPECT_TRUE(VecNear(p.MultiplyPoint({4, 3, -1}), {1, 1, -1}));
    EXPECT_TRUE(VecNear(p.MultiplyPoint({-4, -3, -11}), {-1, -1, 1}));
    EXPECT_TRUE(VecNear(p.MultiplyPoint({0, 0, -6}), {0, 0, 0}));
}

TEST(Matrix4x4, ColumnsRowsAndTranspose) {
    Matrix4x4 m = Matrix4x4::Identity();
    m.SetColumn(3, {5, 6, 7, 1});
    EXPECT_EQ(m.GetColumn(3), (Vector4{5, 6, 7, 1}));
    EXPECT_EQ(m.GetRow(0), (Vector4{1, 0, 0, 5}));
    EXPECT_EQ(m.m[12], 5.0f); // column-major storage
    EXPECT_EQ(m, Matrix4x4::Translate({5, 6, 7}));
    EXPECT_EQ(pf::Transpose(m).GetRow(3), (Vector4{5, 6, 7, 1}));
    EXPECT_EQ(m * Vector4(1, 1, 1, 1), (Vector4{6, 7, 8, 1}));
}

TEST(Matrix4x4, DegenerateProjectionsStayFinite) {
    // Zero aspect, near equal to far and left equal to right would each lead to a division by
    // zero; identity is the answer to all three.
    EXPECT_EQ(Matrix4x4::Perspective(60, 0, 0.3f, 100), Matrix4x4::Identity());
    EXPECT_EQ(Matrix4x4::Perspective(60, 1, 5, 5), Matrix4x4::Identity());
    EXPECT_EQ(Matrix4x4::Orthographic(1, 1, 0, 1, 0, 1), Matrix4x4::Identity());
}

} // namespace
