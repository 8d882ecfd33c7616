/*
 * Builds the triangle list for one interface image. BuildImage fits the rectangle to the sprite's
 * aspect if asked, then hands it to the whole, tiled or filled builder. Positions are worked out
 * first and texture coordinates follow from them through UvMap, so a shape that covers part of the
 * rectangle shows the matching part of the picture instead of squeezing all of it in. The y axis
 * points up: YMin is the bottom edge.
 */
#include "frontend/ImageGeometry.h"

#include "platform/math/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace fe {
namespace {

using pf::Image;
using pf::Rect;
using pf::Vector2;

// Upper bound on the estimated tile count; beyond it Tiled draws one stretched picture.
constexpr int kMaxTiles = 4096;

// Maps a point of `area` to the same place in `uv`.
struct UvMap {
    // A flat area maps to the start of uv on that axis, which avoids a division by zero.
    Rect area, uv;
    Vector2 operator()(const Vector2& p) const {
        const float tx = area.width != 0.f ? (p.x - area.x) / area.width : 0.f;
        const float ty = area.height != 0.f ? (p.y - area.y) / area.height : 0.f;
        return {uv.x + tx * uv.width, uv.y + ty * uv.height};
    }
};

void Triangle(std::vector<UiVertex>& out, const UvMap& map, const Vector2& a, const Vector2& b,
              const Vector2& c) {
    out.push_back({a, map(a)});
    out.push_back({b, map(b)});
    out.push_back({c, map(c)});
}

// Two triangles that share the diagonal from bottom left to top right, both wound clockwise with y
// up.
void Box(std::vector<UiVertex>& out, const UvMap& map, const Rect& r) {
    const Vector2 a{r.XMin(), r.YMin()}, b{r.XMin(), r.YMax()}, c{r.XMax(), r.YMax()}, d{r.XMax(), r.YMin()};
    Triangle(out, map, a, b, c);
    Triangle(out, map, a, c, d);
}

// Shrinks the longer side and centres the result: a 50x50 sprite in a 200x100 rectangle gives
// 100x100, moved right by 50. Without a usable size the rectangle stays as it is.
Rect FitAspect(const Rect& r, const Vector2& size) {
    if (size.x <= 0.f || size.y <= 0.f || r.width <= 0.f || r.height <= 0.f) return r;
    const float aspect = size.x / size.y;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void Tiled(std::vector<UiVertex>& out, const ImageShape& s, const Rect& r, const Rect& uv) {
    const float tw = s.spriteSize.x, th = s.spriteSize.y;
    // The estimate is the area ratio: 1000x1000 filled with a 10x10 sprite would take 10000 tiles,
    // so it becomes a single box.
    if (tw <= 0.f || th <= 0.f || (r.width / tw) * (r.height / th) > kMaxTiles) {
        Box(out, {r, uv}, r);
        return;
    }
    for (float y = r.YMin(); y < r.YMax(); y += th)
        for (float x = r.XMin(); x < r.XMax(); x += tw) {
            const Rect tile{x, y, tw, th};
            // Tiles at the far edges are cropped, while the map still spans the full tile. At
            // width 250 with a sprite 100 wide, the third tile is 50 wide and shows the left half
            // of the picture.
            const Rect cut = Rect::MinMax(x, y, std::min(x + tw, r.XMax()), std::min(y + th, r.YMax()));
            Box(out, {tile, uv}, cut);
        }
}

// Where a ray from c at angle a leaves the rectangle.
Vector2 Exit(const Rect& r, const Vector2& c, float a) {
    float dx = std::cos(a), dy = std::sin(a);
    // At right angles the cosine or sine comes out tiny instead of zero. For a centre lying on an
    // edge, such a component could give t = 0 and collapse the point onto the centre.
    if (std::fabs(dx) < 1e-6f) dx = 0.f;
    if (std::fabs(dy) < 1e-6f) dy = 0.f;
    float t = 1e30f;
    if (dx > 0.f) t = std::min(t, (r.XMax() - c.x) / dx);
    if (dx < 0.f) t = std::min(t, (r.XMin() - c.x) / dx);
    if (dy > 0.f) t = std::min(t, (r.YMax() - c.y) / dy);
    if (dy < 0.f) t = std::min(t, (r.YMin() - c.y) / dy);
    if (t > 1e29f) t = 0.f;
    return {c.x + dx * t, c.y + dy * t};
}

// Draws the swept part as a fan of triangles around c. Angles are in degrees, counter-clockwise
// from the right. The half and quarter fills cover the span from lo upwards, and a clockwise sweep
// starts at its upper end and runs down.
void Radial(std::vector<UiVertex>& out, const ImageShape& s, const Rect& r, const Rect& uv) {
    constexpr float kDeg = pf::kDeg2Rad;
    // Brings any origin into 0..3, negative ones too: -1 becomes 3.
    const int origin = ((s.fillOrigin % 4) + 4) % 4;
    Vector2 c;
    float lo = 0.f, span = 360.f, start = 0.f; // degrees
    if (s.fillMethod == Image::FillMethod::Radial360) {
        c = r.Center();
        const float starts[4] = {-90.f, 0.f, 90.f, 180.f}; // bottom, right, top, left
        start = starts[origin];
    } else if (s.fillMethod == Image::FillMethod::Radial180) {
        span = 180.f;
        const Vector2 centres[4] = {{r.Center().x, r.YMin()},
                                    {r.XMin(), r.Center().y},
                                    {r.Center().x, r.YMax()},
                                    {r.XMax(), r.Center().y}}; // bottom, left, top, right
        const float los[4] = {0.f, -90.f, 180.f, 90.f};
        c = centres[origin];
        lo = los[origin];
        start = s.clockwise ? lo + span : lo;
    } else {
        span = 90.f;
        const Vector2 corners[4] = {{r.XMin(), r.YMin()},
                                    {r.XMin(), r.YMax()},
                                    {r.XMax(), r.YMax()},
                                    {r.XMax(), r.YMin()}}; // bottom-left, top-left, top-right, bottom-right
        const float los[4] = {0.f, -90.f, 180.f, 90.f};
        c = corners[origin];
        lo = los[origin];
        start = s.clockwise ? lo + span : lo;
    }
    const float dir = s.clockwise ? -1.f : 1.f;
    const float sweep = span * s.fillAmount;
    // Boundary angles: the start, every corner the sweep passes, the end.
    std::vector<float> rel{0.f};
    const Vector2 corners[4] = {
        {r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    // A triangle reaching across a corner would cut it off, so the fan needs a boundary at each
    // corner it passes. For a square filled to 0.5 clockwise from the bottom (Radial360), the
    // start is -90 and the sweep 180; the left corners lie at 45 and 135 degrees of travel, which
    // gives three triangles covering the left half.
    for (const Vector2& k : corners) {
        // In a quarter fill the centre is itself a corner and has no direction.
        if (pf::SqrMagnitude(k - c) < 1e-8f) continue;
        const float angle = std::atan2(k.y - c.y, k.x - c.x) / kDeg;
        float d = std::fmod(dir * (angle - start), 360.f);
        if (d < 0.f) d += 360.f;
        // Corners at the very start or end of the sweep would only add slivers without area.
        if (d > 1e-3f && d < sweep - 1e-3f) rel.push_back(d);
    }
    rel.push_back(sweep);
    std::sort(rel.begin(), rel.end());
    const UvMap map{r, uv};
    for (std::size_t i = 0; i + 1 < rel.size(); ++i) {
        const Vector2 a = Exit(r, c, (start + dir * rel[i]) * kDeg);
        const Vector2 b = Exit(r, c, (start + dir * rel[i + 1]) * kDeg);
        Triangle(out, map, c, a, b);
    }
}

// Radial reads fillAmount unclamped, which works because the empty and full cases have returned
// before it is called.
void Filled(std::vector<UiVertex>& out, const ImageShape& s, const Rect& r, const Rect& uv) {
    const float f = pf::Clamp01(s.fillAmount);
    if (f <= 0.f) return;
    const UvMap map{r, uv};
    if (f >= 1.f) {
        Box(out, map, r);
        return;
    }
    switch (s.fillMethod) {
    case Image::FillMethod::Horizontal:
        // Origin 1 fills from the right: at width 200 and amount 0.25 the box starts at 150 and is
        // 50 wide. Other values fill from the left.
        Box(out, map,
            s.fillOrigin == 1 ? Rect{r.x + r.width * (1.f - f), r.y, r.width * f, r.height}
                              : Rect{r.x, r.y, r.width * f, r.height});
        break;
    case Image::FillMethod::Vertical:
        Box(out, map,
            s.fillOrigin == 1 ? Rect{r.x, r.y + r.height * (1.f - f), r.width, r.height * f}
                              : Rect{r.x, r.y, r.width, r.height * f});
        break;
    default:
        Radial(out, s, r, uv);
        break;
    }
}

} // namespace

void BuildImage(const ImageShape& shape, const Rect& rect, const Rect& uv, std::vector<UiVertex>& out) {
    // Tiled images skip the aspect fit, since their tiles already have the sprite's own
    // proportions.
    const Rect r =
        shape.preserveAspect && shape.type != Image::Type::Tiled ? FitAspect(rect, shape.spriteSize) : rect;
    if (r.width == 0.f || r.height == 0.f) return;
    switch (shape.type) {
    case Image::Type::Tiled:
        Tiled(out, shape, r, uv);
        break;
    case Image::Type::Filled:
        Filled(out, shape, r, uv);
        break;
    default:
        Box(out, {r, uv}, r);
        break;
    }
}

} // namespace fe
