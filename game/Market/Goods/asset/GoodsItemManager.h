#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "game/Common/Player/GoodsItem.h"

namespace game {

using GoodsItemPtr = std::shared_ptr<GoodsItem>;

// The market's goods: prices drawn once per run and the lock state of each good. The list
// order is the catalogue order every query follows.
class GoodsItemManager : public engine::Service<GoodsItemManager> {
  public:
    // Set by the builder before Awake; when left empty, Awake copies the loaded catalogue.
    std::vector<GoodsItemPtr> goodsItems;

    // Lookups. Every lookup first makes sure all prices are drawn. Missing: a log line, null.
    GoodsItemPtr GetDishItem(GoodsId goodsId);
    const std::vector<GoodsItemPtr>& GetAllDishItems() const { return goodsItems; }

    // Prices: an entry keeps a non-zero price for the rest of the run; a 0 is drawn again.
    void GenerateAllDishPrice();
    void GenerateDishPrice(GoodsItem* item);

    // Locks. IniGoodsItem runs each time a game is entered: the five dearer or later foods are
    // locked, then the goods of finished unlocking tasks (given by the caller) are unlocked.
    void UnlockGoods(GoodsId goodsId);
    void IniGoodsItem(const std::vector<GoodsId>& goodsUnlockedByTasks);

    // Unlocked raw foods. LastUnLockGoodsItem gives None (and a log line) when there is none.
    GoodsId LastUnLockGoodsItem() const;
    std::vector<GoodsItemPtr> GetUnLockAllGoodsItem() const;

  protected:
    void Awake() override;
};

}  // namespace game
