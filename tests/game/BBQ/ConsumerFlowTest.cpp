/*
 * Runs the stall's customer flow as a whole: how many customers come and when, who they are, what
 * they order and how the stall screen shows them. A test sets the clock, the record or the tuning,
 * opens the stall, then spawns customers directly or lets time pass, and looks at who is present,
 * the orders and the captured log. Opening the stall brings a wave of its own, so tests that need
 * an exact count send everyone away first. Arrivals are partly random, so several tests repeat
 * them many times or check ranges.
 */
#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/data/AssetRegistry.h"
#include "game/BBQ/Cusumer/StallCustomerArea.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "tests/game/BBQ/StallTestFixture.h"

namespace {

using game::ConsumerLevel;

class ConsumerFlowTest : public StallTest {};

TEST_F(ConsumerFlowTest, WaveAttemptsByDay) {
    // date, fewest and most arrivals of a wave when every customer buys
    const struct {
        // A plain Monday draws 1 to 3. Friday counts as weekend and adds one, a holiday adds one,
        // and a holiday Friday adds both, giving 3 to 5.
        int year, month, day;
        std::size_t fewest, most;
    } cases[] = {
        {2026, 5, 25, 1, 3},  // Monday
        {2026, 5, 22, 2, 4},  // Friday
        {2026, 10, 1, 2, 4},  // holiday Thursday
        {2026, 5, 1, 3, 5},   // holiday Friday
    };
    // The default limit of 3 customers would cut off the larger waves, which reach 5.
    Flow().tuning.flow.maxConsumerCount = 10;
    for (const auto& c : cases) {
        Clock().SetDateTime(c.year, c.month, c.day, 18, 0, 0);
        Flow().OpenStall();
        // Repeating the random wave 200 times lets both ends of the range turn up; the set is
        // sorted, so its first and last elements are the fewest and the most.
        std::set<std::size_t> seen;
        for (int wave = 0; wave < 200; ++wave) {
            SendEveryoneAway();
            Flow().SpawnCustomersInWave();
            seen.insert(Present());
        }
        EXPECT_EQ(*seen.begin(), c.fewest) << c.month << "-" << c.day;
        EXPECT_EQ(*seen.rbegin(), c.most) << c.month << "-" << c.day;
        Flow().CloseStall();
    }
}

TEST_F(ConsumerFlowTest, WaveStopsAtTheMostCustomersPresent) {
    Flow().OpenStall();
    for (int wave = 0; wave < 50; ++wave) {
        SendEveryoneAway();
        // Two single arrivals leave one free place out of three, so the wave that follows can add
        // only one customer however many it draws.
        Flow().SpawnOneConsumer();
        Flow().SpawnOneConsumer();
        Flow().SpawnCustomersInWave();
        ASSERT_EQ(Present(), 3u);
        // The head count alone would miss an order placed for a customer who then found no room,
        // so the number of orders must stay the same too.
        const std::size_t orders = Orders().orderDataList.size();
        Flow().SpawnCustomersInWave();
        EXPECT_EQ(Orders().orderDataList.size(), orders);
    }
}

TEST_F(ConsumerFlowTest, WavesFollowTheIntervalOnlyInBusinessHours) {
    // Guarantee intervals of a million seconds keep the guaranteed customer out of this test, so
    // whoever appears has come with a wave.
    Flow().tuning.flow.guaranteeSpawnInterval = 1e6f;
    Flow().tuning.flow.newStallGuaranteeSpawnInterval = 1e6f;
    Clock().SetDateTime(2026, 5, 22, 19, 0, 0);  // Friday peak: a wave every 42 s
    Flow().OpenStall();
    EXPECT_GE(Present(), 1u);  // the stall opens with a wave
    SendEveryoneAway();
    Flow().timer = 0.0f;
    // The two steps end at 41.5 s and 42.5 s, on either side of the 42 s interval.
    Seconds(41.5);
    EXPECT_EQ(Present(), 0u);
    Seconds(1.0);
    EXPECT_GE(Present(), 1u);

    SendEveryoneAway();
    // One o'clock is outside business hours. The timer goes back to zero there instead of pausing,
    // so no waiting time is carried into the next opening.
    Clock().SetDateTime(2026, 5, 23, 1, 0, 0);
    Seconds(1.0);
    EXPECT_EQ(Flow().timer, 0.0f);
    Seconds(200.0);
    EXPECT_EQ(Present(), 0u);
}

TEST_F(ConsumerFlowTest, GuaranteedCustomerForAnEmptyStall) {
    // business days done, total income, dish lots kept, seconds until the guarantee (0: never)
    const struct {
        // On the first day the guarantee comes after 10 s, later after 15 s. With an income of
        // 20000, a stall that keeps four lots still has it and one with two lots does not.
        int businessDay, totalIncome;
        std::size_t lots;
        double seconds;
    } cases[] = {
        {0, 0, 4, 10},
        {6, 0, 4, 15},
        {6, 20000, 4, 15},
        {6, 20000, 2, 0},
    };
    for (const auto& c : cases) {
        Record().businessDay = c.businessDay;
        Record().totalIncome = c.totalIncome;
        // The lots are only ever cut down, so the row with two must come last: growing the list
        // again would add empty entries, not bring back the lots.
        Record().foodItemCounts.resize(c.lots);
        Clock().SetDateTime(2026, 5, 25, 21, 30, 0);  // Monday: waves every 100 s
        Flow().OpenStall();
        SendEveryoneAway();
        // Both timers start from zero here so that the wait is counted from this point; the wave,
        // due at 100 s, is too far off to interfere.
        Flow().timer = Flow().guaranteeTimer = 0.0f;
        engine::Debug::TakeCaptured();
        // Where no guarantee is due, the stall is watched for 30 s, twice the longer interval.
        const double due = c.seconds > 0 ? c.seconds : 30.0;
        Seconds(due - 0.2);
        EXPECT_EQ(Present(), 0u) << c.businessDay << " " << c.totalIncome;
        Seconds(0.3);
        EXPECT_EQ(Present(), c.seconds > 0 ? 1u : 0u) << c.businessDay << " " << c.totalIncome;
        EXPECT_EQ(Logged(engine::Debug::TakeCaptured(), "保底生成成功"), c.seconds > 0);
        Flow().CloseStall();
    }
}

TEST_F(ConsumerFlowTest, NothingToSellToastsAndTheGuaranteeGivesUpQuietly) {
    // A lot with five left is not empty, yet it already counts as nothing to sell: nobody comes
    // and the toast says the food is gone.
    for (const auto& lot : Record().foodItemCounts)
        lot->count = 5;
    Clock().SetDateTime(2026, 5, 25, 21, 30, 0);
    Flow().OpenStall();
    EXPECT_EQ(Present(), 0u);
    Seconds(11.0);  // the guarantee has been trying for a second
    EXPECT_EQ(Present(), 0u);
    const auto toasts = game::Feedback::TakeToasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_LT(toasts.size(), 200u);  // one per attempt the guarantee makes, not a thousand
    EXPECT_TRUE(std::all_of(toasts.begin(), toasts.end(),
                            [](const std::string& t) { return t == "没有食物了"; }));
    const auto log = engine::Debug::TakeCaptured();
    // The toast repeats with the attempts, but the guarantee's own failure line must appear once,
    // or a stall without food would flood the log.
    EXPECT_EQ(std::count(log.begin(), log.end(), "保底生成失败：没有食物了"), 1);
}

TEST_F(ConsumerFlowTest, ALotThatCanNeverSellIsTriedOncePerIntervalAndLoggedOncePerCause) {
    // what makes every lot unsellable -> part of the one line that says so
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {
             for (const auto& lot : Record().foodItemCounts)
                 lot->sellPrice = 1000000;
         },
         "利润率太高"},
        {[] { game::FoodManager::Instance->foodItems.clear(); }, "没有食物"},
    };
    // Nothing is restored between the cases: the second runs with the prices still spoiled, and
    // the missing food must be the cause it reports.
    for (const auto& [spoil, cause] : cases) {
        SCOPED_TRACE(cause);
        spoil();
        Clock().SetDateTime(2026, 5, 25, 21, 30, 0);
        Flow().OpenStall();
        SendEveryoneAway();
        engine::Debug::TakeCaptured();
        Seconds(60.0);  // four guarantee intervals
        EXPECT_EQ(Present(), 0u);
        const auto log = engine::Debug::TakeCaptured();
        EXPECT_LT(log.size(), 40u);
        // Four intervals pass, yet the line for this cause may appear only once; the check on the
        // log size above also rules out an attempt on every frame.
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [&](const std::string& line) {
                                    return line.starts_with("保底生成失败") &&
                                           line.find(cause) != std::string::npos;
                                }),
                  1);
        Flow().CloseStall();
    }
}

