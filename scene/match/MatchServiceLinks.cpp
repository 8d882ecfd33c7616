// The match's links with the rest of the main scene: the screen-flow
// controller's play hooks and match links, the in-game panel, the player data
// store's in-play hooks and the keeper roster's links.
#include "scene/match/MainGameMatch.h"

#include "data/GoalKeeperDataManager.h"
#include "data/PlayerDataManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureLibrary.h"
#include "platform/tween/TweenEngine.h"
#include "play/GoalDetermine.h"
#include "play/GoalKepperGenelicAI_Com.h"
#include "play/GoalPathDataManager.h"
#include "play/ShootAI.h"
#include "play/Wall.h"
#include "play/csMission.h"
#include "play/csStatic.h"
#include "play/csTargetBonus.h"
#include "play/csTargetShoot.h"
#include "presentation/csCameraFade.h"
#include "scene/match/MatchPresentation.h"
#include "screens/PlayingPanel_Com.h"
#include "ui/csUIControl.h"

namespace scene {
namespace {

// Connects the controller and the match in both directions. The hooks copy the component links out
// of the MatchScene and do not refer to the struct itself, so the struct may go away, but the
// components must live as long as the hooks can be called. The panel may be null.
void LinkScreenFlow(MatchScene& m, csUIControl& ui, PlayingPanel_Com* panel) {
    csStatic* hub = m.hub;
    csMission* mis = m.mission;
    ui._MainCam = hub->_MainCam;
    if (panel) ui._PlayingUI = panel;
    hub->ui = &ui;

    UiFlowHooks& h = ui.hooks;
    // Enums cross the hooks as plain ints and are cast on the way in and out. The casts check
    // nothing, so a caller must pass a number that is a real value of the enum.
    h.currentMode = [hub] { return static_cast<int>(hub->Mode); };
    h.currentMissionGameModeType = [mis] { return static_cast<int>(mis->GetCurrentMissionGameModeType()); };
    h.curLevelIndex = [hub] { return hub->curLevelIndex; };
    h.missionRowCount = [mis] { return mis->misTable.NumRows(); };
    h.initMissionTableLoad = [mis] { mis->InitMisstableDataLoad(); };
    h.setRoomCamera = [hub](int cam) { hub->curRoomCamera = static_cast<eCam>(cam); };
    // The link is copied into the capture under a new name, because a lambda cannot capture a
    // member of m directly and a reference to m could dangle.
    h.changeTargetMode = [ring = m.ring](int mode) { ring->changeMode(static_cast<eMode>(mode)); };
    h.setMode = [hub](int mode) { hub->Mode = static_cast<eMode>(mode); };
    h.setCurrentMissionSetting = [hub](int index) { hub->SetCurrentMissionSetting(index); };
    h.resetStageCounters = [hub] { hub->ResetInGame(); };
    h.setMultiMissionSetting = [hub] { hub->SetMultiMissionSetting(); };
    h.setMissionStatePlaying = [mis] { mis->SetCurrentMissionType(E_MissionStateType::Playing); };
    h.missionFailGoldVal = [] { return csStatic::MissionFailGoldVal; };
    h.continueMissionGold = [mis] { return mis->GetContinueMissionGold(); };
    h.exitMessage = [hub] { return hub->msgExit; };
    h.addHomeMoveCount = [mis] { mis->AddHomeMoveCount(); };
    h.homeMoveCount = [mis] { return mis->HomeMoveCount(); };
    h.resetHomeMoveCount = [mis] { mis->ResetHomeMoveCount(); };
    h.resetInGameCount = [mis] { mis->ResetInGameCount(); };
    // Leaving for home touches two components: the bonus board's time is marked as over and the
    // hub's mission-fail check is switched off, so neither carries on after the match is left.
    h.clearPlayStateForHome = [hub, board = m.board] {
        board->timeEnd = true;
        hub->checkMisstionFail = false;
    };
    h.setMultiModeStage = [hub] { hub->selectStadium1ByRandom(); };

    h.forceStart = [hub] { hub->OnStartShootAI(); };
    // Looks up the shared shooter at the moment of the call, so one that appears later is found
    // and a missing one makes the hook do nothing.
    h.shootAIReset = [] {
        if (ShootAI* shoot = ShootAI::shareAI.Get()) shoot->reset();
    };
    // The keeper manager is also fetched at call time. This link therefore does not depend on
    // whether the manager existed when the hooks were set.
    h.pickRandomGoalKeeper = [] {
        if (GoalKeeperDataManager* keepers = GoalKeeperDataManager::GetI())
            keepers->GetRandomGoalKeeperData();
    };
    h.setKeeperVisibleByMode = [] {
        if (GoalKeeperDataManager* keepers = GoalKeeperDataManager::GetI()) keepers->SetVisibleByMode();
    };
    h.allCompleteFlashing = [judge = m.judge] { judge->AllcompleteFlashing(); };
    h.disableGoalTargetPaths = [paths = m.paths] { paths->SetUseGoalTargetPath(0, 0); };
    h.startBonusBoardTimedMode = [board = m.board] { board->init(); };
    h.fadeToBlack = [fade = m.fade](float seconds) { fade->gotoBlackFull(seconds); };
    h.isBallInFlight = [shoot = m.shoot] { return shoot->IsShoot(); };

    // Without a panel this hook is left unset here, so the controller has to cope with an empty
    // one.
    if (panel) h.setVisibleSettingPlayingPanelCom = [panel] { panel->SetVisibleSettingPlayingPanelCom(); };
}

// Lets the player data store act on a running match through hooks, and in return gives the mission
// access to the selected ball and member. The hooks refer to the engine, ball, keeper and wall
// directly, so they must not be called once the match has been torn down.
void LinkPlayerData(MatchScene& m, PlayerDataManager& data, PlayingPanel_Com* panel) {
    csStatic* hub = m.hub;
    csMission* mis = m.mission;
    pf::Engine& engine = hub->GetEngine();
    PlayerDataHooks& h = data.m_Hooks;
    h.setStageMapPage = [hub](int page) { hub->curPgIdx = page; };
    h.missionRowCount = [mis] { return mis->misTable.NumRows(); };
    // Yields 0 while no mission is current, so a caller must treat 0 as no mission.
    h.currentMissionId = [mis] { return mis->curMission ? (*mis->curMission)[eMisCSV::ID] : 0; };
    // With no panel the match counts as single player. The flag is read on each call, so a later
    // change is seen.
    h.isMultiplayer = [panel] { return panel && panel->m_ISMultiPlay; };
    h.setKeeperColliders = [keeper = m.keeper](bool on) { keeper->SetGoalKepperColsState(on); };
    h.setWallColliders = [wall = m.wall](bool on) { wall->SetWallColState(on); };
    pf::Transform* ball = &m.pitch.ball->GetTransform();
    h.resetBallRotation = [ball] { ball->SetLocalRotation(pf::Quaternion::Identity()); };
    h.tweenBallScale = [ball, &engine](float scale, float seconds) {
        engine.Module<pf::TweenEngine>().Scale(*ball, scale, seconds);
    };
    // A scale tween started by the hook above may still be running. It is stopped first, since its
    // next step would otherwise overwrite the scale set here.
    h.setBallScale = [ball, &engine](float scale) {
        engine.Module<pf::TweenEngine>().Kill(ball);
        ball->SetLocalScale({scale, scale, scale});
    };
    // The textured mesh is a child named BallMesh. If the ball has no such child the handle stays
    // empty and the texture hook returns early.
    pf::Transform* mesh = ball->Find("BallMesh");
    pf::Handle<pf::Renderer> ballMesh = mesh ? mesh->Object().Get<pf::Renderer>() : nullptr;
    h.setBallTextures = [ballMesh, &engine](const std::string& a, const std::string& b,
                                            const std::string& c) {
        pf::Renderer* r = ballMesh.Get();
        if (!r) return;
        pf::TextureLibrary& textures = engine.Module<pf::TextureLibrary>();
        const std::string* paths[] = {&a, &b, &c};
        const std::vector<pf::MaterialPtr>& materials = r->SharedMaterials();
        // Pairs textures with material slots by index and stops at the shorter of the two. A ball
        // with two materials takes a and b and never loads c; an empty slot 1 is skipped and slot
        // 2 still gets c.
        for (std::size_t i = 0; i < materials.size() && i < 3; ++i)
            if (materials[i]) materials[i]->SetMainTexture(textures.Load(*paths[i]));
    };
    // The three textures go through the hub's setters, one per part of the wall men, so this hook
    // needs no knowledge of the men's renderers.
    h.setWallTextures = [hub, &engine](const std::string& skin, const std::string& uniform,
                                       const std::string& shoes) {
        pf::TextureLibrary& textures = engine.Module<pf::TextureLibrary>();
        hub->setTextureWallPlayer_Skin(textures.Load(skin));
        hub->setTextureWallPlayer_Cloth(textures.Load(uniform));
        hub->setTextureWallPlayer_Shoes(textures.Load(shoes));
    };
    if (panel)
        h.clearSkillFlags = [panel] {
            panel->m_IsFireShoot = false;
            panel->m_IsScoreDobleShoot = false;
            panel->m_IsBigBall = false;
        };

    // Takes a copy of the mission's links, changes two entries and writes the whole set back.
    // Starting from an empty set would wipe entries that the other link functions have put there.
    csMissionLinks links = mis->Links();
    // Asks the store on each call, so the mission follows a changed selection. The pointer refers
    // to the store's own row and should be used at once, not kept.
    links.selectedBall = [&data] { return &data.GetCurrentBallTableData(); };
    links.selectedMember = [&data] { return &data.GetCurrentMemberTableData(); };
    mis->SetLinks(std::move(links));
}

// Connects the keeper roster with the keeper on the pitch, the in-game panel and the mission,
// which reads the keeper's level from the roster.
void LinkKeepers(MatchScene& m, GoalKeeperDataManager& keepers, PlayingPanel_Com* panel) {
    csStatic* hub = m.hub;
    pf::Engine& engine = hub->GetEngine();
    GoalKeeperLinks& k = keepers.m_Links;
    // The result is true whatever the keeper does with the level; it does not report whether the
    // level was accepted.
    k.setKeeperLV = [keeper = m.keeper](int level) {
        keeper->SetGoalKepperLV(level);
        return true;
    };
    k.setVisibleByMode = [keeper = m.keeper] {
        keeper->SetVisibleByMode();
        return true;
    };
    k.setKeeperTexture = [hub, &engine](const std::string& path) {
        hub->setTextureGoalKeeper(engine.Module<pf::TextureLibrary>().Load(path));
    };
    // Both refreshes use the same panel method and differ just in the flag: false for a new level,
    // true for a new keeper. Without a panel neither is set.
    if (panel) {
        k.refreshPanelKeeperLV = [panel] { panel->UpdateAllGoalKeeperDatas(false); };
        k.refreshPanelKeeperChange = [panel] { panel->UpdateAllGoalKeeperDatas(true); };
    }
    k.isMultiplayer = [panel] { return panel && panel->m_ISMultiPlay; };

    // Adds the keeper level to the links already present, by the same copy and write back as for
    // the player data.
    csMissionLinks links = m.mission->Links();
    links.keeperLevel = [&keepers] { return keepers.CurrentGoalKeeperInGameData().CurrentLastLV(); };
    m.mission->SetLinks(std::move(links));
}

} // namespace

// Each service is optional and a null one is skipped with its links. The match's own hub and
// mission are required as soon as any service is given. The steps write different entries of the
// mission's links, so none undoes another.
void LinkMatchServices(MatchScene& match, const MatchServices& services) {
    if (services.ui) {
        LinkScreenFlow(match, *services.ui, services.panel);
        csMissionLinks links = match.mission->Links();
        links.showStageInterstitial = [ui = services.ui] {
            // The flag is raised before the call, so it is already true while the call runs.
            ui->CheckIsShowAd = true;
            ui->SetShowStageShowFullADV();
        };
        match.mission->SetLinks(std::move(links));
        // Searches the engine for the lobby camera, so the match presentation must be built by now
        // or the controller gets no lobby link.
        LinkMatchPresentation(match.hub->GetEngine(), *services.ui);
    }
    if (services.playerData) LinkPlayerData(match, *services.playerData, services.panel);
    if (services.keepers) LinkKeepers(match, *services.keepers, services.panel);
}

} // namespace scene
