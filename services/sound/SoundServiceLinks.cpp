#include "services/sound/SoundServiceLinks.h"

#include "services/sound/NewSoundManager.h"

// Neither the player data store nor the kick controller is part of the build
// yet: without them the service keeps its own switches and hears no collisions.
std::optional<SoundOptionSwitches> ReadSoundOptionSwitches() {
    return std::nullopt;
}

void JoinBallCollisionSound(NewSoundManager&) {}
