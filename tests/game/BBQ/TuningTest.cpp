// Play-tuning promises of the shipped catalogues, so a data edit cannot quietly break them.
#include <algorithm>

#include "game/Root/Catalogues.h"
#include "tests/game/BBQ/GrillTestFixture.h"

using namespace game;

class TuningTest : public GrillTest {
  protected:
    static constexpr float kStep = 0.05f;
    void SetUp() override {
        GrillTest::SetUp();
        std::string error;
        ASSERT_TRUE(LoadCatalogues(error)) << error;
        Coal().coalData.currentCoalCount = 6;
        ASSERT_EQ(Coal().GetFireLevel(), FireLevel::Medium);
    }
    // Seconds until the first skewer is cooked enough, flipping whenever the side on the fire
    // runs ahead of the upper side by `lead` points; -1 when it burns or never gets there.
    float SecondsToCook(const FoodItem& food, float lead) {
        LoadOnGrill(PlaceOrder(std::make_shared<const FoodItem>(food), 1));
        const GrillFoodRuntime& skewer = *Grill().GetGrillFoods()[0];
        for (float t = 0.0f; t < 120.0f; t += kStep) {
            if (skewer.IsCookedEnough()) return t;
            if (skewer.IsBurned()) return -1.0f;
            const float onFire = skewer.frontFacingFire ? skewer.frontScore : skewer.backScore;
            if (lead > 0.0f && onFire - skewer.GetDisplayScore() > lead) Grill().FlipAllFood();
            Grill().TickCook(kStep);
        }
        return -1.0f;
    }
};

TEST_F(TuningTest, AtMediumFireAWellFlippedSkewerIsDoneInTenToTwentyFiveSeconds) {
    for (const FoodItem& food : GameCatalogues().foods) {
        const float window = food.burnedMin - food.cookedMax;
        const float seconds = SecondsToCook(food, window / 2.0f);
        EXPECT_GE(seconds, 10.0f) << food.foodName;
        EXPECT_LE(seconds, 25.0f) << food.foodName;
        EXPECT_EQ(SecondsToCook(food, 0.0f), -1.0f) << food.foodName << " forgotten: burns";
    }
}

TEST_F(TuningTest, DearerFoodsPayMoreAndGiveLessTimeToServe) {
    struct Rung {
        std::string name;
        float costPerServing, secondsToServe;
    };
    std::vector<Rung> ladder;
    for (const FoodItem& food : GameCatalogues().foods) {
        for (const GoodsItem& good : GameCatalogues().goods) {
            if (good.goodsId != food.goodsId) continue;
            const float cost = (good.minPrice + good.maxPrice) / 2.0f / good.stockCount;
            // How long the side on a medium fire takes to cross the cooked window.
            const float seconds =
                (food.burnedMin - food.cookedMax) /
                (GameCatalogues().fire.mediumPointsPerSecond * food.nearFireMultiplier);
            ladder.push_back({food.foodName, cost, seconds});
        }
    }
    ASSERT_EQ(ladder.size(), 6u);
    std::sort(ladder.begin(), ladder.end(),
              [](const Rung& a, const Rung& b) { return a.costPerServing < b.costPerServing; });
    for (std::size_t i = 1; i < ladder.size(); ++i)
        EXPECT_LT(ladder[i].secondsToServe, ladder[i - 1].secondsToServe)
            << ladder[i].name << " after " << ladder[i - 1].name;
}
