/*
 * Checks the operations on the player's money, stamina, counters, reviews, products, gift codes
 * and regular customers. Services are started before each test, so a test can call an operation on
 * Store() straight away and read the effect from Record(). Where it matters whether the operation
 * also saved, the test looks at StoredRecord() instead, which lags behind the live record until
 * something writes it.
 */
#include <climits>

#include <gtest/gtest.h>

#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

class PlayerStats : public GameTest {
  protected:
    void SetUp() override {
        // The base fixture has to be ready before the services are started on top of it.
        GameTest::SetUp();
        StartServices();
    }
};

TEST_F(PlayerStats, ConsumingRefusesWhenShortAndChangesNothing) {
    // stock, request -> accepted, stock after
    const int cases[][4] = {{5, 5, true, 0}, {4, 5, false, 4}, {0, 0, true, 0}, {10, 3, true, 7}};
    // Each row is played once for stamina and once for money, since both follow the same rule: 4
    // in stock with 5 asked is refused and stays 4, while asking 0 of 0 is accepted.
    for (const auto& c : cases) {
        Record().currentPower = c[0];
        EXPECT_EQ(Store().TryConsumePower(c[1]), bool(c[2])) << c[0] << " " << c[1];
        EXPECT_EQ(Record().currentPower, c[3]);
        Record().money = c[0];
        EXPECT_EQ(Store().TryConsumeMoney(c[1]), bool(c[2]));
        EXPECT_EQ(Record().money, c[3]);
    }
}

TEST_F(PlayerStats, MoneyStaminaAndCountersNeverOverflow) {
    Store().SetMoney(INT_MAX - 1);
    // The sum would pass the top of int, so it stops at INT_MAX instead of wrapping round. A
    // negative amount, as below, is simply taken off.
    Store().AddMoney(100);
    EXPECT_EQ(Record().money, INT_MAX);
    Store().AddMoney(-5);
    EXPECT_EQ(Record().money, INT_MAX - 5);
    Record().money = INT_MAX;
    // A negative request is accepted and would give 10 back, but the purse is already full and
    // stays at INT_MAX.
    EXPECT_TRUE(Store().TryConsumeMoney(-10));
    EXPECT_EQ(Record().money, INT_MAX);
    Record().goodReviewNum = INT_MAX;
    Store().AddGoodReviewNum(1);
    Record().badReviewNum = INT_MAX;
    // With both counts at INT_MAX their sum no longer fits an int. The rate must still come out as
    // one half, 50.
    EXPECT_EQ(Store().GetGoodReviewRate(), 50);
}

TEST_F(PlayerStats, GoodReviewRateIsTruncatedPercent) {
    // good, bad -> rate
    const int cases[][3] = {{0, 0, 0},  {1, 2, 33}, {2, 1, 66}, {10, 0, 100},
                            {7, 3, 70}, {0, 4, 0},  {1, 7, 12}};
    // Fractions are cut off, not rounded: 2 good of 3 is 66.6 and gives 66, and 1 of 8 is 12.5 and
    // gives 12. Without any reviews the rate is 0 and nothing is divided by zero.
    for (const auto& c : cases) {
        Record().goodReviewNum = 0;
        Record().badReviewNum = 0;
        Store().AddGoodReviewNum(c[0]);
        Store().AddBadReviewNum(c[1]);
        EXPECT_EQ(Store().GetGoodReviewRate(), c[2]) << c[0] << "/" << c[1];
    }
}

