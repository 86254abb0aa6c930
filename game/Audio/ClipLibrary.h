#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// The game's sounds, made in code: each recipe is synthesised the first time it is asked for
// and kept for the rest of the run. Effects are short and cheap; the two music loops cost the
// most and are only made when a screen first needs them.
//   effects: "soft_pop", "low_buzz", "bell_chime", "falling_pair", "burnt_hiss", "dull_thud",
//            "wobbly_fall", "fanfare", "pleasant_pair", "ding_dong", "tired_sigh",
//            "muted_blip", "cat_meow"
//   loops:   "oil_sizzle", "coal_crackle_low", "coal_crackle_medium", "coal_crackle_high",
//            "music_street_market" (everyday), "music_holiday"
class ClipLibrary {
  public:
    static bool Has(const std::string& recipe);
    // The clip of that recipe (named after it); null, with an error logged, for an unknown one.
    static std::shared_ptr<const engine::AudioClip> Get(const std::string& recipe);
    static std::vector<std::string> RecipeNames();
};

}  // namespace game
