/*
 * Checks the sound tables against fixed lists and against the shipped files. Each of the 54 rows
 * gives a resource path, used to load a clip, and a pool name, used for short effects; music rows
 * have a path only. Button kinds and collision tags lead to pool names or rows of their own. The
 * last two tests join the tables to the asset folder: the preload list must cover each pool name
 * the code can ask for, and the files must have the expected format and size.
 */
#include "services/sound/SoundTable.h"
#include "services/sound/NewSoundManager.h"

#include "platform/audio/AudioAssets.h"
#include "platform/audio/WavInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The files of rows 0 to 53, in value order.
const char* const kFiles[54] = {"Kick_Sound",
                                "goalkeeper_catch",
                                "whistle",
                                "crowd_goal",
                                "crowd_out",
                                "button",
                                "ball_hit_bar 1",
                                "InGame_NetHit02",
                                "goalkeeper_catch",
                                "ball_hit_goal_signal",
                                "ball_hit_goal_extra_signal",
                                "crowd_out",
                                "BG_Football_Menu",
                                "BG_Football_Fast",
                                "SOUND_SLIDE_POPUP",
                                "SOUND_BUTTON",
                                "SOUND_MISSION_CLEAR",
                                "SOUND_TARGET",
                                "SOUND_RESULT_WIN",
                                "bonus",
                                "Keeper_Punch_01",
                                "InGame_StartCount",
                                "InGame_StartWhistle",
                                "InGame_EndWhistle",
                                "ball_hit_bar",
                                "InGame_NetHit02",
                                "InGame_NetHit02",
                                "InGame_Sighs",
                                "InGame_PantingMale",
                                "InGame_BuBuJella",
                                "InGame_Scrim00",
                                "InGame_Scrim01",
                                "InGame_Scrim02",
                                "InGame_Scrim03",
                                "InGame_Scrim04",
                                "InGame_Firecracker_Medium",
                                "Ground01",
                                "Ground02",
                                "Ground03",
                                "Pence00",
                                "Pence01",
                                "Pence02",
                                "ball_hit_goal_signal",
                                "LobbyMusic",
                                "InGame_BGM0",
                                "InGame_BGM1",
                                "InGame_BGM2",
                                "InGame_MissionSuccess",
                                "InGame_MissionFail",
                                "FireShot",
                                "GK_LevelUp",
                                "Combo_Up",
                                "double_score",
                                "big_ball"};

// Rows 43 to 47, both ends included, run from LobbyMusic to InGame_MissionSuccess. Row 48,
// InGame_MissionFail, is already an effect again.
bool IsMusicRow(int i) {
    return i >= 43 && i <= 47;
}

TEST(SoundTable, EveryRowHasItsPathAndPoolName) {
    // Checked with an assert because the loop below reads rows 0 to 53 and uses the same number as
    // the size of kFiles.
    ASSERT_EQ(NewSoundManager::m_AudioClipURLDic.size(), 54u);
    for (int i = 0; i < 54; ++i) {
        const auto name = static_cast<SOUND_NAME>(i);
        const std::string file = kFiles[i];
        // Row 44 gives Sound/BGM/InGame_BGM0 and row 2 gives Sound/ShotSound/whistle.
        const std::string path = (IsMusicRow(i) ? "Sound/BGM/" : "Sound/ShotSound/") + file;
        // Music rows have no pool name and most effects use the file name as it is. Row 6 is the
        // exception: its file is ball_hit_bar 1 but its pool name is ball_hit_bar, the same as row
        // 24.
        const std::string pool = IsMusicRow(i) ? "" : i == 6 ? "ball_hit_bar" : file;
        EXPECT_EQ(SoundResourcePath(name), path) << i;
        EXPECT_EQ(SoundPoolName(name), pool) << i;
        // The map of the live service must say the same as the two lookup functions, since callers
        // may use either.
        const auto& link = NewSoundManager::m_AudioClipURLDic.at(name);
        EXPECT_EQ(link.ClipURL, path) << i;
        EXPECT_EQ(link.ShotURL, pool) << i;
    }
    // The loop reaches rows by number alone. These lines use enumerator names, so a shift in the
    // enum's values would show here.
    EXPECT_EQ(SoundResourcePath(SOUND_NAME::MainUIBGM0), "Sound/BGM/LobbyMusic");
    EXPECT_EQ(SoundResourcePath(SOUND_NAME::Ball_Hit_Bar), "Sound/ShotSound/ball_hit_bar 1");
    EXPECT_EQ(SoundPoolName(SOUND_NAME::Ball_Hit_Bar), "ball_hit_bar");
}

