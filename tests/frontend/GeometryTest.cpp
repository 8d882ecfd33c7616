// What the front end builds on the CPU: primitive meshes, interface image
// shapes and how material shader names are drawn.
#include "frontend/GlyphAtlas.h"
#include "frontend/ImageGeometry.h"
#include "frontend/PrimitiveGeometry.h"
#include "frontend/ShaderStyle.h"
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using pf::PrimitiveMesh;
using pf::Vector3;

// Runs the front end's CPU builders over tables of cases and checks measurable properties of the
// results, not exact vertex lists: bounds, winding, covered area and coordinate ranges. Nothing
// here creates an engine or a GL context. Pos turns a mesh vertex's position array into a Vector3
// for the vector helpers, and Area reduces a built image to one number that can be compared with
// the expected share of its rectangle. Shader styles, material tints and glyph raster sizes are
// compared directly with their expected values.
Vector3 Pos(const fe::MeshVertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}

TEST(PrimitiveGeometry, SizesMatchTheRenderersBoundsAndFacesPointOutwards) {
    struct Case {
        PrimitiveMesh mesh;
        Vector3 min, max;
        bool closed; // every face points away from the centre
    };
    // The last two are flat sheets, so min and max agree on one axis: z for the quad, y for the
    // plane.
    const Case cases[] = {
        {PrimitiveMesh::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {PrimitiveMesh::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {PrimitiveMesh::Cylinder, {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, true},
        {PrimitiveMesh::Capsule, {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}, true},
        {PrimitiveMesh::Quad, {-0.5f, -0.5f, 0.f}, {0.5f, 0.5f, 0.f}, false},
        {PrimitiveMesh::Plane, {-0.5f, 0.f, -0.5f}, {0.5f, 0.f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        const fe::MeshData m = fe::BuildPrimitive(c.mesh);
        // Both assertions stop the test early: the winding loop below reads i + 1 and i + 2, which
        // needs a whole number of triangles.
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        // The box starts at the first vertex, because starting at zero would pull the origin into
        // it even if no vertex lay there.
        Vector3 lo = Pos(m.vertices[0]), hi = lo;
        for (const auto& v : m.vertices) {
            lo = pf::Min(lo, Pos(v));
            hi = pf::Max(hi, Pos(v));
            EXPECT_NEAR(pf::Magnitude({v.normal[0], v.normal[1], v.normal[2]}), 1.f, 1e-4f);
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR((&lo.x)[k], (&c.min.x)[k], 1e-4f) << static_cast<int>(c.mesh);
            EXPECT_NEAR((&hi.x)[k], (&c.max.x)[k], 1e-4f) << static_cast<int>(c.mesh);
        }
        int inward = 0;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            const Vector3 a = Pos(m.vertices[m.indices[i]]), b = Pos(m.vertices[m.indices[i + 1]]),
                          d = Pos(m.vertices[m.indices[i + 2]]);
            // The corner order decides which way the cross product points, so this tests the
            // winding of the indices and not the stored normals.
            const Vector3 face = pf::Cross(b - a, d - a);
            // A triangle with two corners in the same place has no direction. Its dot product
            // would be 0, which the test below counts as inward.
            if (pf::SqrMagnitude(face) < 1e-12f) continue; // at a pole
            // The closed shapes are centred on the origin, so a triangle's centroid, taken as a
            // vector, points outwards. On a flat sheet through the origin the centroid lies in the
            // sheet and the dot product would be 0, so the first corner's normal is used there.
            const Vector3 out =
                c.closed ? (a + b + d) / 3.f
                         : Vector3{m.vertices[m.indices[i]].normal[0], m.vertices[m.indices[i]].normal[1],
                                   m.vertices[m.indices[i]].normal[2]};
            if (pf::Dot(face, out) <= 0.f) ++inward;
        }
        EXPECT_EQ(inward, 0) << "mesh " << static_cast<int>(c.mesh);
    }
    // The quad faces -z and the plane +y, as the renderers document.
    EXPECT_EQ(fe::BuildPrimitive(PrimitiveMesh::Quad).vertices[0].normal[2], -1.f);
    EXPECT_EQ(fe::BuildPrimitive(PrimitiveMesh::Plane).vertices[0].normal[1], 1.f);
}

// Takes the vertices as a plain triangle list, three per triangle, and adds half the absolute
// cross product of each. (0,0), (10,0), (0,10) gives |10 * 10 - 0 * 0| * 0.5 = 50. Winding does
// not matter, overlapping triangles count twice, and an empty list gives 0.
float Area(const std::vector<fe::UiVertex>& v) {
    float sum = 0.f;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const pf::Vector2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

TEST(ImageGeometry, FilledTiledAndFittedShapesCoverTheRightArea) {
    using pf::Image;
    struct Case {
        const char* what;
        fe::ImageShape shape;
        float area; // fraction of a 100 x 100 rectangle
    };
    // Changes only the fill fields of a default shape. The meaning of the origin depends on the
    // method: 1 is the right for Horizontal but the top for Vertical.
    auto filled = [](Image::FillMethod m, float amount, int origin = 0, bool clockwise = true) {
        fe::ImageShape s;
        s.type = Image::Type::Filled;
        s.fillMethod = m;
        s.fillAmount = amount;
        s.fillOrigin = origin;
        s.clockwise = clockwise;
        return s;
    };
    // A 200 x 100 sprite keeps its 2:1 shape inside the 100 x 100 rectangle, so it shrinks to 100
    // x 50, half the area.
    fe::ImageShape fitted;
    fitted.preserveAspect = true;
    fitted.spriteSize = {200.f, 100.f};
    // 30 x 40 does not divide the rectangle evenly (3.33 columns, 2.5 rows), so full coverage
    // without overshoot needs the last column and row to be cut.
    fe::ImageShape tiled;
    tiled.type = Image::Type::Tiled;
    tiled.spriteSize = {30.f, 40.f};
    const Case cases[] = {
        {"simple", {}, 1.f},
        {"horizontal quarter", filled(Image::FillMethod::Horizontal, 0.25f), 0.25f},
        {"vertical from the top", filled(Image::FillMethod::Vertical, 0.6f, 1), 0.6f},
        {"radial 360 half", filled(Image::FillMethod::Radial360, 0.5f), 0.5f},
        {"radial 360 eighth", filled(Image::FillMethod::Radial360, 0.125f, 2, false), 0.125f},
        {"radial 360 three quarters", filled(Image::FillMethod::Radial360, 0.75f, 3), 0.75f},
        {"radial 180 half", filled(Image::FillMethod::Radial180, 0.5f, 1), 0.5f},
        {"radial 90 half", filled(Image::FillMethod::Radial90, 0.5f, 2), 0.5f},
        {"empty", filled(Image::FillMethod::Radial90, 0.f), 0.f},
        {"aspect kept", fitted, 0.5f},
        {"tiled", tiled, 1.f},
    };
    for (const Case& c : cases) {
        std::vector<fe::UiVertex> v;
        fe::BuildImage(c.shape, {-50.f, -50.f, 100.f, 100.f}, {0.f, 0.f, 1.f, 1.f}, v);
        EXPECT_NEAR(Area(v) / 10000.f, c.area, 1e-3f) << c.what;
        // The area alone would accept a shape of the right size in the wrong place, so x and u are
        // also held inside the rectangle and the picture.
        for (const auto& p : v) {
            EXPECT_GE(p.position.x, -50.001f) << c.what;
            EXPECT_LE(p.position.x, 50.001f) << c.what;
            EXPECT_GE(p.uv.x, -1e-4f) << c.what;
            EXPECT_LE(p.uv.x, 1.0001f) << c.what;
        }
    }
    // A horizontal fill from the right keeps the right part of the picture.
    std::vector<fe::UiVertex> v;
    fe::BuildImage(filled(pf::Image::FillMethod::Horizontal, 0.25f, 1), {0.f, 0.f, 100.f, 10.f},
                   {0.f, 0.f, 1.f, 1.f}, v);
    for (const auto& p : v)
        EXPECT_GE(p.uv.x, 0.75f - 1e-5f);
    // Radial 360 from the top, clockwise, at a quarter covers the top-right quarter.
    v.clear();
    fe::BuildImage(filled(pf::Image::FillMethod::Radial360, 0.25f, 2), {-50.f, -50.f, 100.f, 100.f},
                   {0.f, 0.f, 1.f, 1.f}, v);
    // The rectangle is centred on the origin with y pointing up, so the top-right quarter is where
    // x and y are both at least zero.
    for (const auto& p : v) {
        EXPECT_GE(p.position.x, -1e-3f);
        EXPECT_GE(p.position.y, -1e-3f);
    }
}

// The flags vary separately: a blended shader can be lit (Transparent/Diffuse) and need not be
// additive (Particles/Alpha Blended).
TEST(ShaderStyle, ShaderNamesPickBlendingAndLighting) {
    struct Case {
        const char* shader;
        bool transparent, additive, lit;
    };
    for (const Case& c :
         {Case{"Diffuse", false, false, true}, Case{"Transparent/Diffuse", true, false, true},
          Case{"Particles/Additive", true, true, false}, Case{"Unlit/Texture", false, false, false},
          Case{"Particles/Alpha Blended", true, false, false}, Case{"Mobile/Diffuse", false, false, true},
          Case{"Unlit/Transparent", true, false, false}, Case{"Sprites/Default", true, false, false}}) {
        const fe::ShaderStyle s = fe::StyleOf(c.shader);
        EXPECT_EQ(s.transparent, c.transparent) << c.shader;
        EXPECT_EQ(s.additive, c.additive) << c.shader;
        EXPECT_EQ(s.lit, c.lit) << c.shader;
    }
    // The tint is white on a new material, then the tint property once that is set. The property
    // is still red when the main colour turns blue, and blue is what comes out.
    pf::Material m;
    EXPECT_EQ(fe::TintOf(m), pf::Color::White());
    m.SetColor(pf::Material::kTintColor, pf::Color::Red());
    EXPECT_EQ(fe::TintOf(m), pf::Color::Red());
    m.SetMainColor(pf::Color::Blue());
    EXPECT_EQ(fe::TintOf(m), pf::Color::Blue());
}

TEST(GlyphSizes, TextsInATweenShareAFewRasterSizesCloseToTheWantedOne) {
    for (int px = 1; px <= 16; ++px)
        EXPECT_EQ(fe::RasterSize(static_cast<float>(px)), px);
    std::set<int> sizes;
    int last = 0;
    // A quarter is exact in binary floating point, so the steps add up without error and the loop
    // really reaches 256.
    for (float px = 16.f; px <= 256.f; px += 0.25f) {
        const int size = fe::RasterSize(px);
        EXPECT_GE(size, last);
        // Within 5 %: a text wanted at 100 pixels may be rasterised at 95 to 105.
        EXPECT_NEAR(static_cast<float>(size) / px, 1.f, 0.05f) << px;
        sizes.insert(size);
        last = size;
    }
    // 16 to 32 holds 17 whole sizes, and 32 to 256 is three doublings with room for 12 sizes each:
    // at most 53 in all.
    EXPECT_LE(sizes.size(), 17u + 3u * 12u) << "17 exact sizes to 32, then about 11 steps a doubling";
    EXPECT_EQ(fe::RasterSize(1000.f), fe::GlyphAtlas::kMaxPixelSize);
    EXPECT_EQ(fe::RasterSize(0.f), 1);
    // NaN compares false with every number, so a simple "less than one" test would not catch it.
    // It has to end at 1, just as zero does.
    EXPECT_EQ(fe::RasterSize(std::nanf("")), 1);
}

} // namespace
