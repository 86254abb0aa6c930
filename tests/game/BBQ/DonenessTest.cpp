/*
 * Tests how a skewer is judged: the scores of its two sides become states, pictures and verdicts
 * such as burned or raw, and shakes of seasoning become levels that are compared with a customer's
 * requests. Foods and skewers are built in memory with their scores set directly, so no grill runs
 * and no time passes. The state shown to the player and the verdicts use the bounds differently,
 * so a skewer that looks like it is cooking can still be judged raw.
 */
#include <gtest/gtest.h>

#include "engine/data/AssetRegistry.h"
#include "game/BBQ/Grill/GrillFoodRuntime.h"

using namespace game;

namespace {

// The bounds are expected to rise. When cookedMax and burnedMin are equal, no score is left that
// counts as cooked.
std::shared_ptr<FoodItem> Food(float rawMax, float cookingMax, float cookedMax, float burnedMin) {
    auto food = std::make_shared<FoodItem>();
    food->rawMax = rawMax;
    food->cookingMax = cookingMax;
    food->cookedMax = cookedMax;
    food->burnedMin = burnedMin;
    return food;
}

// Stands in for time on the fire by setting the scores directly. A new skewer lies on its front
// until Flip is called.
GrillFoodRuntime Skewer(FoodItemPtr food, float front = 0.0f, float back = 0.0f) {
    GrillFoodRuntime skewer;
    skewer.foodItem = std::move(food);
    skewer.frontScore = front;
    skewer.backScore = back;
    return skewer;
}

}  // namespace

TEST(Doneness, BandsIncludeTheirLowerBound) {
    // bounds (raw, cooking, cooked, burned), score -> state
    struct Case {
        // The cooking bound of 70 does not appear as a change of state: 35 and 84.99 both read as
        // Cooking, and Cooked starts at the third bound, 85.
        float raw, cooking, cooked, burned, score;
        FoodState state;
    };
    const Case cases[] = {
        {35, 70, 85, 100, 34.99f, FoodState::Raw},
        {35, 70, 85, 100, 35, FoodState::Cooking},
        {35, 70, 85, 100, 84.99f, FoodState::Cooking},
        {35, 70, 85, 100, 85, FoodState::Cooked},
        {35, 70, 85, 100, 99.99f, FoodState::Cooked},
        {35, 70, 85, 100, 100, FoodState::Burned},
        // The constructor defaults leave no Cooked band: burned is tested first.
        {35, 70, 85, 85, 84.99f, FoodState::Cooking},
        {35, 70, 85, 85, 85, FoodState::Burned},
    };
    for (const Case& c : cases) {
        const auto food = Food(c.raw, c.cooking, c.cooked, c.burned);
        EXPECT_EQ(food->GetStateByScore(c.score), c.state) << c.score << " of " << c.burned;
    }
}

TEST(Doneness, MissingStatePictureFallsBackToTheIcon) {
    FoodItem food;
    auto& art = engine::AssetRegistry::Instance();
    // Only the icon and the raw picture are set, so Cooked has none of its own and must fall back
    // to the icon.
    food.foodIcon = art.Picture("food/test_icon");
    food.rawSprite = art.Picture("food/test_raw");
    EXPECT_EQ(food.GetSpriteByState(FoodState::Raw), food.rawSprite);
    EXPECT_EQ(food.GetSpriteByState(FoodState::Cooked), food.foodIcon);
    // A value outside the known states also gets the icon rather than nothing.
    EXPECT_EQ(food.GetSpriteByState(static_cast<FoodState>(9)), food.foodIcon);
}

TEST(Doneness, ThePlayerSeesTheSideFacingUp) {
    auto skewer = Skewer(Food(35, 70, 85, 100), 88.2f, 41.6f);
    EXPECT_FLOAT_EQ(skewer.GetDisplayScore(), 41.6f);  // front on the fire: back faces up
    EXPECT_EQ(skewer.GetDisplayState(), FoodState::Cooking);
    skewer.Flip();
    EXPECT_FLOAT_EQ(skewer.GetDisplayScore(), 88.2f);
    EXPECT_EQ(skewer.GetDisplayState(), FoodState::Cooked);
    skewer.Flip();
    EXPECT_FLOAT_EQ(skewer.GetDisplayScore(), 41.6f);
    EXPECT_FLOAT_EQ(skewer.frontScore, 88.2f);  // flipping moves no score
}

TEST(Doneness, JudgingLooksAtBothSides) {
    // food (raw 35, cooking 70, cooked 85, burned 100); front, back -> the predicates
    struct Case {
        float front, back;
        // The verdicts are not exclusive. A skewer at 84.9 and 90 is both single raw and double
        // cooked, yet not cooked enough, and one at 100 and 0 is both single burned and single
        // raw. Code that picks one outcome therefore depends on which it asks first.
        bool cookedEnough, burned, doubleBurned, singleBurned, doubleRaw, singleRaw, doubleCooked;
    };
    const Case cases[] = {
        {85, 85, true, false, false, false, false, false, true},
        {100, 0, false, true, false, true, false, true, false},
        {100, 100, false, true, true, false, false, false, false},
        {50, 60, false, false, false, false, true, false, false},  // shown Cooking, judged raw
        {84.9f, 90, false, false, false, false, false, true, true},
        {99.9f, 99.9f, true, false, false, false, false, false, true},
        {0, 0, false, false, false, false, true, false, false},
    };
    const auto food = Food(35, 70, 85, 100);
    for (const Case& c : cases) {
        const auto s = Skewer(food, c.front, c.back);
        SCOPED_TRACE(testing::Message() << "front " << c.front << ", back " << c.back);
        EXPECT_EQ(s.IsCookedEnough(), c.cookedEnough);
        EXPECT_EQ(s.IsBurned(), c.burned);
        EXPECT_EQ(s.IsDoubleBurned(), c.doubleBurned);
        EXPECT_EQ(s.IsSingleBurned(), c.singleBurned);
        EXPECT_EQ(s.IsDoubleRaw(), c.doubleRaw);
        EXPECT_EQ(s.IsSingleRaw(), c.singleRaw);
        EXPECT_EQ(s.IsDoubleCooked(), c.doubleCooked);
    }
}

