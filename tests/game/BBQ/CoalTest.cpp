/*
 * Checks how coal on the grill sets the fire level, how fast pieces burn, and what adding one
 * takes from the player. The tests write currentCoalCount directly to pick a starting point, then
 * pass time with Frames, given a frame count and the seconds per frame. Steps of 0.25 s add up
 * without rounding in a float, so a limit can be checked one frame before it and exactly on it.
 */
#include "tests/game/BBQ/GrillTestFixture.h"

using namespace game;

namespace {

// Fills the player's stock, not the grill: after GiveCoal(3) and one AddCoal, 2 pieces are in
// stock and 1 is on the grill.
void GiveCoal(int count) {
    GoodsItem coal;
    coal.goodsId = GoodsId::Coal;
    coal.isFoodItem = false;
    UserDataManager::Instance->AddGoodsCount(coal, count);
}

}  // namespace

TEST_F(GrillTest, FireLevelFollowsTheFillingOfTheGrill) {
    // pieces of 20 -> level, percent, seconds one piece lasts
    struct Case {
        int pieces;
        FireLevel level;
        float percent, needTime;
    };
    // With 20 places, 5 pieces fill 0.25 and stay Low while 6 fill 0.3 and reach Medium; 13 and 14
    // do the same around 0.7 for High.
    const Case cases[] = {
        {0, FireLevel::None, 0.0f, 9999.0f},   {1, FireLevel::Low, 0.05f, 100.0f},
        {5, FireLevel::Low, 0.25f, 100.0f},    {6, FireLevel::Medium, 0.3f, 30.0f},
        {13, FireLevel::Medium, 0.65f, 30.0f}, {14, FireLevel::High, 0.7f, 10.0f},
        {20, FireLevel::High, 1.0f, 10.0f},
    };
    for (const Case& c : cases) {
        Coal().coalData.currentCoalCount = c.pieces;
        EXPECT_EQ(Coal().GetFireLevel(), c.level) << c.pieces;
        EXPECT_FLOAT_EQ(Coal().GetFirePercent(), c.percent) << c.pieces;
        EXPECT_EQ(Coal().GetConsumeNeedTime(), c.needTime) << c.pieces;
    }
    // The count is still 20 from the last row, so no capacity must give no fire instead of a
    // division by zero.
    Coal().coalData.maxCoalCount = 0;
    EXPECT_EQ(Coal().GetFireLevel(), FireLevel::None);
    EXPECT_EQ(Coal().GetFirePercent(), 0.0f);
}

TEST_F(GrillTest, OnePieceBurnsAwayPerPersistTimeOfTheLevel) {
    // pieces, seconds run -> pieces left
    struct Case {
        int pieces;
        double seconds;
        int left;
    };
    const Case cases[] = {
        {13, 29.75, 13}, {13, 30.0, 12},  // medium
        {14, 9.75, 14},  {14, 10.0, 13},  // high
        {5, 99.75, 5},   {5, 100.0, 4},   // low
    };
    for (const Case& c : cases) {
        Coal().coalData.currentCoalCount = c.pieces;
        // The timer outlives a row: the 29.75 s left by the first would burn a piece on the second
        // row's first frame.
        Coal().coalConsumeTimer = 0.0f;
        int changes = 0;
        Coal().OnCoalChanged.Subscribe(this, [&] { ++changes; });
        Frames(static_cast<int>(c.seconds / 0.25), 0.25);
        Coal().OnCoalChanged.Unsubscribe(this);
        EXPECT_EQ(Coal().coalData.currentCoalCount, c.left) << c.pieces << " after " << c.seconds;
        EXPECT_EQ(changes, c.pieces - c.left);
    }
}

TEST_F(GrillTest, TimeGatheredAtOneLevelCountsAtTheNext) {
    Coal().coalData.currentCoalCount = 13;
    Frames(100, 0.25);  // 25 s at medium
    EXPECT_FLOAT_EQ(Coal().coalConsumeTimer, 25.0f);
    Coal().coalData.currentCoalCount = 14;  // now high: 25 >= 10
    Frames(1, 0.25);
    EXPECT_EQ(Coal().coalData.currentCoalCount, 13);
    // Burning sets the timer to zero and drops the 15.25 s beyond the 10 needed, so a long wait
    // costs one piece, not two.
    EXPECT_EQ(Coal().coalConsumeTimer, 0.0f);
}

// The total is 7 pieces at High (20 to 14) x 10 s + 8 at Medium (13 to 6) x 30 s + 5 at Low x 100
// s = 70 + 240 + 500 = 810 s.
TEST_F(GrillTest, AFullGrillLeftAloneBurnsOutIn810Seconds) {
    Coal().coalData.currentCoalCount = 20;
    Frames(static_cast<int>(809.75 / 0.25), 0.25);
    EXPECT_EQ(Coal().coalData.currentCoalCount, 1);
    Frames(1, 0.25);
    EXPECT_EQ(Coal().coalData.currentCoalCount, 0);
    const float timer = Coal().coalConsumeTimer;
    Frames(8, 0.25);  // an empty grill gathers no time
    EXPECT_EQ(Coal().coalConsumeTimer, timer);
}

TEST_F(GrillTest, CoalBurnsInEverySceneButNotWhileTimeIsFrozen) {
    engine::SceneManager::Register("Home", [] {});
    Coal().coalData.currentCoalCount = 14;
    engine::SceneManager::LoadScene("Home");
    Frames(40, 0.25);
    EXPECT_EQ(Coal().coalData.currentCoalCount, 13);
    engine::Time::SetTimeScale(0.0f);
    Frames(80, 0.25);
    EXPECT_EQ(Coal().coalData.currentCoalCount, 13);
}

TEST_F(GrillTest, AddingCoalMovesOnePieceFromStockForOneStamina) {
    GiveCoal(3);
    int changes = 0;
    Coal().OnCoalChanged.Subscribe(this, [&] { ++changes; });
    EXPECT_TRUE(Coal().AddCoal());
    EXPECT_EQ(Coal().coalData.currentCoalCount, 1);
    EXPECT_EQ(Store().GetGoodsCount(GoodsId::Coal), 2);
    EXPECT_EQ(Record().currentPower, 39);
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
    EXPECT_EQ(changes, 1);

    Coal().coalData.currentCoalCount = 20;  // full: refused silently, nothing taken
    EXPECT_FALSE(Coal().AddCoal());
    EXPECT_EQ(Store().GetGoodsCount(GoodsId::Coal), 2);
    EXPECT_EQ(Record().currentPower, 39);
    EXPECT_EQ(engine::Debug::TakeCaptured(), std::vector<std::string>{});

    // With no coal on the grill, only the empty stock can cause this refusal, which is logged,
    // unlike that of a full grill.
    Coal().coalData.currentCoalCount = 0;
    Store().ClearGoodsCountData(GoodsId::Coal);
    engine::Debug::TakeCaptured();
    EXPECT_FALSE(Coal().AddCoal());
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "totalCoal <= 0"));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Feedback::TakeSounds().empty());
    Coal().OnCoalChanged.Unsubscribe(this);
}
