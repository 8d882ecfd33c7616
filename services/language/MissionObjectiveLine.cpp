/*
 * Builds a mission's objective sentence from its row of numbers, appending phrases in a fixed
 * order: game mode, target colour, bonus, side, path, keeper, then goals or score. Each phrase
 * comes from the caller's lookup, and the numbers are written between them. A separate function
 * picks the text column for a language.
 */
#include "services/language/MissionObjectiveLine.h"

#include "foundation/Debug.h"

namespace {

// A row shorter than expected reads as 0 in its missing columns, so no access runs past the end.
int At(std::span<const int> row, std::size_t index) {
    return index < row.size() ? row[index] : 0;
}

} // namespace

void BuildMissionObjectiveLineEN(std::span<const int> p_mission, const MissionTextLookup& p_text,
                                 std::string& p_builder) {
    namespace C = MissionLineColumn;
    // The caller's buffer is reused, and its old text is dropped first.
    p_builder.clear();
    auto text = [&](std::string_view key) { p_builder += p_text ? p_text(key) : std::string(key); };
    auto number = [&](int value) { p_builder += std::to_string(value); };

    const int modeGame = At(p_mission, C::ModeGame);
    switch (modeGame) {
    case 1: // arcade
        p_builder += "EN_";
        number(At(p_mission, C::ShootCount));
        text("U_개의 공으로");
        break;
    case 2: // time attack
        p_builder += "EN_";
        number(At(p_mission, C::TimeAttackSec));
        text("U_초동안");
        break;
    case 3: // not miss
        p_builder += "EN_";
        text("U_실수없이");
        break;
    case 4: // bonus
    case 5: // multimode
        break;
    default:
        Debug::LogError("None Type : {0}", modeGame);
        break;
    }

    const int target = At(p_mission, C::ModeTarget);
    switch (target) {
    case 1:
        text("U_파란색원에");
        break;
    case 2:
        text("U_빨간색원에");
        break;
    case 3:
        text("U_노란색원에");
        break;
    default:
        // 0 and 4 add no phrase and are accepted silently; only values from 5 up are logged. The
        // bonus below treats 6 the same way.
        if (target > 4) Debug::LogError("None ColorInMission : {0}", target);
        break;
    }

    const int bonus = At(p_mission, C::ModeBonus);
    switch (bonus) {
    case 1:
        text("U_X2 아이콘에");
        break;
    case 2:
        text("U_X4 아이콘에");
        break;
    case 3:
        text("U_X6 아이콘에");
        break;
    case 4:
        text("U_볼 아이콘에");
        break;
    case 5:
        text("U_Time 아이콘에");
        break;
    default:
        if (bonus > 6) Debug::LogError("None eBonusInMission : {0}", bonus);
        break;
    }

    // Here 0 is a real choice with its own phrase, so a row that lacks this column gets it too.
    switch (At(p_mission, C::PostNWallSide)) {
    case 0:
        text("U_골대 양옆 쪽으로");
        break;
    case 1:
        text("U_골대 상단 양끝 쪽으로");
        break;
    case 2:
        text("U_골대 상단 쪽으로");
        break;
    case 3:
        text("U_골 포스트를 맞춰서");
        break;
    default:
        break;
    }

    const int path = At(p_mission, C::GoalTargetPath);
    if (path > 0 && At(p_mission, C::ShootCount) > 0) {
        p_builder += " ";
        number(path);
        text("U_개의 원을 통과해서");
    }

    const int keeper = At(p_mission, C::GoalKeeper);
    if (keeper > 0) {
        text("U_골키퍼 레벨");
        number(keeper);
        text("U_이상에서");
    }

    const int inARow = At(p_mission, C::InARow);
    const int goals = At(p_mission, C::GoalCount);
    if (inARow > 0) {
        text("U_연속");
        // With a streak of 3 and one goal the number written is 3; with any other goal count, that
        // count is written instead. A streak also leaves out the score.
        if (goals == 1) {
            number(inARow);
        } else {
            p_builder += " ";
            number(goals);
        }
        text("U_골을 넣으세요");
    } else {
        if (goals > 0) {
            p_builder += " ";
            number(goals);
            text("U_골을 넣으세요");
        }
        const int score = At(p_mission, C::Score);
        if (score > 0) {
            p_builder += " ";
            number(score);
            text("U_점을 달성하세요");
        }
    }
}

// Korea and English have fixed columns, 0 and 1; other languages use their enum value. Anything
// outside 0 to Indonesia gives -1, which must be checked before indexing.
int MissionTextColumnOf(E_ContryType p_type) {
    const int value = static_cast<int>(p_type);
    if (value < 0 || value > static_cast<int>(E_ContryType::Indonesia)) return -1;
    if (p_type == E_ContryType::English) return 1;
    if (p_type == E_ContryType::Korea) return 0;
    return value;
}
