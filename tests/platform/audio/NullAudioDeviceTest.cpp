/*
 * Checks the device the other audio tests rely on: it plays nothing, but works out from a clock
 * and the clip's length whether a voice would still be sounding. The fixture loads a half-second
 * clip and lets each test set the time through `now`. Plays and gain changes are then read back
 * from the records. The last two tests use devices of their own, for files that fail to load and
 * for a device told to keep no records.
 */
#include "platform/audio/NullAudioDevice.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct NullDeviceFixture : ::testing::Test {
    audiotest::TempDir dir;
    pf::NullAudioDevice device;
    double now = 0;
    pf::ClipId clip = 0; // half a second

    void SetUp() override {
        device.SetClock([this] { return now; });
        clip = device.LoadClip(dir.Write("Half.wav", audiotest::MakeWav(11025)));
        // Zero is the id of a clip that failed to load; without this check the tests would go on
        // with no clip.
        ASSERT_NE(clip, 0u);
    }
};

TEST_F(NullDeviceFixture, RecordsWhatPlayedWhenAndHowLoud) {
    now = 1.25;
    pf::VoiceParams p;
    p.left = 0.5f;
    p.right = 0.25f;
    p.priority = 3;
    const pf::VoiceId v = device.Play(clip, p);
    now = 2.0;
    device.Play(clip, {});
    ASSERT_EQ(device.PlayCount("Half"), 2);
    const auto plays = device.PlaysOf("Half");
    EXPECT_DOUBLE_EQ(plays[0].time, 1.25);
    EXPECT_EQ(plays[0].voice, v);
    EXPECT_FLOAT_EQ(plays[0].params.left, 0.5f);
    EXPECT_FLOAT_EQ(plays[0].params.right, 0.25f);
    EXPECT_EQ(plays[0].params.priority, 3);
    EXPECT_DOUBLE_EQ(device.LastPlay()->time, 2.0);
    EXPECT_EQ(device.PlayCount("Other"), 0);
}

TEST_F(NullDeviceFixture, AVoiceLastsItsClipTimesItsLoops) {
    pf::VoiceParams once, thrice, forever;
    // `loops` counts the repeats after the first pass, so 2 means three passes: 3 * 0.5 = 1.5
    // seconds.
    thrice.loops = 2;
    forever.loops = -1;
    const auto a = device.Play(clip, once);
    const auto b = device.Play(clip, thrice);
    const auto c = device.Play(clip, forever);
    now = 0.49;
    EXPECT_TRUE(device.IsPlaying(a));
    // The end is exclusive: at exactly 0.5 the half-second clip is already over.
    now = 0.5;
    EXPECT_FALSE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));
    now = 1.5;
    EXPECT_FALSE(device.IsPlaying(b));
    now = 1000;
    EXPECT_TRUE(device.IsPlaying(c));
    device.Stop(c);
    EXPECT_EQ(device.State(c), pf::VoiceState::Stopped);
}

TEST_F(NullDeviceFixture, PausedTimeDoesNotCount) {
    const auto v = device.Play(clip, {});
    now = 0.2;
    device.Pause(v);
    now = 5.0;
    EXPECT_EQ(device.State(v), pf::VoiceState::Paused);
    device.Resume(v);
    // 0.2 seconds were played before the pause, so 0.3 remain and the voice ends at 5.3. The
    // checks sit just to either side, clear of rounding.
    now = 5.29;
    EXPECT_TRUE(device.IsPlaying(v));
    now = 5.31;
    EXPECT_FALSE(device.IsPlaying(v));
}

TEST_F(NullDeviceFixture, FreeingAClipStopsItsVoices) {
    const auto v = device.Play(clip, {});
    device.FreeClip(clip);
    // `now` has not moved, so the voice was ended by freeing its clip. Playing the freed id
    // afterwards gives voice 0, meaning no voice.
    EXPECT_FALSE(device.IsPlaying(v));
    EXPECT_EQ(device.Play(clip, {}), 0u);
}

TEST_F(NullDeviceFixture, GainChangesAreKeptAndRecorded) {
    const auto v = device.Play(clip, {});
    device.SetGain(v, 0.f, 0.f);
    EXPECT_EQ(device.Gain(v), std::make_pair(0.f, 0.f));
    // The change is also added at the end of the records, after the play.
    EXPECT_EQ(device.Records().back().kind, pf::AudioRecord::Kind::Gain);
}

TEST(NullAudioDevice, MissingOrBrokenFilesAreRefusedWithAWarning) {
    audiotest::TempDir dir;
    audiotest::LogCapture log;
    pf::NullAudioDevice device;
    EXPECT_EQ(device.LoadClip(dir.path / "nope.wav"), 0u);
    // Starts like a WAV file but breaks off inside the header, so a check of the first four bytes
    // alone would let it through.
    EXPECT_EQ(device.LoadClip(dir.Write("bad.wav", {'R', 'I', 'F', 'F', 1, 2, 3})), 0u);
    EXPECT_EQ(log.Count(pf::LogLevel::Warning), 2);
    EXPECT_TRUE(device.Plays().empty());
}

TEST(NullAudioDevice, ASilentStandInKeepsNoRecords) {
    audiotest::TempDir dir;
    // False turns the recording off, so a long run that plays many sounds does not pile up
    // records.
    pf::NullAudioDevice device(false);
    const auto clip = device.LoadClip(dir.Write("a.wav", audiotest::MakeWav(10)));
    for (int i = 0; i < 10000; ++i)
        device.Play(clip, {});
    EXPECT_TRUE(device.Records().empty());
}

} // namespace
