#pragma once

namespace game {

// The coal lying in the grill and how long one piece lasts at each fire level (seconds of
// scaled frame time).
struct CoalData {
    int currentCoalCount = 0;
    int maxCoalCount = 20;
    int lowPersistTime = 100;
    int mPersistTime = 30;
    int hPersistTime = 10;
};

}  // namespace game
