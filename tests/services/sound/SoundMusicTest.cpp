/*
 * Tests the live service's background music: which track a type picks, when a request counts as a
 * repeat, and how stop, mute, resume and the option record change its state. MemCurrentType
 * remembers the type last asked for and is Max when there is no music; a request equal to it does
 * nothing. Stopping, switching off and the temporary mute reset it to Max, so the next request
 * starts the music again. Turning the switches back on restores only the switches, not the track.
 */
#include "SoundTestScene.h"

#include "data/PlayerDataManager.h"

#include <map>

namespace {

using Music = SoundScene;

TEST_F(Music, EachTypePicksItsTrack) {
    struct Case {
        E_BGMType type;
        const char* track;
    };
    const Case cases[] = {
        {E_BGMType::MainMenuBGM, "LobbyMusic"},
        {E_BGMType::InGameResultBGM, "InGame_MissionSuccess"},
        {E_BGMType::InGameScreamBGM, "LobbyMusic"},
        {static_cast<E_BGMType>(12), "LobbyMusic"},
    };
    for (const auto& c : cases) {
        // Resets the remembered type, so each case starts from no music and none is taken for a
        // repeat.
        sound->SetStopCurrentBackGroundSound();
        sound->SetPlayBackGround(c.type);
        EXPECT_EQ(LastMusic(), c.track) << static_cast<int>(c.type);
        // The type is remembered as asked, even where the track falls back to the lobby music, as
        // for the value 12.
        EXPECT_EQ(sound->MemCurrentType, c.type);
        EXPECT_TRUE(music->IsPlaying()) << static_cast<int>(c.type);
        EXPECT_TRUE(music->Loop());
        EXPECT_FLOAT_EQ(music->Volume(), 1.f);
    }
    // Max reads as "no music": asked for while another track plays, it gives the menu music.
    sound->SetStopCurrentBackGroundSound();
    // With the result music running, Max differs from the remembered type and falls through to the
    // menu track. After a stop the remembered type is Max itself, so the same request is a repeat
    // and nothing plays.
    sound->SetPlayBackGround(E_BGMType::InGameResultBGM);
    sound->SetPlayBackGround(E_BGMType::Max);
    EXPECT_EQ(LastMusic(), "LobbyMusic");
    sound->SetStopCurrentBackGroundSound();
    sound->SetPlayBackGround(E_BGMType::Max);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Music, TheInGamePickReachesAllThreeTracks) {
    for (auto type : {E_BGMType::InGameBGM, E_BGMType::InGameBonusBGM}) {
        std::map<std::string, int> heard;
        for (int i = 0; i < 90; ++i) {
            // Without this stop the second request of the same type would be a repeat, and no new
            // pick would be made.
            sound->SetStopCurrentBackGroundSound();
            sound->SetPlayBackGround(type);
            ++heard[LastMusic()];
        }
        EXPECT_EQ(heard.size(), 3u);
        // Ninety picks give about 30 per track at even odds, so a floor of 10 allows for chance
        // but catches a track that is rarely picked.
        for (const char* track : {"InGame_BGM0", "InGame_BGM1", "InGame_BGM2"})
            EXPECT_GT(heard[track], 10) << track;
    }
}

TEST_F(Music, ARepeatIsANoOpUntilTheMusicStops) {
    sound->SetPlayBackGround(E_BGMType::MainMenuBGM);
    sound->SetPlayBackGround(E_BGMType::MainMenuBGM);
    EXPECT_EQ(Plays("LobbyMusic"), 1);
    sound->SetStopCurrentBackGroundSound();
    EXPECT_EQ(sound->MemCurrentType, E_BGMType::Max);
    EXPECT_FALSE(music->IsPlaying());
    sound->SetPlayBackGround(E_BGMType::MainMenuBGM);
    EXPECT_EQ(Plays("LobbyMusic"), 2);
    // A type outside the list is remembered as asked, so asking again does nothing.
    sound->SetPlayBackGround(E_BGMType::InGameScreamBGM);
    // The first request starts the lobby file a third time although it is already playing, because
    // types are compared and not tracks. This second one is the repeat.
    sound->SetPlayBackGround(E_BGMType::InGameScreamBGM);
    EXPECT_EQ(Plays("LobbyMusic"), 3);
    EXPECT_EQ(sound->MemCurrentType, E_BGMType::InGameScreamBGM);
}

TEST_F(Music, MusicOffIsANoOp) {
    sound->SetStopCurrentBackGroundSound();
    // The field is set directly, without the stop and mute that IsBGMusicOn brings, so only the
    // check inside the two play calls is tested.
    sound->isBGMusicOn = false;
    sound->SetPlayBackGround(E_BGMType::InGameBGM);
    sound->playSoundBackGround(SOUND_NAME::MainUIBGM0, true);
    EXPECT_EQ(LastMusic(), "");
    EXPECT_EQ(sound->MemCurrentType, E_BGMType::Max);
}

TEST_F(Music, SwitchingMusicOffStopsItAndOnOnlyUnmutes) {
    sound->SetPlayBackGround(E_BGMType::MainMenuBGM);
    std::vector<std::pair<bool, bool>> raised;
    // Collects the pairs the event carries, music switch first and effects switch second.
    struct Listener : pf::Component {
        std::vector<std::pair<bool, bool>>* out = nullptr;
        void On(bool m, bool e) { out->emplace_back(m, e); }
    };
    auto& listener = engine.CreateObject("listener").Add<Listener>();
    listener.out = &raised;
    NewSoundManager::EventRecheckAllSound += pf::Event<bool, bool>::Handler::Bind(&listener, &Listener::On);
    sound->IsBGMusicOn(false);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(music->Mute());
    EXPECT_EQ(sound->MemCurrentType, E_BGMType::Max);
    sound->IsBGMusicOn(true);
    EXPECT_FALSE(music->Mute());
    EXPECT_FALSE(music->IsPlaying()); // back at the next request
    sound->SetPlayBackGround(E_BGMType::MainMenuBGM);
    EXPECT_TRUE(music->IsPlaying());
    // One event per switch call, with the effects value unchanged. The play request in between
    // raises none.
    EXPECT_EQ(raised, (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}}));
}

