// The per-turn choices of the ring target and the bonus icon from a mission row.
#include "platform/log/EngineLog.h"
#include "play/eBonusInMission.h"
#include "play/eColorInMission.h"
#include "play/eModeInMission.h"
#include "play/targets/GoalFace.h"
#include "play/targets/IconPlan.h"
#include "play/targets/RingPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Feeds hand-made mission rows to the planning functions and checks what they choose for a turn.
// Each test starts from Row, which sets only the id and the game mode, then fills in the columns
// it is about. The planners take the random source as an argument, so a fixed seed makes every run
// repeat the same draws. Where a result is random, the tests loop and check ranges or the set of
// values seen; where the inputs leave no freedom, they check exact numbers.
MissionRowValues Row(eModeInMission game) {
    MissionRowValues row;
    row[eMisCSV::ID] = 5;
    row[eMisCSV::ModeGame] = static_cast<int>(game);
    return row;
}

// The first draw of a copy of the source is the roll's r.
int NextR(pf::Random random) {
    // The source is taken by value, so this draw does not advance the caller's. The roll that
    // follows starts from the same state and gets the same r.
    return random.Range(0, 100);
}

TEST(RingPlanTest, ShowsByTheRowsChanceOrThirtyInMultiMode) {
    struct Case {
        eModeInMission game;
        int chance;
        int threshold; // shows when r < threshold
    };
    // The last row has chance 0 yet still shows below 30, which proves that multi mode ignores the
    // column.
    const Case cases[] = {{eModeInMission::arcade, 0, 0},
                          {eModeInMission::arcade, 100, 100},
                          {eModeInMission::arcade, 45, 45},
                          {eModeInMission::multimode, 0, 30}};
    for (const Case& c : cases) {
        MissionRowValues row = Row(c.game);
        row[eMisCSV::ModeTargetPesent] = c.chance;
        pf::Random random(7);
        int shown = 0;
        for (int i = 0; i < 400; ++i) {
            // Must come before the roll, which moves the shared source on.
            const int r = NextR(random);
            const bool shows = targets::RollRingShows(row, random);
            EXPECT_EQ(shows, r < c.threshold);
            shown += shows;
        }
        if (c.threshold == 0) {
            EXPECT_EQ(shown, 0);
        }
        if (c.threshold == 100) {
            EXPECT_EQ(shown, 400);
        }
    }
}

TEST(RingPlanTest, StartFromTheRowsScaleSpeedAndBox) {
    MissionRowValues row = Row(eModeInMission::arcade);
    row[eMisCSV::ModeTargetSpeed] = 8;
    row[eMisCSV::ModeTargetMinX] = 2;
    row[eMisCSV::ModeTargetMinY] = 4;
    row[eMisCSV::ModeTargetMaxX] = 9;
    row[eMisCSV::ModeTargetMaxY] = 10;
    // Equal ends leave the draw only one possible scale, so the numbers below hold for any seed.
    const std::array<float, 2> scale{1.f, 1.f};
    pf::Random random(3);
    const targets::RingStart s = targets::PlanRingStart(&row, &scale, random);
    EXPECT_FLOAT_EQ(s.tile, 1.f);
    // Speed 8 x 0.0005.
    EXPECT_FLOAT_EQ(s.incDelt, 0.004f);
    EXPECT_FLOAT_EQ(s.resultMax.x, 0.5f - 3.02f);
    EXPECT_FLOAT_EQ(s.resultMax.y, -0.5f);
    // The box columns count in tenths: 2 becomes 0.2, taken from the left-bottom offset 0.5 to
    // give 0.3.
    EXPECT_FLOAT_EQ(s.minNormalX, 0.5f - 0.2f);
    EXPECT_FLOAT_EQ(s.minNormalY, 0.5f - 0.2f);
    // With tile 1 the divisor is 0.5 - 3.02 = -2.52, and column value 9 becomes 0.9, so the end is
    // about -1.297.
    EXPECT_FLOAT_EQ(s.maxNormalX, 1.f / (0.5f - 3.02f) - 0.9f);
    EXPECT_FLOAT_EQ(s.maxNormalY, 0.f);
}

