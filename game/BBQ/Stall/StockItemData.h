#pragma once

#include <string>

#include "engine/data/PictureRef.h"

namespace game {

// One row of the stock panel: a prepared dish lot as the player sees it.
struct StockItemData {
    std::string foodName;
    int stockCount = 0;  // servings
    engine::PictureRef icon;
    int sellPrice = 0;  // yuan
};

}  // namespace game
