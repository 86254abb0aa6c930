/*
 * Builds the short texts about an order from its food, count, times and wishes.
 */
#include "game/BBQ/Order/OrderText.h"

#include <fmt/format.h>

#include "game/Common/Player/EnumText.h"

namespace game {

std::string FoodName(const OrderData& order) {
    return order.foodItem ? order.foodItem->foodName : std::string();
}

std::string FoodAndCountText(const OrderData& order) {
    return FoodName(order) + " x" + std::to_string(order.foodCount);
}

std::string EndTimeText(const OrderData& order) {
    // Minutes over 59 carry into the hour: taken at 23:40 with 35 minutes allowed, 75 minutes give
    // hour 24, shown as "00:15".
    const int minutes = order.orderTimeMinute + order.handleTime;
    return fmt::format("{:02}:{:02}", (order.orderTimeHour + minutes / 60) % 24, minutes % 60);
}

std::string SpeechBubbleText(const OrderData& order,
                             const std::function<std::string(SeasonType)>& seasonName) {
    std::string text = "老板，来" + FoodName(order) + std::to_string(order.foodCount) + "串";
    // The first wish follows a comma and later ones the list mark, so the separator changes after
    // the first one written.
    const char* separator = "，";
    for (const OrderRequest& request : order.requests) {
        if (request.level == RequestLevel::Normal) continue;
        std::string wish = RequestLevelExtension::ToText(request.level);
        if (seasonName) wish += seasonName(request.seasonType);
        // Skipped before the separator is added, so an empty wish leaves no stray mark.
        if (wish.empty()) continue;
        text += separator + wish;
        separator = "、";
    }
    return text;
}

}  // namespace game
