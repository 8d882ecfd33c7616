// The wall in a stage played through the real frame loop and physics: the
// turn's chance decides whether it stands, it stands 11 m in front of the ball
// on the line to the near post, its men react at the kick, and it burns under
// the fire shot only in turns where it stands.
#include "play/road/RoadWorld.h"

#include "platform/log/EngineLog.h"
#include "play/Wall.h"
#include "play/WallLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace road_test;
using namespace mission_test;

namespace {

// A stage with the ball 22 m out and 8 m left of centre (the spot is minus the
// area's x), a wall of `men` standing with `percent` chance and no keeper.
std::string Stage(int percent, int men, float ballX = 8.f) {
    Cells c{{"BallMinX", std::to_string(ballX)},
            {"BallMaxX", std::to_string(ballX)},
            {"BallMinZ", "22"},
            {"BallMaxZ", "22"},
            {"ModeTargetPersent", "0"},
            {"ModeBonusPersent", "0"},
            {"PostNWallSide", "none"},
            {"GoalCount", "50"},
            {"ShootCount", "50"},
            {"WallPersent", std::to_string(percent)},
            {"WallCount", std::to_string(men)},
            {"WallRandomWidth", "0"}};
    return Csv({ValidRow(0, c), ValidRow(1, c)});
}

std::vector<pf::SceneObject*> Standing(RoadWorld& w) {
    std::vector<pf::SceneObject*> out;
    for (const pitch::WallMan& man : w.match.pitch.wallMen)
        if (man.root->ActiveInHierarchy()) out.push_back(man.root.Get());
    return out;
}

pf::Vector3 BallSpot(RoadWorld& w) {
    return w.match.pitch.ball->GetTransform().Position();
}

struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        pf::EngineLog::SetSink([this](pf::LogLevel, std::string_view t) { lines.emplace_back(t); });
    }
    ~LogCapture() { pf::EngineLog::SetSink(nullptr); }
};

TEST(WallPlay, StandsElevenMetresBeforeTheBallOnTheLineToTheNearPostAndReactsAtTheKick) {
    RoadWorld w(Stage(100, 3));
    w.StartStage(0);
    const pf::Vector3 ball = BallSpot(w);
    ASSERT_FLOAT_EQ(ball.x, -8.f);
    const std::vector<pf::SceneObject*> men = Standing(w);
    ASSERT_EQ(men.size(), 3u);
    const pf::Vector3 post = w.match.pitch.poleLeft->GetTransform().Position(); // the ball is left of centre
    std::vector<pf::Vector3> spots;
    for (const auto& handle : w.match.wall->_bodies)
        spots.push_back(handle->GetTransform().Position());
    ASSERT_EQ(spots.size(), 3u);
    EXPECT_FLOAT_EQ(spots[0].z, ball.z + kWallDistanceFromBall);
    // The first man stands half a metre outside the line from the ball to the post.
    const float onLine = ball.x + (post.x - ball.x) * kWallDistanceFromBall / (post.z - ball.z);
    EXPECT_NEAR(spots[0].x, onLine - 0.5f, 1e-4f);
    for (std::size_t k = 0; k < spots.size(); ++k) {
        EXPECT_NEAR(spots[k].y, 0.f, 1e-5f);
        EXPECT_GT(spots[k].z, ball.z);
        EXPECT_LT(spots[k].z, 0.f);
        if (k) {
            EXPECT_NEAR(spots[k].x - spots[k - 1].x, 0.5f, 1e-4f);
            EXPECT_NEAR(spots[k].z - spots[k - 1].z, -0.25f, 1e-4f);
        }
    }

    // At the kick every man leaves his stance within the reaction delay, and his
    // colliders move with him.
    auto box = [](pf::SceneObject* man, const char* part) {
        return man->GetTransform().Find(part)->Object().Get<pf::BoxCollider>()->WorldShape().center;
    };
    std::vector<std::array<pf::Vector3, 2>> rest;
    for (pf::SceneObject* man : men)
        rest.push_back({box(man, "Body"), box(man, "Head")});
    w.SwipeFromBall({0.f, 1100.f}, 12);
    ASSERT_TRUE(w.RunUntil([&] { return w.shoot().IsShoot(); }, 2.f));
    std::vector<float> moved(men.size(), 0.f);
    std::vector<std::string> reaction(men.size());
    for (float t = 0.f; t < 1.f; t += kFrame) {
        for (std::size_t k = 0; k < men.size(); ++k) {
            moved[k] = std::max({moved[k], pf::Distance(box(men[k], "Body"), rest[k][0]),
                                 pf::Distance(box(men[k], "Head"), rest[k][1])});
            const std::string& state = men[k]->Get<pf::Animator>()->CurrentState();
            if (state != "Standing" && reaction[k].empty()) {
                reaction[k] = state;
                EXPECT_LE(t, 0.3f + 2.f * kFrame) << k; // within the random delay
            }
        }
        w.engine.Frame(kFrame);
    }
    for (std::size_t k = 0; k < men.size(); ++k) {
        EXPECT_FALSE(reaction[k].empty()) << k;
        EXPECT_GT(moved[k], 0.1f) << k << " " << reaction[k];
    }
}

