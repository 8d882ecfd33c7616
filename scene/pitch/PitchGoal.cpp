// The goal: posts and crossbar, nets, the goal-box markers, the goal areas
// with their highlights, the goal plane, the aim marker and the big-ball
// targets, and the keeper who stands in it.
#include "scene/pitch/PitchDimensions.h"
#include "scene/pitch/PitchParts.h"

namespace pitch::parts {
namespace {

// Posts and bar share one physics material and one look. Each is a unit primitive stretched by its
// object's scale, so the collider and the drawn cylinder change size together. The axes lie one
// radius outside the opening, which keeps the gap between the inner faces at 7.32 by 2.44.
void BuildFrame(pf::Engine& engine, MatchPitch& pitch, pf::Transform& goal) {
    auto metal = pf::PhysicsMaterial::Make("Post", goal::kPostFriction, goal::kPostBounciness);
    auto white = Colored("Post", pf::Color::White());
    const float postHeight = goal::kCrossbarY + goal::kPostRadius; // ground to the top of the bar
    const float thick = goal::kPostRadius * 2.f;
    // Unit capsules (and cylinders to draw) scaled to size: 1 across, 2 long.
    auto post = [&](const char* name, float x) -> pf::SceneObject& {
        // The primitive is 2 long, so its y scale is half the height: 2.5 + 0.06 = 2.56 gives a
        // scale of 1.28, and the centre at 1.28 puts the foot on the grass.
        auto& o = Place(engine, name, &goal, {x, postHeight * 0.5f, 0.f}, {thick, postHeight * 0.5f, thick});
        o.Add<pf::CapsuleCollider>().SetMaterial(metal);
        Draw(o, pf::PrimitiveMesh::Cylinder, white);
        return o;
    };
    pitch.poleLeft = &post("PoleLeft", -goal::kPostX);
    pitch.poleRight = &post("PoleRight", goal::kPostX);
    // Reaches the outer faces of both posts: (3.72 + 0.06) * 2 = 7.56. Half of it goes into the y
    // scale below, because the primitive's length runs along y until it is turned.
    const float barLength = (goal::kPostX + goal::kPostRadius) * 2.f;
    auto& bar =
        Place(engine, "Crossbar", &goal, {0.f, goal::kCrossbarY, 0.f}, {thick, barLength * 0.5f, thick});
    bar.GetTransform().SetLocalEulerAngles({0.f, 0.f, 90.f}); // lies along x
    bar.Add<pf::CapsuleCollider>().SetMaterial(metal);
    Draw(bar, pf::PrimitiveMesh::Cylinder, white);
    pitch.crossbar = &bar;
}

// Four thin boxes close the back, top and sides, and the front stays open for the ball. The group
// object has no offset or scale of its own, so the pieces are still measured from the goal's
// origin.
void BuildNets(pf::Engine& engine, MatchPitch& pitch, pf::Transform& goal) {
    auto mesh = pf::PhysicsMaterial::Make("Net", net::kFriction, net::kBounciness);
    auto look = Colored("Net", {1.f, 1.f, 1.f, 0.5f}, "Transparent/Diffuse");
    const float h = goal::kCrossbarY + goal::kPostRadius;
    const float w = goal::kPostX * 2.f;
    const float t = net::kThickness, d = net::kDepth;
    struct Piece {
        const char* name;
        pf::Vector3 at, size;
    };
    // Sizes follow the frame: h = 2.56 is the top of the bar and w = 7.44 the distance between the
    // post axes. The top piece is raised by half its thickness, so its underside is level with the
    // bar's top.
    const Piece pieces[] = {
        {"NetBack", {0.f, h * 0.5f, d}, {w, h, t}},
        {"NetTop", {0.f, h + t * 0.5f, d * 0.5f}, {w, t, d}},
        {"NetLeft", {-goal::kPostX, h * 0.5f, d * 0.5f}, {t, h, d}},
        {"NetRight", {goal::kPostX, h * 0.5f, d * 0.5f}, {t, h, d}},
    };
    auto& group = Place(engine, "Nets", &goal, {});
    for (const Piece& p : pieces) {
        auto& o = Place(engine, p.name, &group.GetTransform(), p.at, p.size);
        o.SetTag("Net");
        o.Add<pf::BoxCollider>().SetMaterial(mesh);
        Draw(o, pf::PrimitiveMesh::Cube, look);
        pitch.nets.emplace_back(&o);
    }
}

// A marker carries its limit in one coordinate: x for left and right, y for up, z for back. The
// other coordinates stay 0 and say nothing about the box.
void BuildMarkers(pf::Engine& engine, MatchPitch& pitch, pf::Transform& goal) {
    auto& box = Place(engine, "GoalBox", &goal, {});
    auto marker = [&](const char* name, const pf::Vector3& at) {
        return pf::Handle<pf::Transform>(&Place(engine, name, &box.GetTransform(), at).GetTransform());
    };
    pitch.goalBox.left = marker("PointLeft", {goal_box::kLeftX, 0.f, 0.f});
    pitch.goalBox.right = marker("PointRight", {goal_box::kRightX, 0.f, 0.f});
    pitch.goalBox.up = marker("PointUp", {0.f, goal_box::kTopY, 0.f});
    // Carries two limits at once: the ground at y = 0 and the scoring line at z = 0.06 + 0.11 =
    // 0.17.
    pitch.goalBox.down = marker("PointDown", {0.f, 0.f, goal_box::kLineZ});
    pitch.goalBox.back = marker("PointBack", {0.f, 0.f, goal_box::kBackZ});

    auto& plane = Place(engine, "GoalPlane", &goal, {});
    plane.GetTransform().SetLocalEulerAngles({90.f, 0.f, 0.f}); // up axis along +z: the plane z = 0
    pitch.goalPlane = &plane.GetTransform();

    auto& aim = Place(engine, "BallTarget", &goal, {}, {0.35f, 0.35f, 0.35f});
    Draw(aim, pf::PrimitiveMesh::Quad, Colored("AimMarker", {1.f, 0.3f, 0.2f, 0.8f}, "Transparent/Diffuse"));
    pitch.aimMarker = &aim.GetTransform();
}

// Face rectangles of the five areas: x range and y range on the goal face.
struct AreaRect {
    const char* name;
    float x0, x1, y0, y1;
};

// The row order in rects is also the index into areaVolumes and areaHighlights, and the target
// order further down refers to it, so rows cannot be moved on their own. The middle of the goal
// below the top row belongs to no area.
void BuildAreas(pf::Engine& engine, MatchPitch& pitch, pf::Transform& goal) {
    const float outer = goal::kWidth * 0.5f, inner = areas::kInnerX;
    const float top = goal::kHeight, split = areas::kTopFrom;
    // With outer = 3.66, inner = 2.44 and split about 1.63, CornerRight is 1.22 wide and centred
    // on x = 3.05. Neighbouring areas share their edges.
    const AreaRect rects[kAreaCount] = {
        {"Top", -inner, inner, split, top},        {"Left", -outer, -inner, 0.f, split},
        {"Right", inner, outer, 0.f, split},       {"CornerLeft", -outer, -inner, split, top},
        {"CornerRight", inner, outer, split, top},
    };
    auto& volumes = Place(engine, "GoalAreas", &goal, {});
    auto& lights = Place(engine, "GoalAreaHighlights", &goal, {});
    const float depth = areas::kFarZ - areas::kNearZ;
    for (int i = 0; i < kAreaCount; ++i) {
        const AreaRect& r = rects[i];
        // The depth is 2.2, so the centre lies at z = 1.1 and the volume runs from the goal line
        // to 0.2 past the back net.
        const pf::Vector3 centre{(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f, areas::kNearZ + depth * 0.5f};
        auto& v = Place(engine, std::string("Area") + r.name, &volumes.GetTransform(), centre,
                        {r.x1 - r.x0, r.y1 - r.y0, depth});
        auto& volume = Draw(v, pf::PrimitiveMesh::Cube, Colored("AreaVolume", pf::Color::Clear()));
        volume.SetEnabled(false); // never drawn: only its bounds matter
        pitch.areaVolumes[static_cast<std::size_t>(i)] = &volume;

        auto& h = Place(engine, std::string("Effect") + r.name, &lights.GetTransform(),
                        {centre.x, centre.y, areas::kHighlightZ}, {r.x1 - r.x0, r.y1 - r.y0, 1.f});
        // One material for each highlight, so tinting one leaves the others unchanged.
        auto glow = pf::Material::Make(std::string("Highlight") + r.name, "Particles/Additive");
        glow->SetColor(pf::Material::kTintColor, {1.f, 0.85f, 0.2f, 1.f});
        auto& light = Draw(h, pf::PrimitiveMesh::Quad, glow);
        light.SetEnabled(false); // lit by the goal judge
        pitch.areaHighlights[static_cast<std::size_t>(i)] = &light;
    }

    // Homing points of the big-ball skill, inside the net at the areas' centres.
    const int order[5] = {1, 2, 3, 4, 0}; // side, side, corner, corner, top
    auto& targets = Place(engine, "BigBallTargets", &goal, {});
    for (int k = 0; k < 5; ++k) {
        // Target numbers differ from area numbers: k = 0 takes rects[1], Left, and lands at about
        // (-3.05, 0.81, 1), while k = 4 takes rects[0], Top.
        const AreaRect& r = rects[order[k]];
        pitch.bigBallTargets[static_cast<std::size_t>(k)] =
            &Place(engine, "BigBallTarget_" + std::to_string(k), &targets.GetTransform(),
                   {(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f, net::kDepth * 0.5f})
                 .GetTransform();
    }
}

} // namespace

// The goal object stays at the root's origin, unturned and unscaled, so the parts can use the
// goal-line coordinates of PitchDimensions directly. The keeper is built under it too and moves
// along with it.
void BuildGoal(pf::Engine& engine, MatchPitch& pitch, pf::Transform& root) {
    auto& goal = Place(engine, "Goal", &root, {});
    pitch.goal = &goal;
    BuildFrame(engine, pitch, goal.GetTransform());
    BuildNets(engine, pitch, goal.GetTransform());
    BuildMarkers(engine, pitch, goal.GetTransform());
    BuildAreas(engine, pitch, goal.GetTransform());
    BuildKeeper(engine, pitch, goal.GetTransform());
}

} // namespace pitch::parts
