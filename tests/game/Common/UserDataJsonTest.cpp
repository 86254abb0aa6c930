/*
 * Fixes the stored form of the player's record: key names, key order, defaults and how damaged
 * text is read. FullRecord fills every part so that writing shows each nested object, and reading
 * it back and writing it again must give the same text. The reader lays the text over an existing
 * record: what is absent or of the wrong type keeps its value, while text that is no JSON object
 * changes nothing. Saves already on players' disks depend on these rules, so a changed expectation
 * here means a changed save format.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "game/Common/Player/UserData.h"

using namespace game;
using engine::OrderedJson;

namespace {

// OrderedJson keeps keys in the order they were written, so the list can be compared with the
// declaration order.
std::vector<std::string> KeysOf(const OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// A record with every list holding one element and every field off its default.
UserData FullRecord() {
    UserData data;
    data.money = 1234;
    data.businessDay = 3;
    data.serviceNum = 17;
    data.taskIds = {"task_1"};
    data.operationLogs = {{OperationType::GotoMarket, 3}};
    data.achievementDatas = {
        {7, "富翁", "攒够钱", 100, 40, AchievementType::Difficult, AchievementValueType::Money}};
    data.totalIncome = 900;
    data.hasUsedGiftCode = true;
    // 0.5 and 0.25 are exact in binary, so no rounding gets into the text.
    data.musicVolume = 0.5f;
    data.soundVolume = 0.25f;
    data.profitRate = 30;
    data.maxPowerPerDay = 42;
    data.currentPower = 12;
    data.dailyLivingCost = 45;
    auto regular = std::make_shared<CustomerData>();
    regular->customerType = CustomerType::Regular;
    regular->customerName = "王阿姨";
    regular->requests = {{SeasonType::Sesame, RequestLevel::More}};
    regular->lastVisitDay = 20260523;
    regular->consumerLevel = ConsumerLevel::VeryHeight;
    data.fixedCustomers = {regular};
    data.saveTimeStr = "2026-06-01 12:30:00";
    data.redeemCodes = {"GIFT"};
    // The picture stays empty, because pictures do not survive reading and would upset the round
    // trip.
    data.seasonTimeDatas = {{SeasonType::Oil, "油", {}, 50}};
    data.isGo = true;
    // Filled by position, with the expiry day first: 24, 5, 2026 is 24 May 2026, two days after
    // the purchase on 20260522. Moving a field in the struct would silently shift these values.
    auto goods = std::make_shared<GoodsCountData>();
    *goods = {GoodsId::KingCrab, true, 2, 24, 5, 2026, false, 20260522};
    data.goodsCountData = {goods};
    data.phoneProduct = {PhoneProductId::Ebike};
    // Here sellPrice and profitRate come before the expiry date, so the two lists of values do not
    // line up.
    auto dish = std::make_shared<FoodItemCount>();
    *dish = {FoodType::KingCrab, "帝王蟹", 4, 99, 120, 24, 5, 2026, false, 20260522};
    data.foodItemCounts = {dish};
    data.gameTimeData->hour = 18;
    data.homeMode = 1;
    data.goodReviewNum = 5;
    data.badReviewNum = 2;
    data.runningCarClickTime = {"0522"};
    data.goodReviewDatas = {"好吃"};
    data.badReviewDatas = {"糊了"};
    // Designated initializers must follow the declaration order, which is also the order of the
    // stored keys.
    data.dayAccounts = {
        .date = 20260601,
        .Cost = 300,
        .profit = 420,
        .businessDay = 3,
        .startMoney = 1880,
        .other = {.shop = -600, .relief = 100, .giftCodes = 500, .taskRewards = 60},
        .orders = {.served = 3, .perfect = 1, .reviews = 2, .good = 1, .foods = {2, 4, 60}}};
    data.firstDayGuide = 2;
    // A past day is stored under short keys, such as "d" for date and "sv" for served, which keeps
    // a long history small.
    data.dayHistory = {{.date = 20260531,
                        .day = 2,
                        .days = 30,
                        .money = 1880,
                        .sales = 900,
                        .bought = 400,
                        .fixed = 80,
                        .other = -50,
                        .waste = 30,
                        .served = 12,
                        .perfect = 5,
                        .noPay = 2,
                        .reviews = 6,
                        .good = 4,
                        .foods = {1, 20, 100, 2, 30, 800}}};
    return data;
}

// Spellings such as "payYearMothDay", "Cost" and "_operationType" are part of the format. The
// reader ignores unknown keys and leaves absent ones at their defaults, so a renamed key would
// quietly drop that value from existing saves.
TEST(UserDataJson, KeysOfEveryRecordAreInDeclarationOrder) {
    const OrderedJson json = engine::ToJsonValue(FullRecord());
    // record -> its keys in the stored order
    const std::pair<OrderedJson, std::vector<std::string>> cases[] = {
        {json,
         {"money",
          "businessDay",
          "serviceNum",
          "taskIds",
          "operationLogs",
          "achievementDatas",
          "totalIncome",
          "hasUsedGiftCode",
          "musicVolume",
          "soundVolume",
          "profitRate",
          "maxPowerPerDay",
          "currentPower",
          "dailyLivingCost",
          "fixedCustomers",
          "saveTimeStr",
          "redeemCodes",
          "seasonTimeDatas",
          "isGo",
          "goodsCountData",
          "phoneProduct",
          "foodItemCounts",
          "gameTimeData",
          "homeMode",
          "goodReviewNum",
          "badReviewNum",
          "runningCarClickTime",
          "goodReviewDatas",
          "badReviewDatas",
          "dayAccounts",
          "firstDayGuide",
          "dayHistory"}},
        {json["dayAccounts"],
         {"date", "Cost", "profit", "businessDay", "startMoney", "other", "orders"}},
        {json["dayHistory"][0],
         {"d", "n", "days", "m", "s", "b", "f", "o", "w", "sv", "p", "np", "r", "g", "fd"}},
        {json["dayAccounts"]["other"], {"shop", "relief", "giftCodes", "taskRewards"}},
        {json["gameTimeData"],
         {"year", "month", "day", "hour", "minute", "second", "realSecondsPerGameSecond",
          "isTimeStopped", "weekDay"}},
        {json["operationLogs"][0], {"_operationType", "_operationTime"}},
        {json["achievementDatas"][0],
         {"id", "title", "desc", "target", "progress", "achievementType", "AchievementValueType"}},
        {json["fixedCustomers"][0],
         {"customerType", "customerName", "icon", "minSatisfaction", "maxProfitRate",
          "useFixedRequest", "requests", "reviewNum", "lastVisitDay", "consumerLevel"}},
        {json["fixedCustomers"][0]["requests"][0], {"seasonType", "level"}},
        {json["seasonTimeDatas"][0], {"seasonType", "seasonName", "seasonIcon", "remainTime"}},
        {json["goodsCountData"][0],
         {"goodsId", "isFoodItem", "count", "expirationDay", "expirationMonth", "expirationYear",
          "isExpirate", "payYearMothDay"}},
        {json["foodItemCounts"][0],
         {"foodType", "foodName", "count", "sellPrice", "profitRate", "expirationDay",
          "expirationMonth", "expirationYear", "isExpirate", "payYearMonthDay"}},
    };
    for (const auto& [object, keys] : cases)
        EXPECT_EQ(KeysOf(object), keys) << object.dump();
}

TEST(UserDataJson, DefaultsOfANewRecord) {
    const OrderedJson json = engine::ToJsonValue(UserData{});
    EXPECT_EQ(json["money"], 2000);
    EXPECT_EQ(json["currentPower"], 40);
    EXPECT_EQ(json["maxPowerPerDay"], 40);
    EXPECT_EQ(json["dailyLivingCost"], 40);
    EXPECT_EQ(json["musicVolume"], 1.0);
    EXPECT_EQ(json["saveTimeStr"], "2026-05-29 01:32:00");
    EXPECT_EQ(json["gameTimeData"],
              OrderedJson::parse(R"({"year":2026,"month":5,"day":22,"hour":6,"minute":0,)"
                                 R"("second":0,"realSecondsPerGameSecond":6.0,)"
                                 R"("isTimeStopped":false,"weekDay":1})"));
    // Without a day ended or an order finished the record is written as before the history.
    EXPECT_FALSE(json.contains("dayHistory"));
    // The accounts themselves are written; only their orders are left out.
    EXPECT_FALSE(json["dayAccounts"].contains("orders"));
    EXPECT_EQ(engine::ToJsonValue(CustomerData{})["lastVisitDay"], -1);
    EXPECT_EQ(engine::ToJsonValue(CustomerData{})["icon"],
              OrderedJson::parse(R"({"instanceID":0})"));
}

// Texts are compared instead of fields: since the values differ from their defaults, a field lost
// in reading would come back as its default and change the second text.
TEST(UserDataJson, AFullRecordReadsBackAsItWasWritten) {
    const std::string text = engine::ToJson(FullRecord());
    UserData read;
    ASSERT_TRUE(engine::FromJsonOverwrite(text, read));
    EXPECT_EQ(engine::ToJson(read), text);
}

// A picture is written as a number, here 5 and 9, that means nothing to a later run, so reading
// gives an empty one.
TEST(UserDataJson, PicturesReadBackAsNoPicture) {
    UserData data;
    data.seasonTimeDatas = {{SeasonType::Cumin, "孜然", engine::PictureRef{5}, 0}};
    data.fixedCustomers = {std::make_shared<CustomerData>()};
    data.fixedCustomers[0]->icon = engine::PictureRef{9};
    UserData read;
    ASSERT_TRUE(engine::FromJsonOverwrite(engine::ToJson(data), read));
    EXPECT_FALSE(read.seasonTimeDatas[0].seasonIcon);
    EXPECT_FALSE(read.fixedCustomers[0]->icon);
}

TEST(UserDataJson, AnOldRecordWithoutLaterKeysKeepsTheirDefaults) {
    UserData read;
    ASSERT_TRUE(engine::FromJsonOverwrite(
        R"({"money":55,"businessDay":2,"gameTimeData":{"year":2026,"month":6,"day":1}})", read));
    EXPECT_EQ(read.money, 55);
    EXPECT_EQ(read.businessDay, 2);
    // The nested object is filled in and not replaced: the day comes from the text, while the hour
    // keeps its default 6.
    EXPECT_EQ(read.gameTimeData->day, 1);
    EXPECT_EQ(read.gameTimeData->hour, 6);
    EXPECT_EQ(read.currentPower, 40);
    EXPECT_TRUE(read.runningCarClickTime.empty());
    EXPECT_EQ(read.homeMode, 0);
    EXPECT_EQ(read.dayAccounts.date, 0);
    // An amount that was never recorded stays apart from a day that began with 0.
    EXPECT_EQ(read.dayAccounts.startMoney, game::DayAccounts::kUnknown);
    EXPECT_EQ(read.firstDayGuide, 0);
    EXPECT_TRUE(read.dayHistory.empty());
}

TEST(UserDataJson, UnknownKeysAreIgnoredAndWrongTypesKeepDefaultsWithAWarning) {
    engine::Debug::SetConsoleEnabled(false);
    // Empties the log first, so that front() below is the first warning of this read.
    engine::Debug::TakeCaptured();
    UserData read;
    ASSERT_TRUE(engine::FromJsonOverwrite(
        R"({"money":"lots","isGo":1,"futureField":{"x":[1]},"taskIds":["a",3,"b"],)"
        R"("gameTimeData":null,"goodsCountData":[{"goodsId":2,"count":2.5},7],)"
        R"("currentPower":12})",
        read, "USER_DATA"));
    EXPECT_EQ(read.money, 2000);
    EXPECT_FALSE(read.isGo);
    // A wrong element is left out of a list and its neighbours move up: "a", 3, "b" gives two
    // entries.
    EXPECT_EQ(read.taskIds, (std::vector<std::string>{"a", "b"}));
    // A null does not clear the pointer, so code that follows gameTimeData without a check keeps
    // working.
    ASSERT_TRUE(read.gameTimeData);
    EXPECT_EQ(read.gameTimeData->year, 2026);
    ASSERT_EQ(read.goodsCountData.size(), 1u);  // the lot keeps its good, the bad count stays 0
    EXPECT_EQ(read.goodsCountData[0]->goodsId, GoodsId::ChickenWings);
    EXPECT_EQ(read.goodsCountData[0]->count, 0);
    EXPECT_EQ(read.currentPower, 12);
    const auto log = engine::Debug::TakeCaptured();
    EXPECT_GE(log.size(), 5u);
    // The name passed to the reader starts the path in each message, and money is the first bad
    // value.
    EXPECT_NE(log.front().find("USER_DATA.money"), std::string::npos) << log.front();
}

TEST(UserDataJson, TextThatIsNotARecordIsRefusedWholly) {
    // Cut off, not an object at the top, or followed by an extra brace. The second text already
    // shows a readable money of 12, yet 7 must stay, so nothing is assigned before the whole text
    // has parsed.
    for (const char* text : {"", "{\"money\":12", "[1,2]", "\"money\"", "null", "{\"a\":1}}"}) {
        UserData read;
        // Neither the default 2000 nor a value from the texts, so a reset would show as well as a
        // partial read.
        read.money = 7;
        EXPECT_FALSE(engine::FromJsonOverwrite(text, read)) << text;
        EXPECT_EQ(read.money, 7) << text;
    }
}

TEST(UserDataJson, InvalidUtf8NeverStopsWriting) {
    UserData data;
    // Neither 0xff nor 0xfe can occur in UTF-8. Each is written as its own replacement character,
    // U+FFFD, whose bytes are EF BF BD, and the characters around them stay whole.
    data.goodReviewDatas = {std::string("好\xff\xfe吃")};
    data.fixedCustomers = {std::make_shared<CustomerData>()};
    // The first byte of a two-byte character with its second missing, at the very end of the text;
    // it becomes one replacement character.
    data.fixedCustomers[0]->customerName = std::string("\xc3", 1);
    const std::string text = engine::ToJson(data);
    UserData read;
    ASSERT_TRUE(engine::FromJsonOverwrite(text, read));
    EXPECT_EQ(read.goodReviewDatas[0], "好\xEF\xBF\xBD\xEF\xBF\xBD吃");
    EXPECT_EQ(read.fixedCustomers[0]->customerName, "\xEF\xBF\xBD");
}

}  // namespace