TEST_F(ConsumerFlowTest, RegularsComeFirstOnceADay) {
    auto first = AddRegular();
    auto second = AddRegular();
    Flow().OpenStall();  // Friday: at least two arrive
    ASSERT_GE(Present(), 2u);
    for (int i = 0; i < 2; ++i) {
        // The wave may bring random customers as well, but regulars who have not come today take
        // the first places.
        const auto& customer = Flow().GetCurrentConsumers()[i];
        EXPECT_TRUE(customer->isRegular);
        EXPECT_EQ(customer->data->customerName, "熟客");
        // The visit day is the date written as one number, year, month, day: 22 May 2026 becomes
        // 20260522.
        EXPECT_EQ(customer->data->lastVisitDay, 20260522);
        // The order must point to the very same customer object, not to an equal copy.
        EXPECT_EQ(customer->order->customerData, customer->data);
    }
    const auto sounds = game::Feedback::TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "RegularCustomer"), 2);

    SendEveryoneAway();
    // Both regulars have already visited today, so a second wave on the same date can bring only
    // random customers.
    Flow().SpawnCustomersInWave();
    for (const auto& customer : Flow().GetCurrentConsumers())
        EXPECT_FALSE(customer->isRegular);

    SendEveryoneAway();
    Clock().SetDateTime(2026, 5, 23, 18, 0, 0);
    Flow().SpawnOneConsumer();
    Flow().SpawnOneConsumer();
    ASSERT_EQ(Present(), 2u);
    std::set<game::CustomerData*> came;
    for (const auto& customer : Flow().GetCurrentConsumers())
        came.insert(customer->data.get());
    // Compared as a set because the order in which the two regulars return is left open.
    EXPECT_EQ(came, (std::set<game::CustomerData*>{first.get(), second.get()}));
}