TEST(WallPlay, AChanceOfZeroNeverShowsTheWallAndOneHundredAlwaysDoes) {
    struct Case {
        int percent;
        int minTurns, maxTurns; // of 40
    };
    for (const Case c : {Case{0, 0, 0}, Case{100, 40, 40}, Case{50, 10, 30}}) {
        RoadWorld w(Stage(c.percent, 4));
        w.StartStage(0);
        int standing = 0;
        for (int turn = 0; turn < 40; ++turn) {
            if (turn % 10 == 9) {
                // Now and then a real kick and its turn decision.
                // (A kick may be slowed down, which stretches its turn delay.)
                ASSERT_TRUE(w.Kick({-400.f, 1100.f}));
                ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 20.f));
            } else if (turn) {
                w.shoot().resetTest();
            }
            w.engine.Frame(kFrame);
            const std::size_t n = Standing(w).size();
            EXPECT_TRUE(n == 0 || n == 4) << n;
            standing += n == 4;
            EXPECT_EQ(w.match.wall->IsWall(), n == 4);
        }
        EXPECT_GE(standing, c.minTurns) << c.percent;
        EXPECT_LE(standing, c.maxTurns) << c.percent;
    }
}

TEST(WallPlay, ACountAboveThePoolTakesTheWholePoolWithALogLine) {
    LogCapture log;
    RoadWorld w(Stage(100, 9));
    w.StartStage(0);
    EXPECT_EQ(Standing(w).size(), w.match.pitch.wallMen.size());
    const auto mentions = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.find("WallCount 9") != std::string::npos;
    });
    EXPECT_GE(mentions, 1);
}

TEST(WallPlay, TheFireShotBurnsTheWallOnlyInTurnsWhereItStands) {
    for (int percent : {100, 0}) {
        RoadWorld w(Stage(percent, 3));
        w.StartStage(0);
        Wall& wall = *w.match.wall;
        w.data->SetInGameInstanceChangeBallType(E_BallItemType::TeamGiste);
        w.shoot().SetBallChangeEffectVisible(true, 0);
        w.panel->m_IsFireShoot = true;
        w.SwipeFromBall({0.f, 1100.f}, 12);
        ASSERT_TRUE(w.RunUntil([&] { return w.shoot().IsShoot(); }, 2.f));
        w.Run(0.3f);
        const bool stands = percent > 0;
        ASSERT_EQ(wall.FireWallEffect.size(), 1u);
        EXPECT_EQ(wall.FireWallEffect[0]->ActiveSelf(), stands) << percent;
        int burning = 0;
        for (std::size_t i = 0; i < wall.FireWallEffects.size(); ++i) {
            const bool on = wall.FireWallEffects[i]->ActiveSelf();
            burning += on;
            if (on) {
                EXPECT_TRUE(wall.WallActorList[i]->Object().ActiveInHierarchy());
            }
        }
        EXPECT_EQ(burning, stands ? 3 : 0);
        const float grey = w.match.pitch.wallMen[0].shoesRenderer->SharedMaterial()->MainColor().r;
        EXPECT_FLOAT_EQ(grey, stands ? 0.2f : 0.75f);
        // The men burn; they do not jump.
        for (pf::SceneObject* man : Standing(w))
            EXPECT_EQ(man->Get<pf::Animator>()->CurrentState(), "Standing");
        // The next turn puts the fire out.
        ASSERT_TRUE(w.RunUntil([&] { return !w.finishes.empty(); }, 20.f));
        ASSERT_TRUE(w.RunUntil([&] { return !w.shoot().IsShoot(); }, 20.f));
        EXPECT_FALSE(wall.FireWallEffect[0]->ActiveSelf());
        EXPECT_FLOAT_EQ(w.match.pitch.wallMen[0].shoesRenderer->SharedMaterial()->MainColor().r, 0.75f);
    }
}

} // namespace
