// What the screen-flow controller reaches outside the interface framework: the
// play-state hub, the mission holder, match objects, the screens, the player
// data store, adverts, analytics and game services. The scene builder fills
// these; any may be empty, and an empty one is skipped (queries answer a safe
// default). Enumerations of other layers are passed as their integer values.
#pragma once

#include <functional>
#include <string>

struct UiFlowHooks {
    // --- play-state hub (csStatic.instance) and mission holder (csMission) ---
    // Hub `Mode` as an eMode value (Shoot 0, Bonus 1, ..., Mission 5); unset answers Mission.
    std::function<int()> currentMode;
    // Current mission's eModeInMission (arcade 1, timeattack 2, notmiss 3, bonus 4, multimode 5).
    std::function<int()> currentMissionGameModeType;
    std::function<int()> curLevelIndex;
    // Rows of the mission table; unset means 1,000.
    std::function<int()> missionRowCount;
    // csMission.InitMisstableDataLoad, once when the controller wakes.
    std::function<void()> initMissionTableLoad;
    // Hub `curRoomCamera` = an eCam value (Begin 0, Room 1, Player 2, Ball 3, Stadium 4).
    std::function<void(int cam)> setRoomCamera;
    // Ring target `changeMode` with an eMode value.
    std::function<void(int mode)> changeTargetMode;
    // Hub `Mode` = an eMode value (the way home sets Mission).
    std::function<void(int mode)> setMode;
    // Hub `SetCurrentMissionSetting(index)`.
    std::function<void(int index)> setCurrentMissionSetting;
    // Zero the hub's shootedGoal, extraCount, shooted and m_InARowGoalCount.
    std::function<void()> resetStageCounters;
    // Multiplayer: the hub picks a random stadium and the in-game stage label reads "MultiMode".
    std::function<void()> setMultiModeStage;
    // Mission state back to Playing (m_MissionStateType).
    std::function<void()> setMissionStatePlaying;
    // Hub `MissionFailGoldVal` (0).
    std::function<int()> missionFailGoldVal;
    // Continue price (`GetContinueMissionGold`, 1000).
    std::function<int()> continueMissionGold;
    // The objective line of the current mission (`GetCurrentMissionOutStringString(curMission, true)`).
    std::function<std::string()> currentMissionOutString;
    // Hub `SetMultiMissionSetting` (multiplayer, no reachable entry).
    std::function<void()> setMultiMissionSetting;
    // Hub `msgExit`, the quit question of the yes/no panel.
    std::function<std::string()> exitMessage;
    // Stage-home bookkeeping of the mission holder: `AddHomeMoveCount`, `m_HomeMoveCount`,
    // `ResetHomeMoveCount` and `ResetInGameCount`.
    std::function<void()> addHomeMoveCount;
    std::function<int()> homeMoveCount;
    std::function<void()> resetHomeMoveCount;
    std::function<void()> resetInGameCount;
    // Hub checks cleared on the way home: bonus board `timeEnd` set, `checkMisstionFail` cleared.
    std::function<void()> clearPlayStateForHome;

    // --- match objects ---
    std::function<void()> forceStart;               // ShootAI.ForceStart on the hub's shootai
    std::function<void()> shootAIReset;             // `reset` of ShootAI.shareAI
    std::function<void()> pickRandomGoalKeeper;     // keeper roster GetRandomGoalKeeperData
    std::function<void()> setKeeperVisibleByMode;   // keeper roster SetVisibleByMode
    std::function<void()> allCompleteFlashing;      // GoalDetermine.AllcompleteFlashing
    std::function<void()> disableGoalTargetPaths;   // GoalPathDataManager.SetUseGoalTargetPath(false, false)
    std::function<void()> startBonusBoardTimedMode; // bonus board m_BonusModeType = Max, SetTargetTimeMode
    std::function<void(float seconds)> fadeToBlack; // hub fade overlay gotoBlackFull
    std::function<void(int cam)> moveLobbyCamera;   // CamRoomMov.gotoPos with an eCam value
    std::function<bool()> isBallInFlight;           // `_isShoot` of ShootAI.shareAI

