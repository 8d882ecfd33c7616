/*
 * Checks 2D rectangles and 3D boxes, whose edge rules differ: a Rect takes in its min edges but
 * not its max edges, while Bounds count their faces as inside. A Rect is given by a corner and a
 * size, Bounds by a centre and half sizes, and both work out min and max from these. The ray query
 * returns an optional distance, empty on a miss.
 */
#include "platform/math/Bounds.h"
#include "platform/math/Rect.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

namespace {

using pf::Bounds;
using pf::Ray;
using pf::Rect;
using pf::Vector2;
using pf::Vector3;

TEST(Rect, EdgesAndCentre) {
    Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.Min(), (Vector2{10, 20}));
    EXPECT_EQ(r.Max(), (Vector2{40, 60}));
    EXPECT_EQ(r.Center(), (Vector2{25, 40}));
    EXPECT_EQ(Rect::MinMax(10, 20, 40, 60), r);
    // A rect with negative size still has its min below its max.
    EXPECT_EQ((Rect{40, 60, -30, -40}).Min(), (Vector2{10, 20}));
}

TEST(Rect, ContainsIncludesMinEdgesOnly) {
    Rect r{0, 0, 10, 5};
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {{{0, 0}, true},   {{5, 2}, true},  {{9.99f, 4.99f}, true},
                 {{10, 2}, false}, {{5, 5}, false}, {{-0.01f, 2}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Rect, OverlapsNeedsSharedArea) {
    Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5})); // touching edge
    EXPECT_FALSE(r.Overlaps({-5, 20, 5, 5}));
}

TEST(Bounds, SizeContainsIntersects) {
    Bounds b = Bounds::FromCenterSize({0, 1, 0}, {2, 2, 2});
    EXPECT_EQ(b.extents, Vector3::One());
    EXPECT_EQ(b.Min(), (Vector3{-1, 0, -1}));
    EXPECT_EQ(b.Max(), (Vector3{1, 2, 1}));
    EXPECT_TRUE(b.Contains({1, 2, 1})); // faces count
    EXPECT_FALSE(b.Contains({1.01f, 1, 0}));
    EXPECT_TRUE(b.Intersects(Bounds::FromMinMax({1, 0, 0}, {3, 1, 1})));
    EXPECT_FALSE(b.Intersects(Bounds::FromMinMax({1.5f, 0, 0}, {3, 1, 1})));
}

TEST(Bounds, EncapsulateGrowsOnlyAsNeeded) {
    // The box starts as a single point at the origin and keeps that point: after the two additions
    // below, min z is still 0 although neither added point has a smaller z than that.
    Bounds b{Vector3::Zero(), Vector3::Zero()};
    b.Encapsulate(Vector3{2, -1, 0});
    b.Encapsulate(Vector3{-1, 3, 4});
    EXPECT_EQ(b.Min(), (Vector3{-1, -1, 0}));
    EXPECT_EQ(b.Max(), (Vector3{2, 3, 4}));
    b.Encapsulate(Vector3{0, 0, 1}); // already inside
    EXPECT_EQ(b.Max(), (Vector3{2, 3, 4}));
    // Adding a box takes the lower min and the higher max on each axis: min x goes from -1 to -5,
    // max y from 3 to 10, and z stays 0 to 4.
    b.Encapsulate(Bounds::FromMinMax({-5, 0, 0}, {0, 10, 1}));
    EXPECT_EQ(b.Min(), (Vector3{-5, -1, 0}));
    EXPECT_EQ(b.Max(), (Vector3{2, 10, 4}));
}

TEST(Bounds, IntersectRayGivesTheDistanceToTheFirstFace) {
    const Bounds box = Bounds::FromMinMax({-1, -1, 4}, {1, 1, 6});
    // The slanted hit meets the near face at (0.8, 0, 4), and sqrt(0.64 + 16) = 4.079 is the
    // distance along the ray. The slanted miss has already passed x = 1 at z = 2, before the box
    // begins.
    const struct {
        Vector3 origin, direction;
        bool hit;
        float distance;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, true, 4},             // straight on
        {{0, 0, 0}, {0, 0, 5}, true, 4},             // direction length does not matter
        {{0, 0, 10}, {0, 0, -1}, true, 4},           // from behind
        {{0, 0, 5}, {1, 0, 0}, true, 0},             // starting inside
        {{0, 0, 0}, {0, 0, -1}, false, 0},           // box behind the ray
        {{0, 3, 0}, {0, 0, 1}, false, 0},            // parallel, passing above
        {{0, 1, 0}, {0, 0, 1}, true, 4},             // grazing the top face
        {{-3, 0, 5}, {1, 0, 0}, true, 2},            // from the side
        {{0, 0, 0}, {0.2f, 0, 1}, true, 4.0792156f}, // slanted, enters the near face at x = 0.8
        {{0, 0, 0}, {1, 0, 2}, false, 0},            // slanted, passes beside it
    };
    for (const auto& c : cases) {
        std::optional<float> d = box.IntersectRay(Ray(c.origin, c.direction));
        ASSERT_EQ(d.has_value(), c.hit) << c.origin << " along " << c.direction;
        // The distance column means nothing on a miss, and reading an empty optional would be
        // undefined behaviour.
        if (c.hit) {
            EXPECT_NEAR(*d, c.distance, 1e-5f) << c.origin << " along " << c.direction;
        }
    }
}

} // namespace
