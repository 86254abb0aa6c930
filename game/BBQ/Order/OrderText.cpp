/*
 * Builds an order's display strings straight from its fields and keeps no state. The count line
 * and the speech bubble both take the food's name from FoodName, so an order without a food still
 * gives a text.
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
    // Minutes are summed before being carried into hours: 23:50 with 20 minutes allowed gives 70,
    // so the hour is (23 + 1) % 24 = 0 and the text "00:10".
    const int minutes = order.orderTimeMinute + order.handleTime;
    return fmt::format("{:02}:{:02}", (order.orderTimeHour + minutes / 60) % 24, minutes % 60);
}

std::string SpeechBubbleText(const OrderData& order,
                             const std::function<std::string(SeasonType)>& seasonName) {
    std::string text = "老板，来" + FoodName(order) + std::to_string(order.foodCount) + "串,";
    const std::size_t count = order.requests.size();
    for (std::size_t i = 0; i < count; ++i) {
        const OrderRequest& request = order.requests[i];
        if (request.level == RequestLevel::Normal) continue;
        text += RequestLevelExtension::ToText(request.level);
        if (seasonName) text += seasonName(request.seasonType);
        if (i + 1 < count) text += "、";
    }
    return text;
}

}  // namespace game
