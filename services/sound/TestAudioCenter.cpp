/*
 * One frame after start it logs and loads each listed clip name through AudioCenter; playing a
 * clip passes on only the clip's name.
 */
#include "services/sound/TestAudioCenter.h"

#include "foundation/Debug.h"
#include "services/sound/AudioCenter.h"

void TestAudioCenter::OnStart() {
    StartRoutine(PreloadNextFrame());
}

pf::Routine TestAudioCenter::PreloadNextFrame() {
    co_await pf::NextFrame{};
    for (const std::string& name : BeepAudioClipArr) {
        Debug::Log(" clip name : ", name);
        AudioCenter::loadSound(name);
    }
}

void TestAudioCenter::OnPlaySound(const pf::AudioClip& clip) {
    AudioCenter::playSound(clip.Name());
}
