/*
 * Loads the goods file into a local list and accepts it only as a whole. Entries pass through
 * CheckEntry and a duplicate test in file order, and the first problem ends the read with an error
 * naming that entry. Afterwards a sweep over the good ids looks for one that has no entry.
 */
#include "game/Market/Goods/GoodsCatalogue.h"

#include <set>

#include "game/Common/Catalogue.h"
#include "game/Common/CatalogueEnumNames.h"

namespace game {

namespace {

constexpr int kHighestPrice = 1000000;  // far above any good; keeps price sums in range

// What is wrong with one entry on its own, or "".
std::string CheckEntry(const GoodsItem& item) {
    if (!IsMemberBetween(item.goodsId, GoodsId::GarlicChives, GoodsId::KingCrab))
        return "goodsId " + std::to_string(static_cast<int>(item.goodsId)) + " names no good";
    if (item.dishName.empty()) return "dishName is empty";
    if (item.unitName.empty()) return "unitName is empty";
    // Equal bounds are allowed and give a fixed price; a minimum of 20 with a maximum of 10 is
    // refused.
    if (item.minPrice < 0 || item.maxPrice < item.minPrice || item.maxPrice > kHighestPrice)
        return "needs 0 <= minPrice <= maxPrice <= " + std::to_string(kHighestPrice);
    // 0 is valid here: GoodsItemManager takes it as not yet priced and draws a price from the
    // range.
    if (item.currentPrice < 0 || item.currentPrice > kHighestPrice)
        return "currentPrice out of range";
    if (item.stockCount < 1) return "stockCount must be at least 1";
    const bool isFuelOrSeasoning = item.goodsId == GoodsId::Coal || item.goodsId == GoodsId::Season;
    // True when the two flags agree, which is the contradiction: coal marked as food, or chicken
    // wings marked as not food.
    if (item.isFoodItem == isFuelOrSeasoning)
        return isFuelOrSeasoning ? "coal and seasoning packs are not food (isFoodItem false)"
                                 : "a raw food good needs isFoodItem true";
    if (item.isFoodItem && item.foodType == FoodType::None) return "a food good needs a foodType";
    return "";
}

}  // namespace

bool ReadGoodsCatalogue(std::vector<GoodsItem>& out, std::string& error) {
    std::vector<GoodsItem> items;
    const CatalogueOptions options{"dishName", {"currentPrice"}};
    if (!ReadCatalogue(kGoodsCatalogueFile, items, error, options)) return false;
    std::set<GoodsId> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string problem = CheckEntry(items[i]);
        // The insert runs only for an entry that passed CheckEntry, so a bad entry reports its own
        // problem and not a repeat.
        if (problem.empty() && !seen.insert(items[i].goodsId).second)
            problem = "repeats goodsId " + EnumName(items[i].goodsId);
        if (!problem.empty()) {
            error = CatalogueEntryError(kGoodsCatalogueFile, i, items[i].dishName, problem);
            return false;
        }
    }
    if (const auto missing = FirstMissingMember(seen, GoodsId::GarlicChives, GoodsId::KingCrab)) {
        error =
            CataloguePath(kGoodsCatalogueFile) + ": no entry for the good " + EnumName(*missing);
        return false;
    }
    // Only now is out touched; a failed read leaves the caller's list as it was.
    out = std::move(items);
    return true;
}

}  // namespace game
