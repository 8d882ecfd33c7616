// The play-state hub: the one component through which every part of a match
// meets, published as `instance` when it wakes (before the screen-flow
// controller wakes). It links the play scene's objects, holds the play mode and
// the per-stage counters, and owns the rules that turn a goal into points and
// into progress towards the mission: the score, the six conditions a goal must
// meet to count, the shot counting, the per-turn wall chance and the stage set-up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "play/Area.h"
#include "play/eBonusMode.h"
#include "play/eMode.h"
#include "play/eTarget.h"
#include "presentation/eCam.h"
#include "screens/eLv1Stat.h"

#include <cstdint>
#include <string>
#include <vector>

class csCameraFade;
class csMission;
class csStadium;
class csTargetBonus;
class csTargetShoot;
class csTargetShoot_Bonus;
class csUIControl;
class PlayingPanel_Com;
class ShootAI;

class csStatic : public pf::Component {
public:
    static inline pf::Handle<csStatic> instance;
    static inline int MissionFailGoldVal = 0;
    static inline std::int64_t m_MaxScoreVal = 2147473647; // 2147483647 - 10000
    static inline int ScoreMaxWeightVal = 4999;
    static constexpr const char* subject = "Pellimor";
    // The store review link of the app (a setting).
    static inline std::string body = "https://play.google.com/store/apps/details?id=com.pellimor.freekick";

    // Base points and post factors by Area (Top .. CornerRight); other values take the fallback.
    static int AreaBasePoints(Area area);
    static float PostAreaFactor(Area area);

    // --- links and fields ---
    bool OnAxis = false;
    pf::Handle<pf::SceneObject> _MainCam;
    pf::Handle<csCameraFade> _UICam;
    pf::Handle<pf::Camera> _UICamCamera;
    eCam curRoomCamera = eCam::Room;
    pf::Handle<pf::SceneObject> _GoalCenter, _TargetCenter;
    pf::Handle<csTargetShoot> TargetShoot;
    pf::Handle<csTargetShoot_Bonus> TargetShootBonus;
    pf::Handle<csTargetBonus> Bonus;
    eMode Mode = eMode::Bonus;
    int ModeBonus = 0;
    pf::Handle<ShootAI> shootai;
    pf::Handle<csUIControl> ui;
    pf::Handle<csMission> mis;
    pf::Handle<csStadium> stadium;
    bool checkMisstionFail = false;
    int MyHighScore = 0;
    int curPgIdx = 0;
    int curLevelIndex = 0;
    int maxPg = 12;
    int shooted = 0;
    int shootedGoal = 0;
    int extraCount = 0;
    pf::Handle<pf::SceneObject> Soccer_Kicker;
    std::string msgExit = "EXIT?\nAre your sure you\nwant to exit?";
    std::string msgExit2 = "EXIT?\nAre your sure you\nwant to exit?";
    bool m_ISShootingMinusCount = true;
    int m_InARowGoalCount = 0;
    int m_InARowAddNSubCount = 0;
    bool IsFirstClearCheck = true;
    bool m_ISOldGoalKepperUse = false;
    bool m_IS_NewGoalKepperUse = true;
    float deltaTime = 0.f;

    // --- lifecycle and wiring ---
    static csStatic* GetInstance();
    void OnWake() override;
    void OnStart() override;
    void OnDestroyed() override;
    void ChangeToCameraMain();
    void ChangeToCameraRoom();
    void OnStartShootAI();
    // The in-game panel behind the screen-flow controller's `_PlayingUI`, if any.
    PlayingPanel_Com* PlayingPanel() const;

    // --- counters and score ---
    void ResetInGame();
    bool refreshMyScore(int val);
    void AddShoted();
    void AddScore(Area goalArea, Area postArea, eTarget ringHit, eTarget bonusHit, eBonusMode bonusKind);
    int GetCurrentScoreWeightVal(float& weight) const;
    int InARowGoalCount() const { return m_InARowGoalCount; }

    // --- mission conditions of a goal ---
    bool ISGoalComparePostNWallSide(Area postArea, Area goalArea) const;
    bool ISModeTargetCompare(eTarget ringHit) const;
    bool ISBonusModeTargetCompare(eTarget bonusHit, eBonusMode bonusKind) const;
    bool ISGoalKepperLVCompare() const;
    bool ISGoalTargetPathCompare() const;
    bool ISInaRowCompare();
    bool SetAddGoalCompare(eTarget ringHit, eTarget bonusHit, eBonusMode bonusKind, Area postArea,
                           Area goalArea);
    bool SetAddGoalCompereNotMis(bool counted, eTarget ringHit, Area postArea, Area goalArea);
    void AddModeColor(eTarget ringHit);
    void AddBonusMode(eBonusMode bonusKind);
    // Kept for completeness; nothing in the match calls these.
    void ShotAddGoal(eTarget ringHit);
    void ResetInARowGoal();
    void AddGoalPoster(Area postArea, Area goalArea);
    void AddBonusTarget(int) {}
    static int GetConvertTOETarget(int colour);
    static int ConvertModeBonus2BonusInMis(int value);

    // --- shot finished ---
    void GoalEventFinishShoot(bool isGoal, Area area);

    // --- stage set-up ---
    void SetCurrentMissionSetting(int p_stageindex);
    void SetMultiMissionSetting();
    void SetRandomWallVisible();
    eLv1Stat GetMapIndexMissionStat(int p_stageindex) const;
    void selectStadium1ByRandom();

    // --- kit routing ---
    void setTextureWallPlayer_Cloth(const pf::TexturePtr& texture);
    void setTextureWallPlayer_Skin(const pf::TexturePtr& texture);
    void setTextureWallPlayer_Shoes(const pf::TexturePtr& texture);
    void setTextureGoalKeeper(const pf::TexturePtr& texture);
    void setTexturePlayer_Cloth(const std::vector<pf::TexturePtr>&) {}
    void setTexturePlayer_Skin(const std::vector<pf::TexturePtr>&) {}
    void setTexturePlayer_Shoes(const std::vector<pf::TexturePtr>&) {}
    void setTextureBall(const std::vector<pf::TexturePtr>&) {}

    // --- button handlers ---
    void Share();
    void On_ShowVideo();
    void RewardItem();
    void ShowMsg();
    bool ISOldGoalKepperUse() const { return m_ISOldGoalKepperUse; }
    void ISOldGoalKepperUse(bool on) { m_ISOldGoalKepperUse = on; }
    bool IS_NewGoalKepperUse() const { return m_IS_NewGoalKepperUse; }
    void IS_NewGoalKepperUse(bool on) { m_IS_NewGoalKepperUse = on; }

private:
    int RowValue(int index) const;
};