TEST(Doneness, WithoutACookedBandNothingIsEverCookedEnough) {
    // Cooked enough needs at least 85 but less than the burned bound, which is 85 too: 84.9 is too
    // low and 85.0 is already burned.
    const auto food = Food(35, 70, 85, 85);
    for (float score : {0.0f, 84.9f, 85.0f, 200.0f})
        EXPECT_FALSE(Skewer(food, score, score).IsCookedEnough()) << score;
}

TEST(Doneness, SeasoningCountsPerTypeInOrderOfFirstShake) {
    GrillFoodRuntime skewer;
    skewer.AddSeason(SeasonType::Cumin);
    skewer.AddSeason(SeasonType::Cumin);
    skewer.AddSeason(SeasonType::Sesame);
    ASSERT_EQ(skewer.seasonDatas.size(), 2u);
    EXPECT_EQ(skewer.seasonDatas[0].seasonType, SeasonType::Cumin);
    // A second shake raises the count of the existing entry instead of adding another, so the list
    // holds one entry per type.
    EXPECT_EQ(skewer.seasonDatas[0].count, 2);
    EXPECT_EQ(skewer.seasonDatas[1].seasonType, SeasonType::Sesame);
    EXPECT_EQ(skewer.seasonDatas[1].count, 1);

    // A request for Normal is also met by a level of More, so two shakes pass both. None is met
    // only when the seasoning is absent.
    EXPECT_TRUE(skewer.HasSeason(SeasonType::Cumin, RequestLevel::More));
    EXPECT_TRUE(skewer.HasSeason(SeasonType::Cumin, RequestLevel::Normal));
    EXPECT_FALSE(skewer.HasSeason(SeasonType::Cumin, RequestLevel::None));
    EXPECT_FALSE(skewer.HasSeason(SeasonType::Sesame, RequestLevel::More));
    EXPECT_TRUE(skewer.HasSeason(SeasonType::Onion, RequestLevel::None));
    EXPECT_FALSE(skewer.HasSeason(SeasonType::Onion, RequestLevel::Normal));

    skewer.AddSeason(SeasonType::Cumin);  // three shakes read as Normal again
    EXPECT_FALSE(skewer.HasSeason(SeasonType::Cumin, RequestLevel::More));
}

TEST(Doneness, SeasonCountReadsAsALevelAndNeverDropsBelowZero) {
    // count -> level
    const std::pair<int, RequestLevel> cases[] = {{0, RequestLevel::None},
                                                  {1, RequestLevel::Normal},
                                                  {2, RequestLevel::More},
                                                  {3, RequestLevel::Normal},
                                                  {7, RequestLevel::Normal}};
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    for (const auto& [count, level] : cases)
        EXPECT_EQ((GrillSeasonData{SeasonType::Oil, count}.GetLevel()), level) << count;

    GrillSeasonData data{SeasonType::Oil, 2};
    // 2 - 5 would be -3; the count is held at 0, which reads as None again.
    data.AddCount(-5);
    EXPECT_EQ(data.count, 0);
    EXPECT_EQ(data.GetLevel(), RequestLevel::None);
}

TEST(Doneness, MatchRequestsTestsOnlyNoneAndMoreRequests) {
    using R = RequestLevel;
    GrillFoodRuntime plain;
    GrillFoodRuntime onionOnce;
    onionOnce.AddSeason(SeasonType::Onion);
    GrillFoodRuntime cuminTwice;
    cuminTwice.AddSeason(SeasonType::Cumin);
    cuminTwice.AddSeason(SeasonType::Cumin);
    // skewer, requests -> matches
    struct Case {
        // The table stores pointers to the skewers above, so they have to be fully seasoned before
        // MatchRequests is called and must outlive the table.
        const GrillFoodRuntime* skewer;
        std::vector<OrderRequest> requests;
        bool matches;
    };
    // One failed None or More request is enough to refuse the skewer. In the last row the cumin
    // breaks the None request; the missing sesame plays no part, because it was only asked for as
    // Normal.
    const Case cases[] = {
        {&plain, {}, true},
        {&plain, {{SeasonType::Cumin, R::Normal}}, true},  // Normal is never tested
        {&plain, {{SeasonType::Cumin, R::None}}, true},
        {&plain, {{SeasonType::Cumin, R::More}}, false},
        {&onionOnce, {{SeasonType::Onion, R::None}, {SeasonType::Cumin, R::More}}, false},
        {&cuminTwice, {{SeasonType::Onion, R::None}, {SeasonType::Cumin, R::More}}, true},
        {&cuminTwice, {{SeasonType::Sesame, R::Normal}, {SeasonType::Cumin, R::None}}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].skewer->MatchRequests(cases[i].requests), cases[i].matches)
            << "case " << i;
}
