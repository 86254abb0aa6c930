#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/data/PictureRef.h"
#include "engine/data/Record.h"
#include "game/Common/Player/Enums.h"
#include "game/Common/Player/HistoryRecords.h"

// The small records kept inside the saved game. Key order in the stored JSON is the order of
// each Fields() list.
namespace game {

// How many times one kind of player operation was logged.
struct OperationLog {
    OperationType _operationType = OperationType::None;
    int _operationTime = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("_operationType", &OperationLog::_operationType),
                               Field("_operationTime", &OperationLog::_operationTime));
    }
};

struct AchievementData {
    int id = 0;
    std::string title;
    std::string desc;
    int target = 0;
    int progress = 0;
    AchievementType achievementType = AchievementType::Common;
    // The key is spelled with a capital A in the stored format.
    game::AchievementValueType AchievementValueType = game::AchievementValueType::None;

    // Derived, not stored: reached once progress meets the target.
    bool IsFinish() const { return progress >= target; }
    // Finishing jumps progress to the target; un-finishing changes nothing.
    void SetIsFinish(bool finished) {
        if (finished) progress = target;
    }

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("id", &AchievementData::id), Field("title", &AchievementData::title),
            Field("desc", &AchievementData::desc), Field("target", &AchievementData::target),
            Field("progress", &AchievementData::progress),
            Field("achievementType", &AchievementData::achievementType),
            Field("AchievementValueType", &AchievementData::AchievementValueType));
    }
};

// One seasoning wish of an order or of a regular customer.
struct OrderRequest {
    SeasonType seasonType = SeasonType::Cumin;
    RequestLevel level = RequestLevel::None;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("seasonType", &OrderRequest::seasonType),
                               Field("level", &OrderRequest::level));
    }
};

// A customer profile; regular customers are kept in the saved game.
struct CustomerData {
    CustomerType customerType = CustomerType::Random;
    std::string customerName;
    engine::PictureRef icon;
    int minSatisfaction = 0;
    int maxProfitRate = 0;
    bool useFixedRequest = false;
    std::vector<OrderRequest> requests;
    int reviewNum = 0;
    // Packed date (year * 10000 + month * 100 + day) of the last visit; -1 before the first.
    int lastVisitDay = -1;
    ConsumerLevel consumerLevel = ConsumerLevel::Common;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("customerType", &CustomerData::customerType),
                               Field("customerName", &CustomerData::customerName),
                               Field("icon", &CustomerData::icon),
                               Field("minSatisfaction", &CustomerData::minSatisfaction),
                               Field("maxProfitRate", &CustomerData::maxProfitRate),
                               Field("useFixedRequest", &CustomerData::useFixedRequest),
                               Field("requests", &CustomerData::requests),
                               Field("reviewNum", &CustomerData::reviewNum),
                               Field("lastVisitDay", &CustomerData::lastVisitDay),
                               Field("consumerLevel", &CustomerData::consumerLevel));
    }
};

// The player's stock of one seasoning: uses left.
struct SeasonTimeData {
    SeasonType seasonType = SeasonType::Cumin;
    std::string seasonName;
    engine::PictureRef seasonIcon;
    int remainTime = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("seasonType", &SeasonTimeData::seasonType),
                               Field("seasonName", &SeasonTimeData::seasonName),
                               Field("seasonIcon", &SeasonTimeData::seasonIcon),
                               Field("remainTime", &SeasonTimeData::remainTime));
    }
};

// A lot of purchased goods: one good bought on one day.
struct GoodsCountData {
    GoodsId goodsId = GoodsId::None;
    bool isFoodItem = false;
    int count = 0;
    int expirationDay = 0;
    int expirationMonth = 0;
    int expirationYear = 0;
    bool isExpirate = false;
    // Packed purchase date. The key's spelling is part of the stored format.
    int payYearMothDay = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("goodsId", &GoodsCountData::goodsId),
                               Field("isFoodItem", &GoodsCountData::isFoodItem),
                               Field("count", &GoodsCountData::count),
                               Field("expirationDay", &GoodsCountData::expirationDay),
                               Field("expirationMonth", &GoodsCountData::expirationMonth),
                               Field("expirationYear", &GoodsCountData::expirationYear),
                               Field("isExpirate", &GoodsCountData::isExpirate),
                               Field("payYearMothDay", &GoodsCountData::payYearMothDay));
    }
};

// A lot of prepared dishes: servings of one food made from one day's goods, with a price.
struct FoodItemCount {
    FoodType foodType = FoodType::None;
    std::string foodName;
    int count = 0;
    int sellPrice = 0;
    int profitRate = 0;
    int expirationDay = 0;
    int expirationMonth = 0;
    int expirationYear = 0;
    bool isExpirate = false;
    // Packed purchase date of the goods the servings were made from.
    int payYearMonthDay = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("foodType", &FoodItemCount::foodType),
                               Field("foodName", &FoodItemCount::foodName),
                               Field("count", &FoodItemCount::count),
                               Field("sellPrice", &FoodItemCount::sellPrice),
                               Field("profitRate", &FoodItemCount::profitRate),
                               Field("expirationDay", &FoodItemCount::expirationDay),
                               Field("expirationMonth", &FoodItemCount::expirationMonth),
                               Field("expirationYear", &FoodItemCount::expirationYear),
                               Field("isExpirate", &FoodItemCount::isExpirate),
                               Field("payYearMonthDay", &FoodItemCount::payYearMonthDay));
    }
};

// The day's money beside the market and the stall, one sum a kind: a spend is negative.
struct OtherMoneyRows {
    int shop = 0;  // the phone shop: products bought, the sticker's bonus, a repair's refund
    int relief = 0;
    int giftCodes = 0;
    int taskRewards = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("shop", &OtherMoneyRows::shop),
                               Field("relief", &OtherMoneyRows::relief),
                               Field("giftCodes", &OtherMoneyRows::giftCodes),
                               Field("taskRewards", &OtherMoneyRows::taskRewards));
    }
};

// The day's accounts as far as a restart must keep them: what was spent and taken in on `date`
// (packed). The fixed cost is left out: it is computed again from the record. The fields after
// `profit` came later; a record without them reads the markers below.
struct DayAccounts {
    static constexpr int kUnknown = std::numeric_limits<int>::min();

    int date = 0;
    int Cost = 0;
    int profit = 0;
    // The business day the accounts belong to: unlike the date it does not move at midnight.
    int businessDay = kUnknown;
    int startMoney = kUnknown;
    OtherMoneyRows other;
    // The day's orders and reviews so far, in the form its history entry will keep them.
    DayEntry orders;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("date", &DayAccounts::date), Field("Cost", &DayAccounts::Cost),
            Field("profit", &DayAccounts::profit), Field("businessDay", &DayAccounts::businessDay),
            Field("startMoney", &DayAccounts::startMoney), Field("other", &DayAccounts::other),
            engine::OptionalField("orders", &DayAccounts::orders));
    }
};

}  // namespace game
