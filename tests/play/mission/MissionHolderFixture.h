// A mission holder on a scene object of a fresh engine, given its table text
// and links before it wakes, with recorders for the calls it makes.
#pragma once

#include "data/mission/MissionCsvText.h"
#include "platform/core/Engine.h"
#include "play/csMission.h"

#include <optional>
#include <utility>

namespace mission_test {

struct Calls {
    int allowNewGoalKeeper = 0;
    int clearFirstClearCheck = 0;
    int showStageInterstitial = 0;
    std::vector<std::pair<int, int>> goalPaths;
    std::optional<int> pageCount;
};

struct HolderWorld {
    pf::Engine engine;
    csMission* mis = nullptr;
    Calls calls;
    MissionHubCounters hub;
    int interval = 2;
    int keeperLevel = 0;
    const BallTableData* ball = nullptr;
    const MemberTableData* member = nullptr;

    explicit HolderWorld(std::string csv) {
        pf::Engine::WakeBatch batch(engine);
        mis = &engine.CreateObject("Mission").Add<csMission>();
        mis->csvMission = pf::TextAsset{"MissionTable", std::move(csv)};
        csMissionLinks links;
        links.hubCounters = [this] { return hub; };
        links.allowNewGoalKeeper = [this] { ++calls.allowNewGoalKeeper; };
        links.clearFirstClearCheck = [this] { ++calls.clearFirstClearCheck; };
        // The controller's interstitial step clears the holder's start count.
        links.showStageInterstitial = [this] {
            ++calls.showStageInterstitial;
            mis->ResetInGameCount();
        };
        links.interstitialInterval = [this] { return interval; };
        links.selectedBall = [this] { return ball; };
        links.selectedMember = [this] { return member; };
        links.keeperLevel = [this] { return keeperLevel; };
        links.useGoalTargetPath = [this](int count, int mode) { calls.goalPaths.emplace_back(count, mode); };
        links.setPageCount = [this](int pages) { calls.pageCount = pages; };
        mis->SetLinks(std::move(links));
    }

    // What the hub's stage set-up does with the holder.
    void SetUpStage(int index) {
        mis->curLang = &mis->getMissLang(index);
        mis->curTargetScale = &mis->getMissTargetScale(index);
        mis->curBallPosition = &mis->getMissBallPosition(index);
        mis->curMission = &mis->getMission1(index, mis->CurrentMissionPay, mis->CurrentMissionSkillPay);
        mis->curMissionResult = &mis->initMission1Result(index);
        mis->SetCurrentMissionType(E_MissionStateType::Playing);
    }
    MissionRowValues& Row() { return *mis->curMission; }
    MissionRowValues& Result() { return *mis->curMissionResult; }
};

} // namespace mission_test
