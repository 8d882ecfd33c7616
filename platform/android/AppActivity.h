// The app's activity as the Android class bridge hands it to plugins. On the
// desktop it carries what a plugin takes from an activity: the app's assets and
// its sound output. The current engine's audio system holds it.
#pragma once

#include <filesystem>

namespace pf {

class AudioDevice;

struct AppActivity {
    AudioDevice* audio = nullptr;
    std::filesystem::path assetRoot;
};

// The activity of the running app (the current engine's); nullptr without an engine.
AppActivity* CurrentActivity();

} // namespace pf
