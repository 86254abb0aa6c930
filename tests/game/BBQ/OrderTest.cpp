/*
 * Checks how orders are created, numbered, chosen, finished and timed, and what a new customer
 * asks for. Most orders go through PlaceOrder, which gives each one a new customer and hands it to
 * the order manager; the progress test fills in its orders by hand. Results that depend on chance
 * are drawn hundreds of times and judged by their extremes.
 */
#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "game/BBQ/Order/OrderRequestGenerator.h"
#include "tests/game/BBQ/GrillTestFixture.h"

using namespace game;

TEST_F(GrillTest, AnOrderTakesItsCustomerTimeAndPrice) {
    // The clock must be set first, since an order takes its time when it is created. The seconds
    // are dropped and the minute is padded: 19:05:30 becomes "19:05".
    Clock().SetTime(19, 5, 30);
    const OrderDataPtr order =
        PlaceOrder(Food(35, 70, 85, 100), 5, {{SeasonType::Onion, RequestLevel::More}}, 12);
    EXPECT_EQ(order->orderId, 1);
    EXPECT_EQ(order->income, 60);
    EXPECT_EQ(order->foodCount, 5);
    EXPECT_EQ(order->orderTime, "19:05");
    EXPECT_EQ(order->orderTimeHour, 19);
    EXPECT_EQ(order->orderTimeMinute, 5);
    EXPECT_FALSE(order->isHandle);
    EXPECT_EQ(order->customerData, customers.back()->data);
    // The order holds its runtime customer weakly, so lock() finds it only because the fixture's
    // `customers` list keeps it alive.
    EXPECT_EQ(order->customerRuntime.lock(), customers.back());
    ASSERT_EQ(order->requests.size(), 1u);
    EXPECT_EQ(order->requests[0].level, RequestLevel::More);
}

TEST_F(GrillTest, AHugeSalePriceGivesTheLargestIncomeNotANegativeOne) {
    const auto food = Food(35, 70, 85, 100);
    // Half the largest int times 12 is about six times what an int can hold; the income stops at
    // the limit instead of wrapping round to the other sign.
    EXPECT_EQ(PlaceOrder(food, 12, {}, std::numeric_limits<int>::max() / 2)->income,
              std::numeric_limits<int>::max());
    EXPECT_EQ(PlaceOrder(food, 12, {}, std::numeric_limits<int>::min() / 2)->income,
              std::numeric_limits<int>::min());
}

TEST_F(GrillTest, OrderIdsCountOnUntilTheBookIsCleared) {
    int changes = 0;
    Orders().OnOrderChanged.Subscribe(this, [&] { ++changes; });
    const auto food = Food(35, 70, 85, 100);
    const OrderDataPtr first = PlaceOrder(food, 4);
    Orders().CompleteOrder(first);
    EXPECT_TRUE(first->isHandle);
    EXPECT_EQ(PlaceOrder(food, 4)->orderId, 2);
    EXPECT_EQ(PlaceOrder(food, 4)->orderId, 3);
    EXPECT_EQ(Orders().GetOrderDataNoComplete().size(), 2u);
    // A finished order keeps its place in the book, so index 0 is still the first one. With three
    // orders, 3 is just past the end and gives null, as does -1.
    EXPECT_EQ(Orders().GetOrderByIndex(0), first);
    EXPECT_EQ(Orders().GetOrderByIndex(3), nullptr);
    EXPECT_EQ(Orders().GetOrderByIndex(-1), nullptr);
    Orders().Clear();
    EXPECT_EQ(Orders().getCurrentMakeOrderData(), nullptr);
    // Clearing also resets the counter, so an id is unique only between two clears.
    EXPECT_EQ(PlaceOrder(food, 4)->orderId, 1);
    EXPECT_EQ(changes, 6);  // four orders, one finished, one clear
    Orders().OnOrderChanged.Unsubscribe(this);
}

TEST_F(GrillTest, TheFirstOpenOrderIsMadeWhenNoneIsChosen) {
    const auto food = Food(35, 70, 85, 100);
    Orders().CompleteOrder(PlaceOrder(food, 4));
    const OrderDataPtr second = PlaceOrder(food, 4);
    const OrderDataPtr third = PlaceOrder(food, 4);
    // This read also makes the choice: the order returned is remembered, and later reads give the
    // same one until ClearCurrentOrder, even once it is finished.
    EXPECT_EQ(Orders().getCurrentMakeOrderData(), second);
    Orders().CompleteOrder(second);  // finishing does not touch the choice
    EXPECT_EQ(Orders().getCurrentMakeOrderData(), second);
    Orders().ClearCurrentOrder();
    EXPECT_EQ(Orders().getCurrentMakeOrderData(), third);
}

