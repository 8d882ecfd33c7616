// Cost of one guarded effect from the sound service down to the audio device:
// table lookup, same-sound guard, bridge name lookup, sound-pool stream limit.
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"
#include "services/sound/AudioCenter.h"
#include "services/sound/NewSoundManager.h"
#include "services/sound/SoundTable.h"

#include <benchmark/benchmark.h>

namespace {

// `engine` owns the scene and is declared first; `sound` only points at a component inside it. The
// null device goes in before any object is created, and the batch stays open until the constructor
// ends, so BeepAudioClipArr is filled while it is still open.
struct Scene {
    pf::Engine engine;
    NewSoundManager* sound = nullptr;
    Scene() {
        engine.Module<pf::AudioSystem>().SetDevice(std::make_unique<pf::NullAudioDevice>(false));
        pf::Engine::WakeBatch batch(engine);
        engine.CreateObject("AudioCenter").Add<AudioCenter>().BeepAudioClipArr = DefaultSoundPreloadList();
        sound = &engine.CreateObject("NewSoundManager").Add<NewSoundManager>();
    }
};

void BM_GuardedEffect(benchmark::State& state) {
    Scene scene;
    scene.sound->init();
    scene.sound->MinSameSFXSoundDelaySec = 0.f; // every call plays
    int i = 0;
    for (auto _ : state) {
        scene.sound->ShotSoundSFX(static_cast<SOUND_NAME>(i));
        // Steps through indices 0 to 42 and wraps from 42 back to 0.
        i = (i + 1) % 43;
    }
}
BENCHMARK(BM_GuardedEffect);

void BM_DroppedRepeat(benchmark::State& state) {
    Scene scene;
    scene.sound->init();
    scene.engine.Frame(1.f);
    scene.sound->ShotSoundSFX(SOUND_NAME::Shoot);
    // The one shot above runs untimed, and no Frame runs in this loop, so each timed call is a
    // repeat.
    for (auto _ : state)
        scene.sound->ShotSoundSFX(SOUND_NAME::Shoot);
}
BENCHMARK(BM_DroppedRepeat);

void BM_PreloadEveryEffect(benchmark::State& state) {
    for (auto _ : state) {
        // Built and destroyed inside the timed loop, so engine setup and teardown count too.
        Scene scene;
        benchmark::DoNotOptimize(AudioCenter::instance.Get());
    }
}
BENCHMARK(BM_PreloadEveryEffect)->Unit(benchmark::kMillisecond);

} // namespace
