// The mission holder: the scene component that holds everything a stage is
// judged against. It owns the loaded mission table, turns a table row into
// the 34-integer mission row (plus the stage texts, the ring-target scale pair
// and the ball area), keeps the stage results under the same indexes, and
// carries the mission state, the extra shots and seconds, the continue
// bookkeeping, the star count and the interstitial counters. The play-state
// hub drives it; the parts around it are reached through csMissionLinks.
#pragma once

#include "data/MissionTable.h"
#include "platform/core/Component.h"
#include "platform/core/TextAsset.h"
#include "play/E_ComparePointExactlyType.h"
#include "play/E_MissionStateType.h"
#include "play/MissionRowParse.h"
#include "play/csMissionLinks.h"
#include "play/eBonusInMission.h"
#include "play/eColorInMission.h"
#include "play/eMisCSV.h"
#include "play/eModeInMission.h"

#include <array>
#include <string>
#include <vector>

class csMission : public pf::Component {
public:
    using LangTexts = std::array<std::string, kMissionLanguageCount>;

    static constexpr int ShootDefaultCount = 10; // shots of an arcade stage whose ShootCount is 0 or less
    static constexpr int ShootDefaultSec = 30;   // seconds of a time-attack stage whose limit is 0 or less

    void OnWake() override { InitMisstableDataLoad(); }

    // --- loading and conversion ---
    // Once per life of the component: loads the table from `csvMission` and
    // checks every row; a broken row is logged with its line and column and left out.
    void InitMisstableDataLoad();
    // The same array object every time, refilled for the stage. A missing row
    // logs an error and gives the table's default row.
    MissionRowValues& getMission1(int LevelID, int& stagePay, int& skillPay);
    LangTexts& getMissLang(int LevelID);
    std::array<float, 2>& getMissTargetScale(int LevelID);
    std::array<float, 4>& getMissBallPosition(int LevelID);
    MissionRowValues& initMission1Result(int LevelID);
    std::string GetStagePay(int LevelID) const;
    MissionRowValues& GetMultiMission(int seconds);
    // False when the table or one of its rows was broken (see MissionLoadErrors).
    bool MissionTableLoadOk() const { return m_LoadErrors.empty(); }
    const std::vector<MissionTable::LoadError>& MissionLoadErrors() const { return m_LoadErrors; }

    // --- reads of the current row, results and hub counters ---
    eModeInMission GetCurrentMissionGameModeType() const;
    eColorInMission GetCurrentMissionModeTargetType() const;
    eBonusInMission GetCurrentMissionBonusMode() const;
    int GetCurrentMissionTimeAttackVal() const { return RowAt(eMisCSV::TimeAttackSec); }
    int GetCurrentShootCount() const { return ResultAt(eMisCSV::ShootCount); }
    int GetCurrentMaxComboCount() const { return ResultAt(eMisCSV::InARow); }
    int GetCurrentGoalCount() const { return ResultAt(eMisCSV::GoalCount); }
    int GetCurrentScore() const { return ResultAt(eMisCSV::Score); }
    int GetCurrentInstanceShootCount() const { return HubCounters().shooted; }
    int GetCurrentInstanceGoalCount() const { return HubCounters().shootedGoal; }
    int GetCurrentInaRowCount() const { return HubCounters().inARowGoalCount; }

    // --- extra shots and seconds ---
    void SetItemEXAddGoalNSec();
    void AddCurrentMissionEXGoal(int n) { m_CurrentMissionExGoalCount += n; }
    void AddCurrentMissionEXSec(int n) { m_CurrentMissionEXTimeSec += n; }
    int GetCurrentMissionEXGoal() const { return m_CurrentMissionExGoalCount; }
    int GetCurrentMissionEXSec() const { return m_CurrentMissionEXTimeSec; }
    int CurrentItemEXGoalCount() const { return m_CurrentItemEXGoalCount; }
    int CurrentItemEXTimeSec() const { return m_CurrentItemEXTimeSec; }
    int CurrentMissionGoalCount() const { return m_CurrentMissionGoalCount; }
    void SetCurrentMissionGoalCount(int n) { m_CurrentMissionGoalCount = n; }

