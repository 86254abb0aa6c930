#pragma once

namespace game {

// The coal lying in the grill and how long one piece lasts at each fire level (seconds of
// scaled frame time); the grill's size and the times are fire.json's, taken by CoalManager.
struct CoalData {
    int currentCoalCount = 0;
    int maxCoalCount = 0;
    int lowPersistTime = 0;
    int mPersistTime = 0;
    int hPersistTime = 0;
};

}  // namespace game
