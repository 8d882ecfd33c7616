// The app's activity as the Android class bridge hands it to plugins. On the
// desktop it carries what a plugin takes from an activity: the app's assets and
// its sound output. Whoever runs the app (the engine, a test) sets the current one.
#pragma once

#include <filesystem>

namespace pf {

class AudioDevice;

struct AppActivity {
    AudioDevice* audio = nullptr;
    std::filesystem::path assetRoot;
};

// The activity of the running app; nullptr when none is set.
AppActivity* CurrentActivity();
void SetCurrentActivity(AppActivity* activity);

} // namespace pf
