#pragma once

#include "game/Common/Player/Enums.h"

namespace game {

// One purchasable good of the market catalogue.
struct GoodsItem {
    GoodsId goodsId = GoodsId::None;
    // Food goods expire and are removed at the day advance; coal is not food.
    bool isFoodItem = false;
    // The dish this good becomes; only this field links goods to foods.
    FoodType foodType = FoodType::None;
};

}  // namespace game