TEST_F(GrillTest, AllowedTimeIsShorterWithTheAutomaticSeasoning) {
    const auto food = Food(35, 70, 85, 100);
    auto range = [&] {
        int low = 1000, high = 0;
        // The exact comparison below needs both end values to turn up. With 20 possible minutes,
        // 400 draws make a miss very unlikely.
        for (int i = 0; i < 400; ++i) {
            const int minutes = PlaceOrder(food, 4)->handleTime;
            low = std::min(low, minutes);
            high = std::max(high, minutes);
        }
        return std::pair{low, high};
    };
    EXPECT_EQ(range(), (std::pair{30, 49}));
    // The allowance is fixed when an order is created, so owning the product shortens only the
    // orders placed from here on.
    Store().addPhoneProductId(PhoneProductId::AutoAddSeason);
    EXPECT_EQ(range(), (std::pair{20, 34}));
}

TEST_F(GrillTest, CookProgressCountsGameMinutesAcrossMidnight) {
    // ordered at, allowed minutes, clock now -> progress
    struct Case {
        int hour, minute, allowed, nowHour, nowMinute;
        float progress;
    };
    // From 23:50 to 0:10 is 20 minutes of 30, and from 23:59 to 0:29 is 30 of 60, or 0.5. Past the
    // allowance the progress stays at 1, as with 70 minutes of 30.
    const Case cases[] = {
        {18, 0, 40, 18, 0, 0.0f},  {18, 0, 40, 18, 10, 0.25f}, {23, 50, 30, 0, 10, 20.0f / 30},
        {23, 50, 30, 0, 30, 1.0f}, {23, 50, 30, 1, 15, 1.0f},  {23, 0, 30, 23, 45, 1.0f},
        {23, 0, 30, 0, 10, 1.0f},  // ended before midnight: it stays full
        {23, 59, 60, 0, 29, 0.5f},
    };
    for (const Case& c : cases) {
        // Built directly because the order manager would draw a random allowance.
        auto order = std::make_shared<OrderData>();
        order->orderTimeHour = c.hour;
        order->orderTimeMinute = c.minute;
        order->handleTime = c.allowed;
        Clock().SetTime(c.nowHour, c.nowMinute, 0);
        EXPECT_FLOAT_EQ(Orders().GetCookTimeProgress(order), c.progress)
            << c.hour << ":" << c.minute << " +" << c.allowed << " at " << c.nowHour << ":"
            << c.nowMinute;
    }
    EXPECT_EQ(Orders().GetCookTimeProgress(nullptr), 0.0f);
}

TEST_F(GrillTest, ANewCustomerAsksAboutEverySeasoningAndChangesAtMostThree) {
    // A fixed seed makes the 500 draws the same on every run.
    engine::Random::InitState(7);
    const auto& seasons = Seasons().seasonItems;
    ASSERT_FALSE(seasons.empty());
    int mostChanged = 0;
    bool sawNone = false, sawMore = false;
    for (int i = 0; i < 500; ++i) {
        const std::vector<OrderRequest> requests = GetRandOneRangeThreeOrderRequestsNew();
        // There is one request per seasoning, in catalogue order; those left alone are present as
        // Normal, not missing.
        ASSERT_EQ(requests.size(), seasons.size());
        int changed = 0;
        for (std::size_t k = 0; k < requests.size(); ++k) {
            EXPECT_EQ(requests[k].seasonType, seasons[k]->seasonType);
            changed += requests[k].level != RequestLevel::Normal;
            sawNone = sawNone || requests[k].level == RequestLevel::None;
            sawMore = sawMore || requests[k].level == RequestLevel::More;
        }
        mostChanged = std::max(mostChanged, changed);
    }
    // Equality checks both sides: three changes do occur, and no customer made more.
    EXPECT_EQ(mostChanged, 3);
    EXPECT_TRUE(sawNone && sawMore);

    // `seasons` refers to this same list, so it is empty from here on too.
    Seasons().seasonItems.clear();
    EXPECT_TRUE(GetRandOneRangeThreeOrderRequestsNew().empty());
}
