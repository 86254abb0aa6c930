#pragma once

#include <string>

#include "game/Common/Player/GoodsItem.h"

// One way of counting wherever goods and dishes are named: goods in their own measure word
// ("5个"), dishes in skewers ("50串"), seasoning in uses ("50次"). The tag, the cart, the dish
// panel and the stall all take their words from here.
namespace game::units {

inline constexpr const char* kServing = "串";
inline constexpr const char* kSeasoningUse = "次";

// "50串".
std::string Servings(long long count);
// "10个", in the good's own measure word.
std::string GoodsUnits(const GoodsItem& goods, long long units);
// "¥30/个": the price of one unit.
std::string PerUnitPrice(const GoodsItem& goods);
// What `units` become at home: "50串" for a food, "各50次" (of every seasoning) for seasoning
// packs, "" for coal, which stays coal.
std::string Yield(const GoodsItem& goods, long long units, int seasonUsesPerPack);
// "5个 → 50串", or only "10块" when the goods stay as they are.
std::string UnitsAndYield(const GoodsItem& goods, long long units, int seasonUsesPerPack);

}  // namespace game::units
