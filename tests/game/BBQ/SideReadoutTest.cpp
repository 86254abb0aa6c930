// Where a side stands against its food's done band, as its badge shows it, and when the side
// on the coals asks for a turn at once.
#include <gtest/gtest.h>

#include "game/BBQ/Grill/SideReadout.h"

using namespace game;
using side_readout::Standing;

namespace {

FoodItemPtr Food(float cookedMax, float burnedMin) {
    auto food = std::make_shared<FoodItem>();
    food->cookedMax = cookedMax;
    food->burnedMin = burnedMin;
    return food;
}

}  // namespace

TEST(SideReadout, TheBandsTakeTheirLowerBoundAndNearBurntIsTheLastTenth) {
    // Columns: done from, burnt from, score -> standing, word.
    struct Case {
        float cooked, burned, score;
        Standing standing;
        const char* word;
    };
    const Case cases[] = {
        {70, 115, 69.9f, Standing::Raw, "生"},
        {70, 115, 70, Standing::Done, "熟"},
        {70, 115, 103.4f, Standing::Done, "熟"},
        {70, 115, 103.5f, Standing::NearBurnt, "快焦"},  // 115 less a tenth
        {70, 115, 114.9f, Standing::NearBurnt, "快焦"},
        {70, 115, 115, Standing::Burnt, "焦"},
        {70, 115, 300, Standing::Burnt, "焦"},
        // A band narrower than the tenth: done first, near-burnt only from cookedMax.
        {100, 105, 95, Standing::Raw, "生"},
        {100, 105, 100, Standing::NearBurnt, "快焦"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cooked << "-" << c.burned << " at " << c.score);
        const Standing standing = side_readout::StandingOf(*Food(c.cooked, c.burned), c.score);
        EXPECT_EQ(standing, c.standing);
        EXPECT_STREQ(side_readout::WordOf(standing), c.word);
    }
}

TEST(SideReadout, TheBarMarksTheBandAndHoldsTheNeedleOnIt) {
    // Burnt from 100 sits at 0.8 of a bar that runs to 125.
    const FoodItemPtr food = Food(60, 100);
    const side_readout::Bar bar = side_readout::BarOf(*food, 50);
    EXPECT_FLOAT_EQ(bar.doneFrom, 0.48f);
    EXPECT_FLOAT_EQ(bar.nearBurnt, 0.72f);
    EXPECT_FLOAT_EQ(bar.burntFrom, 0.8f);
    EXPECT_FLOAT_EQ(bar.marker, 0.4f);
    EXPECT_FLOAT_EQ(side_readout::BarOf(*food, 400).marker, 1.0f);
    EXPECT_FLOAT_EQ(side_readout::BarOf(*food, -3).marker, 0.0f);
    // A band narrower than the tenth has no near-burnt part before cookedMax.
    const side_readout::Bar narrow = side_readout::BarOf(*Food(96, 100), 0);
    EXPECT_FLOAT_EQ(narrow.nearBurnt, narrow.doneFrom);
}

TEST(SideReadout, OnlyANearBurntSideOnTheCoalsAsksForATurnNow) {
    // Columns: front, back, front on the coals -> 快翻.
    const struct {
        float front, back;
        bool frontOnFire, turn;
    } cases[] = {
        {103.5f, 0, true, true}, {103.4f, 0, true, false}, {0, 110, false, true},
        {110, 0, false, false},  // the near-burnt side faces up: the picture says it
        {115, 0, true, false},   // burnt already: the thick smoke says it
    };
    for (const auto& c : cases) {
        GrillFoodRuntime skewer;
        skewer.foodItem = Food(70, 115);
        skewer.frontScore = c.front;
        skewer.backScore = c.back;
        skewer.frontFacingFire = c.frontOnFire;
        EXPECT_EQ(side_readout::TurnNow(skewer), c.turn)
            << c.front << "/" << c.back << " " << c.frontOnFire;
    }
    EXPECT_FALSE(side_readout::TurnNow(GrillFoodRuntime{}));
}
