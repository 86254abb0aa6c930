#pragma once

#include <functional>

#include "game/BBQ/Cusumer/CustomerTuning.h"
#include "game/Common/Player/GoodsItem.h"
#include "game/Common/Player/Records.h"

// The customer flow's arithmetic and its purchase decision, free of services so each rule can
// be checked on its own. Hours are the game clock's 0..23; weekdays are Monday 1 .. Sunday 7.
namespace game::consumer_rules {

// Customers come from 18:00 to 00:59.
bool IsBusinessHour(int hour);
bool IsWeekendDay(int weekDayInt);  // Friday to Sunday
bool IsPeakHour(int hour);          // 18:00 to 20:59

// Seconds between waves: the base times the weekend, holiday and peak-hour multipliers that
// apply, never below the tuning's floor.
float SpawnInterval(const CustomerFlowTuning& tuning, int weekDayInt, bool holiday, int hour);

// Arrivals one wave attempts: the drawn count, one more on a holiday and one more from Friday
// to Sunday, at least 1.
int WaveAttempts(int drawnCount, bool holiday, bool weekend);

// Profit of selling every serving one unit of goods yields, in whole percent of its price,
// truncated toward zero. 1 without a goods entry, 0 when the price is 0.
int CalculateProfit(const GoodsItem* goodsItem, int currentSalePrice);

// The spending level for a roll from 1 to the sum of the weights: Common, QuiteExpensive,
// Height, VeryHeight in that order of bands.
ConsumerLevel LevelForRoll(int roll, const CustomerArrivalTuning& tuning);
int LevelWeightSum(const CustomerArrivalTuning& tuning);

enum class PurchaseVerdict {
    Buys,
    TooProfitable,  // above the stall-wide ceiling: nobody buys
    OverPriced,     // above the customer's own limit and the chance did not save it
    LowReputation,  // too few good reviews or too low a rate, and the chance did not save it
};

// Whether a customer buys at that profit and reputation. `chance` gives a uniform draw in
// [0, 1); it is asked only when a limit is exceeded. Writes the reasons to the debug log when
// `explain`.
PurchaseVerdict DecidePurchase(const CustomerData& customer, int profit, int goodReviewRate,
                               int goodReviewNum, const CustomerArrivalTuning& tuning,
                               const std::function<float()>& chance, bool explain = true);

}  // namespace game::consumer_rules
