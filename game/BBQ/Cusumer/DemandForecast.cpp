#include "game/BBQ/Cusumer/DemandForecast.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/BBQ/Cusumer/ConsumerRules.h"
#include "game/Common/GameTime/GameTimeData.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"

namespace game::forecast {

namespace {

constexpr int kBusinessHours[] = {18, 19, 20, 21, 22, 23, 0};
constexpr float kSecondsAnHour = 3600.0f;
// A careful cook turns each order once; a slow one takes half as long again to cook it.
constexpr float kTurnsPerOrder = 1.0f;
constexpr float kSlowCook = 1.5f;
// Standard deviations of the customers' draws either side of the expectation.
constexpr float kSpread = 2.0f;

int LevelWeight(ConsumerLevel level, const CustomerArrivalTuning& arrival) {
    switch (level) {
        case ConsumerLevel::Common:
            return arrival.commonLevelWeight;
        case ConsumerLevel::Height:
            return arrival.heightLevelWeight;
        case ConsumerLevel::VeryHeight:
            return arrival.veryHeightLevelWeight;
        case ConsumerLevel::QuiteExpensive:
            return arrival.quiteExpensiveLevelWeight;
    }
    return 0;
}

// The chance that an arriving customer picks `food`: its level's weight shared by every food
// of that level, sold here or not.
float PickChance(const FoodItem& food, const Tuning& tuning) {
    const auto sameLevel = std::count_if(tuning.foods.begin(), tuning.foods.end(), [&](auto& f) {
        return f.consumerLevel == food.consumerLevel;
    });
    const int total = consumer_rules::LevelWeightSum(tuning.customers.arrival);
    if (sameLevel == 0 || total <= 0) return 0.0f;
    return float(LevelWeight(food.consumerLevel, tuning.customers.arrival)) / float(total) /
           float(sameLevel);
}

// Seconds on a medium fire until both sides are done, with one turn when the side on the
// coals is.
float CookSeconds(const FoodItem& food, const FireTuning& fire) {
    const float near = fire.mediumPointsPerSecond * food.nearFireMultiplier;
    const float far = fire.mediumPointsPerSecond * food.farFireMultiplier;
    if (near <= 0.0f) return 0.0f;
    const float first = food.cookedMax / near;
    return first + std::max(0.0f, food.cookedMax - first * far) / near;
}

// Orders a cook serves at `cycle` seconds an order: a turn and the coal burnt meanwhile each,
// while the stamina lasts, then what the coal left in the grill still cooks.
float OrdersByStamina(float cycle, int stamina, const FireTuning& fire) {
    const float persist = static_cast<float>(std::max(fire.mPersistTime, 1));
    const float leftInGrill = std::ceil(fire.mediumFilling * float(fire.maxCoalCount));
    return float(std::max(stamina, 0)) / (kTurnsPerOrder + cycle / persist) +
           leftInGrill * persist / cycle;
}

// The share of a limit drawn uniformly from..to that `value` reaches.
float ShareMet(int value, int from, int to) {
    if (value >= to) return 1.0f;
    if (value < from) return 0.0f;
    return float(value - from + 1) / float(to - from + 1);
}

// The chance that a customer who picked a dish on sale stays for the stall's reputation.
float ReputationChance(const Evening& evening, const CustomerArrivalTuning& arrival) {
    const float met =
        ShareMet(evening.goodReviewRate, arrival.minSatisfactionFrom, arrival.minSatisfactionTo) *
        ShareMet(evening.goodReviewNum, arrival.reviewNumFrom, arrival.reviewNumTo);
    return met + (1.0f - met) * arrival.lowReputationBuyChance;
}

// Arrivals the waves attempt over the whole evening.
float WaveAttempts(const Evening& evening, const Tuning& tuning) {
    const CustomerFlowTuning& flow = tuning.customers.flow;
    const float perWave =
        std::max(1.0f, float(flow.minSpawnCount + flow.maxSpawnCount) / 2.0f +
                           (evening.holiday ? 1.0f : 0.0f) +
                           (consumer_rules::IsWeekendDay(evening.weekDay) ? 1.0f : 0.0f));
    float attempts = 0.0f;
    for (int hour : kBusinessHours) {
        const float interval =
            consumer_rules::SpawnInterval(flow, evening.weekDay, evening.holiday, hour);
        attempts += kSecondsAnHour / tuning.gameSecondsPerSecond / interval * perWave;
    }
    return attempts;
}

struct Orders {
    float low = 0.0f;
    float high = 0.0f;
};

// One of `orders` customers picks the food with chance `share`: the count either side.
Orders Picking(Orders orders, float share) {
    const auto spread = [share](float n) { return kSpread * std::sqrt(n * share * (1 - share)); };
    return {std::max(0.0f, orders.low * share - spread(orders.low)),
            orders.high * share + spread(orders.high)};
}

}  // namespace

const FoodItem* FindFoodOf(const std::vector<FoodItem>& foods, FoodType type) {
    for (const FoodItem& food : foods)
        if (food.foodType == type) return &food;
    return nullptr;
}

Range Skewers(const FoodItem& food, const std::vector<FoodType>& onSale, const Evening& evening,
              const Tuning& tuning) {
    if (std::find(onSale.begin(), onSale.end(), food.foodType) == onSale.end()) return {};
    const CustomerFlowTuning& flow = tuning.customers.flow;
    // The dishes on sale share the evening's orders by their chances; the cook's pace is theirs.
    float onSaleChance = 0.0f, cook = 0.0f;
    for (FoodType type : onSale) {
        const FoodItem* dish = FindFoodOf(tuning.foods, type);
        if (!dish) continue;
        const float chance = PickChance(*dish, tuning);
        onSaleChance += chance;
        cook += chance * CookSeconds(*dish, tuning.fire);
    }
    const float ownChance = PickChance(food, tuning);
    if (onSaleChance <= 0.0f || ownChance <= 0.0f) return {};
    cook /= onSaleChance;

    const float wait = evening.businessDay < flow.newStallBusinessDays
                           ? flow.newStallGuaranteeSpawnInterval
                           : flow.guaranteeSpawnInterval;
    const float quick = std::max(cook, 1.0f), slow = cook * kSlowCook + wait;
    const float evenings =
        float(std::size(kBusinessHours)) * kSecondsAnHour / tuning.gameSecondsPerSecond;
    const Orders served{
        std::min(evenings / slow, OrdersByStamina(slow, evening.stamina, tuning.fire)),
        std::min(evenings / quick, OrdersByStamina(quick, evening.stamina, tuning.fire))};

    const bool guaranteed = evening.totalIncome < flow.guaranteeIncomeLimit ||
                            evening.preparedLots + int(onSale.size()) >= flow.guaranteeMinDishLots;
    Orders own;
    if (guaranteed) {
        own = Picking(served, ownChance / onSaleChance);
    } else {
        // Only the waves: each attempt picks the food and stays for the reputation, or leaves.
        const float expected = WaveAttempts(evening, tuning) * ownChance *
                               ReputationChance(evening, tuning.customers.arrival);
        const float spread = kSpread * std::sqrt(expected);
        const float share = ownChance / onSaleChance;
        own = {std::min(served.low * share, std::max(0.0f, expected - spread)),
               std::min(Picking(served, share).high, expected + spread)};
    }

    const CustomerArrivalTuning& arrival = tuning.customers.arrival;
    const bool single = food.foodType == FoodType::KingCrab;  // one crab an order
    const float mean = single ? 1.0f : float(arrival.minSkewerCount + arrival.maxSkewerCount) / 2;
    const float width = float(arrival.maxSkewerCount - arrival.minSkewerCount + 1);
    const float sd = single ? 0.0f : std::sqrt((width * width - 1.0f) / 12.0f);
    const float low = own.low * mean - kSpread * sd * std::sqrt(own.low);
    const float high = own.high * mean + kSpread * sd * std::sqrt(own.high);
    return {std::max(0, static_cast<int>(std::floor(low))), static_cast<int>(std::ceil(high))};
}

std::string Text(Range range) {
    // Tens read as the guess they are; small counts stay exact.
    const auto down = [](int n) { return n > 20 ? n / 10 * 10 : n; };
    const auto up = [](int n) { return n > 20 ? (n + 9) / 10 * 10 : n; };
    const int low = down(range.low), high = std::max(low, up(range.high));
    if (low == high) return fmt::format("今晚约 {} 串", low);
    return fmt::format("今晚约 {}-{} 串", low, high);
}

}  // namespace game::forecast

