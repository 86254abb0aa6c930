/*
 * Holds the day's accounts to their promises: start, purchases, sales and the other rows add up to
 * the money held, come back after a restart within the same business day, and begin again at the
 * next. Tests book money with AddPurchase and AddSale or through the game's own operations, then
 * read the settlement. ExeAddDay ends the day, taking the fixed cost and throwing away expired
 * food. A record text must be in the store before StartServices loads it.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/BBQ/Order/OrderServing.h"
#include "game/Common/Player/OtherMoney.h"
#include "game/Common/RedeemCode/RedeemCodeManager.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/HomeDayRules.h"
#include "game/Home/Phone/HomeFurnishingRules.h"
#include "game/Home/Phone/PhoneProductDataManager.h"
#include "game/Home/Settlement/DayWaste.h"
#include "game/Home/Task/TaskManager.h"
#include "game/Market/Cart/CartManager2.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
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
    // The order counts: the quit notice goes to the running game, Reset comes after it, and the
    // store is opened again on the same directory before the services that load from it start.
    void Restart() {
        engine::Engine::NotifyApplicationQuit();
        engine::Engine::Reset();
        engine::PreferenceStore::Instance().Open(dir.string());
        StartServices();
    }
    // Every way money moves in a day, each through the game's own operation, from a morning
    // with just enough money that the relief can be claimed after the market and the shop.
    static void LiveADay() {
        const game::GoodsItemPtr wings =
            game::GoodsItemManager::Instance->GetDishItem(game::GoodsId::ChickenWings);
        game::PhoneProductDataManager& shop = *game::PhoneProductDataManager::Instance;
        const game::PhoneProductData& ebike = *shop.getPhoneProductDataById(PhoneProductId::Ebike);
        // At the listed prices the market and the shop leave 150, which is under the relief's
        // limit of 200. Relief makes it 250, the gift code 750, the task 810 and the sale 930.
        Record().money = 10 * wings->currentPrice + ebike.productPrice + 150;
        // Setting the money directly is a move without a row, so Init has to take the new sum as
        // the day's start; otherwise the accounts would not add up.
        Accounts().Init();

        game::CartManager2& cart = *game::CartManager2::Instance;
        cart.SetBudget(Record().money);
        cart.AddItem(wings, 10);
        ASSERT_TRUE(cart.Checkout());
        ASSERT_TRUE(shop.pay(ebike));
        ASSERT_TRUE(game::furnishing::ClaimRelief());
        // The settings panel makes the gift codes' manager where the code is entered.
        auto* codes = engine::GameObject::Create("RedeemCodeManager")
                          ->AddComponent<game::RedeemCodeManager>();
        std::string message;
        ASSERT_TRUE(codes->Redeem("MerciForGame", message));
        game::TaskManager::Instance->SubmitTask("hold_wings_5");
        game::OrderServing serving;
        // A fixed draw in place of chance, so that each run books the same sale: the plain income
        // of 120.
        serving.chance = [] { return 0.99f; };
        game::OrderData order;
        order.income = 120;
        serving.OnOrderSuccess(order);
    }
};

// The rows that add up: the day's start, purchases, sales and the other rows against the money.
void ExpectAccountsAddUp(const game::SettlementData& accounts, int money) {
    // The fixed cost is no part of this sum: the money pays it only when the day advances.
    EXPECT_EQ(accounts.MoneyByAccounts(), money)
        << "start " << accounts.startMoney << " purchases " << accounts.Cost << " sales "
        << accounts.profit << " other " << accounts.OtherTotal();
}

TEST_F(SettlementTest, FixedCostIsLivingCostPlusEachOwnedAppliance) {
    // products owned, fixed cost
    struct Case {
        std::vector<PhoneProductId> owned;
        int fixedCost;
    };
    // The living cost is 40. The e-bike adds 2, RefrigeratorGrade3 adds 5, the bed and the sticker
    // nothing; the last row's 14 is that 2 and 5 plus 7 from the other three together.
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
        // The products are written straight into the record with no Init between, so GetSettlement
        // has to work the cost out on each call.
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
    // stored accounts (text of the record's key), purchases, sales and the day's start shown
    // on 2026-06-01 with 2000 money; a start not stored is the one the rows add up with
    struct Case {
        const char* accounts;
        int cost;
        int sales;
        int start;
    };
    // Without a stored start it is worked back from the money: 2000 + 300 - 420 = 1880. A stored
    // start is taken as it is, so the fourth case keeps 1700 although its rows come to 1920. The
    // second case has today's month and day in another year, the fifth today's date with another
    // business day; both are dropped.
    const std::vector<Case> cases = {
        {R"(,"dayAccounts":{"date":20260601,"Cost":300,"profit":420})", 300, 420, 1880},
        {R"(,"dayAccounts":{"date":20250601,"Cost":300,"profit":420})", 0, 0, 2000},
        {R"(,"dayAccounts":{"date":20260531,"Cost":300,"profit":420})", 0, 0, 2000},
        // The business day decides once it is stored: 0 is the new record's.
        {R"(,"dayAccounts":{"date":20260531,"Cost":300,"profit":420,"businessDay":0,)"
         R"("startMoney":1700,"other":{"relief":100}})",
         300, 420, 1700},
        {R"(,"dayAccounts":{"date":20260601,"Cost":300,"profit":420,"businessDay":3})", 0, 0, 2000},
        {"", 0, 0, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accounts);
        // SetUp has already started the services on a new record, so each case begins a new
        // process and stores its text before they start again.
        StartProcess();
        StoreRecordText(std::string(R"({"gameTimeData":{"year":2026,"month":6,"day":1})") +
                        c.accounts + "}");
        StartServices();
        EXPECT_EQ(Accounts().currentSettlement.Cost, c.cost);
        EXPECT_EQ(Accounts().currentSettlement.profit, c.sales);
        EXPECT_EQ(Accounts().currentSettlement.FixedCost, 40);
        EXPECT_EQ(Accounts().currentSettlement.startMoney, c.start);
    }
}

TEST_F(SettlementTest, EveryMoveOfMoneyInADayIsInTheAccountsAndTheyAddUpAfterARestart) {
    Store().Save();
    LiveADay();
    const game::SettlementData lived = Accounts().GetSettlement();
    // Rows are signed from the player's side: a payment to the shop is negative, while relief,
    // gift codes and rewards are positive.
    EXPECT_EQ(lived.other.shop, -game::PhoneProductDataManager::Instance
                                     ->getPhoneProductDataById(PhoneProductId::Ebike)
                                     ->productPrice);
    EXPECT_EQ(lived.other.relief, 100);
    EXPECT_EQ(lived.other.giftCodes, 500);
    EXPECT_EQ(lived.other.taskRewards, 60);
    EXPECT_EQ(lived.profit, 120);
    EXPECT_GT(lived.Cost, 0);
    ExpectAccountsAddUp(lived, Record().money);
    EXPECT_EQ(game::OtherMoneyText(lived.other),
              fmt::format("手机商城 {}，救济金 +100，礼包码 +500，任务奖励 +60", lived.other.shop));

    const int money = Record().money;
    Restart();
    const game::SettlementData kept = Accounts().GetSettlement();
    EXPECT_EQ(Record().money, money);
    EXPECT_EQ(kept.startMoney, lived.startMoney);
    EXPECT_EQ(kept.Cost, lived.Cost);
    EXPECT_EQ(kept.profit, lived.profit);
    EXPECT_EQ(kept.OtherTotal(), lived.OtherTotal());
    ExpectAccountsAddUp(kept, money);

    // The next day starts from the money left after the fixed cost, every row at 0.
    game::home_day::ExeAddDay();
    Restart();
    const game::SettlementData next = Accounts().GetSettlement();
    // The advance takes the fixed cost first and the start is read after it: with 930 left and a
    // cost of 42 the new day starts from 888.
    EXPECT_EQ(next.startMoney, money - kept.FixedCost);
    EXPECT_EQ(next.OtherTotal(), 0);
    EXPECT_EQ(game::OtherMoneyText(next.other), "无");
    ExpectAccountsAddUp(next, Record().money);
}

TEST_F(SettlementTest, AStallEveningPastMidnightKeepsItsAccountsThroughARestart) {
    Store().Save();
    Accounts().AddSale(420);
    Clock().SetTime(23, 59, 59);
    Clock().AddOneDay();  // the evening's clock crosses midnight; the business day stays
    Restart();
    // ExeAddDay was not called, so the stored accounts still match by business day; matched by
    // date alone, the 420 would be lost.
    EXPECT_EQ(Accounts().currentSettlement.profit, 420);
}

TEST_F(SettlementTest, TheWasteIsWhatTonightsAdvanceThrowsAwayAtItsCost) {
    // Dates come as one number and the expiry is split for the lot: 20260601 / 10000 = 2026, / 100
    // % 100 = 6, % 100 = 1.
    const auto dishes = [](int count, int bought, int expires) {
        auto lot = std::make_shared<game::FoodItemCount>();
        lot->foodType = game::FoodType::ChickenWings;
        lot->foodName = "鸡翅";
        lot->count = count;
        lot->expirationYear = expires / 10000;
        lot->expirationMonth = expires / 100 % 100;
        lot->expirationDay = expires % 100;
        lot->payYearMonthDay = bought;
        return lot;
    };
    const auto goods = [](game::GoodsId id, int count, bool food) {
        auto lot = std::make_shared<game::GoodsCountData>();
        lot->goodsId = id;
        lot->isFoodItem = food;
        lot->count = count;
        lot->expirationYear = 2026;
        lot->expirationMonth = 6;
        lot->expirationDay = 1;
        lot->payYearMothDay = 20260601;
        return lot;
    };
    const int price =
        game::GoodsItemManager::Instance->GetDishItem(game::GoodsId::ChickenWings)->currentPrice;
    Clock().SetDateTime(2026, 6, 1, 12, 0, 0);
    // Today is 2026-06-01. The big refrigerator keeps dishes three days from their purchase:
    // yesterday's lot that would go tonight stays, the one bought three days ago goes.
    Record().foodItemCounts = {dishes(94, 20260529, 20260601), dishes(6, 20260601, 20260602),
                               dishes(20, 20260531, 20260601)};
    // Both lots expire today, but only the one marked as food is thrown away, so the coal is
    // neither reported nor removed.
    Record().goodsCountData = {goods(game::GoodsId::ChickenWings, 3, true),
                               goods(game::GoodsId::Coal, 50, false)};
    Record().phoneProduct = {PhoneProductId::RefrigeratorGrade1};

    const game::DayWaste waste = game::WasteTonight();
    // Ten skewers cost one good's price, raw goods their full price each. The sum is rounded once
    // at the end: at a price of 15 it would be 141 + 45 = 186.
    const int value = static_cast<int>(std::lround(94.0 * price / 10 + 3.0 * price));
    EXPECT_EQ(game::WasteText(waste),
              fmt::format("将过期: 鸡翅 94串、鸡翅 3个 (进价约 ¥{})", value));

    game::home_day::ExeAddDay();
    EXPECT_EQ(Store().GetFoodCount(game::FoodType::ChickenWings), 6 + 20);
    EXPECT_EQ(Store().GetGoodsCount(game::GoodsId::ChickenWings), 0);
    EXPECT_EQ(Store().GetGoodsCount(game::GoodsId::Coal), 50);
    Record().foodItemCounts.clear();
    EXPECT_EQ(game::WasteText(game::WasteTonight()), "将过期: 无");
}

TEST_F(SettlementTest, TotalsAndFixedCostStopAtTheIntRange) {
    // Sums stop at the largest int: adding 5 more must change nothing, where plain int addition
    // would overflow, which is undefined in C++.
    Accounts().AddSale(std::numeric_limits<int>::max());
    Accounts().AddSale(5);
    Accounts().AddPurchase(std::numeric_limits<int>::max());
    Accounts().AddPurchase(5);
    // One below the largest int, so adding the appliance's running cost has to reach the limit and
    // stop there.
    Record().dailyLivingCost = std::numeric_limits<int>::max() - 1;
    Record().phoneProduct = {PhoneProductId::RunningCar};
    EXPECT_EQ(Accounts().currentSettlement.profit, std::numeric_limits<int>::max());
    EXPECT_EQ(Accounts().currentSettlement.Cost, std::numeric_limits<int>::max());
    EXPECT_EQ(Accounts().GetSettlement().FixedCost, std::numeric_limits<int>::max());
}

}  // namespace
