#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"
#include "game/Food/FoodItem.h"

namespace game {

// The food catalogue and its lookups by FoodType. Built once, when the first catalogue object
// is created; its definitions never change while the game runs.
class FoodManager : public engine::Service<FoodManager> {
  public:
    // Set by the builder before Awake; when left empty, Awake copies the loaded catalogue.
    // An empty slot (null) is skipped.
    std::vector<FoodItemPtr> foodItems;
    // Built from foodItems; the first entry of a type wins.
    std::unordered_map<FoodType, FoodItemPtr> foodMap;

    void BuildCache();

    // The lenient lookup every caller uses: null and a warning when the type is missing.
    FoodItemPtr GetFoodItem(FoodType foodType) const;
    // The strict lookup: a missing type is the caller's fault and logged as an error.
    FoodItemPtr GetDishItem(FoodType foodType) const;
    // A food of that spending level, drawn uniformly in list order; null (and a log line)
    // when the level has none.
    FoodItemPtr GetRandomFoodItem(ConsumerLevel consumerLevel) const;
    // The foods whose market good is an unlocked food good, in goods catalogue order.
    std::vector<FoodItemPtr> GetFoodItemListHas() const;
    std::vector<FoodItemPtr>& GetAllFoodItems() { return foodItems; }

  protected:
    void Awake() override;
};

}  // namespace game
