#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Record.h"
#include "game/Audio/AudioCueData.h"

namespace game {

// One entry of the sound registry file: the key, the clip recipe it sounds with (a name of
// ClipLibrary) and its playback settings.
struct SoundEntry {
    std::string key;
    std::string clip;
    float volume = 1.0f;
    bool loop = false;

    static constexpr auto Fields() {
        return std::make_tuple(
            engine::Field("key", &SoundEntry::key), engine::Field("clip", &SoundEntry::clip),
            engine::Field("volume", &SoundEntry::volume), engine::Field("loop", &SoundEntry::loop));
    }
};

// Reads the registry file of the data folder: false with a message naming the file and the
// entry when any entry is broken (bad field, unknown clip, volume outside 0..1).
bool ReadSoundRegistry(const std::string& file, std::vector<SoundEntry>& entries,
                       std::string& error);

// The cues of the registry file, each an AudioSource on its own child of `parent` named after
// its key, its clip named after the key too (so captures read as keys). A broken file is
// logged as an error and gives no cues: the game then runs without effects, never stops.
std::vector<AudioCueData> LoadSoundCues(const std::string& file, engine::GameObject* parent);

}  // namespace game
