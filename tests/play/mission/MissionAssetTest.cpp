// The shipped mission table: it loads whole, every stage can be won, every
// mode and goal condition is used, difficulty, fees and rewards climb, and the
// objective lines agree with the localization table's phrases.
#include "play/mission/MissionHolderFixture.h"

#include "platform/format/Csv.h"
#include "play/E_PostNWallSideType.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

using namespace mission_test;

namespace {

constexpr int kStages = 1000;
constexpr int kWallPool = 5;       // wall men in the scene
constexpr int kPathLayouts = 3;    // goal-path shapes in the scene
constexpr int kSecondsPerKick = 4; // swipe, flight and the 1.5 s turn delay at the quickest

const std::string kAssets = std::string(PELLIMOR_SOURCE_DIR) + "/assets/";

// A file that cannot be loaded gives an empty string, so the failure shows up in the tests' own
// checks on the content.
std::string AssetText(const std::string& name) {
    std::optional<pf::TextAsset> a = pf::LoadTextAsset(kAssets + name);
    return a ? a->text : std::string();
}

// The stage rows, parsed as play reads them.
struct Stage {
    MissionRowParsed p;
    int v(eMisCSV i) const { return p.row[i]; }
    // The cast accepts any number, so a value outside the enum survives it and is left for
    // WhyNotWinnable to report.
    eModeInMission mode() const { return static_cast<eModeInMission>(v(eMisCSV::ModeGame)); }
};

// The table is loaded and parsed once for the whole suite, and the tests only read it. Stages keep
// the row order, so an index stands for a stage ID, which LoadsWholeWithIdsInOrder checks.
class MissionAsset : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        world = new HolderWorld(AssetText("mission/MissionTable.csv"));
        for (const MissionTable::Row& row : world->mis->misTable.GetRowList()) {
            Stage s;
            ParseMissionRow(row, s.p);
            stages.push_back(s);
        }
    }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
        stages.clear();
    }
    static inline HolderWorld* world = nullptr;
    static inline std::vector<Stage> stages;
};

// Points of n plain central goals in a row: kick k is scored with weight max(k - 1, 1).
int RunPoints(int n) {
    // The weights run 1, 1, 2, 3, ..., so runs of 1, 2, 3 and 4 goals give 10, 20, 40 and 70
    // points. No goals needs its own case because the formula would give 10.
    return n > 0 ? 10 * (1 + n * (n - 1) / 2) : 0;
}

// One unbroken run is the quickest way to a score because the weight grows with it. A score of 50
// takes 4 kicks: three give 40, four give 70.
int KicksForScore(int score) {
    int n = 1;
    while (RunPoints(n) < score)
        ++n;
    return n;
}

// Fewest kicks that land exactly on the points with plain goals (runs with a
// miss between them); nothing when no sequence does.
std::optional<int> KicksForExact(int points) {
    // Plain goals score in tens, so other totals cannot be hit exactly. Each positive multiple of
    // ten can, since single goals split by misses add 10 at a time.
    if (points <= 0 || points % 10) return std::nullopt;
    const int units = points / 10;
    // best[v] is the fewest kicks for exactly v tens. Totals are filled in rising order, so the
    // smaller ones a run builds on are already final.
    std::vector<std::optional<int>> best(static_cast<std::size_t>(units) + 1);
    // Each run is charged one miss to part it from the run before. Starting at -1 cancels that
    // charge for the first run, which has none before it.
    best[0] = -1;
    for (int v = 1; v <= units; ++v)
        for (int n = 1; RunPoints(n) / 10 <= v; ++n)
            if (const auto prev = best[static_cast<std::size_t>(v - RunPoints(n) / 10)]) {
                // For 30 points, a run of two (20), a miss and a single goal (10) cost 2 + 1 + 1 =
                // 4 kicks, as no single run gives 30.
                const int cost = *prev + 1 + n;
                auto& b = best[static_cast<std::size_t>(v)];
                if (!b || cost < *b) b = cost;
            }
    return best[static_cast<std::size_t>(units)];
}

// Goals in one run that lift the keeper by `levels` (100 experience a level, 9 + k for goal k).
int KeeperGoals(int levels) {
    // Experience adds up across levels: one level takes 8 goals (7 give 91, 8 give 108), two take
    // 13 (12 give 186, 13 give 208), not twice 8.
    int got = 0, n = 0;
    while (got < 100 * levels)
        got += 9 + ++n;
    return n;
}

