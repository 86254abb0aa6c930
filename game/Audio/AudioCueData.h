#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

namespace game {

// One named sound of the registry: the key game code plays it by and the source that sounds.
struct AudioCueData {
    std::string key;
    engine::AudioSource* audioSource = nullptr;
};

}  // namespace game