TEST(RingPlanTest, MultiModeScalesFromHalfToOneAndAHalfAndDriftsAcrossTheLowerHalf) {
    const MissionRowValues row = Row(eModeInMission::multimode);
    // Lies outside the expected 0.5 to 1.5, so a plan that used the passed scale would fail at
    // once.
    const std::array<float, 2> ignored{3.f, 3.f};
    pf::Random random(11);
    for (int i = 0; i < 200; ++i) {
        const targets::RingStart s = targets::PlanRingStart(&row, &ignored, random);
        EXPECT_GE(s.tile, 0.5f);
        EXPECT_LE(s.tile, 1.5f);
        EXPECT_GE(s.incDelt, 0.f);
        EXPECT_LE(s.incDelt, 10 * 0.0005f);
        EXPECT_FLOAT_EQ(s.minNormalX, 0.5f);
        EXPECT_FLOAT_EQ(s.minNormalY, 0.5f);
        // At tile 1 this is 1 / -2.52 - 1, about -1.397. The divisor reaches 0 only near tile
        // 0.166, below the smallest scale drawn here.
        EXPECT_FLOAT_EQ(s.maxNormalX, s.tile / (0.5f - 3.02f * s.tile) - 1.f);
        EXPECT_FLOAT_EQ(s.maxNormalY, 0.f);
    }
}

TEST(RingPlanTest, BrokenScalesAndTheZeroDivisorFallBackSafely) {
    int warnings = 0;
    pf::EngineLog::SetSink(
        [&](pf::LogLevel level, std::string_view) { warnings += level == pf::LogLevel::Warning; });
    MissionRowValues row = Row(eModeInMission::arcade);
    const std::array<float, 2> zero{0.f, 0.f};
    pf::Random random(1);
    const targets::RingStart s = targets::PlanRingStart(&row, &zero, random);
    EXPECT_EQ(s.tile, 1.f);
    EXPECT_TRUE(std::isfinite(s.maxNormalX));

    // The far end divides by the right-top offset's x; at 0 it ends on the right edge.
    targets::RingStart edge;
    edge.tile = 0.5f / 3.02f;
    // The x is set to 0 directly, because 0.5 - 3.02 x tile could round to a tiny non-zero value
    // and miss the special case.
    edge.resultMax = {0.f, 0.5f - edge.tile};
    targets::RingPathEnds(edge, {0.1f, 0.1f}, {0.9f, 0.5f});
    EXPECT_EQ(edge.maxNormalX, 0.f);
    EXPECT_FLOAT_EQ(edge.minNormalX, 0.4f);
    // The sink holds a reference to the local counter, so it has to be removed before the test
    // returns.
    pf::EngineLog::SetSink({});
    EXPECT_EQ(warnings, 2);
}

TEST(RingPlanTest, ColourAndOverlayByTheAskedRing) {
    struct Case {
        eColorInMission asked;
        bool blinkColour;
        bool overlay;
        targets::BlinkPicture picture;
    };
    const Case cases[] = {
        {eColorInMission::empty, false, false, targets::BlinkPicture::Alpha},
        {eColorInMission::none, false, true, targets::BlinkPicture::Alpha},
        {eColorInMission::yellow, true, true, targets::BlinkPicture::YellowOnly},
        {eColorInMission::red, true, true, targets::BlinkPicture::RedOnly},
        {eColorInMission::blue, true, true, targets::BlinkPicture::BlueOnly},
    };
    for (const Case& c : cases) {
        const int v = static_cast<int>(c.asked);
        EXPECT_EQ(targets::RingUsesBlinkColour(v), c.blinkColour) << v;
        const targets::BlinkLook look = targets::BlinkFor(v);
        EXPECT_EQ(look.shown, c.overlay) << v;
        // A hidden overlay has no picture to compare, so the Alpha in the empty case plays no
        // part.
        if (look.shown) {
            EXPECT_EQ(look.picture, c.picture) << v;
        }
    }
}

// --- bonus icon ---

