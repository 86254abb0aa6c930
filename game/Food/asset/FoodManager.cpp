/*
 * Holds the shared food definitions and answers lookups on them. Awake fills the item list and
 * then builds the map from it; lookups by type read the map, while the random draw walks the list
 * itself. The list of unlocked foods starts from the market's goods and looks each one up by its
 * food type.
 */
#include "game/Food/asset/FoodManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/Common/CatalogueEnumNames.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/RequireService.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace game {

void FoodManager::Awake() {
    if (!ClaimInstance()) return;
    // A list set beforehand is kept; otherwise each catalogue entry is copied into a shared,
    // read-only object.
    if (foodItems.empty())
        for (const FoodItem& item : LoadedCatalogue<std::vector<FoodItem>>::Get())
            foodItems.push_back(std::make_shared<const FoodItem>(item));
    BuildCache();
}

void FoodManager::BuildCache() {
    foodMap.clear();
    for (const FoodItemPtr& item : foodItems) {
        if (!item) continue;
        // try_emplace leaves an existing entry alone, so a later duplicate is only reported. It
        // stays in foodItems, however, and can still be drawn by GetRandomFoodItem.
        if (!foodMap.try_emplace(item->foodType, item).second)
            engine::Debug::LogWarning("重复的 FoodType: " + EnumName(item->foodType));
    }
}

FoodItemPtr FoodManager::GetFoodItem(FoodType foodType) const {
    auto it = foodMap.find(foodType);
    if (it != foodMap.end()) return it->second;
    engine::Debug::LogWarning("没有找到 FoodItem: " + EnumName(foodType));
    return nullptr;
}

FoodItemPtr FoodManager::GetDishItem(FoodType foodType) const {
    auto it = foodMap.find(foodType);
    if (it != foodMap.end()) return it->second;
    engine::Debug::LogError("FoodItem asked for by type is not in the catalogue: " +
                            EnumName(foodType));
    return nullptr;
}

FoodItemPtr FoodManager::GetRandomFoodItem(ConsumerLevel consumerLevel) const {
    std::vector<FoodItemPtr> ofLevel;
    for (const FoodItemPtr& item : foodItems)
        if (item && item->consumerLevel == consumerLevel) ofLevel.push_back(item);
    if (ofLevel.empty()) {
        // Asked for each arriving customer: the catalogue's gap is told once.
        const std::string level = EnumName(consumerLevel);
        // The key contains the level, so each level without food gets a warning of its own.
        engine::Debug::LogWarningOnce("no food at level " + level, "没有该消费等级的食物: {}",
                                      level);
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: with three foods the index is 0, 1 or 2.
    return ofLevel[engine::Random::Range(0, static_cast<int>(ofLevel.size()))];
}

std::vector<FoodItemPtr> FoodManager::GetFoodItemListHas() const {
    std::vector<FoodItemPtr> foods;
    const GoodsItemManager* market = FindService<GoodsItemManager>();
    if (!market) return foods;
    for (const GoodsItemPtr& goods : market->goodsItems) {
        if (!goods || goods->goodsId == GoodsId::None || !goods->isFoodItem || !goods->isUnLock)
            continue;
        // A good whose food type is not in the map is left out, and GetFoodItem logs the warning.
        if (FoodItemPtr food = GetFoodItem(goods->foodType)) foods.push_back(std::move(food));
    }
    return foods;
}

}  // namespace game
