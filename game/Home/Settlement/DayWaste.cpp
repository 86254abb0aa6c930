/*
 * Forecasts what the coming day change will discard and what it cost, without altering any stock.
 * WasteTonight walks the dish lots and then the raw goods, merges equal ones into tallies and sums
 * their value as a double, rounding once at the end. WasteText turns the result into the line the
 * settlement panel shows.
 */
#include "game/Home/Settlement/DayWaste.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "game/Common/Player/DishExpiry.h"
#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Market/Goods/GoodsUnits.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace game {

namespace {

// True for a date of today or earlier: expiring today gives 0 days and counts, tomorrow gives 1
// and does not.
bool ExpiresBy(const CalendarDate& expiry, const CalendarDate& today) {
    return calendar::DaysBetween(today, expiry) <= 0;
}

// Lots of the same food (or of the same raw good) count together, in the order first met.
struct Tally {
    std::string name;
    // Also part of the identity, so a dish and a raw good sharing a name stay on separate lines.
    // It is read again when the lines are built, so the market must keep the item alive until
    // then.
    const GoodsItem* rawGood = nullptr;  // none: servings of a dish
    // Wider than a lot's count, so that adding up many lots does not overflow.
    long long count = 0;
};

void Add(std::vector<Tally>& tallies, const std::string& name, const GoodsItem* rawGood,
         int count) {
    auto same = std::find_if(tallies.begin(), tallies.end(), [&](const Tally& t) {
        return t.name == name && t.rawGood == rawGood;
    });
    if (same == tallies.end())
        tallies.push_back({name, rawGood, count});
    else
        same->count += count;
}

}  // namespace

DayWaste WasteTonight() {
    UserDataManager* found = RequireService<UserDataManager>();
    const FoodManager* foods = RequireService<FoodManager>();
    GoodsItemManager* market = RequireService<GoodsItemManager>();
    if (!found || !foods || !market) return {};
    UserDataManager& store = *found;
    const CalendarDate today = store.Today();
    std::vector<Tally> tallies;
    double value = 0.0;
    for (const auto& lot : store.GetAllFoodItemCounts()) {
        if (!lot || lot->count <= 0) continue;
        if (!lot->isExpirate && !dish_expiry::SpoilsAtDayEnd(*lot)) continue;
        // Tallied before the price lookup: a dish whose good cannot be found is still listed, but
        // adds nothing to the value.
        Add(tallies, lot->foodName, nullptr, lot->count);
        const FoodItemPtr food = foods->GetFoodItem(lot->foodType);
        const GoodsItemPtr good = food ? market->GetDishItem(food->goodsId) : nullptr;
        // Price is shared over the servings a good makes: 94 servings at price 5 with stockCount
        // 10 cost 94 × 5 / 10 = 47. The double keeps fractions, and max guards against division by
        // zero.
        if (good) value += double(lot->count) * good->currentPrice / std::max(1, good->stockCount);
    }
    for (const auto& lot : store.GetAllFoodGoodsCount()) {
        if (!lot || !lot->isFoodItem || lot->count <= 0) continue;
        const CalendarDate expiry{lot->expirationYear, lot->expirationMonth, lot->expirationDay};
        if (!lot->isExpirate && !ExpiresBy(expiry, today)) continue;
        const GoodsItemPtr good = market->GetDishItem(lot->goodsId);
        // Unlike a dish lot, a raw lot carries no name used here, so without its good there is
        // nothing to list.
        if (!good) continue;
        Add(tallies, good->dishName, good.get(), lot->count);
        value += double(lot->count) * good->currentPrice;
    }
    DayWaste waste;
    for (const Tally& t : tallies)
        waste.lines.push_back({t.name, t.rawGood ? units::GoodsUnits(*t.rawGood, t.count)
                                                 : units::Servings(t.count)});
    // The clamp to ±4e9 lies beyond int but well within int64, so the cast is always defined and
    // ClampToInt does the final narrowing.
    waste.value = ClampToInt(static_cast<std::int64_t>(std::clamp(std::round(value), -4e9, 4e9)));
    return waste;
}

std::string WasteText(const DayWaste& waste) {
    if (waste.lines.empty()) return "将过期: 无";
    std::string text = "将过期: ";
    for (std::size_t i = 0; i < waste.lines.size(); ++i) {
        const DayWaste::Line& line = waste.lines[i];
        // The separator goes before every line but the first, so none trails before the cost.
        if (i > 0) text += "、";
        text += fmt::format("{} {}", line.name, line.amount);
    }
    return text + fmt::format(" (进价约 ¥{})", waste.value);
}

}  // namespace game
