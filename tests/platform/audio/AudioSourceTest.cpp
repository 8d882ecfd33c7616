/*
 * Checks how an audio source turns its clip, volume, mute, loop and pause settings into voices on
 * a device that records instead of sounding. The fixture writes small files to a temp folder,
 * loads them by path without extension and gives the device a clock that reads `now`. Tests start
 * a sound, move `now` by hand and ask what is still playing, so none has to wait. The results come
 * from the source itself and from the device's play records and gains. The last test builds its
 * own device, because clip and source must outlive it there.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioAssets.h"
#include "platform/audio/NullAudioDevice.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct SourceFixture : ::testing::Test {
    audiotest::TempDir dir;
    pf::NullAudioDevice device;
    double now = 0;
    // Declared after the device it refers to, so it is destroyed first.
    std::unique_ptr<pf::AudioAssets> assets;

    void SetUp() override {
        // The clock captures the fixture and reads `now` at each call, so assigning to `now` is
        // all it takes to move time.
        device.SetClock([this] { return now; });
        // 22050 frames at the default rate of 22050 last one second; the 2205 frames of Pop last a
        // tenth.
        dir.Write("Sound/BGM/Song.wav", audiotest::MakeWav(22050));
        dir.Write("Sound/BGM/Other.ogg", {'O', 'g', 'g', 'S'});
        dir.Write("Sound/ShotSound/Pop.wav", audiotest::MakeWav(2205));
        assets = std::make_unique<pf::AudioAssets>(device, dir.path);
    }
};

TEST_F(SourceFixture, ClipsAreFoundByResourcePath) {
    const auto song = assets->LoadClip("Sound/BGM/Song");
    ASSERT_TRUE(song);
    EXPECT_EQ(song->Name(), "Song");
    EXPECT_FLOAT_EQ(song->Length(), 1.f);
    EXPECT_TRUE(assets->LoadClip("Sound/BGM/Other")); // the other extension
    EXPECT_EQ(assets->LoadClip("Sound/BGM/Missing"), nullptr);
}

TEST_F(SourceFixture, PathsOutsideTheRootAreRefused) {
    audiotest::LogCapture log;
    // Two climbing paths, an absolute one and an empty one: each gives null and one warning, hence
    // the count of 4.
    for (const char* path : {"../Song", "Sound/../../x", "/etc/passwd", ""}) {
        EXPECT_EQ(assets->LoadClip(path), nullptr) << path;
    }
    EXPECT_EQ(log.Count(pf::LogLevel::Warning), 4);
}

TEST_F(SourceFixture, TheMusicSourceLoopsUntilStopped) {
    pf::AudioSource music;
    music.SetClip(assets->LoadClip("Sound/BGM/Song"));
    music.SetLoop(true);
    music.Play();
    // Sixty times the clip's length, so only looping can explain that it still plays. The -1 below
    // means loop without end.
    now = 60;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(device.LastPlay()->params.loops, -1);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SourceFixture, MuteSilencesWithoutStoppingAndVolumeAppliesAtOnce) {
    pf::AudioSource music;
    music.SetClip(assets->LoadClip("Sound/BGM/Song"));
    music.SetLoop(true);
    music.SetVolume(0.5f);
    music.Play();
    // Kept because gains are asked for by voice. The same voice goes through mute and unmute,
    // which shows that neither restarts the sound.
    const auto voice = device.LastPlay()->voice;
    EXPECT_FLOAT_EQ(device.LastPlay()->params.left, 0.5f);
    music.SetMute(true);
    EXPECT_EQ(device.Gain(voice), std::make_pair(0.f, 0.f));
    EXPECT_TRUE(music.IsPlaying());
    music.SetVolume(0.8f); // while muted: remembered, still silent
    EXPECT_EQ(device.Gain(voice), std::make_pair(0.f, 0.f));
    music.SetMute(false);
    EXPECT_EQ(device.Gain(voice), std::make_pair(0.8f, 0.8f));
    // Volumes above the range are clamped to 1.
    music.SetVolume(3.f);
    EXPECT_FLOAT_EQ(music.Volume(), 1.f);
}

TEST_F(SourceFixture, PlayRestartsAndANewClipStopsTheOldOne) {
    pf::AudioSource music;
    music.SetClip(assets->LoadClip("Sound/BGM/Song"));
    music.Play();
    const auto first = device.LastPlay()->voice;
    music.Play();
    EXPECT_FALSE(device.IsPlaying(first));
    const auto second = device.LastPlay()->voice;
    // A new clip ends the old voice but does not start by itself; that takes another Play.
    music.SetClip(assets->LoadClip("Sound/BGM/Other"));
    EXPECT_FALSE(device.IsPlaying(second));
    EXPECT_FALSE(music.IsPlaying());
    music.SetClip(nullptr);
    music.Play(); // no clip: nothing
    // Song was started twice, and the Play with no clip added no record.
    EXPECT_EQ(device.PlayCount("Song"), 2);
}

TEST_F(SourceFixture, OneShotsLayerAndFollowTheSourceVolume) {
    pf::AudioSource source;
    source.SetVolume(0.5f);
    const auto pop = assets->LoadClip("Sound/ShotSound/Pop");
    source.PlayOneShot(pop, 0.5f);
    source.PlayOneShot(pop);
    const auto plays = device.PlaysOf("Pop");
    ASSERT_EQ(plays.size(), 2u);
    // A one-shot's gain is the source volume times its own scale: 0.5 * 0.5 = 0.25, and 0.5 * 1
    // for the second, which uses the default.
    EXPECT_FLOAT_EQ(plays[0].params.left, 0.25f);
    EXPECT_FLOAT_EQ(plays[1].params.left, 0.5f);
    source.SetMute(true);
    EXPECT_EQ(device.Gain(plays[0].voice), std::make_pair(0.f, 0.f));
    source.Stop();
    // `now` has stayed at 0, so the short clip cannot have run out; it is Stop that ends the
    // one-shots too.
    EXPECT_FALSE(device.IsPlaying(plays[1].voice));
}

TEST_F(SourceFixture, ADestroyedSourceStopsItsSound) {
    pf::VoiceId voice = 0;
    {
        // The loop keeps the voice from ending on its own, so the destructor must be what stops
        // it. The id is copied out because the source is gone by the time of the check.
        pf::AudioSource music;
        music.SetClip(assets->LoadClip("Sound/BGM/Song"));
        music.SetLoop(true);
        music.Play();
        voice = device.LastPlay()->voice;
    }
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(SourceFixture, PauseHoldsTheClip) {
    pf::AudioSource music;
    music.SetClip(assets->LoadClip("Sound/BGM/Song"));
    music.Play();
    now = 0.5;
    music.Pause();
    EXPECT_TRUE(music.IsPaused());
    EXPECT_FALSE(music.IsPlaying());
    // Half a second had played before the pause, so half a second is left after it: the clip ends
    // at 10.5, and at 10.6 it is over.
    now = 10;
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
    now = 10.6;
    EXPECT_FALSE(music.IsPlaying());
}

} // namespace

TEST(AudioClip, OutlivingItsDeviceIsHarmless) {
    audiotest::TempDir dir;
    dir.Write("Sound/BGM/Song.wav", audiotest::MakeWav(100));
    pf::AudioClipPtr kept; // as a static cache would hold it past the engine
    auto source = std::make_unique<pf::AudioSource>();
    {
        // When this scope closes, the assets go first and then the device, while `kept` and
        // `source` still hold the clip and a voice that was started on it.
        pf::NullAudioDevice device;
        pf::AudioAssets assets(device, dir.path);
        kept = assets.LoadClip("Sound/BGM/Song");
        source->SetClip(kept);
        source->Play();
    }
    // The clip has lost its link to the device, which is how the Play below can do nothing instead
    // of reaching a destroyed object.
    EXPECT_EQ(kept->Device(), nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // Both destructors run with no device left, which is part of what the test checks.
    source.reset();
    kept.reset();
}
