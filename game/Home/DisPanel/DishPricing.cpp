/*
 * Prices dishes, turns the player's stock into rows for a paged list, and writes edited rows back
 * to the inventory. BuildDishList reads prepared lots and then raw lots from the UserDataManager,
 * joins them with the food and goods catalogues, and fills in price, profit and expiry. The caller
 * may change prices in those rows before handing them to SaveDishList, which updates prepared lots
 * and replaces raw ones with new prepared lots. NewDishExpiry serves both steps, so the date on a
 * raw row is a preview and the stored date is worked out again when saving.
 */
#include "game/Home/DisPanel/DishPricing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Debug.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace game::dish {

// A good costing 30 with 10 servings costs 3 a serving; 3 x 1.4 = 4.2, which rounds up to 5. A
// stock count below 1 is taken as 1, so the division stays defined.
int CalculateSuggestedPrice(const GoodsItem* goodsItem) {
    if (!goodsItem) return 1;
    const float perServing = static_cast<float>(goodsItem->currentPrice) /
                             static_cast<float>(std::max(1, goodsItem->stockCount));
    const double proposed = std::ceil(static_cast<double>(perServing * 1.4f));
    return std::max(1, ClampToInt(static_cast<std::int64_t>(std::min(proposed, 4e18))));
}

// With cost 30, 10 servings and a price of 5, takings are 50 and the result is 20 x 100 / 30 = 66.
// The zero-cost return has to come before the division.
int CalculateProfit(const GoodsItem* goodsItem, int currentSalePrice) {
    if (!goodsItem) return 1;
    const std::int64_t cost = goodsItem->currentPrice;
    if (cost == 0) return 0;
    const std::int64_t takings = std::int64_t(currentSalePrice) * goodsItem->stockCount;
    return ClampToInt((takings - cost) * 100 / cost);
}

// Both limits belong to the outer bands: 50 is still Low and 150 is already High, so Normal covers
// 51 to 149.
ProfitBand BandOf(int profit) {
    if (profit >= 150) return ProfitBand::High;
    if (profit <= 50) return ProfitBand::Low;
    return ProfitBand::Normal;
}

int PriceStep(GoodsId goodsId) {
    switch (goodsId) {
        case GoodsId::KingCrab:
            return 300;
        case GoodsId::WagyuBeef:
            return 10;
        case GoodsId::Lobster:
            return 5;
        default:
            return 1;
    }
}

// Any direction that isn't negative counts as up. The floor of 1 means a step down can't always be
// undone: king crab at 200 goes down to 1, and the next step up gives 301.
int SteppedPrice(int price, GoodsId goodsId, int direction) {
    const int step = PriceStep(goodsId);
    return std::max(1, direction < 0 ? SaturatingSub(price, step) : SaturatingAdd(price, step));
}

// Division rounded up: 7 rows give (7 + 2) / 3 = 3 pages. No rows would give 0, which is raised to
// 1.
int PageCount(std::size_t rows) {
    return std::max<int>(1, static_cast<int>((rows + kPageSize - 1) / kPageSize));
}

// PageCount is at least 1, so the upper bound never falls below 0, as std::clamp requires. Page 5
// with 4 rows becomes page 1, the second and last.
int ClampPage(int page, std::size_t rows) {
    return std::clamp(page, 0, PageCount(rows) - 1);
}

CalendarDate NewDishExpiry() {
    const auto* clock = RequireService<GameTimeManager>();
    if (!clock) return {};
    const CalendarDate today = clock->Today();
    // The three-day product is tested first, so it decides when the player owns both.
    if (HasPhoneProduct(PhoneProductId::RefrigeratorGrade1)) return calendar::AddDays(today, 3);
    if (HasPhoneProduct(PhoneProductId::RefrigeratorGrade3)) return calendar::AddDays(today, 1);
    return today;
}

