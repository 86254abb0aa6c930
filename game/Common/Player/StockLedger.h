#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/Common/GameTime/Calendar.h"
#include "game/Common/Player/GoodsItem.h"
#include "game/Common/Player/UserData.h"

namespace game {

// The stock ledger of the record: dated lots of goods and of prepared dishes, and the seasoning
// stock. Consumption always takes from the lot that expires first; every change of a list is
// saved at once. The day comes from `today`, so the ledger needs no running clock.
class StockLedger {
  public:
    StockLedger(UserData& record, std::function<void()> save, std::function<CalendarDate()> today);

    // Merges into the good's lot bought today, or starts a new lot. Ignores count <= 0.
    void AddGoodsCount(const GoodsItem& goodsItem, int count);
    // Takes from the good's lots, earliest expiry first; more than the stock takes all.
    void SubGoodsCountData(GoodsId goodsId, int count);
    void ClearGoodsCountData(GoodsId goodsId);
    // Day advance: flags lots that expire today or earlier and removes the food ones.
    void ClearAllGoodsFoodData();
    int GetGoodsCount(GoodsId goodsId) const;
    std::vector<std::shared_ptr<GoodsCountData>>& GetAllGoodsCount();
    // A new list of the food goods lots (neither coal nor seasoning), in list order.
    std::vector<std::shared_ptr<GoodsCountData>> GetAllFoodGoodsCount() const;
    // Merges into the lot of the same food and purchase date (taking the new price and its
    // rate), or appends the given object itself. Ignores count <= 0.
    void AddFoodItemCount(std::shared_ptr<FoodItemCount> foodItemCount);
    // The twin lot takes the given price and its rate.
    void UpdateFoodItemCountPrice(const FoodItemCount& foodItemCount);
    std::shared_ptr<FoodItemCount> GetFoodItemCountByPayDateAndFoodType(int payDate,
                                                                        FoodType foodType) const;
    void SubFoodItemCount(int count, FoodType foodType);
    // Day advance: removes dish lots that expire today or earlier.
    void ClearAllFoodCountData();
    int GetFoodCount(FoodType foodType) const;
    std::vector<std::shared_ptr<FoodItemCount>>& GetAllFoodItemCounts();
    // A dish lot drawn uniformly; nullptr when there is none.
    std::shared_ptr<FoodItemCount> GetRandomFoodItemCount() const;
    // The first seasoning stock entry of that type, or nullptr.
    SeasonTimeData* getSeasonTimeDataBySeasonType(SeasonType seasonType);

  private:
    CalendarDate LotExpiryFromToday() const;

    UserData& record_;
    std::function<void()> save_;
    std::function<CalendarDate()> today_;
};

}  // namespace game
