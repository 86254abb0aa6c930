/*
 * Holds the market's own goods with their unlock flags and drawn prices. Awake copies the
 * catalogue, IniGoodsItem sets the locks, and GetDishItem draws missing prices before it returns a
 * good. Lookups hand out shared pointers, so a change to a good shows wherever it is held.
 */
#include "game/Market/Goods/asset/GoodsItemManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/Common/CatalogueEnumNames.h"
#include "game/Common/LoadedCatalogue.h"

namespace game {

namespace {

// The food test keeps coal and seasoning out of the ingredient lookups, unlocked or not.
bool IsUnlockedFood(const GoodsItemPtr& item) {
    return item && item->isFoodItem && item->isUnLock;
}

}  // namespace

void GoodsItemManager::Awake() {
    if (!ClaimInstance()) return;
    // Goods already in the list are kept, and the catalogue is not read.
    if (!goodsItems.empty()) return;
    // Copies each entry, so drawn prices and unlock flags do not alter the loaded catalogue.
    for (const GoodsItem& item : LoadedCatalogue<std::vector<GoodsItem>>::Get())
        goodsItems.push_back(std::make_shared<GoodsItem>(item));
}

GoodsItemPtr GoodsItemManager::GetDishItem(GoodsId goodsId) {
    // Prices every good, not just the one asked for; those already priced keep theirs.
    GenerateAllDishPrice();
    for (const GoodsItemPtr& item : goodsItems)
        if (item && item->goodsId == goodsId) return item;
    engine::Debug::Log("没有找到商品：" + EnumName(goodsId));
    return nullptr;
}

void GoodsItemManager::GenerateAllDishPrice() {
    for (const GoodsItemPtr& item : goodsItems)
        GenerateDishPrice(item.get());
}

void GoodsItemManager::GenerateDishPrice(GoodsItem* item) {
    // 0 means not priced yet, so a drawn price holds for later lookups. For a range of 20 to 30
    // the draw is Range(20, 31).
    if (!item || item->currentPrice != 0) return;
    // Range's upper bound is exclusive; maxPrice itself must be possible.
    item->currentPrice = engine::Random::Range(item->minPrice, item->maxPrice + 1);
}

void GoodsItemManager::UnlockGoods(GoodsId goodsId) {
    for (const GoodsItemPtr& item : goodsItems)
        if (item && item->goodsId == goodsId) item->isUnLock = true;
}

void GoodsItemManager::IniGoodsItem(const std::vector<GoodsId>& goodsUnlockedByTasks) {
    for (const GoodsItemPtr& item : goodsItems) {
        if (!item) continue;
        switch (item->goodsId) {
            case GoodsId::Lobster:
            case GoodsId::WagyuBeef:
            case GoodsId::KingCrab:
            case GoodsId::PorkBelly:
            case GoodsId::GarlicChives:
                item->isUnLock = false;
                break;
            default:
                break;  // chicken wings, coal and seasoning keep their catalogue state
        }
    }
    // Must follow the locking loop, which would otherwise close the goods that finished tasks had
    // opened.
    for (GoodsId goodsId : goodsUnlockedByTasks)
        UnlockGoods(goodsId);
}

GoodsId GoodsItemManager::LastUnLockGoodsItem() const {
    // Walks from the back: last means last in list order, not most recently unlocked.
    for (auto it = goodsItems.rbegin(); it != goodsItems.rend(); ++it)
        if (IsUnlockedFood(*it)) return (*it)->goodsId;
    engine::Debug::LogWarning("没有已解锁的食材");
    return GoodsId::None;
}

std::vector<GoodsItemPtr> GoodsItemManager::GetUnLockAllGoodsItem() const {
    std::vector<GoodsItemPtr> unlocked;
    for (const GoodsItemPtr& item : goodsItems)
        if (IsUnlockedFood(item)) unlocked.push_back(item);
    return unlocked;
}

}  // namespace game