TEST_F(ConsumerFlowTest, RandomCustomersAreNamedAfterTheOrdersSoFar) {
    // Four customers have to fit at once, one more than the default limit allows.
    Flow().tuning.flow.maxConsumerCount = 10;
    Flow().OpenStall();
    SendEveryoneAway();
    // The opening wave placed orders too; without clearing them the numbering would not start at
    // 0.
    Orders().Clear();
    for (int i = 0; i < 4; ++i)
        Flow().SpawnOneConsumer();
    ASSERT_EQ(Orders().orderDataList.size(), 4u);
    EXPECT_EQ(Flow().GetCurrentConsumers().front()->data->customerName, "0号");
    const auto next = Flow().CreateRandomCustomer();
    EXPECT_EQ(next->customerName, "4号");
    EXPECT_EQ(next->customerType, game::CustomerType::Random);
    EXPECT_GE(next->minSatisfaction, 50);
    EXPECT_LE(next->minSatisfaction, 99);
    EXPECT_GE(next->maxProfitRate, 30);
    EXPECT_LE(next->maxProfitRate, 149);
    EXPECT_GE(next->reviewNum, 3);
    EXPECT_LE(next->reviewNum, 49);

    // A range ending at the int maximum draws without overflowing.
    Flow().tuning.arrival.reviewNumFrom = std::numeric_limits<int>::max() - 1;
    Flow().tuning.arrival.reviewNumTo = std::numeric_limits<int>::max();
    // The upper end of the range is excluded, so only one value is left to draw.
    EXPECT_EQ(Flow().CreateRandomCustomer()->reviewNum, std::numeric_limits<int>::max() - 1);
}

