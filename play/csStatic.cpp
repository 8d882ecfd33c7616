// The hub's publication, wiring, stage set-up, kit routing and buttons.
#include "play/csStatic.h"

#include "data/FreeGoldItemTableData.h"
#include "data/PlayerDataManager.h"
#include "foundation/Debug.h"
#include "platform/android/ShareSheet.h"
#include "platform/core/Engine.h"
#include "play/GoalDetermine.h"
#include "play/GoalKepperGenelicAI_Com.h"
#include "play/GoalPathDataManager.h"
#include "play/ShootAI.h"
#include "play/Wall.h"
#include "play/csMission.h"
#include "play/csTargetShoot.h"
#include "presentation/csStadium.h"
#include "screens/PlayingPanel_Com.h"
#include "screens/ScrollPagePanelUI_Com.h"
#include "services/adverts/PellimorAdMobManager.h"
#include "services/language/LanguageM.h"
#include "ui/ModalTopCanvas.h"
#include "ui/csUIControl.h"

// Returns the published hub while its handle still resolves. Otherwise it searches the running
// engine for one and stores the result, even a null one, so a failed search is repeated on the
// next call. Callers must cope with null, which comes back after the error is logged.
csStatic* csStatic::GetInstance() {
    if (csStatic* hub = instance.Get()) return hub;
    pf::Engine* engine = pf::Engine::Current();
    csStatic* found = engine ? engine->Find<csStatic>() : nullptr;
    if (!found) Debug::LogError("There needs to be one active MyClass script on a GameObject in your scene.");
    instance = found;
    return found;
}

// Goes through GetInstance instead of storing this, so a hub that is already published keeps its
// place when another one wakes.
void csStatic::OnWake() {
    instance = GetInstance();
    Debug::Log("cs로그쪽 막아둠");
}

void csStatic::OnStart() {
    // The event is static and shared by all listeners, so the binding made here has to be removed
    // in OnDestroyed with the same object and method.
    GoalDetermine::EventFinishShoot += GoalEvent::Bind(this, &csStatic::GoalEventFinishShoot);
}

void csStatic::OnDestroyed() {
    GoalDetermine::EventFinishShoot -= GoalEvent::Bind(this, &csStatic::GoalEventFinishShoot);
}

void csStatic::ChangeToCameraMain() {
    if (pf::SceneObject* cam = _MainCam.Get()) cam->SetActive(true);
}

void csStatic::ChangeToCameraRoom() {
    if (pf::SceneObject* cam = _MainCam.Get()) cam->SetActive(false);
}

void csStatic::OnStartShootAI() {
    if (ShootAI* shoot = shootai.Get()) shoot->ForceStart();
}

// Gives null when there is no screen-flow controller, no panel, or a panel of another type,
// because the dynamic_cast checks the real type.
PlayingPanel_Com* csStatic::PlayingPanel() const {
    csUIControl* control = ui.Get();
    return control ? dynamic_cast<PlayingPanel_Com*>(control->_PlayingUI.Get()) : nullptr;
}

// Reads one column of the current mission row. It yields 0 before any stage is set up, so callers
// cannot tell a missing row from a stored 0.
int csStatic::RowValue(int index) const {
    const csMission* m = mis.Get();
    return m && m->curMission ? (*m->curMission)[static_cast<std::size_t>(index)] : 0;
}

// ---------------------------------------------------------------- stage set-up

void csStatic::SetCurrentMissionSetting(int p_stageindex) {
    csMission* m = mis.Get();
    // Without a mission holder the row count is 0, so the log still works and the range check
    // below rejects the stage.
    const int rows = m ? m->misTable.NumRows() : 0;
    Debug::Log("p_stageindex : ", p_stageindex);
    Debug::Log("mis.misTable.NumRows() : ", rows);
    // A stage outside the table changes nothing; the caller keeps the stage it had.
    if (!m || p_stageindex < 0 || p_stageindex >= rows) return;

    curLevelIndex = p_stageindex;
    m->curLang = &m->getMissLang(p_stageindex);
    m->curTargetScale = &m->getMissTargetScale(p_stageindex);
    m->curBallPosition = &m->getMissBallPosition(p_stageindex);
    // Besides filling the row, this call writes the stage pay and skill pay into the holder
    // through its two reference parameters.
    m->curMission = &m->getMission1(p_stageindex, m->CurrentMissionPay, m->CurrentMissionSkillPay);
    m->curMissionResult = &m->initMission1Result(p_stageindex);
    m->SetCurrentMissionType(E_MissionStateType::Playing);
    m->SetCurrentMissionLastAddScrore(0);
    Debug::Log("GC.Collect");
    Debug::Log("애드인게임카운트");
    m->AddInGameCount(IsFirstClearCheck);

    if (PlayerDataManager* data = PlayerDataManager::GetI()) {
        // The index is set before the save, so that the save that follows already sees the new
        // stage.
        data->m_PlayerExtendData.SetSelectLastStageIndex(p_stageindex);
        data->SavePlayerExtendData(true);
        data->UpdateLastStageADVLowCount();
    }
}

