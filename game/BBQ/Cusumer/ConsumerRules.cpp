/*
 * Holds the calculations behind the customer flow: when customers come, how often, how many
 * attempts a wave makes, what they can spend and whether they buy. The functions keep no state and
 * work from their arguments, with randomness passed in as a roll or a callback. ConsumerManager
 * feeds them the clock, the tuning and the player's figures. CalculateProfit supplies the
 * percentage that DecidePurchase compares with its limits.
 */
#include "game/BBQ/Cusumer/ConsumerRules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Debug.h"

namespace game::consumer_rules {

bool IsBusinessHour(int hour) {
    // Hour 0 is tested apart because the evening crosses midnight and no single range holds both
    // 23 and 0.
    return hour == 0 || (hour >= 18 && hour <= 23);
}

bool IsWeekendDay(int weekDayInt) {
    return weekDayInt >= 5 && weekDayInt <= 7;
}

bool IsPeakHour(int hour) {
    return hour >= 18 && hour <= 20;
}

// The multipliers stack. With a base of 10, a weekend factor of 0.8 and a peak factor of 0.5, a
// Friday at 19 gives 10 * 0.8 * 0.5 = 4 seconds; a floor of 5 would raise that to 5.
float SpawnInterval(const CustomerFlowTuning& tuning, int weekDayInt, bool holiday, int hour) {
    float interval = tuning.baseSpawnInterval;
    if (IsWeekendDay(weekDayInt)) interval *= tuning.weekendIntervalMultiplier;
    if (holiday) interval *= tuning.holidayIntervalMultiplier;
    if (IsPeakHour(hour)) interval *= tuning.peakHourIntervalMultiplier;
    return std::max(interval, tuning.minSpawnInterval);
}

int WaveAttempts(int drawnCount, bool holiday, bool weekend) {
    const int count = drawnCount + (holiday ? 1 : 0) + (weekend ? 1 : 0);
    // The drawn count may be 0 or negative, as the tuning check sets no lower limit for it. A draw
    // of 2 on a holiday Saturday gives 4, a draw of 0 on a plain day gives 1.
    return std::max(count, 1);
}

int CalculateProfit(const GoodsItem* goodsItem, int currentSalePrice) {
    if (!goodsItem) return 1;
    const std::int64_t price = goodsItem->currentPrice;
    // Returned before the division below, which would otherwise divide by zero.
    if (price == 0) return 0;
    // Wide arithmetic: a catalogue with large prices must not overflow into a wrong sign.
    const std::int64_t revenue = std::int64_t(currentSalePrice) * goodsItem->stockCount;
    // At a price of 50, 10 servings sold at 8 bring 80, so (80 - 50) * 100 / 50 = 60 percent.
    // Multiplying before dividing keeps the fraction that whole-number division would lose.
    const std::int64_t percent = (revenue - price) * 100 / price;
    return static_cast<int>(std::clamp<std::int64_t>(percent, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int LevelWeightSum(const CustomerArrivalTuning& tuning) {
    return tuning.commonLevelWeight + tuning.quiteExpensiveLevelWeight + tuning.heightLevelWeight +
           tuning.veryHeightLevelWeight;
}

ConsumerLevel LevelForRoll(int roll, const CustomerArrivalTuning& tuning) {
    // The bound accumulates: weights 50, 30, 15 and 5 give the bands 1 to 50, 51 to 80, 81 to 95
    // and 96 to 100. A weight of 0 leaves the bound where it was, so that level is never chosen.
    int bound = tuning.commonLevelWeight;
    if (roll <= bound) return ConsumerLevel::Common;
    bound += tuning.quiteExpensiveLevelWeight;
    if (roll <= bound) return ConsumerLevel::QuiteExpensive;
    bound += tuning.heightLevelWeight;
    if (roll <= bound) return ConsumerLevel::Height;
    return ConsumerLevel::VeryHeight;
}

PurchaseVerdict DecidePurchase(const CustomerData& customer, int profit, int goodReviewRate,
                               int goodReviewNum, const CustomerArrivalTuning& tuning,
                               const std::function<float()>& chance, bool explain) {
    using engine::Debug;
    const std::string& name = customer.customerName;
    // The ceiling comes first and makes no draw, so luck cannot rescue such a price.
    if (profit > tuning.profitRateCeiling) {
        if (explain) Debug::Log("{}利润率太高", profit);
        return PurchaseVerdict::TooProfitable;
    }
    if (profit > customer.maxProfitRate) {
        if (explain)
            Debug::Log("{}  因利润率 {} 超过顾客预期 {}，只有10%概率消费", name, profit,
                       customer.maxProfitRate);
        // Passing this draw does not settle the sale: the reputation test still follows. With
        // chances of 0.1 and 0.2, a customer who objects to both buys about 2 times in 100.
        if (chance() > tuning.overPriceBuyChance) {
            if (explain) Debug::Log("顾客因利润率过高而离开");
            return PurchaseVerdict::OverPriced;
        }
    }
    // Falling short in either figure is enough, and both together still cost a single draw.
    if (goodReviewRate < customer.minSatisfaction || goodReviewNum < customer.reviewNum) {
        if (explain) {
            Debug::Log("{} 当前满意度 {} 低于顾客要求 {}，只有20%概率消费", name, goodReviewRate,
                       customer.minSatisfaction);
            Debug::Log("{} 当前评论数量 {} 低于顾客要求 {}，只有20%概率消费", name, goodReviewNum,
                       customer.reviewNum);
        }
        if (chance() > tuning.lowReputationBuyChance) {
            if (explain) Debug::Log("{}因满意度不足而离开", name);
            return PurchaseVerdict::LowReputation;
        }
    }
    return PurchaseVerdict::Buys;
}

}  // namespace game::consumer_rules
