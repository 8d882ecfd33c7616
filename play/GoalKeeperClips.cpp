#include "play/GoalKeeperClips.h"

#include "platform/math/MathUtil.h"
#include "platform/math/Quaternion.h"
#include "platform/render/AnimationClip.h"

#include <array>
#include <cmath>
#include <memory>

namespace {

using pf::Vector3;

constexpr float kHold = 1.f;       // a dive holds its reach this long (at speed 1)
constexpr float kFallTime = 0.45f; // then lands on the grass over this long
constexpr float kLyingHeight = 0.3f;

// Up axis leaning `degrees` from upright towards the keeper's right (side +1)
// or left (side -1).
Vector3 Lean(float side, float degrees) {
    const float r = degrees * pf::kDeg2Rad;
    return {side * std::sin(r), std::cos(r), 0.f};
}

// Up axis leaning forwards (towards the ball, positive) or backwards.
Vector3 Tip(float degrees) {
    const float r = degrees * pf::kDeg2Rad;
    return {0.f, std::cos(r), std::sin(r)};
}

struct Band {
    float reachX, reachY, lean, time;
};

// Lateral dives by height (low, middle, high) and distance band (0..3): how far
// to the side and how high the reach sphere goes, the lean and the reach time.
// The farthest high dive stops well short of the top corner: only the larger
// reach sphere of a stronger keeper covers it.
constexpr std::array<std::array<Band, 4>, 3> kBands{{
    {{{0.60f, 0.50f, 55.f, 0.28f},
      {1.25f, 0.45f, 72.f, 0.34f},
      {1.90f, 0.42f, 82.f, 0.42f},
      {2.40f, 0.40f, 86.f, 0.48f}}},
    {{{0.60f, 1.15f, 28.f, 0.28f},
      {1.25f, 1.15f, 48.f, 0.36f},
      {1.90f, 1.15f, 64.f, 0.44f},
      {2.40f, 1.15f, 74.f, 0.50f}}},
    {{{0.55f, 1.70f, 12.f, 0.30f},
      {1.20f, 1.70f, 32.f, 0.38f},
      {1.85f, 1.70f, 48.f, 0.46f},
      {2.35f, 1.70f, 60.f, 0.52f}}},
}};

// Trigger names of the lateral dives by side, height and distance band.
constexpr std::array<std::array<const char*, 4>, 3> kRight{{
    {{"R_22", "R_21", "R_20", "R_19"}},
    {{"R_13", "R_12", "R_11", "R_10"}},
    {{"R_4", "R_3", "R_2", "R_1"}},
}};
constexpr std::array<std::array<const char*, 4>, 3> kLeft{{
    {{"L_24", "L_25", "L_26", "L_27"}},
    {{"L_15", "L_16", "L_17", "L_18"}},
    {{"L_6", "L_7", "L_8", "L_9"}},
}};
// The older keeper's punches reach like the high dives of the same band.
constexpr std::array<const char*, 4> kPunchLeft{{"punch_6L", "punch_7L", "punch_8L", "punch_9L"}};
constexpr std::array<const char*, 4> kPunchRight{{"punch_6R", "punch_7R", "punch_8R", "punch_9R"}};

enum class Ending { Fall, Hold, Return };

struct Authored {
    GoalKeeperMotion motion;
    Ending ending;
};

const std::vector<Authored>& AuthoredMotions() {
    static const std::vector<Authored> all = [] {
        std::vector<Authored> out;
        auto lateral = [&out](const char* name, float side, const Band& b) {
            out.push_back(
                {{name, {{side * b.reachX, b.reachY, 0.f}, Lean(side, b.lean)}, b.time}, Ending::Fall});
        };
        for (std::size_t h = 0; h < 3; ++h)
            for (std::size_t d = 0; d < 4; ++d) {
                lateral(kRight[h][d], +1.f, kBands[h][d]);
                lateral(kLeft[h][d], -1.f, kBands[h][d]);
            }
        // Centre blocks: a crouch forwards, a brace, a short hop that lands again.
        out.push_back({{"Center_Low", {{0.f, 0.55f, 0.25f}, Tip(25.f)}, 0.22f}, Ending::Hold});
        out.push_back({{"Center_Middle", {{0.f, 0.95f, 0.05f}, Tip(4.f)}, 0.15f}, Ending::Hold});
        out.push_back({{"Center_Jump", {{0.f, 1.30f, 0.f}, Tip(0.f)}, 0.20f}, Ending::Return});
        // Fire shot: knocked backwards, backwards to its right, backwards to its left.
        out.push_back({{"N_1", {{0.f, 0.40f, -0.90f}, Tip(-75.f)}, 0.40f}, Ending::Hold});
        out.push_back({{"N_2", {{0.90f, 0.45f, -0.60f}, pf::Normalized(Vector3{0.7f, 0.3f, -0.65f})}, 0.40f},
                       Ending::Hold});
        out.push_back(
            {{"N_3", {{-0.90f, 0.45f, -0.60f}, pf::Normalized(Vector3{-0.7f, 0.3f, -0.65f})}, 0.40f},
             Ending::Hold});
        // A stumble after a ball that went past the centre.
        out.push_back({{"Center_Fail_R", {{0.35f, 0.95f, 0.f}, Lean(+1.f, 20.f)}, 0.30f}, Ending::Return});
        out.push_back({{"Center_Fail_L", {{-0.35f, 0.95f, 0.f}, Lean(-1.f, 20.f)}, 0.30f}, Ending::Return});
        for (std::size_t d = 0; d < 4; ++d) {
            lateral(kPunchLeft[d], -1.f, kBands[2][d]);
            lateral(kPunchRight[d], +1.f, kBands[2][d]);
        }
        return out;
    }();
    return all;
}

pf::Quaternion BodyRotation(const GoalKeeperPose& pose) {
    return pf::Quaternion::FromToRotation(Vector3::Up(), pose.up);
}

GoalKeeperPose Stance(const GoalKeeperRig& rig) {
    return {{0.f, rig.reachCentreY, 0.f}, Vector3::Up()};
}

// Where a fall from the pose lands: lying along the same side, a little farther out.
GoalKeeperPose Landed(const GoalKeeperPose& p) {
    const float side = p.reach.x >= 0.f ? 1.f : -1.f;
    return {{p.reach.x + side * 0.15f, std::min(p.reach.y, kLyingHeight), p.reach.z}, Lean(side, 88.f)};
}

pf::AnimationClipPtr MakeClip(const Authored& a, const GoalKeeperRig& rig) {
    const GoalKeeperPose start = Stance(rig);
    const GoalKeeperPose& end = a.motion.pose;
    const float t1 = a.motion.reachTime;
    std::vector<std::pair<float, GoalKeeperPose>> keys{{0.f, start}, {t1, end}};
    switch (a.ending) {
    case Ending::Fall:
        keys.push_back({t1 + kHold, end});
        keys.push_back({t1 + kHold + kFallTime, Landed(end)});
        break;
    case Ending::Hold:
        keys.push_back({t1 + kHold, end});
        break;
    case Ending::Return:
        keys.push_back({t1 * 2.1f, start});
        break;
    }
    auto clip = std::make_shared<pf::AnimationClip>(std::string(a.motion.name), keys.back().first, false);
    std::vector<pf::AnimationClip::VectorKey> positions;
    std::vector<pf::AnimationClip::RotationKey> rotations;
    for (const auto& [t, pose] : keys) {
        positions.push_back({t, GoalKeeperBodyPosition(pose, rig)});
        rotations.push_back({t, BodyRotation(pose)});
    }
    clip->AddPositionTrack(rig.bodyPath, std::move(positions));
    clip->AddRotationTrack(rig.bodyPath, std::move(rotations));
    return clip;
}

pf::AnimationClipPtr MakeStand(const GoalKeeperRig& rig) {
    // Weight shifting on the spot; it starts and ends in the stance pose.
    auto clip = std::make_shared<pf::AnimationClip>("stand", 1.6f, true);
    clip->AddPositionTrack(rig.bodyPath, {{0.f, {}}, {0.8f, {0.f, -0.03f, 0.f}}, {1.6f, {}}});
    clip->AddRotationTrack(rig.bodyPath,
                           {{0.f, pf::Quaternion::Identity()}, {1.6f, pf::Quaternion::Identity()}});
    return clip;
}

} // namespace

const std::vector<GoalKeeperMotion>& GoalKeeperMotions() {
    static const std::vector<GoalKeeperMotion> all = [] {
        std::vector<GoalKeeperMotion> out;
        for (const Authored& a : AuthoredMotions())
            out.push_back(a.motion);
        return out;
    }();
    return all;
}

const GoalKeeperMotion* FindGoalKeeperMotion(std::string_view name) {
    for (const GoalKeeperMotion& m : GoalKeeperMotions())
        if (m.name == name) return &m;
    return nullptr;
}

Vector3 GoalKeeperBodyPosition(const GoalKeeperPose& pose, const GoalKeeperRig& rig) {
    return pose.reach - pose.up * rig.reachCentreY;
}

pf::AnimatorControllerPtr MakeGoalKeeperController(const GoalKeeperRig& rig) {
    auto controller = std::make_shared<pf::AnimatorController>();
    controller->AddState({"stand", MakeStand(rig), 1.f, {}});
    controller->SetDefaultState("stand");
    for (const Authored& a : AuthoredMotions()) {
        const std::string name(a.motion.name);
        controller->AddState({name, MakeClip(a, rig), 1.f, {}});
        controller->AddTransition({{}, name, name});
    }
    return controller;
}
