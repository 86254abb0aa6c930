#pragma once

namespace game {

// The first day at home points the way, one step at a time: to the market, then to the dish
// preparation, then to the stall once it can open. A step done never comes back, and the guide
// is gone for good after the first day or once the player has left for the stall.
enum class GuideStep { None = 0, Market = 1, Prepare = 2, Stall = 3 };

namespace home_guide {

// The step to point at now; None when there is nothing to show.
GuideStep Current();
// Records the step as done (and every one before it) in the record.
void MarkDone(GuideStep step);
// The one line shown with the step's ring.
const char* LineOf(GuideStep step);

}  // namespace home_guide

}  // namespace game
