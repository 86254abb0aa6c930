#pragma once

#include <string>
#include <vector>

#include "game/Food/FoodItem.h"

namespace game {

inline constexpr const char* kFoodCatalogueFile = "foods.json";

// Reads and checks the food catalogue on its own: one entry per food but None, each with a
// name, ordered band bounds (raw <= cooking <= cooked < burned, so the Cooked band is never
// empty), usable fire multipliers and a spending level. References to goods are checked by
// LoadCatalogues.
bool ReadFoodCatalogue(std::vector<FoodItem>& out, std::string& error);

}  // namespace game
