/*
 * Tests rays against spheres, boxes and capsules and computes their world bounds. RaycastShape
 * picks the test by kind and applies the distance limit afterwards. Boxes and capsules are tested
 * in the shape's own frame, where their axes line up with the coordinates; only the normal has to
 * be turned back, since moving and rotating leave distances along the ray unchanged. The tests
 * expect a direction of unit length and report no hit when the origin is inside or on the surface.
 */
#include "platform/physics/ColliderShape.h"

#include <cmath>

namespace pf {
namespace {

Vector3 AxisVector(int axis) {
    return axis == 0 ? Vector3::Right() : (axis == 2 ? Vector3::Forward() : Vector3::Up());
}

float Component(const Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 2 ? v.z : v.y);
}

Vector3 WithoutComponent(Vector3 v, int axis) {
    (axis == 0 ? v.x : (axis == 2 ? v.z : v.y)) = 0.f;
    return v;
}

// Entry distance of a ray (origin outside) into a sphere, or nothing.
std::optional<float> SphereEntry(const Vector3& origin, const Vector3& dir, const Vector3& center,
                                 float radius) {
    const Vector3 oc = origin - center;
    const float b = Dot(oc, dir);
    const float c = Dot(oc, oc) - radius * radius;
    // Solves t² + 2bt + c = 0, which has no leading factor because dir has length 1. A negative
    // value means the line misses the sphere.
    const float disc = b * b - c;
    if (disc < 0.f) return std::nullopt;
    // The smaller root is the entry. With the origin outside, a negative one means the sphere lies
    // behind the ray.
    const float t = -b - std::sqrt(disc);
    if (t < 0.f) return std::nullopt;
    return t;
}

// Squared distance from p to the capsule's core segment, found by clamping p's position along the
// axis to the segment's ends.
float SegmentDistanceSq(const Vector3& p, float halfSegment, int axis) {
    const float along = Clamp(Component(p, axis), -halfSegment, halfSegment);
    return SqrMagnitude(p - AxisVector(axis) * along);
}

std::optional<ShapeRayHit> RaySphere(const ColliderShape& s, const Ray& ray) {
    if (SqrMagnitude(ray.origin - s.center) <= s.radius * s.radius) return std::nullopt;
    const auto t = SphereEntry(ray.origin, ray.direction, s.center, s.radius);
    if (!t) return std::nullopt;
    const Vector3 p = ray.GetPoint(*t);
    return ShapeRayHit{*t, p, Normalized(p - s.center)};
}

std::optional<ShapeRayHit> RayBox(const ColliderShape& s, const Ray& ray) {
    const Quaternion inv = Inverse(s.rotation);
    const Vector3 o = inv * (ray.origin - s.center);
    const Vector3 d = inv * ray.direction;
    const float h[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
    const float oc[3] = {o.x, o.y, o.z};
    const float dc[3] = {d.x, d.y, d.z};
    // Inside on all three axes means the ray starts in the box, which counts as no hit.
    if (std::fabs(o.x) <= h[0] && std::fabs(o.y) <= h[1] && std::fabs(o.z) <= h[2]) return std::nullopt;
    // The ray is inside the box where its intervals between the three pairs of faces overlap; tMin
    // is the latest entry so far and tMax the earliest exit.
    float tMin = -kInfinity, tMax = kInfinity;
    int hitAxis = -1;
    float hitSign = 0.f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them: it misses if it runs outside them,
        // otherwise this axis sets no limit. This also avoids dividing by zero.
        if (std::fabs(dc[i]) < 1e-12f) {
            if (std::fabs(oc[i]) > h[i]) return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - oc[i]) / dc[i];
        float t2 = (h[i] - oc[i]) / dc[i];
        float sign = -1.f; // entering through the -h face
        // With h = 1, origin 3 and direction -1, t1 is 4 and t2 is 2; swapping makes 2 the entry,
        // through the +h face.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.f;
        }
        if (t1 > tMin) {
            tMin = t1;
            hitAxis = i;
            hitSign = sign;
        }
        tMax = std::fmin(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    // No axis was chosen if the direction is zero; a negative entry means the box is behind the
    // origin.
    if (hitAxis < 0 || tMin < 0.f) return std::nullopt;
    Vector3 n;
    (hitAxis == 0 ? n.x : (hitAxis == 1 ? n.y : n.z)) = hitSign;
    return ShapeRayHit{tMin, ray.GetPoint(tMin), s.rotation * n};
}

std::optional<ShapeRayHit> RayCapsule(const ColliderShape& s, const Ray& ray) {
    const Quaternion inv = Inverse(s.rotation);
    const Vector3 o = inv * (ray.origin - s.center);
    const Vector3 d = inv * ray.direction;
    const float r = s.radius, h = s.halfSegment;
    if (SegmentDistanceSq(o, h, s.axis) <= r * r) return std::nullopt;

    // The capsule is the union of a finite cylinder and two spheres, so the
    // first entry into it is the first entry into any of the three.
    std::optional<float> best;
    Vector3 bestNormal;
    // Dropping the axis component reduces the cylinder to a circle in a plane. The direction then
    // no longer has length 1, so the quadratic keeps its factor a.
    const Vector3 op = WithoutComponent(o, s.axis), dp = WithoutComponent(d, s.axis);
    const float a = Dot(dp, dp);
    // A ray running along the axis cannot enter through the side, so only the caps are left to
    // test.
    if (a > 1e-12f) {
        const float b = Dot(op, dp);
        const float c = Dot(op, op) - r * r;
        const float disc = b * b - a * c;
        if (disc >= 0.f) {
            const float t = (-b - std::sqrt(disc)) / a;
            const Vector3 p = o + d * t;
            // The side is infinitely long in the quadratic; entries beyond the segment's ends are
            // left to the cap spheres.
            if (t >= 0.f && std::fabs(Component(p, s.axis)) <= h) {
                best = t;
                bestNormal = Normalized(WithoutComponent(p, s.axis));
            }
        }
    }
    for (float end : {-h, h}) {
        const Vector3 cap = AxisVector(s.axis) * end;
        // A cap replaces the side hit only when it is strictly nearer, so the side's normal is
        // kept on a tie.
        if (auto t = SphereEntry(o, d, cap, r); t && (!best || *t < *best)) {
            best = t;
            bestNormal = Normalized(o + d * *t - cap);
        }
    }
    if (!best) return std::nullopt;
    return ShapeRayHit{*best, ray.GetPoint(*best), s.rotation * bestNormal};
}

} // namespace

std::optional<ShapeRayHit> RaycastShape(const ColliderShape& shape, const Ray& ray, float maxDistance) {
    std::optional<ShapeRayHit> hit;
    switch (shape.kind) {
    case ShapeKind::Sphere:
        hit = RaySphere(shape, ray);
        break;
    case ShapeKind::Box:
        hit = RayBox(shape, ray);
        break;
    case ShapeKind::Capsule:
        hit = RayCapsule(shape, ray);
        break;
    }
    if (hit && hit->distance > maxDistance) return std::nullopt;
    return hit;
}

Bounds ShapeBounds(const ColliderShape& shape) {
    switch (shape.kind) {
    case ShapeKind::Sphere:
        return {shape.center, Vector3(shape.radius, shape.radius, shape.radius)};
    case ShapeKind::Box: {
        // Each world extent sums what the three turned edges reach along that axis. A cube with
        // half extents 1 turned 45 degrees about Up reaches 0.707 + 0.707 = 1.414 along x.
        const Vector3 ax = shape.rotation * Vector3::Right(), ay = shape.rotation * Vector3::Up(),
                      az = shape.rotation * Vector3::Forward();
        const Vector3& h = shape.halfExtents;
        const Vector3 e{std::fabs(ax.x) * h.x + std::fabs(ay.x) * h.y + std::fabs(az.x) * h.z,
                        std::fabs(ax.y) * h.x + std::fabs(ay.y) * h.y + std::fabs(az.y) * h.z,
                        std::fabs(ax.z) * h.x + std::fabs(ay.z) * h.y + std::fabs(az.z) * h.z};
        return {shape.center, e};
    }
    case ShapeKind::Capsule: {
        // The caps are round, so only the segment needs turning; the radius is then added on each
        // axis.
        const Vector3 half = shape.rotation * (AxisVector(shape.axis) * shape.halfSegment);
        const Vector3 e{std::fabs(half.x) + shape.radius, std::fabs(half.y) + shape.radius,
                        std::fabs(half.z) + shape.radius};
        return {shape.center, e};
    }
    }
    return {shape.center, {}};
}

} // namespace pf
