/*
 * Loads the foods into a local list, checks each entry's values and that its type is new, then
 * looks for types with no entry. The first problem stops the read with `out` untouched, so success
 * means exactly one entry for each food from GarlicChives to KingCrab.
 */
#include "game/Food/FoodCatalogue.h"

#include <set>

#include "game/Common/Catalogue.h"
#include "game/Common/CatalogueEnumNames.h"

namespace game {

namespace {

std::string CheckEntry(const FoodItem& item) {
    if (!IsMemberBetween(item.foodType, FoodType::GarlicChives, FoodType::KingCrab))
        return "foodType " + std::to_string(static_cast<int>(item.foodType)) + " names no food";
    if (item.foodName.empty()) return "foodName is empty";
    // Written as a negated chain so that a NaN bound fails too. Bounds 35, 70, 85 and 100 pass;
    // with burnedMin at 85 the strict last comparison fails, as no score could then be Cooked.
    if (!(item.rawMax >= 0.0f && item.rawMax <= item.cookingMax &&
          item.cookingMax <= item.cookedMax && item.cookedMax < item.burnedMin))
        return "needs 0 <= rawMax <= cookingMax <= cookedMax < burnedMin";
    if (item.nearFireMultiplier <= 0.0f || item.farFireMultiplier < 0.0f)
        return "needs nearFireMultiplier > 0 and farFireMultiplier >= 0";
    if (!IsMemberBetween(item.consumerLevel, ConsumerLevel::Common, ConsumerLevel::QuiteExpensive))
        return "consumerLevel " + std::to_string(static_cast<int>(item.consumerLevel)) +
               " names no spending level";
    return "";
}

}  // namespace

bool ReadFoodCatalogue(std::vector<FoodItem>& out, std::string& error) {
    std::vector<FoodItem> items;
    if (!ReadCatalogue(kFoodCatalogueFile, items, error, {"foodName", {}})) return false;
    std::set<FoodType> seen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string problem = CheckEntry(items[i]);
        // The insert runs only for an entry that passed CheckEntry, so `seen` holds valid types
        // alone.
        if (problem.empty() && !seen.insert(items[i].foodType).second)
            problem = "repeats foodType " + EnumName(items[i].foodType);
        if (!problem.empty()) {
            error = CatalogueEntryError(kFoodCatalogueFile, i, items[i].foodName, problem);
            return false;
        }
    }
    if (const auto missing = FirstMissingMember(seen, FoodType::GarlicChives, FoodType::KingCrab)) {
        error = CataloguePath(kFoodCatalogueFile) + ": no entry for the food " + EnumName(*missing);
        return false;
    }
    out = std::move(items);
    return true;
}

}  // namespace game
