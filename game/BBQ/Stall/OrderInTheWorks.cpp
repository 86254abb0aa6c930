#include "game/BBQ/Stall/OrderInTheWorks.h"

#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"

namespace game {

const OrderData* OrderInTheWorks() {
    if (GrillManager::Instance && GrillManager::Instance->currentMakeOrder)
        return GrillManager::Instance->currentMakeOrder.get();
    return OrderManager::Instance ? OrderManager::Instance->PeekCurrentMakeOrder().get() : nullptr;
}

}  // namespace game