TEST_F(PlayerStats, StaminaAndDayCounters) {
    Store().AddMaxPowerPerDay(4);
    // Starting from 1 shows that the reset fills stamina up to the daily maximum, 40 + 4 = 44, and
    // does not add to what is left.
    Record().currentPower = 1;
    Store().ResetDailyPower();
    EXPECT_EQ(Record().currentPower, 44);
    Store().AddBusinessDay();
    EXPECT_EQ(Record().businessDay, 1);
    Store().setGotoMark(true);
    EXPECT_TRUE(Store().GotoMark());
    Store().SetGiftCodeUsed(true);
    EXPECT_TRUE(Record().hasUsedGiftCode);
    // value -> stored profit rate
    for (const auto& [value, stored] : {std::pair{150, 100}, {-3, 0}, {42, 42}}) {
        // The rate is held between 0 and 100, so 150 is stored as 100 and -3 as 0.
        Store().SetProfitRate(value);
        EXPECT_EQ(Record().profitRate, stored) << value;
    }
}

TEST_F(PlayerStats, OnlyTheMarkedOperationsSaveAtOnce) {
    auto storedMoney = [this] { return (*StoredRecord())["money"]; };
    // Puts a first record in storage, because storedMoney() reads it without checking that there
    // is one.
    Store().Save();
    // None of these three writes, so storage still shows 2000 while the live record already has
    // 2005.
    Store().AddMoney(5);
    Store().AddTotalIncome(5);
    Store().AddOperationLog(OperationType::GotoMarket);
    EXPECT_EQ(storedMoney(), 2000);
    // Adds to the income total and not to the purse: stored money is 2000 + 5, the total 5 + 10.
    // The save carries along the earlier changes that were waiting.
    Store().AddTotalMoney(10);
    EXPECT_EQ(storedMoney(), 2005);
    EXPECT_EQ((*StoredRecord())["totalIncome"], 15);
    Store().AddMoney(1);
    // Saving writes the whole record, so the single coin added just before goes to storage with
    // it.
    Store().AddServiceNum();
    EXPECT_EQ(storedMoney(), 2006);
    EXPECT_EQ((*StoredRecord())["serviceNum"], 1);
    // each of these saves too
    Store().AddTaskData("t1");
    // The same task id is kept twice; the list does not filter out repeats.
    Store().AddTaskData("t1");
    Store().AddAchievement({3, "a", "", 1, 1, {}, {}});
    Store().addRedeemCode("CODE");
    Store().addPhoneProductId(PhoneProductId::Sticker);
    const auto stored = *StoredRecord();
    EXPECT_EQ(stored["taskIds"], engine::OrderedJson::parse(R"(["t1","t1"])"));
    EXPECT_EQ(stored["achievementDatas"].size(), 1u);
    EXPECT_EQ(stored["redeemCodes"][0], "CODE");
    EXPECT_EQ(stored["phoneProduct"][0], 5);
    EXPECT_EQ(Store().taskDatas().size(), 2u);
}

TEST_F(PlayerStats, OperationLogCountsInTheFirstEntryOfItsType) {
    // Another type goes in first, so the market entry sits at index 1 and has to be found by its
    // type.
    Store().AddOperationLog(OperationType::AddCoal);
    for (int i = 0; i < 3; ++i)
        Store().AddOperationLog(OperationType::GotoMarket);
    ASSERT_EQ(Record().operationLogs.size(), 2u);
    EXPECT_EQ(Record().operationLogs[1]._operationType, OperationType::GotoMarket);
    // Despite its name the field holds a count: three calls leave 3 in a single entry.
    EXPECT_EQ(Record().operationLogs[1]._operationTime, 3);
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::GotoMarket), 3);
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::StartGame), 0);
}

TEST_F(PlayerStats, BuyingIamHeigherGivesUpAutoSeasoning) {
    Store().addPhoneProductId(PhoneProductId::AutoAddSeason);
    Store().addPhoneProductId(PhoneProductId::Ebike);
    // Buying this product takes AutoAddSeason out of the list, while Ebike keeps its place before
    // the new entry.
    Store().addPhoneProductId(PhoneProductId::IamHeigher);
    EXPECT_EQ(Record().phoneProduct,
              (std::vector{PhoneProductId::Ebike, PhoneProductId::IamHeigher}));
    EXPECT_FALSE(HasPhoneProduct(PhoneProductId::AutoAddSeason));
    EXPECT_TRUE(HasPhoneProduct(PhoneProductId::IamHeigher));

    // The purchase must also work when there is no AutoAddSeason to remove.
    Record().phoneProduct.clear();
    Store().addPhoneProductId(PhoneProductId::IamHeigher);
    EXPECT_EQ(Record().phoneProduct, (std::vector{PhoneProductId::IamHeigher}));
}