TEST_F(Music, TheAdvertMuteAndItsRecovery) {
    RunTo(1.0);
    sound->SetPlayBackGround(E_BGMType::InGameBGM);
    sound->turnOffSoundTemporary();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(sound->MemCurrentType, E_BGMType::Max);
    // Dropped by the switch before it can set a guard time, which is why the same whistle is heard
    // right after the recovery with the clock still at 1.0.
    sound->ShotSoundSFX(SOUND_NAME::Whistle);
    EXPECT_EQ(Plays("whistle"), 0);
    sound->recoverSoundState();
    EXPECT_TRUE(sound->isSFXOn);
    EXPECT_TRUE(sound->isBGMusicOn);
    sound->ShotSoundSFX(SOUND_NAME::Whistle);
    EXPECT_EQ(Plays("whistle"), 1);
    // Recovery gives back the switches but not the track; a new request is needed, and the type
    // reset to Max lets it through.
    EXPECT_FALSE(music->IsPlaying());
    sound->SetPlayBackGround(E_BGMType::InGameBGM);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Music, TwoMutesAndOneRecoveryBringTheSoundBack) {
    sound->turnOffSoundTemporary();
    // The second mute finds both switches already off. It must not save that state over the first
    // one, or the single recovery would leave the sound off.
    sound->turnOffSoundTemporary();
    sound->recoverSoundState();
    EXPECT_TRUE(sound->isSFXOn);
    EXPECT_TRUE(sound->isBGMusicOn);
    EXPECT_FALSE(music->Mute());
}

TEST_F(Music, ARecoveryWithoutAMuteKeepsThePlayersSwitches) {
    sound->IsSFXOn(false);
    sound->IsBGMusicOn(false);
    // No mute came before, so there is nothing to restore, and the recovery must not turn on what
    // the player turned off.
    sound->recoverSoundState();
    EXPECT_FALSE(sound->isSFXOn);
    EXPECT_FALSE(sound->isBGMusicOn);
    // And a mute keeps what the player chose for the recovery.
    sound->turnOffSoundTemporary();
    sound->recoverSoundState();
    EXPECT_FALSE(sound->isSFXOn);
    EXPECT_FALSE(sound->isBGMusicOn);
}

TEST_F(Music, ResumeAfterPause) {
    sound->SetPlayBackGround(E_BGMType::InGameBGM);
    sound->ResumeBgm(1); // the pause panel: a fresh in-game pick
    EXPECT_EQ(sound->MemCurrentType, E_BGMType::InGameBGM);
    // A match at position 0 means the name starts with InGame_BGM; which of the three tracks was
    // picked is random.
    EXPECT_EQ(LastMusic().rfind("InGame_BGM", 0), 0u);
    // Muted by hand to show that the menu branch of ResumeBgm clears the mute itself.
    music->SetMute(true);
    sound->ResumeBgm(3); // any other index: unmuted menu music
    EXPECT_FALSE(music->Mute());
    EXPECT_EQ(sound->MemCurrentType, E_BGMType::MainMenuBGM);
    EXPECT_EQ(LastMusic(), "LobbyMusic");
}

TEST_F(Music, AMissingClipLeavesTheSourceEmpty) {
    // With a root folder that does not exist the clip cannot be loaded. The request must then
    // leave the source without a clip and stopped.
    audio.SetAssetRoot("/nonexistent");
    sound->SetPlayBackGround(E_BGMType::MainMenuBGM);
    EXPECT_EQ(music->Clip(), nullptr);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(Music, WithoutAMusicSourceNothingBreaks) {
    // Each call below has to cope with a null source; the test passes if none of them crashes and
    // no music is recorded.
    sound->MemAudioSource = nullptr;
    sound->SetPlayBackGround(E_BGMType::MainMenuBGM);
    sound->SetStopCurrentBackGroundSound();
    sound->IsBGMusicOn(false);
    sound->ResumeBgm(0);
    EXPECT_EQ(LastMusic(), "");
}

} // namespace

namespace {

TEST_F(SoundScene, InitTakesTheSwitchesOfTheOptionRecord) {
    // The record is added after the scene's own set-up, so init is called again to read it.
    auto& data = engine.CreateObject("PlayerDataManager").Add<PlayerDataManager>();
    data.m_PlayerOptionData.ISBGM = true;
    data.m_PlayerOptionData.ISEffectSound = false;
    sound->init();
    EXPECT_TRUE(sound->isBGMusicOn);
    EXPECT_FALSE(sound->isSFXOn);
    // The backup follows the record together with the live switch, so the two agree from the
    // start.
    EXPECT_FALSE(sound->_backUpStateSFX);
    EXPECT_EQ(LastMusic(), "LobbyMusic"); // the menu music is asked for at once
    EXPECT_EQ(sound->MemCurrentType, E_BGMType::MainMenuBGM);

    // Removes the menu music of the first init, so the empty result below can only come from the
    // second one.
    sound->SetStopCurrentBackGroundSound();
    rec.ClearRecords();
    data.m_PlayerOptionData.ISBGM = false;
    sound->init();
    EXPECT_FALSE(sound->isBGMusicOn);
    EXPECT_EQ(LastMusic(), "");
}

} // namespace
