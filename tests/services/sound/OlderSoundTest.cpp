/*
 * Exercises the older SoundManager beside the live NewSoundManager, then the SoundObject_Com
 * cross-fader and a few small sound components. Both fixtures build on SoundScene, whose engine,
 * play records and live service the tests share: Older adds the older manager, and CrossFader adds
 * a fader with its own sources. A test makes its calls, runs frames where a start or a fade needs
 * time, then reads the records, the warning count or the source's state. Some tests clear
 * NewSoundManager::share first, because part of the older manager's work goes through the live
 * service.
 */
#include "services/sound/AppTrackingTransparencyExample.h"
#include "services/sound/BGMSound_Com.h"
#include "services/sound/SoundManager.h"
#include "services/sound/SoundObject_Com.h"
#include "services/sound/TestAudioCenter.h"
#include "services/sound/TestJARPlugin.h"

#include "SoundTestScene.h"

namespace {

// Base set-up must come first, because it prepares the engine and the records used here. Both
// managers then exist side by side: old is the older one, sound the live one.
struct Older : SoundScene {
    SoundManager* old = nullptr;
    void SetUp() override {
        SoundScene::SetUp();
        old = &engine.CreateObject("SoundManager").Add<SoundManager>();
        engine.Frame(0.01f); // starts it
        // Cleared after the start frame, so whatever set-up recorded stays out of the exact counts
        // in the tests.
        rec.ClearRecords();
    }
};

TEST_F(Older, ItsTableLacksTheSkillSoundsAndPlaysTheFailRowAsMusic) {
    // The newer table has 54 rows; the two skill rows checked next make up the difference.
    EXPECT_EQ(SoundManager::m_AudioClipURLDic.size(), 52u);
    EXPECT_EQ(SoundManager::m_AudioClipURLDic.count(SOUND_NAME::UseDbBall), 0u);
    EXPECT_EQ(SoundManager::m_AudioClipURLDic.count(SOUND_NAME::UseBigball), 0u);
    const auto& fail = SoundManager::m_AudioClipURLDic.at(SOUND_NAME::InGame_MissionFail);
    // A music path with an empty ShotURL means the row has no pool sound. The effects test below
    // relies on this when it asks for the same row and hears nothing.
    EXPECT_EQ(fail.ClipURL, "Sound/BGM/InGame_BGM0");
    EXPECT_EQ(fail.ShotURL, "");
    // The loop ends before value 48, the fail row, because that is where the two tables disagree.
    // Using at() makes a missing row fail by exception instead of adding an empty one.
    for (int i = 0; i < 48; ++i) {
        const auto name = static_cast<SOUND_NAME>(i);
        EXPECT_EQ(SoundManager::m_AudioClipURLDic.at(name).ClipURL,
                  NewSoundManager::m_AudioClipURLDic.at(name).ClipURL);
        EXPECT_EQ(SoundManager::m_AudioClipURLDic.at(name).ShotURL,
                  NewSoundManager::m_AudioClipURLDic.at(name).ShotURL);
    }
}

TEST_F(Older, EffectsAreAlwaysAudibleAndGuarded) {
    RunTo(1.0);
    old->ShotSoundSFX(SOUND_NAME::Whistle);
    // No frame runs between the two calls, so the second falls at the same instant and is dropped.
    old->ShotSoundSFX(SOUND_NAME::Whistle);
    ASSERT_EQ(Plays("whistle"), 1);
    EXPECT_FLOAT_EQ(rec.LastPlay()->params.left, 1.f);
    old->ShotSoundSFX(SOUND_NAME::UseDbBall); // no row: logged, nothing
    old->ShotSoundSFX(SOUND_NAME::InGame_MissionFail);
    EXPECT_EQ(Plays("double_score") + Plays("InGame_MissionFail"), 0);
    // One warning for the missing row and one for the row whose pool name is empty.
    EXPECT_EQ(Warnings(), 2);
}

TEST_F(Older, ClicksLackTheCountAndMenuMoveSounds) {
    old->OnClick_ButtonType(E_ButtonSoundType::ScoreCount, "gauge");
    old->OnClick_ButtonType(E_ButtonSoundType::MenuMove, "bar");
    EXPECT_TRUE(rec.Plays().empty());
    old->OnClick_ButtonType(E_ButtonSoundType::Combo, "combo");
    EXPECT_EQ(Plays("Combo_Up"), 1);
}

TEST_F(Older, FixedNamesNeedTheLiveService) {
    old->OnStarSound();
    // A negative count is played once with no repeats: -4 arrives at the pool as 0 loops.
    old->OnScoreAddSound(-4);
    EXPECT_EQ(Plays("SOUND_RESULT_STAR"), 1);
    EXPECT_EQ(rec.LastPlay()->params.loops, 0);
    // The older manager plays its fixed names through this pointer. Once it is null the calls do
    // nothing, so the star count stays at the 1 from before.
    NewSoundManager::share = nullptr;
    old->OnStarSound();
    old->OnMainLogoSoundCI();
    EXPECT_EQ(Plays("SOUND_RESULT_STAR"), 1);
    EXPECT_EQ(Plays("SOUND_ci"), 0);
}

TEST_F(Older, OneChildPerTrackWithAShortFadeBetweenThem) {
    NewSoundManager::share = nullptr; // keep the live service's music out of the records
    old->playSoundBackGround(SOUND_NAME::MainUIBGM0);
    pf::AudioSource* lobby = old->TrackSource(SOUND_NAME::MainUIBGM0);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->Object().Name(), "MainUIBGM0");
    EXPECT_TRUE(lobby->IsPlaying());
    EXPECT_TRUE(lobby->Loop());
    EXPECT_EQ(old->currentThemeSound, SOUND_NAME::MainUIBGM0);
    old->playSoundBackGround(SOUND_NAME::MainUIBGM0); // current, not direct: nothing
    EXPECT_EQ(Plays("LobbyMusic"), 1);

