/*
 * Loads the game's data files into one store and hands them out, either whole through
 * GameCatalogues or one by one through the LoadedCatalogue slots. A load fills a separate value,
 * checks each file and then the references between files, and moves the result into the store only
 * when everything passed. The slots are pointed at the store last. The game reset empties the
 * store, so LoadCatalogues has to run again before the next use.
 */
#include "game/Root/Catalogues.h"

#include <filesystem>

#include "engine/core/ResetRegistry.h"
#include "engine/data/AssetRegistry.h"
#include "game/BBQ/Cusumer/Remark/ReviewCatalogue.h"
#include "game/BBQ/Season/SeasonCatalogue.h"
#include "game/Common/Achievement/AchievementManager.h"
#include "game/Common/Catalogue.h"
#include "game/Common/CatalogueEnumNames.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/RedeemCode/RedeemCodeManager.h"
#include "game/Common/RequireService.h"
#include "game/Food/FoodCatalogue.h"
#include "game/Home/Phone/PhoneProductData.h"
#include "game/Home/Task/TaskData.h"
#include "game/Market/Goods/GoodsCatalogue.h"

namespace game {

namespace {

// The flag tells a store that was never filled, or was emptied by a reset, from one holding a
// finished load.
struct Store {
    Catalogues catalogues;
    bool loaded = false;
};

Store& TheStore() {
    // There is one store at one address for the whole process. Loads and resets assign into it,
    // which is why the slots can hold on to its fields.
    static Store store;
    return store;
}
// The pictures they name were forgotten by the asset registry: a new run loads them again.
const engine::OnReset kCataloguesReset{engine::ResetStage::Game, "catalogues",
                                       [] { TheStore() = Store{}; }};

// Gives the first match or null. The pointer leads into the given vector and holds only as long as
// that vector is not changed.
const GoodsItem* FindGood(const std::vector<GoodsItem>& goods, GoodsId id) {
    for (const GoodsItem& item : goods)
        if (item.goodsId == id) return &item;
    return nullptr;
}

const FoodItem* FindFood(const std::vector<FoodItem>& foods, FoodType type) {
    for (const FoodItem& item : foods)
        if (item.foodType == type) return &item;
    return nullptr;
}

// Every food good becomes a food, every food is made from a food good that names it back,
// and customers of every spending level find something to order.
bool CheckReferences(const std::vector<GoodsItem>& goods, const std::vector<FoodItem>& foods,
                     std::string& error) {
    for (std::size_t i = 0; i < goods.size(); ++i) {
        // A good that is not a food, such as one only used at the stall, skips this check whatever
        // its foodType says.
        if (goods[i].isFoodItem && !FindFood(foods, goods[i].foodType)) {
            error = CatalogueEntryError(kGoodsCatalogueFile, i, goods[i].dishName,
                                        "foodType " + EnumName(goods[i].foodType) +
                                            " has no entry in " + kFoodCatalogueFile);
            return false;
        }
    }
    for (std::size_t i = 0; i < foods.size(); ++i) {
        const FoodItem& food = foods[i];
        const GoodsItem* good = FindGood(goods, food.goodsId);
        std::string problem;
        // The missing good is tested first, since the next branch reads through the pointer. The
        // two loops check both directions: a good whose foodType has no food fails above, and a
        // food whose good turns into another food fails here.
        if (!good || !good->isFoodItem)
            problem = "goodsId " + EnumName(food.goodsId) + " is no food good of " +
                      std::string(kGoodsCatalogueFile);
        else if (good->foodType != food.foodType)
            problem = "its good " + EnumName(food.goodsId) + " becomes " +
                      EnumName(good->foodType) + ", not " + EnumName(food.foodType);
        if (!problem.empty()) {
            error = CatalogueEntryError(kFoodCatalogueFile, i, food.foodName, problem);
            return false;
        }
    }
    // The levels are walked as whole numbers from Common to QuiteExpensive, so a new level is
    // checked only if its value lies between those two.
    for (int level = static_cast<int>(ConsumerLevel::Common);
         level <= static_cast<int>(ConsumerLevel::QuiteExpensive); ++level) {
        bool served = false;
        // One food of the level is enough. With foods for all levels but one, the load fails and
        // the message names that level.
        for (const FoodItem& food : foods)
            served = served || food.consumerLevel == static_cast<ConsumerLevel>(level);
        if (!served) {
            error = CataloguePath(kFoodCatalogueFile) + ": no food for the spending level " +
                    EnumName(static_cast<ConsumerLevel>(level));
            return false;
        }
    }
    return true;
}

bool ReadSeasonings(std::vector<std::shared_ptr<SeasonItem>>& out, std::string& error) {
    const std::string path =
        (std::filesystem::path(engine::AssetRegistry::Instance().assetFolder()) / "data" /
         kSeasonCatalogueFile)
            .string();
    // This reader takes a full path, built here from the asset folder, while the neighbouring
    // readers are given a file name or find their file themselves.
    auto items = ReadSeasonCatalogue(path, error);
    // On failure the reader has filled in the error and the output keeps its old value.
    if (!items) return false;
    out = std::move(*items);
    return true;
}

bool ReadEveryFile(Catalogues& next, std::string& error) {
    // The chain stops at the first reader that fails, so the error speaks of that file alone.
    // Fields read before it are already filled by then, so a value from a failed call must be
    // thrown away.
    return ReadGoodsCatalogue(next.goods, error) && ReadFoodCatalogue(next.foods, error) &&
           ReadSeasonings(next.seasons, error) &&
           ReadSoundEntries(kSoundCatalogueFile, next.sounds, error) &&
           ReadReviewCatalogue(kReviewCatalogueFile, next.goodReviews, next.badReviews, error) &&
           ReadCustomerTuning(kCustomerTuningFile, next.customers, error) &&
           ReadFireTuning(kFireTuningFile, next.fire, error) &&
           ContactDatabase::Read(ContactDatabase::kFile, next.contacts, error) &&
           RedeemCodeManager::ReadCodes(RedeemCodeManager::kCodeFile, next.redeemCodes, error) &&
           SettingConfig::ReadChecked(SettingConfig::kFile, next.settings, error) &&
           ReadPhoneProductCatalogue(next.phoneProducts, error) &&
           ReadTaskCatalogue(next.tasks, error) &&
           AchievementManager::ReadCatalogue(next.achievements, error) &&
           MarketCatalogue::Read(MarketCatalogue::kFile, next.market, error) &&
           ReadPassageCatalogue(kPassageCatalogueFile, next.passages, error) &&
           ReadStoryCatalogue(kStoryCatalogueFile, next.stories, error);
}

// Each area's rules read their catalogue through its slot; the store's fields stay where they
// are when a later load replaces their values.
void PointSlots(const Catalogues& all) {
    // The slot is chosen by type alone. Good and bad reviews have types of their own and so get
    // separate slots; two fields of one type would end up sharing a slot, and the later call would
    // win.
    LoadedCatalogue<std::vector<GoodsItem>>::Point(all.goods);
    LoadedCatalogue<std::vector<FoodItem>>::Point(all.foods);
    LoadedCatalogue<std::vector<std::shared_ptr<SeasonItem>>>::Point(all.seasons);
    LoadedCatalogue<std::vector<SoundEntry>>::Point(all.sounds);
    LoadedCatalogue<std::vector<GoodReviewData>>::Point(all.goodReviews);
    LoadedCatalogue<std::vector<BadReviewData>>::Point(all.badReviews);
    LoadedCatalogue<CustomerTuning>::Point(all.customers);
    LoadedCatalogue<FireTuning>::Point(all.fire);
    LoadedCatalogue<ContactDatabase>::Point(all.contacts);
    LoadedCatalogue<std::vector<RedeemCodeData>>::Point(all.redeemCodes);
    LoadedCatalogue<SettingConfig>::Point(all.settings);
    LoadedCatalogue<std::vector<PhoneProductData>>::Point(all.phoneProducts);
    LoadedCatalogue<std::vector<TaskData>>::Point(all.tasks);
    LoadedCatalogue<std::vector<AchievementData>>::Point(all.achievements);
    LoadedCatalogue<MarketCatalogue>::Point(all.market);
    LoadedCatalogue<std::vector<SceneTransitionConfig>>::Point(all.passages);
    LoadedCatalogue<std::vector<StoryData>>::Point(all.stories);
}

}  // namespace

bool LoadCatalogues(std::string& error) {
    // Everything is read into this local value, so a failure at any step returns without having
    // touched the store or the slots.
    Catalogues next;
    // The order matters: the cross checks compare entries of different files and make sense only
    // once all files are read.
    if (!ReadEveryFile(next, error) || !CheckReferences(next.goods, next.foods, error) ||
        !next.market.CheckGoods(next.goods, error))
        return false;
    // The move comes before the slots are pointed, and they get the store's fields rather than
    // those of the local value, which ends with this function.
    TheStore() = {std::move(next), true};
    PointSlots(TheStore().catalogues);
    return true;
}

const Catalogues& GameCatalogues() {
    // A call without a finished load is reported but still returns a usable reference to the empty
    // value. A later load changes the contents behind that same reference.
    if (!TheStore().loaded) ReportMissingService("Catalogues (LoadCatalogues was not run)");
    return TheStore().catalogues;
}

}  // namespace game
