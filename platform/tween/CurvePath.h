// A path through 3D points, straight or curved, measured by length so that a
// point at fraction f lies f of the way along it. Tweens move along it; game
// code can sample it too (line renderer points along a curve).
#pragma once

#include "platform/math/Vector3.h"

#include <vector>

namespace pf {

enum class PathKind {
    Linear,     // straight segments through every point
    CatmullRom, // a smooth curve through the points
};

class CurvePath {
public:
    CurvePath() = default;
    // Linear: the path runs through every control point. CatmullRom: the first
    // and last control points only shape the ends; the curve runs from the second
    // point to the last but one (fewer than four points fall back to straight
    // segments through them).
    CurvePath(PathKind kind, std::vector<Vector3> controlPoints);
    // A path that starts at the first point and ends at the last: for a curve
    // the end points are doubled as control points.
    static CurvePath Through(PathKind kind, const std::vector<Vector3>& points);

    bool IsEmpty() const { return m_Points.empty(); }
    PathKind Kind() const { return m_Kind; }
    const std::vector<Vector3>& ControlPoints() const { return m_Points; }
    float Length() const { return m_Lengths.empty() ? 0.0f : m_Lengths.back(); }

    // The point at fraction f (clamped) of the length; exact first and last points at 0 and 1.
    Vector3 PointAt(float f) const;
    // The point at parameter u in [0, 1] spread evenly over the segments, not by length.
    Vector3 PointAtParameter(float u) const;
    // Unit direction of travel at fraction f; zero on a path without length.
    Vector3 DirectionAt(float f) const;

private:
    int SegmentCount() const;
    Vector3 SegmentPoint(int segment, float u) const;
    Vector3 FirstPoint() const;
    Vector3 LastPoint() const;
    float ParameterAtLength(float length) const; // in [0, SegmentCount()]

    PathKind m_Kind = PathKind::Linear;
    bool m_Curved = false;
    std::vector<Vector3> m_Points;
    std::vector<float> m_Lengths; // cumulative, at each sample
};

} // namespace pf
