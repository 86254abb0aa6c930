#pragma once

#include <string>
#include <vector>

#include "game/Common/Player/GoodsItem.h"

namespace game {

inline constexpr const char* kGoodsCatalogueFile = "goods.json";

// Reads and checks the goods catalogue on its own: one entry per good but None, each with a
// name, a sane price range and servings, and the food flag that matches the good (coal and
// seasoning packs are not food; every other good names its food). References to foods are
// checked by LoadCatalogues.
bool ReadGoodsCatalogue(std::vector<GoodsItem>& out, std::string& error);

}  // namespace game