// A lower bound that takes each kick as a goal wherever the target allows it. The first target set
// decides, in the order goal count, score, exact points, and rings, icons and areas add nothing.
// Call it only for a stage with a target.
std::optional<int> MinKicks(const Stage& s) {
    if (s.v(eMisCSV::GoalCount) > 0) {
        int n = s.v(eMisCSV::GoalCount);
        // The goal count already covers the first goal of the run, so 1 goal with 3 in a row comes
        // to 3 kicks.
        if (s.v(eMisCSV::InARow) > 0) n += s.v(eMisCSV::InARow) - 1;
        const int lift = s.v(eMisCSV::GoalKeeper) - s.v(eMisCSV::GoalKeeperVisible);
        if (s.v(eMisCSV::GoalKeeper) > 0 && lift > 0) n += KeeperGoals(lift);
        return n;
    }
    if (s.v(eMisCSV::Score) > 0) return KicksForScore(s.v(eMisCSV::Score));
    return KicksForExact(s.v(eMisCSV::PointExactly));
}

std::optional<int> KickBudget(const Stage& s) {
    if (s.mode() == eModeInMission::arcade) return s.v(eMisCSV::ShootCount);
    // Whole division drops a kick that would not fit: 30 seconds allow 7.
    if (s.mode() == eModeInMission::timeattack) return s.v(eMisCSV::TimeAttackSec) / kSecondsPerKick;
    return std::nullopt; // not-miss and bonus stages have no shot limit
}

// Gathers every reason instead of stopping at the first, so one run of the test shows all that is
// wrong with a stage. An empty list means that no check objected.
std::vector<std::string> WhyNotWinnable(const Stage& s) {
    std::vector<std::string> why;
    const eModeInMission mode = s.mode();
    const auto color = static_cast<eColorInMission>(s.v(eMisCSV::ModeTarget));
    const auto bonus = static_cast<eBonusInMission>(s.v(eMisCSV::ModeBonus));
    // Also decides whether MinKicks is asked at all, so a stage without a target is reported once
    // and not a second time as unreachable.
    const bool anyTarget =
        s.v(eMisCSV::GoalCount) > 0 || s.v(eMisCSV::Score) > 0 || s.v(eMisCSV::PointExactly) > 0;
    if (mode != eModeInMission::arcade && mode != eModeInMission::timeattack &&
        mode != eModeInMission::notmiss && mode != eModeInMission::bonus)
        why.push_back("not a stage mode");
    if (!anyTarget) why.push_back("no target");
    if (mode == eModeInMission::timeattack && s.v(eMisCSV::GoalCount) <= 0 && s.v(eMisCSV::Score) <= 0)
        why.push_back("time limit without goal count or score");
    if (mode == eModeInMission::timeattack && bonus == eBonusInMission::ball)
        why.push_back("ball icon on the clock");
    if (mode == eModeInMission::notmiss && s.v(eMisCSV::GoalCount) <= 0)
        why.push_back("not-miss without goals");
    // KicksForExact may put misses between runs, which a not-miss stage does not allow. 30 points,
    // for one, cannot be made without a miss.
    if (s.v(eMisCSV::PointExactly) > 0 && mode == eModeInMission::notmiss)
        why.push_back("exact score without misses");
    if (color != eColorInMission::empty && s.v(eMisCSV::ModeTargetPesent) <= 0)
        why.push_back("ring never shows");
    // empty and none are different values: empty asks for no icon, while none counts as asking for
    // one.
    if (bonus == eBonusInMission::none) why.push_back("icon kind none is never hit");
    if (bonus != eBonusInMission::empty &&
        (s.v(eMisCSV::ModeBonusPesent) <= 0 || s.v(eMisCSV::ModeBonusVisiblePesent) <= 0))
        why.push_back("asked icon never shows");
    if (s.v(eMisCSV::GoalKeeper) > 0 && s.v(eMisCSV::GoalKeeperVisible) <= 0)
        why.push_back("keeper level, no keeper");
    // MinKicks adds the run length to a goal count of 1, and the objective line shows the run
    // length only with that count.
    if (s.v(eMisCSV::InARow) > 0 && s.v(eMisCSV::GoalCount) != 1)
        why.push_back("in a row needs goal count 1");
    if (s.v(eMisCSV::WallCount) < 0 || s.v(eMisCSV::WallCount) > kWallPool)
        why.push_back("wall past the pool");
    if (s.v(eMisCSV::GoalTargetPath) > 0 &&
        (s.v(eMisCSV::GoalTargetPathModeNum) < 0 || s.v(eMisCSV::GoalTargetPathModeNum) >= kPathLayouts))
        why.push_back("no such path layout");
    const auto& sc = s.p.targetScale;
    // Written as a negated range so that a value which fails every comparison, such as NaN, is
    // reported as well.
    if (!(sc[0] > 0 && sc[0] <= sc[1])) why.push_back("ring scale range");
    const auto& b = s.p.ballPosition;
    // Two pairs of low and high ends, sideways and then distance. Equal ends are allowed and fix
    // the ball to one spot.
    if (!(-15 <= b[0] && b[0] <= b[1] && b[1] <= 15 && 16.5f <= b[2] && b[2] <= b[3] && b[3] <= 35))
        why.push_back("ball area");
    const std::optional<int> need = anyTarget ? MinKicks(s) : std::nullopt;
    const std::optional<int> budget = KickBudget(s);
    if (anyTarget && !need) why.push_back("target no goal sequence reaches");
    // An absent budget means no limit, so such stages skip the comparison. With 20 seconds there
    // are 5 kicks, which make at most 110 points, so a score of 120 needs 6 and is reported.
    if (need && budget && *need > *budget)
        why.push_back("needs " + std::to_string(*need) + " kicks, has " + std::to_string(*budget));
    return why;
}

