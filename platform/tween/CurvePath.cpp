/*
 * Builds a path from control points and answers where a given fraction of its length lies. The
 * constructor walks the segments once and records the running length at evenly spaced parameters.
 * PointAt turns a fraction into a length, looks it up in that table through ParameterAtLength, and
 * evaluates the segment it lands in. PointAtParameter skips the table, and DirectionAt compares
 * two PointAt results. The table is not rebuilt later, so it stays tied to the points given at
 * construction.
 */
#include "platform/tween/CurvePath.h"

#include <algorithm>
#include <utility>

namespace pf {
namespace {

// More samples make curve lengths and even speed more accurate, at the cost of memory and
// construction time per segment.
constexpr int kSamplesPerSegment = 64;

// Passes through p1 at u = 0 and p2 at u = 1; p0 and p3 only bend the curve between them.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

} // namespace

// m_Curved reads the size of controlPoints before m_Points moves it away. This relies on the order
// in which the members are declared.
CurvePath::CurvePath(PathKind kind, std::vector<Vector3> controlPoints)
    : m_Kind(kind), m_Curved(kind == PathKind::CatmullRom && controlPoints.size() >= 4),
      m_Points(std::move(controlPoints)) {
    if (m_Points.empty()) return;
    const int segments = SegmentCount();
    m_Lengths.reserve(static_cast<std::size_t>(segments * kSamplesPerSegment + 1));
    // Entry 0 is the start, so entry i belongs to parameter i / kSamplesPerSegment. Two segments
    // give 2 * 64 + 1 = 129 entries.
    m_Lengths.push_back(0.0f);
    Vector3 prev = FirstPoint();
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vector3 p = SegmentPoint(s, static_cast<float>(i) / kSamplesPerSegment);
            m_Lengths.push_back(m_Lengths.back() + Distance(prev, p));
            prev = p;
        }
    }
}

// Doubling the ends gives even two points the four controls a curve needs. Three points become
// five controls and two segments. With fewer than two points there is nothing to double.
CurvePath CurvePath::Through(PathKind kind, const std::vector<Vector3>& points) {
    if (kind != PathKind::CatmullRom || points.size() < 2) return CurvePath(kind, points);
    std::vector<Vector3> control;
    control.reserve(points.size() + 2);
    control.push_back(points.front());
    control.insert(control.end(), points.begin(), points.end());
    control.push_back(points.back());
    return CurvePath(kind, std::move(control));
}

int CurvePath::SegmentCount() const {
    const int n = static_cast<int>(m_Points.size());
    // A curve segment uses four neighbouring points, so n points give n - 3 segments; straight
    // ones need two points each, giving n - 1. A single point gives none.
    return m_Curved ? n - 3 : std::max(0, n - 1);
}

Vector3 CurvePath::FirstPoint() const {
    return m_Curved ? m_Points[1] : m_Points.front();
}
Vector3 CurvePath::LastPoint() const {
    return m_Curved ? m_Points[m_Points.size() - 2] : m_Points.back();
}

Vector3 CurvePath::SegmentPoint(int s, float u) const {
    if (m_Curved) {
        // Both ends return the stored control point itself, so neighbouring segments meet without
        // rounding error.
        if (u <= 0.0f) return m_Points[static_cast<std::size_t>(s) + 1];
        if (u >= 1.0f) return m_Points[static_cast<std::size_t>(s) + 2];
        return CatmullRom(m_Points[s], m_Points[s + 1], m_Points[s + 2], m_Points[s + 3], u);
    }
    const Vector3& a = m_Points[static_cast<std::size_t>(s)];
    const Vector3& b = m_Points[static_cast<std::size_t>(s) + 1];
    if (u >= 1.0f) return b;
    return LerpUnclamped(a, b, u);
}

float CurvePath::ParameterAtLength(float length) const {
    // Finds the first sample at or beyond the length, then interpolates linearly from the one
    // before. Landing halfway between samples 96 and 97 gives 96.5 / 64 = 1.508, which is segment
    // 1 at u = 0.508.
    const auto it = std::lower_bound(m_Lengths.begin(), m_Lengths.end(), length);
    if (it == m_Lengths.begin()) return 0.0f;
    if (it == m_Lengths.end()) return static_cast<float>(SegmentCount());
    const std::size_t i = static_cast<std::size_t>(it - m_Lengths.begin());
    const float a = m_Lengths[i - 1], b = m_Lengths[i];
    const float within = b > a ? (length - a) / (b - a) : 0.0f;
    return (static_cast<float>(i - 1) + within) / kSamplesPerSegment;
}

Vector3 CurvePath::PointAt(float f) const {
    if (m_Points.empty()) return Vector3::Zero();
    // Written as a negated comparison so that NaN also gives the first point.
    if (!(f > 0.0f)) return FirstPoint();
    if (f >= 1.0f || SegmentCount() == 0) return LastPoint();
    const float total = Length();
    // When all points coincide there is no length to divide up, so the parameter is used instead.
    if (!(total > 0.0f)) return PointAtParameter(f);
    const float p = ParameterAtLength(f * total);
    const int s = std::min(static_cast<int>(p), SegmentCount() - 1);
    return SegmentPoint(s, p - static_cast<float>(s));
}

Vector3 CurvePath::PointAtParameter(float u) const {
    if (m_Points.empty()) return Vector3::Zero();
    if (!(u > 0.0f)) return FirstPoint();
    if (u >= 1.0f || SegmentCount() == 0) return LastPoint();
    const float p = u * static_cast<float>(SegmentCount());
    // The whole part of p picks the segment and the rest is the position in it: with two segments,
    // u = 0.75 gives p = 1.5, segment 1 at 0.5. The cap covers rounding up to the segment count.
    const int s = std::min(static_cast<int>(p), SegmentCount() - 1);
    return SegmentPoint(s, p - static_cast<float>(s));
}

Vector3 CurvePath::DirectionAt(float f) const {
    constexpr float kLook = 0.001f;
    // Held back by kLook so that the look-ahead point stays on the path: at f = 1 the direction is
    // taken from 0.999 to 1.
    const float a = Clamp(f, 0.0f, 1.0f - kLook);
    return Normalized(PointAt(a + kLook) - PointAt(a));
}

} // namespace pf
