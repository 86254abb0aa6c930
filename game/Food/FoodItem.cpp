/*
 * Maps a cooking score to its band and a band to its picture, with foodIcon standing in where none
 * is set.
 */
#include "game/Food/FoodItem.h"

namespace game {

FoodState FoodItem::GetStateByScore(float score) const {
    // Tested from the highest bound down, so each test needs only a lower limit: with bounds 35,
    // 85 and 100, a score of 90 is Cooked.
    if (score >= burnedMin) return FoodState::Burned;
    if (score >= cookedMax) return FoodState::Cooked;
    if (score >= rawMax) return FoodState::Cooking;
    return FoodState::Raw;
}

engine::PictureRef FoodItem::GetSpriteByState(FoodState state) const {
    engine::PictureRef picture;
    switch (state) {
        case FoodState::Raw:
            picture = rawSprite;
            break;
        case FoodState::Cooking:
            picture = cookingSprite;
            break;
        case FoodState::Cooked:
            picture = cookedSprite;
            break;
        case FoodState::Burned:
            picture = burnedSprite;
            break;
    }
    return picture ? picture : foodIcon;
}

}  // namespace game
