#pragma once

#include <functional>
#include <string>

#include "game/BBQ/Order/OrderData.h"

namespace game {

// Texts the order and customer views show about an order.

// The ordered food's name; empty for an order without a food.
std::string FoodName(const OrderData& order);
// "鸡翅 x8".
std::string FoodAndCountText(const OrderData& order);
// When the allowed minutes run out, as "HH:mm" on a 24-hour clock (past midnight wraps).
std::string EndTimeText(const OrderData& order);
// The customer's speech bubble: "老板，来鸡翅8串", then "，" and the wishes that are not Normal,
// each as its level word and the seasoning's name, joined with "、".
std::string SpeechBubbleText(const OrderData& order,
                             const std::function<std::string(SeasonType)>& seasonName);

}  // namespace game
