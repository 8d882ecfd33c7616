/*
 * Builds the fixed ball catalogue once and answers lookups by kind or by position. Row fills the
 * columns given for every ball, BuildBalls adds the bonuses that only some balls have, and the
 * finished list sits in a function-local static that both lookups read. A failed lookup logs an
 * error and falls back to the first row, so callers get a usable reference in either case.
 */
#include "data/BallDataManager.h"

#include "foundation/Debug.h"

namespace {

// Columns without a parameter keep their struct defaults, such as MultiAddScore 1 and
// AddShootCount 0.
BallTableData Row(int id, E_BallItemType type, const char* name, int gold, int mp, float control, float depth,
                  const char* tex) {
    BallTableData row;
    row.BallID = id;
    row.BallItemType = type;
    row.Name = name;
    row.BuyGold = gold;
    row.SkillUseMP = mp;
    row.BallControlFactorVal = control;
    row.BallControlLastZDepth = depth;
    row.PathTex = tex;
    return row;
}

std::vector<BallTableData> BuildBalls() {
    using B = E_BallItemType;
    // Each row's position equals its BallID and its enum value, so index 3 gives Axteca with
    // BallID 3. Keep that order when adding rows.
    std::vector<BallTableData> list;
    list.push_back(Row(0, B::Santiago, "Santiago", 1, 10, 0.3f, 0.0f, "Ball_Tex/football2014"));
    list.push_back(Row(1, B::TelStar, "TelStar", 100, 20, 0.4f, 0.0f, "Ball_Tex/football2014_single"));
    list.push_back(Row(2, B::Tango, "Tango", 1500, 30, 0.5f, 0.0f, "Ball_Tex/ball_soccer_red_single"));
    // `back()` is the row pushed just above, so a bonus line must directly follow its own push.
    list.back().MultiGold = 2.0f;
    list.push_back(Row(3, B::Axteca, "Axteca", 4000, 40, 0.6f, 0.0f, "Ball_Tex/ball_soccer_blue_single"));
    list.back().MultiBonus = 2.0f;
    list.push_back(Row(4, B::Unico, "Unico", 9000, 50, 0.7f, 0.0f, "Ball_Tex/ball_soccer_black_single"));
    list.back().AddShootCount = 1;
    list.push_back(Row(5, B::Questra, "Questra", 15000, 60, 0.8f, 0.0f, "Ball_Tex/ball_soccer_red_single"));
    list.back().AddTimeSec = 12;
    list.back().MultiAddScore = 3.0f;
    list.push_back(
        Row(6, B::Tricolore, "Tricolore", 30000, 70, 0.8f, 0.3f, "Ball_Tex/ball_soccer_white_single"));
    list.back().AddTimeSec = 15;
    list.push_back(
        Row(7, B::Fevernova, "Fevernova", 35000, 80, 0.8f, 0.7f, "Ball_Tex/ball_soccer_red_single"));
    list.back().AddTimeSec = 20;
    list.push_back(
        Row(8, B::TeamGiste, "TeamGiste", 40000, 90, 0.9f, 0.6f, "Ball_Tex/ball_soccer_dark_single"));
    list.back().AddTimeSec = 25;
    return list;
}

} // namespace

const std::vector<BallTableData>& BallDataManager::BallTableDataList() {
    // Initialised on the first call, which C++ makes thread-safe, and const afterwards, so
    // references to rows stay valid while the program runs.
    static const std::vector<BallTableData> list = BuildBalls();
    return list;
}

const BallTableData& BallDataManager::GetBallTableData(E_BallItemType ball) {
    for (const BallTableData& row : BallTableDataList())
        if (row.BallItemType == ball) return row;
    // Reached for Max, which has no row.
    Debug::LogErrorFormat("GetBall Table Null  : {0}", ball);
    return BallTableDataList().front();
}

const BallTableData& BallDataManager::GetBallTableDataIndex(int index) {
    const auto& list = BallTableDataList();
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        Debug::LogErrorFormat("GetBall Table Index Over : {0}", index);
        return list.front();
    }
    return list[static_cast<std::size_t>(index)];
}
