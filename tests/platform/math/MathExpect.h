// Tolerant comparisons for the math tests, with readable failure messages.
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pf {

// Lives in namespace pf so that argument-dependent lookup finds it when gtest prints a Vector3
// from inside its own namespace.
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

} // namespace pf

// Measures the length of the difference, not each component, so tol bounds the combined error of
// x, y and z. A NaN distance counts as a failure, as the comparison is then false.
inline testing::AssertionResult VecNear(const pf::Vector3& a, const pf::Vector3& b, float tol = 1e-5f) {
    if (pf::Distance(a, b) <= tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a << " is not within " << tol << " of " << b;
}

// Same rotation (q and -q are equal).
inline testing::AssertionResult SameRotation(const pf::Quaternion& a, const pf::Quaternion& b,
                                             float tol = 1e-5f) {
    if (pf::Approximately(a, b, tol)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << a << " is not the rotation " << b;
}