TEST(IconPlanTest, ShowsByTheRowsChanceAndNeverInMultiMode) {
    MissionRowValues always = Row(eModeInMission::arcade);
    always[eMisCSV::ModeBonusPesent] = 100;
    MissionRowValues never = Row(eModeInMission::arcade);
    MissionRowValues multi = Row(eModeInMission::multimode);
    multi[eMisCSV::ModeBonusPesent] = 100;
    pf::Random random(5);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(targets::RollIcon(always, random).has_value());
        EXPECT_FALSE(targets::RollIcon(never, random).has_value());
        EXPECT_FALSE(targets::RollIcon(multi, random).has_value());
    }
}

TEST(IconPlanTest, KindsByDemandAndByStageKind) {
    struct Case {
        eModeInMission game;
        int visible;
        eBonusInMission demand;
        std::set<eBonusMode> kinds;
    };
    // Visible 0 ignores the demand and draws from four kinds; visible 100 follows it. Arcade
    // offers Ball where time attack offers Time, so a demand for ball in time attack yields Time.
    // The demands empty and none still give an icon result, with kind none.
    const Case cases[] = {
        {eModeInMission::arcade,
         0,
         eBonusInMission::x4,
         {eBonusMode::x2, eBonusMode::x4, eBonusMode::x6, eBonusMode::Ball}},
        {eModeInMission::timeattack,
         0,
         eBonusInMission::empty,
         {eBonusMode::x2, eBonusMode::x4, eBonusMode::x6, eBonusMode::Time}},
        {eModeInMission::arcade, 100, eBonusInMission::x6, {eBonusMode::x6}},
        {eModeInMission::arcade, 100, eBonusInMission::ball, {eBonusMode::Ball}},
        {eModeInMission::timeattack, 100, eBonusInMission::ball, {eBonusMode::Time}},
        {eModeInMission::arcade, 100, eBonusInMission::empty, {eBonusMode::none}},
        {eModeInMission::arcade, 100, eBonusInMission::none, {eBonusMode::none}},
    };
    for (const Case& c : cases) {
        MissionRowValues row = Row(c.game);
        // Chance 100 makes every roll return a value, which the dereference in the loop relies on.
        row[eMisCSV::ModeBonusPesent] = 100;
        row[eMisCSV::ModeBonusVisiblePesent] = c.visible;
        row[eMisCSV::ModeBonus] = static_cast<int>(c.demand);
        pf::Random random(9);
        std::set<eBonusMode> seen;
        for (int i = 0; i < 300; ++i)
            seen.insert(*targets::RollIcon(row, random));
        // Set equality works both ways: no foreign kind may appear, and each listed one must turn
        // up within 300 rolls.
        EXPECT_EQ(seen, c.kinds) << static_cast<int>(c.demand) << " visible " << c.visible;
    }
}

TEST(IconPlanTest, StartsWithinItsRangesAndEndsAreFractionsOfTheFace) {
    pf::Random random(13);
    bool leftward = false, rightward = false;
    for (int i = 0; i < 300; ++i) {
        const targets::IconStart s = targets::PlanIconStart(random);
        EXPECT_GE(s.tile, 1.f);
        EXPECT_LE(s.tile, 2.f);
        EXPECT_GE(s.incDelt, 0.0001f);
        EXPECT_LE(s.incDelt, 0.0005f);
        EXPECT_GE(s.minNormalY, 0.4f);
        EXPECT_LE(s.maxNormalY, 0.8f);
        // The path runs from one half of the face to the other: a start at 0.5 or beyond ends at
        // 0.5 or below, and the reverse.
        if (s.minNormalX >= 0.5f) {
            EXPECT_LE(s.maxNormalX, 0.5f);
            leftward = true;
        } else {
            EXPECT_GE(s.maxNormalX, 0.5f);
            rightward = true;
        }
    }
    // Without both directions among the draws, one branch above would have gone unchecked.
    EXPECT_TRUE(leftward && rightward);
    // Half-way from 0.5 to -2.52 is -1.01, and half-way from 0.5 to -0.5 is 0.
    const pf::Vector2 end = targets::IconEnd({0.5f, 0.5f}, targets::OffsetAtRightTop(1.f), 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(end.x, -1.01f);
    EXPECT_FLOAT_EQ(end.y, 0.f);
}

} // namespace
