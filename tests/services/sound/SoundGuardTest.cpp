/*
 * Tests the guard that drops a repeat of the same effect within a tenth of a second, and the calls
 * that pass through it: single effects, collision sounds and the crowd. The guard keeps one start
 * time per table row in the static m_AudioClipStartTime, written when a sound plays and reset by
 * init. RunTo moves the engine clock, so each test sets the gap between calls exactly. Random
 * picks are repeated often enough for each possible sound to turn up.
 */
#include "SoundTestScene.h"

namespace {

using Guard = SoundScene;

TEST_F(Guard, TheSameSoundWithinATenthOfASecondIsDropped) {
    RunTo(1.0);
    sound->ShotSoundSFX(SOUND_NAME::Shoot);
    // Only 0.05 s after the first play, so this one is dropped; at 1.12 the gap is 0.12 s and the
    // sound is heard again.
    RunTo(1.05);
    sound->ShotSoundSFX(SOUND_NAME::Shoot);
    EXPECT_EQ(Plays("Kick_Sound"), 1);
    RunTo(1.12);
    sound->ShotSoundSFX(SOUND_NAME::Shoot);
    EXPECT_EQ(Plays("Kick_Sound"), 2);
    const auto plays = rec.PlaysOf("Kick_Sound");
    EXPECT_NEAR(plays[0].time, 1.0, 1e-4);
    EXPECT_NEAR(plays[1].time, 1.12, 1e-4);
}

TEST_F(Guard, ADroppedCallDoesNotMoveTheGuard) {
    RunTo(1.0);
    sound->ShotSoundSFX(SOUND_NAME::Whistle);
    // If this dropped call moved the guard time to 1.08, the call at 1.11 would be 0.03 s later
    // and dropped too. Measured from 1.0 the gap is 0.11 s, so it plays.
    RunTo(1.08);
    sound->ShotSoundSFX(SOUND_NAME::Whistle); // dropped
    RunTo(1.11);
    sound->ShotSoundSFX(SOUND_NAME::Whistle); // 0.11 s after the last one started
    EXPECT_EQ(Plays("whistle"), 2);
    EXPECT_FLOAT_EQ(NewSoundManager::m_AudioClipStartTime[SOUND_NAME::Whistle], engine.Clock().Time());
}

TEST_F(Guard, OtherSoundsAreNotBlockedEvenWhenTheyShareAFile) {
    RunTo(1.0);
    sound->ShotSoundSFX(SOUND_NAME::Shoot);
    sound->ShotSoundSFX(SOUND_NAME::Whistle);
    // Three rows, one pooled sound: the guard is per row.
    sound->ShotSoundSFX(SOUND_NAME::Ball_Hit_Net);
    sound->ShotSoundSFX(SOUND_NAME::InGame_NetHit0);
    sound->ShotSoundSFX(SOUND_NAME::InGame_NetHit1);
    EXPECT_EQ(Plays("Kick_Sound"), 1);
    EXPECT_EQ(Plays("whistle"), 1);
    EXPECT_EQ(Plays("InGame_NetHit02"), 3);
}

TEST_F(Guard, EffectsOffTouchNothing) {
    RunTo(1.0);
    sound->IsSFXOn(false);
    // A copy of the whole map, compared after the calls, shows that a silenced effect leaves no
    // start time behind.
    const auto before = NewSoundManager::m_AudioClipStartTime;
    rec.ClearRecords();
    sound->ShotSoundSFX(SOUND_NAME::Shoot);
    sound->OnClick_ButtonType(E_ButtonSoundType::OKBTN, "start");
    sound->OnScoreAddSound(3);
    sound->OnCoinUpSound();
    sound->PlayCollisionSound("Wall");
    sound->PlayRandomInGameScrim();
    EXPECT_TRUE(rec.Plays().empty());
    EXPECT_EQ(NewSoundManager::m_AudioClipStartTime, before);
    sound->IsSFXOn(true);
    sound->ShotSoundSFX(SOUND_NAME::Shoot); // at once: nothing was held back
    EXPECT_EQ(Plays("Kick_Sound"), 1);
}

TEST_F(Guard, EffectsAreHeardOutsideTheMatchAndTheWarmUpIsNot) {
    // The set-up sound only primes the pool: silent, and it sets the guard time.
    RunTo(0.5);
    sound->init();
    ASSERT_EQ(Plays("Kick_Sound"), 1);
    EXPECT_FLOAT_EQ(rec.LastPlay()->params.left, 0.f);
    // Same row and same instant as the warm-up, so the guard drops it and the count stays at 1.
    sound->ShotSoundSFX(SOUND_NAME::Shoot);
    EXPECT_EQ(Plays("Kick_Sound"), 1);
    // A screen's effect (the daily gift's bonus sound) is heard.
    sound->ShotSoundSFX(SOUND_NAME::DayBonus);
    ASSERT_EQ(Plays("bonus"), 1);
    EXPECT_FLOAT_EQ(rec.LastPlay()->params.left, 1.f);
    EXPECT_FLOAT_EQ(rec.LastPlay()->params.right, 1.f);
}

TEST_F(Guard, NamesWithoutAPooledSoundLogAndPlayNothing) {
    RunTo(1.0);
    rec.ClearRecords();
    // None and 77 have no row, while the three music rows exist but have an empty pool name. Each
    // of the five logs one warning.
    for (auto name : {SOUND_NAME::None, SOUND_NAME::MainUIBGM0, SOUND_NAME::InGameBGM2,
                      SOUND_NAME::InGame_MissionSuccess, static_cast<SOUND_NAME>(77)})
        sound->ShotSoundSFX(name);
    EXPECT_TRUE(rec.Plays().empty());
    EXPECT_EQ(Warnings(), 5);
    EXPECT_EQ(NewSoundManager::m_AudioClipStartTime.count(SOUND_NAME::None), 0u);
    EXPECT_FLOAT_EQ(NewSoundManager::m_AudioClipStartTime[SOUND_NAME::MainUIBGM0], 0.f);
}

TEST_F(Guard, InitResetsEveryGuardTime) {
    RunTo(1.0);
    sound->ShotSoundSFX(SOUND_NAME::Whistle);
    sound->init();
    EXPECT_EQ(NewSoundManager::m_AudioClipStartTime.size(), 54u);
    EXPECT_FLOAT_EQ(NewSoundManager::m_AudioClipStartTime[SOUND_NAME::Whistle], 0.f);
    // No time has passed since the first whistle. It plays again only because init put the guard
    // time back to 0, a full second before the clock.
    sound->ShotSoundSFX(SOUND_NAME::Whistle);
    EXPECT_EQ(Plays("whistle"), 2);
}

TEST_F(Guard, CollisionSoundsFollowTheTagAndTheGuard) {
    RunTo(1.0);
    sound->PlayCollisionSound("");
    sound->PlayCollisionSound("Player");
    // The records were not cleared, so the silent warm-up kick from set-up may still be the last
    // entry.
    EXPECT_TRUE(rec.Plays().empty() || rec.LastPlay()->clip == "Kick_Sound");
    sound->PlayCollisionSound("Wall");
    sound->PlayCollisionSound("Wall"); // same row, same instant
    EXPECT_EQ(Plays("goalkeeper_catch"), 1);
    sound->PlayCollisionSound("Net");
    EXPECT_EQ(Plays("InGame_NetHit02"), 1);
    std::set<std::string> grounds, fences;
    for (int i = 0; i < 60; ++i) {
        // Steps of 0.2 s stay clear of the guard. With shorter steps a repeated random pick could
        // be dropped, and the positions read below would be wrong.
        RunTo(1.2 + 0.2 * i);
        sound->PlayCollisionSound("ground");
        sound->PlayCollisionSound("Pence");
        // Each pass adds exactly two plays, ground first and fence second, so the ground sound is
        // the last but one.
        grounds.insert(rec.Plays()[rec.Plays().size() - 2].clip);
        fences.insert(rec.LastPlay()->clip);
    }
    EXPECT_EQ(grounds, (std::set<std::string>{"Ground01", "Ground02", "Ground03"}));
    EXPECT_EQ(fences, (std::set<std::string>{"Pence00", "Pence01", "Pence02"}));
}

TEST_F(Guard, TheCrowdPicksAmongItsSixSounds) {
    std::set<std::string> heard;
    for (int i = 0; i < 80; ++i) {
        // Eighty passes at even odds leave only a few chances in a million of missing one of the
        // six sounds.
        RunTo(1.0 + 0.2 * i);
        sound->PlayRandomInGameScrim();
        heard.insert(rec.LastPlay()->clip);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"InGame_BuBuJella", "InGame_Scrim00", "InGame_Scrim01",
                                            "InGame_Scrim02", "InGame_Scrim03", "InGame_Scrim04"}));
}

TEST_F(Guard, TheRandomCrowdLoopRunsOnlyWhenSwitchedOn) {
    RunTo(10.0);
    EXPECT_EQ(rec.PlayCount("InGame_Scrim00") + rec.PlayCount("InGame_BuBuJella"), 0);
    rec.ClearRecords();
    sound->SetRandomScrimeShotPlay(true);
    RunTo(60.0);
    const auto plays = rec.Plays();
    // Fifty seconds with gaps of about 4 s at most give some twelve plays, so ten leaves a margin.
    ASSERT_GE(plays.size(), 10u);
    for (std::size_t i = 1; i < plays.size(); ++i) {
        // Gaps run from 0.4 to 4 s. The slack of 0.011 s is just over a 0.01 s frame, since a play
        // can only fall on a frame.
        EXPECT_GE(plays[i].time - plays[i - 1].time, 0.4 - 0.011);
        EXPECT_LE(plays[i].time - plays[i - 1].time, 4.0 + 0.011);
    }
}

} // namespace
