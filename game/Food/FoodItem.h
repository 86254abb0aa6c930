#pragma once

#include <memory>
#include <string>

#include "engine/data/PictureRef.h"
#include "engine/data/Record.h"
#include "game/Common/Player/Enums.h"

namespace game {

// One grillable food (assets/data/foods.json): its doneness bands, how fast it cooks on and off
// the fire, the good it is made from and the customers who order it. Shared and read-only at
// run time: orders, skewers and dish rows all point at the same definition.
struct FoodItem {
    FoodType foodType = FoodType::None;
    std::string foodName;
    engine::PictureRef foodIcon;  // also the fall-back picture of every state
    // Band bounds of one side's score: Raw below rawMax, Cooking from rawMax, Cooked from
    // cookedMax, Burned from burnedMin. cookingMax only serves IsDoubleCooked.
    float rawMax = 35.0f;
    float cookingMax = 70.0f;
    float cookedMax = 85.0f;
    float burnedMin = 85.0f;
    // Factors on the fire's points per second for the side on the fire and the side facing up.
    float nearFireMultiplier = 3.0f;
    float farFireMultiplier = 1.0f;
    engine::PictureRef rawSprite;
    engine::PictureRef cookingSprite;
    engine::PictureRef cookedSprite;
    engine::PictureRef burnedSprite;
    GoodsId goodsId = GoodsId::None;
    ConsumerLevel consumerLevel = ConsumerLevel::Common;

    // The band of one side's score; the burned test comes first.
    FoodState GetStateByScore(float score) const;
    // The state's picture, or foodIcon when that picture is not set.
    engine::PictureRef GetSpriteByState(FoodState state) const;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("foodType", &FoodItem::foodType), Field("foodName", &FoodItem::foodName),
            Field("foodIcon", &FoodItem::foodIcon), Field("rawMax", &FoodItem::rawMax),
            Field("cookingMax", &FoodItem::cookingMax), Field("cookedMax", &FoodItem::cookedMax),
            Field("burnedMin", &FoodItem::burnedMin),
            Field("nearFireMultiplier", &FoodItem::nearFireMultiplier),
            Field("farFireMultiplier", &FoodItem::farFireMultiplier),
            Field("rawSprite", &FoodItem::rawSprite),
            Field("cookingSprite", &FoodItem::cookingSprite),
            Field("cookedSprite", &FoodItem::cookedSprite),
            Field("burnedSprite", &FoodItem::burnedSprite), Field("goodsId", &FoodItem::goodsId),
            Field("consumerLevel", &FoodItem::consumerLevel));
    }
};

using FoodItemPtr = std::shared_ptr<const FoodItem>;

}  // namespace game
