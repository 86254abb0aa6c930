/*
 * Checks how GoodsItemManager prices the market's goods and locks or unlocks them. Each test fills
 * a catalogue with shared item pointers and hands it to a manager made by Market. A test that
 * keeps its own pointers then sees the manager change those same items in place. Prices are
 * reached through lookups and the draw methods, locks through IniGoodsItem and UnlockGoods. The
 * captured log is emptied before a step whose message matters.
 */
#include <map>

#include "engine/core/Random.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

// currentPrice and isUnLock keep the defaults of GoodsItem, so a test that needs another state
// sets it on the returned pointer.
GoodsItemPtr Good(GoodsId id, int minPrice, int maxPrice, bool isFood = true) {
    auto item = std::make_shared<GoodsItem>();
    item->goodsId = id;
    item->minPrice = minPrice;
    item->maxPrice = maxPrice;
    item->isFoodItem = isFood;
    return item;
}

}  // namespace

class GoodsTest : public GameTest {
  protected:
    // A market with these goods, as the builder sets them before the service wakes.
    GoodsItemManager& Market(std::vector<GoodsItemPtr> items) {
        // The scope lasts until the function returns, so goodsItems is filled while it is still
        // open.
        engine::BuildScope scope;
        auto* market =
            engine::GameObject::Create("GoodsItemManager")->AddComponent<GoodsItemManager>();
        market->goodsItems = std::move(items);
        return *market;
    }
};

TEST_F(GoodsTest, PricesAreDrawnOnceWithinTheirRange) {
    // The fixed seed makes the draws repeatable. With nine possible prices and 300 draws, missing
    // one of them would be extremely unlikely under an even draw.
    engine::Random::InitState(3);
    auto wings = Good(GoodsId::ChickenWings, 26, 34);
    auto fixed = Good(GoodsId::Coal, 5, 5, false);
    auto preset = Good(GoodsId::Season, 30, 40, false);
    preset->currentPrice = 77;
    GoodsItemManager& market = Market({wings, fixed, preset});

    // Maps each drawn price to how often it came up; the sorted keys give the lowest and highest
    // price directly.
    std::map<int, int> seen;
    for (int run = 0; run < 300; ++run) {
        wings->currentPrice = 0;  // as a new start of the application would have it
        ASSERT_EQ(market.GetDishItem(GoodsId::ChickenWings), wings);
        ++seen[wings->currentPrice];
    }
    EXPECT_EQ(seen.size(), 9u);  // 26..34, both ends included
    EXPECT_EQ(seen.begin()->first, 26);
    EXPECT_EQ(seen.rbegin()->first, 34);
    // Coal has not been looked up yet, so its price was set without a lookup of its own. The range
    // 5 to 5 leaves one possible value.
    EXPECT_EQ(fixed->currentPrice, 5);
    EXPECT_EQ(preset->currentPrice, 77);  // a price set in the catalogue is never drawn

    // A redraw on every lookup would probably end on another of the nine prices, so twenty lookups
    // of a different good must leave this one alone.
    const int drawn = wings->currentPrice;
    for (int i = 0; i < 20; ++i)
        market.GetDishItem(GoodsId::Coal);
    EXPECT_EQ(wings->currentPrice, drawn);  // later lookups keep it
}

TEST_F(GoodsTest, ADrawnZeroCountsAsNoPriceAndIsDrawnAgain) {
    engine::Random::InitState(5);
    // Zero doubles as the mark for "no price yet". With the range 0 to 1, a drawn 0 leads to
    // another draw at the next lookup, while a 1 stays.
    auto cheap = Good(GoodsId::GarlicChives, 0, 1);
    GoodsItemManager& market = Market({cheap});
    int lookups = 0;
    // The limit of 100 turns a price stuck at zero into a failed check instead of an endless loop.
    while (cheap->currentPrice == 0 && lookups < 100) {
        market.GetDishItem(GoodsId::GarlicChives);
        ++lookups;
    }
    EXPECT_EQ(cheap->currentPrice, 1);
    market.GenerateDishPrice(nullptr);  // ignored
}

