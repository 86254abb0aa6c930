#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"

namespace game {

// How often customers come and how many (assets/data/customers.json, "flow"). The defaults are
// the stall's own; seconds are scaled game-frame time.
struct CustomerFlowTuning {
    int maxConsumerCount = 3;  // most customers present at once
    int minSpawnCount = 1;     // arrivals one wave attempts, before the holiday and weekend bonus
    int maxSpawnCount = 3;
    float baseSpawnInterval = 100.0f;
    float weekendIntervalMultiplier = 0.7f;  // Friday to Sunday
    float holidayIntervalMultiplier = 0.5f;
    float peakHourIntervalMultiplier = 0.6f;  // 18:00 to 20:59
    float minSpawnInterval = 3.0f;
    // An empty stall gets a guaranteed customer after this long; sooner while the stall is new.
    float guaranteeSpawnInterval = 15.0f;
    float newStallGuaranteeSpawnInterval = 10.0f;
    int newStallBusinessDays = 6;
    // The guarantee helps a stall that has earned little, or one with enough dish lots.
    int guaranteeIncomeLimit = 10000;
    int guaranteeMinDishLots = 3;
    int guaranteeAttempts = 1000;

    static constexpr auto Fields() {
        using engine::Field;
        using T = CustomerFlowTuning;
        return std::make_tuple(
            Field("maxConsumerCount", &T::maxConsumerCount),
            Field("minSpawnCount", &T::minSpawnCount), Field("maxSpawnCount", &T::maxSpawnCount),
            Field("baseSpawnInterval", &T::baseSpawnInterval),
            Field("weekendIntervalMultiplier", &T::weekendIntervalMultiplier),
            Field("holidayIntervalMultiplier", &T::holidayIntervalMultiplier),
            Field("peakHourIntervalMultiplier", &T::peakHourIntervalMultiplier),
            Field("minSpawnInterval", &T::minSpawnInterval),
            Field("guaranteeSpawnInterval", &T::guaranteeSpawnInterval),
            Field("newStallGuaranteeSpawnInterval", &T::newStallGuaranteeSpawnInterval),
            Field("newStallBusinessDays", &T::newStallBusinessDays),
            Field("guaranteeIncomeLimit", &T::guaranteeIncomeLimit),
            Field("guaranteeMinDishLots", &T::guaranteeMinDishLots),
            Field("guaranteeAttempts", &T::guaranteeAttempts));
    }
};

// What an arriving customer orders and how it weighs the stall ("arrival"). Ranges are
// inclusive at both ends.
struct CustomerArrivalTuning {
    int minSkewerCount = 4;
    int maxSkewerCount = 12;
    int minLotServings = 6;               // a stall whose every lot holds fewer has nothing to sell
    int profitRateCeiling = 150;          // above it nobody buys
    float overPriceBuyChance = 0.1f;      // profit above the customer's limit
    float lowReputationBuyChance = 0.2f;  // review rate or count below the customer's wish
    int minSatisfactionFrom = 50;
    int minSatisfactionTo = 99;
    int maxProfitRateFrom = 30;
    int maxProfitRateTo = 149;
    int reviewNumFrom = 3;
    int reviewNumTo = 49;
    // Relative weights of a new customer's spending level.
    int commonLevelWeight = 80;
    int quiteExpensiveLevelWeight = 10;
    int heightLevelWeight = 6;
    int veryHeightLevelWeight = 4;

    static constexpr auto Fields() {
        using engine::Field;
        using T = CustomerArrivalTuning;
        return std::make_tuple(Field("minSkewerCount", &T::minSkewerCount),
                               Field("maxSkewerCount", &T::maxSkewerCount),
                               Field("minLotServings", &T::minLotServings),
                               Field("profitRateCeiling", &T::profitRateCeiling),
                               Field("overPriceBuyChance", &T::overPriceBuyChance),
                               Field("lowReputationBuyChance", &T::lowReputationBuyChance),
                               Field("minSatisfactionFrom", &T::minSatisfactionFrom),
                               Field("minSatisfactionTo", &T::minSatisfactionTo),
                               Field("maxProfitRateFrom", &T::maxProfitRateFrom),
                               Field("maxProfitRateTo", &T::maxProfitRateTo),
                               Field("reviewNumFrom", &T::reviewNumFrom),
                               Field("reviewNumTo", &T::reviewNumTo),
                               Field("commonLevelWeight", &T::commonLevelWeight),
                               Field("quiteExpensiveLevelWeight", &T::quiteExpensiveLevelWeight),
                               Field("heightLevelWeight", &T::heightLevelWeight),
                               Field("veryHeightLevelWeight", &T::veryHeightLevelWeight));
    }
};

// Pay and reviews of a serve ("serving").
struct ServingTuning {
    float wrongSeasoningPayChance = 0.2f;
    float perfectPayMultiplier = 1.2f;
    float perfectGoodReviewChance = 0.4f;
    float successGoodReviewChance = 0.1f;
    int successMinSeasonings = 5;  // a success needs this many seasonings on the skewer
    float regularJoinChance = 0.05f;

    static constexpr auto Fields() {
        using engine::Field;
        using T = ServingTuning;
        return std::make_tuple(Field("wrongSeasoningPayChance", &T::wrongSeasoningPayChance),
                               Field("perfectPayMultiplier", &T::perfectPayMultiplier),
                               Field("perfectGoodReviewChance", &T::perfectGoodReviewChance),
                               Field("successGoodReviewChance", &T::successGoodReviewChance),
                               Field("successMinSeasonings", &T::successMinSeasonings),
                               Field("regularJoinChance", &T::regularJoinChance));
    }
};

struct CustomerTuning {
    CustomerFlowTuning flow;
    CustomerArrivalTuning arrival;
    ServingTuning serving;
    // Art names of the customers' pictures, and of the hat they wear on holidays.
    std::vector<std::string> roleIcons;
    std::string holidayHat;
};

// Reads the file strictly: every section and field present, nothing unknown, values that make
// sense. False with `error` naming the file and the first problem; `out` untouched then.
inline constexpr const char* kCustomerTuningFile = "customers.json";

bool ReadCustomerTuning(const std::string& file, CustomerTuning& out, std::string& error);

}  // namespace game
