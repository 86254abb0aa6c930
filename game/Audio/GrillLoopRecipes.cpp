/*
 * Builds the grill's looping sounds from full-length noise beds with crackle on top. The loop
 * length, the tremolo rates and the steady envelope depend on one another: changing one without
 * the others can make the seam audible.
 */
#include <algorithm>

#include "game/Audio/ClipRecipes.h"

// Loops that play for as long as the grill burns: every layer is whole-loop noise or wraps
// across the seam, and every tremolo fits a whole number of cycles into the loop.
namespace game::clip_recipes {

using namespace engine::synth;

namespace {
// No fade at either end; a fade would be heard as a dip each time the loop comes round.
constexpr Envelope kSteady{0.0, 0.0, 0.0};
}

Sketch OilSizzle() {
    // At this length the 3 Hz and 2 Hz tremolos complete 3 and 2 cycles; a length of 1.25 s would
    // cut both mid-cycle and leave a jump at the seam.
    constexpr double kLength = 1.0;
    Sketch s(kLength, true);
    AddNoise(s, 0.0, kLength,
             {.amplitude = 0.12f,
              .lowpassHz = 10000,
              .highpassHz = 3000,
              .envelope = kSteady,
              .tremoloHz = 3,
              .tremoloDepth = 0.3f,
              .seed = 71});
    AddNoise(s, 0.0, kLength,
             {.amplitude = 0.05f,
              .lowpassHz = 2500,
              .highpassHz = 800,
              .envelope = kSteady,
              .tremoloHz = 2,
              .tremoloDepth = 0.4f,
              .seed = 72});
    AddCrackle(s, 0.0, kLength,
               {.perSecond = 35,
                .amplitude = 0.3f,
                .lowpassHz = 8000,
                .highpassHz = 1500,
                .popSeconds = 0.003,
                .seed = 73});
    return s;
}

Sketch CoalCrackle(int fireLevel) {
    constexpr double kLength = 2.0;
    // Keeps the index into pops valid: a level of 7 plays as 2, and -1 as 0.
    const int level = std::clamp(fireLevel, 0, 2);
    const double pops[] = {4, 10, 22};
    Sketch s(kLength, true);
    // Bed and crackle grow with the fire: level 1 gives amplitudes 0.06 and 0.40, 10 pops a
    // second, and seeds 82 and 86. The seed ranges 81 to 83 and 85 to 87 do not meet.
    AddNoise(s, 0.0, kLength,
             {.amplitude = 0.04f + 0.02f * level,
              .lowpassHz = 400,
              .highpassHz = 60,
              .envelope = kSteady,
              .tremoloHz = 1,
              .tremoloDepth = 0.3f,
              .seed = static_cast<std::uint32_t>(81 + level)});
    AddCrackle(s, 0.0, kLength,
               {.perSecond = pops[level],
                .amplitude = 0.35f + 0.05f * level,
                .lowpassHz = 5000,
                .highpassHz = 300,
                .popSeconds = 0.006,
                .seed = static_cast<std::uint32_t>(85 + level)});
    return s;
}

}  // namespace game::clip_recipes
