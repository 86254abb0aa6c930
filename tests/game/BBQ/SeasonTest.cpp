/*
 * Tests seasoning the skewers on the grill, by single shakes and by the automatic coroutine that
 * works through an order's requests. A shake takes a portion from the player's stock, seasons the
 * loaded skewers and plays the arm animation, which a recording arm notes with its time. The
 * automatic run is started on a separate host behaviour and advanced by stepping frames. Its tests
 * load an order and stock the seasonings first, and the cases leaving one of these out show how
 * the run ends early.
 */
#include "tests/game/BBQ/GrillTestFixture.h"

using namespace game;

namespace {

constexpr double kFrame = 1.0 / 64.0;  // exact in binary, so waits end on known frames

// Runs the automatic seasoning from a behaviour of its own, as the plate does.
class RoutineHost : public engine::Behaviour {};

}  // namespace

class SeasonTest : public GrillTest {
  protected:
    // The recording arm is installed after the base set-up, and cumin is looked up once, so a test
    // may later remove it from the season list and still hold the item.
    void SetUp() override {
        GrillTest::SetUp();
        arms = UseRecordingArms();
        cumin = Seasons().GetSeasonItem(SeasonType::Cumin);
        ASSERT_NE(cumin, nullptr);
    }
    SeasonItemPtr cumin;
    engine::GameObject* arms = nullptr;
};

TEST_F(SeasonTest, AShakeUsesAPortionAndSeasonsOnlyWhileOneWasLeft) {
    LoadOnGrill(PlaceOrder(Food(35, 70, 85, 100), 2));
    StockOf(SeasonType::Cumin) = 1;
    // Captured by reference in the subscription below, so the test must unsubscribe before this
    // local goes out of scope.
    int applied = 0;
    Seasons().OnSeasonApplied.Subscribe(this, [&] { ++applied; });

    Seasons().Shake(cumin);
    EXPECT_EQ(StockOf(SeasonType::Cumin), 0);
    for (const auto& skewer : Grill().GetGrillFoods())
        EXPECT_TRUE(skewer->HasSeason(SeasonType::Cumin, RequestLevel::Normal));
    EXPECT_EQ(Seasons().GetCurrentSeasonItem(), cumin);
    EXPECT_EQ(Seasons().appliedSeasonItem, cumin);

    // The second shake starts from a stock of 0. It adds a second arm play, while the stock stays
    // at 0 rather than going negative, the skewer's count stays at 1 and the event is not raised
    // again.
    Seasons().Shake(cumin);  // nothing left: the arm still swings, nothing is seasoned
    EXPECT_EQ(StockOf(SeasonType::Cumin), 0);
    EXPECT_EQ(Grill().GetGrillFoods()[0]->seasonDatas[0].count, 1);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(RecordingArm::plays.size(), 2u);
    Seasons().OnSeasonApplied.Unsubscribe(this);
}

// The portion is spent on the shake itself, not on a skewer being hit: 3 becomes 2 with nothing
// loaded.
TEST_F(SeasonTest, AShakeOverAnEmptyGrillStillUsesAPortion) {
    StockOf(SeasonType::Cumin) = 3;
    Seasons().Shake(cumin);
    EXPECT_EQ(StockOf(SeasonType::Cumin), 2);
}

TEST_F(SeasonTest, SeasoningPacksRefillEverySeasoning) {
    StockOf(SeasonType::Sesame) = 4;
    Seasons().AddCurrentUseTime(100);
    // The pack adds to what is left instead of setting it: sesame goes from 4 to 104, while the
    // others start at 0 and end at 100.
    for (const SeasonTimeData& stock : Record().seasonTimeDatas)
        EXPECT_EQ(stock.remainTime, stock.seasonType == SeasonType::Sesame ? 104 : 100);
}

