// A 4x4 float matrix, stored column-major (m[column * 4 + row]) as OpenGL reads it.
// Points are columns: M * p, and A * B applies B first.
//
// Conventions:
// - World and object spaces are left-handed, y up, +z forward; a camera looks down
//   +z in its own space.
// - Perspective and Orthographic build OpenGL clip space (right-handed view looking
//   down -z, depth -1 at near and +1 at far). View() turns a camera's object-to-world
//   matrix into such a view matrix: the inverse, then z flipped.
// - LookAt builds an object-to-world matrix (not a view matrix): an object at eye
//   whose +z points at target.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <array>
#include <cassert>

namespace pf {

struct Matrix4x4 {
    std::array<float, 16> m{}; // zero-filled; use Identity() for the identity

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    static Matrix4x4 Translate(const Vector3& t);
    static Matrix4x4 Scale(const Vector3& s);
    static Matrix4x4 Rotate(const Quaternion& q);
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up = Vector3::Up());
    // World-to-view (GL) matrix of a camera whose object-to-world matrix is given.
    static Matrix4x4 View(const Matrix4x4& cameraToWorld);

    float& operator()(int row, int column) {
        assert(row >= 0 && row < 4 && column >= 0 && column < 4 && "Matrix4x4 index out of range");
        return m[static_cast<std::size_t>(column * 4 + row)];
    }
    float operator()(int row, int column) const {
        assert(row >= 0 && row < 4 && column >= 0 && column < 4 && "Matrix4x4 index out of range");
        return m[static_cast<std::size_t>(column * 4 + row)];
    }

    Vector4 GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
    Vector4 GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
    void SetColumn(int i, const Vector4& c) {
        (*this)(0, i) = c.x;
        (*this)(1, i) = c.y;
        (*this)(2, i) = c.z;
        (*this)(3, i) = c.w;
    }
    void SetRow(int i, const Vector4& r) {
        (*this)(i, 0) = r.x;
        (*this)(i, 1) = r.y;
        (*this)(i, 2) = r.z;
        (*this)(i, 3) = r.w;
    }

    // Full transform with the divide by w (for projections); w == 0 gives no divide.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform: the bottom row is taken as (0, 0, 0, 1).
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Direction: the upper 3x3 only, no translation.
    Vector3 MultiplyVector(const Vector3& v) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);
inline bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    return a.m == b.m;
}
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

// Zero matrix when a is singular.
Matrix4x4 Inverse(const Matrix4x4& a);
Matrix4x4 Transpose(const Matrix4x4& a);
float Determinant(const Matrix4x4& a);

} // namespace pf
