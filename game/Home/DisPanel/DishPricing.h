#pragma once

#include <memory>
#include <vector>

#include "game/Common/GameTime/Calendar.h"
#include "game/Common/Player/GoodsItem.h"
#include "game/Common/Player/Records.h"
#include "game/Food/FoodItem.h"

namespace game {

// One row of the dish panel: a raw lot that will be prepared, or a prepared lot whose price
// may change. The rows point into the inventory; only SaveDishList changes it.
struct DishViewData {
    std::shared_ptr<GoodsItem> goodsItem;
    FoodItemPtr foodItem;
    std::shared_ptr<GoodsCountData> goodsCountData;  // raw rows only
    int rawPurchaseCount = 0;
    int makeCountPerRaw = 0;
    int totalCanMakeCount = 0;
    int suggestedSellPrice = 0;
    int currentSellPrice = 0;
    int profit = 0;
    std::shared_ptr<FoodItemCount> foodItemCount;  // prepared rows only
    bool isFoodData = false;
    int expireDay = 0;
    int expireMonth = 0;
};

// How the row shows its profit rate: green when thin, black in the customers' range, red when
// the stall would refuse to open with it.
enum class ProfitBand { Low, Normal, High };

// The pricing rules of the dish panel, apart from its screen.
namespace dish {

inline constexpr int kPageSize = 3;

// Cost a serving times 1.4, rounded up; at least 1 (1 without a good).
int CalculateSuggestedPrice(const GoodsItem* goodsItem);
// (price x servings - cost) x 100 / cost, truncated; computed wide and kept in the int range,
// since prices have no upper bound. 1 without a good, 0 when the good costs nothing.
int CalculateProfit(const GoodsItem* goodsItem, int currentSalePrice);
ProfitBand BandOf(int profit);
// The price step of plus and minus: the dear foods move in larger steps.
int PriceStep(GoodsId goodsId);
// The price after one step up (+1) or down (-1); never below 1, never past the int range.
int SteppedPrice(int price, GoodsId goodsId, int direction);

// At least one page; the page index clamped into them.
int PageCount(std::size_t rows);
int ClampPage(int page, std::size_t rows);

// Today, one day later with the small refrigerator, three with the big one.
CalendarDate NewDishExpiry();

// The prepared lots first, then the raw food lots with at least one unit; lots whose good or
// food is missing from the catalogues get no row.
std::vector<DishViewData> BuildDishList();
// Stores every row in one write: prepared rows take their new price, raw rows become prepared
// lots. False (and nothing changes) when there are no rows.
bool SaveDishList(const std::vector<DishViewData>& rows);

}  // namespace dish

}  // namespace game
