#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {

// The game's sounds, made in code: each recipe is synthesised once, ahead of time on a worker
// or when it first plays, and kept for the rest of the run. Effects are short and cheap; the
// two music loops cost the most, and the holiday one is only made when it plays and kept only
// while something holds it.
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
    // Starts making every recipe but the holiday music on a worker, so the first frames do not
    // wait for them; once a run. The browser build, without threads, makes each on first play.
    static void MakeAheadOfTime();
    static std::vector<std::string> RecipeNames();
};

}  // namespace game
