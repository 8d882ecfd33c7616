// Where the wall stands: the men's number, the men taken from the pool and
// their spots in front of the ball.
#include "play/WallLayout.h"

#include "platform/log/EngineLog.h"
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// The goal line is z = 0 and the pitch runs towards negative z, so a ball at z = -20 is 20 m out.
const pf::Vector3 kLeftPost{-3.72f, 0.f, 0.f};
const pf::Vector3 kRightPost{3.72f, 0.f, 0.f};

// Asks the layout code itself which post to use, so the spots are tested with the post that
// belongs to the ball's angle.
pf::Vector3 NearPost(const pf::Vector3& ball) {
    return WallUsesLeftPost(WallAngle(ball)) ? kLeftPost : kRightPost;
}

// The log sink is shared by the whole process and the lambda keeps a pointer to this object. The
// destructor therefore has to take the sink away before lines is gone, and two captures must not
// overlap: the later one takes the sink from the earlier.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        pf::EngineLog::SetSink([this](pf::LogLevel, std::string_view t) { lines.emplace_back(t); });
    }
    ~LogCapture() { pf::EngineLog::SetSink(nullptr); }
};

// An angle of exactly 0 counts as the right post's side, which is why kRightPost is passed in
// here.
TEST(WallLayout, StraightInFrontTheMenStandOnTheRightPostLineHalfAMetreApart) {
    const pf::Vector3 ball{0.f, 0.16f, -20.f};
    EXPECT_FLOAT_EQ(WallAngle(ball), 0.f);
    EXPECT_FALSE(WallUsesLeftPost(0.f));
    pf::Random random(3);
    const std::vector<pf::Vector3> spots = WallSpots(ball, kRightPost, 3, false, random);
    ASSERT_EQ(spots.size(), 3u);
    // The line to the post crosses z = -9 at x = 3.72 * 11 / 20.
    const float onLine = 3.72f * 11.f / 20.f;
    // onLine is 2.046, so the three men stand at x = 1.546, 2.046 and 2.546. The first is half a
    // step before the line's far neighbour, the second is on the line itself, and z = -9 is the
    // ball's -20 plus 11.
    for (std::size_t k = 0; k < spots.size(); ++k) {
        EXPECT_NEAR(spots[k].x, onLine - 0.5f + 0.5f * static_cast<float>(k), 1e-5f);
        EXPECT_FLOAT_EQ(spots[k].z, -9.f);
        EXPECT_FLOAT_EQ(spots[k].y, 0.f);
    }
}

// For four men z runs -9, -9.25, -9.5, -9.75. With side = -1 the ball is on the left and x grows
// by 0.5 a man; with side = 1 it shrinks by 0.5.
TEST(WallLayout, FromTheSideEachNextManStandsAQuarterMetreNearerTheBall) {
    for (float side : {-1.f, 1.f}) {
        const pf::Vector3 ball{10.f * side, 0.16f, -20.f};
        const float angle = WallAngle(ball);
        EXPECT_GT(-angle * side, 3.f) << side; // positive for a ball on the left
        EXPECT_EQ(WallUsesLeftPost(angle), side < 0.f);
        pf::Random random(5);
        const std::vector<pf::Vector3> spots = WallSpots(ball, NearPost(ball), 4, false, random);
        ASSERT_EQ(spots.size(), 4u);
        EXPECT_FLOAT_EQ(spots[0].z, -9.f);
        for (std::size_t k = 1; k < spots.size(); ++k) {
            EXPECT_NEAR(spots[k].z - spots[k - 1].z, -0.25f, 1e-5f);
            // Towards the middle of the goal: away from the ball's side.
            EXPECT_NEAR(spots[k].x - spots[k - 1].x, -0.5f * side, 1e-5f);
        }
    }
}

// Five men make four steps, so 200 turns give 800 steps, and the wide ones must number more than
// 320 and fewer than 480. The fixed seed makes the draw the same in each run.
TEST(WallLayout, RandomGapsWidenAStepToOnePointOneFiveMetresAboutHalfTheTime) {
    const pf::Vector3 ball{0.f, 0.16f, -20.f};
    pf::Random random(11);
    int gaps = 0, steps = 0;
    for (int turn = 0; turn < 200; ++turn) {
        const std::vector<pf::Vector3> spots = WallSpots(ball, kRightPost, 5, true, random);
        for (std::size_t k = 1; k < spots.size(); ++k, ++steps) {
            const float step = spots[k].x - spots[k - 1].x;
            // The ball is straight in front, so the row has no slant and the difference in x is
            // the whole step. Only the two widths may occur, nothing in between.
            ASSERT_TRUE(std::fabs(step - 0.5f) < 1e-4f || std::fabs(step - 1.15f) < 1e-4f) << step;
            gaps += step > 1.f;
            EXPECT_FLOAT_EQ(spots[k].z, -9.f);
        }
    }
    EXPECT_GT(gaps, steps * 4 / 10);
    EXPECT_LT(gaps, steps * 6 / 10);
}

TEST(WallLayout, ACountBeyondThePoolIsClampedWithALogLine) {
    struct Case {
        int requested, taken;
        bool logged;
    };
    // The pool holds five. A request of exactly 5 is not a clamp and stays silent, while one
    // outside 0 to 5 is brought to the nearer end and logged once.
    for (const Case c :
         {Case{3, 3, false}, Case{0, 0, false}, Case{5, 5, false}, Case{7, 5, true}, Case{-2, 0, true}}) {
        LogCapture log;
        EXPECT_EQ(ClampWallCount(c.requested, 5), c.taken) << c.requested;
        EXPECT_EQ(log.lines.size(), c.logged ? 1u : 0u) << c.requested;
        if (c.logged) {
            EXPECT_NE(log.lines[0].find("WallCount " + std::to_string(c.requested)), std::string::npos);
        }
    }
}

TEST(WallLayout, EveryDrawnManIsInThePoolThatIsLeft) {
    constexpr int kPool = 5;
    pf::Random random(21);
    for (int count = 0; count <= kPool; ++count)
        for (int turn = 0; turn < 100; ++turn) {
            const std::vector<int> picks = DrawWallMen(count, kPool, random);
            ASSERT_EQ(static_cast<int>(picks.size()), count);
            for (std::size_t k = 0; k < picks.size(); ++k) {
                EXPECT_GE(picks[k], 0);
                // The bound shrinks with the men already drawn, so a pick is a place among those
                // left and not a fixed man's number, and equal picks may follow each other. For a
                // count of 3 the bound is 3 each time; for 5 it is 5, 4, 3, 2, 1, so the last pick
                // has to be 0.
                EXPECT_LT(picks[k], std::min(count, kPool - static_cast<int>(k)));
            }
        }
}

} // namespace
