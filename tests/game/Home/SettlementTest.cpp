#include <limits>
#include <string>
#include <vector>

#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/HomeDayRules.h"
#include "tests/game/Common/GameTestFixture.h"

namespace {

using game::PhoneProductId;
using game::SettlementManager;

class SettlementTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        StartServices();
    }
    static SettlementManager& Accounts() { return *SettlementManager::Instance; }
};

TEST_F(SettlementTest, FixedCostIsLivingCostPlusEachOwnedAppliance) {
    // products owned, fixed cost
    struct Case {
        std::vector<PhoneProductId> owned;
        int fixedCost;
    };
    const std::vector<Case> cases = {
        {{}, 40},
        {{PhoneProductId::Ebike}, 42},
        {{PhoneProductId::RefrigeratorGrade3}, 45},
        {{PhoneProductId::BedNew, PhoneProductId::Sticker}, 40},
        {{PhoneProductId::Ebike, PhoneProductId::AirConditioner, PhoneProductId::RefrigeratorGrade1,
          PhoneProductId::RefrigeratorGrade3, PhoneProductId::RunningCar},
         54},
    };
    for (const Case& c : cases) {
        Record().phoneProduct = c.owned;
        EXPECT_EQ(Accounts().GetSettlement().FixedCost, c.fixedCost);
    }
}

TEST_F(SettlementTest, InitStartsTheDayFromZeroWithTheNewFixedCost) {
    Accounts().AddPurchase(300);
    Accounts().AddSale(420);
    EXPECT_EQ(Accounts().currentSettlement.Cost, 300);
    EXPECT_EQ(Accounts().currentSettlement.profit, 420);

    Record().phoneProduct = {PhoneProductId::Ebike};
    Accounts().Init();
    EXPECT_EQ(Accounts().currentSettlement.Cost, 0);
    EXPECT_EQ(Accounts().currentSettlement.profit, 0);
    EXPECT_EQ(Accounts().currentSettlement.FixedCost, 42);
}

TEST_F(SettlementTest, TheDaysPurchasesAndSalesOutliveARestartOfTheSameDay) {
    Store().Save();  // a game in progress
    Record().phoneProduct = {PhoneProductId::Ebike};
    Accounts().AddPurchase(300);
    Accounts().AddSale(420);
    engine::Engine::NotifyApplicationQuit();
    const auto restart = [this] {
        StartProcess();
        StartServices();
    };
    restart();
    EXPECT_EQ(Accounts().currentSettlement.Cost, 300);
    EXPECT_EQ(Accounts().currentSettlement.profit, 420);
    EXPECT_EQ(Accounts().currentSettlement.FixedCost, 42);

    game::home_day::ExeAddDay();
    restart();
    EXPECT_EQ(Accounts().currentSettlement.Cost, 0);
    EXPECT_EQ(Accounts().currentSettlement.profit, 0);
}

TEST_F(SettlementTest, StoredAccountsOfAnotherDayOrNoneStartTheDayFromZero) {
    // stored accounts (text of the record's key), purchases and sales shown on 2026-06-01
    struct Case {
        const char* accounts;
        int cost;
        int sales;
    };
    const std::vector<Case> cases = {
        {R"(,"dayAccounts":{"date":20260601,"Cost":300,"profit":420})", 300, 420},
        {R"(,"dayAccounts":{"date":20250601,"Cost":300,"profit":420})", 0, 0},
        {R"(,"dayAccounts":{"date":20260531,"Cost":300,"profit":420})", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accounts);
        StartProcess();
        StoreRecordText(std::string(R"({"gameTimeData":{"year":2026,"month":6,"day":1})") +
                        c.accounts + "}");
        StartServices();
        EXPECT_EQ(Accounts().currentSettlement.Cost, c.cost);
        EXPECT_EQ(Accounts().currentSettlement.profit, c.sales);
        EXPECT_EQ(Accounts().currentSettlement.FixedCost, 40);
    }
}

TEST_F(SettlementTest, TotalsAndFixedCostStopAtTheIntRange) {
    Accounts().AddSale(std::numeric_limits<int>::max());
    Accounts().AddSale(5);
    Accounts().AddPurchase(std::numeric_limits<int>::max());
    Accounts().AddPurchase(5);
    Record().dailyLivingCost = std::numeric_limits<int>::max() - 1;
    Record().phoneProduct = {PhoneProductId::RunningCar};
    EXPECT_EQ(Accounts().currentSettlement.profit, std::numeric_limits<int>::max());
    EXPECT_EQ(Accounts().currentSettlement.Cost, std::numeric_limits<int>::max());
    EXPECT_EQ(Accounts().GetSettlement().FixedCost, std::numeric_limits<int>::max());
}

}  // namespace