    // --- player data store ---
    std::function<void()> applyCurrentSkins; // SetBallSkinChange / SetMemberSkinChange of the current kinds
    std::function<int()> lastMaxStageIndex;
    std::function<int()> playerGold;
    std::function<void(int gold, bool save)> addNSubGold;
    std::function<bool()> isLastGiftData; // the stored gift day is before today

    // --- screens (subsystem 4) ---
    std::function<void()> setVisibleTopBarPanelUICom;
    std::function<void()> setVisibleScrollpagePanelUI; // stage map
    std::function<void()> callMazeListInfinity;        // stage map builds its list
    std::function<void()> setVisibleBeginPanelUICom;
    std::function<void()> setVisiblePausePanelUICom;
    std::function<void()> setVisibleMissionFailPanelCom;
    std::function<void()> setVisibleExtraPanelUICom;
    std::function<void()> setVisibleBonusMissionPanelUI;
    std::function<void(int lastVal)> setVisibleBonusMissionResultPanelCom;
    std::function<void()> setVisibleGoldPanelUICom;
    std::function<void()> setVisibleFreePanelUICom;
    std::function<void()> setVisibleQuitPanelUICom;
    std::function<void()> setVisibleOptionSettingDatas;
    std::function<void()> setDirectVisibleHelper;
    std::function<void()> updateCheckDailyGiftUI;
    // In-game panel (PlayingPanel_Com).
    std::function<void()> setPrevVisibleSettingPlayingPanelCom;
    std::function<void()> setPrevVisiblSettingBonusModePanelCom;
    std::function<void()> setVisibleSettingPlayingPanelCom;
    std::function<void()> setVisiblSettingBonusModePanelCom;
    std::function<void()> setPrevVisibleAllPalyingPanelComUI;
    std::function<void()> setDirectUnRegistBackEventDisable;
    std::function<void()> unRegistBackEventPlayingPanelComUI;
    std::function<void()> resetAttackTimer;
    std::function<void()> setGoalNTimeAttackPlay;
    std::function<void()> updateScoreLabel;
    std::function<void()> resetNotice;
    // GoHome: ResetTutorialRect, m_IsTutorialFinish on, m_ISMultiPlay off.
    std::function<void()> resetPlayingPanelForHome;
    std::function<bool()> isSkillShopOpen; // `MemBuyItemPanel` active in the hierarchy
    // Start signal cs321: its action and `runCount`.
    std::function<void(std::function<void()> action)> runStartSignal;
    std::function<bool()> isStartSignalRunning; // its `ing`
    // Success panel (MissionSuccessPanel_Com).
    std::function<void()> setStartClearAni;
    std::function<void()> clearAnirectWindow;
    std::function<bool()> isSuccessPanelTweening; // `isTween`
    std::function<void()> markSuccessPanelActive; // `isActive` set by the app-pause rule
    std::function<void()> markFailPanelActive;    // `_MissionFail.isActive`
    // The review request of the success animation: read, and clear.
    std::function<bool()> isReview;
    std::function<void()> clearReview;

    // --- services ---
    std::function<void()> showBanner; // the line banner
    std::function<void()> hideBanner;
    std::function<bool()> isAdvertInit;
    std::function<bool()> isInterstitialReady;
    std::function<void()> showStartInterstitialAd;
    std::function<void()> showInterstitialAd;
    std::function<void()> playCallbackInterstisial; // the advert service's completion step
    std::function<void()> startAnalyticsCheck;
    std::function<void()> sendInGameBeginEvent; // "inGameBegin" with "start"
    std::function<void()> initSetConnectGooglePlay;
    // Multiplayer sign-in answer: OK starts a sign-in and sets `tryMulti`; else `tryMulti` is cleared.
    std::function<void()> startMultiSignIn;
    std::function<void()> clearTryMulti;
};
