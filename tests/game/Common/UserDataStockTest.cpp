/*
 * Checks the stocks of goods and dishes, which are kept as lots with a purchase day and an expiry
 * day: how purchases merge, which lot is used up first and what the change of day removes. Tests
 * either go through Store() or place lots of their own in Record(). They hold on to the shared
 * pointers, so a comparison of lists shows exactly which lots survived and in what order. The game
 * clock is set to 22 May 2026 before each test, and the dates in the lots are chosen around that
 * day.
 */
#include <gtest/gtest.h>

#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

class Stock : public GameTest {
  protected:
    static GoodsItem Goods(GoodsId id, bool isFood, FoodType food) {
        GoodsItem item;
        item.goodsId = id;
        item.isFoodItem = isFood;
        item.foodType = food;
        return item;
    }
    // One good that is food and one that is not, because the change of day and the list of food
    // goods treat coal differently.
    const GoodsItem kWings = Goods(GoodsId::ChickenWings, true, FoodType::ChickenWings);
    const GoodsItem kCoal = Goods(GoodsId::Coal, false, FoodType::None);

    void SetUp() override {
        GameTest::SetUp();
        StartServices();
        Clock().SetDate(2026, 5, 22);
    }
    // Builds a lot bought on 20 May 2026 that expires on the given day of the same month.
    static std::shared_ptr<GoodsCountData> GoodsLot(GoodsId id, int count, int expiryDay) {
        auto lot = std::make_shared<GoodsCountData>();
        *lot = {id, true, count, expiryDay, 5, 2026, false, 20260520};
        return lot;
    }
    // The purchase day defaults to the clock's day, so two lots of one food built this way belong
    // together and merge when added.
    static std::shared_ptr<FoodItemCount> DishLot(FoodType food, int count, int expiryDay,
                                                  int payDate = 20260522) {
        auto lot = std::make_shared<FoodItemCount>();
        *lot = {food, "鸡翅", count, 10, 50, expiryDay, 5, 2026, false, payDate};
        return lot;
    }
    // Whether the last operation wrote the record: money changed in memory reaches the disk
    // only with a save.
    void MarkUnsaved() { Record().money = ++marker_; }
    // Also false when nothing has been stored yet. Call MarkUnsaved() right before the operation
    // in question, or an earlier save could answer for it.
    bool Saved() const {
        const auto stored = StoredRecord();
        return stored && (*stored)["money"] == marker_;
    }

  private:
    // Raised before each use, so the first mark is 101 and a mark stored by an earlier save never
    // equals the current one.
    int marker_ = 100;
};

TEST_F(Stock, PurchasesOfOneDayMergeAndTheNextDayStartsANewLot) {
    Store().AddGoodsCount(kWings, 3);
    Store().AddGoodsCount(kWings, 2);
    ASSERT_EQ(Record().goodsCountData.size(), 1u);
    EXPECT_EQ(Record().goodsCountData[0]->count, 5);
    // The purchase day is one number made as year * 10000 + month * 100 + day, here 2026, 5 and
    // 22.
    EXPECT_EQ(Record().goodsCountData[0]->payYearMothDay, 20260522);
    Clock().AddOneDay();
    MarkUnsaved();
    Store().AddGoodsCount(kWings, 1);
    EXPECT_TRUE(Saved());
    ASSERT_EQ(Record().goodsCountData.size(), 2u);
    EXPECT_EQ(Record().goodsCountData[1]->payYearMothDay, 20260523);
    // The count is summed over the lots of both days, 5 + 1.
    EXPECT_EQ(Store().GetGoodsCount(GoodsId::ChickenWings), 6);

    MarkUnsaved();
    // Amounts of zero or less are ignored and do not even cause a save.
    Store().AddGoodsCount(kWings, 0);
    Store().AddGoodsCount(kWings, -4);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(Store().GetGoodsCount(GoodsId::ChickenWings), 6);
}

