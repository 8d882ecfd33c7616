/*
 * Holds the sound list and turns a sound, button type or collision tag into a resource path, pool
 * name or sound to play. Lookups by sound go through FindSoundRow, which uses the enum value as an
 * index; values without a row come back as null or empty text. The random pickers draw from runs
 * of neighbouring enum values, so the order of the enum and of kRows matters to them too.
 * DefaultSoundPreloadList gathers the pool names from all these sources.
 */
#include "services/sound/SoundTable.h"

#include <algorithm>

namespace {

using S = SOUND_NAME;

// Row order must follow the SOUND_NAME values, as FindSoundRow does not compare the name field: a
// row inserted in the wrong place shifts the text, path and pool name of those after it. The last
// field marks music, which selects the folder and leaves the row without a pool name. Being
// constexpr, the table can be read by static initialisers in other files.
constexpr SoundTableRow kRows[] = {
    {S::Shoot, "Shoot", "Kick_Sound", false},
    {S::GoalKeeper_Catch, "GoalKeeper_Catch", "goalkeeper_catch", false},
    {S::Whistle, "Whistle", "whistle", false},
    {S::Crowd_Goal, "Crowd_Goal", "crowd_goal", false},
    {S::Crowd_Out, "Crowd_Out", "crowd_out", false},
    {S::Button, "Button", "button", false},
    {S::Ball_Hit_Bar, "Ball_Hit_Bar", "ball_hit_bar 1", false},
    {S::Ball_Hit_Net, "Ball_Hit_Net", "InGame_NetHit02", false},
    {S::Ball_Hit_Player_Wall, "Ball_Hit_Player_Wall", "goalkeeper_catch", false},
    {S::Ball_Hit_Goal, "Ball_Hit_Goal", "ball_hit_goal_signal", false},
    {S::Ball_Hit_Goal_Extra, "Ball_Hit_Goal_Extra", "ball_hit_goal_extra_signal", false},
    {S::BG_Crowd, "BG_Crowd", "crowd_out", false},
    {S::BG_Menu, "BG_Menu", "BG_Football_Menu", false},
    {S::BG_Menu1, "BG_Menu1", "BG_Football_Fast", false},
    {S::slidePopup, "slidePopup", "SOUND_SLIDE_POPUP", false},
    {S::newBtn, "newBtn", "SOUND_BUTTON", false},
    {S::MissionClear, "MissionClear", "SOUND_MISSION_CLEAR", false},
    {S::SoundTarget, "SoundTarget", "SOUND_TARGET", false},
    {S::ResultWinSound, "ResultWinSound", "SOUND_RESULT_WIN", false},
    {S::DayBonus, "DayBonus", "bonus", false},
    {S::Keeper_Punch, "Keeper_Punch", "Keeper_Punch_01", false},
    {S::InGame_StartCount, "InGame_StartCount", "InGame_StartCount", false},
    {S::InGame_StartWhistle, "InGame_StartWhistle", "InGame_StartWhistle", false},
    {S::InGame_EndWhistle, "InGame_EndWhistle", "InGame_EndWhistle", false},
    {S::InGame_GoalPostHit, "InGame_GoalPostHit", "ball_hit_bar", false},
    {S::InGame_NetHit0, "InGame_NetHit0", "InGame_NetHit02", false},
    {S::InGame_NetHit1, "InGame_NetHit1", "InGame_NetHit02", false},
    {S::InGame_Sighs, "InGame_Sighs", "InGame_Sighs", false},
    {S::InGame_PantingMale, "InGame_PantingMale", "InGame_PantingMale", false},
    {S::InGame_BuBuJella, "InGame_BuBuJella", "InGame_BuBuJella", false},
    {S::InGame_Scrim00, "InGame_Scrim00", "InGame_Scrim00", false},
    {S::InGame_Scrim01, "InGame_Scrim01", "InGame_Scrim01", false},
    {S::InGame_Scrim02, "InGame_Scrim02", "InGame_Scrim02", false},
    {S::InGame_Scrim03, "InGame_Scrim03", "InGame_Scrim03", false},
    {S::InGame_Scrim04, "InGame_Scrim04", "InGame_Scrim04", false},
    {S::InGame_FireCracker, "InGame_FireCracker", "InGame_Firecracker_Medium", false},
    {S::InGame_GroundHit0, "InGame_GroundHit0", "Ground01", false},
    {S::InGame_GroundHit1, "InGame_GroundHit1", "Ground02", false},
    {S::InGame_GroundHit2, "InGame_GroundHit2", "Ground03", false},
    {S::InGame_PenceHit0, "InGame_PenceHit0", "Pence00", false},
    {S::InGame_PenceHit1, "InGame_PenceHit1", "Pence01", false},
    {S::InGame_PenceHit2, "InGame_PenceHit2", "Pence02", false},
    {S::InGame_MultiOtherAddScore, "InGame_MultiOtherAddScore", "ball_hit_goal_signal", false},
    {S::MainUIBGM0, "MainUIBGM0", "LobbyMusic", true},
    {S::InGameBGM0, "InGameBGM0", "InGame_BGM0", true},
    {S::InGameBGM1, "InGameBGM1", "InGame_BGM1", true},
    {S::InGameBGM2, "InGameBGM2", "InGame_BGM2", true},
    {S::InGame_MissionSuccess, "InGame_MissionSuccess", "InGame_MissionSuccess", true},
    {S::InGame_MissionFail, "InGame_MissionFail", "InGame_MissionFail", false},
    {S::FireShoot, "FireShoot", "FireShot", false},
    {S::GK_LevelUp, "GK_LevelUp", "GK_LevelUp", false},
    {S::Combo_Up, "Combo_Up", "Combo_Up", false},
    {S::UseDbBall, "UseDbBall", "double_score", false},
    {S::UseBigball, "UseBigball", "big_ball", false},
};

// Some names also belong to rows above, such as "crowd_goal"; the preload list drops the repeats.
const std::vector<std::string_view> kFixedNames = {
    "big_ball",  "double_score",      "ScoreCount",   "SOUND_RESULT_STAR",
    "menu move", "InGame_EndWhistle", "crowd_goal",   "InGame_MissionFail",
    "coin_drop", "coin up",           "SOUND_TARGET", "SOUND_MISSION_CLEAR",
    "SOUND_ci",  "Click02",           "OpenMenu",     "FireShot",
    "Click04",   "GK_LevelUp",        "Combo_Up",
};

} // namespace

