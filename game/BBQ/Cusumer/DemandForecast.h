#pragma once

#include <string>
#include <vector>

#include "game/BBQ/Cusumer/CustomerTuning.h"
#include "game/BBQ/Fire/FireTuning.h"
#include "game/Common/Player/GoodsItem.h"
#include "game/Food/FoodItem.h"

// How many skewers of a food tonight's customers are likely to ask for, for the market's price
// tags. While the guarantee sends a customer to an idle stall (a new stall, or one short of
// income), customers come as fast as the cook serves, and the cook's stamina decides: every
// order takes a turn of the skewers and the coal that burns meanwhile, and once the stamina is
// gone the coal left in the grill cooks a last few. Otherwise only the waves bring customers.
// The range spans a quick and a slow cook and the customers' draws (skewers an order, which
// food they pick).
namespace game::forecast {

struct Range {
    int low = 0;
    int high = 0;
};

// What the morning knows of tonight.
struct Evening {
    int stamina = 0;  // left for the stall
    int businessDay = 0;
    long long totalIncome = 0;
    int preparedLots = 0;
    int goodReviewRate = 0;  // percent, 0 without reviews
    int goodReviewNum = 0;
    int weekDay = 1;  // Monday 1 .. Sunday 7
    bool holiday = false;
};

struct Tuning {
    const CustomerTuning& customers;
    const FireTuning& fire;
    // Every food of the catalogue: a customer picks among the foods of its level.
    const std::vector<FoodItem>& foods;
    float gameSecondsPerSecond = 6.0f;  // the stall's clock
};

// The catalogue's entry of a food, or null.
const FoodItem* FindFoodOf(const std::vector<FoodItem>& foods, FoodType type);

// Every customer who orders `food` when `onSale` (food types) are the stall's dishes tonight.
Range Skewers(const FoodItem& food, const std::vector<FoodType>& onSale, const Evening& evening,
              const Tuning& tuning);

// "今晚约 40-60 串", or "今晚约 40 串" when both ends meet; ends rounded out to tens above 20.
std::string Text(Range range);

}  // namespace game::forecast

namespace game {

// The tag's forecast for a food good this morning, with every unlocked food on sale; "" when
// the good makes no food or the record is not there.
std::string TonightsForecastText(const GoodsItem& goods);

}  // namespace game