    old->playSoundBackGround(SOUND_NAME::InGameBGM1);
    pf::AudioSource* game = old->TrackSource(SOUND_NAME::InGameBGM1);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(lobby->IsPlaying()); // fading out
    // Three frames of 0.01 s are enough for the outgoing track to finish its fade and stop.
    engine.RunFrames(3, 0.01f);
    EXPECT_FALSE(lobby->IsPlaying());
    EXPECT_TRUE(game->IsPlaying());

    // Back to a track whose object exists: it is played again, not made again.
    old->playSoundBackGround(SOUND_NAME::MainUIBGM0);
    engine.RunFrames(3, 0.01f);
    EXPECT_EQ(old->TrackSource(SOUND_NAME::MainUIBGM0), lobby);
    EXPECT_TRUE(lobby->IsPlaying());
    EXPECT_FALSE(game->IsPlaying());
    // The reused source was faded out earlier, so its volume has to be brought back to full when
    // it returns.
    EXPECT_FLOAT_EQ(lobby->Volume(), 1.f);
}

TEST_F(Older, PauseResumeAndStopActOnTheCurrentTrack) {
    NewSoundManager::share = nullptr;
    old->playSoundBackGround(SOUND_NAME::InGameBGM0);
    pf::AudioSource* track = old->TrackSource(SOUND_NAME::InGameBGM0);
    old->SetPauseCurrentBackGroundSound();
    EXPECT_TRUE(old->IsPause);
    EXPECT_TRUE(track->IsPaused());
    old->SetResumeCurrentBackGroundSound();
    EXPECT_FALSE(old->IsPause);
    EXPECT_TRUE(track->IsPlaying());
    old->SetStopCurrentBackGroundSound();
    EXPECT_FALSE(track->IsPlaying());
    old->SetPlayCurrentBackGroundSound();
    // The restart gets 0.03 s to take effect before the source is checked.
    engine.RunFrames(3, 0.01f);
    EXPECT_TRUE(track->IsPlaying());
}

TEST_F(Older, TheAppPauseSilencesAndTheReturnRestores) {
    NewSoundManager::share = nullptr;
    // Effects go off before the pause, so the return can be seen to restore the earlier switches
    // and not simply turn both on.
    old->IsSFXOn(false);
    engine.SetAppPaused(true);
    // The second pause in a row finds the switches already off. If it saved them again, music
    // would stay off after the return.
    engine.SetAppPaused(true);
    EXPECT_FALSE(old->isSFXOn);
    EXPECT_FALSE(old->isBGMusicOn);
    engine.SetAppPaused(false);
    EXPECT_FALSE(old->isSFXOn); // the player's choice
    EXPECT_TRUE(old->isBGMusicOn);
}

TEST_F(Older, MusicOnAsksTheLiveServiceForMenuMusic) {
    // The call goes to the older manager, but the result is read from the live service: its
    // current type and its last track.
    old->IsBGMusicOn(true);
    EXPECT_EQ(sound->MemCurrentType, E_BGMType::MainMenuBGM);
    EXPECT_EQ(LastMusic(), "LobbyMusic");
}

// Builds a fader over a chosen number of child sources. The fader pointer is null until Make has
// run, so each test calls Make first.
struct CrossFader : SoundScene {
    SoundObject_Com* fader = nullptr;
    std::vector<pf::AudioSource*> sources;

