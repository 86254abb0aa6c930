#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Record.h"
#include "game/Common/GameTime/GameTimeData.h"
#include "game/Common/Player/EveningRecord.h"
#include "game/Common/Player/Records.h"

namespace game {

// The whole state of a game in progress, stored as JSON under "USER_DATA". The defaults are
// those of a new game.
struct UserData {
    int money = 2000;
    int businessDay = 0;  // business days completed; 0 until the first day ends
    int serviceNum = 0;
    std::vector<std::string> taskIds;
    std::vector<OperationLog> operationLogs;
    std::vector<AchievementData> achievementDatas;  // survives a new game
    int totalIncome = 0;
    bool hasUsedGiftCode = false;
    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    int profitRate = 0;
    int maxPowerPerDay = 40;
    int currentPower = 40;
    int dailyLivingCost = 40;
    // Membership is by identity: a profile read back from storage is a new object.
    std::vector<std::shared_ptr<CustomerData>> fixedCustomers;
    std::string saveTimeStr = "2026-05-29 01:32:00";
    std::vector<std::string> redeemCodes;
    std::vector<SeasonTimeData> seasonTimeDatas;  // one per catalogue seasoning, in its order
    bool isGo = false;
    std::vector<std::shared_ptr<GoodsCountData>> goodsCountData;
    std::vector<PhoneProductId> phoneProduct;  // in order of purchase
    std::vector<std::shared_ptr<FoodItemCount>> foodItemCounts;
    // After the first day change this is the clock's own record, not a copy.
    std::shared_ptr<GameTimeData> gameTimeData = std::make_shared<GameTimeData>();
    int homeMode = 0;  // 0 night, 1 day
    int goodReviewNum = 0;
    int badReviewNum = 0;
    // The day the machine was last used, "yyyyMMdd": the one day its rule asks about. Records
    // of older versions hold "MMdd" keys of every day it was used.
    std::vector<std::string> runningCarClickTime;
    std::vector<std::string> goodReviewDatas;
    std::vector<std::string> badReviewDatas;
    // Later than the fields above, so a record without it loads as before.
    DayAccounts dayAccounts;
    // How far the first day's guide at home has come (0 to 3 steps done); later, optional.
    int firstDayGuide = 0;
    // The days ended so far, oldest first (older months folded); later, optional.
    std::vector<DayEntry> dayHistory;
    // The evening at the stall from leaving for it until 回家; absent (and not written) at any
    // other time. Later, optional.
    std::optional<EveningRecord> evening;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("money", &UserData::money), Field("businessDay", &UserData::businessDay),
            Field("serviceNum", &UserData::serviceNum), Field("taskIds", &UserData::taskIds),
            Field("operationLogs", &UserData::operationLogs),
            Field("achievementDatas", &UserData::achievementDatas),
            Field("totalIncome", &UserData::totalIncome),
            Field("hasUsedGiftCode", &UserData::hasUsedGiftCode),
            Field("musicVolume", &UserData::musicVolume),
            Field("soundVolume", &UserData::soundVolume),
            Field("profitRate", &UserData::profitRate),
            Field("maxPowerPerDay", &UserData::maxPowerPerDay),
            Field("currentPower", &UserData::currentPower),
            Field("dailyLivingCost", &UserData::dailyLivingCost),
            Field("fixedCustomers", &UserData::fixedCustomers),
            Field("saveTimeStr", &UserData::saveTimeStr),
            Field("redeemCodes", &UserData::redeemCodes),
            Field("seasonTimeDatas", &UserData::seasonTimeDatas), Field("isGo", &UserData::isGo),
            Field("goodsCountData", &UserData::goodsCountData),
            Field("phoneProduct", &UserData::phoneProduct),
            Field("foodItemCounts", &UserData::foodItemCounts),
            Field("gameTimeData", &UserData::gameTimeData), Field("homeMode", &UserData::homeMode),
            Field("goodReviewNum", &UserData::goodReviewNum),
            Field("badReviewNum", &UserData::badReviewNum),
            Field("runningCarClickTime", &UserData::runningCarClickTime),
            Field("goodReviewDatas", &UserData::goodReviewDatas),
            Field("badReviewDatas", &UserData::badReviewDatas),
            Field("dayAccounts", &UserData::dayAccounts),
            Field("firstDayGuide", &UserData::firstDayGuide),
            engine::OptionalField("dayHistory", &UserData::dayHistory),
            Field("evening", &UserData::evening));
    }
};

}  // namespace game
