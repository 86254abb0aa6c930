#pragma once

#include <string>

#include "engine/data/PictureRef.h"
#include "engine/data/Record.h"
#include "game/Common/Player/Enums.h"

namespace game {

// One purchasable good of the market catalogue (assets/data/goods.json).
struct GoodsItem {
    GoodsId goodsId = GoodsId::None;
    std::string dishName;
    // The measure word of one bought unit: "个" in "¥30/个".
    std::string unitName;
    engine::PictureRef goodsIcon;
    // The price is drawn once per run from minPrice..maxPrice (both inclusive); 0 means not
    // drawn yet.
    int minPrice = 0;
    int maxPrice = 0;
    int currentPrice = 0;
    // Servings one purchased unit yields when prepared.
    int stockCount = 1;
    // The dish this good becomes; only this field links goods to foods.
    FoodType foodType = FoodType::None;
    // Food goods expire and are removed at the day advance; coal is not food.
    bool isFoodItem = true;
    // Whether the market offers it; recomputed when a game is entered.
    bool isUnLock = true;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("goodsId", &GoodsItem::goodsId), Field("dishName", &GoodsItem::dishName),
            Field("unitName", &GoodsItem::unitName), Field("goodsIcon", &GoodsItem::goodsIcon),
            Field("minPrice", &GoodsItem::minPrice), Field("maxPrice", &GoodsItem::maxPrice),
            Field("currentPrice", &GoodsItem::currentPrice),
            Field("stockCount", &GoodsItem::stockCount), Field("foodType", &GoodsItem::foodType),
            Field("isFoodItem", &GoodsItem::isFoodItem), Field("isUnLock", &GoodsItem::isUnLock));
    }
};

}  // namespace game
