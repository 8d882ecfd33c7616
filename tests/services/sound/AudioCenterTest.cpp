/*
 * Checks the bridge that plays sounds by name, id or clip, with a recording device in place of
 * real output. Make adds a bridge whose list is preloaded when it wakes; the static play calls
 * then reach that bridge, and the recorder shows what was loaded and played. The map from name to
 * id links the two halves: loading fills it, unloading by name removes an entry, and a failed load
 * leaves 0. Instance and plugin are static, so the last test checks that they work again with a
 * second engine.
 */
#include "services/sound/AudioCenter.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

struct Bridge : ::testing::Test {
    pf::Engine engine;
    // Taken from the engine, which must be declared first because members are initialised in that
    // order.
    pf::NullAudioDevice& rec = *engine.Module<pf::AudioSystem>().Recorder();
    pf::EngineLog::Sink oldSink;
    int warnings = 0;

    void SetUp() override {
        // The comparison adds 1 for a warning and 0 for another level, so errors and plain
        // messages are not counted.
        oldSink = pf::EngineLog::SetSink(
            [this](pf::LogLevel level, std::string_view) { warnings += level == pf::LogLevel::Warning; });
    }
    // The sink holds a pointer to this fixture, so it has to be replaced before the fixture goes
    // away.
    void TearDown() override { pf::EngineLog::SetSink(oldSink); }

    AudioCenter& Make(std::vector<std::string> names) {
        // Holds back waking until this function returns. The list is filled after Add, so a bridge
        // that woke at once would preload an empty list.
        pf::Engine::WakeBatch batch(engine);
        auto& center = engine.CreateObject("AudioCenter").Add<AudioCenter>();
        center.BeepAudioClipArr = std::move(names);
        return center;
    }
};

TEST_F(Bridge, PreloadsTheListInOrderFromTheShotSoundFolder) {
    AudioCenter& center = Make({"Kick_Sound", "whistle"});
    EXPECT_EQ(AudioCenter::instance.Get(), &center);
    EXPECT_EQ(center.m_FolderPath, "ShotSound/");
    EXPECT_EQ(center.DefaultSoundFolder(), "Resources/");
    EXPECT_EQ(center.DefaultFileExtend(), "wav");
    const auto& loads = rec.Records();
    ASSERT_EQ(loads.size(), 2u);
    const auto root = engine.Module<pf::AudioSystem>().AssetRoot() / "Sound";
    EXPECT_EQ(loads[0].file, root / "ShotSound/Kick_Sound.wav");
    EXPECT_EQ(loads[1].file, root / "ShotSound/whistle.wav");
    // Ids follow the load order and start at 1, which leaves 0 free for a failed load.
    EXPECT_EQ(center.m_SyncStringNInt.at("Kick_Sound"), 1);
    EXPECT_EQ(center.m_SyncStringNInt.at("whistle"), 2);
    ASSERT_TRUE(AudioCenter::soundObj);
    EXPECT_EQ(AudioCenter::soundObj->MaxStreams(), 5);
    EXPECT_EQ(AudioCenter::activityObj, pf::CurrentActivity());
}

TEST_F(Bridge, ASecondBridgeRemovesItself) {
    AudioCenter& first = Make({"Kick_Sound"});
    // Kept to compare addresses later: the second bridge must not replace the plugin of the first.
    const pf::SoundPoolPlugin* plugin = AudioCenter::soundObj.get();
    AudioCenter& second = Make({"whistle"});
    // The removal takes effect during a frame, so second must not be used after this call. The
    // first bridge still holds a single name, so the second list was not added to it.
    engine.Frame(0.01f);
    EXPECT_EQ(AudioCenter::instance.Get(), &first);
    EXPECT_EQ(AudioCenter::soundObj.get(), plugin);
    EXPECT_EQ(first.m_SyncStringNInt.size(), 1u);
    EXPECT_EQ(engine.FindAll<AudioCenter>().size(), 1u);
    (void)second;
}

TEST_F(Bridge, PlaysByNameOrIdWithEveryOverload) {
    Make({"Kick_Sound", "whistle"});
    AudioCenter::playSound("whistle");
    AudioCenter::playSound("whistle", 0.5f);
    // The numbers are left volume, right volume, priority, loops and rate; the 10 shows up as
    // loops below.
    AudioCenter::playSound("Kick_Sound", 1, 1, 1, 10, 1);
    // Id 1 is Kick_Sound, the first name in the list.
    AudioCenter::playSound(1, 0.25f);
    const auto plays = rec.Plays();
    ASSERT_EQ(plays.size(), 4u);
    EXPECT_EQ(plays[0].clip, "whistle");
    EXPECT_FLOAT_EQ(plays[1].params.left, 0.5f);
    EXPECT_EQ(plays[2].clip, "Kick_Sound");
    EXPECT_FLOAT_EQ(plays[2].params.left, 1.f);
    EXPECT_FLOAT_EQ(plays[2].params.right, 1.f);
    EXPECT_EQ(plays[2].params.priority, 1);
    EXPECT_EQ(plays[2].params.loops, 10);
    EXPECT_FLOAT_EQ(plays[2].params.rate, 1.f);
    EXPECT_EQ(plays[3].clip, "Kick_Sound");
}

