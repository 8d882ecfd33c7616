/*
 * Checks the audio module as the engine sets it up: it loads shipped clips, stamps plays with
 * engine time and publishes its device through the current activity. Sources are added as
 * components here, so switching their object off reaches them. The last test swaps the asset root
 * and the device and expects the activity to follow.
 */
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

TEST(AudioSystem, RecordsOnTheEngineClockFromTheShippedAssets) {
    pf::Engine engine;
    auto& audio = engine.Module<pf::AudioSystem>();
    ASSERT_NE(audio.Recorder(), nullptr);
    EXPECT_EQ(pf::CurrentActivity(), &audio.Activity());
    EXPECT_EQ(pf::CurrentActivity()->audio, &audio.Device());

    auto& source = engine.CreateObject("music").Add<pf::AudioSource>();
    source.SetClip(audio.LoadClip("Sound/BGM/LobbyMusic"));
    ASSERT_TRUE(source.Clip());
    EXPECT_EQ(source.Clip()->Name(), "LobbyMusic");
    engine.RunFrames(10, 0.1f);
    source.Play();
    // Ten frames of 0.1 make one second; the tolerance covers the rounding of the added steps.
    EXPECT_NEAR(audio.Recorder()->LastPlay()->time, 1.0, 1e-5);
}

TEST(AudioSystem, SwitchingTheObjectOffStopsItsSource) {
    pf::Engine engine;
    auto& audio = engine.Module<pf::AudioSystem>();
    auto& object = engine.CreateObject("music");
    auto& source = object.Add<pf::AudioSource>();
    source.SetClip(audio.LoadClip("Sound/BGM/LobbyMusic"));
    // Looping rules out that the clip simply ended before the check.
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSystem, AnotherAssetRootAndAnotherDevice) {
    pf::Engine engine;
    auto& audio = engine.Module<pf::AudioSystem>();
    audio.SetAssetRoot("/nonexistent-root");
    EXPECT_EQ(audio.LoadClip("Sound/BGM/LobbyMusic"), nullptr);
    audio.SetDevice(std::make_unique<pf::NullAudioDevice>(false));
    EXPECT_EQ(pf::CurrentActivity()->audio, &audio.Device());
    // Changing the device must not reset the asset root set earlier.
    EXPECT_EQ(pf::CurrentActivity()->assetRoot, "/nonexistent-root");
}