// The first evening's steps shake oil, cumin, chili and sesame: a beginner's first customer asks
// for exactly those, so following the steps earns a perfect serve. Everyone after, and every
// customer of a later evening, asks as random customers do.
TEST_F(ConsumerFlowTest, ABeginnersFirstOrderAsksForWhatTheStepsTeach) {
    const auto levels = [](const std::shared_ptr<game::CustomerData>& customer) {
        std::vector<std::pair<game::SeasonType, game::RequestLevel>> wishes;
        for (const game::OrderRequest& r : customer->requests)
            wishes.emplace_back(r.seasonType, r.level);
        return wishes;
    };
    // The lists are compared element by element, so the order of the wishes counts as well as
    // their levels.
    const std::vector<std::pair<game::SeasonType, game::RequestLevel>> tour = {
        {game::SeasonType::Oil, game::RequestLevel::Normal},
        {game::SeasonType::Cumin, game::RequestLevel::Normal},
        {game::SeasonType::RedChiliPowder, game::RequestLevel::Normal},
        {game::SeasonType::Sesame, game::RequestLevel::Normal}};
    const std::size_t everySeasoning = game::SeasonManager::Instance->seasonItems.size();
    Record().businessDay = 0;
    Orders().Clear();
    // Creating a customer places no order, so the one who comes with the opening wave is still the
    // first and gets the same wishes.
    EXPECT_EQ(levels(Flow().CreateRandomCustomer()), tour);
    Flow().OpenStall();  // the first wave places orders
    ASSERT_FALSE(Orders().orderDataList.empty());
    EXPECT_EQ(levels(Orders().orderDataList.front()->customerData), tour);
    // Once an order exists, even on the first evening, a customer has one request per seasoning in
    // the game.
    EXPECT_EQ(Flow().CreateRandomCustomer()->requests.size(), everySeasoning);
    Record().businessDay = 1;
    // The orders are cleared again so that only the day differs from the beginner's case.
    Orders().Clear();
    EXPECT_EQ(Flow().CreateRandomCustomer()->requests.size(), everySeasoning);
}

TEST_F(ConsumerFlowTest, WhatEachFoodIsOrderedIn) {
    Flow().OpenStall();
    SendEveryoneAway();
    // spending level of the regular, skewers it may order
    const struct {
        ConsumerLevel level;
        int fewest, most;
    } cases[] = {{ConsumerLevel::VeryHeight, 1, 1}, {ConsumerLevel::Common, 4, 12}};
    for (const auto& c : cases) {
        for (int visit = 0; visit < 40; ++visit) {
            // A regular comes once a day, so every visit needs a fresh one; with the old ones
            // gone, the next arrival must be the one just added.
            Record().fixedCustomers.clear();
            AddRegular(c.level);
            Flow().SpawnOneConsumer();
            ASSERT_EQ(Present(), 1u);
            const int count = Flow().GetCurrentConsumers().front()->order->foodCount;
            EXPECT_GE(count, c.fewest);
            EXPECT_LE(count, c.most);
            SendEveryoneAway();
        }
    }
}

TEST_F(ConsumerFlowTest, CustomersLeaveWhenTheirFoodCannotBeHad) {
    Flow().OpenStall();
    SendEveryoneAway();
    // The two removals differ: lobster loses its lots but stays a known food, so the log can name
    // it, while the foods of the other level vanish altogether and the line names none.
    std::erase_if(Record().foodItemCounts,
                  [](const auto& lot) { return lot->foodType == game::FoodType::Lobster; });
    std::erase_if(game::FoodManager::Instance->foodItems, [](const auto& food) {
        return food->consumerLevel == ConsumerLevel::QuiteExpensive;
    });
    // spending level, part of the log line
    const std::pair<ConsumerLevel, const char*> cases[] = {
        {ConsumerLevel::Height, "熟客离开没有相关食物龙虾"},
        {ConsumerLevel::QuiteExpensive, "熟客离开没有相关食物"},
    };
    for (const auto& [level, line] : cases) {
        Record().fixedCustomers.clear();
        AddRegular(level);
        engine::Debug::TakeCaptured();
        Flow().SpawnOneConsumer();
        EXPECT_EQ(Present(), 0u);
        EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), line)) << line;
    }
}

