/*
 * Checks the rules that carry the player from one day to the next: what keeps them from the stall
 * or the market, what a morning restores, and what the advance of a day charges, discards and
 * saves. The tests set fields of the live record, call a home_day function, and then read back its
 * answer, the record, the clock or the stored copy. Tests that advance the day initialise the
 * settlement after preparing the record and before the first advance. Resting takes two calls,
 * where the first works out a rise in stamina and the second applies it. The last test covers the
 * text of the new day's card.
 */
#include <string>
#include <utility>
#include <vector>

#include "game/Common/Settlement/SettlementManager.h"
#include "game/Home/HomeDayRules.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "tests/game/Home/HomeFixture.h"

namespace {

using namespace game;

class DayAdvanceTest : public HomeTest {
  protected:
    // A stall that may open: coal, one cheap dish lot, seasoning.
    void ReadyForTheStall() {
        // Ten coal is the least the stall accepts, and a seasoning at 50 is well above its limit
        // of 10.
        Store().AddGoodsCount(*GoodsItemManager::Instance->GetDishItem(GoodsId::Coal), 10);
        Record().foodItemCounts = {DishLot(FoodType::ChickenWings, 60)};
        for (SeasonTimeData& season : Record().seasonTimeDatas)
            season.remainTime = 50;
    }
};

// One long ladder: each cured shortage uncovers the next refusal, so the steps depend on the state
// left by those before them and cannot be reordered.
TEST_F(DayAdvanceTest, StallRefusalsInTheirOrder) {
    EXPECT_EQ(home_day::StallRefusal(), "补充一点炭吧");
    Record().isGo = true;
    EXPECT_EQ(home_day::StallRefusal(), "夜已经深了，先休息吧");
    Record().isGo = false;
    // Nine coal are still refused and the tenth lets the check move on to the dishes, which pins
    // the limit at 10.
    Store().AddGoodsCount(*GoodsItemManager::Instance->GetDishItem(GoodsId::Coal), 9);
    EXPECT_EQ(home_day::StallRefusal(), "补充一点炭吧");
    Store().AddGoodsCount(*GoodsItemManager::Instance->GetDishItem(GoodsId::Coal), 1);
    EXPECT_EQ(home_day::StallRefusal(), "没有配菜");
    // A price of 150 is refused for its margin, while 149 passes on to the seasoning check.
    Record().foodItemCounts = {DishLot(FoodType::ChickenWings, 150)};
    EXPECT_EQ(home_day::StallRefusal(), "菜品利润率过高");
    Record().foodItemCounts = {DishLot(FoodType::ChickenWings, 149)};
    // A single seasoning at 9 is enough to refuse; at 10 it passes.
    Record().seasonTimeDatas.front().remainTime = 9;
    EXPECT_EQ(home_day::StallRefusal(), "注意哟,调料快用完了,买些吧");
    Record().seasonTimeDatas.front().remainTime = 10;
    // An income of 10000 still allows one kind of dish. At 10001 three kinds are needed, so two
    // lots are refused and the third opens the stall.
    Record().totalIncome = 10000;
    EXPECT_EQ(home_day::StallRefusal(), "");
    Record().totalIncome = 10001;
    Record().foodItemCounts.push_back(DishLot(FoodType::PorkBelly, 60));
    // Drops the sounds already queued, so that the next take holds just what this refusal played.
    Feedback::TakeSounds();
    EXPECT_EQ(home_day::StallRefusal(), "您必须得出售3种商品");
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"newJZ"});
    Record().foodItemCounts.push_back(DishLot(FoodType::Lobster, 60));
    EXPECT_EQ(home_day::StallRefusal(), "");
}

TEST_F(DayAdvanceTest, LeavingForTheStallMarksTheDayAndSetsTheEvening) {
    ReadyForTheStall();
    ASSERT_TRUE(home_day::TryLeaveForStall());
    EXPECT_TRUE(Record().isGo);
    EXPECT_EQ(Clock().GetHour(), 18);
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::GotoWork), 1);
    // The first departure set isGo, so a second on the same evening is turned away with the
    // late-night message.
    EXPECT_FALSE(home_day::TryLeaveForStall());
    EXPECT_EQ(Feedback::TakeToasts().back(), "夜已经深了，先休息吧");
}

TEST_F(DayAdvanceTest, MarketTripCostsStaminaUnlessTheEbikeCarries) {
    // stamina, e-bike, may go, stamina after
    struct Case {
        int power;
        bool ebike, goes;
        int after;
    };
    // The trip costs 5 and must leave something over: 5 is refused and stays 5, while 6 goes and
    // leaves 1. With the e-bike 6 stays 6.
    for (const Case& c :
         std::vector<Case>{{5, false, false, 5}, {6, false, true, 1}, {6, true, true, 6}}) {
        Record().currentPower = c.power;
        Record().phoneProduct.clear();
        if (c.ebike) Record().phoneProduct = {PhoneProductId::Ebike};
        EXPECT_EQ(home_day::TryLeaveForMarket(), c.goes) << c.power;
        EXPECT_EQ(Record().currentPower, c.after) << c.power;
    }
    // Three attempts give three entries although one was refused, so a refused trip is logged as
    // well.
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::GotoMarket), 3);
}