std::span<const SoundTableRow> SoundTableRows() {
    return kRows;
}

const SoundTableRow* FindSoundRow(SOUND_NAME name) {
    const int i = static_cast<int>(name);
    // Rejects values outside the table, which would otherwise index past its ends.
    if (i < 0 || i >= SOUND_NAME_Count) return nullptr;
    return &kRows[static_cast<std::size_t>(i)];
}

std::string_view SoundNameText(SOUND_NAME name) {
    if (name == SOUND_NAME::None) return "None";
    const SoundTableRow* row = FindSoundRow(name);
    return row ? row->id : std::string_view();
}

std::string SoundResourcePath(SOUND_NAME name) {
    const SoundTableRow* row = FindSoundRow(name);
    if (!row) return {};
    // Shoot gives Sound/ShotSound/Kick_Sound and MainUIBGM0 gives Sound/BGM/LobbyMusic.
    return std::string(row->music ? "Sound/BGM/" : "Sound/ShotSound/") + std::string(row->file);
}

std::string SoundPoolName(SOUND_NAME name) {
    const SoundTableRow* row = FindSoundRow(name);
    if (!row || row->music) return {};
    // The one effect row whose pool name differs from its file, which is "ball_hit_bar 1";
    // InGame_GoalPostHit uses the plain name in both places.
    if (name == SOUND_NAME::Ball_Hit_Bar) return "ball_hit_bar";
    return std::string(row->file);
}

std::string_view ButtonSoundPoolName(E_ButtonSoundType type) {
    using B = E_ButtonSoundType;
    switch (type) {
    case B::OKBTN:
    case B::Cancel:
    case B::Back:
    case B::Ignore:
    case B::Retry:
    case B::Next:
    case B::DefaultSkill:
        return "Click02";
    case B::MenuOpen:
        return "OpenMenu";
    case B::BallSkill:
        return "FireShot";
    case B::Click0:
    case B::Click1:
    case B::Click2:
    case B::Click3:
        return "Click04";
    case B::GK_LevelUp:
        return "GK_LevelUp";
    case B::Combo:
        return "Combo_Up";
    case B::ScoreCount:
        return "ScoreCount";
    case B::MenuMove:
        return "menu move";
    case B::None:
    case B::Max:
        break;
    }
    // None, Max and any value outside the enum end here, and OnClick_ButtonType takes the empty
    // name as no sound.
    return {};
}

CollisionSoundChoice CollisionSoundForTag(std::string_view tag) {
    // Each choice is a first sound and a count of consecutive enum values from it. Tags are
    // compared with case, so "ground" matches and "Ground" does not.
    if (tag == "Wall") return {SOUND_NAME::Ball_Hit_Player_Wall, 1};
    if (tag == "Net") return {SOUND_NAME::Ball_Hit_Net, 1};
    if (tag == "ground") return {SOUND_NAME::InGame_GroundHit0, 3};
    if (tag == "Pence") return {SOUND_NAME::InGame_PenceHit0, 3};
    return {};
}

const std::vector<std::string_view>& FixedSoundPoolNames() {
    return kFixedNames;
}

std::vector<std::string> DefaultSoundPreloadList() {
    std::vector<std::string> out;
    auto addOnce = [&out](std::string_view name) {
        // Keeps first-seen order and copies the text, since the rows' names come from temporaries.
        // "goalkeeper_catch" appears in two rows but goes in once; music rows yield an empty name
        // and are skipped.
        if (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) out.emplace_back(name);
    };
    for (const SoundTableRow& row : kRows)
        addOnce(SoundPoolName(row.name));
    for (std::string_view name : kFixedNames)
        addOnce(name);
    for (int i = 0; i < static_cast<int>(E_ButtonSoundType::Max); ++i)
        addOnce(ButtonSoundPoolName(static_cast<E_ButtonSoundType>(i)));
    // Played by SoundObject_Com's OK click and found in none of the lists above.
    addOnce("menu_select_2");
    return out;
}

SOUND_NAME PickCollisionSound(std::string_view tag, pf::Random& random) {
    const CollisionSoundChoice choice = CollisionSoundForTag(tag);
    if (choice.count == 0) return SOUND_NAME::None;
    const int first = static_cast<int>(choice.first);
    // The upper bound of Range is excluded: ground starts at 36 with count 3, so Range(36, 39)
    // draws 36, 37 or 38. A single sound is returned without using the generator.
    return static_cast<SOUND_NAME>(choice.count == 1 ? first : random.Range(first, first + choice.count));
}

SOUND_NAME PickInGameScrim(pf::Random& random) {
    // Draws 29 to 34, which are InGame_BuBuJella and the five InGame_Scrim rows. Inserting or
    // moving a sound before them in the enum means changing these numbers.
    return static_cast<SOUND_NAME>(random.Range(29, 35));
}
