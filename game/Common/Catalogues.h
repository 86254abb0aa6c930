#pragma once

#include <string>
#include <vector>

#include "game/Common/SceneTransition/SceneTransitionConfig.h"
#include "game/Dialog/StoryCatalogue.h"
#include "game/Food/FoodItem.h"
#include "game/Market/Goods/GoodsItem.h"

namespace game {

// The game's catalogues, read once before the first scene: goods.json and foods.json, checked
// entry by entry and against each other (every food names an existing good and back, every
// spending level has a food); seasons.json is checked with its own reader. False with one
// message naming the file and the entry when any of them is broken; nothing is kept then.
bool LoadCatalogues(std::string& error);

// What LoadCatalogues read; empty before it succeeded. The services copy these when created.
const std::vector<GoodsItem>& LoadedGoodsCatalogue();
const std::vector<FoodItem>& LoadedFoodCatalogue();
const std::vector<SceneTransitionConfig>& LoadedPassageCatalogue();
const std::vector<StoryData>& LoadedStoryCatalogue();

}  // namespace game
