/*
 * Computes the timing of the menu entrance from elapsed time alone, keeping no state between
 * calls.
 */
#include "game/StartGame/MenuIntro.h"

#include <algorithm>

namespace game {

float MenuIntro::EaseOutCubic(float x) {
    const float rest = 1.0f - x;
    return 1.0f - rest * rest * rest;
}

// For button 2 at 0.44 seconds, (0.44 - 0.24) * 3 is 0.6, eased to 0.936. Before its turn the
// value is clamped to 0.
float MenuIntro::Progress(float introTimer, int index) {
    const float t =
        std::clamp((introTimer - kStagger * static_cast<float>(index)) * kSlideSpeed, 0.0f, 1.0f);
    return EaseOutCubic(t);
}

}  // namespace game
