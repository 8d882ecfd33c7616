// The sound table as plain data: for each SOUND_NAME its file, its resource
// path (music under Sound/BGM, effects under Sound/ShotSound) and the sound-pool
// name it was preloaded under; the click and collision mappings; and the list
// of every sound-pool name the game plays, which the scene preloads.
#pragma once

#include "services/sound/E_ButtonSoundType.h"
#include "services/sound/SOUND_NAME.h"

#include "platform/math/Random.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SoundTableRow {
    SOUND_NAME name;
    std::string_view id; // the enumerator's own name, as logs and object names show it
    std::string_view file;
    bool music; // rows 43 to 47: loaded by path onto the music source, no sound-pool name
};

// The 54 rows in value order; nullptr for None or a value outside the table.
const SoundTableRow* FindSoundRow(SOUND_NAME name);
std::span<const SoundTableRow> SoundTableRows();
// "Shoot", "None"; empty for a value outside the list.
std::string_view SoundNameText(SOUND_NAME name);

// "Sound/ShotSound/Kick_Sound", "Sound/BGM/LobbyMusic"; empty without a row.
std::string SoundResourcePath(SOUND_NAME name);
// The sound-pool name: the file, except row 6 ("ball_hit_bar") and the music
// rows (empty); empty without a row.
std::string SoundPoolName(SOUND_NAME name);

// The sound-pool name of a click; empty for None, Max and values outside the list.
std::string_view ButtonSoundPoolName(E_ButtonSoundType type);

// The rows a ball collision may play for the tag of the object hit: one of
// [first, first + count); count 0 for a tag without a sound.
struct CollisionSoundChoice {
    SOUND_NAME first = SOUND_NAME::None;
    int count = 0;
};
CollisionSoundChoice CollisionSoundForTag(std::string_view tag);
// The row a collision with `tag` plays (one of its choices at random), or None.
SOUND_NAME PickCollisionSound(std::string_view tag, pf::Random& random);
// One of the in-game crowd scrims at random.
SOUND_NAME PickInGameScrim(pf::Random& random);

// Sound-pool names the sound service plays by name, besides the table's.
const std::vector<std::string_view>& FixedSoundPoolNames();

// Every sound-pool name in a fixed order, each once: the table's (rows 0 to 42,
// 48 to 53), the fixed names, the click names, and the older cross-fader's click.
std::vector<std::string> DefaultSoundPreloadList();
