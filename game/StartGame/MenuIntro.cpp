#include "game/StartGame/MenuIntro.h"

#include <algorithm>
#include <cmath>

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

float MenuIntro::SignTilt(float seconds) {
    if (seconds >= kSignSwingTime) return 0.0f;
    // A square fade reaches nothing with no step at its end.
    const float fade = 1.0f - std::max(seconds, 0.0f) / kSignSwingTime;
    return kSignTilt * fade * fade * std::sin(kSignSwingRate * seconds);
}

}  // namespace game