TEST(SoundTable, NoneAndValuesOutsideTheListHaveNoRow) {
    // None, a negative value and one past the end all give a null row and empty strings, so the
    // lookup has to check both ends of the range.
    for (auto name : {SOUND_NAME::None, static_cast<SOUND_NAME>(-1), static_cast<SOUND_NAME>(99)}) {
        EXPECT_EQ(FindSoundRow(name), nullptr);
        EXPECT_EQ(SoundResourcePath(name), "");
        EXPECT_EQ(SoundPoolName(name), "");
        EXPECT_EQ(NewSoundManager::m_AudioClipURLDic.count(name), 0u);
    }
    EXPECT_EQ(SoundNameText(SOUND_NAME::UseBigball), "UseBigball");
    // None has no row but still has a text, so the text cannot tell whether a row exists.
    EXPECT_EQ(SoundNameText(SOUND_NAME::None), "None");
}

TEST(SoundTable, EveryButtonKindHasItsClick) {
    // Covers each kind from None to Max and one value outside the enum. Kinds that make no sound
    // give an empty name, which a caller has to test before playing.
    const std::pair<E_ButtonSoundType, const char*> cases[] = {
        {E_ButtonSoundType::None, ""},
        {E_ButtonSoundType::OKBTN, "Click02"},
        {E_ButtonSoundType::Cancel, "Click02"},
        {E_ButtonSoundType::Back, "Click02"},
        {E_ButtonSoundType::Ignore, "Click02"},
        {E_ButtonSoundType::Retry, "Click02"},
        {E_ButtonSoundType::Next, "Click02"},
        {E_ButtonSoundType::MenuOpen, "OpenMenu"},
        {E_ButtonSoundType::DefaultSkill, "Click02"},
        {E_ButtonSoundType::BallSkill, "FireShot"},
        {E_ButtonSoundType::Click0, "Click04"},
        {E_ButtonSoundType::Click1, "Click04"},
        {E_ButtonSoundType::Click2, "Click04"},
        {E_ButtonSoundType::Click3, "Click04"},
        {E_ButtonSoundType::GK_LevelUp, "GK_LevelUp"},
        {E_ButtonSoundType::Combo, "Combo_Up"},
        {E_ButtonSoundType::ScoreCount, "ScoreCount"},
        {E_ButtonSoundType::MenuMove, "menu move"},
        {E_ButtonSoundType::Max, ""},
        {static_cast<E_ButtonSoundType>(40), ""},
    };
    for (const auto& [type, name] : cases)
        EXPECT_EQ(ButtonSoundPoolName(type), name) << static_cast<int>(type);
}

TEST(SoundTable, EveryCollisionTagHasItsSounds) {
    // A tag maps to a run of neighbouring rows: the first row and how many follow on from it. The
    // pair None and 0 stands for silence.
    struct Case {
        const char* tag;
        SOUND_NAME first;
        int count;
    };
    const Case cases[] = {
        {"Wall", SOUND_NAME::Ball_Hit_Player_Wall, 1},
        {"Net", SOUND_NAME::Ball_Hit_Net, 1},
        {"ground", SOUND_NAME::InGame_GroundHit0, 3},
        {"Pence", SOUND_NAME::InGame_PenceHit0, 3},
        // Tags of the physics that make no sound, the untagged case and near misses.
        {"Ball", SOUND_NAME::None, 0},
        {"Player", SOUND_NAME::None, 0},
        {"Obstacle", SOUND_NAME::None, 0},
        {"", SOUND_NAME::None, 0},
        {"wall", SOUND_NAME::None, 0},
        {"Ground", SOUND_NAME::None, 0},
    };
    for (const auto& c : cases) {
        // Case counts in the match: ground and Wall make a sound, Ground and wall do not.
        const auto choice = CollisionSoundForTag(c.tag);
        EXPECT_EQ(choice.first, c.first) << c.tag;
        EXPECT_EQ(choice.count, c.count) << c.tag;
    }
}