TEST_F(SeasonTest, TheAutomaticSeasoningShakesWhatTheOrderAsksInItsRhythm) {
    using R = RequestLevel;
    const OrderDataPtr order = PlaceOrder(Food(35, 70, 85, 100), 2,
                                          {{SeasonType::Cumin, R::More},
                                           {SeasonType::Onion, R::None},
                                           {SeasonType::Sesame, R::Normal}});
    LoadOnGrill(order);
    Seasons().AddCurrentUseTime(10);
    auto* host = engine::GameObject::Create("PlateUI")->AddComponent<RoutineHost>();
    const double start = engine::Time::time();
    const engine::RoutineHandle run = host->StartCoroutine(Seasons().AutoSeasonCoroutine(0.5f));
    // The bound keeps a coroutine that fails to end from hanging the test. With frames of 1/64 s
    // the waits take 52, 32 and 32 frames, 116 in sum, well under 200.
    for (int i = 0; i < 200 && host->IsRunning(run); ++i)
        Frames(1, kFrame);
    const double end = engine::Time::time();

    // Cumin, 0.8 s, Cumin, 0.5 s, Sesame, 0.5 s, the end; each wait ends on the first frame
    // at or after its time.
    ASSERT_EQ(RecordingArm::plays.size(), 3u);
    EXPECT_EQ(RecordingArm::plays[0].season->seasonType, SeasonType::Cumin);
    EXPECT_EQ(RecordingArm::plays[1].season->seasonType, SeasonType::Cumin);
    EXPECT_EQ(RecordingArm::plays[2].season->seasonType, SeasonType::Sesame);
    // The first shake happens inside StartCoroutine, before a frame has passed. After it, a wait
    // may overshoot by up to one frame and the overshoots add up: 0.8 s ends at 52/64 = 0.8125 s,
    // and the next shake follows at 84/64 = 1.3125 s. The tolerance therefore grows by a frame per
    // wait.
    EXPECT_NEAR(RecordingArm::plays[0].time - start, 0.0, 1e-9);
    EXPECT_NEAR(RecordingArm::plays[1].time - start, 0.8, kFrame);
    EXPECT_NEAR(RecordingArm::plays[2].time - start, 1.3, 2 * kFrame);
    EXPECT_NEAR(end - start, 1.8, 3 * kFrame);

    const auto& skewer = *Grill().GetGrillFoods()[0];
    EXPECT_TRUE(skewer.MatchRequests(order->requests));
    // Two entries, cumin and sesame: the unwanted onion must leave no trace on the skewer, not
    // even an entry with a count of zero.
    EXPECT_EQ(skewer.seasonDatas.size(), 2u);
    EXPECT_TRUE(skewer.HasSeason(SeasonType::Cumin, R::More));
    EXPECT_EQ(Record().currentPower, 40);  // seasoning spends no stamina
    EXPECT_EQ(Feedback::TakeSounds(),
              (std::vector<std::string>{"click_success", "click_success", "click_success"}));
}

// Both runs finish within StartCoroutine, so the handle is already dead when it is checked and no
// frame needs to be stepped. A missing order is answered with a reject sound, while an order that
// wants nothing ends silently.
TEST_F(SeasonTest, TheAutomaticSeasoningEndsAtOnceWhenThereIsNothingToDo) {
    auto* host = engine::GameObject::Create("PlateUI")->AddComponent<RoutineHost>();
    // No order at all.
    EXPECT_FALSE(host->IsRunning(host->StartCoroutine(Seasons().AutoSeasonCoroutine(0.5f))));
    // Taking the sounds also empties the record, so the check at the end of the test sees the
    // second run alone.
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"reject_success"});

    // Every request is None: no shake and no wait.
    LoadOnGrill(PlaceOrder(
        Food(35, 70, 85, 100), 2,
        {{SeasonType::Cumin, RequestLevel::None}, {SeasonType::Oil, RequestLevel::None}}));
    EXPECT_FALSE(host->IsRunning(host->StartCoroutine(Seasons().AutoSeasonCoroutine(0.5f))));
    EXPECT_TRUE(RecordingArm::plays.empty());
    EXPECT_TRUE(Feedback::TakeSounds().empty());
}

// Stock and order are in place here, so the missing stamina is the one thing that can stop the
// run. It must stop before the first shake: the stock is still 10 and the skewer is bare.
TEST_F(SeasonTest, TheAutomaticSeasoningStopsWhenStaminaIsGone) {
    LoadOnGrill(PlaceOrder(Food(35, 70, 85, 100), 1, {{SeasonType::Cumin, RequestLevel::Normal}}));
    Seasons().AddCurrentUseTime(10);
    SetStamina(0);
    auto* host = engine::GameObject::Create("PlateUI")->AddComponent<RoutineHost>();
    EXPECT_FALSE(host->IsRunning(host->StartCoroutine(Seasons().AutoSeasonCoroutine(0.5f))));
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"reject_click"});
    EXPECT_TRUE(Grill().GetGrillFoods()[0]->seasonDatas.empty());
    EXPECT_EQ(StockOf(SeasonType::Cumin), 10);
}

TEST_F(SeasonTest, MissingSeasoningsAndTemplatesAreLoggedAndSkipped) {
    Seasons().seasonItems.erase(Seasons().seasonItems.begin());  // no cumin any more
    EXPECT_EQ(Seasons().GetSeasonItem(SeasonType::Cumin), nullptr);
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "没有找到调料：Cumin"));

    // The two ways to lack data are tried apart: first no season item while the arm exists, then a
    // valid item after the arm is gone. Both give the same message.
    SeasonActionService::Instance->Play(nullptr);
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "Play season action failed: missing data."));
    // A frame is stepped after Destroy so that the arm is really gone before Play looks for it.
    engine::GameObject::Destroy(arms);  // no screen shows the arm
    Frames(1);
    SeasonActionService::Instance->Play(cumin);
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "Play season action failed: missing data."));
    EXPECT_TRUE(RecordingArm::plays.empty());
}
