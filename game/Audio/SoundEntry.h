#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"

namespace game {

inline constexpr const char* kSoundCatalogueFile = "sounds.json";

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

// Reads the registry file's entries, each volume within 0..1; whether the clips exist is the
// sound layer's check (CheckSoundClips). False with a message naming the file and the entry.
bool ReadSoundEntries(const std::string& file, std::vector<SoundEntry>& entries,
                      std::string& error);

}  // namespace game
