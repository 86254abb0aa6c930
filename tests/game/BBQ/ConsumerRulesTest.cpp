/*
 * Checks the customer rules and the tuning files that feed them. The rules are called directly
 * with tables of inputs, and chance enters through a draw function handed in by the test, so each
 * verdict is fixed. The file tests copy a shipped JSON file into a temporary asset folder with one
 * text replaced, then expect the reader to refuse it with a reason and to leave the caller's
 * struct as it was. The tables sit on the edges of the rules, so a changed comparison or constant
 * shows up as a failing row.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/data/AssetRegistry.h"
#include "game/BBQ/Cusumer/ConsumerRules.h"
#include "game/BBQ/Fire/FireTuning.h"
#include "tests/game/BBQ/StallTestFixture.h"

namespace {

namespace rules = game::consumer_rules;
using rules::PurchaseVerdict;

// The factors multiply: 0.7 from Friday to Sunday, 0.6 in peak hours, 0.5 on a holiday. All three
// on a Saturday holiday at 20:00 give 100 x 0.7 x 0.6 x 0.5 = 21. The floor of 3 seconds comes
// last and also lifts a base that no factor touched, such as 2.5.
TEST(ConsumerRules, SpawnIntervalMultipliesAndKeepsItsFloor) {
    // weekday (Monday 1 .. Sunday 7), holiday, hour, base interval, seconds between waves
    const struct {
        int weekDay;
        bool holiday;
        int hour;
        float base;
        float expected;
    } cases[] = {
        {5, false, 19, 100, 42},  // Friday evening peak: 100 x 0.7 x 0.6
        {1, false, 21, 100, 100}, {1, false, 18, 100, 60}, {7, false, 22, 100, 70},
        {6, true, 20, 100, 21},   {2, true, 23, 100, 50},  {4, false, 0, 100, 100},
        {6, true, 19, 4, 3},  // 0.84 s is below the floor
        {1, false, 22, 3, 3},     {1, false, 22, 2.5f, 3},
    };
    for (const auto& c : cases) {
        game::CustomerFlowTuning tuning;
        tuning.baseSpawnInterval = c.base;
        EXPECT_FLOAT_EQ(rules::SpawnInterval(tuning, c.weekDay, c.holiday, c.hour), c.expected)
            << c.weekDay << " " << c.holiday << " " << c.hour;
    }
}

// Opening hours run past midnight: hour 0 is still open and hour 1 is closed, so a plain "18 or
// later" is not enough. The peak ends before 21.
TEST(ConsumerRules, HoursOfBusinessAndPeak) {
    // hour, business, peak
    const struct {
        int hour;
        bool business;
        bool peak;
    } cases[] = {{17, false, false}, {18, true, true}, {20, true, true},  {21, true, false},
                 {23, true, false},  {0, true, false}, {1, false, false}, {12, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(rules::IsBusinessHour(c.hour), c.business) << c.hour;
        EXPECT_EQ(rules::IsPeakHour(c.hour), c.peak) << c.hour;
    }
    // Friday counts as a weekend day here, which is also why it gets the weekend factor in the
    // spawn interval.
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(rules::IsWeekendDay(day), day >= 5) << day;
}

// Holiday and weekend add one attempt each, so 3 drawn becomes 5 with both. The lower limit
// applies after the bonuses: -3 + 1 = -2 is raised to 1.
TEST(ConsumerRules, WaveAttemptsAddTheBonusesAndNeverFallBelowOne) {
    // drawn count, holiday, weekend, attempts
    const struct {
        int drawn;
        bool holiday;
        bool weekend;
        int expected;
    } cases[] = {{1, false, false, 1}, {3, false, false, 3}, {2, false, true, 3},
                 {2, true, false, 3},  {3, true, true, 5},   {0, false, false, 1},
                 {-3, true, false, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(rules::WaveAttempts(c.drawn, c.holiday, c.weekend), c.expected) << c.drawn;
}

// The cost of one serving is the purchase price divided by the servings, and the profit is
// measured against that cost: 16 / 4 = 4, sold at 10, gives (10 - 4) / 4 = 150%. A price of 0
// would divide by zero and gives 0 instead. In the last row the cost is 0.00001 and the profit
// about 10^12 percent, so it has to be limited before the conversion to int.
TEST(ConsumerRules, ProfitTruncatesTowardZero) {
    // purchase price, servings per unit, sale price, profit in percent
    const struct {
        int price;
        int stockCount;
        int salePrice;
        int expected;
    } cases[] = {
        {16, 4, 10, 150},                  // exactly at the ceiling
        {20, 10, 2, 0},   {8, 1, 5, -37},  // -37.5
        {3, 1, 4, 33},    {3, 1, 2, -33},
        {0, 5, 10, 0},    {1, 100000, 100000, 2147483647},  // far beyond int: held at its limit
    };
    for (const auto& c : cases) {
        game::GoodsItem goods;
        goods.currentPrice = c.price;
        goods.stockCount = c.stockCount;
        EXPECT_EQ(rules::CalculateProfit(&goods, c.salePrice), c.expected) << c.price;
    }
    // Without goods the result is 1, unlike the 0 of goods that cost nothing.
    EXPECT_EQ(rules::CalculateProfit(nullptr, 10), 1);
}

// Rolls start at 1 and each level takes as many rolls as its weight: 80, 10, 6 and 4. The upper
// edge of a band is the running sum, so 90 is still QuiteExpensive and 91 is Height.
TEST(ConsumerRules, LevelBandsOfTheRoll) {
    game::CustomerArrivalTuning tuning;
    // The bands below are written for a total of 100; with another sum the rolls would no longer
    // end at the last level.
    ASSERT_EQ(rules::LevelWeightSum(tuning), 100);
    using L = game::ConsumerLevel;
    // roll, level
    const std::pair<int, L> cases[] = {
        {1, L::Common},  {80, L::Common}, {81, L::QuiteExpensive}, {90, L::QuiteExpensive},
        {91, L::Height}, {96, L::Height}, {97, L::VeryHeight},     {100, L::VeryHeight}};
    for (const auto& [roll, level] : cases)
        EXPECT_EQ(rules::LevelForRoll(roll, tuning), level) << roll;
}

// The gates come in a fixed order. A profit above 150 ends the decision without a draw. A profit
// above the customer's limit costs one draw against 0.1. A review rate or a review count below the
// customer's wish costs one draw against 0.2, a single one even if both fall short. The rows with
// two draws pass the price gate with 0.05 and are then decided by the second value. Values equal
// to a limit pass without a draw.
TEST(ConsumerRules, PurchaseDecisionTakesEachGate) {
    engine::Debug::SetConsoleEnabled(false);
    // profit, customer's limit, review rate, wished rate, good reviews, wished count, draws
    // given, verdict. A draw above the chance sends the customer away; equal to it still buys.
    const struct {
        int profit, maxProfitRate, rate, minSatisfaction, good, reviewNum;
        std::vector<float> draws;
        PurchaseVerdict verdict;
    } cases[] = {
        {151, 200, 100, 50, 100, 3, {}, PurchaseVerdict::TooProfitable},
        {150, 200, 100, 50, 100, 3, {}, PurchaseVerdict::Buys},
        {60, 50, 100, 50, 100, 3, {0.11f}, PurchaseVerdict::OverPriced},
        {60, 50, 100, 50, 100, 3, {0.1f}, PurchaseVerdict::Buys},
        {40, 50, 49, 50, 100, 3, {0.21f}, PurchaseVerdict::LowReputation},
        {40, 50, 49, 50, 100, 3, {0.2f}, PurchaseVerdict::Buys},
        {40, 50, 100, 50, 2, 3, {0.5f}, PurchaseVerdict::LowReputation},
        {60, 50, 0, 50, 0, 3, {0.05f, 0.15f}, PurchaseVerdict::Buys},
        {60, 50, 0, 50, 0, 3, {0.05f, 0.3f}, PurchaseVerdict::LowReputation},
        {50, 50, 50, 50, 3, 3, {}, PurchaseVerdict::Buys},
    };
    for (const auto& c : cases) {
        game::CustomerData customer;
        customer.customerName = "7号";
        customer.maxProfitRate = c.maxProfitRate;
        customer.minSatisfaction = c.minSatisfaction;
        customer.reviewNum = c.reviewNum;
        // Shared, so that the draws taken through the lambda and the left() check below concern
        // the same script, even if the callable is copied on the way.
        auto script = std::make_shared<ScriptedChance>(c.draws);
        const auto verdict =
            rules::DecidePurchase(customer, c.profit, c.rate, c.good, game::CustomerArrivalTuning{},
                                  [script] { return (*script)(); });
        EXPECT_EQ(verdict, c.verdict) << c.profit << " " << c.rate << " " << c.good;
        // Nothing may be left over: a gate that skipped its draw could still reach the right
        // verdict, and this count reveals it.
        EXPECT_EQ(script->left(), 0u) << c.profit << " " << c.rate << " " << c.good;
    }
}

TEST(ConsumerRules, PurchaseDecisionExplainsItself) {
    engine::Debug::SetConsoleEnabled(false);
    // The whole log is compared below, so lines from earlier code must be gone first.
    engine::Debug::TakeCaptured();
    game::CustomerData customer;
    customer.customerName = "3号";
    customer.maxProfitRate = 40;
    customer.minSatisfaction = 80;
    customer.reviewNum = 10;
    const auto draw = [] { return 0.05f; };
    rules::DecidePurchase(customer, 200, 0, 0, {}, draw);
    // A draw of 0.05 passes both gates, so the customer buys and leaves three lines: the price,
    // the satisfaction and the review count. With 0.5 the next call stops at the price gate and
    // leaves its line and the reason for going.
    rules::DecidePurchase(customer, 60, 50, 4, {}, draw);
    rules::DecidePurchase(customer, 60, 50, 4, {}, [] { return 0.5f; });
    const std::vector<std::string> expected = {
        "200利润率太高",
        "3号  因利润率 60 超过顾客预期 40，只有10%概率消费",
        "3号 当前满意度 50 低于顾客要求 80，只有20%概率消费",
        "3号 当前评论数量 4 低于顾客要求 10，只有20%概率消费",
        "3号  因利润率 60 超过顾客预期 40，只有10%概率消费",
        "顾客因利润率过高而离开",
    };
    EXPECT_EQ(engine::Debug::TakeCaptured(), expected);
    // The limit is now above the profit of 60, so the price gate is skipped and the 0.5 is spent
    // on reputation.
    customer.maxProfitRate = 100;
    rules::DecidePurchase(customer, 60, 50, 4, {}, [] { return 0.5f; });
    EXPECT_EQ(engine::Debug::TakeCaptured().back(), "3号因满意度不足而离开");
}

// Works on altered copies of the shipped tuning files in a folder of its own. The shipped folder
// is remembered at the start, because the asset folder is redirected once a copy is written.
class TuningFileTest : public ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        folder_ =
            std::filesystem::temp_directory_path() / ("ng_tuning_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "data");
        previous_ = engine::AssetRegistry::Instance().assetFolder();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        ResetTest::TearDown();
    }
    // The shipped file with one text replaced.
    void WriteShippedWith(const std::string& file, const std::string& from, const std::string& to) {
        // Read from the remembered folder and not from the current asset folder, which after the
        // first case holds the altered copy. Each case therefore starts from the shipped text and
        // the replacements do not pile up.
        std::ifstream in(previous_ + "/data/" + file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const auto at = text.find(from);
        // If the shipped file changes its wording or spacing, the case fails here and does not go
        // on to test an unaltered copy.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the reader opens the file.
        std::ofstream(folder_ / "data" / file) << text;
        engine::AssetRegistry::Instance().SetAssetFolder(folder_.string());
    }
    std::filesystem::path folder_;
    std::string previous_;
};

TEST_F(TuningFileTest, ShippedFileHoldsTheStallDefaults) {
    game::CustomerTuning read;
    std::string error;
    ASSERT_TRUE(game::ReadCustomerTuning("customers.json", read, error)) << error;
    const game::CustomerTuning defaults;
    // Comparing the JSON form covers the fields of a section at once. A default changed in code
    // has to be changed in the shipped file as well, and the other way round.
    EXPECT_EQ(engine::ToJson(read.flow), engine::ToJson(defaults.flow));
    EXPECT_EQ(engine::ToJson(read.arrival), engine::ToJson(defaults.arrival));
    EXPECT_EQ(engine::ToJson(read.serving), engine::ToJson(defaults.serving));
    EXPECT_GE(read.roleIcons.size(), 3u);  // three customers never share a picture
    EXPECT_EQ(read.roleIcons.front(), "customer/role_01");
    EXPECT_FALSE(read.holidayHat.empty());
}

TEST_F(TuningFileTest, BrokenFilesAreRefusedWithTheirReason) {
    // replaced text, replacement, part of the message
    const struct {
        const char* from;
        const char* to;
        const char* reason;
    } cases[] = {
        {"\"minSpawnCount\": 1", "\"minSpawnCount\": 4", "flow: minSpawnCount above"},
        {"\"maxConsumerCount\": 3,", "", "flow: missing field \"maxConsumerCount\""},
        {"\"overPriceBuyChance\": 0.1", "\"overPriceBuyChance\": 1.5",
         "arrival: overPriceBuyChance"},
        {"\"successMinSeasonings\": 5", "\"successMinSeasonings\": \"5\"", "serving: field"},
        {"\"holidayHat\"", "\"hat\"", "unknown section \"hat\""},
        {"\"customer/role_01\"", "7", "roleIcons"},
        {"\"commonLevelWeight\": 80", "\"commonLevelWeight\": 0, \"x\": 1", "unknown field \"x\""},
        {"{", "[", "not valid JSON"},
    };
    for (const auto& c : cases) {
        WriteShippedWith("customers.json", c.from, c.to);
        game::CustomerTuning read;
        // A marker the shipped file does not hold: if the reader filled the struct before it found
        // the fault, the check below would see it.
        read.holidayHat = "kept";
        std::string error;
        EXPECT_FALSE(game::ReadCustomerTuning("customers.json", read, error)) << c.from;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("customers.json"), std::string::npos) << error;
        EXPECT_EQ(read.holidayHat, "kept");
    }
}

// A medium filling of 0.8 passes the shipped high filling of 0.7 and breaks the rising order. A
// high filling of 1.5 does rise, yet it is refused with the same message, so the top is bounded as
// well.
TEST_F(TuningFileTest, BrokenFireFilesAreRefusedWithTheirReason) {
    // replaced text, replacement, part of the message
    const struct {
        const char* from;
        const char* to;
        const char* reason;
    } cases[] = {
        {"\"maxCoalCount\": 20", "\"maxCoalCount\": 0", "maxCoalCount must be at least 1"},
        {"\"hPersistTime\": 10", "\"hPersistTime\": 0", "persist time"},
        {"\"mediumFilling\": 0.3", "\"mediumFilling\": 0.8", "the fillings must rise"},
        {"\"highFilling\": 0.7", "\"highFilling\": 1.5", "the fillings must rise"},
        {"\"lowPointsPerSecond\": 1", "\"lowPointsPerSecond\": -1", "negative"},
        {"\"lowPointsPerSecond\": 1,", "", "missing field \"lowPointsPerSecond\""},
        {"\"maxCoalCount\": 20", "\"maxCoalCount\": 20, \"x\": 1", "unknown field \"x\""},
        {"{", "[", "not valid JSON"},
    };
    for (const auto& c : cases) {
        WriteShippedWith("fire.json", c.from, c.to);
        game::FireTuning read;
        // A value the reader would refuse in a file, since the count must be at least 1; finding
        // it afterwards shows the struct was not written.
        read.maxCoalCount = -7;
        std::string error;
        EXPECT_FALSE(game::ReadFireTuning("fire.json", read, error)) << c.from;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("fire.json"), std::string::npos) << error;
        EXPECT_EQ(read.maxCoalCount, -7);
    }
}

}  // namespace
