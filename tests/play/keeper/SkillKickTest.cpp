// The fire-shot and double-score skills through the real loop: the kick they
// are armed for passes through the keeper and the wall, whose colliders are
// out of the physics world during that kick only; the next kick meets them.
#include "play/road/RoadWorld.h"

#include "play/GoalKepperGenelicAI_Com.h"
#include "play/Wall.h"

#include <gtest/gtest.h>

using namespace road_test;
using namespace mission_test;

namespace {

// Ball straight in front at 20 m, a level-0 keeper, and a wall of three that
// always stands (on the line to the right post).
std::string Stage() {
    Cells c{{"BallMinX", "0"},          {"BallMaxX", "0"},          {"BallMinZ", "20"},
            {"BallMaxZ", "20"},         {"ModeTargetPersent", "0"}, {"ModeBonusPersent", "0"},
            {"PostNWallSide", "none"},  {"GoalCount", "50"},        {"ShootCount", "50"},
            {"GoalKeeperVisible", "1"}, {"WallPersent", "100"},     {"WallCount", "3"},
            {"WallRandomWidth", "0"}};
    return Csv({ValidRow(0, c), ValidRow(1, c)});
}

enum class Skill { None, FireShot, DoubleScore };

const pf::Vector2 kStraight{0.f, 1100.f};
// Low through the wall's first man towards the right post. The fire-shot ball
// bends more with the same swipe, so it is kicked a little less wide.
pf::Vector2 ThroughTheWall(Skill skill) {
    return {skill == Skill::FireShot ? 210.f : 270.f, 1100.f};
}

// What the in-game panel's skill buttons do for the coming kick.
void Arm(RoadWorld& w, Skill skill) {
    if (skill == Skill::FireShot) {
        w.data->SetInGameInstanceChangeBallType(E_BallItemType::TeamGiste);
        w.shoot().SetBallChangeEffectVisible(true, 0);
        w.panel->m_IsFireShoot = true;
    } else if (skill == Skill::DoubleScore) {
        w.shoot().SetBallChangeEffectVisible(true, 1);
        w.panel->m_IsScoreDobleShoot = true;
    }
}

std::vector<pf::Collider*> KeeperAndWallColliders(RoadWorld& w) {
    std::vector<pf::Collider*> out;
    for (const auto& box : w.match.pitch.keeper.bodyColliders)
        out.push_back(box.Get());
    out.push_back(w.match.pitch.keeper.reach.Get());
    for (const pitch::WallMan& man : w.match.pitch.wallMen)
        if (man.root->ActiveInHierarchy()) {
            out.push_back(man.body.Get());
            out.push_back(man.head.Get());
        }
    return out;
}

struct KickResult {
    bool goal = false;
    int collidersIn = 0; // most colliders of the keeper and the wall in the world during the flight
    int collidersOut = 0;
    std::string keeperState;
    float farthest = -1e9f; // the ball's greatest depth
};

std::optional<KickResult> KickWith(RoadWorld& w, Skill skill, pf::Vector2 swipe) {
    if (!w.RunUntil([&] { return !w.shoot().IsShoot(); }, 20.f)) return std::nullopt;
    w.Run(0.2f);
    Arm(w, skill);
    const std::size_t before = w.finishes.size();
    w.SwipeFromBall(swipe, 12);
    KickResult r;
    for (float t = 0.f; t < 20.f && w.finishes.size() == before; t += kFrame) {
        w.engine.Frame(kFrame);
        if (!w.shoot().IsShoot()) continue;
        r.farthest = std::max(r.farthest, w.match.pitch.ball->GetTransform().Position().z);
        int in = 0, out = 0;
        for (pf::Collider* c : KeeperAndWallColliders(w))
            (c->InWorld() ? in : out) += 1;
        r.collidersIn = std::max(r.collidersIn, in);
        r.collidersOut = std::max(r.collidersOut, out);
    }
    if (w.finishes.size() == before) return std::nullopt;
    r.goal = w.finishes.back().goal;
    r.keeperState = w.match.keeper->m_Animator->CurrentState();
    return r;
}

class SkillKick : public ::testing::TestWithParam<Skill> {};

TEST_P(SkillKick, PassesTheKeeperAndTheWallForThatKickOnly) {
    const Skill skill = GetParam();
    RoadWorld w(Stage());
    w.StartStage(0);
    ASSERT_EQ(KeeperAndWallColliders(w).size(), 4u + 6u);

    struct Step {
        bool armed;
        pf::Vector2 swipe;
    };
    for (const Step s : {Step{true, kStraight}, Step{false, kStraight}, Step{true, ThroughTheWall(skill)},
                         Step{false, ThroughTheWall(Skill::None)}}) {
        const std::optional<KickResult> r = KickWith(w, s.armed ? skill : Skill::None, s.swipe);
        ASSERT_TRUE(r);
        const std::string what =
            std::string(s.armed ? "armed" : "plain") + " swipe x " + std::to_string(s.swipe.x);
        EXPECT_EQ(r->goal, s.armed) << what;
        if (s.armed) {
            EXPECT_EQ(r->collidersIn, 0) << what;
        } else {
            EXPECT_EQ(r->collidersOut, 0) << what;
        }
        if (!s.armed && s.swipe.x != 0.f) {
            EXPECT_LT(r->farthest, -8.f) << "stopped by the wall";
        }
        if (s.armed && s.swipe.x == 0.f) {
            // The straight goal is a plain one: 10 points, twice that with the double score.
            EXPECT_EQ(w.mis().GetCurrentMissionLastAddScore(), skill == Skill::DoubleScore ? 20 : 10);
            // Under the fire shot the keeper is knocked back as the ball passes.
            if (skill == Skill::FireShot) {
                EXPECT_EQ(r->keeperState, "N_1");
            }
        }
    }
    // The turn after the last kick has them all in the world again.
    ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 20.f));
    for (pf::Collider* c : KeeperAndWallColliders(w))
        EXPECT_TRUE(c->InWorld());
}

INSTANTIATE_TEST_SUITE_P(Keeper, SkillKick, ::testing::Values(Skill::FireShot, Skill::DoubleScore));

} // namespace