TEST_F(DayAdvanceTest, MorningStaminaFromBedAndAirConditioner) {
    // maximum, new bed, air conditioner, morning stamina
    struct Case {
        int max;
        bool bed, air;
        int morning;
    };
    // The bed adds 4 to a maximum of 40 and also to 45, the air conditioner adds 5 to 40. Both
    // together give 45 and not 49, so the bonuses do not add up.
    for (const Case& c : std::vector<Case>{{40, false, false, 40},
                                           {40, true, false, 44},
                                           {45, true, false, 49},
                                           {40, true, true, 45},
                                           {40, false, true, 45}})
        EXPECT_EQ(home_day::MorningPower(c.max, c.bed, c.air), c.morning)
            << c.max << c.bed << c.air;
}

TEST_F(DayAdvanceTest, TheDayAdvanceChargesRefillsAgesAndMovesOn) {
    Clock().SetDate(2026, 6, 1);
    Record().money = 1000;
    Record().currentPower = 3;
    Record().isGo = true;
    Record().foodItemCounts = {DishLot(FoodType::ChickenWings, 60, 20260601),
                               DishLot(FoodType::PorkBelly, 60, 20260531)};
    Record().foodItemCounts[0]->expirationDay = 2;  // still good tomorrow
    SettlementManager::Instance->Init();
    home_day::ExeAddDay();
    // The day's living cost is 40: 1000 - 40 = 960.
    EXPECT_EQ(Record().money, 960);
    EXPECT_EQ(Record().businessDay, 1);
    EXPECT_EQ(Record().currentPower, 40);
    EXPECT_FALSE(Record().isGo);
    ASSERT_EQ(Record().foodItemCounts.size(), 1u);
    EXPECT_EQ(Record().foodItemCounts[0]->foodType, FoodType::ChickenWings);
    EXPECT_EQ(Clock().GetDay(), 2);
    // Read from storage, not from the live record: the advance has to save the new day by itself.
    EXPECT_EQ(StoredRecord()->at("businessDay"), 1);

    // 30 is less than the cost of 40, so nothing is taken and the balance does not fall below
    // zero.
    Record().money = 30;
    home_day::ExeAddDay();
    EXPECT_EQ(Record().money, 30);

    // A hand-edited negative living cost charges nothing rather than paying the player.
    Record().dailyLivingCost = -500;
    SettlementManager::Instance->Init();
    home_day::ExeAddDay();
    EXPECT_EQ(Record().money, 30);
}

TEST_F(DayAdvanceTest, RefrigeratorRebasesDishExpiryFromThePurchaseDate) {
    Clock().SetDate(2026, 6, 1);
    // Prepared without a refrigerator from goods bought yesterday: it would expire today.
    Record().foodItemCounts = {DishLot(FoodType::ChickenWings, 60, 20260531)};
    Record().phoneProduct = {PhoneProductId::RefrigeratorGrade1};
    SettlementManager::Instance->Init();
    home_day::ExeAddDay();
    ASSERT_EQ(Record().foodItemCounts.size(), 1u);
    // Counted from the purchase on 05-31, three days reach 06-03, so the lot outlives the advance
    // to 06-02.
    EXPECT_EQ(Record().foodItemCounts[0]->expirationDay, 3);

    // The assignment replaces the whole list, so grade 1 is no longer held here.
    Record().phoneProduct = {PhoneProductId::RefrigeratorGrade3};
    Record().foodItemCounts = {DishLot(FoodType::ChickenWings, 60, 20260601)};
    home_day::ExeAddDay();  // today 06-02: bought 06-01 + 1 day expires now
    EXPECT_TRUE(Record().foodItemCounts.empty());
}

TEST_F(DayAdvanceTest, RestingAfterTheStallRaisesTheMaximumFirst) {
    Record().isGo = false;
    // Without an evening at the stall there is no rise.
    EXPECT_EQ(home_day::ConfirmEndOfDay(), 0);
    Record().isGo = true;
    // The rise varies between 1 and 2, so it is kept here and the later checks are written
    // relative to it.
    const int rise = home_day::ConfirmEndOfDay();
    EXPECT_GE(rise, 1);
    EXPECT_LE(rise, 2);
    EXPECT_EQ(Record().maxPowerPerDay, 40) << "nothing changes before the day advance";
    // The maximum has to go up before the refill; in the other order the morning would bring 40
    // and not 40 + rise.
    home_day::RestUntilMorning(rise);
    EXPECT_EQ(Record().maxPowerPerDay, 40 + rise);
    EXPECT_EQ(Record().currentPower, 40 + rise) << "the morning refills to the raised maximum";
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::GotoRest), 1);
}

TEST(NewDayCardText, DayCountsFromOneAndTheDateNamesItsHoliday) {
    // The title adds one to the days already finished: 0 gives day 1 and 41 gives day 42.
    EXPECT_EQ(game::home_day::NewDayTitle(0), "第1天");
    EXPECT_EQ(game::home_day::NewDayTitle(41), "第42天");
    // date, its line on the card
    const std::pair<game::CalendarDate, const char*> cases[] = {
        {{2026, 5, 23}, "5月23日 周六"},
        {{2026, 10, 1}, "10月1日 周四 国庆节"},
        {{2026, 2, 17}, "2月17日 周二 春节"},
        {{2027, 2, 17}, "2月17日 周三"},  // the spring festival moves: 2026's table only
        {{2027, 1, 1}, "1月1日 周五 元旦"},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(game::home_day::NewDayDate(date), text);
}

}  // namespace
