/*
 * Runs the grill manager through loading, heating, flipping and emptying an order, and checks
 * skewer scores, change notices and sounds. The tests put orders on with LoadOnGrill and write the
 * coal count straight into the coal data, so no stock or stamina is involved. Heat then comes
 * either from a direct TickCook with a chosen step or from whole engine frames. Taking sounds or
 * toasts also empties the record, so each check covers only what happened since the last one.
 */
#include <set>

#include "tests/game/BBQ/GrillTestFixture.h"

using namespace game;

namespace {

// Plays and pauses of named sounds, as the sound service would receive them.
struct SoundLog {
    std::vector<std::string> paused;
    SoundLog() {
        Feedback::SetSoundSinks([](const std::string&) {},
                                [this](const std::string& key) { paused.push_back(key); });
    }
    // The pause sink holds `this`, and the sinks are global, so they must be dropped before the
    // log dies or a later pause would write into a dead object.
    ~SoundLog() { Feedback::SetSoundSinks(nullptr, nullptr); }
};

}  // namespace

TEST_F(GrillTest, LoadingAnOrderLaysOneFreshSkewerPerServing) {
    int changes = 0;
    Grill().OnGrillChanged.Subscribe(this, [&] { ++changes; });
    LoadOnGrill(PlaceOrder(Food(35, 70, 85, 100), 5));

    const auto& skewers = Grill().GetGrillFoods();
    ASSERT_EQ(skewers.size(), 5u);
    std::set<std::string> ids;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(skewers[i]->foodIndex, i);
        EXPECT_EQ(skewers[i]->runtimeId.size(), 36u);
        EXPECT_TRUE(skewers[i]->frontFacingFire);
        EXPECT_EQ(skewers[i]->frontScore, 0.0f);
        ids.insert(skewers[i]->runtimeId);
    }
    EXPECT_EQ(ids.size(), 5u);
    // One notice for the whole load, not one per skewer; choosing the order beforehand raises
    // none.
    EXPECT_EQ(changes, 1);

    LoadOnGrill(PlaceOrder(Food(35, 70, 85, 100), 2));
    // A second load replaces the skewers: 2 remain, not 5 + 2.
    EXPECT_EQ(Grill().GetGrillFoods().size(), 2u);
    Grill().OnGrillChanged.Unsubscribe(this);
}

TEST_F(GrillTest, FirePointsFollowTheCoalInTheGrill) {
    // coal pieces of 20 -> points per second with an order on the grill
    const std::pair<int, float> cases[] = {{0, 0.0f}, {5, 1.0f}, {6, 3.0f}, {14, 8.0f}};
    // 5 and 6 pieces lie on either side of a step, where one more piece takes the rate from 1 to
    // 3.
    LoadOnGrill(PlaceOrder(Food(35, 70, 85, 100), 1));
    for (const auto& [coal, points] : cases) {
        Coal().coalData.currentCoalCount = coal;
        EXPECT_EQ(Grill().GetFirePointPerSecond(), points) << coal;
    }
    // The 14 pieces of the last case are still burning here, so the zero comes from the missing
    // order alone.
    Grill().setCurrentMakeOrder(nullptr);
    EXPECT_EQ(Grill().GetFirePointPerSecond(), 0.0f);
}

TEST_F(GrillTest, TheSideOnTheFireCooksFasterAndFlippingSwapsTheRates) {
    LoadOnGrill(PlaceOrder(Food(35, 70, 85, 100), 2));
    Coal().coalData.currentCoalCount = 6;  // medium: 3 points a second
    Grill().TickCook(1.0f);
    for (const auto& skewer : Grill().GetGrillFoods()) {
        // The side on the fire gets three times the rate: 3 points x 1 s x 3 = 9, against 3 x 1 x
        // 1 = 3 for the other.
        EXPECT_FLOAT_EQ(skewer->frontScore, 9.0f);
        EXPECT_FLOAT_EQ(skewer->backScore, 3.0f);
    }
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"oil"});

    Grill().FlipAllFood();
    Grill().TickCook(1.0f);
    for (const auto& skewer : Grill().GetGrillFoods()) {
        // After the flip the front gains 3 (9 + 3) and the back gains 9 (3 + 9), so both reach 12.
        EXPECT_FLOAT_EQ(skewer->frontScore, 12.0f);
        EXPECT_FLOAT_EQ(skewer->backScore, 12.0f);
    }
}