TEST_F(GoodsTest, AMissingGoodIsLoggedByName) {
    GoodsItemManager& market = Market({Good(GoodsId::ChickenWings, 1, 2)});
    engine::Debug::TakeCaptured();
    EXPECT_EQ(market.GetDishItem(GoodsId::Lobster), nullptr);
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "没有找到商品：Lobster"));
}

TEST_F(GoodsTest, EnteringAGameLocksTheLaterFoodsAndUnlocksWhatTasksEarned) {
    const GoodsId all[] = {GoodsId::GarlicChives, GoodsId::ChickenWings, GoodsId::PorkBelly,
                           GoodsId::Coal,         GoodsId::Season,       GoodsId::Lobster,
                           GoodsId::WagyuBeef,    GoodsId::KingCrab};
    std::vector<GoodsItemPtr> items;
    for (GoodsId id : all)
        items.push_back(Good(id, 1, 9, id != GoodsId::Coal && id != GoodsId::Season));
    items[4]->isUnLock = false;  // the catalogue's own state of the pack is kept
    GoodsItemManager& market = Market(items);
    market.GenerateAllDishPrice();
    // Kept to show later that entering a second game does not draw prices again.
    const int wingsPrice = items[1]->currentPrice;

    // The list names goods earned by tasks. Pork belly is in it and opens, chicken wings open
    // without being named, the other foods lock, and coal and the pack keep their state.
    market.IniGoodsItem({GoodsId::PorkBelly});
    // id -> unlocked
    const std::map<GoodsId, bool> expected = {
        {GoodsId::GarlicChives, false}, {GoodsId::ChickenWings, true}, {GoodsId::PorkBelly, true},
        {GoodsId::Coal, true},          {GoodsId::Season, false},      {GoodsId::Lobster, false},
        {GoodsId::WagyuBeef, false},    {GoodsId::KingCrab, false}};
    for (const GoodsItemPtr& item : items)
        EXPECT_EQ(item->isUnLock, expected.at(item->goodsId)) << static_cast<int>(item->goodsId);

    // The unlocked raw foods, never coal or packs, in catalogue order.
    const auto unlocked = market.GetUnLockAllGoodsItem();
    ASSERT_EQ(unlocked.size(), 2u);
    EXPECT_EQ(unlocked[0]->goodsId, GoodsId::ChickenWings);
    EXPECT_EQ(unlocked[1]->goodsId, GoodsId::PorkBelly);
    EXPECT_EQ(market.LastUnLockGoodsItem(), GoodsId::PorkBelly);

    // With an empty list pork belly loses the unlock it had from the first call.
    market.IniGoodsItem({});  // a second game in the same run: locks again, prices stay
    EXPECT_FALSE(items[2]->isUnLock);
    EXPECT_EQ(items[1]->currentPrice, wingsPrice);
    // King crab stands last in the catalogue, so once unlocked it replaces chicken wings as the
    // last unlocked food.
    market.UnlockGoods(GoodsId::KingCrab);
    EXPECT_EQ(market.LastUnLockGoodsItem(), GoodsId::KingCrab);
}

TEST_F(GoodsTest, WithNoUnlockedRawFoodTheLastUnlockedIsNone) {
    GoodsItemManager& market =
        Market({Good(GoodsId::Coal, 1, 2, false), Good(GoodsId::Lobster, 1, 2)});
    // This locks the lobster. Coal stays unlocked but is not a food, so it must not be returned as
    // the last unlocked good.
    market.IniGoodsItem({});
    engine::Debug::TakeCaptured();
    EXPECT_EQ(market.LastUnLockGoodsItem(), GoodsId::None);
    EXPECT_FALSE(engine::Debug::TakeCaptured().empty());
    EXPECT_TRUE(market.GetUnLockAllGoodsItem().empty());
}
