// Ownership, selection and the in-play skins and skill balls of the store.
#include "data/BallDataManager.h"
#include "data/MemberDataManager.h"
#include "data/PlayerDataStore.h"
#include "foundation/Debug.h"

// While the in-play flag is set, the temporary ball type takes the place of the saved selection,
// which itself stays unchanged.
const BallTableData& PlayerDataStore::GetCurrentBallTableData() const {
    return BallDataManager::GetBallTableData(
        m_ISInGameUseInstanceBall ? m_InGameInstanceBallType : m_PlayerBallNMemberData.SelectBallType);
}

const MemberTableData& PlayerDataStore::GetCurrentMemberTableData() const {
    return MemberDataManager::GetMemberTableData(m_PlayerBallNMemberData.SelectMemberType);
}

// A ball already owned is logged and nothing is written; a new one goes to the end of the list and
// is flushed at once.
void PlayerDataStore::AddBallData(E_BallItemType ball) {
    if (m_PlayerBallNMemberData.HasBallType(ball)) {
        Debug::Log("Add Ball Same Data : ", ball);
        return;
    }
    m_PlayerBallNMemberData.BallAllItemTypeList.push_back(ball);
    SavePlayerBallNMemberData(true);
}

void PlayerDataStore::AddMemberData(E_MemberItemType kind) {
    if (m_PlayerBallNMemberData.HasMemberType(kind)) {
        Debug::Log("Add Member Same Data : ", kind);
        return;
    }
    m_PlayerBallNMemberData.MemberItemTypeList.push_back(kind);
    SavePlayerBallNMemberData(true);
}

void PlayerDataStore::SetSelectBall(E_BallItemType ball) {
    m_PlayerBallNMemberData.SelectBallType = ball;
    SavePlayerBallNMemberData(true);
    SetBallSkinChange(ball);
}

void PlayerDataStore::SetSelectMember(E_MemberItemType kind) {
    // The selection must be set first, because GetCurrentMemberTableData looks up the row through
    // it.
    m_PlayerBallNMemberData.SelectMemberType = kind;
    // The catalogue always answers (its fallback row for a kind without one).
    m_PlayerInfoData.PlayerThumImg = GetCurrentMemberTableData().MemberThumImgURL;
    // Not flushed here: the ownership save below flushes the same store and takes this record with
    // it.
    SavePlayerInfoData(false);
    if (m_Hooks.refreshTopBar) m_Hooks.refreshTopBar();
    SavePlayerBallNMemberData(true);
    SetMemberSkinChange(kind);
}

void PlayerDataStore::SetBallSkinChange(E_BallItemType ball) {
    const std::string& path = BallDataManager::GetBallTableData(ball).PathTex;
    if (!m_Hooks.setBallTextures) return;
    // A path containing "_single" serves all three materials; any other, say "ball", becomes
    // "ball_a", "ball_b" and "ball_c".
    if (path.find("_single") != std::string::npos)
        m_Hooks.setBallTextures(path, path, path);
    else
        m_Hooks.setBallTextures(path + "_a", path + "_b", path + "_c");
}

void PlayerDataStore::SetMemberSkinChange(E_MemberItemType kind) {
    (void)MemberDataManager::GetMemberTableData(kind);
    SetSelectWall();
}

void PlayerDataStore::SetSelectWall() {
    // In multiplayer the wall textures stay as they are; an unset hook counts as not multiplayer.
    if (m_Hooks.isMultiplayer && m_Hooks.isMultiplayer()) return;
    int id = m_Hooks.currentMissionId ? m_Hooks.currentMissionId() : 0;
    // Ten neighbouring ids share a row and five rows repeat: id 37 gives 3, id 50 gives 0. For -10
    // the remainder is -1, and adding 5 makes it 4.
    int index = ((id / 10) % 5 + 5) % 5; // a negative id still picks a row
    Debug::Log("수비벽 인덱스 :", index);
    const MemberTableData& row = MemberDataManager::GetMemberTableDataIndex(index);
    if (m_Hooks.setWallTextures) m_Hooks.setWallTextures(row.SkinTex, row.UniFormTex, row.ShoesTex);
}

void PlayerDataStore::SetInGameInstanceChangeBallType(E_BallItemType ball) {
    // Values 0 to 8 are accepted as in-play balls; anything else is logged and replaced by
    // Santiago.
    if (static_cast<int>(ball) > 8 || static_cast<int>(ball) < 0) {
        Debug::LogErrorFormat("SetInGameInstanceChangeBallType OverBallType : {0}", ball);
        ball = E_BallItemType::Santiago;
    }
    m_ISInGameUseInstanceBall = true;
    m_InGameInstanceBallType = ball;
    SetBallSkinChange(ball);
    // Keeper and wall colliders stay off until SetRestoreBallType turns them on again.
    if (m_Hooks.setKeeperColliders) m_Hooks.setKeeperColliders(false);
    if (m_Hooks.setWallColliders) m_Hooks.setWallColliders(false);
}

// Grows the ball to MemBigBallSize over one second and leaves its textures alone;
// SetRestoreBallType undoes the effect.
void PlayerDataStore::SetBigBall() {
    if (m_Hooks.resetBallRotation) m_Hooks.resetBallRotation();
    if (m_Hooks.tweenBallScale) m_Hooks.tweenBallScale(MemBigBallSize, 1.0f);
    if (m_Hooks.setWallColliders) m_Hooks.setWallColliders(false);
    if (m_Hooks.setKeeperColliders) m_Hooks.setKeeperColliders(false);
    m_ISInGameUseInstanceBall = true;
}

// Ends both the in-play ball and the big ball: colliders return, the saved selection's textures
// are applied again and the scale jumps straight to MemBallSize without a tween.
void PlayerDataStore::SetRestoreBallType() {
    if (m_Hooks.clearSkillFlags) m_Hooks.clearSkillFlags();
    m_ISInGameUseInstanceBall = false;
    if (m_Hooks.setKeeperColliders) m_Hooks.setKeeperColliders(true);
    if (m_Hooks.setWallColliders) m_Hooks.setWallColliders(true);
    m_InGameInstanceBallType = E_BallItemType::Max;
    SetBallSkinChange(m_PlayerBallNMemberData.SelectBallType);
    if (m_Hooks.setBallScale) m_Hooks.setBallScale(MemBallSize);
}
