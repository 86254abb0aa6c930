/*
 * Moves both clocks on by one frame: 2 s raw counts as 1/3 s, a negative value as 0.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double rawSeconds) {
    State& s = state();
    const float unscaled = static_cast<float>(std::clamp(rawSeconds, 0.0, double(kMaxDeltaTime)));
    s.unscaledDeltaTime = unscaled;
    s.deltaTime = unscaled * s.timeScale;
    s.unscaledTime += unscaled;
    s.time += s.deltaTime;
    ++s.frameCount;
}

}  // namespace engine
