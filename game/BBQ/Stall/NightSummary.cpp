/*
 * Gathers the figures of one night and words the leftovers for display. SummariseNight counts
 * outcomes over the orders, takes income from the accounts, measures reviews against the counts at
 * opening, and calls LeftoverDishes for the remaining stock. LeftoverLines turns that list into
 * text.
 */
#include "game/BBQ/Stall/NightSummary.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/Common/Player/DishExpiry.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Food/asset/FoodManager.h"

namespace game {

// Merges stock lots by dish name, in order of first appearance. Lots of 3 and 2 of one dish, the
// second spoiling at day end, give count 5 and spoiling 2. Empty lots and unknown foods are left
// out.
std::vector<LeftoverDish> LeftoverDishes() {
    std::vector<LeftoverDish> dishes;
    UserDataManager* store = RequireService<UserDataManager>();
    const FoodManager* foods = RequireService<FoodManager>();
    if (!store || !foods) return dishes;
    for (const auto& lot : store->GetAllFoodItemCounts()) {
        if (!lot || lot->count < 1) continue;
        const FoodItemPtr food = foods->GetFoodItem(lot->foodType);
        if (!food) continue;
        auto same = std::find_if(dishes.begin(), dishes.end(), [&](const LeftoverDish& dish) {
            return dish.foodName == food->foodName;
        });
        if (same == dishes.end()) {
            dishes.push_back({.foodName = food->foodName});
            // push_back may move the elements and invalidate the iterator, so it is taken again.
            same = dishes.end() - 1;
        }
        same->count = SaturatingAdd(same->count, lot->count);
        if (dish_expiry::SpoilsAtDayEnd(*lot))
            same->spoiling = SaturatingAdd(same->spoiling, lot->count);
    }
    return dishes;
}

NightSummary SummariseNight(const std::vector<OrderDataPtr>& orders, const SettlementData& accounts,
                            ReviewCounts atOpening) {
    NightSummary summary;
    for (const OrderDataPtr& order : orders) {
        // Orders not yet handled count towards nothing.
        if (!order || !order->isHandle) continue;
        if (order->serveOutcome) ++summary.served;
        if (order->serveOutcome == ServeOutcome::Perfect) ++summary.perfect;
        // Independent of the outcome: a handled order with nothing paid counts here even if it was
        // never served.
        if (order->paid == 0) ++summary.noPay;
    }
    summary.income = accounts.profit;
    if (const UserDataManager* store = RequireService<UserDataManager>()) {
        const UserData& record = store->GetUserData();
        // The record holds running totals, so the opening count is subtracted: 12 now against 10
        // at opening gives 2. A total below the opening count reads as 0.
        summary.goodReviews = std::max(0, record.goodReviewNum - atOpening.good);
        summary.badReviews = std::max(0, record.badReviewNum - atOpening.bad);
        summary.goodRate = store->GetGoodReviewRate();
    }
    summary.leftovers = LeftoverDishes();
    return summary;
}

// Lists every dish, then adds a second line naming only the spoiling portions. Those are already
// part of the first line's counts.
std::string LeftoverLines(const std::vector<LeftoverDish>& leftovers) {
    if (leftovers.empty()) return "没有剩下的菜";
    std::string stock, spoiling;
    for (const LeftoverDish& dish : leftovers) {
        const auto add = [&dish](std::string& list, int count) {
            if (!list.empty()) list += "、";
            list += fmt::format("{} {} 串", dish.foodName, count);
        };
        add(stock, dish.count);
        if (dish.spoiling > 0) add(spoiling, dish.spoiling);
    }
    return spoiling.empty() ? stock : stock + "\n今晚不卖就会过期：" + spoiling;
}

}  // namespace game