TEST_F(Stock, ExpiryOfNewGoodsDependsOnTheRefrigerator) {
    // owned products -> expiry of goods bought on 2026-05-31
    const std::pair<std::vector<PhoneProductId>, std::array<int, 3>> cases[] = {
        {{}, {2026, 5, 31}},
        {{PhoneProductId::RefrigeratorGrade3}, {2026, 6, 1}},
        {{PhoneProductId::RefrigeratorGrade1}, {2026, 6, 3}},
        {{PhoneProductId::RefrigeratorGrade1, PhoneProductId::RefrigeratorGrade3}, {2026, 6, 3}},
    };
    // The last day of May makes an added day cross into June: no refrigerator leaves the expiry on
    // the 31st, Grade3 gives one day more and Grade1 three. With both owned the longer time
    // counts.
    Clock().SetDate(2026, 5, 31);
    for (const auto& [owned, expiry] : cases) {
        Record().phoneProduct = owned;
        // All rows buy on the same day, so without this the purchase would merge into the lot of
        // the row before and keep its expiry.
        Record().goodsCountData.clear();
        Store().AddGoodsCount(kCoal, 1);
        const GoodsCountData& lot = *Record().goodsCountData[0];
        EXPECT_EQ((std::array<int, 3>{lot.expirationYear, lot.expirationMonth, lot.expirationDay}),
                  expiry)
            << owned.size();
        EXPECT_FALSE(lot.isFoodItem);
    }
}

TEST_F(Stock, ConsumptionTakesTheEarliestExpiryFirstAndKeepsListOrderOnTies) {
    auto a = GoodsLot(GoodsId::Coal, 3, 24);
    auto b = GoodsLot(GoodsId::Coal, 2, 23);
    auto c = GoodsLot(GoodsId::Coal, 4, 24);
    auto other = GoodsLot(GoodsId::PorkBelly, 1, 22);
    Record().goodsCountData = {a, other, b, c};
    // Six pieces come from b first, which expires on the 23rd, giving 2. Then a gives 3 and c
    // gives 1; these two share the 24th, so their order in the list decides. Lots used up leave
    // the list, and c keeps 3.
    Store().SubGoodsCountData(GoodsId::Coal, 6);
    EXPECT_EQ(Record().goodsCountData, (std::vector{other, c}));
    EXPECT_EQ(c->count, 3);

    // Empties the captured log, so the check below sees only what the next call writes.
    engine::Debug::TakeCaptured();
    Store().SubGoodsCountData(GoodsId::Coal, 10);  // more than the stock: all, no message
    EXPECT_EQ(Record().goodsCountData, (std::vector{other}));
    EXPECT_TRUE(engine::Debug::TakeCaptured().empty());

    auto wings = DishLot(FoodType::ChickenWings, 2, 25);
    auto olderWings = DishLot(FoodType::ChickenWings, 2, 23, 20260520);
    Record().foodItemCounts = {wings, olderWings};
    // The lot expiring on the 23rd stands second in the list but is used first: it gives 2, and
    // the lot of the 25th gives the third.
    Store().SubFoodItemCount(3, FoodType::ChickenWings);
    EXPECT_EQ(Record().foodItemCounts, (std::vector{wings}));
    EXPECT_EQ(wings->count, 1);
}

TEST_F(Stock, ConsumingWithoutStockSavesNothingButAZeroRequestStillTidies) {
    auto empty = GoodsLot(GoodsId::Coal, 0, 22);
    Record().goodsCountData = {empty};
    MarkUnsaved();
    // With nothing of the good in stock the call ends before any tidying, so the empty coal lot
    // stays in the list for now.
    Store().SubGoodsCountData(GoodsId::Coal, 1);
    Store().SubFoodItemCount(1, FoodType::Lobster);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(Record().goodsCountData.size(), 1u);

    auto wings = GoodsLot(GoodsId::ChickenWings, 2, 22);
    Record().goodsCountData.push_back(wings);
    // Takes nothing from the wings but still runs the tidying, which drops empty lots of other
    // goods too, and saves.
    Store().SubGoodsCountData(GoodsId::ChickenWings, 0);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Record().goodsCountData, (std::vector{wings}));  // the empty coal lot is gone
}

