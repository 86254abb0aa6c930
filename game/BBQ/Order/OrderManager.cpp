/*
 * Keeps the evening's orders in the sequence they were created, along with the one picked to be
 * made next. An order is added by Create, may be picked by hand or by default, and stays in the
 * list once completed, only marked as handled. Changes to the list are announced after the data is
 * in place, so listeners read the new state.
 */
#include "game/BBQ/Order/OrderManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Random.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Allowed minutes, both bounds inclusive: the automatic seasoning makes orders quicker.
int DrawHandleTime() {
    return HasPhoneProduct(PhoneProductId::AutoAddSeason) ? engine::Random::Range(20, 35)
                                                          : engine::Random::Range(30, 50);
}

// A sale price read from a tampered save must not overflow into a negative income.
int OrderIncome(int count, int sellPrice) {
    // Multiplied in 64 bits, then clamped: 100000 times 30000 is 3000000000, which a 32-bit int
    // cannot hold, so the income becomes 2147483647.
    const std::int64_t income = std::int64_t(count) * sellPrice;
    return static_cast<int>(std::clamp<std::int64_t>(income, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

OrderDataPtr OrderManager::Create(const std::shared_ptr<CustomerRuntime>& customerRuntime,
                                  FoodItemPtr foodItem, int count, int sellPrice) {
    auto order = std::make_shared<OrderData>();
    const GameTimeManager* clock = FindService<GameTimeManager>();
    // Without a clock the order is stamped 00:00, in the text and in the numbers alike.
    const int hour = clock ? clock->GetHour() : 0;
    const int minute = clock ? clock->GetMinute() : 0;
    order->handleTime = DrawHandleTime();
    order->orderTime = clock ? clock->GetCurrentTime() : "00:00";
    order->orderTimeHour = hour;
    order->orderTimeMinute = minute;
    order->cookProgress = 0.0f;
    order->foodItem = std::move(foodItem);
    // Taken before the order is added, so the third order gets 3. Finished orders stay in the
    // list, which keeps numbers from repeating until Clear starts again at 1.
    order->orderId = static_cast<int>(orderDataList.size()) + 1;
    order->income = OrderIncome(count, sellPrice);
    if (customerRuntime) {
        order->customerData = customerRuntime->data;
        // The wishes are the order's own copy, while the profile above is shared with the
        // customer.
        if (customerRuntime->data) order->requests = customerRuntime->data->requests;
    }
    order->customerRuntime = customerRuntime;
    order->foodCount = count;
    orderDataList.push_back(order);
    OnOrderChanged.Raise();
    return order;
}

std::vector<OrderDataPtr> OrderManager::GetOrderDataNoComplete() const {
    std::vector<OrderDataPtr> open;
    for (const OrderDataPtr& order : orderDataList)
        if (!order->isHandle) open.push_back(order);
    return open;
}

OrderDataPtr OrderManager::GetOrderByIndex(int index) const {
    // Indexes count from 0 and order numbers from 1: order 3 is at index 2.
    if (index < 0 || index >= static_cast<int>(orderDataList.size())) return nullptr;
    return orderDataList[index];
}

OrderDataPtr OrderManager::getCurrentMakeOrderData() {
    // The default pick is stored, so later calls return the same order. A stored pick is not
    // checked for being finished; whoever finishes it must also clear it, as FinishOrder does.
    if (!currentMakrOrder) {
        auto open = std::find_if(orderDataList.begin(), orderDataList.end(),
                                 [](const OrderDataPtr& order) { return !order->isHandle; });
        if (open != orderDataList.end()) currentMakrOrder = *open;
    }
    return currentMakrOrder;
}

OrderDataPtr OrderManager::PeekCurrentMakeOrder() const {
    // Gives the same answer as getCurrentMakeOrderData without storing it, so views can ask every
    // frame and leave the choice open.
    if (currentMakrOrder) return currentMakrOrder;
    for (const OrderDataPtr& order : orderDataList)
        if (!order->isHandle) return order;
    return nullptr;
}

void OrderManager::CompleteOrder(const OrderDataPtr& order) {
    if (!order) return;
    // The day's history counts each order once, however often it is finished.
    if (auto* store = RequireService<UserDataManager>(); store && !order->isHandle)
        store->CountOrder(order->foodItem ? order->foodItem->foodType : FoodType::None,
                          order->foodCount, order->paid, order->serveOutcome.has_value(),
                          order->serveOutcome == ServeOutcome::Perfect);
    // Set after the counting, which tests it. The payment and the outcome must be on the order
    // before this method runs, since a second call does not count them again.
    order->isHandle = true;
    OnOrderChanged.Raise();
}

void OrderManager::Clear() {
    orderDataList.clear();
    currentMakrOrder = nullptr;
    OnOrderChanged.Raise();
}

float OrderManager::GetCookTimeProgress(const OrderDataPtr& orderData) const {
    if (!orderData) return 0.0f;
    // An order allowed no time at all is as good as due.
    if (orderData->handleTime <= 0) return 1.0f;
    const GameTimeManager* clock = FindService<GameTimeManager>();
    // An order from 23:50 starts at minute 1430. At 00:05 the clock reads 5, which becomes 1445,
    // so 15 minutes have passed; with 30 allowed, the progress is 0.5.
    const int start = orderData->orderTimeHour * 60 + orderData->orderTimeMinute;
    // Without a clock no time has passed and the progress is 0.
    int now = clock ? clock->GetHour() * 60 + clock->GetMinute() : start;
    // The evening runs forward from 18:00 past midnight: a clock that reads earlier than the
    // order is the next day's, whether or not the order's time ran out before midnight.
    if (now < start) now += kMinutesPerDay;
    const float progress =
        static_cast<float>(now - start) / static_cast<float>(orderData->handleTime);
    // Held at 1 once the time is up: 45 minutes of an allowed 30 still read as 1.
    return progress < 0.0f ? 0.0f : std::min(progress, 1.0f);
}

}  // namespace game
