/*
 * Looks the activity up through the current engine on each call and stores nothing itself.
 */
#include "platform/android/AppActivity.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace pf {

AppActivity* CurrentActivity() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Module<AudioSystem>().Activity() : nullptr;
}

} // namespace pf
