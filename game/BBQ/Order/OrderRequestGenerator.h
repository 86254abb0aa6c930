#pragma once

#include <vector>

#include "game/Common/Player/Records.h"

namespace game {

// The seasoning wishes of a new walk-in customer: one Normal request per seasoning of the
// stall, then two or three draws (with repeats) that set a random request to a random level.
// Empty when the stall has no seasonings.
std::vector<OrderRequest> GetRandOneRangeThreeOrderRequestsNew();

}  // namespace game
