// The bridge to the low-latency sound-pool plugin: builds the plugin once,
// preloads the scene's preload list, keeps sound-pool name -> plugin id, and
// plays and unloads by name or id. The sound service plays every effect
// through it. One per main scene, published as `instance` when it wakes.
#pragma once

#include "platform/android/AppActivity.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundPoolPlugin.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {
class AudioSource;
}

class AudioCenter : public pf::Component {
public:
    static inline pf::Handle<AudioCenter> instance;
    static inline pf::AppActivity* activityObj = nullptr;
    static inline std::unique_ptr<pf::SoundPoolPlugin> soundObj;

    std::string m_DefaultSoundFolder = "Resources/";
    std::string m_ExtendSoundFolder = "ShotSound/";
    std::string m_DefaultFileExtend = "wav";
    std::string m_FolderPath;
    std::map<std::string, int, std::less<>> m_SyncStringNInt;
    // The preload list, linked in the scene. Only each clip's name is used, so
    // the names are kept, not decoded clips.
    std::vector<std::string> BeepAudioClipArr;
    pf::Handle<pf::AudioSource> audioSource; // not used by the bridge

    const std::string& DefaultSoundFolder() const { return m_DefaultSoundFolder; }
    const std::string& ExtendSoundFolder() const { return m_ExtendSoundFolder; }
    const std::string& DefaultFileExtend() const { return m_DefaultFileExtend; }

    void OnWake() override;

    static int loadSound(std::string_view name);
    static void playSound(int id);
    static void playSound(std::string_view name);
    static void playSound(int id, float volume);
    static void playSound(std::string_view name, float volume);
    static void playSound(int id, float left, float right, int priority, int loop, float rate);
    static void playSound(std::string_view name, float left, float right, int priority, int loop, float rate);
    static void unloadSound(std::string_view name);
    static void unloadSound(int id);

    // Checked variants: a name that was not loaded is logged and plays nothing.
    static void PlaySound(const pf::AudioClip& clip);
    static void PlaySound(std::string_view name);
    void OnPlaySound(const pf::AudioClip& clip);

    void InitDefaultSoundLoader();
    void Editor_AdjustResourceFolderDatas();
    void Editor_CopyAdjustSoundDatas() {}
    void Editor_CopyAllFileNFolder(std::string_view resourcePath, std::string_view destinationPath,
                                   bool copySubFolders) {}

private:
    // The id of a loaded name, or 0 (logged) when the bridge or the name is missing.
    static int IdOf(std::string_view name);
    static bool HasName(std::string_view name);
};