// Averages f over one block of 100 stages: block 0 is stages 0 to 99, block 9 is 900 to 999. All
// the rows must be loaded, as the index is not checked.
double BlockMean(const std::vector<Stage>& all, int block, double (*f)(const Stage&)) {
    double sum = 0;
    for (int i = block * 100; i < block * 100 + 100; ++i)
        sum += f(all[static_cast<std::size_t>(i)]);
    return sum / 100;
}

} // namespace

TEST_F(MissionAsset, LoadsWholeWithIdsInOrder) {
    ASSERT_TRUE(world->mis->MissionTableLoadOk());
    // Stops here on a short table, because the loop below indexes up to kStages.
    ASSERT_EQ(world->mis->misTable.NumRows(), kStages);
    EXPECT_EQ(world->calls.pageCount, 112);
    for (int i = 0; i < kStages; ++i) {
        ASSERT_EQ(stages[static_cast<std::size_t>(i)].v(eMisCSV::ID), i);
        for (const std::string& text : stages[static_cast<std::size_t>(i)].p.lang)
            EXPECT_FALSE(text.empty()) << i;
    }
}

TEST_F(MissionAsset, EveryStageCanBeWon) {
    for (const Stage& s : stages)
        for (const std::string& why : WhyNotWinnable(s))
            ADD_FAILURE() << "stage " << s.v(eMisCSV::ID) << ": " << why;
}