    // --- comparisons ---
    bool GetCompareMissionVal(int index) const;
    bool GetCompareMissionVal(eMisCSV index) const { return GetCompareMissionVal(static_cast<int>(index)); }
    bool GetComparePointExactly() const;
    E_ComparePointExactlyType GetComparePointExactlyType() const;
    bool ISCompareMissionResult() const;
    bool GetCompareGoalCount() const;
    bool GetCompareScore() const;
    bool GetCompareWallSide() const;
    bool GetCompareGoalKeeperLV() const;
    bool compareMissionResult() const;
    void CheckMissionTableData() {}

    // --- stars, continue and counters ---
    int GetCurrentMissionStarCount() const;
    int GetContinueMissionGold() const { return 1000; }
    void SetExtraUse() {
        m_ISExtraVal = true;
        ++m_MissionContinueCount;
    }
    bool ISExtra() const { return m_ISExtraVal; }
    bool ISExtraVal() const { return m_ISExtraVal; }
    int CurrentMissionContinueCount() const { return m_MissionContinueCount; }
    bool ISContinuePanel() const { return m_ISContinuePanel; }
    void SetContinuePanelClose() { m_ISContinuePanel = false; }
    void AddInGameCount(bool firstStart);
    void ResetInGameCount() { m_InGameCount = 0; }
    int InGameCount() const { return m_InGameCount; }
    void AddHomeMoveCount() { ++m_HomeMoveCount; }
    void ResetHomeMoveCount() { m_HomeMoveCount = 0; }
    int HomeMoveCount() const { return m_HomeMoveCount; }
    void SetCurrentMissionType(E_MissionStateType type) { m_MissionStateType = type; }
    E_MissionStateType GetCurrentMissionType() const { return m_MissionStateType; }
    void SetCurrentMissionLastAddScrore(int score) { m_CurrentMissionLastAddScore = score; }
    int GetCurrentMissionLastAddScore() const { return m_CurrentMissionLastAddScore; }

    void Editor_MissionTableAdjustVal();

    void SetLinks(csMissionLinks links) { m_Links = std::move(links); }
    const csMissionLinks& Links() const { return m_Links; }

    // --- fields ---
    bool logOn = true;
    pf::TextAsset csvMission; // the mission CSV text, set by the scene
    pf::TextAsset csvBall;    // not read
    MissionTable misTable;
    std::vector<int> MissionScores;
    bool m_InitMissionDataLoad = false;

    // Point at the holder's own arrays once a stage (or the multi-player row) is set up.
    MissionRowValues* curMission = nullptr;
    LangTexts* curLang = nullptr;
    std::array<float, 2>* curTargetScale = nullptr;
    std::array<float, 4>* curBallPosition = nullptr;
    MissionRowValues* curMissionResult = nullptr;

    int CurrentMissionPay = 0;
    int CurrentMissionSkillPay = 0;
    int WallCount = 0;
    int m_CurrentMissionExGoalCount = 0;
    int m_CurrentMissionEXTimeSec = 0;
    int m_CurrentItemEXGoalCount = 0;
    int m_CurrentItemEXTimeSec = 0;
    int m_CurrentMissionGoalCount = 0;
    E_MissionStateType m_MissionStateType = E_MissionStateType::Max;
    int m_CurrentMissionLastAddScore = 0;
    bool m_ISExtraVal = false;
    int m_MissionContinueCount = 0;
    bool m_ISContinuePanel = true;
    int m_InGameCount = 0;
    int m_HomeMoveCount = 0;
    float m_MissionResultGoldDivVal = 0.6f; // not read

    // The arrays behind the cur* pointers, made once and refilled for every stage.
    MissionRowValues m_MissionCloneData;
    LangTexts m_MissionLang;
    std::array<float, 2> m_MissionTargetScale{};
    std::array<float, 4> m_MissionBallPosition{};
    MissionRowValues m_MissionResultCloneData;

private:
    // The parsed row of the stage, or the default row (logged) when it is missing.
    MissionRowParsed ParsedRow(int LevelID, const char* caller) const;
    int RowAt(eMisCSV i) const { return curMission ? (*curMission)[i] : 0; }
    int ResultAt(eMisCSV i) const { return curMissionResult ? (*curMissionResult)[i] : 0; }
    MissionHubCounters HubCounters() const {
        return m_Links.hubCounters ? m_Links.hubCounters() : MissionHubCounters{};
    }

    csMissionLinks m_Links;
    std::vector<MissionTable::LoadError> m_LoadErrors;
};
