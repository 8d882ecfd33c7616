#include "platform/audio/OpenAudioDevice.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/log/EngineLog.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace pf {
namespace {

// Drivers that talk to a card directly; without one, ALSA prints errors to
// stderr, so they are only tried when the system has a playback device.
bool NeedsCard(std::string_view driver) {
    return driver == "alsa" || driver == "sndio" || driver == "dsp" || driver == "oss";
}

bool HasSoundCard() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
        if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
    }
    return false;
}

std::unique_ptr<AudioDevice> TryDriver(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return SdlAudioDevice::Open();
}

std::unique_ptr<AudioDevice> OpenSystem() {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER); // an earlier fallback must not hide the user's pick
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    if (chosen && *chosen) {
        if (auto device = SdlAudioDevice::Open()) return device; // the user's pick, as SDL reads it
    } else {
        const bool card = HasSoundCard();
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            const char* name = SDL_GetAudioDriver(i);
            if (!name) continue;
            const std::string_view driver(name);
            if (driver == "dummy" || driver == "disk" || (NeedsCard(driver) && !card)) continue;
            if (auto device = TryDriver(name)) return device;
        }
    }
    if (auto device = TryDriver("dummy")) {
        EngineLog::Info("audio: no sound device, playing silently");
        return device;
    }
    EngineLog::Info("audio: no audio driver, playing silently");
    return std::make_unique<NullAudioDevice>(false);
}

} // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioOutput output) {
    if (output == AudioOutput::Silent) return std::make_unique<NullAudioDevice>(false);
    return OpenSystem();
}

} // namespace pf