TEST_F(Stock, ADishLotOfTheSameFoodAndDayMergesTakingTheNewPriceAndItsRate) {
    auto first = DishLot(FoodType::ChickenWings, 3, 22);
    Store().AddFoodItemCount(first);
    ASSERT_EQ(Record().foodItemCounts.size(), 1u);
    // The store keeps the caller's object and makes no copy, which is why the merge below can be
    // read through first.
    EXPECT_EQ(Record().foodItemCounts[0], first);  // the given object itself

    // Same food and same purchase day, so it merges although its expiry differs. Counts add up to
    // 5 and the new price and rate win, while the name and expiry of the first lot stay.
    auto second = DishLot(FoodType::ChickenWings, 2, 28);
    second->sellPrice = 14;
    second->profitRate = 90;
    second->foodName = "other";
    Store().AddFoodItemCount(second);
    ASSERT_EQ(Record().foodItemCounts.size(), 1u);
    EXPECT_EQ(first->count, 5);
    EXPECT_EQ(first->sellPrice, 14);
    EXPECT_EQ(first->profitRate, 90);
    EXPECT_EQ(first->foodName, "鸡翅");
    EXPECT_EQ(first->expirationDay, 22);
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "UpdateStream"));

    // A different purchase day opens a second lot. The two calls after it, with a count of 0 and
    // with null, add nothing.
    Store().AddFoodItemCount(DishLot(FoodType::ChickenWings, 1, 22, 20260521));
    Store().AddFoodItemCount(DishLot(FoodType::ChickenWings, 0, 22, 20260519));
    Store().AddFoodItemCount(nullptr);
    EXPECT_EQ(Record().foodItemCounts.size(), 2u);
    EXPECT_EQ(Store().GetFoodCount(FoodType::ChickenWings), 6);
    EXPECT_EQ(Store().GetFoodItemCountByPayDateAndFoodType(20260522, FoodType::ChickenWings),
              first);
    EXPECT_EQ(Store().GetFoodItemCountByPayDateAndFoodType(20260522, FoodType::Lobster), nullptr);
}

TEST_F(Stock, PriceUpdateNeedsATwin) {
    auto lot = DishLot(FoodType::PorkBelly, 3, 22);
    Record().foodItemCounts = {lot};
    // A copy and not the shared lot, so a new price can reach the lot only through the update.
    FoodItemCount priced = *lot;
    priced.sellPrice = 33;
    priced.profitRate = 120;
    Store().UpdateFoodItemCountPrice(priced);
    EXPECT_EQ(lot->sellPrice, 33);
    EXPECT_EQ(lot->profitRate, 120);
    MarkUnsaved();
    // No lot has this purchase day, so the update finds no match, changes nothing and does not
    // save.
    priced.payYearMonthDay = 20260101;
    priced.sellPrice = 1;
    Store().UpdateFoodItemCountPrice(priced);
    EXPECT_EQ(lot->sellPrice, 33);
    EXPECT_FALSE(Saved());
}

TEST_F(Stock, TheDayAdvanceRemovesSpoiledFoodAndKeepsCoalFlagged) {
    auto dishToday = DishLot(FoodType::ChickenWings, 2, 22);
    auto dishTomorrow = DishLot(FoodType::ChickenWings, 2, 23);
    auto dishEarlier = DishLot(FoodType::Lobster, 1, 21);
    Record().foodItemCounts = {dishToday, dishTomorrow, dishEarlier};
    // The clock still stands on the 22nd, and a dish that expires that very day is removed like
    // the one from the 21st. Only the lot of the 23rd stays.
    Store().ClearAllFoodCountData();
    EXPECT_EQ(Record().foodItemCounts, (std::vector{dishTomorrow}));
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "过期了"));

    // Without a refrigerator both purchases expire on the day they are bought, so both are due at
    // the clearing below.
    Store().AddGoodsCount(kCoal, 5);
    Store().AddGoodsCount(kWings, 5);
    auto wingsLater = GoodsLot(GoodsId::ChickenWings, 1, 30);
    Record().goodsCountData.push_back(wingsLater);
    // Today's wings are removed and the wings of the 30th stay unflagged. Coal stays as well, but
    // is marked as expired, which leaves two lots.
    Store().ClearAllGoodsFoodData();
    ASSERT_EQ(Record().goodsCountData.size(), 2u);
    const GoodsCountData& coal = *Record().goodsCountData[0];
    EXPECT_EQ(coal.goodsId, GoodsId::Coal);
    EXPECT_TRUE(coal.isExpirate);
    EXPECT_FALSE(wingsLater->isExpirate);
    EXPECT_EQ(Store().GetGoodsCount(GoodsId::Coal), 5);
    Store().SubGoodsCountData(GoodsId::Coal, 1);  // flagged coal still burns
    EXPECT_EQ(Store().GetGoodsCount(GoodsId::Coal), 4);
}

