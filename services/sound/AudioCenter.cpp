/*
 * Maps sound names to the ids the sound-pool plugin returns and forwards play and unload calls to
 * it. OnWake publishes the instance and builds the plugin, then preloads BeepAudioClipArr through
 * loadSound, which fills the name map. By-name calls resolve the id with IdOf and pass it to the
 * by-id overloads, where 0 means nothing to play. The plugin is static while the map belongs to
 * the instance, so loading needs both.
 */
#include "services/sound/AudioCenter.h"

#include "foundation/Debug.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/log/EngineLog.h"

#include <algorithm>
#include <filesystem>

void AudioCenter::OnWake() {
    // A second component removes itself before it reaches the shared plugin, so the first one's
    // pool and ids stay valid.
    if (AudioCenter* other = instance.Get(); other && other != this) {
        GetEngine().Destroy(*this);
        return;
    }
    instance = this;
    m_FolderPath = "" + m_ExtendSoundFolder;
    activityObj = pf::CurrentActivity();
    // Must come after instance is set and before the preload, because loadSound gives up with a
    // warning if either is missing.
    soundObj = std::make_unique<pf::SoundPoolPlugin>(5, activityObj);
    InitDefaultSoundLoader();
}

void AudioCenter::InitDefaultSoundLoader() {
    for (const std::string& name : BeepAudioClipArr)
        loadSound(name);
}

int AudioCenter::loadSound(std::string_view name) {
    AudioCenter* self = instance.Get();
    if (!self || !soundObj) {
        pf::EngineLog::Warning("AudioCenter: no bridge to load \"" + std::string(name) + "\"");
        return 0;
    }
    // With the default fields, "coin_drop" gives "ShotSound/coin_drop.wav".
    const std::string path = self->m_FolderPath + std::string(name) + "." + self->m_DefaultFileExtend;
    const int id = soundObj->LoadSound(path);
    // Loading a name again replaces its id, so later by-name plays use the newest load.
    self->m_SyncStringNInt.insert_or_assign(std::string(name), id);
    return id;
}

// Tests without logging, unlike IdOf, so the checked variants can write their own message.
bool AudioCenter::HasName(std::string_view name) {
    AudioCenter* self = instance.Get();
    return self && self->m_SyncStringNInt.find(name) != self->m_SyncStringNInt.end();
}

int AudioCenter::IdOf(std::string_view name) {
    AudioCenter* self = instance.Get();
    if (self) {
        if (const auto it = self->m_SyncStringNInt.find(name); it != self->m_SyncStringNInt.end())
            return it->second;
    }
    // A name the scene did not preload: nothing to play, and the list wants fixing.
    pf::EngineLog::Warning("AudioCenter: sound-pool name not loaded \"" + std::string(name) + "\"");
    return 0;
}

void AudioCenter::playSound(int id) {
    if (soundObj) soundObj->PlaySound(id);
}

void AudioCenter::playSound(std::string_view name) {
    // IdOf has already logged a missing name, so an id of 0 just ends the call.
    if (const int id = IdOf(name)) playSound(id);
}

void AudioCenter::playSound(int id, float volume) {
    if (soundObj) soundObj->PlaySound(id, volume);
}

void AudioCenter::playSound(std::string_view name, float volume) {
    if (const int id = IdOf(name)) playSound(id, volume);
}

void AudioCenter::playSound(int id, float left, float right, int priority, int loop, float rate) {
    if (soundObj) soundObj->PlaySound(id, left, right, priority, loop, rate);
}

void AudioCenter::playSound(std::string_view name, float left, float right, int priority, int loop,
                            float rate) {
    if (const int id = IdOf(name)) playSound(id, left, right, priority, loop, rate);
}

void AudioCenter::unloadSound(std::string_view name) {
    // The id is read before the entry is erased, since the plugin unloads by id. Afterwards the
    // name counts as not loaded until loadSound runs again.
    const int id = IdOf(name);
    if (id && soundObj) soundObj->UnloadSound(id);
    if (AudioCenter* self = instance.Get()) {
        if (const auto it = self->m_SyncStringNInt.find(name); it != self->m_SyncStringNInt.end())
            self->m_SyncStringNInt.erase(it);
    }
}

void AudioCenter::unloadSound(int id) {
    if (soundObj) soundObj->UnloadSound(id);
}

void AudioCenter::PlaySound(const pf::AudioClip& clip) {
    if (HasName(clip.Name()))
        playSound(clip.Name());
    else
        Debug::LogError(" Static PlaySound Miss Matching AudioClip : " + clip.Name());
}

void AudioCenter::PlaySound(std::string_view name) {
    if (HasName(name))
        playSound(name);
    else
        Debug::LogError(" Static PlaySound Miss Matching AudioClip Str : " + std::string(name));
}

void AudioCenter::OnPlaySound(const pf::AudioClip& clip) {
    if (HasName(clip.Name()))
        playSound(clip.Name());
    else
        Debug::LogError("Miss Matching AudioClip : " + clip.Name());
}

// Rebuilds the preload list from the sound files on disk, replacing the old list. It loads nothing
// into the pool; InitDefaultSoundLoader does that from the list.
void AudioCenter::Editor_AdjustResourceFolderDatas() {
    Debug::LogFormat("Shot Sound : {0}", m_ExtendSoundFolder);
    const auto folder = GetEngine().Module<pf::AudioSystem>().AssetRoot() / "Sound" / m_ExtendSoundFolder;
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that can't be opened gives an end iterator through ec instead of throwing, and the
    // list then ends up empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        // extension() includes the dot, so it's compared with ".wav" rather than "wav".
        if (entry.is_regular_file() && entry.path().extension() == "." + m_DefaultFileExtend)
            names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting gives the same list for the same files.
    std::sort(names.begin(), names.end());
    BeepAudioClipArr = std::move(names);
    Debug::LogFormat("Shot Sound Load 2 : {0}", BeepAudioClipArr.size());
}