namespace {

void AddPreparedRows(std::vector<DishViewData>& rows) {
    auto* store = RequireService<UserDataManager>();
    auto* foods = RequireService<FoodManager>();
    auto* market = RequireService<GoodsItemManager>();
    if (!store || !foods || !market) return;
    for (const auto& lot : store->GetAllFoodItemCounts()) {
        if (!lot) continue;
        // The lot leads to its food and the food to its good; raw rows are joined the other way
        // round, from good to food.
        FoodItemPtr food = foods->GetFoodItem(lot->foodType);
        GoodsItemPtr good = food ? market->GetDishItem(food->goodsId) : nullptr;
        if (!food || !good) continue;
        DishViewData row;
        row.goodsItem = good;
        row.foodItem = food;
        row.isFoodData = true;
        row.foodItemCount = lot;
        row.totalCanMakeCount = lot->count;
        // A prepared row starts from the price and profit stored with the lot, not from a fresh
        // suggestion.
        row.suggestedSellPrice = row.currentSellPrice = lot->sellPrice;
        row.profit = lot->profitRate;
        row.expireDay = lot->expirationDay;
        row.expireMonth = lot->expirationMonth;
        rows.push_back(std::move(row));
    }
}

void AddRawRows(std::vector<DishViewData>& rows, const CalendarDate& expiry) {
    auto* store = RequireService<UserDataManager>();
    auto* foods = RequireService<FoodManager>();
    auto* market = RequireService<GoodsItemManager>();
    if (!store || !foods || !market) return;
    for (const auto& lot : store->GetAllFoodGoodsCount()) {
        if (!lot || lot->count < 1) continue;
        GoodsItemPtr good = market->GetDishItem(lot->goodsId);
        FoodItemPtr food = good ? foods->GetFoodItem(good->foodType) : nullptr;
        if (!good || !food) continue;
        DishViewData row;
        row.goodsItem = good;
        row.foodItem = food;
        row.goodsCountData = lot;
        row.rawPurchaseCount = lot->count;
        // At least one serving a unit, the same floor CalculateSuggestedPrice uses. Three units of
        // 10 servings make 30 dishes.
        row.makeCountPerRaw = std::max(1, good->stockCount);
        row.totalCanMakeCount =
            ClampToInt(std::int64_t(row.rawPurchaseCount) * row.makeCountPerRaw);
        row.suggestedSellPrice = row.currentSellPrice = CalculateSuggestedPrice(good.get());
        row.profit = CalculateProfit(good.get(), row.suggestedSellPrice);
        row.expireDay = expiry.day;
        row.expireMonth = expiry.month;
        rows.push_back(std::move(row));
    }
}

// The lot is looked up again by purchase date and food type, and a row whose lot is no longer
// found is skipped. Profit is recalculated here from the row's current price, so row.profit isn't
// used.
void SavePreparedRow(UserDataManager& store, const DishViewData& row) {
    auto lot = store.GetFoodItemCountByPayDateAndFoodType(row.foodItemCount->payYearMonthDay,
                                                          row.foodItem->foodType);
    if (!lot) return;
    lot->sellPrice = row.currentSellPrice;
    lot->profitRate = CalculateProfit(row.goodsItem.get(), row.currentSellPrice);
    store.UpdateFoodItemCountPrice(*lot);
}

void SaveRawRow(UserDataManager& store, const DishViewData& row, const CalendarDate& expiry) {
    auto lot = std::make_shared<FoodItemCount>();
    lot->foodType = row.foodItem->foodType;
    lot->foodName = row.foodItem->foodName;
    lot->count = row.totalCanMakeCount;
    lot->expirationYear = expiry.year;
    lot->expirationMonth = expiry.month;
    lot->expirationDay = expiry.day;
    lot->sellPrice = row.currentSellPrice;
    // Unlike a prepared row, the profit is stored as the row holds it, so whoever changes
    // currentSellPrice must update profit as well.
    lot->profitRate = row.profit;
    // The dish lot keeps the purchase date of its raw lot; SavePreparedRow later finds it by that
    // date.
    lot->payYearMonthDay = row.goodsCountData->payYearMothDay;
    store.ClearGoodsCountData(row.goodsItem->goodsId);
    store.AddFoodItemCount(std::move(lot));
}

}  // namespace

std::vector<DishViewData> BuildDishList() {
    std::vector<DishViewData> rows;
    AddPreparedRows(rows);
    AddRawRows(rows, NewDishExpiry());
    return rows;
}

bool SaveDishList(const std::vector<DishViewData>& rows) {
    if (rows.empty()) return false;
    auto* store = RequireService<UserDataManager>();
    // Without a clock NewDishExpiry returns an empty date, so saving stops here before such a date
    // could be stored.
    if (!store || !RequireService<GameTimeManager>()) return false;
    const CalendarDate expiry = NewDishExpiry();
    // Raw lots gone and their dishes made reach storage together, in one write.
    const auto batch = store->BatchSaves();
    for (const DishViewData& row : rows) {
        if (row.isFoodData)
            SavePreparedRow(*store, row);
        else
            SaveRawRow(*store, row, expiry);
    }
    engine::Debug::Log("配菜已保存: {} 行", rows.size());
    return true;
}

}  // namespace game::dish
