/*
 * Manages the record's lots of goods and dishes: adds them by purchase date, takes from the
 * earliest expiry first, drops spoiled lots and sums what is left. The lots are shared pointers in
 * the record's own lists, so the getters hand out live stock, and a change made through them is
 * not saved by itself. Methods here that change stock call save_ when they are done. Null entries
 * in the lists are skipped by the searches and sums, and go when lots are erased.
 */
#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/Common/Player/CodesAndProducts.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/StockLedger.h"

namespace game {

StockLedger::StockLedger(UserData& record, std::function<void()> save,
                         std::function<CalendarDate()> today)
    : record_(record), save_(std::move(save)), today_(std::move(today)) {}

namespace {
template <class Lot>
auto ExpiryOf(const Lot& lot) {
    // Tuples compare year first, then month, then day, so 31 December sorts before 1 January of
    // the next year.
    return std::make_tuple(lot.expirationYear, lot.expirationMonth, lot.expirationDay);
}

template <class Lot>
bool ExpiresBy(const Lot& lot, const CalendarDate& today) {
    const CalendarDate expiry{lot.expirationYear, lot.expirationMonth, lot.expirationDay};
    // A lot whose expiry is today gives 0 and already counts as expired; one that expires tomorrow
    // does not.
    return calendar::DaysBetween(today, expiry) <= 0;
}

template <class Lot>
void SetExpiry(Lot& lot, const CalendarDate& date) {
    lot.expirationYear = date.year;
    lot.expirationMonth = date.month;
    lot.expirationDay = date.day;
}

// Takes `count` units from the matching lots, earliest expiry first (ties keep list order),
// then drops every emptied lot. False when there was no stock to take from.
template <class Lot, class Matches>
bool TakeEarliestExpiringFirst(std::vector<std::shared_ptr<Lot>>& lots, int count,
                               Matches matches) {
    // These plain pointers stay good because the list is not touched until the erase at the end.
    std::vector<Lot*> selected;
    for (const auto& lot : lots)
        if (lot && matches(*lot) && lot->count > 0) selected.push_back(lot.get());
    if (selected.empty()) return false;
    std::stable_sort(selected.begin(), selected.end(),
                     [](const Lot* a, const Lot* b) { return ExpiryOf(*a) < ExpiryOf(*b); });
    // With lots of 3 and 5, the 3 expiring first, a count of 4 empties the first and leaves 4 in
    // the second. A count above the whole stock takes everything and still returns true.
    int remaining = count;
    for (Lot* lot : selected) {
        if (remaining <= 0) break;
        const int taken = std::min(lot->count, remaining);
        lot->count -= taken;
        remaining -= taken;
    }
    // Looks at the whole list, so empty lots of other kinds go as well.
    std::erase_if(lots, [](const auto& lot) { return !lot || lot->count == 0; });
    return true;
}

// The member pointer names the field to match, so goods and dishes share one sum. Lots flagged as
// expired are counted too.
template <class Lot, class Key>
int SumOfCounts(const std::vector<std::shared_ptr<Lot>>& lots, Key Lot::*key, Key wanted) {
    int sum = 0;
    for (const auto& lot : lots)
        if (lot && (*lot).*key == wanted) sum = SaturatingAdd(sum, lot->count);
    return sum;
}
}  // namespace

CalendarDate StockLedger::LotExpiryFromToday() const {
    const CalendarDate today = today_();
    // Without a refrigerator a lot expires on the day it is bought. The Grade1 check comes last so
    // that it wins when both are owned: bought on the 10th, a lot lasts to the 10th with neither,
    // the 11th with Grade3 alone and the 13th with Grade1.
    CalendarDate expiry = today;
    if (OwnsPhoneProduct(record_, PhoneProductId::RefrigeratorGrade3))
        expiry = calendar::AddDays(today, 1);
    if (OwnsPhoneProduct(record_, PhoneProductId::RefrigeratorGrade1))
        expiry = calendar::AddDays(today, 3);
    return expiry;
}

void StockLedger::AddGoodsCount(const GoodsItem& goodsItem, int count) {
    if (count <= 0) return;
    const CalendarDate expiry = LotExpiryFromToday();
    const int today = calendar::Pack(today_());
    auto& lots = record_.goodsCountData;
    // One good bought twice on a day stays one lot; the purchase date is part of the match because
    // lots of different days expire separately.
    auto it = std::find_if(lots.begin(), lots.end(), [&](const auto& lot) {
        return lot && lot->goodsId == goodsItem.goodsId && lot->payYearMothDay == today;
    });
    if (it != lots.end()) {
        GoodsCountData& lot = **it;
        lot.count = SaturatingAdd(lot.count, count);
        lot.isFoodItem = goodsItem.isFoodItem;
        // The whole lot takes the expiry worked out now, so a refrigerator bought between two
        // purchases of a day also covers the earlier units.
        SetExpiry(lot, expiry);
    } else {
        auto lot = std::make_shared<GoodsCountData>();
        lot->goodsId = goodsItem.goodsId;
        lot->isFoodItem = goodsItem.isFoodItem;
        lot->count = count;
        SetExpiry(*lot, expiry);
        lot->payYearMothDay = today;
        lots.push_back(std::move(lot));
    }
    save_();
}

void StockLedger::SubGoodsCountData(GoodsId goodsId, int count) {
    if (TakeEarliestExpiringFirst(record_.goodsCountData, count, [&](const GoodsCountData& lot) {
            return lot.goodsId == goodsId;
        }))
        save_();
}

void StockLedger::ClearGoodsCountData(GoodsId goodsId) {
    // Drops all lots of the good whatever their date or count, and saves even when none matched.
    std::erase_if(record_.goodsCountData,
                  [&](const auto& lot) { return !lot || lot->goodsId == goodsId; });
    save_();
}

void StockLedger::ClearAllGoodsFoodData() {
    auto& lots = record_.goodsCountData;
    if (lots.empty()) return;
    const CalendarDate today = today_();
    // Flags first and erases afterwards, because the erase goes by the flag; lots flagged on an
    // earlier day are caught as well.
    for (const auto& lot : lots)
        if (lot && ExpiresBy(*lot, today)) lot->isExpirate = true;
    // Coal does not spoil: it stays flagged and can still be used.
    std::erase_if(lots,
                  [](const auto& lot) { return !lot || (lot->isExpirate && lot->isFoodItem); });
    save_();
}

int StockLedger::GetGoodsCount(GoodsId goodsId) const {
    return SumOfCounts(record_.goodsCountData, &GoodsCountData::goodsId, goodsId);
}

std::vector<std::shared_ptr<GoodsCountData>>& StockLedger::GetAllGoodsCount() {
    return record_.goodsCountData;
}

std::vector<std::shared_ptr<GoodsCountData>> StockLedger::GetAllFoodGoodsCount() const {
    std::vector<std::shared_ptr<GoodsCountData>> food;
    // Food is told by id here, not by isFoodItem. The returned list is new but its lots are the
    // record's own: removing an entry leaves the stock alone, changing a lot does not.
    for (const auto& lot : record_.goodsCountData)
        if (lot && lot->goodsId != GoodsId::Coal && lot->goodsId != GoodsId::Season)
            food.push_back(lot);
    return food;
}

void StockLedger::AddFoodItemCount(std::shared_ptr<FoodItemCount> foodItemCount) {
    if (!foodItemCount || foodItemCount->count <= 0) return;
    auto& lots = record_.foodItemCounts;
    // Purchase date and food type together identify a dish lot. Merging here keeps that pair
    // unique, which the lookup needs, as it returns the first match.
    auto twin = GetFoodItemCountByPayDateAndFoodType(foodItemCount->payYearMonthDay,
                                                     foodItemCount->foodType);
    if (twin) {
        twin->count = SaturatingAdd(twin->count, foodItemCount->count);
        // The rate belongs to the price: the new lot's was worked out for the price it brings.
        twin->sellPrice = foodItemCount->sellPrice;
        twin->profitRate = foodItemCount->profitRate;
        save_();
        engine::Debug::Log("UpdateStream");
        return;
    }
    // The caller's object itself becomes the lot, so a pointer the caller keeps still reaches the
    // stock.
    lots.push_back(std::move(foodItemCount));
    save_();
}

void StockLedger::UpdateFoodItemCountPrice(const FoodItemCount& foodItemCount) {
    auto twin =
        GetFoodItemCountByPayDateAndFoodType(foodItemCount.payYearMonthDay, foodItemCount.foodType);
    if (!twin) return;
    // Only price and rate are copied; the count in the argument is ignored.
    twin->sellPrice = foodItemCount.sellPrice;
    twin->profitRate = foodItemCount.profitRate;
    save_();
}

std::shared_ptr<FoodItemCount> StockLedger::GetFoodItemCountByPayDateAndFoodType(
    int payDate, FoodType foodType) const {
    for (const auto& lot : record_.foodItemCounts)
        if (lot && lot->payYearMonthDay == payDate && lot->foodType == foodType) return lot;
    return nullptr;
}

void StockLedger::SubFoodItemCount(int count, FoodType foodType) {
    if (TakeEarliestExpiringFirst(record_.foodItemCounts, count, [&](const FoodItemCount& lot) {
            return lot.foodType == foodType;
        }))
        save_();
}

void StockLedger::ClearAllFoodCountData() {
    auto& lots = record_.foodItemCounts;
    if (lots.empty()) return;
    const CalendarDate today = today_();
    for (const auto& lot : lots) {
        if (lot && ExpiresBy(*lot, today)) {
            engine::Debug::Log("过期了");
            // The flag is set on the lot before it is dropped, so whoever still holds a pointer to
            // it can see that it expired.
            lot->isExpirate = true;
        }
    }
    // Unlike goods, every expired dish goes, with no exception by kind.
    std::erase_if(lots, [](const auto& lot) { return !lot || lot->isExpirate; });
    save_();
}

int StockLedger::GetFoodCount(FoodType foodType) const {
    return SumOfCounts(record_.foodItemCounts, &FoodItemCount::foodType, foodType);
}

std::vector<std::shared_ptr<FoodItemCount>>& StockLedger::GetAllFoodItemCounts() {
    return record_.foodItemCounts;
}

std::shared_ptr<FoodItemCount> StockLedger::GetRandomFoodItemCount() const {
    const auto& lots = record_.foodItemCounts;
    if (lots.empty()) {
        engine::Debug::LogWarning("no dish lot to choose from");
        return nullptr;
    }
    // Each lot has one entry however many servings it holds, so the draw is by lot, not by
    // serving. Indexing needs Range to leave out its upper bound: with one lot only 0 is valid.
    return lots[engine::Random::Range(0, static_cast<int>(lots.size()))];
}

SeasonTimeData* StockLedger::getSeasonTimeDataBySeasonType(SeasonType seasonType) {
    // The result points into the record's list: a change through it alters the stock without
    // saving, and it must not be kept across changes to that list.
    for (SeasonTimeData& stock : record_.seasonTimeDatas)
        if (stock.seasonType == seasonType) return &stock;
    return nullptr;
}

}  // namespace game
