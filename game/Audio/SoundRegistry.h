#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Audio/AudioCueData.h"
#include "game/Audio/SoundEntry.h"

namespace game {

// Reads the registry file of the data folder: false with a message naming the file and the
// entry when any entry is broken (bad field, unknown clip, volume outside 0..1).
bool ReadSoundRegistry(const std::string& file, std::vector<SoundEntry>& entries,
                       std::string& error);
// Every entry's clip is a recipe of ClipLibrary; false with a message naming the entry.
bool CheckSoundClips(const std::string& file, const std::vector<SoundEntry>& entries,
                     std::string& error);

// The cues of the registry file, each an AudioSource on its own child of `parent` named after
// its key, its clip named after the key too (so captures read as keys). A broken file is
// logged as an error and gives no cues: the game then runs without effects, never stops.
std::vector<AudioCueData> LoadSoundCues(const std::string& file, engine::GameObject* parent);

}  // namespace game