// The stall screen's customer area opens the stall, keeps one view per customer present in
// arrival order (each named after its customer here), and drops the view of one who leaves.
TEST_F(ConsumerFlowTest, ViewsShowDistinctPicturesInArrivalOrder) {
    const auto icon = [](const char* name) {
        return engine::AssetRegistry::Instance().Picture(name);
    };
    // Three pictures for three places: with everyone present none is free, which the request for
    // another picture further down relies on.
    Flow().roleIcons = {icon("a"), icon("b"), icon("c")};
    engine::GameObject* area = engine::GameObject::Create("consumerRoot");
    area->AddComponent<game::StallCustomerArea>()->consumerTemplate =
        [](engine::GameObject* parent, const game::CustomerRuntimePtr& customer) {
            return engine::GameObject::Create(customer->data->customerName, parent);
        };
    // The area opens the stall by itself during its first frame; the test never calls OpenStall.
    Frames(1);
    ASSERT_TRUE(Flow().IsStallOpen());
    // An attempt may bring nobody, so the loop keeps trying, with a bound that makes a failure end
    // instead of hang.
    for (int attempt = 0; attempt < 1000 && Present() < 3; ++attempt)
        Flow().SpawnOneConsumer();
    ASSERT_EQ(Present(), 3u);
    // The first views under the area, one per customer present.
    const auto viewNames = [area] {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < Present() && i < area->childCount(); ++i)
            names.push_back(area->child(i)->name());
        return names;
    };
    const auto customerNames = [] {
        std::vector<std::string> names;
        for (const auto& customer : Flow().GetCurrentConsumers())
            names.push_back(customer->data->customerName);
        return names;
    };
    EXPECT_EQ(viewNames(), customerNames());
    std::set<int> pictures;
    for (const auto& customer : Flow().GetCurrentConsumers())
        pictures.insert(customer->data->icon.instanceID);
    EXPECT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures.count(0), 0u);
    engine::Debug::TakeCaptured();
    EXPECT_FALSE(Flow().GetRandomRoleIcon());
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "没有可利用的头像"));

    // The first to arrive leaves, so the other two views have to move up and the leaver's view has
    // to end up behind them, at index 2.
    Flow().RemoveConsumer(Flow().GetCurrentConsumers().front());
    EXPECT_EQ(viewNames(), customerNames());
    ASSERT_EQ(area->childCount(), 3u);  // the leaver's view goes at the end of the frame
    EXPECT_TRUE(area->child(2)->pendingDestroy());

    // The area going with its scene closes the stall.
    engine::GameObject::Destroy(area);
    Frames(1);
    EXPECT_FALSE(Flow().IsStallOpen());
    // The area must drop its subscription when it is destroyed, or a later change of customers
    // would call into an object that is gone.
    EXPECT_FALSE(Flow().OnConsumersChanged.HasSubscribers());
}

TEST_F(ConsumerFlowTest, ClosedOrPausedStallGetsNobody) {
    Flow().OpenStall();
    ASSERT_GE(Present(), 1u);
    Flow().CloseStall();
    EXPECT_EQ(Present(), 0u);
    Seconds(30.0);
    EXPECT_EQ(Present(), 0u);

    Flow().OpenStall();
    SendEveryoneAway();
    Flow().isPause = true;
    Seconds(30.0);
    EXPECT_EQ(Present(), 0u);
    // A pause holds the guarantee timer at zero, so the 30 s do not count and the customer comes
    // only after a full 10 s of running again.
    EXPECT_EQ(Flow().guaranteeTimer, 0.0f);
    Flow().isPause = false;
    Seconds(10.5);
    EXPECT_EQ(Present(), 1u);
}

}  // namespace
