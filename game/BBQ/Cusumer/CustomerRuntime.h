#pragma once

#include <memory>

#include "game/Common/Player/Records.h"

namespace game {

struct OrderData;

// One customer standing at the stall, from the moment its order is placed until it is served
// or sent away. Lives only in memory.
struct CustomerRuntime {
    // Shared with the regulars pool and with the customer's order: one profile, never a copy.
    std::shared_ptr<CustomerData> data;
    std::shared_ptr<OrderData> order;
    // Whether the profile was a regular's when the customer arrived.
    bool isRegular = false;
};

using CustomerRuntimePtr = std::shared_ptr<CustomerRuntime>;

}  // namespace game
