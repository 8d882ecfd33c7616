/*
 * Builds quads that face the viewer and adds them to a sprite batch. A ribbon first gets a
 * sideways offset for each point, at right angles to both its direction and the line to the eye,
 * and then one quad per segment between neighbours. A billboard is a single quad spanned by the
 * given right and up vectors.
 */
#include "frontend/Billboards.h"

namespace fe {

void AddRibbon(SpriteBatch& batch, const std::vector<RibbonPoint>& points, const pf::Vector3& eye,
               bool loop) {
    const std::size_t n = points.size();
    if (n < 2) return;
    std::vector<pf::Vector3> sides(n);
    pf::Vector3 last{0.f, 1.f, 0.f};
    for (std::size_t i = 0; i < n; ++i) {
        // The ends of an open ribbon use themselves as the missing neighbour; a loop wraps round
        // instead.
        const std::size_t prev = i > 0 ? i - 1 : (loop ? n - 1 : 0);
        const std::size_t next = i + 1 < n ? i + 1 : (loop ? 0 : n - 1);
        const pf::Vector3 tangent = points[next].position - points[prev].position;
        pf::Vector3 side = pf::Cross(tangent, eye - points[i].position);
        const float length = pf::Magnitude(side);
        // A near-zero cross product has no direction to normalise; the first point falls back to
        // straight up.
        side = length > 1e-6f ? side / length : last; // seen end-on: keep the last direction
        last = side;
        sides[i] = side * (points[i].width * 0.5f);
    }
    // A loop has one more segment, from the last point to the first: four points give four quads,
    // not three.
    const std::size_t segments = loop ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const std::size_t j = (i + 1) % n;
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        const pf::Vector3 p[4] = {points[i].position - sides[i], points[i].position + sides[i],
                                  points[j].position + sides[j], points[j].position - sides[j]};
        const pf::Vector2 uv[4] = {{u0, 0.f}, {u0, 1.f}, {u1, 1.f}, {u1, 0.f}};
        const pf::Color c[4] = {points[i].color, points[i].color, points[j].color, points[j].color};
        batch.Quad(p, uv, c);
    }
}

void AddBillboard(SpriteBatch& batch, const pf::Vector3& centre, float size, const pf::Vector3& right,
                  const pf::Vector3& up, const pf::Color& color) {
    // The edge equals size only if right and up have unit length.
    const pf::Vector3 r = right * (size * 0.5f), u = up * (size * 0.5f);
    const pf::Vector3 p[4] = {centre - r - u, centre - r + u, centre + r + u, centre + r - u};
    const pf::Vector2 uv[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
    batch.Quad(p, uv, color);
}

} // namespace fe
