/*
 * Owns the output device and keeps the activity's view of it, and of the asset root, up to date. A
 * null device is installed at construction and a null replacement is ignored, so there is a device
 * from the start.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"

namespace pf {

AudioSystem::AudioSystem(Engine& engine) : m_Engine(engine) {
    m_Activity.assetRoot = DefaultAssetRoot();
    SetDevice(std::make_unique<NullAudioDevice>());
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) return;
    // Destroys the previous device; clips loaded from it then return nullptr from Device().
    m_Device = std::move(device);
    // Game time, as the game reads it: records line up with the game's own clocks.
    m_Device->SetClock([this] { return static_cast<double>(m_Engine.Clock().Time()); });
    // Must follow each swap, or the activity would still refer to the destroyed device.
    m_Activity.audio = m_Device.get();
}

NullAudioDevice* AudioSystem::Recorder() {
    return dynamic_cast<NullAudioDevice*>(m_Device.get());
}

void AudioSystem::SetAssetRoot(std::filesystem::path root) {
    m_Activity.assetRoot = std::move(root);
}

AudioClipPtr AudioSystem::LoadClip(std::string_view resourcePath) const {
    return AudioAssets(*m_Device, m_Activity.assetRoot).LoadClip(resourcePath);
}

} // namespace pf
