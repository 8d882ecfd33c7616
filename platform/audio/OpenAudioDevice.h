// Picks the sound output for a run. It never fails: without a sound card the
// game plays through SDL's dummy driver, and if even that cannot open, through
// a silent null device.
#pragma once

#include "platform/audio/AudioDevice.h"

#include <memory>

namespace pf {

enum class AudioOutput {
    System, // the system's sound device, else SDL's dummy driver
    Silent, // no SDL at all (tests, headless tools)
};

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioOutput output = AudioOutput::System);

} // namespace pf
