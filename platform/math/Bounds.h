// An axis-aligned box by centre and half-size (extents): renderer and collider
// bounds. Faces count as inside for Contains and Intersects.
#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace pf {

struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    constexpr Bounds() = default;
    // Takes the half-size; FromCenterSize takes the full size.
    constexpr Bounds(const Vector3& center_, const Vector3& extents_) : center(center_), extents(extents_) {}
    static constexpr Bounds FromCenterSize(const Vector3& center, const Vector3& size) {
        return {center, size * 0.5f};
    }
    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max) { *this = FromMinMax(min, max); }

    constexpr bool Contains(const Vector3& p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
               hi.z >= olo.z;
    }
    // Grows to hold the point or the other box.
    void Encapsulate(const Vector3& point) { SetMinMax(pf::Min(Min(), point), pf::Max(Max(), point)); }
    void Encapsulate(const Bounds& o) { SetMinMax(pf::Min(Min(), o.Min()), pf::Max(Max(), o.Max())); }
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

    // Distance along the ray to the first face hit; 0 when the origin is inside;
    // nothing when the ray misses or the box lies behind it.
    std::optional<float> IntersectRay(const Ray& ray) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

} // namespace pf