TEST_F(PlayerStats, GiftCodesCompareExactly) {
    Store().addRedeemCode("NIGHT2026");
    EXPECT_TRUE(Store().HasUsedCode("NIGHT2026"));
    EXPECT_FALSE(Store().HasUsedCode("night2026"));
    EXPECT_FALSE(Store().HasUsedCode("NIGHT2026 "));
}

TEST_F(PlayerStats, RegularCustomersAreKeptByIdentity) {
    auto profile = std::make_shared<CustomerData>();
    profile->customerName = "老李";
    // Equal in content but a separate object, so it counts as another customer.
    auto lookalike = std::make_shared<CustomerData>(*profile);
    Store().AddFixedCustomer(profile);
    // Adding the same object again changes nothing, and neither does adding null.
    Store().AddFixedCustomer(profile);
    Store().AddFixedCustomer(nullptr);
    Store().AddFixedCustomer(lookalike);
    EXPECT_EQ(Store().GetFixedCustomers(), (std::vector{profile, lookalike}));
    // An equal copy is not the stored object, so nobody is removed.
    Store().RemoveFixedCustomer(std::make_shared<CustomerData>(*profile));
    Store().RemoveFixedCustomer(nullptr);
    EXPECT_EQ(Store().GetFixedCustomers().size(), 2u);
    Store().RemoveFixedCustomer(profile);
    EXPECT_EQ(Store().GetFixedCustomers(), (std::vector{lookalike}));
}

TEST_F(PlayerStats, ThePoolOfRegularsKeepsTheNewestFiveHundred) {
    std::vector<std::shared_ptr<CustomerData>> joined;
    // One more than the pool holds, so the customer added first has to go. The list of pointers
    // lets the test check the identity and order of the 500 who stay.
    for (int i = 0; i < 501; ++i) {
        joined.push_back(std::make_shared<CustomerData>());
        Store().AddFixedCustomer(joined.back());
    }
    EXPECT_EQ(Store().GetFixedCustomers(),
              (std::vector<std::shared_ptr<CustomerData>>(joined.begin() + 1, joined.end())));
}

TEST_F(PlayerStats, AStoredPoolOfRegularsLoadsWithTheNewestFiveHundred) {
    engine::OrderedJson record;
    for (int i = 0; i < 800; ++i)
        record["fixedCustomers"].push_back({{"customerType", 1}, {"reviewNum", i}});
    // SetUp() has already started a run, so a new one is begun with the text in place before its
    // services start.
    StartProcess();
    StoreRecordText(record.dump());
    StartServices();
    const auto& regulars = Store().GetFixedCustomers();
    ASSERT_EQ(regulars.size(), 500u);
    // Of the customers numbered 0 to 799 the last 500 stay, so the first one left is 800 - 500 =
    // 300.
    EXPECT_EQ(regulars.front()->reviewNum, 300);
    EXPECT_EQ(regulars.back()->reviewNum, 799);
}

TEST_F(PlayerStats, ReviewTexts) {
    Store().AddGoodReviewDataStr("香");
    Store().AddBadReviewDataStr("咸");
    EXPECT_EQ(Store().GetAllGoodReviewStr(), (std::vector<std::string>{"香"}));
    EXPECT_EQ(Store().GetAllBadReviewStr(), (std::vector<std::string>{"咸"}));
}

TEST_F(PlayerStats, ProductOwnershipWithoutAStoreIsFalse) {
    // Takes the store away, so the lookup must answer false without one.
    engine::Engine::Reset();
    EXPECT_FALSE(HasPhoneProduct(PhoneProductId::Ebike));
}

}  // namespace
