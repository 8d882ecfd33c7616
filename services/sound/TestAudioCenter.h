// A test component of the sound-pool bridge: one frame after it starts it
// preloads its own clip list; its handler plays a clip by name.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <string>
#include <vector>

class TestAudioCenter : public pf::Component {
public:
    std::vector<std::string> BeepAudioClipArr; // clip names, as the bridge only uses names

    void OnStart() override;
    void OnPlaySound(const pf::AudioClip& clip);

private:
    pf::Routine PreloadNextFrame();
};
