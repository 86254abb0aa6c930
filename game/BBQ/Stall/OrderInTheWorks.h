#pragma once

namespace game {

struct OrderData;

// The order the player is working on: the one on the grill, else the order being made (chosen,
// or the first open one); null when there is none.
const OrderData* OrderInTheWorks();

}  // namespace game
