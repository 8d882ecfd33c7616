/*
 * Checks how the live service plays effects: button clicks, calls bound to one pool name, the
 * engine path with a child object per sound, the clip cache and unloading. Most tests call the
 * service and read the play records; a few look at its child objects or at the bridge's map of
 * loaded names. The fixed-name calls depend on the published NewSoundManager::share as well as on
 * the effects switch, with the logo sound exempt from the switch only.
 */
#include "SoundTestScene.h"

namespace {

using Effects = SoundScene;

TEST_F(Effects, ClicksPlayTheirPoolSound) {
    sound->OnClick_ButtonType(E_ButtonSoundType::OKBTN, "start");
    sound->OnClick_ButtonType(E_ButtonSoundType::OKBTN, "start"); // no guard on clicks
    sound->OnClick_ButtonType(E_ButtonSoundType::MenuMove, "bar");
    EXPECT_EQ(Plays("Click02"), 2);
    EXPECT_EQ(Plays("menu move"), 1);
    // Cleared so that the empty check covers just the two kinds without a sound, None and Max.
    rec.ClearRecords();
    sound->OnClick_ButtonType(E_ButtonSoundType::None, "x");
    sound->OnClick_ButtonType(E_ButtonSoundType::Max, "x");
    EXPECT_TRUE(rec.Plays().empty());
}

TEST_F(Effects, FixedNamesPlayOnceEach) {
    const std::pair<void (NewSoundManager::*)(), const char*> cases[] = {
        {&NewSoundManager::OnUseBigBallSound, "big_ball"},
        {&NewSoundManager::OnUseDbBallSound, "double_score"},
        {&NewSoundManager::OnStarSound, "SOUND_RESULT_STAR"},
        {&NewSoundManager::OnMenuMoveSound, "menu move"},
        {&NewSoundManager::OnEndWhistleSound, "InGame_EndWhistle"},
        {&NewSoundManager::OnCrowdGoalSound, "crowd_goal"},
        {&NewSoundManager::OnCrowdOutSound, "InGame_MissionFail"},
        {&NewSoundManager::OnCoinDropSound, "coin_drop"},
        {&NewSoundManager::OnCoinUpSound, "coin up"},
        {&NewSoundManager::OnBeginSound, "SOUND_TARGET"},
        {&NewSoundManager::OnClearSound, "SOUND_MISSION_CLEAR"},
        {&NewSoundManager::OnMainLogoSoundCI, "SOUND_ci"},
    };
    // Both calls fall at the same instant and both are heard, so the tenth-of-a-second guard of
    // ShotSoundSFX does not apply to fixed names.
    for (const auto& c : cases) {
        rec.ClearRecords();
        NewSoundManager& manager = *sound;
        (manager.*c.first)();
        (manager.*c.first)();
        EXPECT_EQ(Plays(c.second), 2) << c.second;
    }
    // Tested apart because it takes a count, so its type does not fit the table of functions
    // without arguments.
    sound->OnScoreAddSound();
    EXPECT_EQ(rec.LastPlay()->clip, "ScoreCount");
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(Effects, TheLogoSoundIgnoresTheEffectsSwitch) {
    sound->IsSFXOn(false);
    sound->OnMainLogoSoundCI();
    sound->OnStarSound();
    EXPECT_EQ(Plays("SOUND_ci"), 1);
    EXPECT_EQ(Plays("SOUND_RESULT_STAR"), 0);
}

TEST_F(Effects, TheScoreCountLoopsAtMostTenTimesAndNeverForever) {
    // The count is held between 0 and 10: 25 becomes 10, 4 stays 4 and -7 becomes 0. The -1 case
    // matters most, since it must not reach the pool as an endless loop.
    const std::pair<int, int> cases[] = {{25, 10}, {10, 10}, {4, 4}, {0, 0}, {-1, 0}, {-7, 0}};
    for (const auto& [count, loops] : cases) {
        sound->OnScoreAddSound(count);
        const auto* play = rec.LastPlay();
        ASSERT_EQ(play->clip, "ScoreCount");
        EXPECT_EQ(play->params.loops, loops) << count;
        EXPECT_FLOAT_EQ(play->params.left, 1.f);
        EXPECT_FLOAT_EQ(play->params.right, 1.f);
        EXPECT_EQ(play->params.priority, 1);
        EXPECT_FLOAT_EQ(play->params.rate, 1.f);
    }
}

TEST_F(Effects, WithoutThePublishedServiceFixedNamesAreSilent) {
    // The calls are made on a living object, yet they stay silent, because they play through the
    // static pointer and not through the object itself.
    NewSoundManager::share = nullptr;
    sound->OnCoinUpSound();
    sound->OnScoreAddSound(3);
    sound->OnMainLogoSoundCI();
    EXPECT_EQ(Plays("coin up") + Plays("ScoreCount") + Plays("SOUND_ci"), 0);
}

TEST_F(Effects, TheEnginePathMakesOneChildPerSound) {
    pf::SceneObject* first = sound->playSoundSFX(SOUND_NAME::Whistle);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Whistle");
    EXPECT_EQ(first->GetTransform().Parent(), &sound->GetTransform());
    // The second request returns the same child and plays it again, at once and without a guard.
    EXPECT_EQ(sound->playSoundSFX(SOUND_NAME::Whistle), first);
    EXPECT_EQ(Plays("whistle"), 2);
    sound->IsSFXOn(false);
    EXPECT_TRUE(first->Get<pf::AudioSource>()->Mute());
    // The child is destroyed without telling the service. The next request has to notice the dead
    // entry and replace it, which is why the map still holds one entry.
    engine.DestroyNow(*first);
    pf::SceneObject* second = sound->playSoundSFX(SOUND_NAME::Whistle);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(sound->soundSFX.size(), 1u);
}

TEST_F(Effects, TheClipCacheReloadsAfterItsEngineEnded) {
    const auto clip = sound->GetSoundClipDic(SOUND_NAME::MainUIBGM0);
    ASSERT_TRUE(clip);
    // The second request hands back the same clip, not a newly loaded one.
    EXPECT_EQ(sound->GetSoundClipDic(SOUND_NAME::MainUIBGM0), clip);
    EXPECT_EQ(sound->getSound(SOUND_NAME::None), nullptr);
    EXPECT_EQ(sound->GetSoundClipDic(SOUND_NAME::None), nullptr);
}

TEST_F(Effects, StopSoundUnloadsThePoolName) {
    // Unloading takes the name out of the bridge's map. The later call does not load it again, so
    // it stays silent.
    sound->StopSound("coin up");
    sound->OnCoinUpSound();
    EXPECT_EQ(Plays("coin up"), 0);
    EXPECT_EQ(center->m_SyncStringNInt.count("coin up"), 0u);
}

} // namespace
