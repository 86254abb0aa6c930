#pragma once

#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Service.h"
#include "game/BBQ/Order/OrderData.h"

namespace game {

// The order book of the evening at the stall: every order, open and finished, in creation
// order, and the one the player is working on. Cleared when the player goes home.
class OrderManager : public engine::Service<OrderManager> {
  public:
    // Raised when an order is added or finished and when the book is cleared.
    engine::Notification OnOrderChanged;
    std::vector<OrderDataPtr> orderDataList;
    OrderDataPtr currentMakrOrder;

    // A new open order of the customer, appended. The caller keeps it in the customer's
    // runtime. The allowed time is 30..49 minutes, 20..34 with the AutoAddSeason product.
    OrderDataPtr Create(const std::shared_ptr<CustomerRuntime>& customerRuntime,
                        FoodItemPtr foodItem, int count, int sellPrice);
    std::vector<OrderDataPtr> GetOrderDataNoComplete() const;
    OrderDataPtr GetOrderByIndex(int index) const;

    // The order being made: when none is chosen, the first open order becomes it.
    OrderDataPtr getCurrentMakeOrderData();
    // The same without choosing: the chosen order, else the first open one, else null.
    OrderDataPtr PeekCurrentMakeOrder() const;
    void SetCurrentOrder(OrderDataPtr orderData) { currentMakrOrder = std::move(orderData); }
    void ClearCurrentOrder() { currentMakrOrder = nullptr; }

    // Finished orders stay in the book (so ids keep counting) until Clear.
    void CompleteOrder(const OrderDataPtr& order);
    void Clear();

    // Share (0..1) of the order's allowed minutes gone on the game clock; after midnight the
    // minutes count on from the evening the order was taken in.
    float GetCookTimeProgress(const OrderDataPtr& orderData) const;

  protected:
    void Awake() override { ClaimInstance(); }
};

}  // namespace game
