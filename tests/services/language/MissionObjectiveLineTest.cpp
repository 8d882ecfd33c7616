/*
 * Checks how a mission row of numbers becomes an objective sentence. Most cases fill a row by
 * column, run the builder with a lookup that returns the key in brackets, and compare the result,
 * so the choice and order of the pieces show without any translation. One test then sends a row
 * through the language manager and the shipped table to see real English and Korean sentences. The
 * last one checks which text column belongs to a language.
 */
#include "services/language/MissionObjectiveLine.h"

#include "LanguageTestSupport.h"
#include "services/language/PellimorLanguageManager.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

using Row = std::array<int, 34>;

// Columns that aren't named stay 0. That isn't neutral for PostNWallSide, where 0 adds the piece
// for the sides of the goal, so cases that want no post piece set it to 4.
Row MakeRow(std::map<std::size_t, int> values) {
    Row row{};
    for (const auto& [column, value] : values)
        row[column] = value;
    return row;
}

// Shows which piece went where.
std::string Bracketed(std::string_view key) {
    // Whatever stands outside brackets in a result, such as a number, a blank or the EN_ prefix,
    // was added by the builder itself.
    return "[" + std::string(key) + "]";
}

std::string Build(const Row& row) {
    // Starts with old content to prove that the builder replaces the string instead of appending
    // to it.
    std::string builder = "left over";
    BuildMissionObjectiveLineEN(row, Bracketed, builder);
    return builder;
}

namespace C = MissionLineColumn;

} // namespace