    void Make(int count) {
        auto& object = engine.CreateObject("SoundObject");
        fader = &object.Add<SoundObject_Com>();
        // Tracks alternate by index: source 0 gets the success loop and source 1 the lobby music.
        // With a count of 1 only the success loop is used, and the timing of the one-source test
        // depends on it.
        const char* tracks[] = {"Sound/BGM/InGame_MissionSuccess", "Sound/BGM/LobbyMusic"};
        for (int i = 0; i < count; ++i) {
            auto& source =
                engine.CreateObject("bgm" + std::to_string(i), &object.GetTransform()).Add<pf::AudioSource>();
            source.SetClip(audio.LoadClip(tracks[i % 2]));
            // Each source is already playing when the fader starts; otherwise the check that the
            // start stops them would prove nothing.
            source.Play();
            fader->BGMSoundArr.push_back(&source);
            sources.push_back(&source);
        }
        engine.Frame(0.01f); // start: every source stops
    }
};

TEST_F(CrossFader, StartStopsEverySourceAndPlayFadesOneIn) {
    Make(2);
    for (auto* s : sources)
        EXPECT_FALSE(s->IsPlaying());
    fader->PlayRandomBGMSound();
    pf::AudioSource* current = fader->m_CurrentAudioSource.Get();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->IsPlaying());
    EXPECT_FLOAT_EQ(current->Volume(), 0.f);
    // Sixty frames make 0.6 s, by which time the volume has risen from 0 to its ceiling of 0.2,
    // not to 1.
    engine.RunFrames(60, 0.01f);
    EXPECT_NEAR(current->Volume(), 0.2f, 1e-5);
}

// The incoming and the outgoing source are the same object here, so the end of the fade-out must
// not stop it.
TEST_F(CrossFader, WithOneSourceTheSameOneGoesOnPlaying) {
    Make(1);
    fader->PlayRandomBGMSound();
    // The success loop is 4 s: the next pick comes at 3.5 s and the fade-out leaves it on.
    engine.RunFrames(500, 0.01f);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_EQ(fader->m_CurrentAudioSource.Get(), sources[0]);
    EXPECT_GE(Plays("InGame_MissionSuccess"), 2);
}

TEST_F(CrossFader, MusicOffStopsEverything) {
    Make(2);
    fader->SetBGMSoundUse(true);
    fader->SetBGMSoundUse(false);
    for (auto* s : sources)
        EXPECT_FALSE(s->IsPlaying());
}

TEST_F(CrossFader, NoSourcesAndShortListsAreHandled) {
    Make(0);
    fader->PlayRandomBGMSound();
    EXPECT_EQ(Warnings(), 1);
    EXPECT_TRUE(fader->BGMList().empty());
    // Size and capacity are checked apart: the list starts empty with room for five, and
    // InitSettingBGMList then makes it five long.
    EXPECT_GE(fader->BGMList().capacity(), 5u);
    fader->InitSettingBGMList();
    EXPECT_EQ(fader->BGMList().size(), 5u);
}

TEST_F(CrossFader, ClicksPlayThroughTheCheckedBridge) {
    Make(0);
    fader->_On_ShotOKClick();
    fader->_On_ShotSoundPlay("coin up");
    // A name the bridge has not loaded is dropped without a play and without a warning.
    fader->_On_ShotSoundPlay("not-loaded");
    EXPECT_EQ(Plays("menu_select_2"), 1);
    EXPECT_EQ(Plays("coin up"), 1);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(SoundScene, TheTestBridgeComponentPreloadsAfterItsFirstWait) {
    auto& tester = engine.CreateObject("tester").Add<TestAudioCenter>();
    // Filled before the first frame, because that frame starts the component, which then loads
    // these names.
    tester.BeepAudioClipArr = {"SOUND_ci"};
    // Unloading first means the entry found after the frame can only come from the component.
    AudioCenter::unloadSound("SOUND_ci");
    EXPECT_EQ(center->m_SyncStringNInt.count("SOUND_ci"), 0u);
    engine.Frame(0.01f); // starts, waits for the routine step of the frame, then loads
    ASSERT_EQ(center->m_SyncStringNInt.count("SOUND_ci"), 1u);
    tester.OnPlaySound(*audio.LoadClip("Sound/ShotSound/SOUND_ci"));
    EXPECT_EQ(Plays("SOUND_ci"), 1);
    // Nothing is expected of these three beyond being added without a failure.
    engine.CreateObject("empty").Add<BGMSound_Com>();
    engine.CreateObject("empty").Add<TestJARPlugin>();
    engine.CreateObject("empty").Add<AppTrackingTransparencyExample>();
}

} // namespace
