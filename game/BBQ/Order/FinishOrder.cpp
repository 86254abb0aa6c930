/*
 * Closes an order across the customer, grill and order services, skipping whichever is absent.
 */
#include "game/BBQ/Order/FinishOrder.h"

#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/Common/RequireService.h"

namespace game {

void FinishOrder(const OrderDataPtr& order) {
    if (!order) return;
    if (auto* flow = RequireService<ConsumerManager>())
        flow->RemoveConsumer(order->customerRuntime.lock());
    if (auto* grill = RequireService<GrillManager>()) grill->Clear();
    if (auto* orders = RequireService<OrderManager>()) {
        // Dropped before the order is completed, so listeners to that change do not find the
        // finished order still current.
        orders->ClearCurrentOrder();
        orders->CompleteOrder(order);
    }
}

}  // namespace game