TEST_F(GrillTest, NothingCooksWithoutBurningCoalOrWithoutAnOrder) {
    LoadOnGrill(PlaceOrder(Food(35, 70, 85, 100), 1));
    Grill().TickCook(1.0f);  // no coal
    EXPECT_TRUE(Feedback::TakeSounds().empty());

    Coal().coalData.currentCoalCount = 14;
    Grill().setCurrentMakeOrder(nullptr);  // skewers kept, but no order: no fire points
    Grill().TickCook(1.0f);
    // The oil sound follows the burning coal and not the fire points, so it plays although the
    // scores stay at zero.
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"oil"});
    EXPECT_EQ(Grill().GetGrillFoods()[0]->frontScore, 0.0f);
    EXPECT_EQ(Grill().GetGrillFoods()[0]->backScore, 0.0f);
}

TEST_F(GrillTest, TheGrillCooksEveryFrameOnScaledTime) {
    LoadOnGrill(PlaceOrder(Food(35, 70, 85, 100), 1));
    Coal().coalData.currentCoalCount = 6;
    // Four frames of 0.25 s make one second: 3 points x 3 for the fire side = 9. The same frames
    // at time scale 0 add nothing.
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(Grill().GetGrillFoods()[0]->frontScore, 9.0f);
    engine::Time::SetTimeScale(0.0f);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(Grill().GetGrillFoods()[0]->frontScore, 9.0f);
}

TEST_F(GrillTest, FlippingWarnsAboutStaminaButNeverRefuses) {
    UseRecordingArms();
    // stamina -> toasts, sounds
    struct Case {
        int stamina;
        std::vector<std::string> toasts, sounds;
    };
    const Case cases[] = {
        {0, {"太累了,明天再来吧"}, {"no_studio"}},
        {1, {"体力快用完了"}, {}},
        {5, {"体力快用完了"}, {}},
        {6, {}, {}},
    };
    LoadOnGrill(PlaceOrder(Food(35, 70, 85, 100), 3));
    // The same skewers stay on for all the cases, so the expected side alternates with each flip
    // instead of starting afresh.
    bool facing = true;
    for (const Case& c : cases) {
        SetStamina(c.stamina);
        int changes = 0;
        Grill().OnGrillChanged.Subscribe(this, [&] { ++changes; });
        Grill().FlipAllFood();
        Grill().OnGrillChanged.Unsubscribe(this);
        facing = !facing;
        EXPECT_EQ(Feedback::TakeToasts(), c.toasts) << c.stamina;
        EXPECT_EQ(Feedback::TakeSounds(), c.sounds) << c.stamina;
        EXPECT_EQ(Record().currentPower, c.stamina);  // the flip itself spends nothing
        EXPECT_EQ(changes, 1);
        for (const auto& skewer : Grill().GetGrillFoods())
            EXPECT_EQ(skewer->frontFacingFire, facing);
    }
    // One arm per case, so the flip at stamina 0 was animated too.
    ASSERT_EQ(RecordingArm::plays.size(), std::size(cases));
    EXPECT_EQ(RecordingArm::plays[0].season, nullptr);  // the flip arm, no seasoning
}

TEST_F(GrillTest, ClearForgetsTheOrderAndDiscardKeepsIt) {
    SoundLog sounds;
    int changes = 0;
    Grill().OnGrillChanged.Subscribe(this, [&] { ++changes; });
    Grill().Clear();  // already empty: still told
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sounds.paused, std::vector<std::string>{"oil"});

    const OrderDataPtr order = PlaceOrder(Food(35, 70, 85, 100), 2);
    LoadOnGrill(order);
    Grill().Discard();
    EXPECT_TRUE(Grill().GetGrillFoods().empty());
    EXPECT_EQ(Grill().GetCurrentMakeOrder(), order);
    Grill().LoadCurrentOrderToGrill();
    EXPECT_EQ(Grill().GetGrillFoods().size(), 2u);
    Grill().Clear();
    EXPECT_TRUE(Grill().GetGrillFoods().empty());
    EXPECT_EQ(Grill().GetCurrentMakeOrder(), nullptr);
    // Clear, load, Discard, load and Clear give one notice each. Only the two Clears and the
    // Discard pause the oil sound, hence three pauses.
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(sounds.paused.size(), 3u);
    Grill().OnGrillChanged.Unsubscribe(this);
}
