// The day-by-day history: each ended day's entry against its accounts and its evening, the
// folding of old days into months, and the week's review line.
#include <memory>
#include <string>
#include <vector>

#include "game/BBQ/Order/FinishOrder.h"
#include "game/BBQ/Order/OrderServing.h"
#include "game/BBQ/Stall/NightSummary.h"
#include "game/Common/Player/DayHistory.h"
#include "game/Common/Player/OtherMoney.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Home/HomeDayRules.h"
#include "game/Home/Settlement/DayWaste.h"
#include "tests/game/Home/HomeFixture.h"

namespace {

using namespace game;

// How one order of the evening ends.
enum class Ending { Perfect, Success, WrongSeasoning, Burned, ShortOfStock };

// A row of input alone. It holds no expected figures: the test takes those from the settlement and
// the night's summary before the day advances.
struct PlayedDay {
    const char* name;
    std::vector<std::pair<FoodType, Ending>> orders;
    int purchases = 0;
    // Signed as it moves the money: a spend of 80 is written -80 and added to the balance.
    int shop = 0;            // a phone shop spend
    int spoilingDishes = 0;  // servings of today's wings left to spoil tonight
};

class DayHistoryTest : public HomeTest {
  protected:
    // Ends the order as the stall would and keeps it with the evening's orders.
    void Finish(FoodType type, Ending ending) {
        auto order = std::make_shared<OrderData>();
        order->foodItem = FoodManager::Instance->GetFoodItem(type);
        order->foodCount = 3;
        order->income = 3 * 12;
        // Burned and ShortOfStock never call the serving code. Without this reset they would pick
        // up the pay of the order before them.
        serving_.lastServe = {};
        switch (ending) {
            case Ending::Perfect:
                serving_.OnOrderPerfect(*order);
                order->serveOutcome = ServeOutcome::Perfect;
                break;
            case Ending::Success:
                serving_.OnOrderSuccess(*order);
                order->serveOutcome = ServeOutcome::Success;
                break;
            case Ending::WrongSeasoning:
                serving_.OnOrderNoRequest(*order);
                order->serveOutcome = ServeOutcome::WrongSeasoning;
                break;
            case Ending::Burned:
                // No serving call is made for this ending, so the bad review is booked here by
                // hand.
                Store().AddBadReviewNum(1);
                order->serveOutcome = ServeOutcome::DonenessFault;
                break;
            // Nothing is set: the order keeps its default outcome and, with the cleared serve, its
            // default pay.
            case Ending::ShortOfStock:
                break;
        }
        // The pay has to be on the order before FinishOrder, which adds the order to the day's
        // counts.
        order->paid = serving_.lastServe.pay;
        FinishOrder(order);
        FinishOrder(order);  // a second finish counts nothing more
        evening_.push_back(order);
    }

