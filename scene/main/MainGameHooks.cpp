#include "scene/main/MainGameHooks.h"

#include "play/csTargetBonus.h"

#include "data/PlayerDataManager.h"
#include "play/csMission.h"
#include "scene/MainGameScene.h"
#include "screens/PlayingPanel_Com.h"
#include "screens/cs321Ok.h"
#include "services/language/PellimorLanguageManager.h"
#include "services/sound/NewSoundManager.h"
#include "ui/csUIControl.h"

namespace scene {
namespace {

void LinkScreenFlowHooks(MainGameScene& s) {
    UiFlowHooks& h = s.ui->hooks;
    csMission* mis = s.match.mission;
    PlayerDataManager* data = s.data.player;
    PellimorLanguageManager* language = s.language;
    PlayingPanel_Com* panel = s.panels.playing;
    cs321Ok* startSignal = s.panels.startSignal;

    // --- mission holder and language service ---
    h.currentMissionOutString = [mis, language]() -> std::string {
        if (!mis->curMission || !mis->curLang) return {};
        return language->GetCurrentMissionOutStringString(
            mis->curMission->values, true, static_cast<int>(mis->GetCurrentMissionGameModeType()),
            *mis->curLang);
    };

    // --- player data store ---
    h.applyCurrentSkins = [data] {
        data->SetBallSkinChange(data->m_PlayerBallNMemberData.SelectBallType);
        data->SetMemberSkinChange(data->m_PlayerBallNMemberData.SelectMemberType);
    };
    h.lastMaxStageIndex = [data] { return data->m_PlayerExtendData.m_LastMaxStageIndex; };
    h.playerGold = [data] { return data->m_PlayerInfoData.Gold; };
    h.addNSubGold = [data](int gold, bool save) { data->AddNSubGold(gold, save); };
    h.isLastGiftData = [data] { return data->ISLastGiftData(); };

    // --- screens that stand so far ---
    h.updateScoreLabel = [panel] { panel->UpdateScoreLabel(); };
    h.resetNotice = [panel] { panel->ResetNotice(); };
    h.isStartSignalRunning = [startSignal] { return startSignal->ing; };

    // Left empty until their owners are built:
    // - top bar: setVisibleTopBarPanelUICom; quit panel: setVisibleQuitPanelUICom
    // - stage map (its panel half): setVisibleScrollpagePanelUI, callMazeListInfinity
    // - mission-begin panel: setVisibleBeginPanelUICom; pause panel: setVisiblePausePanelUICom
    // - fail panel and continue offer: setVisibleMissionFailPanelCom, setVisibleExtraPanelUICom,
    //   markFailPanelActive
    // - bonus panels: setVisibleBonusMissionPanelUI, setVisibleBonusMissionResultPanelCom
    // - gold shop and free gold: setVisibleGoldPanelUICom, setVisibleFreePanelUICom
    // - options: setVisibleOptionSettingDatas, setDirectVisibleHelper; daily gift: updateCheckDailyGiftUI
    // - in-game panel (its screen half): the setPrev*/setVisibl* set-ups, setPrevVisibleAllPalyingPanelComUI,
    //   setDirectUnRegistBackEventDisable, unRegistBackEventPlayingPanelComUI, resetAttackTimer,
    //   setGoalNTimeAttackPlay, resetPlayingPanelForHome, isSkillShopOpen
    // - start signal (its image, whistle and stored action): runStartSignal
    // - success panel: setStartClearAni, clearAnirectWindow, isSuccessPanelTweening,
    //   markSuccessPanelActive, isReview, clearReview
    // - advert service: showBanner, hideBanner, isAdvertInit, isInterstitialReady,
    //   showStartInterstitialAd, showInterstitialAd, playCallbackInterstisial
    // - analytics: startAnalyticsCheck, sendInGameBeginEvent
    // - game services: initSetConnectGooglePlay, startMultiSignIn, clearTryMulti
}

void LinkPlayerDataHooks(MainGameScene& s) {
    PlayerDataHooks& h = s.data.player->m_Hooks;
    PellimorLanguageManager* language = s.language;

    h.setChangeLanguage = [language](E_ContryType type) { language->SetChangeLanguage(type, false); };
    h.deviceLanguage = [language] { return language->GetDeviceDefaultLanguage(); };
    h.applySoundSwitches = [](bool music, bool effects) {
        if (NewSoundManager* sound = NewSoundManager::share.Get()) {
            sound->IsBGMusicOn(music);
            sound->IsSFXOn(effects);
        }
    };

    pf::Engine& engine = s.data.player->GetEngine();
    h.localNowTicks = [&engine] { return engine.WallClockTicks(); };
    if (csTargetBonus* board = s.match.board)
        board->ClockTicks = [&engine] { return engine.WallClockTicks(); };

    // Left empty until their owners are built:
    // - reportMaxStage: game services (achievements, leaderboard)
    // - refreshTopBar: the top bar; refreshOptionScreen: the options screen
}

} // namespace

void LinkSceneHooks(MainGameScene& scene) {
    LinkScreenFlowHooks(scene);
    LinkPlayerDataHooks(scene);
    // The mission holder's interstitialInterval stays empty until the
    // request-server client is built (its m_GameCount; 2 meanwhile).
}

} // namespace scene
