// The engine's sound: the output device (a recording null device until the app
// hands over the system output), clips by resource path under the asset root,
// and the activity that plugins are built with. Reached through
// engine.Module<AudioSystem>(); it lives as long as the engine, after every
// scene object is gone.
#pragma once

#include "platform/android/AppActivity.h"
#include "platform/audio/AudioAssets.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/EngineModule.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace pf {

class Engine;
class NullAudioDevice;

class AudioSystem final : public EngineModule {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    // Replaces the output; do it before anything loads a clip or a sound pool.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() { return *m_Device; }
    // The recording device when that is what plays (tests), else nullptr.
    NullAudioDevice* Recorder();

    void SetAssetRoot(std::filesystem::path root);
    const std::filesystem::path& AssetRoot() const { return m_Activity.assetRoot; }
    // The clip at a resource path ("Sound/BGM/LobbyMusic"); nullptr when there is none.
    AudioClipPtr LoadClip(std::string_view resourcePath) const;

    AppActivity& Activity() { return m_Activity; }

private:
    Engine& m_Engine;
    std::unique_ptr<AudioDevice> m_Device;
    AppActivity m_Activity;
};

} // namespace pf