TEST(SoundTable, ThePreloadListHoldsEveryNameOnceAndEachIsAShippedFile) {
    const auto list = DefaultSoundPreloadList();
    // A set drops duplicates, so equal sizes prove that each name is listed once.
    const std::set<std::string> unique(list.begin(), list.end());
    EXPECT_EQ(unique.size(), list.size()) << "the bridge must not load a name twice";

    // Gathers the pool names from three places: the effect rows, the fixed names and the button
    // clicks. Names may repeat here, as this list is only used to ask whether the preload list
    // holds them.
    std::vector<std::string> needed;
    for (int i = 0; i < 54; ++i)
        if (!IsMusicRow(i)) needed.push_back(SoundPoolName(static_cast<SOUND_NAME>(i)));
    for (auto name : FixedSoundPoolNames())
        needed.emplace_back(name);
    // Values 0 to 18 run from None to Max. Those two give an empty name and are skipped.
    for (int i = 0; i <= 18; ++i) {
        const auto click = ButtonSoundPoolName(static_cast<E_ButtonSoundType>(i));
        if (!click.empty()) needed.emplace_back(click);
    }
    // Pins the number of fixed names, so adding or removing one has to be matched here.
    EXPECT_EQ(FixedSoundPoolNames().size(), 19u);
    // The check goes one way only: the preload list may hold names that nothing in needed asks
    // for.
    for (const auto& name : needed)
        EXPECT_TRUE(unique.count(name)) << name;

    const auto folder = pf::DefaultAssetRoot() / "Sound" / "ShotSound";
    // The pool name itself must be a file name, so ball_hit_bar needs its own file besides the
    // ball_hit_bar 1 that row 6 loads by path.
    for (const auto& name : list) {
        std::string error;
        const auto info = pf::ReadWavInfo(folder / (name + ".wav"), &error);
        // An assert, because the lines below read through info; the first missing or unreadable
        // file ends the test with its name and the reader's error.
        ASSERT_TRUE(info) << name << ": " << error;
        // Mono, 22050 Hz and 16 bits for each effect. The length floor of 0.02 s catches a file
        // that has a valid header but hardly any sound.
        EXPECT_EQ(info->channels, 1) << name;
        EXPECT_EQ(info->sampleRate, 22050) << name;
        EXPECT_EQ(info->bitsPerSample, 16) << name;
        EXPECT_GT(info->Seconds(), 0.02f) << name;
    }
}

TEST(SoundTable, EveryRowsClipIsShippedAndTheAssetsStaySmall) {
    std::uintmax_t bytes = 0;
    for (int i = 0; i < 54; ++i) {
        // This follows the resource path and not the pool name, so it also reaches the music rows,
        // which the preload test leaves out.
        const auto path = SoundResourcePath(static_cast<SOUND_NAME>(i));
        const auto file = pf::DefaultAssetRoot() / (path + ".wav");
        ASSERT_TRUE(pf::ReadWavInfo(file)) << path;
    }
    // Walks the whole Sound folder with its subfolders, so files that no row names count towards
    // the total as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pf::DefaultAssetRoot() / "Sound"))
        if (entry.is_regular_file()) bytes += entry.file_size();
    // The limit is 5 MiB, or 5,242,880 bytes.
    EXPECT_LT(bytes, 5u * 1024 * 1024);
    // The five files of rows 43 to 47. Each has to last between 3 and 10 seconds; the
    // cross-fader's one-source test counts on the success loop being 4 s long.
    for (const char* loop :
         {"LobbyMusic", "InGame_BGM0", "InGame_BGM1", "InGame_BGM2", "InGame_MissionSuccess"}) {
        const auto info =
            pf::ReadWavInfo(pf::DefaultAssetRoot() / "Sound/BGM" / (std::string(loop) + ".wav"));
        ASSERT_TRUE(info) << loop;
        EXPECT_GE(info->Seconds(), 3.f) << loop;
        EXPECT_LE(info->Seconds(), 10.f) << loop;
    }
}

} // namespace
