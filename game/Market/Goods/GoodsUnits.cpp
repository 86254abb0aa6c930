/*
 * Builds the wording for amounts, prices and yields from a good and a number. Yield holds the
 * rules; UnitsAndYield joins its result to the bought amount and omits the arrow when that result
 * is empty.
 */
#include "game/Market/Goods/GoodsUnits.h"

#include <algorithm>

#include <fmt/format.h>

namespace game::units {

std::string Servings(long long count) {
    return fmt::format("{}{}", count, kServing);
}

std::string GoodsUnits(const GoodsItem& goods, long long units) {
    return fmt::format("{}{}", units, goods.unitName);
}

std::string PerUnitPrice(const GoodsItem& goods) {
    return fmt::format("¥{}/{}", goods.currentPrice, goods.unitName);
}

std::string Yield(const GoodsItem& goods, long long units, int seasonUsesPerPack) {
    // Comes before the food test, because seasoning is not food and would return "" there; 2 packs
    // of 50 uses give "各100次".
    if (goods.goodsId == GoodsId::Season)
        return fmt::format("各{}{}", units * seasonUsesPerPack, kSeasoningUse);
    // Past this test, 5 units with a stockCount of 10 give "50串".
    if (!goods.isFoodItem) return "";
    // The dish panel makes at least one serving of a unit.
    return Servings(units * std::max(goods.stockCount, 1));
}

std::string UnitsAndYield(const GoodsItem& goods, long long units, int seasonUsesPerPack) {
    const std::string yield = Yield(goods, units, seasonUsesPerPack);
    const std::string bought = GoodsUnits(goods, units);
    return yield.empty() ? bought : bought + " → " + yield;
}

}  // namespace game::units