namespace game {

std::string TonightsForecastText(const GoodsItem& goods) {
    const UserDataManager* store = FindService<UserDataManager>();
    const GameTimeManager* clock = FindService<GameTimeManager>();
    const GoodsItemManager* market = FindService<GoodsItemManager>();
    if (!goods.isFoodItem || !store || !clock || !market) return "";
    const std::vector<FoodItem>& foods = LoadedCatalogue<std::vector<FoodItem>>::Get();
    const FoodItem* food = forecast::FindFoodOf(foods, goods.foodType);
    if (!food) return "";
    std::vector<FoodType> onSale;
    for (const GoodsItemPtr& unlocked : market->GetUnLockAllGoodsItem())
        onSale.push_back(unlocked->foodType);

    const UserData& user = store->GetUserData();
    const forecast::Evening evening{.stamina = user.currentPower,
                                    .businessDay = user.businessDay,
                                    .totalIncome = user.totalIncome,
                                    .preparedLots = static_cast<int>(user.foodItemCounts.size()),
                                    .goodReviewRate = store->GetGoodReviewRate(),
                                    .goodReviewNum = user.goodReviewNum,
                                    .weekDay = clock->GetWeekDayInt(),
                                    .holiday = clock->isHoliday()};
    // The stall's own pace, whatever the clock runs at in the market.
    const forecast::Tuning tuning{LoadedCatalogue<CustomerTuning>::Get(),
                                  LoadedCatalogue<FireTuning>::Get(), foods,
                                  GameTimeData{}.realSecondsPerGameSecond};
    return forecast::Text(forecast::Skewers(*food, onSale, evening, tuning));
}

}  // namespace game