TEST_F(MissionAsset, EveryModeAndGoalConditionIsUsed) {
    std::set<int> modes, colors, bonuses, areas;
    int keeperLevel = 0, path = 0, inARow = 0, goals = 0, score = 0, exact = 0, timeGoals = 0, timeScore = 0;
    for (const Stage& s : stages) {
        modes.insert(s.v(eMisCSV::ModeGame));
        colors.insert(s.v(eMisCSV::ModeTarget));
        bonuses.insert(s.v(eMisCSV::ModeBonus));
        areas.insert(s.v(eMisCSV::PostNWallSide));
        // Each comparison adds 1 when true, so these are counts of stages. A stage can add to
        // several of them.
        keeperLevel += s.v(eMisCSV::GoalKeeper) > 0;
        path += s.v(eMisCSV::GoalTargetPath) > 0;
        inARow += s.v(eMisCSV::InARow) > 0;
        goals += s.v(eMisCSV::GoalCount) > 0;
        score += s.v(eMisCSV::Score) > 0;
        exact += s.v(eMisCSV::PointExactly) > 0;
        timeGoals += s.mode() == eModeInMission::timeattack && s.v(eMisCSV::GoalCount) > 0;
        timeScore += s.mode() == eModeInMission::timeattack && s.v(eMisCSV::Score) > 0;
    }
    auto i = [](auto e) { return static_cast<int>(e); };
    // Comparing whole sets works both ways: a mode that no stage uses fails, and so does a value
    // outside the four.
    EXPECT_EQ(modes, (std::set<int>{i(eModeInMission::arcade), i(eModeInMission::timeattack),
                                    i(eModeInMission::notmiss), i(eModeInMission::bonus)}));
    EXPECT_EQ(colors, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(bonuses, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(areas, (std::set<int>{0, 1, 2, 3, 4}));
    // Ten stages at least, so that a condition does not pass on the strength of one stray row.
    for (int n : {keeperLevel, path, inARow, goals, score, exact, timeGoals, timeScore})
        EXPECT_GE(n, 10);
}

TEST_F(MissionAsset, TutorialStagesAreGentle) {
    for (int id : {0, 4, 14}) {
        const Stage& s = stages[static_cast<std::size_t>(id)];
        EXPECT_EQ(s.mode(), eModeInMission::arcade) << id;
        EXPECT_GE(s.v(eMisCSV::GoalCount), 1) << id;
        EXPECT_LE(s.v(eMisCSV::GoalCount), 2) << id;
        EXPECT_GE(s.v(eMisCSV::ShootCount), 3 * s.v(eMisCSV::GoalCount)) << id;
        EXPECT_EQ(s.v(eMisCSV::Score) + s.v(eMisCSV::PointExactly), 0) << id;
        // The product is 0 when either the chance or the number of men is 0, and each alone is
        // enough to keep the wall away.
        EXPECT_EQ(s.v(eMisCSV::WallPersent) * s.v(eMisCSV::WallCount), 0) << id;
        EXPECT_EQ(s.v(eMisCSV::GoalKeeperVisible), 0) << id;
        EXPECT_EQ(s.v(eMisCSV::ModeTarget) + s.v(eMisCSV::ModeBonus) + s.v(eMisCSV::GoalTargetPath) +
                      s.v(eMisCSV::GoalKeeper) + s.v(eMisCSV::InARow),
                  0)
            << id;
        EXPECT_EQ(s.v(eMisCSV::PostNWallSide), static_cast<int>(E_PostNWallSideType::none)) << id;
        EXPECT_EQ(s.p.stagePay, 0) << id;
    }
    // The big-ball page needs an area for the ball to home in on.
    EXPECT_NE(stages[41].v(eMisCSV::PostNWallSide), static_cast<int>(E_PostNWallSideType::none));
}

TEST_F(MissionAsset, DifficultyClimbsFromEasyFirstStages) {
    for (int i = 0; i < 10; ++i) {
        const Stage& s = stages[static_cast<std::size_t>(i)];
        EXPECT_EQ(s.v(eMisCSV::WallPersent) * s.v(eMisCSV::WallCount), 0) << "no wall at " << i;
        EXPECT_EQ(s.v(eMisCSV::GoalKeeperVisible), 0) << "no keeper at " << i;
        // A smaller scale value means a larger ring, which is why this is an upper bound and why
        // the same value has to grow in the measures below.
        EXPECT_LE(s.p.targetScale[0], 0.6f) << "large ring at " << i;
        EXPECT_LE(s.p.ballPosition[1] - s.p.ballPosition[0], 6.0f) << i;
    }
    struct Measure {
        const char* name;
        double (*f)(const Stage&);
    };
    // Each measure is built to rise with difficulty. The wall is the expected number of men, so a
    // 50 percent chance of 4 counts as 2. A stage with no keeper counts as keeper level 0 instead
    // of -1. The lambdas capture nothing, which lets them convert to the plain function pointer
    // BlockMean takes.
    const Measure measures[] = {
        {"wall", [](const Stage& s) { return s.v(eMisCSV::WallPersent) * s.v(eMisCSV::WallCount) / 100.0; }},
        {"keeper level",
         [](const Stage& s) { return double(std::max(0, s.v(eMisCSV::GoalKeeperVisible) - 1)); }},
        {"distance", [](const Stage& s) { return double(s.p.ballPosition[3]); }},
        {"ring size", [](const Stage& s) { return double(s.p.targetScale[0]); }},
        {"width", [](const Stage& s) { return double(s.p.ballPosition[1] - s.p.ballPosition[0]); }},
        {"goals to score", [](const Stage& s) { return double(s.v(eMisCSV::GoalCount)); }},
    };
    for (const Measure& m : measures) {
        // Neighbouring blocks may be level, so the check after this loop asks for a real climb
        // from first block to last. A measure that starts at 0 only has to end above it.
        for (int b = 1; b < 10; ++b)
            EXPECT_GE(BlockMean(stages, b, m.f), BlockMean(stages, b - 1, m.f)) << m.name << " block " << b;
        EXPECT_GT(BlockMean(stages, 9, m.f), 1.5 * BlockMean(stages, 0, m.f)) << m.name;
    }
    // Fewer spare shots per goal later on, on stages that ask for nothing more than goals.
    auto spare = [](const Stage& s) {
        const bool plain = s.mode() == eModeInMission::arcade && s.v(eMisCSV::GoalCount) > 0 &&
                           s.v(eMisCSV::ModeTarget) == 0 && s.v(eMisCSV::ModeBonus) == 0 &&
                           s.v(eMisCSV::PostNWallSide) == static_cast<int>(E_PostNWallSideType::none) &&
                           s.v(eMisCSV::GoalTargetPath) == 0 && s.v(eMisCSV::GoalKeeper) == 0 &&
                           s.v(eMisCSV::InARow) == 0;
        // 0 marks a stage that does not take part, and the loops below leave it out of both sum
        // and count. 6 shots for 2 goals give 3.
        return plain ? double(s.v(eMisCSV::ShootCount)) / s.v(eMisCSV::GoalCount) : 0.0;
    };
    double first = 0, last = 0;
    int nFirst = 0, nLast = 0;
    for (int i = 0; i < 200; ++i)
        if (const double r = spare(stages[static_cast<std::size_t>(i)]); r > 0) first += r, ++nFirst;
    for (int i = 800; i < kStages; ++i)
        if (const double r = spare(stages[static_cast<std::size_t>(i)]); r > 0) last += r, ++nLast;
    // Enough stages on both sides for a fair average, and no division by zero below.
    ASSERT_GE(nFirst, 10);
    ASSERT_GE(nLast, 10);
    // If late stages average 1.5 shots a goal, the early ones must average more than 2.1.
    EXPECT_GT(first / nFirst, 1.4 * (last / nLast));
}

TEST_F(MissionAsset, FeesAndRewardsGrowAndStayAffordable) {
    auto reward = [](const Stage& s) { return double(s.v(eMisCSV::MP)); };
    auto fee = [](const Stage& s) { return double(s.p.stagePay); };
    auto xp = [](const Stage& s) { return double(s.v(eMisCSV::XP)); };
    // Rewards and fees must rise with each block, while experience may stay level.
    for (int b = 1; b < 10; ++b) {
        EXPECT_GT(BlockMean(stages, b, reward), BlockMean(stages, b - 1, reward)) << b;
        EXPECT_GT(BlockMean(stages, b, fee), BlockMean(stages, b - 1, fee)) << b;
        EXPECT_GE(BlockMean(stages, b, xp), BlockMean(stages, b - 1, xp)) << b;
    }
    // A player who clears every stage with one star from the starting 100 gold
    // can always pay the next fee.
    long long gold = 100;
    // The fee is checked against the purse before the reward is added, since it is paid first. As
    // each reward is larger than its fee, the purse grows at every stage: from 100, a fee of 40
    // and a reward of 60 leave 120.
    for (const Stage& s : stages) {
        EXPECT_GE(gold, s.p.stagePay) << "stage " << s.v(eMisCSV::ID);
        EXPECT_LT(s.p.stagePay, s.v(eMisCSV::MP)) << "stage " << s.v(eMisCSV::ID);
        gold += s.v(eMisCSV::MP) - s.p.stagePay;
    }
}

TEST_F(MissionAsset, ObjectiveLinesFollowTheBuilderInEveryLanguage) {
    // The localization table: key, then one column per language code.
    const pf::CsvText texts = pf::ParseCsv(AssetText("localization/texts.csv"));
    ASSERT_TRUE(texts.Ok());
    ASSERT_FALSE(texts.rows.empty());
    const std::vector<std::string>& header = texts.rows[0].cells;
    // The order must match the order of the texts in a parsed row, because one index is used for
    // both. Columns are then found by code, so the localization table may have them in any order.
    const char* codes[kMissionLanguageCount] = {"ko",    "en",    "ja",    "zh-CN", "zh-CHS", "fr", "de-DE",
                                                "ru-RU", "th-TH", "vi-VN", "it-IT", "pt-PT",  "es", "id-ID"};
    std::vector<std::size_t> column;
    for (const char* code : codes) {
        const auto it = std::find(header.begin(), header.end(), code);
        ASSERT_NE(it, header.end()) << code;
        column.push_back(static_cast<std::size_t>(it - header.begin()));
    }
    const std::size_t english = column[1];
    std::map<std::string, std::vector<std::string>> rows;
    for (const pf::CsvRow& r : texts.rows)
        if (!r.cells.empty()) rows[r.cells[0]] = r.cells;
    // A missing key fails the test but returns the key itself, so the comparison goes on with
    // readable text. An empty cell, or a row too short to have one, falls back to English.
    auto text = [&](const std::string& key, std::size_t lang) {
        const auto it = rows.find(key);
        if (it == rows.end()) {
            ADD_FAILURE() << "the localization table lacks " << key;
            return key;
        }
        const std::vector<std::string>& r = it->second;
        // The conditional yields a temporary string in either case, and binding it to a const
        // reference keeps it alive until the lambda returns.
        const std::string& cell = column[lang] < r.size() ? r[column[lang]] : std::string();
        return cell.empty() && english < r.size() ? r[english] : cell;
    };

    for (const Stage& s : stages) {
        for (std::size_t lang = 0; lang < kMissionLanguageCount; ++lang) {
            auto t = [&](const char* key) { return text(key, lang); };
            std::string line;
            // The opening phrase gives the limit of the mode. Bonus stages have none and start
            // with the next phrase that applies.
            switch (s.mode()) {
            case eModeInMission::arcade:
                line += std::to_string(s.v(eMisCSV::ShootCount)) + t("U_개의 공으로");
                break;
            case eModeInMission::timeattack:
                line += std::to_string(s.v(eMisCSV::TimeAttackSec)) + t("U_초동안");
                break;
            case eModeInMission::notmiss:
                line += t("U_실수없이");
                break;
            default:
                break;
            }
            // The column value is the index and a null entry adds no phrase. Value 0 is silent for
            // rings and icons but is a real area in the third array, whose silent entry is the
            // last.
            const char* ring[] = {nullptr, "U_파란색원에", "U_빨간색원에", "U_노란색원에", nullptr};
            if (const char* k = ring[s.v(eMisCSV::ModeTarget)]) line += t(k);
            const char* icon[] = {nullptr,         "U_X2 아이콘에",   "U_X4 아이콘에", "U_X6 아이콘에",
                                  "U_볼 아이콘에", "U_Time 아이콘에", nullptr};
            if (const char* k = icon[s.v(eMisCSV::ModeBonus)]) line += t(k);
            const char* area[] = {"U_골대 양옆 쪽으로", "U_골대 상단 양끝 쪽으로", "U_골대 상단 쪽으로",
                                  "U_골 포스트를 맞춰서", nullptr};
            if (const char* k = area[s.v(eMisCSV::PostNWallSide)]) line += t(k);
            if (s.v(eMisCSV::GoalTargetPath) > 0 && s.v(eMisCSV::ShootCount) > 0)
                line += " " + std::to_string(s.v(eMisCSV::GoalTargetPath)) + t("U_개의 원을 통과해서");
            if (s.v(eMisCSV::GoalKeeper) > 0)
                line += t("U_골키퍼 레벨") + std::to_string(s.v(eMisCSV::GoalKeeper)) + t("U_이상에서");
            if (s.v(eMisCSV::InARow) > 0) {
                line += t("U_연속");
                // With a goal count of 1 the number shown is the run length, set directly after
                // the phrase. Otherwise it is the goal count with a space before it.
                line += s.v(eMisCSV::GoalCount) == 1 ? std::to_string(s.v(eMisCSV::InARow))
                                                     : " " + std::to_string(s.v(eMisCSV::GoalCount));
                line += t("U_골을 넣으세요");
            } else {
                // Goal count and score are tested separately, so a stage with both gets both
                // phrases, goals first.
                if (s.v(eMisCSV::GoalCount) > 0)
                    line += " " + std::to_string(s.v(eMisCSV::GoalCount)) + t("U_골을 넣으세요");
                if (s.v(eMisCSV::Score) > 0)
                    line += " " + std::to_string(s.v(eMisCSV::Score)) + t("U_점을 달성하세요");
            }
            // The match is exact, spaces included. ASSERT ends the test at the first difference,
            // as one changed phrase could otherwise fail thousands of the 14,000 lines.
            ASSERT_EQ(s.p.lang[lang], line) << "stage " << s.v(eMisCSV::ID) << " language " << codes[lang]
                                            << " (run tools/make_missions.py after changing the phrases)";
        }
    }
}
