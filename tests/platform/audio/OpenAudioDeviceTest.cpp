/*
 * Checks the devices that open real audio output, and that opening them prints nothing whatever
 * driver the environment names. Helpers set SDL_AUDIODRIVER for the length of a scope and collect
 * both the engine log and raw stderr, since a library's own prints bypass the log. A run opens the
 * device, plays a shipped clip and closes everything, and only then reads what was printed. The
 * last test drives the SDL device directly on its dummy driver, through pausing, stopping, many
 * voices at once and freeing a clip.
 */
#include "platform/audio/OpenAudioDevice.h"
#include "platform/audio/AudioAssets.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioDevice.h"

#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// Everything written to stderr (fd 2) while it lives, libraries' own prints included.
class StderrCapture {
public:
    explicit StderrCapture(const std::filesystem::path& file) : m_File(file) {
        // Text already buffered belongs to the old stderr, so it is flushed before fd 2 is
        // redirected.
        std::fflush(stderr);
        m_Saved = ::dup(2);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    std::string Finish() {
        // Flushes while fd 2 still points at the file, then puts the old stderr back and reads the
        // file. Call it once, after everything that might print.
        std::fflush(stderr);
        ::dup2(m_Saved, 2);
        ::close(m_Saved);
        std::ifstream in(m_File);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_File;
    int m_Saved = -1;
};

// Sets or clears an environment variable for one test.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : m_Name(name) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) m_Old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvOverride() {
        if (m_Old)
            ::setenv(m_Name, m_Old->c_str(), 1);
        else
            ::unsetenv(m_Name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* m_Name;
    // Empty means the variable was not set, which is different from set to an empty text: the
    // destructor then removes it.
    std::optional<std::string> m_Old;
};

// Opens the system output, plays a shipped clip and closes again, capturing
// every line: the game must start silently whatever the machine has.
void ExpectSilentRun(const char* driverEnv) {
    audiotest::TempDir dir;
    EnvOverride env("SDL_AUDIODRIVER", driverEnv);
    audiotest::LogCapture log;
    StderrCapture err(dir.path / "stderr.txt");
    {
        // The inner scope destroys source, assets and device before the capture is read, so
        // whatever is printed on closing counts too.
        auto device = pf::OpenAudioDevice();
        ASSERT_TRUE(device);
        pf::AudioAssets assets(*device, pf::DefaultAssetRoot());
        pf::AudioSource music;
        music.SetClip(assets.LoadClip("Sound/BGM/LobbyMusic"));
        ASSERT_TRUE(music.Clip());
        music.SetLoop(true);
        music.Play();
        // Names the backend on failure, since the one chosen depends on the machine.
        EXPECT_TRUE(music.IsPlaying()) << device->BackendName();
        music.Stop();
    }
    const std::string printed = err.Finish();
    EXPECT_EQ(printed, "");
    EXPECT_EQ(log.Count(pf::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 0);
}

TEST(OpenAudioDevice, StartsSilentlyWithTheDriverUnset) {
    // A null value makes EnvOverride remove the variable, so the choice of driver is left to the
    // library.
    ExpectSilentRun(nullptr);
}

TEST(OpenAudioDevice, AnUnusableDriverFallsBackToTheDummyOne) {
    ExpectSilentRun("no-such-driver");
    // Set again because the override inside ExpectSilentRun ended with that call. This second
    // opening checks which backend was chosen.
    EnvOverride env("SDL_AUDIODRIVER", "no-such-driver");
    auto device = pf::OpenAudioDevice();
    EXPECT_STREQ(device->BackendName(), "sdl-mixer/dummy");
}

TEST(OpenAudioDevice, TheSilentOutputNeedsNoSdl) {
    auto device = pf::OpenAudioDevice(pf::AudioOutput::Silent);
    EXPECT_STREQ(device->BackendName(), "null");
}

TEST(SdlAudioDevice, PlaysStopsAndKnowsClipLengthsOnTheDummyDriver) {
    // Must come before Open, which is when SDL reads the driver name.
    EnvOverride env("SDL_AUDIODRIVER", "dummy");
    auto device = pf::SdlAudioDevice::Open();
    ASSERT_TRUE(device);
    EXPECT_EQ(device->DriverName(), "dummy");
    // Tried while the first device is still open; the second attempt must give null.
    EXPECT_FALSE(pf::SdlAudioDevice::Open()) << "the mixer is one per process";
    const auto file = pf::DefaultAssetRoot() / "Sound/BGM/InGame_MissionSuccess.wav";
    const auto clip = device->LoadClip(file);
    ASSERT_NE(clip, 0u);
    EXPECT_NEAR(device->ClipLength(clip), 4.0f, 0.01f);
    pf::VoiceParams loop;
    // This device runs in real time, so looping keeps the voice from ending between the checks.
    loop.loops = -1;
    loop.left = 0.2f;
    loop.right = 0.6f;
    const auto voice = device->Play(clip, loop);
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(device->State(voice), pf::VoiceState::Playing);
    device->Pause(voice);
    EXPECT_EQ(device->State(voice), pf::VoiceState::Paused);
    device->Resume(voice);
    device->SetGain(voice, 0.f, 0.f);
    device->Stop(voice);
    EXPECT_EQ(device->State(voice), pf::VoiceState::Stopped);
    // More voices than the mixer starts with: it grows its channels.
    std::vector<pf::VoiceId> voices;
    // All forty loop and so need a channel at the same moment; an id of 0 would mean that one was
    // refused.
    for (int i = 0; i < 40; ++i)
        voices.push_back(device->Play(clip, loop));
    EXPECT_EQ(std::count(voices.begin(), voices.end(), 0u), 0);
    device->FreeClip(clip);
    // Freeing the clip must also stop the voices on added channels, so the last one is checked.
    EXPECT_EQ(device->State(voices.back()), pf::VoiceState::Stopped);
    // Started only here, so the count covers just the missing file.
    audiotest::LogCapture log;
    EXPECT_EQ(device->LoadClip(pf::DefaultAssetRoot() / "nope.wav"), 0u);
    EXPECT_EQ(log.Count(pf::LogLevel::Warning), 1);
}

} // namespace
