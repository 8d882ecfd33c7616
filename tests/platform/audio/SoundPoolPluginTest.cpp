/*
 * Runs the sound pool against a null device that records loads and plays, using small WAV files
 * written to a temporary folder. A sound goes through load, play by id and unload, and the tests
 * read the device's records to see what reached it. Fixture tests share a device, an activity and
 * a clock that moves only when a test assigns it, so nothing waits in real time. The remaining
 * tests pin the pool's behaviour without an activity and after its device has gone.
 */
#include "platform/audio/SoundPoolPlugin.h"
#include "platform/audio/NullAudioDevice.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The pool is a local of the test body, so it is destroyed before the device and activity held
// here.
struct PoolFixture : ::testing::Test {
    audiotest::TempDir dir;
    pf::NullAudioDevice device;
    pf::AppActivity activity;
    double now = 0;

    void SetUp() override {
        // The lambda reads the fixture's field at call time, so assigning now in a test moves the
        // device's clock at once.
        device.SetClock([this] { return now; });
        activity.audio = &device;
        activity.assetRoot = dir.path;
        // 22050 samples last one second in the helper's default format; the full-pool test counts
        // on that length.
        for (const char* name : {"Kick_Sound", "whistle", "a", "b", "c"})
            dir.Write(std::string("Sound/ShotSound/") + name + ".wav", audiotest::MakeWav(22050));
    }
};

TEST_F(PoolFixture, LoadsFromTheSoundFolderAndHandsOutIds) {
    pf::SoundPoolPlugin pool(5, &activity);
    const int kick = pool.LoadSound("ShotSound/Kick_Sound.wav");
    const int whistle = pool.LoadSound("ShotSound/whistle.wav");
    // Ids start at 1, which keeps 0 free as the result of a failed load.
    EXPECT_EQ(kick, 1);
    EXPECT_EQ(whistle, 2);
    const auto& r = device.Records();
    ASSERT_EQ(r.size(), 2u);
    // The path given to LoadSound is relative to the Sound folder under the asset root, while the
    // clip name drops folder and extension.
    EXPECT_EQ(r[0].file, dir.path / "Sound/ShotSound/Kick_Sound.wav");
    EXPECT_EQ(r[1].clip, "whistle");
    pool.PlaySound(whistle);
    EXPECT_EQ(device.LastPlay()->clip, "whistle");
}

TEST_F(PoolFixture, EachPlayCallPassesItsValues) {
    pf::SoundPoolPlugin pool(5, &activity);
    const int id = pool.LoadSound("ShotSound/Kick_Sound.wav");
    pool.PlaySound(id);
    // A single volume sets both sides: 0 here must arrive as left 0 and right 0, not as "use the
    // default" of 1.
    pool.PlaySound(id, 0.f);
    pool.PlaySound(id, 0.25f, 0.75f, 3, 10, 1.f);
    const auto plays = device.Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_FLOAT_EQ(plays[0].params.left, 1.f);
    EXPECT_EQ(plays[0].params.loops, 0);
    EXPECT_FLOAT_EQ(plays[1].params.left, 0.f);
    EXPECT_FLOAT_EQ(plays[1].params.right, 0.f);
    EXPECT_FLOAT_EQ(plays[2].params.left, 0.25f);
    EXPECT_FLOAT_EQ(plays[2].params.right, 0.75f);
    EXPECT_EQ(plays[2].params.priority, 3);
    EXPECT_EQ(plays[2].params.loops, 10);
    EXPECT_FLOAT_EQ(plays[2].params.rate, 1.f);
}

TEST_F(PoolFixture, OutOfRangeValuesAreClamped) {
    pf::SoundPoolPlugin pool(5, &activity);
    const int id = pool.LoadSound("ShotSound/a.wav");
    // Volumes are held to 0..1 and the rate to at most 2, so 2, -1 and 9 arrive as 1, 0 and 2.
    pool.PlaySound(id, 2.f, -1.f, 0, 0, 9.f);
    EXPECT_FLOAT_EQ(device.LastPlay()->params.left, 1.f);
    EXPECT_FLOAT_EQ(device.LastPlay()->params.right, 0.f);
    EXPECT_FLOAT_EQ(device.LastPlay()->params.rate, 2.f);
}

