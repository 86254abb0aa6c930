/*
 * Tries the grill before the order book, tolerates either service being absent, and hands back a
 * borrowed pointer that keeps no order alive.
 */
#include "game/BBQ/Stall/OrderInTheWorks.h"

#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/Common/RequireService.h"

namespace game {

const OrderData* OrderInTheWorks() {
    const GrillManager* grill = FindService<GrillManager>();
    if (grill && grill->currentMakeOrder) return grill->currentMakeOrder.get();
    const OrderManager* book = FindService<OrderManager>();
    return book ? book->PeekCurrentMakeOrder().get() : nullptr;
}

}  // namespace game