    OrderServing serving_;
    // The orders as finished, kept so that SummariseNight can work out the evening independently
    // of the counts the record gathered.
    std::vector<OrderDataPtr> evening_;
};

// The entry of a played day says what its accounts and its night's summary said.
TEST_F(DayHistoryTest, AnEndedDaysEntryIsItsAccountsAndItsEvening) {
    using enum Ending;
    // name, the evening's orders, purchases, a shop spend, servings spoiling tonight
    const PlayedDay days[] = {
        {"no sales", {}, 0, 0, 0},
        {"a mixed evening",
         {{FoodType::ChickenWings, Perfect},
          {FoodType::GarlicChives, Success},
          {FoodType::ChickenWings, Success},
          {FoodType::PorkBelly, WrongSeasoning},
          {FoodType::GarlicChives, Burned},
          {FoodType::ChickenWings, ShortOfStock}},
         240,
         0,
         0},
        {"purchases, a shop spend and waste", {{FoodType::GarlicChives, Perfect}}, 300, -80, 7},
    };
    // The days run one after another in the same game, so history grows by one entry a round, and
    // whatever must not carry over is reset at the top.
    for (const PlayedDay& day : days) {
        SCOPED_TRACE(day.name);
        evening_.clear();
        serving_.chance = [] { return 0.0f; };  // every review and every unpaid chance taken
        // Set ahead of Init, so that the accounts open with the same 5000 the player holds; the
        // balance check further down relies on the two agreeing.
        Record().money = 5000;
        SettlementManager& accounts = *SettlementManager::Instance;
        accounts.Init();
        // The record's review numbers run on from day to day. This reading, taken before the
        // orders, lets the summary tell tonight's reviews from earlier ones.
        const ReviewCounts opening{Record().goodReviewNum, Record().badReviewNum};
        accounts.AddPurchase(day.purchases);
        // The purchase is booked in the accounts and the money taken by hand, so both sides match.
        // On the third day 5000 - 300 - 80 leaves 4620 before any sale.
        Record().money -= day.purchases;
        if (day.shop) {
            Record().money += day.shop;
            BookOtherMoney(OtherMoney::Shop, day.shop);
        }
        // Leftover lots would add to tonight's waste and spoil the comparison.
        Record().foodItemCounts.clear();
        if (day.spoilingDishes) {
            auto lot = DishLot(FoodType::ChickenWings, 0, calendar::Pack(Store().Today()));
            lot->count = day.spoilingDishes;
            Record().foodItemCounts.push_back(lot);
        }
        for (const auto& [food, ending] : day.orders)
            Finish(food, ending);
        // A copy, taken while the day is still open. The summary and the waste are worked out here
        // too, because the advance closes the accounts and throws out spoiled dishes.
        const SettlementData before = accounts.GetSettlement();
        const NightSummary night = SummariseNight(evening_, before, opening);
        const int waste = WasteTonight().value;
        const std::size_t entries = Store().History().size();

        home_day::ExeAddDay();
        ASSERT_EQ(Store().History().size(), entries + 1);
        const DayEntry& entry = Store().History().back();
        // businessDay is read after the advance, so the first day to end is entered as day 1 and
        // not 0.
        EXPECT_EQ(entry.day, Record().businessDay);
        EXPECT_EQ(entry.money, Record().money);
        // The settlement was copied before the fixed cost was charged, so that cost has to come
        // off to reach the balance in the entry.
        EXPECT_EQ(entry.money, before.MoneyByAccounts() - before.FixedCost);
        EXPECT_EQ(entry.sales, before.profit);
        EXPECT_EQ(entry.sales, night.income);
        EXPECT_EQ(entry.bought, day.purchases);
        EXPECT_EQ(entry.fixed, before.FixedCost);
        EXPECT_EQ(entry.other, day.shop);
        EXPECT_EQ(entry.waste, waste);
        // Waste appears on the day that left servings to spoil, and must be zero on the others.
        EXPECT_EQ(entry.waste > 0, day.spoilingDishes > 0);
        EXPECT_EQ(entry.served, night.served);
        EXPECT_EQ(entry.perfect, night.perfect);
        EXPECT_EQ(entry.noPay, night.noPay);
        EXPECT_EQ(entry.reviews, night.goodReviews + night.badReviews);
        EXPECT_EQ(entry.good, night.goodReviews);
        int skewers = 0, income = 0;
        for (const FoodSales& food : day_history::FoodsOf(entry)) {
            skewers += food.skewers;
            income += food.income;
        }
        EXPECT_EQ(income, entry.sales);
        // An order is three skewers, and the unpaid ones are left out: if three of six orders went
        // unpaid, 3 * (6 - 3) = 9 skewers would be counted.
        EXPECT_EQ(skewers, 3 * (static_cast<int>(day.orders.size()) - night.noPay));
        // The next day's count starts empty.
        EXPECT_EQ(Record().dayAccounts.orders, DayEntry{});
    }
    // Dates are packed as year, month and day digits, so adding 1 gives the next day only within a
    // month.
    EXPECT_EQ(Store().History()[1].date + 1, Store().History()[2].date);
}

TEST_F(DayHistoryTest, TheDaysOrdersSoFarOutliveARestart) {
    Finish(FoodType::ChickenWings, Ending::Success);
    Store().Save();
    // A copy by value, since the record it comes from does not survive the engine's reset below.
    const DayEntry counted = Record().dayAccounts.orders;
    ASSERT_EQ(counted.served, 1);
    engine::Engine::NotifyApplicationQuit();
    engine::Engine::Reset();
    // Opens the same directory again, so the services start from what the save left there.
    engine::PreferenceStore::Instance().Open(dir.string());
    StartServices();
    EXPECT_EQ(Record().dayAccounts.orders, counted);
    // The counts loaded after the restart must still flow into the entry when the day ends.
    home_day::ExeAddDay();
    EXPECT_EQ(Store().History().back().served, 1);
}

// An evening past midnight belongs to the day it began on.
TEST_F(DayHistoryTest, ADayIsDatedByTheMorningItBeganOn) {
    // the clock at the rest -> the entry's date
    const struct {
        // The day changes somewhere between 02:10, which still belongs to the day before, and
        // 06:00, which does not. The cases at 1 March and 1 January step back over the end of a
        // month and of a year.
        engine::LocalDateTime rest;
        int date;
    } cases[] = {
        {{2026, 6, 1, 22, 0, 0}, 20260601}, {{2026, 6, 1, 6, 0, 0}, 20260601},
        {{2026, 6, 1, 2, 10, 0}, 20260531}, {{2026, 3, 1, 0, 30, 0}, 20260228},
        {{2026, 1, 1, 1, 0, 0}, 20251231},
    };
    for (const auto& c : cases) {
        Clock().SetDateTime(c.rest.year, c.rest.month, c.rest.day, c.rest.hour, c.rest.minute, 0);
        home_day::ExeAddDay();
        EXPECT_EQ(Store().History().back().date, c.date) << c.rest.hour;
    }
}

// A day of each date from `first` on, with figures that differ from day to day.
std::vector<DayEntry> Days(CalendarDate first, int count) {
    std::vector<DayEntry> days;
    // The figures repeat with different periods, so a sum that mixes up two fields is unlikely to
    // match. `other` runs from -2 to 2 to bring in negative amounts.
    for (int i = 0; i < count; ++i) {
        const CalendarDate date = calendar::AddDays(first, i);
        DayEntry day{.date = calendar::Pack(date),
                     .day = i + 1,
                     .money = 1000 + i,
                     .sales = 100 + i % 37,
                     .bought = 50 + i % 11,
                     .fixed = 40,
                     .other = i % 5 - 2,
                     .waste = i % 3,
                     .served = 10 + i % 7,
                     .perfect = i % 4,
                     .noPay = i % 2,
                     .reviews = i % 6,
                     .good = i % 3};
        day_history::AddFood(day, {FoodType::ChickenWings, 3, 60});
        // King crab is sold on odd days only, so a month has to merge days with different lists of
        // foods.
        if (i % 2) day_history::AddFood(day, {FoodType::KingCrab, 1, 40 + i});
        days.push_back(day);
    }
    return days;
}

TEST(DayHistoryFold, OlderDaysJoinTheirMonthAndEverySumIsKept) {
    constexpr std::size_t kKept = 400;
    const std::vector<DayEntry> days = Days({2026, 5, 22}, 500);
    std::vector<DayEntry> folded;
    // Folds after each added day, as a growing history would. The result must equal one fold over
    // the whole list, so the outcome does not depend on how often folding happens.
    for (const DayEntry& day : days) {
        folded.push_back(day);
        day_history::Fold(folded, kKept);
    }
    std::vector<DayEntry> atOnce = days;
    day_history::Fold(atOnce, kKept);
    EXPECT_EQ(folded, atOnce);

    // The 100 oldest days, 2026-05-22 to 2026-08-29, make four months.
    ASSERT_EQ(folded.size(), kKept + 4);
    // The newest 400 days stay as they were, entry for entry, behind the four months.
    EXPECT_TRUE(std::equal(folded.begin() + 4, folded.end(), days.end() - kKept));
    // Days folded into each month: 22 to 31 May is 10, June 30, July 31, and 1 to 29 August is 29,
    // together 100. The first and last months are partial.
    const int monthDays[] = {10, 30, 31, 29};
    for (int m = 0; m < 4; ++m) {
        EXPECT_EQ(folded[m].days, monthDays[m]) << m;
        // Dividing the packed date by 100 drops the day: 20260829 becomes 202608, which is 202605
        // + 3.
        EXPECT_EQ(folded[m].date / 100, 202605 + m) << m;
    }
    EXPECT_EQ(folded[3].date, 20260829);
    // Money is a balance and not a sum, so a month carries that of its last day; index 99 is 29
    // August.
    EXPECT_EQ(folded[3].money, days[99].money);
    const DayEntry all = day_history::Total(days);
    const DayEntry kept = day_history::Total(folded);
    EXPECT_EQ(kept, all);
    EXPECT_EQ(all.days, 500);
    // Wings: 500 days of 3 skewers and 60 income. Crab: 250 odd days of 1 skewer and 40 + i
    // income, and the odd numbers up to 499 add up to 250 * 250.
    EXPECT_EQ(day_history::FoodsOf(all),
              (std::vector<FoodSales>{{FoodType::ChickenWings, 1500, 30000},
                                      {FoodType::KingCrab, 250, 250 * 40 + 250 * 250}}));
}

TEST(DayHistoryWeek, EverySeventhDayComparesTheWeekWithTheOneBefore) {
    // The sales of each of the last days, oldest first.
    const auto history = [](std::vector<int> sales) {
        // The huge figure would show at once if the folded month were counted as a day of either
        // week.
        std::vector<DayEntry> days(1, DayEntry{.days = 30, .sales = 99999});  // a folded month
        for (int s : sales)
            days.push_back({.sales = s});
        return days;
    };
    // Seven days at 100 make 700. At 112 they make 784, or 12% more; at 92 they make 644, or 8%
    // less.
    const std::vector<int> week(7, 100), better(7, 112), worse(7, 92), none(7, 0);
    const auto weeks = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // business day, sales a day -> the line
    const struct {
        // The line appears when the business day is a multiple of 7, so 6 and 13 give an empty
        // one. On day 7 there is no earlier week to compare with, and after a week of zero sales
        // no percentage is given, as there is nothing to divide by.
        int businessDay;
        std::vector<int> sales;
        std::string line;
    } cases[] = {
        {6, std::vector<int>(6, 100), ""},
        {13, weeks(week, std::vector<int>(6, 100)), ""},
        {7, week, "本周收入 ¥700"},
        {14, weeks(week, better), "本周收入 ¥784，比上周多 12%"},
        {14, weeks(week, worse), "本周收入 ¥644，比上周少 8%"},
        {14, weeks(week, week), "本周收入 ¥700，与上周持平"},
        {14, weeks(none, week), "本周收入 ¥700"},
        {21, weeks(week, none), "本周收入 ¥0，比上周少 100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(day_history::WeekReview(history(c.sales), c.businessDay), c.line)
            << c.businessDay << " " << c.sales.size();
}

}  // namespace
