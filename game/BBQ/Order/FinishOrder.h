#pragma once

#include "game/BBQ/Order/OrderData.h"

namespace game {

// The end of an order at the stall, served or dropped for want of stock: its customer leaves,
// the grill is emptied, no order is being made any more and the order is marked finished. The
// views follow the services' change notifications; the order detail panel, which changes only
// when refreshed, is refreshed by the caller.
void FinishOrder(const OrderDataPtr& order);

}  // namespace game
