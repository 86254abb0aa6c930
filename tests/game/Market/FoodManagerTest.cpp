/*
 * Tests the food list with small hand-built catalogues instead of the shipped one. FoodManager
 * finds a food by type, draws a random one for a spending level and lists the foods the player can
 * cook. That list also depends on GoodsItemManager, whose goods decide which foods appear and in
 * what order, so its test builds both managers.
 */
#include <map>

#include "engine/core/Random.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Market/Goods/asset/GoodsItemManager.h"
#include "tests/game/Common/GameTestFixture.h"

using namespace game;

namespace {

FoodItemPtr Food(FoodType type, const std::string& name, ConsumerLevel level,
                 GoodsId goods = GoodsId::None) {
    auto food = std::make_shared<FoodItem>();
    food->foodType = type;
    food->foodName = name;
    food->consumerLevel = level;
    food->goodsId = goods;
    return food;
}

}  // namespace

class FoodManagerTest : public GameTest {
  protected:
    // The items are filled in while the BuildScope is still open. Repeated types are reported by
    // the time this returns, before any lookup.
    FoodManager& Catalogue(std::vector<FoodItemPtr> items) {
        engine::BuildScope scope;
        auto* foods = engine::GameObject::Create("FoodManager")->AddComponent<FoodManager>();
        foods->foodItems = std::move(items);
        return *foods;
    }
};

TEST_F(FoodManagerTest, TheFirstEntryOfATypeWinsAndEachLaterOneIsReported) {
    // Kept in a variable so the lookup can be compared by pointer, not just by name.
    const auto first = Food(FoodType::ChickenWings, "鸡翅", ConsumerLevel::Common);
    // The null entry is passed over. Three entries share the type, so the two after the first are
    // reported.
    FoodManager& foods = Catalogue(
        {first, nullptr, Food(FoodType::ChickenWings, "又一个鸡翅", ConsumerLevel::Common),
         Food(FoodType::ChickenWings, "第三个", ConsumerLevel::Common)});
    const auto log = engine::Debug::TakeCaptured();
    EXPECT_EQ(std::count(log.begin(), log.end(), "重复的 FoodType: ChickenWings"), 2);
    EXPECT_EQ(foods.GetFoodItem(FoodType::ChickenWings), first);

    // An absent type gives null and logs a message.
    EXPECT_EQ(foods.GetFoodItem(FoodType::KingCrab), nullptr);
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "没有找到 FoodItem: KingCrab"));
}

TEST_F(FoodManagerTest, ARandomFoodComesFromTheCustomersLevelOnly) {
    // A fixed seed makes the draws below repeatable.
    engine::Random::InitState(11);
    FoodManager& foods = Catalogue({
        Food(FoodType::GarlicChives, "韭菜", ConsumerLevel::Common),
        Food(FoodType::Lobster, "龙虾", ConsumerLevel::Height),
        Food(FoodType::ChickenWings, "鸡翅", ConsumerLevel::Common),
        Food(FoodType::PorkBelly, "五花肉", ConsumerLevel::Common),
    });
    std::map<std::string, int> drawn;
    // Three of the four foods are Common, so 3000 draws should give about 1000 each. The standard
    // deviation is near 26, so 90 allows roughly 3.5 of them.
    for (int i = 0; i < 3000; ++i)
        ++drawn[foods.GetRandomFoodItem(ConsumerLevel::Common)->foodName];
    // Exactly three names means that each Common food was drawn and the Lobster was not.
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [name, count] : drawn)
        EXPECT_NEAR(count, 1000, 90) << name;

    // A level without foods gives null.
    EXPECT_EQ(foods.GetRandomFoodItem(ConsumerLevel::VeryHeight), nullptr);
}

TEST_F(FoodManagerTest, TheCookBookListsFoodsOfUnlockedFoodGoodsInGoodsOrder) {
    auto good = [](GoodsId id, FoodType food, bool isFood, bool unlocked) {
        auto item = std::make_shared<GoodsItem>();
        item->goodsId = id;
        item->foodType = food;
        item->isFoodItem = isFood;
        item->isUnLock = unlocked;
        return item;
    };
    {
        // The enclosing block ends this scope before Catalogue opens its own, so the goods are in
        // place when the foods are built.
        engine::BuildScope scope;
        auto* market =
            engine::GameObject::Create("GoodsItemManager")->AddComponent<GoodsItemManager>();
        // The coal and the None entry both point to ChickenWings, so accepting either would show
        // up as an extra entry in the result.
        market->goodsItems = {
            good(GoodsId::PorkBelly, FoodType::PorkBelly, true, true),
            good(GoodsId::Coal, FoodType::ChickenWings, false, true),  // not food
            good(GoodsId::None, FoodType::ChickenWings, true, true),   // no good
            good(GoodsId::Lobster, FoodType::Lobster, true, false),    // locked
            good(GoodsId::ChickenWings, FoodType::ChickenWings, true, true),
            good(GoodsId::KingCrab, FoodType::KingCrab, true, true),  // no such food
        };
    }
    FoodManager& foods = Catalogue({
        Food(FoodType::ChickenWings, "鸡翅", ConsumerLevel::Common),
        Food(FoodType::Lobster, "龙虾", ConsumerLevel::Height),
        Food(FoodType::PorkBelly, "五花肉", ConsumerLevel::Common),
    });
    // Pork belly comes first because the goods list starts with it, although the wings lead the
    // food list. The king crab is unlocked but has no food here, so it is left out without a null
    // entry.
    const auto listed = foods.GetFoodItemListHas();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->foodName, "五花肉");
    EXPECT_EQ(listed[1]->foodName, "鸡翅");
}
