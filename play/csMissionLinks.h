// What the mission holder needs from the parts around it (the play-state hub,
// the screen-flow controller, the player data store, the keeper data, the
// goal-path manager and the request-server client). Whoever assembles the
// scene fills these; an unset link does nothing and reads as empty or zero.
#pragma once

#include <functional>

struct BallTableData;
struct MemberTableData;

struct MissionHubCounters {
    int shooted = 0;         // shots taken in the stage
    int shootedGoal = 0;     // goals scored, counted or not
    int inARowGoalCount = 0; // goals in a row
};

struct csMissionLinks {
    // The hub's per-stage counters.
    std::function<MissionHubCounters()> hubCounters;
    // The hub's `m_IS_NewGoalKepperUse` = true (every mission-row conversion).
    std::function<void()> allowNewGoalKeeper;
    // The hub's `IsFirstClearCheck` = false.
    std::function<void()> clearFirstClearCheck;
    // The screen-flow controller: set its show-advert flag and show the stage
    // interstitial; that step also clears the holder's start count.
    std::function<void()> showStageInterstitial;
    // The request-server client's interstitial interval `m_GameCount` (2 when unset).
    std::function<int()> interstitialInterval;
    // The selected ball and team-member rows (nothing when there is none).
    std::function<const BallTableData*()> selectedBall;
    std::function<const MemberTableData*()> selectedMember;
    // The current keeper's level as the mission rules read it (`CurrentLastLV`).
    std::function<int()> keeperLevel;
    // The goal-path manager's `SetUseGoalTargetPath` (gate count, path layout).
    std::function<void(int, int)> useGoalTargetPath;
    // The hub's stage-map page count `maxPg`, set after the table loads.
    std::function<void(int)> setPageCount;
};
