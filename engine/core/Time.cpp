/*
 * Turns each raw elapsed time into the scaled and unscaled clocks: 0.5 s at time scale 2 adds 1/3
 * s unscaled and 2/3 s scaled.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"

namespace engine {

namespace {
const OnReset kTimeReset{ResetStage::Engine, "time", [] { Time::Reset(); }};
}  // namespace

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