TEST_F(PoolFixture, MissingFilesAndUnknownIdsPlayNothing) {
    audiotest::LogCapture log;
    pf::SoundPoolPlugin pool(5, &activity);
    EXPECT_EQ(pool.LoadSound("ShotSound/none.wav"), 0);
    // With the ".." resolved this names a file that exists, so the refusal is about the parent
    // step and not about a missing file.
    EXPECT_EQ(pool.LoadSound("../Sound/ShotSound/a.wav"), 0);
    EXPECT_EQ(log.Count(pf::LogLevel::Warning), 2);
    // 0 is what a failed load returned, so a caller may pass that result straight on.
    pool.PlaySound(0);
    pool.PlaySound(42, 1.f);
    EXPECT_TRUE(device.Plays().empty());
}

TEST_F(PoolFixture, UnloadFreesTheSound) {
    pf::SoundPoolPlugin pool(5, &activity);
    const int id = pool.LoadSound("ShotSound/a.wav");
    pool.PlaySound(id);
    const auto voice = device.LastPlay()->voice;
    // Unloading stops the voice that is still sounding and retires the id; the play after it
    // leaves the count at 1.
    pool.UnloadSound(id);
    EXPECT_FALSE(device.IsPlaying(voice));
    pool.PlaySound(id);
    EXPECT_EQ(device.PlayCount("a"), 1);
}

TEST_F(PoolFixture, AFullPoolGivesWayByPriorityThenAge) {
    // Two voices are the whole capacity. With a at priority 2 and b at 1, both slots are taken
    // when c asks for one.
    pf::SoundPoolPlugin pool(2, &activity);
    const int a = pool.LoadSound("ShotSound/a.wav");
    const int b = pool.LoadSound("ShotSound/b.wav");
    const int c = pool.LoadSound("ShotSound/c.wav");
    pool.PlaySound(a, 1, 1, 2, 0, 1);
    const auto va = device.LastPlay()->voice;
    pool.PlaySound(b, 1, 1, 1, 0, 1);
    const auto vb = device.LastPlay()->voice;
    pool.PlaySound(c, 1, 1, 0, 0, 1); // lower than both: dropped
    EXPECT_EQ(device.PlayCount("c"), 0);
    // Priority 1 only equals b's, so a tie goes to the newcomer, and a at priority 2 keeps its
    // voice.
    pool.PlaySound(c, 1, 1, 1, 0, 1); // takes over b, the lowest
    EXPECT_FALSE(device.IsPlaying(vb));
    EXPECT_TRUE(device.IsPlaying(va));
    EXPECT_EQ(device.PlayCount("c"), 1);
    now = 1.0; // everything has ended: room again
    // Priority 0 was dropped while the pool was full; with free voices it plays.
    pool.PlaySound(c, 1, 1, 0, 0, 1);
    EXPECT_EQ(device.PlayCount("c"), 2);
}

TEST(SoundPoolPlugin, WithoutAnActivityEveryCallIsANoOp) {
    pf::SoundPoolPlugin pool(5, nullptr);
    EXPECT_EQ(pool.LoadSound("ShotSound/a.wav"), 0);
    pool.PlaySound(1);
    pool.UnloadSound(1);
}

} // namespace

TEST(SoundPoolPlugin, OutlivingItsDeviceIsHarmless) {
    audiotest::TempDir dir;
    dir.Write("Sound/ShotSound/a.wav", audiotest::MakeWav(100));
    std::unique_ptr<pf::SoundPoolPlugin> pool;
    int id = 0;
    {
        // Device and activity die at the end of this block while the pool lives on, and the calls
        // after it must not reach them.
        pf::NullAudioDevice device;
        pf::AppActivity activity{&device, dir.path};
        pool = std::make_unique<pf::SoundPoolPlugin>(5, &activity);
        id = pool->LoadSound("ShotSound/a.wav");
    }
    pool->PlaySound(id);
    pool->UnloadSound(id);
    // Resetting here runs the pool's destructor inside the test, with the device already gone.
    pool.reset();
}
