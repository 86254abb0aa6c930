/*
 * Reads all the catalogues at the start and refuses the start if one of them is broken.
 * LoadCatalogues fills a local Loaded with goods and foods, checks that the two agree, then reads
 * the other catalogues just to test them and drops the results. Only when everything has passed
 * does the local pair move into the shared Store, which LoadedGoodsCatalogue and
 * LoadedFoodCatalogue read. Both lists are empty until the first successful load.
 */
#include "game/Common/Catalogues.h"

#include <filesystem>

#include "engine/data/AssetRegistry.h"
#include "game/Audio/AudioCueManager.h"
#include "game/Audio/SoundRegistry.h"
#include "game/BBQ/Cusumer/CustomerTuning.h"
#include "game/BBQ/Cusumer/Remark/ReviewCatalogue.h"
#include "game/BBQ/Cusumer/Remark/ReviewManager.h"
#include "game/BBQ/Season/SeasonCatalogue.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/Catalogue.h"
#include "game/Common/CatalogueEnumNames.h"
#include "game/Common/Support/ContactDatabase.h"
#include "game/Food/FoodCatalogue.h"
#include "game/Home/Phone/PhoneProductData.h"
#include "game/Home/Task/TaskData.h"
#include "game/Market/Goods/GoodsCatalogue.h"
#include "game/StartGame/Achievement/AchievementManager.h"

namespace game {

namespace {

struct Loaded {
    std::vector<GoodsItem> goods;
    std::vector<FoodItem> foods;
};

// The static is made on the first call, so it exists whenever someone asks. LoadCatalogues writes
// through this reference; the two getters only read.
Loaded& Store() {
    static Loaded loaded;
    return loaded;
}

// The pointer goes into the list that was passed in and holds only while that list is unchanged.
// The first match counts; null means there is none.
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
        // Goods that are no food are skipped, as their foodType plays no part in the match.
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
        // The null test has to come first, because the next branch reads through `good`.
        if (!good || !good->isFoodItem)
            problem = "goodsId " + EnumName(food.goodsId) + " is no food good of " +
                      std::string(kGoodsCatalogueFile);
        else if (good->foodType != food.foodType)
            problem = "its good " + EnumName(food.goodsId) + " becomes " +
                      EnumName(good->foodType) + ", not " + EnumName(food.foodType);
        // An example of the second case: a food of type A names good G, but G's own entry says it
        // becomes type B. The food's entry is the one reported.
        if (!problem.empty()) {
            error = CatalogueEntryError(kFoodCatalogueFile, i, food.foodName, problem);
            return false;
        }
    }
    // Steps through the spending levels by number, both ends included, so a level added between
    // these two is covered without a change here, while one added after QuiteExpensive is not.
    for (int level = static_cast<int>(ConsumerLevel::Common);
         level <= static_cast<int>(ConsumerLevel::QuiteExpensive); ++level) {
        bool served = false;
        for (const FoodItem& food : foods)
            served = served || food.consumerLevel == static_cast<ConsumerLevel>(level);
        if (!served) {
            // No single entry is at fault when a level has no food, so the message names the file
            // without an index.
            error = CataloguePath(kFoodCatalogueFile) + ": no food for the spending level " +
                    EnumName(static_cast<ConsumerLevel>(level));
            return false;
        }
    }
    return true;
}

bool CheckSeasonings(std::string& error) {
    // Built from the asset folder itself, not with CataloguePath, which would put "/data/" in
    // between; kCatalogueFile therefore has to carry any subfolder.
    const std::string path =
        (std::filesystem::path(engine::AssetRegistry::Instance().assetFolder()) /
         SeasonManager::kCatalogueFile)
            .string();
    // Only whether the reading worked is kept; the seasonings themselves are dropped.
    return ReadSeasonCatalogue(path, error).has_value();
}

// The home's catalogues; goods and operations are checked as members by each reader.
bool CheckHomeCatalogues(std::string& error) {
    std::vector<PhoneProductData> products;
    std::vector<TaskData> tasks;
    std::vector<AchievementData> achievements;
    // The chain stops at the first reader that fails, so `error` keeps that reader's message and
    // no later one writes over it.
    return ReadPhoneProductCatalogue(products, error) && ReadTaskCatalogue(tasks, error) &&
           AchievementManager::ReadCatalogue(achievements, error);
}

// The catalogues their services read later: checked now so a broken one stops the start.
bool CheckOtherCatalogues(std::string& error) {
    // These exist only to give the readers somewhere to write and are gone when the check returns.
    std::vector<SoundEntry> sounds;
    std::vector<GoodReviewData> goodReviews;
    std::vector<BadReviewData> badReviews;
    CustomerTuning customers;
    ContactDatabase contacts;
    return ReadSoundRegistry(AudioCueManager::kRegistryFile, sounds, error) &&
           ReadReviewCatalogue(ReviewManager::kCatalogueFile, goodReviews, badReviews, error) &&
           ReadCustomerTuning(kCustomerTuningFile, customers, error) &&
           ContactDatabase::Read(ContactDatabase::kFile, contacts, error) &&
           CheckHomeCatalogues(error);
}

}  // namespace

bool LoadCatalogues(std::string& error) {
    // Filled apart from the Store, so a failed load leaves the lists of an earlier good one in
    // place.
    Loaded next;
    // The order matters: CheckReferences compares the two lists, so both must have been read
    // before it runs.
    if (!ReadGoodsCatalogue(next.goods, error) || !ReadFoodCatalogue(next.foods, error) ||
        !CheckReferences(next.goods, next.foods, error) || !CheckSeasonings(error) ||
        !CheckOtherCatalogues(error))
        return false;
    Store() = std::move(next);
    return true;
}

// Gives a reference into the Store, not a copy. Another successful LoadCatalogues replaces the
// contents, so pointers to single entries must not be kept across it.
const std::vector<GoodsItem>& LoadedGoodsCatalogue() {
    return Store().goods;
}

const std::vector<FoodItem>& LoadedFoodCatalogue() {
    return Store().foods;
}

}  // namespace game