// Sets up the row and results for multi-player without a table stage. curLevelIndex and the
// holder's texts, target scale and ball area stay as the last stage left them.
void csStatic::SetMultiMissionSetting() {
    csMission* m = mis.Get();
    if (!m) return;
    m->curMission = &m->GetMultiMission(30);
    m->curMissionResult = &m->initMission1Result(-1);
    m->SetCurrentMissionType(E_MissionStateType::Playing);
    m->SetCurrentMissionLastAddScrore(0);
    if (csTargetShoot* ring = TargetShoot.Get()) ring->changeMode(eMode::Mission);
    if (GoalPathDataManager* paths = GoalPathDataManager::GetI()) paths->SetUseGoalTargetPath(0, 0);
}

void csStatic::SetRandomWallVisible() {
    // One number is drawn per call, even when no row is loaded. In multimode the wall stands for r
    // below 10; otherwise WallPersent decides, so 30 raises it for r from 0 to 29, and 0 or less
    // never does.
    const int r = GetEngine().Rand().Range(0, 100);
    const csMission* m = mis.Get();
    bool stands = false;
    if (m && m->curMission) {
        if (RowValue(static_cast<int>(eMisCSV::ModeGame)) == static_cast<int>(eModeInMission::multimode)) {
            stands = r < 10;
        } else {
            const int chance = RowValue(static_cast<int>(eMisCSV::WallPersent));
            stands = chance > 0 && r < chance;
        }
    }
    // The wall is told the outcome either way, so one left standing from an earlier turn is taken
    // down.
    if (Wall* wall = Wall::share.Get()) wall->IsWall(stands);
}

eLv1Stat csStatic::GetMapIndexMissionStat(int p_stageindex) const {
    return ScrollPagePanelUI_Com::GetMapIndexStat(p_stageindex);
}

void csStatic::selectStadium1ByRandom() {
    csStadium* s = stadium.Get();
    if (!s) return;
    const bool multi =
        RowValue(static_cast<int>(eMisCSV::ModeGame)) == static_cast<int>(eModeInMission::multimode);
    // Nothing is drawn at random: the stadium changes every ten IDs and repeats after five. ID 37
    // gives 3, and ID 50 gives 5 % 5 = 0. Multimode uses stadium 0.
    s->activeStadium1(multi ? 0 : (RowValue(static_cast<int>(eMisCSV::ID)) / 10) % 5);
}

// ---------------------------------------------------------------- kit routing

void csStatic::setTextureWallPlayer_Cloth(const pf::TexturePtr& texture) {
    // The texture goes straight to the shared wall and is not kept here, so a call made while no
    // wall exists has no effect.
    if (Wall* wall = Wall::share.Get()) wall->SetTextureCloth(texture);
}

void csStatic::setTextureWallPlayer_Skin(const pf::TexturePtr& texture) {
    if (Wall* wall = Wall::share.Get()) wall->SetTextureSkin(texture);
}

void csStatic::setTextureWallPlayer_Shoes(const pf::TexturePtr& texture) {
    if (Wall* wall = Wall::share.Get()) wall->SetTextureShoes(texture);
}

void csStatic::setTextureGoalKeeper(const pf::TexturePtr& texture) {
    if (GoalKepperGenelicAI_Com* keeper = GoalKepperGenelicAI_Com::share.Get())
        keeper->SetChangeMaterial(texture);
}

// ---------------------------------------------------------------- buttons

void csStatic::Share() {
    pf::ShareIntent intent;
    intent.action = pf::ShareIntent::kActionSend;
    intent.type = "text/plain";
    intent.subject = subject;
    intent.text = body;
    GetEngine().Module<pf::ShareSheet>().StartChooser(intent, "Share Via");
}

void csStatic::On_ShowVideo() {
    PellimorAdMobManager* ads = PellimorAdMobManager::GetI();
    if (ads && ads->IsLoadedRewardAD()) {
        // The gold is paid from the callback handed to the advert, not on the button press itself.
        ads->ShowRewardAD([this] { RewardItem(); });
        return;
    }
    ShowMsg();
}

void csStatic::RewardItem() {
    PlayerDataManager* data = PlayerDataManager::GetI();
    if (!data) return;
    // This amount is the fallback; the first ADColony offer in the table replaces it, and later
    // offers of that type are ignored.
    int gold = PlayerDataManager::AddColonyADVViewGold;
    for (const FreeGoldItemTableData& offer : MakeFreeGoldItemTable({}))
        if (offer.ItemType == E_FreeGoldItemType::ADColony) {
            gold = offer.AddGoldCount;
            break;
        }
    data->AddNSubGold(gold, true);
}

void csStatic::ShowMsg() {
    ModalTopCanvas::OKBGMessageBoxShow("현재오늘 모든광고가 소진되었습니다.",
                                       LanguageM::GetTextValue("Error"), DialogCallFN{}, "OK");
}
