#include "app/autoplay/Larder.h"

#include <algorithm>

namespace autoplay {

const char* const kCoalGood = "木炭";
const char* const kSeasoningGood = "调料包";

namespace {
// The stall wants 10 pieces in stock to open; a busy evening takes about one an order.
constexpr int kCoalStock = 30;
constexpr float kCoalMargin = 1.5f;
// A pack gives 50 uses of every seasoning; an order takes one of each (two where "多").
constexpr int kUsesPerPack = 50;
constexpr int kSeasoningLow = 20;
constexpr float kUsesPerOrder = 1.3f;
// After a food ran out the bot buys half again as much; after an evening that ended at its
// hour, what sold and a little more (a fifth, and one more order of about eight skewers).
constexpr float kRanOutGrowth = 1.5f;
constexpr float kMargin = 1.2f;
constexpr int kOneMoreOrder = 8;
// A lot below this many servings no longer brings customers.
constexpr int kSellableLot = 6;
}  // namespace

void Larder::LearnPrepared(const std::string& food, int units, int servings) {
    if (units <= 0 || servings <= 0) return;
    Food& f = foods_[food];
    f.servingsPerUnit = std::max(1, servings / units);
    f.prepared = servings;
}

void Larder::LearnEvening(EveningEnd end, int orders, int coalAdded) {
    end_ = end;
    orders_ = orders;
    coalPerEvening_ = coalAdded;
}

void Larder::LearnDish(const std::string& food, int wanted, int left) {
    Food& f = foods_[food];
    f.wanted = wanted;
    f.left = left;
    f.sold = true;
}

int Larder::CoalToKeep() const {
    return std::max(kCoalStock, static_cast<int>(coalPerEvening_ * kCoalMargin));
}

int Larder::SeasoningPacks(int fewestUses) const {
    const int needed = std::max(kSeasoningLow, static_cast<int>(orders_ * kUsesPerOrder));
    if (fewestUses >= needed) return 0;
    return (needed - fewestUses + kUsesPerPack - 1) / kUsesPerPack;
}

int Larder::UnitsToBuy(const std::string& food) const {
    const auto known = foods_.find(food);
    if (known == foods_.end() || known->second.servingsPerUnit == 0 || !known->second.sold)
        return 0;
    const Food& f = known->second;
    float servings = f.wanted * kMargin + kOneMoreOrder;
    if (end_ == EveningEnd::SoldOut && f.left < kSellableLot)
        servings = f.prepared * kRanOutGrowth;
    else if (end_ == EveningEnd::Tired)
        servings = static_cast<float>(f.wanted);
    const int units = static_cast<int>((servings + f.servingsPerUnit - 1) / f.servingsPerUnit);
    return std::max(1, units);
}

std::vector<Purchase> PlanShopping(const std::vector<ShelfTag>& shelf, const Supplies& supplies,
                                   const Larder& larder) {
    std::vector<Purchase> plan;
    int left = supplies.budget;
    const auto buy = [&](const ShelfTag& tag, int units) {
        if (tag.price > 0) units = std::min(units, left / tag.price);
        if (units <= 0) return;
        plan.push_back({tag.good, units});
        left -= units * tag.price;
    };
    std::vector<ShelfTag> foods;
    for (const ShelfTag& tag : shelf) {
        if (tag.good == kCoalGood)
            buy(tag, larder.CoalToKeep() - supplies.coalHeld);
        else if (tag.good == kSeasoningGood)
            buy(tag, larder.SeasoningPacks(supplies.fewestSeasoningUses));
        else
            foods.push_back(tag);
    }
    std::stable_sort(foods.begin(), foods.end(),
                     [](const ShelfTag& a, const ShelfTag& b) { return a.price < b.price; });
    for (const ShelfTag& food : foods) {
        int units = larder.UnitsToBuy(food.good);
        if (food.forecastHigh > 0 && food.servingsPerUnit > 0) {
            const int guess = (food.forecastHigh + food.servingsPerUnit - 1) / food.servingsPerUnit;
            units = units > 0 ? std::min(units, guess) : guess;
        }
        if (units > 0)
            buy(food, units);
        else if (food.price <= left)
            plan.push_back({food.good, 0});  // its tag's first click is checked in the cart
    }
    return plan;
}

}  // namespace autoplay