TEST_F(Bridge, CheckedPlaysMissQuietlyAndUncheckedOnesWarn) {
    Make({"whistle"});
    // PlaySound looks the name up first and does nothing if it isn't loaded, while each playSound
    // call below adds a warning. PlaySound also takes clips, so the string_view states which
    // overload is meant.
    AudioCenter::PlaySound(std::string_view("Kick_Sound"));
    EXPECT_EQ(warnings, 0);
    AudioCenter::playSound("Kick_Sound");
    AudioCenter::playSound("Kick_Sound", 1.f);
    EXPECT_EQ(warnings, 2);
    EXPECT_TRUE(rec.Plays().empty());
    AudioCenter::PlaySound(std::string_view("whistle"));
    EXPECT_EQ(rec.PlayCount("whistle"), 1);
}

TEST_F(Bridge, UnloadByNameForgetsTheName) {
    AudioCenter& center = Make({"whistle", "Kick_Sound"});
    AudioCenter::unloadSound("whistle");
    EXPECT_EQ(center.m_SyncStringNInt.count("whistle"), 0u);
    AudioCenter::PlaySound(std::string_view("whistle"));
    EXPECT_TRUE(rec.Plays().empty());
    AudioCenter::unloadSound(2); // by id: the map keeps the name
    EXPECT_EQ(center.m_SyncStringNInt.count("Kick_Sound"), 1u);
    AudioCenter::playSound("Kick_Sound");
    // The name still leads to id 2, but that sound is unloaded, so nothing reaches the device.
    EXPECT_TRUE(rec.Plays().empty());
}

TEST_F(Bridge, AMissingFileLoadsAsNothing) {
    AudioCenter& center = Make({"no_such_sound"});
    // The name is entered even though the load failed, with id 0. Playing it does nothing and adds
    // no second warning.
    EXPECT_EQ(center.m_SyncStringNInt.at("no_such_sound"), 0);
    AudioCenter::playSound("no_such_sound");
    EXPECT_TRUE(rec.Plays().empty());
    EXPECT_EQ(warnings, 1); // the load, from the device
}

TEST_F(Bridge, ClipOverloadsPlayTheClipsName) {
    AudioCenter& center = Make({"whistle"});
    const auto clip = engine.Module<pf::AudioSystem>().LoadClip("Sound/ShotSound/whistle");
    const auto other = engine.Module<pf::AudioSystem>().LoadClip("Sound/ShotSound/Kick_Sound");
    AudioCenter::PlaySound(*clip);
    center.OnPlaySound(*clip);
    // The clip itself is loaded, but the bridge goes by its name, and Kick_Sound isn't in this
    // bridge's list. The two calls with whistle give the count of 2.
    center.OnPlaySound(*other);
    EXPECT_EQ(rec.PlayCount("whistle"), 2);
    EXPECT_EQ(rec.PlayCount("Kick_Sound"), 0);
}

TEST_F(Bridge, TheEditorToolListsTheShotSoundFolder) {
    AudioCenter& center = Make({});
    center.Editor_AdjustResourceFolderDatas();
    std::size_t files = 0;
    // The expected number is counted from the folder itself, so it needs no update when sounds are
    // added.
    for (const auto& e : std::filesystem::directory_iterator(pf::DefaultAssetRoot() / "Sound/ShotSound"))
        files += e.path().extension() == ".wav";
    EXPECT_EQ(center.BeepAudioClipArr.size(), files);
    EXPECT_TRUE(std::is_sorted(center.BeepAudioClipArr.begin(), center.BeepAudioClipArr.end()));
    // Names are listed without extension and may contain blanks, as this one does.
    EXPECT_NE(std::find(center.BeepAudioClipArr.begin(), center.BeepAudioClipArr.end(), "coin up"),
              center.BeepAudioClipArr.end());
}

TEST(BridgeAcrossEngines, ANewEngineGetsANewPlugin) {
    for (int run = 0; run < 2; ++run) {
        pf::Engine engine;
        auto& rec = *engine.Module<pf::AudioSystem>().Recorder();
        {
            // The inner block ends the batch, so the bridge has woken and loaded its list before
            // the play call below.
            pf::Engine::WakeBatch batch(engine);
            engine.CreateObject("AudioCenter").Add<AudioCenter>().BeepAudioClipArr = {"whistle"};
        }
        AudioCenter::playSound("whistle");
        // The recorder belongs to this round's engine. A plugin still tied to the previous engine
        // would leave the count at 0 in the second round.
        EXPECT_EQ(rec.PlayCount("whistle"), 1) << run;
    }
    AudioCenter::playSound(1); // the plugin outlives its engine harmlessly
}

} // namespace
