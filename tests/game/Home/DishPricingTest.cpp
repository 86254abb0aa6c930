/*
 * Checks the arithmetic of the dish panel and what saving its rows does to the record. The number
 * tests call the pricing functions with plain values and need no services. The list tests run on
 * started services: bought goods in the store become rows through BuildDishList, the rows' prices
 * go into prepared lots through SaveDishList, and building again shows those lots. They share the
 * catalogue's entry for a good, so a price set there reaches the rates worked out afterwards.
 */
#include <limits>
#include <vector>

#include "game/Home/DisPanel/DishPricing.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "tests/game/Home/HomeFixture.h"

namespace {

using namespace game;

GoodsItem Good(int price, int stockCount) {
    GoodsItem good;
    good.currentPrice = price;
    good.stockCount = stockCount;
    return good;
}

TEST(DishNumbersTest, SuggestedPriceAndTruncatingProfit) {
    // price, servings a unit, sale price, suggested, profit at the sale price
    struct Case {
        int price, stockCount, sale, suggested, profit;
    };
    const std::vector<Case> cases = {
        {30, 10, 5, 5, 66},    // 4.2 rounds up; (50 - 30) * 100 / 30 = 66.6 truncated
        {30, 10, 2, 5, -33},   // a loss truncates toward zero, not down
        {30, 0, 7, 42, -100},  // no servings a unit: proposal from the whole price, -100 always
        {0, 10, 5, 1, 0},      // a free good: proposal at least 1, profit 0
        {10, 10, 1, 2, 0},     // 1.4 rounds up to 2
    };
    for (const Case& c : cases) {
        const GoodsItem good = Good(c.price, c.stockCount);
        EXPECT_EQ(dish::CalculateSuggestedPrice(&good), c.suggested)
            << c.price << "/" << c.stockCount;
        EXPECT_EQ(dish::CalculateProfit(&good, c.sale), c.profit) << c.price << " at " << c.sale;
    }
    // Without a good both functions answer 1, so a profit of 1 here is a fallback and not a
    // computed rate.
    EXPECT_EQ(dish::CalculateSuggestedPrice(nullptr), 1);
    EXPECT_EQ(dish::CalculateProfit(nullptr, 5), 1);
}

TEST(DishNumbersTest, HugePricesStayInRangeInsteadOfWrapping) {
    const GoodsItem good = Good(1, 1000);
    EXPECT_EQ(dish::CalculateProfit(&good, std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    // King crab moves in steps of 300, which would run past the largest int, so the result stays
    // at that limit.
    EXPECT_EQ(dish::SteppedPrice(std::numeric_limits<int>::max(), GoodsId::KingCrab, +1),
              std::numeric_limits<int>::max());
    const GoodsItem dear = Good(std::numeric_limits<int>::max(), 1);
    EXPECT_EQ(dish::CalculateSuggestedPrice(&dear), std::numeric_limits<int>::max());
}

TEST(DishNumbersTest, ColourBandsAtTheirEdges) {
    EXPECT_EQ(dish::BandOf(50), ProfitBand::Low);
    EXPECT_EQ(dish::BandOf(-100), ProfitBand::Low);
    EXPECT_EQ(dish::BandOf(51), ProfitBand::Normal);
    EXPECT_EQ(dish::BandOf(149), ProfitBand::Normal);
    EXPECT_EQ(dish::BandOf(150), ProfitBand::High);
}

TEST(DishNumbersTest, StepsByGoodAndTheFloorAtOne) {
    // good, price, direction, new price
    struct Case {
        GoodsId good;
        int price, direction, result;
    };
    // The steps are 5 for lobster, 300 for king crab, 10 for wagyu and 1 for wings; 200 - 300
    // would be -100 and becomes 1.
    const std::vector<Case> cases = {
        {GoodsId::Lobster, 3, -1, 1},       {GoodsId::Lobster, 3, +1, 8},
        {GoodsId::KingCrab, 1000, -1, 700}, {GoodsId::KingCrab, 200, -1, 1},
        {GoodsId::WagyuBeef, 50, +1, 60},   {GoodsId::ChickenWings, 1, -1, 1},
        {GoodsId::ChickenWings, 5, +1, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dish::SteppedPrice(c.price, c.good, c.direction), c.result)
            << static_cast<int>(c.good) << " " << c.price;
}

TEST(DishNumbersTest, PagesOfThreeRows) {
    // rows, pages, page asked for, page kept
    struct Case {
        std::size_t rows;
        int pages, asked, kept;
    };
    // Page indexes start at 0 and an empty list still has one page. Seven rows make 3 + 3 + 1, so
    // index 3 falls back to 2.
    const std::vector<Case> cases = {
        {0, 1, 0, 0}, {0, 1, 1, 0}, {3, 1, 1, 0},  {4, 2, 1, 1},
        {7, 3, 2, 2}, {7, 3, 3, 2}, {7, 3, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dish::PageCount(c.rows), c.pages) << c.rows;
        EXPECT_EQ(dish::ClampPage(c.asked, c.rows), c.kept) << c.rows << " " << c.asked;
    }
}

class DishListTest : public HomeTest {};

TEST_F(DishListTest, RawLotBecomesOneRowAndSavingPreparesIt) {
    auto good = GoodsItemManager::Instance->GetDishItem(GoodsId::ChickenWings);
    good->currentPrice = 30;
    good->stockCount = 10;
    Store().AddGoodsCount(*good, 3);
    std::vector<DishViewData> rows = dish::BuildDishList();
    ASSERT_EQ(rows.size(), 1u);
    // Three units of ten servings make 30 skewers in a single row.
    EXPECT_EQ(rows[0].totalCanMakeCount, 30);
    EXPECT_EQ(rows[0].currentSellPrice, 5);
    EXPECT_EQ(rows[0].profit, 66);
    EXPECT_FALSE(rows[0].isFoodData);

    ASSERT_TRUE(dish::SaveDishList(rows));
    EXPECT_EQ(Store().GetGoodsCount(GoodsId::ChickenWings), 0);
    ASSERT_EQ(Record().foodItemCounts.size(), 1u);
    EXPECT_EQ(Record().foodItemCounts[0]->count, 30);
    EXPECT_EQ(Record().foodItemCounts[0]->sellPrice, 5);

    // Shown again it is a prepared row; a new price is saved with today's profit rate.
    rows = dish::BuildDishList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].isFoodData);
    // The row was built at cost 30, yet the save uses the new cost: (8 * 10 - 40) * 100 / 40 =
    // 100, where 30 would have given 166.
    good->currentPrice = 40;
    rows[0].currentSellPrice = 8;
    dish::SaveDishList(rows);
    EXPECT_EQ(Record().foodItemCounts[0]->sellPrice, 8);
    EXPECT_EQ(Record().foodItemCounts[0]->profitRate, 100);
    EXPECT_FALSE(dish::SaveDishList({}));
}

// The rate feeds the customers' choice and the stall's refusal, so it must follow the price a
// merge brings.
TEST_F(DishListTest, ALotMergedAtANewPriceTakesTheRateOfThatPrice) {
    auto good = GoodsItemManager::Instance->GetDishItem(GoodsId::ChickenWings);
    good->currentPrice = 27;
    good->stockCount = 10;
    // A failed ASSERT leaves just this lambda, so the test checks the lot count again after the
    // calls.
    auto prepareOneAt = [&](int price) {
        Store().AddGoodsCount(*good, 1);
        std::vector<DishViewData> rows = dish::BuildDishList();
        // The new raw goods come after the lots already prepared, so the last row is the one to
        // price.
        DishViewData& raw = rows.back();
        ASSERT_FALSE(raw.isFoodData);
        raw.currentSellPrice = price;
        raw.profit = dish::CalculateProfit(good.get(), price);  // as the row's plus and minus do
        ASSERT_TRUE(dish::SaveDishList(rows));
    };
    prepareOneAt(9);
    ASSERT_EQ(Record().foodItemCounts.size(), 1u);
    // (9 * 10 - 27) * 100 / 27 is 233.3, truncated.
    EXPECT_EQ(Record().foodItemCounts[0]->profitRate, 233);

    prepareOneAt(4);  // the same day's goods: merged into the first lot
    ASSERT_EQ(Record().foodItemCounts.size(), 1u);
    const FoodItemCount& lot = *Record().foodItemCounts[0];
    EXPECT_EQ(lot.count, 20);
    EXPECT_EQ(lot.sellPrice, 4);
    EXPECT_EQ(lot.profitRate, dish::CalculateProfit(good.get(), 4));
    // (4 * 10 - 27) * 100 / 27 is 48.1; the 233 of the first price would no longer fit the lot.
    EXPECT_EQ(lot.profitRate, 48);
}

TEST_F(DishListTest, TheBigRefrigeratorCarriesTheExpiryOverTheYearEnd) {
    Clock().SetDate(2026, 12, 30);
    Record().phoneProduct = {PhoneProductId::RefrigeratorGrade1};
    // Three days on from 30 December. The brackets around the date keep its commas from splitting
    // the macro's arguments.
    EXPECT_EQ(dish::NewDishExpiry(), (CalendarDate{2027, 1, 2}));
    Record().phoneProduct = {PhoneProductId::RefrigeratorGrade3};
    EXPECT_EQ(dish::NewDishExpiry(), (CalendarDate{2026, 12, 31}));
    Record().phoneProduct = {PhoneProductId::RefrigeratorGrade3,
                             PhoneProductId::RefrigeratorGrade1};
    // With both owned the longer time counts, though the smaller one stands first in the list.
    EXPECT_EQ(dish::NewDishExpiry(), (CalendarDate{2027, 1, 2}));
}

}  // namespace