TEST_F(Stock, DayAdvanceOnEmptyListsWritesNothing) {
    MarkUnsaved();
    Store().ClearAllFoodCountData();
    Store().ClearAllGoodsFoodData();
    EXPECT_FALSE(Saved());
}

TEST_F(Stock, FoodGoodsLeaveOutCoalAndClearingRemovesOneGood) {
    Store().AddGoodsCount(kCoal, 5);
    Store().AddGoodsCount(kWings, 2);
    Store().AddGoodsCount(Goods(GoodsId::Lobster, true, FoodType::Lobster), 1);
    // Food goods come back in the order of the stock list, with the coal that was bought first
    // left out.
    const auto food = Store().GetAllFoodGoodsCount();
    ASSERT_EQ(food.size(), 2u);
    EXPECT_EQ(food[0]->goodsId, GoodsId::ChickenWings);
    EXPECT_EQ(food[1]->goodsId, GoodsId::Lobster);
    EXPECT_EQ(Store().GetAllGoodsCount().size(), 3u);
    MarkUnsaved();
    // Removes the good altogether, whatever its count, and saves at once; coal and lobster remain.
    Store().ClearGoodsCountData(GoodsId::ChickenWings);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(Store().GetGoodsCount(GoodsId::ChickenWings), 0);
    EXPECT_EQ(Store().GetAllGoodsCount().size(), 2u);
}

TEST_F(Stock, ARandomDishLotIsOneOfTheListAndNoneWhenEmpty) {
    EXPECT_EQ(Store().GetRandomFoodItemCount(), nullptr);
    auto a = DishLot(FoodType::ChickenWings, 1, 22);
    auto b = DishLot(FoodType::PorkBelly, 1, 22);
    Record().foodItemCounts = {a, b};
    bool sawA = false, sawB = false;
    // If both lots are equally likely, the chance that one of them never turns up in 200 draws is
    // 1 in 2 to the power 199, so the test does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        auto lot = Store().GetRandomFoodItemCount();
        sawA |= lot == a;
        sawB |= lot == b;
        ASSERT_TRUE(lot == a || lot == b);
    }
    EXPECT_TRUE(sawA && sawB);
    // Comparing addresses shows that the record's own list is returned and not a copy.
    EXPECT_EQ(&Store().GetAllFoodItemCounts(), &Record().foodItemCounts);
}

TEST_F(Stock, SeasoningStockLookup) {
    SeasonTimeData* chili = Store().getSeasonTimeDataBySeasonType(SeasonType::RedChiliPowder);
    ASSERT_NE(chili, nullptr);
    EXPECT_EQ(chili->seasonName, "辣椒粉");
    // Destroys the entries, so chili is not used from here on.
    Record().seasonTimeDatas.clear();
    EXPECT_EQ(Store().getSeasonTimeDataBySeasonType(SeasonType::Cumin), nullptr);
}

TEST_F(Stock, StockChangesReachTheDiskAtOnce) {
    Store().AddGoodsCount(kWings, 4);
    // Read without any call to Save(): adding goods stores the record by itself, with the goods id
    // written as its number.
    const auto stored = *StoredRecord();
    ASSERT_EQ(stored["goodsCountData"].size(), 1u);
    EXPECT_EQ(stored["goodsCountData"][0]["count"], 4);
    EXPECT_EQ(stored["goodsCountData"][0]["goodsId"], 2);
}

}  // namespace