TEST(MissionObjectiveLine, EnglishSentenceFromTheRow) {
    struct Case {
        const char* name;
        Row row;
        std::string expected;
    };
    // In the first case mode 1 with 5 shots gives "EN_5" and the balls piece, target 2 the red
    // ring, post 2 the top of the goal, and 3 goals a blank, the 3 and the goals piece. With a run
    // of 2, one goal shows the 2 and no blank, while four goals show " 4" instead. The score of
    // 900 in that case doesn't appear, because the run takes its place.
    const Case cases[] = {
        {"arcade, red ring, top, goals",
         MakeRow({{C::ModeGame, 1},
                  {C::ShootCount, 5},
                  {C::ModeTarget, 2},
                  {C::PostNWallSide, 2},
                  {C::GoalCount, 3}}),
         "EN_5[U_개의 공으로][U_빨간색원에][U_골대 상단 쪽으로] 3[U_골을 넣으세요]"},
        {"in a row of one goal shows the run, no blank",
         MakeRow({{C::ModeGame, 3}, {C::InARow, 2}, {C::GoalCount, 1}, {C::PostNWallSide, 4}}),
         "EN_[U_실수없이][U_연속]2[U_골을 넣으세요]"},
        {"in a row of several goals shows the goals after a blank",
         MakeRow({{C::ModeGame, 1},
                  {C::ShootCount, 8},
                  {C::InARow, 2},
                  {C::GoalCount, 4},
                  {C::Score, 900},
                  {C::PostNWallSide, 4}}),
         "EN_8[U_개의 공으로][U_연속] 4[U_골을 넣으세요]"},
        {"time attack, bonus icon, post, keeper, score",
         MakeRow({{C::ModeGame, 2},
                  {C::TimeAttackSec, 30},
                  {C::ModeBonus, 5},
                  {C::PostNWallSide, 3},
                  {C::GoalKeeper, 4},
                  {C::Score, 500}}),
         "EN_30[U_초동안][U_Time 아이콘에][U_골 포스트를 맞춰서][U_골키퍼 레벨]4[U_이상에서] 500[U_점을 "
         "달성하세요]"},
        {"path needs a shot count",
         MakeRow({{C::ModeGame, 1},
                  {C::ShootCount, 6},
                  {C::GoalTargetPath, 3},
                  {C::PostNWallSide, 0},
                  {C::GoalCount, 2},
                  {C::Score, 100}}),
         "EN_6[U_개의 공으로][U_골대 양옆 쪽으로] 3[U_개의 원을 통과해서] 2[U_골을 넣으세요] 100[U_점을 "
         "달성하세요]"},
        {"path without shots is left out",
         MakeRow({{C::ModeGame, 2}, {C::TimeAttackSec, 20}, {C::GoalTargetPath, 3}, {C::PostNWallSide, 1}}),
         "EN_20[U_초동안][U_골대 상단 양끝 쪽으로]"},
        {"bonus and multimode give no mode piece; all colours and icons",
         MakeRow({{C::ModeGame, 4}, {C::ModeTarget, 1}, {C::ModeBonus, 1}, {C::PostNWallSide, 4}}),
         "[U_파란색원에][U_X2 아이콘에]"},
        {"unknown values add nothing",
         MakeRow({{C::ModeGame, 9}, {C::ModeTarget, 7}, {C::ModeBonus, 9}, {C::PostNWallSide, 8}}), ""},
        {"ring of any colour and no bonus icon add nothing",
         MakeRow({{C::ModeGame, 5},
                  {C::ModeTarget, 4},
                  {C::ModeBonus, 6},
                  {C::PostNWallSide, 4},
                  {C::GoalCount, 1}}),
         " 1[U_골을 넣으세요]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Build(c.row), c.expected) << c.name;

    // Bonus values 2, 3 and 4 complete the table above, which has 1, 5 and 6. Mode 4 adds no piece
    // of its own, so the icon stands alone.
    for (auto [bonus, key] :
         {std::pair{2, "[U_X4 아이콘에]"}, {3, "[U_X6 아이콘에]"}, {4, "[U_볼 아이콘에]"}})
        EXPECT_EQ(Build(MakeRow({{C::ModeGame, 4}, {C::ModeBonus, bonus}, {C::PostNWallSide, 4}})), key);
    // Target 3 is the colour still open: 1 and 2 have their pieces above, and 4 adds nothing.
    EXPECT_EQ(Build(MakeRow({{C::ModeGame, 4}, {C::ModeTarget, 3}, {C::PostNWallSide, 4}})),
              "[U_노란색원에]");
}

// The row has three entries and the mode sits in the last one, where 3 gives the no-miss piece.
// The post column lies beyond the end and reads as 0, which adds the sides piece.
TEST(MissionObjectiveLine, ShortRowReadsMissingEntriesAsZero) {
    const int row[3] = {0, 0, 3};
    std::string builder;
    BuildMissionObjectiveLineEN(row, Bracketed, builder);
    EXPECT_EQ(builder, "EN_[U_실수없이][U_골대 양옆 쪽으로]");
}

TEST(MissionObjectiveLine, ReadsAsASentenceInTheShippedTable) {
    LanguageWorld world;
    PellimorLanguageManager& lang = world.engine.CreateObject("lang").Add<PellimorLanguageManager>();
    // The same numbers as the first case above. The pieces keep their order in both languages, so
    // commas and spacing have to come from the translated texts.
    const Row row = MakeRow(
        {{C::ModeGame, 1}, {C::ShootCount, 5}, {C::ModeTarget, 2}, {C::PostNWallSide, 2}, {C::GoalCount, 3}});
    EXPECT_EQ(lang.GetCurrentMissionOutStringEN(row, false),
              "EN_5 balls: through the red ring, into the top of the goal, 3 goals to score");
    // The language is switched on the store, not through the manager, and the sentence follows the
    // store.
    world.store->SetLanguage("ko");
    EXPECT_EQ(lang.GetCurrentMissionOutStringEN(row, false),
              "EN_5개의 공으로 빨간색 원에 골대 상단 쪽으로 3골을 넣으세요");
}

// The text columns start with Korean and then English, the reverse of the enum. From Japanese on,
// column and enum value are equal, and a type outside the range gives -1.
TEST(MissionObjectiveLine, ColumnOfEachLanguage) {
    EXPECT_EQ(MissionTextColumnOf(E_ContryType::English), 1);
    EXPECT_EQ(MissionTextColumnOf(E_ContryType::Korea), 0);
    EXPECT_EQ(MissionTextColumnOf(E_ContryType::Japan), 2);
    EXPECT_EQ(MissionTextColumnOf(E_ContryType::Indonesia), 13);
    EXPECT_EQ(MissionTextColumnOf(E_ContryType::Max), -1);
    EXPECT_EQ(MissionTextColumnOf(static_cast<E_ContryType>(-1)), -1);
}
