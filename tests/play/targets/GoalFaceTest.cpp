// The goal-face mapping: offsets to places on the goal face, and the quad's
// texture coordinates that make the drawn picture sit where the hit test
// looks for it.
#include "play/targets/GoalFace.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"
#include "platform/render/TexturedQuad.h"
#include "scene/pitch/PitchDimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using targets::FaceFraction;
using targets::kOffsetAtLeftBottom;
using targets::OffsetAtRightTop;
using targets::PointOnPlane;

constexpr float kLeft = pitch::goal_box::kLeftX;
constexpr float kRight = pitch::goal_box::kRightX;
constexpr float kTop = pitch::goal_box::kTopY;

struct OffsetCase {
    float tile;
    pf::Vector2 offset;
    float lerpX, lerpY;
};

TEST(GoalFaceTest, OffsetsMapToFractionsOfTheGoalFace) {
    const OffsetCase cases[] = {
        {1.f, {-1.01f, 0.f}, 0.5f, 0.5f}, // half-way across and up
        {1.f, {0.5f, 0.5f}, 0.f, 0.f},    // left point, on the ground
        {1.f, {-2.52f, -0.5f}, 1.f, 1.f}, // right point, at the top
        {2.f, {0.5f - 3.02f, -0.5f}, 0.5f, 0.5f},
        {1.f, {0.9f, 0.9f}, 0.f, 0.f}, // left of the face: clamped
        {1.f, {-4.f, -2.f}, 1.f, 1.f}, // right of it: clamped
    };
    for (const OffsetCase& c : cases) {
        const pf::Vector2 f = FaceFraction(c.offset, kOffsetAtLeftBottom, OffsetAtRightTop(c.tile));
        EXPECT_NEAR(f.x, c.lerpX, 1e-5f) << "tile " << c.tile << " offset " << c.offset.x;
        EXPECT_NEAR(f.y, c.lerpY, 1e-5f) << "tile " << c.tile << " offset " << c.offset.y;
    }
}

TEST(GoalFaceTest, FractionsLandOnTheBallPlaneBetweenTheGoalPoints) {
    const pf::Vector3 x{kLeft, kRight, 0.4f}, y{0.f, kTop, 0.4f};
    const pf::Vector3 mid = PointOnPlane({0.5f, 0.5f}, x, y);
    EXPECT_FLOAT_EQ(mid.x, 0.f);
    EXPECT_FLOAT_EQ(mid.y, kTop * 0.5f);
    EXPECT_FLOAT_EQ(mid.z, 0.4f);
    const pf::Vector3 corner = PointOnPlane({0.f, 0.f}, x, y);
    EXPECT_FLOAT_EQ(corner.x, kLeft);
    EXPECT_FLOAT_EQ(corner.y, 0.f);
}

TEST(GoalFaceTest, UnusableTileScalesFallBackToOne) {
    std::vector<std::string> lines;
    pf::EngineLog::SetSink([&](pf::LogLevel, std::string_view text) { lines.emplace_back(text); });
    EXPECT_EQ(targets::SafeTileScale(0.f, "ring"), 1.f);
    EXPECT_EQ(targets::SafeTileScale(-2.f, "ring"), 1.f);
    EXPECT_EQ(targets::SafeTileScale(std::nanf(""), "ring"), 1.f);
    EXPECT_EQ(targets::SafeTileScale(INFINITY, "ring"), 1.f);
    EXPECT_EQ(targets::SafeTileScale(0.75f, "ring"), 0.75f);
    pf::EngineLog::SetSink({});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("ring"), std::string::npos);
}

// The goal-face quad as the scene builds it: over the goal mouth, its texture
// coordinates 0..3.02 across and 0..1 up. For any tiling and offset the point
// where the picture's centre is drawn must be the point the hit test uses.
TEST(GoalFaceTest, TheDrawnCentreIsTheJudgedCentre) {
    pf::Engine engine;
    pf::SceneObject& o = engine.CreateObject("face");
    o.GetTransform().SetLocalPosition({0.f, kTop * 0.5f, 0.f});
    o.GetTransform().SetLocalScale({kRight - kLeft, kTop, 1.f});
    auto& quad = o.Add<pf::TexturedQuad>();
    quad.SetTexCoords({0.f, 0.f}, targets::kQuadTexCoords);
    quad.SetSharedMaterial(pf::Material::Make("face"));
    const pf::MaterialPtr m = quad.SharedMaterial();

    const float tiles[] = {0.5f, 0.87f, 1.f, 1.6f, 2.f};
    const pf::Vector2 fractions[] = {{0.f, 0.f}, {0.25f, 0.7f}, {0.5f, 0.5f}, {1.f, 1.f}, {0.9f, 0.1f}};
    for (float tile : tiles) {
        const pf::Vector2 resultMax = OffsetAtRightTop(tile);
        for (const pf::Vector2& f : fractions) {
            const pf::Vector2 offset = kOffsetAtLeftBottom + (resultMax - kOffsetAtLeftBottom) * f;
            m->SetMainTextureScale({tile, tile});
            m->SetMainTextureOffset(offset);
            // Judged centre.
            const pf::Vector2 lerp = FaceFraction(offset, kOffsetAtLeftBottom, resultMax);
            const pf::Vector3 judged = PointOnPlane(lerp, {kLeft, kRight, 0.f}, {0.f, kTop, 0.f});
            // The picture coordinate drawn at the judged point is the picture's centre.
            const pf::Vector3 local = o.GetTransform().InverseTransformPoint(judged);
            const pf::Vector2 picture = quad.PictureCoordAt({local.x, local.y});
            EXPECT_NEAR(picture.x, targets::kPictureCentre.x, 1e-4f) << "tile " << tile << " f " << f.x;
            EXPECT_NEAR(picture.y, targets::kPictureCentre.y, 1e-4f) << "tile " << tile << " f " << f.y;
        }
    }
}

TEST(GoalFaceTest, OneTileOfThePictureCoversTheGoalHeightOverTheTileScale) {
    // A ring of radius r on the goal plane is r / height picture units at tile
    // scale 1 up the face; across it is 3.02 / width, within a per cent of it.
    const float up = 1.f / kTop;
    const float across = targets::kQuadTexCoords.x / (kRight - kLeft);
    EXPECT_NEAR(across / up, 1.f, 0.01f);
}

} // namespace
