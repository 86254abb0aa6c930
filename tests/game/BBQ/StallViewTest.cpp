// The stall screen's own views: the top bar, the skewer views and the grill area, the plate,
// the coal bed and the fire marker, and the evening's frame (BBQGameUI) in the built scene.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/BBQGameUI.h"
#include "game/BBQ/BeginnerTutorial/BeginnerTutorial.h"
#include "game/BBQ/CloseStallConfirmPanel.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Grill/GrillAreaUI.h"
#include "game/BBQ/Grill/GrillFireView.h"
#include "game/BBQ/Grill/GrillFoodView.h"
#include "game/BBQ/Grill/PlateUI.h"
#include "game/BBQ/Grill/SideGauge.h"
#include "game/BBQ/Grill/SkewerCues.h"
#include "game/BBQ/NightSummaryPanel.h"
#include "game/BBQ/Season/GridAutoCellSize.h"
#include "game/Common/BackKey.h"
#include "game/Common/Player/PlayerTopUI.h"
#include "game/Common/SceneTransition/SceneTransitionManager.h"
#include "game/Common/Setting/SettingPanelUI.h"
#include "game/Common/Settlement/SettlementManager.h"
#include "game/Root/Bootstrap.h"
#include "game/Root/Catalogues.h"
#include "scenes/shared/PlayerTopTemplate.h"
#include "scenes/stall/StallCounterTemplates.h"
#include "scenes/stall/StallGrillTemplates.h"
#include "scenes/stall/WorkPlaceScene.h"
#include "tests/game/BBQ/FindInWorld.h"
#include "tests/game/BBQ/GrillTestFixture.h"

using namespace game;
using engine::GameObject;

namespace {

using find_in_world::Find;
using find_in_world::FindComponent;
using find_in_world::FindNamed;

// A missing label gives "(none)" instead of a null dereference, so a comparison with the expected
// words fails with a readable message.
std::string TextOf(const std::string& name) {
    auto* text = FindComponent<engine::Text>(name);
    return text ? text->text : "(none)";
}

// Some label at or below `root` reads `words`.
bool Shows(const GameObject* root, const std::string& words) {
    // The comparison is exact, so a label that merely contains the words does not count. The root
    // is checked before its children and the search stops at the first match. Hidden objects are
    // searched too, as nothing here asks whether an object is active.
    if (const auto* text = root->GetComponent<engine::Text>(); text && text->text == words)
        return true;
    for (std::size_t i = 0; i < root->childCount(); ++i)
        if (Shows(root->child(i), words)) return true;
    return false;
}

}  // namespace

// Views on a 1920x1080 screen over the grill services, with the catalogues loaded and sound
// silent.
class StallViewTest : public GrillTest {
  protected:
    // Parent of the views the tests build. It is null until SetUp has run, so helpers such as
    // SkewerView must not be used before that.
    GameObject* canvas = nullptr;

    void SetUp() override {
        GrillTest::SetUp();
        engine::AudioSettings::Open(true);
        canvas = engine::CreateCanvas("testCanvas", nullptr);
        // The recorded plays are a static list that outlives a test. Without this clear, the tests
        // that check how many swings took place would also count those of the test before.
        RecordingArm::plays.clear();
        UseRecordingArms();
    }

    // A food whose state pictures can be told apart.
    static std::shared_ptr<FoodItem> PicturedFood(FoodType type = FoodType::ChickenWings) {
        // The last two numbers are the scores from which a side is cooked (85) and burned (100).
        // The score tables in the tests below are written against these bands, so changing them
        // here moves the expected pictures, words and smoke.
        auto food = Food(30, 70, 85, 100);
        food->foodType = type;
        food->rawSprite = {901};
        food->cookingSprite = {902};
        food->cookedSprite = {903};
        food->burnedSprite = {904};
        return food;
    }

    // Builds a fresh view under the canvas on each call. Some tests read the labels and the
    // picture directly after this returns, with no frame in between, so SetData has to draw the
    // skewer at once.
    GrillFoodView* SkewerView(const GrillFoodPtr& skewer) {
        auto* view = scenes::BuildGrillFoodView(canvas)->GetComponent<GrillFoodView>();
        view->SetData(skewer);
        return view;
    }

    // The skewer is made on its own and not added to Grill().grillFoods, so a test decides its two
    // scores itself. With frontOnFire true the front lies on the coals and the back faces up,
    // which is the side the view draws.
    static GrillFoodPtr Skewer(FoodItemPtr food, float front, float back, bool frontOnFire) {
        auto skewer = std::make_shared<GrillFoodRuntime>();
        skewer->foodItem = std::move(food);
        skewer->frontScore = front;
        skewer->backScore = back;
        skewer->frontFacingFire = frontOnFire;
        return skewer;
    }
};

// ---- Top bar ----

TEST_F(StallViewTest, TopBarTextsInBothForms) {
    auto* home = scenes::BuildPlayerTopUI(canvas)->GetComponent<PlayerTopUI>();
    auto* stall = scenes::BuildPlayerTopUI(canvas)->GetComponent<PlayerTopUI>();
    // This call is what separates the two forms: the bar left alone shows the full date and hides
    // the satisfaction and background, while this one shows the short date with the clock and both
    // of those parts.
    stall->setData(false);
    Clock().SetDateTime(2026, 5, 22, 18, 5, 0);
    Record().money = 2000;
    Record().currentPower = 35;
    Frames(1);

    EXPECT_EQ(stall->yearMothDayWeekCnData->text, "5/22 周五 18:05");
    EXPECT_EQ(stall->satisfaction->text, "好评率: 0%");  // no review yet
    EXPECT_EQ(stall->moneyText->text, "¥ 2000");
    EXPECT_EQ(stall->staminaText->text, "35/40");
    // The fill is the stamina divided by the daily maximum of 40, so 35 gives 0.875 of the bar.
    EXPECT_FLOAT_EQ(stall->staminaFill->fillAmount, 35.0f / 40.0f);
    EXPECT_TRUE(stall->satisfaction->gameObject()->activeSelf());
    EXPECT_TRUE(stall->BG->gameObject()->activeSelf());

    EXPECT_EQ(home->yearMothDayWeekCnData->text, "2026-05-22 周五");
    EXPECT_FALSE(home->satisfaction->gameObject()->activeSelf());
    EXPECT_FALSE(home->BG->gameObject()->activeSelf());
    EXPECT_FALSE(home->Icon->gameObject()->activeSelf());

    // Every frame follows the record: reviews, money, a stamina above the maximum.
    Record().goodReviewNum = 3;
    // Three good reviews out of four make 3 / 4, shown as 75%. With no reviews, as above, the bar
    // shows 0% rather than dividing by zero.
    Record().badReviewNum = 1;
    Record().money = 0;
    // Above the maximum the label keeps the true number, 45/40, while the fill stops at 1 instead
    // of going to 1.125.
    Record().currentPower = 45;
    // SetTime moves the clock within the same date, so the day stays 5/22 and the hour and minute
    // are padded to two digits, 00:07.
    Clock().SetTime(0, 7, 0);
    Frames(1);
    EXPECT_EQ(stall->satisfaction->text, "好评率: 75%");
    EXPECT_EQ(stall->moneyText->text, "¥ 0");
    EXPECT_EQ(stall->staminaText->text, "45/40");
    EXPECT_FLOAT_EQ(stall->staminaFill->fillAmount, 1.0f);
    EXPECT_EQ(stall->yearMothDayWeekCnData->text, "5/22 周五 00:07");
}

// Coins on their way hold the money shown, then count it to the saved amount on real time (a
// paused stall too); a second serve counts on from where the first stands; any other change
// shows at once.
TEST_F(StallViewTest, TopBarMoneyCountsUpAsTheCoinsLand) {
    auto* bar = scenes::BuildPlayerTopUI(canvas)->GetComponent<PlayerTopUI>();
    // Reads the number actually drawn, not the bar's money field, which already holds the saved
    // amount during a count. The digits start after the space that follows the currency sign, so
    // "¥ 160" gives 160.
    const auto shown = [bar] {
        const std::string& text = bar->moneyText->text;
        return std::stoi(text.substr(text.find(' ') + 1));
    };
    Record().money = 100;
    Frames(1);
    // With scaled time at a standstill, a count driven by scaled time would stay at 100 for good.
    // The change seen further down therefore shows that the bar uses real time.
    engine::Time::SetTimeScale(0.0f);

    Record().money = 160;
    // The call has to come before the next frame. A change of money without it is drawn by the
    // next frame in one jump, as the purchase at the end shows. The first half second is the wait
    // for the coins.
    bar->CountMoneyAfter(0.5f, 0.5f);
    Frames(24);  // 0.4 s: the coins are still flying
    EXPECT_EQ(shown(), 100);
    EXPECT_EQ(bar->money, 160) << "the saved amount is known at once";
    // 24 + 15 frames at 60 a second are 39 / 60 = 0.65 s, so the wait of 0.5 s is over and the
    // count is under way but not finished.
    Frames(15);  // 0.65 s: counting
    const int midway = shown();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 160);

    Record().money = 200;
    // The second count starts from the number on screen, somewhere between 100 and 160, and holds
    // it through its own wait. Jumping to 160 first, or back to 100, would fail the check one
    // frame later.
    bar->CountMoneyAfter(0.5f, 0.5f);
    Frames(1);
    EXPECT_EQ(shown(), midway);
    // With the frame above this makes 71 frames, about 1.18 s, which is past the wait and the
    // count of 0.5 s each.
    Frames(70);
    EXPECT_EQ(bar->moneyText->text, "¥ 200");

    Record().money = 50;  // a purchase
    Frames(1);
    EXPECT_EQ(bar->moneyText->text, "¥ 50");
}

// With a maximum of 0 the fill cannot be worked out as current / maximum, so the bar must treat
// this case apart and draw an empty fill. The label still prints both raw numbers, 5/0. The button
// then shows a toast and leaves the stamina as it was.
TEST_F(StallViewTest, TopBarWithoutAMaximumShowsAnEmptyBarAndItsButtonOnlyToasts) {
    auto* bar = scenes::BuildPlayerTopUI(canvas)->GetComponent<PlayerTopUI>();
    Record().maxPowerPerDay = 0;
    Record().currentPower = 5;
    Frames(1);
    EXPECT_FLOAT_EQ(bar->staminaFill->fillAmount, 0.0f);
    EXPECT_EQ(bar->staminaText->text, "5/0");

    bar->button->onClick.Invoke();
    EXPECT_EQ(Feedback::TakeToasts(), std::vector<std::string>{"没有广告哟"});
    EXPECT_EQ(Record().currentPower, 5);
}

// ---- Skewer views ----

TEST_F(StallViewTest, SkewerShowsTheSideFacingUpAndBothScoresRounded) {
    auto food = PicturedFood();
    // Front on the fire: the back faces up; 41.6 is in the back's cooking band.
    GrillFoodView* view = SkewerView(Skewer(food, 88.2f, 41.6f, true));
    EXPECT_EQ(view->frontScoreText->text, "88");
    EXPECT_EQ(view->backScoreText->text, "42");
    EXPECT_EQ(view->foodImage->sprite, food->cookingSprite);
    // The front at 88.2 would count as cooked, so a state of Cooking can come only from the back
    // at 41.6. This tells apart a view that draws the side facing up from one that draws the front
    // regardless.
    EXPECT_EQ(view->lastState, FoodState::Cooking);

    struct Case {
        float score;
        const char* text;
    };
    // A half goes up: 42.5 becomes 43, where rounding to the nearest even number would give 42.
    // 41.49 stays 41 although 41.5 would not, and a score far past burning is printed as it is,
    // 250.7 as 251, without a cap at 100.
    for (const Case& c : {Case{42.5f, "43"}, Case{41.49f, "41"}, Case{0.0f, "0"},
                          Case{99.5f, "100"}, Case{250.7f, "251"}})
        EXPECT_EQ(GrillFoodView::ScoreText(c.score), c.text) << c.score;
}

TEST_F(StallViewTest, SkewerRedrawsOncePerSecond) {
    auto food = PicturedFood();
    auto skewer = Skewer(food, 50.0f, 86.0f, true);  // the back faces up, cooked
    GrillFoodView* view = SkewerView(skewer);
    Frames(1);
    ASSERT_EQ(view->foodImage->sprite, food->cookedSprite);

    // The score is changed behind the view's back, without SetData or Refresh, so the view can
    // learn of it only through its own timed redraw.
    skewer->backScore = 100.0f;  // burned from now on
    Frames(30);                  // half a second
    EXPECT_EQ(view->foodImage->sprite, food->cookedSprite);
    // The label and the picture come from the same redraw, so both are out of date together: the
    // label still reads 86 and the picture is still the cooked one.
    EXPECT_EQ(view->backScoreText->text, "86");
    // 30 + 31 frames after the change are a little over one second. The frame beyond 60 keeps the
    // check from depending on the exact frame at which the second is reached.
    Frames(31);
    EXPECT_EQ(view->foodImage->sprite, food->burnedSprite);
    EXPECT_EQ(view->backScoreText->text, "100");
}

// The picture shows the side facing up; the side on the coals tells itself by smoke once it is
// cooked through (more and darker puffs once it burns), by a 翻 chip while the side facing up
// still needs the fire, and by a 快翻 chip instead once it is within a tenth of burning.
TEST_F(StallViewTest, TheSideOnTheCoalsSmokesWhenDoneAndAsksForATurn) {
    // Cooked from 85, near-burnt from 90, burned from 100. Columns: front, back, front on the
    // coals -> smoke, puffs shown, 翻 shown, 快翻 shown.
    const struct {
        // The near-burnt limit of 90 is nine tenths of the burning score of 100. In the row 95 /
        // 10 the front is past 90, so 快翻 replaces 翻; in the row 88 / 10 it is cooked but below 90,
        // so the plain 翻 shows.
        float front, back;
        bool frontOnFire;
        SkewerCues::Smoke smoke;
        int puffs;
        bool turn, turnNow;
    } cases[] = {
        {50, 10, true, SkewerCues::Smoke::None, 0, false, false},
        {88, 10, true, SkewerCues::Smoke::Light, 2, true, false},
        {10, 88, false, SkewerCues::Smoke::Light, 2, true, false},
        {88, 88, true, SkewerCues::Smoke::Light, 2, false, false},  // both done: serve, not turn
        {95, 10, true, SkewerCues::Smoke::Light, 2, false, true},
        {10, 95, false, SkewerCues::Smoke::Light, 2, false, true},
        {95, 88, true, SkewerCues::Smoke::Light, 2, false, true},  // done, but about to burn
        {105, 10, true, SkewerCues::Smoke::Thick, 4, false, false},
        {10, 105, true, SkewerCues::Smoke::None, 0, false, false},  // the burned side shows
    };
    // The turn hint needs both sides: 88 on the coals with 10 above asks for a turn, 88 with 88
    // does not. The last row has a burned back facing up and a raw front on the coals, so there is
    // no smoke, since smoke follows the side on the coals.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.front << "/" << c.back << " " << c.frontOnFire);
        const GrillFoodPtr skewer = Skewer(PicturedFood(), c.front, c.back, c.frontOnFire);
        // The rule is checked on the skewer itself before the view is built. If this passes and
        // the puff count below fails, the fault lies in the drawing and not in the rule.
        EXPECT_EQ(SkewerCues::SmokeOf(*skewer), c.smoke);
        GrillFoodView* view = SkewerView(skewer);
        Frames(1);
        auto* cues = view->gameObject()->GetComponent<SkewerCues>();
        // The puffs are a fixed set that is switched on and off, so the number shown has to be
        // counted from the active ones and not from the size of the list.
        const auto shown =
            std::count_if(cues->puffs.begin(), cues->puffs.end(),
                          [](engine::Image* puff) { return puff->gameObject()->activeSelf(); });
        EXPECT_EQ(shown, c.puffs);
        EXPECT_EQ(cues->flipHint->activeSelf(), c.turn);
        // On the badge of the side that lies on the coals.
        EXPECT_EQ(cues->frontTurnNowHint->activeSelf(), c.turnNow && c.frontOnFire);
        EXPECT_EQ(cues->backTurnNowHint->activeSelf(), c.turnNow && !c.frontOnFire);
        // The view of this row is removed so that the nine rows do not pile up their views under
        // the one canvas.
        engine::GameObject::Destroy(view->gameObject());
    }
}

// Each side's badge names where it stands and moves its needle along the bar with the score.
TEST_F(StallViewTest, EachSidesBadgeNamesItsStandingAndPlacesItsNeedleOnTheBand) {
    // Cooked from 85, burned from 100: the bar runs to 125.
    GrillFoodView* view = SkewerView(Skewer(PicturedFood(), 50.0f, 95.0f, true));
    Frames(1);
    // The badges are looked up by name below this one view, and both hold a child called
    // standingText, so the badge's own name decides which side is read.
    auto word = [view](const char* badge) {
        return FindNamed(view->gameObject(), badge)
            ->FindChild("standingText")
            ->GetComponent<engine::Text>()
            ->text;
    };
    // The front at 50 has not reached the 85 of cooked, so it reads 生. The back at 95 is cooked
    // but past 90, and the nearness to burning wins over the plain cooked word.
    EXPECT_EQ(word("frontScoreTextBadge"), "生");
    EXPECT_EQ(word("backScoreTextBadge"), "快焦");
    // Positions are shares of the bar: 50 / 125 is 0.4 and 95 / 125 is 0.76. The done band runs
    // from 85 / 125 = 0.68 to 100 / 125 = 0.8, so the back's needle stands inside it, near its
    // right end.
    EXPECT_FLOAT_EQ(view->frontGauge->needle->anchorMin.x, 50.0f / 125.0f);
    EXPECT_FLOAT_EQ(view->backGauge->needle->anchorMin.x, 95.0f / 125.0f);
    EXPECT_FLOAT_EQ(view->frontGauge->doneBand->anchorMin.x, 85.0f / 125.0f);
    EXPECT_FLOAT_EQ(view->frontGauge->doneBand->anchorMax.x, 100.0f / 125.0f);
    view->runtime->frontScore = 101.0f;
    // Refresh is called by hand because the view redraws itself once a second, and no frame runs
    // between the change and the checks.
    view->Refresh();
    EXPECT_EQ(word("frontScoreTextBadge"), "焦");
    EXPECT_FLOAT_EQ(view->frontGauge->needle->anchorMin.x, 101.0f / 125.0f);
}

// King crab is drawn five times as wide as a skewer at the same height, as far as the grill
// holds it.
TEST_F(StallViewTest, KingCrabSkewerIsFiveTimesAsWideUpToTheGrillsWidth) {
    GrillFoodView* wing = SkewerView(Skewer(PicturedFood(), 0, 0, true));
    const engine::Vector2 wingSize = wing->foodImage->rectTransform()->sizeDelta;
    // A limit of 0 means no limit, so the crab gets its full five widths. With a limit of three
    // widths it is cut to three. The height is expected to stay that of the wing in both cases, so
    // the cut does not shrink the picture evenly.
    for (const float limit : {0.0f, 3.0f * wingSize.x}) {
        auto* crab = scenes::BuildGrillFoodView(canvas)->GetComponent<GrillFoodView>();
        // The limit is set before SetData because the size is read directly afterwards. Set later,
        // it would not yet count in the size that SetData works out.
        crab->maxFoodWidth = limit;
        crab->SetData(Skewer(PicturedFood(FoodType::KingCrab), 0, 0, true));
        const engine::Vector2 crabSize = crab->foodImage->rectTransform()->sizeDelta;
        EXPECT_FLOAT_EQ(crabSize.x, wingSize.x * (limit > 0.0f ? 3.0f : 5.0f));
        EXPECT_FLOAT_EQ(crabSize.y, wingSize.y);
    }
}

TEST_F(StallViewTest, SpecksTakeTheSeasoningPointsInTurn) {
    auto skewer = Skewer(PicturedFood(), 0, 0, true);
    skewer->AddSeason(SeasonType::Cumin);
    skewer->AddSeason(SeasonType::Cumin);
    skewer->AddSeason(SeasonType::Sesame);
    GrillFoodView* view = SkewerView(skewer);
    // There is one speck for each shake, not for each kind: two of cumin and one of sesame make
    // three. They stay in the order of the shakes, so the first speck carries the cumin picture.
    ASSERT_EQ(view->seasonEffects.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(view->seasonEffects[i]->GetComponent<engine::RectTransform>()->anchoredPosition,
                  view->seasonPoints[i]->anchoredPosition);
    const auto cumin = Seasons().GetSeasonItem(SeasonType::Cumin);
    EXPECT_EQ(view->seasonEffects[0]->GetComponent<engine::Image>()->sprite,
              cumin->foodEffectPrefab);

    // Five specks over three points: 1, 2, 3, 1, 2.
    view->seasonPoints.resize(3);
    skewer->AddSeason(SeasonType::Sesame);
    skewer->AddSeason(SeasonType::Oil);
    // The two seasons above were added to the skewer alone, so the view has to be told to rebuild.
    // A rebuild replaces the old specks: the result is 5, not the 3 from before plus 5.
    view->RefreshSeasonEffects();
    ASSERT_EQ(view->seasonEffects.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(view->seasonEffects[i]->GetComponent<engine::RectTransform>()->anchoredPosition,
                  view->seasonPoints[i % 3]->anchoredPosition)
            << i;

    // Without points, and for a shake seen live, specks scatter near the centre.
    view->seasonPoints.clear();
    view->RefreshSeasonEffects();
    // This adds one speck to the view without adding a season to the skewer, which is why the
    // count is 6: five rebuilt from the skewer and this one.
    view->AddSeasonEffect(cumin);
    ASSERT_EQ(view->seasonEffects.size(), 6u);
    for (GameObject* speck : view->seasonEffects) {
        // Scattered specks have no fixed place, so the distance from the centre is checked instead
        // of a position. The small margin allows for float rounding of a speck right at the edge
        // of the radius.
        const engine::Vector2 p = speck->GetComponent<engine::RectTransform>()->anchoredPosition;
        EXPECT_LE(std::hypot(p.x, p.y), GrillFoodView::kScatterRadius + 1e-3f);
    }
}

TEST_F(StallViewTest, ClickingASkewerFlipsThemAllForAPointOfStamina) {
    LoadOnGrill(PlaceOrder(PicturedFood(), 3));
    auto* area = scenes::BuildGrill(canvas)->GetComponentInChildren<GrillAreaUI>();
    Frames(1);
    ASSERT_EQ(area->foodViews.size(), 3u);

    // One point is just enough for a single flip. Spending it brings the stamina to 0, and that is
    // the moment the tired toast appears.
    SetStamina(1);
    // The middle skewer is clicked on purpose: the loop below then finds its neighbours on both
    // sides turned as well.
    area->foodViews[1]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Record().currentPower, 0);
    for (const GrillFoodPtr& skewer : Grill().grillFoods)
        EXPECT_FALSE(skewer->frontFacingFire);
    EXPECT_EQ(Feedback::TakeToasts(), std::vector<std::string>{"太累了,明天再来吧"});
    // One flip plays one swing for the whole grill, not one per skewer. A null season marks the
    // swing as a flip and not as a shake of a bottle.
    ASSERT_EQ(RecordingArm::plays.size(), 1u);
    EXPECT_EQ(RecordingArm::plays[0].season, nullptr);

    // Exhausted, the flip still happens and stamina stays at 0.
    Frames(1);
    // foodViews is read again here because a flip replaces the views. A button pointer kept from
    // before the first flip would belong to a view that has been taken away.
    area->foodViews[0]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(Record().currentPower, 0);
    for (const GrillFoodPtr& skewer : Grill().grillFoods)
        EXPECT_TRUE(skewer->frontFacingFire);
}

TEST_F(StallViewTest, GrillAreaFollowsLoadsFlipsAndShakes) {
    auto* area = scenes::BuildGrill(canvas)->GetComponentInChildren<GrillAreaUI>();
    Frames(1);
    EXPECT_TRUE(area->foodViews.empty());

    LoadOnGrill(PlaceOrder(PicturedFood(), 5));
    ASSERT_EQ(area->foodViews.size(), 5u);
    // A copy is needed, since the flip puts new views into the area's own list. The old objects
    // can still be asked for their state below because no frame runs before the check.
    const std::vector<GameObject*> before = area->foodViews;
    Grill().FlipAllFood();
    ASSERT_EQ(area->foodViews.size(), 5u);
    // The old views leave the drawing at once, not only at the end of the frame.
    for (GameObject* old : before)
        EXPECT_FALSE(old->activeSelf());

    // A shake needs stock. Without this line the views might show no speck for a reason that has
    // nothing to do with the grill area.
    StockOf(SeasonType::Cumin) = 5;
    Seasons().Shake(Seasons().GetSeasonItem(SeasonType::Cumin));
    for (GameObject* view : area->foodViews)
        EXPECT_EQ(view->GetComponent<GrillFoodView>()->seasonEffects.size(), 1u);

    // The grid lays out the live views only: the row of four starts at the same place.
    Frames(1);
    // The area is checked without a frame after Clear, so it has to drop its views when it is told
    // of the change and not on its next update.
    Grill().Clear();
    EXPECT_TRUE(area->foodViews.empty());
}

// ---- Plate ----

class PlateTest : public StallViewTest {
  protected:
    // Both pointers refer to components of objects built under the canvas and are set afresh in
    // SetUp for each test. The grill area is built along with the plate so that a test can see
    // what a click on the plate puts on the grill.
    PlateUI* plate = nullptr;
    GrillAreaUI* area = nullptr;

    void SetUp() override {
        StallViewTest::SetUp();
        area = scenes::BuildGrill(canvas)->GetComponentInChildren<GrillAreaUI>();
        plate = scenes::BuildPlate(canvas, nullptr)->GetComponent<PlateUI>();
        Frames(1);
        // Sounds made while the screen was being built are taken out here, so the tests can
        // compare the whole list of sounds with what one click makes.
        Feedback::TakeSounds();
    }
    // The lot goes through the store's own method and is dated to the end of 2026, well after the
    // evenings these tests use, so that expiry plays no part in what the plate finds in stock.
    void Stock(FoodType food, int servings) {
        auto lot = std::make_shared<FoodItemCount>();
        lot->foodType = food;
        lot->count = servings;
        lot->sellPrice = 5;
        lot->expirationYear = 2026;
        lot->expirationMonth = 12;
        lot->expirationDay = 31;
        Store().AddFoodItemCount(lot);
    }
    // The order's customer as the customer flow keeps it.
    void Present(const OrderDataPtr& order) {
        // The order holds its customer through a weak pointer, so the pointer must be locked
        // before it can go into the flow's list. From then on that list shares ownership, and the
        // test can see whether the customer is removed.
        ConsumerManager::Instance->currentConsumers.push_back(order->customerRuntime.lock());
    }
    int PlateClicks() const { return Store().GetOperationLogNum(OperationType::ClickPlate); }
};

TEST_F(PlateTest, LaysTheCurrentOrderOnTheGrillFromStock) {
    Stock(FoodType::ChickenWings, 10);
    OrderDataPtr order = PlaceOrder(PicturedFood(), 5);
    plate->OnClickPlate();
    EXPECT_EQ(Grill().grillFoods.size(), 5u);
    EXPECT_EQ(Grill().currentMakeOrder, order);
    EXPECT_EQ(area->foodViews.size(), 5u);
    // The order's five servings are taken from the ten at the moment of laying on, which leaves
    // five. The second click below must not take them again.
    EXPECT_EQ(Store().GetFoodCount(FoodType::ChickenWings), 5);
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
    EXPECT_EQ(PlateClicks(), 1);

    // With skewers on the grill a click is only counted.
    plate->OnClickPlate();
    EXPECT_EQ(PlateClicks(), 2);
    EXPECT_EQ(Store().GetFoodCount(FoodType::ChickenWings), 5);
    EXPECT_TRUE(Feedback::TakeSounds().empty());
}

// The check is all or nothing: with 3 servings for an order of 5, none is laid on and the 3 stay
// in stock. The order is still marked as handled, so it leaves the open orders and cannot block
// the next one.
TEST_F(PlateTest, TooLittleStockSendsTheCustomerAwayUnserved) {
    Stock(FoodType::ChickenWings, 3);
    OrderDataPtr order = PlaceOrder(PicturedFood(), 5);
    // The customer must be in the flow's list first, or the later check that the list is empty
    // would hold without the plate having removed anyone.
    Present(order);
    const int money = Record().money;
    plate->OnClickPlate();
    EXPECT_EQ(Feedback::TakeToasts(), std::vector<std::string>{"库存不足"});
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"no_stock"});
    EXPECT_TRUE(order->isHandle);
    EXPECT_TRUE(Orders().GetOrderDataNoComplete().empty());
    EXPECT_EQ(Orders().currentMakrOrder, nullptr);
    EXPECT_TRUE(ConsumerManager::Instance->currentConsumers.empty());
    EXPECT_TRUE(Grill().grillFoods.empty());
    EXPECT_EQ(Store().GetFoodCount(FoodType::ChickenWings), 3);
    EXPECT_EQ(Record().money, money);
}

TEST_F(PlateTest, WithoutAnOrderNothingHappens) {
    plate->OnClickPlate();
    // The click is logged even though there is nothing to lay on, so the count says how often the
    // plate was pressed and not how many orders were started.
    EXPECT_EQ(PlateClicks(), 1);
    EXPECT_TRUE(Grill().grillFoods.empty());
    EXPECT_TRUE(Feedback::TakeSounds().empty());
}

TEST_F(PlateTest, OwnersOfTheAutomaticSeasonerGetTheOrderSeasoned) {
    Store().addPhoneProductId(PhoneProductId::AutoAddSeason);
    Stock(FoodType::ChickenWings, 10);
    StockOf(SeasonType::Cumin) = 5;
    StockOf(SeasonType::Sesame) = 5;
    PlaceOrder(PicturedFood(), 2,
               {{SeasonType::Cumin, RequestLevel::More}, {SeasonType::Sesame, RequestLevel::None}});
    plate->OnClickPlate();
    // The first shake at once, the second 0.8 s later.
    EXPECT_TRUE(Grill().grillFoods[0]->HasSeason(SeasonType::Cumin, RequestLevel::Normal));
    // 60 frames are one second, enough for the second shake at 0.8 s. The sesame that was asked
    // for as none must stay off for the whole of that time.
    Frames(60);
    for (const GrillFoodPtr& skewer : Grill().grillFoods) {
        EXPECT_TRUE(skewer->HasSeason(SeasonType::Cumin, RequestLevel::More));
        EXPECT_TRUE(skewer->HasSeason(SeasonType::Sesame, RequestLevel::None));
    }
    // Two shakes take the stock from 5 to 3 although two skewers lie on the grill: a shake costs
    // one unit for the whole grill and not one per skewer.
    EXPECT_EQ(StockOf(SeasonType::Cumin), 3);
}

// ---- Coal bed, fire marker, bottle grid ----

TEST_F(StallViewTest, FireMarkerRidesFromTheBarsLeftEndToItsRightEnd) {
    GameObject* panel = scenes::BuildCoalPanel(canvas, {});
    Frames(1);
    auto* bar = panel->FindChild("fireBar")->GetComponent<engine::RectTransform>();
    auto* marker = bar->gameObject()->FindChild("fireIcon")->GetComponent<engine::RectTransform>();
    // The bar's place on screen is read once, after the frame that lays it out. The marker is
    // measured against it in screen units, so the test does not depend on how the marker is
    // anchored.
    const engine::Rect track = bar->screenRect();
    struct Case {
        int coal;
        float along;  // 0 left end, 1 right end
        const char* fire;
    };
    // The place along the bar is the coal count divided by the 20 the bed can hold: 5 / 20 is a
    // quarter of the way, 10 / 20 the middle.
    for (const Case& c : {Case{0, 0.0f, "无火"}, Case{5, 0.25f, "小火"}, Case{10, 0.5f, "中火"},
                          Case{20, 1.0f, "大火"}}) {
        Coal().coalData.currentCoalCount = c.coal;
        // The count above was written straight into the data, so nobody has been told of it.
        // Raising the event by hand is what makes the marker and both labels follow, and they must
        // do so without a frame.
        Coal().OnCoalChanged.Raise();
        EXPECT_NEAR(marker->screenCenter().x, track.x + c.along * track.width, 0.5f) << c.coal;
        EXPECT_EQ(TextOf("fireText"), c.fire);
        EXPECT_EQ(TextOf("coalText"), std::to_string(c.coal) + "/20");
    }
}

TEST_F(StallViewTest, CoalBedShowsALumpPerPieceAndAGlowByFire) {
    GameObject* grill = scenes::BuildGrill(canvas);
    auto* fire = grill->GetComponentInChildren<GrillFireView>();
    Frames(1);
    struct Case {
        int coal;
        float glow;
    };
    // The glow goes in steps with the fire and not in proportion to the coal. Three pieces of 20
    // would be 0.15 in proportion, while the expected strength is 0.35, and 14 pieces already give
    // the full 1.0.
    for (const Case& c : {Case{0, 0.0f}, Case{3, 0.35f}, Case{6, 0.65f}, Case{14, 1.0f}}) {
        Coal().coalData.currentCoalCount = c.coal;
        Coal().OnCoalChanged.Raise();
        const auto shown = std::count_if(fire->coalPieces.begin(), fire->coalPieces.end(),
                                         [](GameObject* lump) { return lump->activeSelf(); });
        EXPECT_EQ(shown, c.coal);
        EXPECT_FLOAT_EQ(fire->glow->color.a, c.glow) << c.coal;
        // With no coal the glow image is switched off altogether and not merely made transparent.
        EXPECT_EQ(fire->glow->enabled(), c.coal > 0);
    }
}

TEST_F(StallViewTest, BottleCellsFillTheRowAt1Point7TimesTheirWidth) {
    engine::RectTransform* row = engine::CreateUIRect("row", canvas);
    // The row stays inactive while the grid and the column count are filled in. If it were active,
    // the cell sizer could run before it has its grid and its number of columns.
    row->gameObject()->SetActive(false);  // sized when first shown
    row->sizeDelta = {928.0f, 200.0f};
    auto* grid = row->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->padding.left = 10;
    grid->padding.right = 14;
    grid->spacing = {8.0f, 0.0f};
    auto* cells = row->gameObject()->AddComponent<GridAutoCellSize>();
    cells->grid = grid;
    cells->column = 8;
    row->gameObject()->SetActive(true);
    // The padding of 10 + 14 and seven gaps of 8 between eight cells come off the width: 928 - 24
    // - 56 = 848, and 848 / 8 gives cells 106 wide. The height is then 106 × 1.7 = 180.2.
    EXPECT_FLOAT_EQ(grid->cellSize.x, (928.0f - 24.0f - 56.0f) / 8.0f);
    EXPECT_FLOAT_EQ(grid->cellSize.y, grid->cellSize.x * 1.7f);
}

// ---- The evening's frame in the built stall scene ----

// The grill services already running (as after the home), then the stall scene opened.
class StallEveningTest : public StallViewTest {
  protected:
    void SetUp() override {
        StallViewTest::SetUp();
        engine::SceneManager::Register("WorkPlace", scenes::BuildWorkPlaceScene);
        // The passage scene gets an empty builder: going home then changes the active scene's
        // name, which is what the tests look at, without building the passage itself.
        engine::SceneManager::Register(game::kTransitionScene, [] {});
        engine::SceneManager::SetBootstrap(game::EnsureServices);
        // A business day of 0 would count as the first evening, where the rules pager opens and
        // holds the customers. Starting from 1 keeps that out of the tests that do not set the day
        // themselves.
        Record().businessDay = 1;
    }
    // Loads the stall anew and drains the sounds of its opening, so a test sees just the sounds of
    // its own clicks. Settings that the opening reads, such as the date or the owned products,
    // must be in place before this call. A pointer from an earlier call belongs to the scene that
    // this one replaces.
    BBQGameUI* OpenStall() {
        engine::Engine::LoadFirstScene("WorkPlace");
        Frames(2);
        Feedback::TakeSounds();
        return FindComponent<BBQGameUI>("BBQGameUI");
    }
    // The way home is the passage from the stall.
    static void ExpectLeftForHome() {
        EXPECT_EQ(Scene(), game::kTransitionScene);
        EXPECT_EQ(game::SceneTransitionManager::Instance->fromScene, "WorkPlace");
        EXPECT_EQ(game::SceneTransitionManager::Instance->toScene, "Home");
    }
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
};

TEST_F(StallEveningTest, TheEveningOpensAt1800WithTheClockRunningAndTheStallTopBar) {
    // The clock starts at a wrong hour and stopped, so that 18:00 and a running clock can come
    // only from the opening of the stall. The date must be left alone.
    Clock().SetDateTime(2026, 5, 22, 6, 30, 10);
    Clock().StopTime();
    BBQGameUI* stall = OpenStall();
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(Clock().GetHour(), 18);
    // OpenStall runs two frames with the clock going, so up to one game second may have passed
    // since 18:00:00.
    EXPECT_LE(Clock().GetMinute() * 60 + Clock().GetSecond(), 1);
    EXPECT_FALSE(Clock().data->isTimeStopped);
    EXPECT_EQ(Clock().GetTodayFullDate(), "2026-05-22");
    ASSERT_NE(stall->_playerTopUI, nullptr);
    EXPECT_FALSE(stall->_playerTopUI->stopTime);
    EXPECT_EQ(stall->_playerTopUI->gameObject()->parent(), stall->gameObject());
    EXPECT_EQ(TextOf("yearMothDayWeekCnData"), "5/22 周五 18:00");
    EXPECT_FALSE(stall->cookGamePanel->activeSelf());
}

TEST_F(StallEveningTest, RulesPagerOpensOnTheFirstEveningOnly) {
    struct Case {
        int businessDay;
        bool pagerShown;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{7, false}}) {
        // The customer manager lives on when the scene is loaded again, so the hold set by the
        // first evening's pager would still be there in the next case and spoil its check.
        ConsumerManager::Instance->isPause = false;
        Record().businessDay = c.businessDay;
        BBQGameUI* stall = OpenStall();
        EXPECT_EQ(stall->tutorialPagerGameO->activeSelf(), c.pagerShown) << c.businessDay;
        EXPECT_NE(stall->tutorialPager, nullptr);
        // While first shown it holds the customers back.
        EXPECT_EQ(ConsumerManager::Instance->isPause, c.pagerShown) << c.businessDay;
    }
}

TEST_F(StallEveningTest, HolidayEveningsPlayTheHolidayMusic) {
    struct Case {
        int month, day;
        bool holiday;
    };
    // 1 October counts as a holiday and 4 October does not, so a rule that takes in the whole
    // first week of October would fail here. The music is chosen on opening, which is why the date
    // is set before OpenStall.
    for (const Case& c : {Case{10, 1, true}, Case{10, 4, false}, Case{5, 22, false}}) {
        Clock().SetDate(2026, c.month, c.day);
        BBQGameUI* stall = OpenStall();
        EXPECT_EQ(stall->SpicalBGM->isPlaying(), c.holiday) << c.month << "-" << c.day;
        EXPECT_EQ(stall->BGM->isPlaying(), !c.holiday) << c.month << "-" << c.day;
        EXPECT_TRUE(stall->BGM->loop());
        EXPECT_TRUE(stall->SpicalBGM->loop());
    }
}

TEST_F(StallEveningTest, AutoSeasonButtonIsForReviewersWithoutTheSeasoner) {
    const std::string code = BBQGameUI::ReviewGiftCode();
    EXPECT_EQ(code, "GRATEFULREVIEW");
    struct Case {
        bool ownsSeasoner;
        bool redeemed;
        bool shown;
        bool wired;
    };
    // Owning the seasoner wins over the code: such a player gets neither the button nor its
    // handler. Without the seasoner the handler is attached in both cases, and the redeemed code
    // decides whether the button shows.
    for (const Case& c : {Case{true, true, false, false}, Case{true, false, false, false},
                          Case{false, false, false, true}, Case{false, true, true, true}}) {
        // The record is kept across the openings, so the product and the code of the case before
        // must be cleared, or they would add up.
        Record().phoneProduct.clear();
        Record().redeemCodes.clear();
        if (c.ownsSeasoner) Record().phoneProduct.push_back(PhoneProductId::AutoAddSeason);
        if (c.redeemed) Record().redeemCodes.push_back(code);
        BBQGameUI* stall = OpenStall();
        SCOPED_TRACE(testing::Message() << c.ownsSeasoner << c.redeemed);
        EXPECT_EQ(stall->autoSeason->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(stall->autoSeason->onClick.listenerCount() > 0, c.wired);
    }
}

TEST_F(StallEveningTest, AutoSeasonButtonSeasonsTheOrderOnTheGrill) {
    BBQGameUI* stall = OpenStall();
    StockOf(SeasonType::Onion) = 3;
    LoadOnGrill(PlaceOrder(PicturedFood(), 2, {{SeasonType::Onion, RequestLevel::Normal}}));
    stall->autoSeason->onClick.Invoke();
    stall->autoSeason->onClick.Invoke();  // restarts rather than running twice
    // 90 frames are 1.5 s, more than the 0.8 s between two automatic shakes. A sequence that was
    // still running from the first click would have had the time to take more stock than the two
    // units that are expected to go.
    Frames(90);
    EXPECT_EQ(StockOf(SeasonType::Onion), 1);
    for (const GrillFoodPtr& skewer : Grill().grillFoods)
        EXPECT_TRUE(skewer->HasSeason(SeasonType::Onion, RequestLevel::Normal));
}

TEST_F(StallEveningTest, SettingsHoldTheWholeStallUntilClosed) {
    BBQGameUI* stall = OpenStall();
    stall->settingButton->onClick.Invoke();
    // The second click must reuse the open panel instead of stacking another on top, which the
    // count of panels below checks. It still makes its click sound.
    stall->settingButton->onClick.Invoke();
    EXPECT_TRUE(ConsumerManager::Instance->isPause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Clock().data->isTimeStopped);
    EXPECT_EQ(Feedback::TakeSounds(), (std::vector<std::string>{"click_success", "click_success"}));
    Frames(1);
    int panels = 0;
    engine::Engine::ForEachRoot([&](GameObject* root) {
        // A std::function is used because the function has to call itself by name to go down the
        // tree. It counts hidden panels as well, so a second panel that was merely switched off
        // would be noticed.
        std::function<void(GameObject*)> count = [&](GameObject* o) {
            if (o->GetComponent<SettingPanelUI>()) ++panels;
            for (std::size_t i = 0; i < o->childCount(); ++i)
                count(o->child(i));
        };
        count(root);
    });
    EXPECT_EQ(panels, 1);
    ASSERT_NE(stall->settingInstance, nullptr);
    EXPECT_TRUE(stall->settingInstance->activeSelf());
    EXPECT_EQ(stall->settingInstance->parent(), stall->gameObject());

    // Closing has to undo all three holds set on opening: the customers' pause, the time scale of
    // 0 and the stopped clock. The panel is hidden and not destroyed, so settingInstance can still
    // be asked for its state.
    stall->settingInstance->GetComponent<SettingPanelUI>()->ClosePanel();
    EXPECT_FALSE(ConsumerManager::Instance->isPause);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Clock().data->isTimeStopped);
    EXPECT_FALSE(stall->settingInstance->activeSelf());
}

TEST_F(StallEveningTest, RulesButtonTogglesThePagerAndIsCounted) {
    BBQGameUI* stall = OpenStall();
    stall->baseRule->onClick.Invoke();
    EXPECT_TRUE(stall->tutorialPagerGameO->activeSelf());
    stall->baseRule->onClick.Invoke();
    // 40 frames are about 0.67 s. The pager stays active while it flies away, so checking it
    // straight after the click would be too early.
    Frames(40);  // the pager flies away in 0.35 s
    EXPECT_FALSE(stall->tutorialPagerGameO->activeSelf());
    // The log counts presses of the button, the closing one included, and not how many times the
    // rules were opened.
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::OpenGameDesc), 2);
    EXPECT_EQ(Feedback::TakeSounds(), (std::vector<std::string>{"click_success", "click_success"}));
}

TEST_F(StallEveningTest, TheEveningPassesMidnightAndEndsAt0200) {
    OpenStall();
    Clock().SetTime(23, 59, 59);
    Frames(12);  // more than one game second
    EXPECT_EQ(Clock().GetTodayFullDate(), "2026-05-23");
    EXPECT_EQ(Scene(), "WorkPlace");

    // This order is left unserved, so that the check at the end can show that leaving for home
    // clears the orders still open.
    PlaceOrder(PicturedFood(), 4);
    Clock().SetTime(1, 59, 59);
    // One frame is less than the game second that is missing to 02:00, so the stall must still be
    // open. The 11 frames that follow make 12, the same number that carried the clock past
    // midnight above.
    Frames(1);
    EXPECT_EQ(Scene(), "WorkPlace");
    Frames(11);
    // The night's summary holds the closed stall until the player goes.
    BBQGameUI* stall = FindComponent<BBQGameUI>("BBQGameUI");
    EXPECT_TRUE(stall->nightSummaryPanel->gameObject()->activeSelf());
    EXPECT_TRUE(Clock().data->isTimeStopped);
    // Another second of frames goes by without a click. The scene must not change by itself and
    // the clock must stay at exactly 02:00.
    Frames(60);
    EXPECT_EQ(Scene(), "WorkPlace");
    EXPECT_EQ(Clock().GetCurrentTime(), "02:00");
    stall->nightSummaryPanel->continueButton->onClick.Invoke();
    Frames(1);
    ExpectLeftForHome();
    EXPECT_TRUE(Orders().orderDataList.empty());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the passage walks";
    // The one sound is the click on the continue button. The end of the evening at 02:00 adds none
    // of its own.
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
}

TEST_F(StallEveningTest, GoingHomeClearsTheOrdersAndKeepsTheDishes) {
    BBQGameUI* stall = OpenStall();
    auto lot = std::make_shared<FoodItemCount>();
    lot->foodType = FoodType::ChickenWings;
    lot->count = 12;
    Store().AddFoodItemCount(lot);
    // One order lies on the grill and another still waits, so the clean-up has to deal with both:
    // the skewers with their current order, and the list of orders.
    LoadOnGrill(PlaceOrder(PicturedFood(), 4));
    PlaceOrder(PicturedFood(), 6);
    stall->goHomeButton->onClick.Invoke();
    stall->closeStallConfirmPanel->confirmButton->onClick.Invoke();
    // The summary reads the order list, so the list may be emptied no earlier than the continue
    // button. Clearing it on the confirmation would leave the summary nothing to count.
    EXPECT_EQ(Orders().orderDataList.size(), 2u) << "the summary counts them first";
    stall->nightSummaryPanel->continueButton->onClick.Invoke();
    EXPECT_TRUE(Orders().orderDataList.empty());
    // Nothing is left to serve next evening to a customer who has gone.
    EXPECT_TRUE(Grill().grillFoods.empty());
    EXPECT_EQ(Grill().currentMakeOrder, nullptr);
    EXPECT_EQ(Orders().currentMakrOrder, nullptr);
    Frames(1);
    ExpectLeftForHome();
    EXPECT_EQ(Store().GetFoodCount(FoodType::ChickenWings), 12);
    // No service still calls on the stall screen that went.
    EXPECT_FALSE(Grill().OnFoodFlipped.HasSubscribers());
    // The services outlive the scene. A handler left behind would be called on a destroyed screen
    // the next time a bottle is shaken or the customers change.
    EXPECT_FALSE(SeasonActionService::Instance->OnShake.HasSubscribers());
    EXPECT_FALSE(ConsumerManager::Instance->OnConsumersChanged.HasSubscribers());
}

TEST_F(StallEveningTest, StallElementsCarryTheNamesTheTutorialPointsAt) {
    OpenStall();
    // Objects are found by name at run time, so renaming one in the scene builder breaks the
    // search without a compile error. This list catches that.
    for (const char* name :
         {"AddCoalButton",     "RightBottomMeat",  "GrillMeat",       "GrillCenter",
          "CuminJar",          "ChiliJar",         "SesameJar",       "BrushOilButton",
          "OnionJar",          "PepperAndSaltJar", "MincedGarlicJar", "SoySauceJar",
          "OrderQueueUI",      "OrderDetailPanel", "PlayerTopUI",     "CoalPanelUI",
          "ReviewBarrageUI",   "TutorialPager",    "CookBookPanel",   "StockPanelUI",
          "SeasonTimePanelUI", "StallInfoUI",      "fireText",        "coalText",
          "moneyText"})
        EXPECT_NE(Find(name), nullptr) << name;
    GameObject* caption = FindNamed(Find("CuminJar"), "caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<engine::Text>()->text, "孜然");
    // A hint names the control it points at as the control is labelled: 【刷油】 on the oil.
    BeginnerTutorial tutorial;
    for (int step = 1; step <= static_cast<int>(TutorialStep::Finish); ++step) {
        tutorial.SetStep(static_cast<TutorialStep>(step));
        const std::string hint = tutorial.GetStepTip();
        const std::string open = "【";
        const auto from = hint.find(open);
        // A hint that names no control in 【】 has no label to compare, so its step is skipped.
        if (from == std::string::npos) continue;
        // Positions are counted in bytes, and each bracket takes three in UTF-8, hence open.size()
        // and not 1. For a hint beginning with 【刷油】 the label starts at byte 3 and the closing
        // bracket is at byte 9, which leaves the six bytes of 刷油.
        const std::string label =
            hint.substr(from + open.size(), hint.find("】") - from - open.size());
        const GameObject* control = Find(tutorial.GetArrowTargetName());
        ASSERT_NE(control, nullptr) << hint;
        EXPECT_TRUE(Shows(control, label)) << hint;
    }
    // The serve button waits for skewers on the grill.
    EXPECT_FALSE(Find("CookedMeat")->activeSelf());
}

// Quick taps on the jars and the grill swing one arm at a time: each takes over from the last.
TEST_F(StallEveningTest, QuickShakesAndFlipsSwingOneArmAtATime) {
    OpenStall();
    LoadOnGrill(PlaceOrder(PicturedFood(), 2));
    StockOf(SeasonType::Cumin) = 5;
    // An arm that has been replaced can still be a child of the area until its destruction takes
    // effect, so those waiting for it are left out, as are the inactive ones.
    auto live = [] {
        int arms = 0;
        GameObject* area = Find("SeasonActionArea");
        for (std::size_t i = 0; i < area->childCount(); ++i)
            arms += area->child(i)->activeSelf() && !area->child(i)->pendingDestroy();
        return arms;
    };
    for (const char* control : {"CuminJar", "CuminJar", "GrillFoodView", "CuminJar"}) {
        // The control is looked up afresh for each tap, because a flip replaces the views on the
        // grill. The sequence covers a shake after a shake, a flip after a shake and a shake after
        // a flip.
        Find(control)->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(1);
        EXPECT_EQ(live(), 1) << control;
    }
    Frames(60);  // the last swing ends
    EXPECT_EQ(live(), 0);
}

// The jars tell what the order in the works wants of each (×1, ×2, 不要, or nothing) and fade
// with "用完" once their stock is gone.
TEST_F(StallEveningTest, JarsShowTheWishesOfTheOrderInTheWorksAndTheirEmptyStock) {
    OpenStall();
    LoadOnGrill(PlaceOrder(PicturedFood(), 2,
                           {{SeasonType::Cumin, RequestLevel::More},
                            {SeasonType::Onion, RequestLevel::None},
                            {SeasonType::Sesame, RequestLevel::Normal}}));
    // The cumin is both wanted and used up. The two badges are independent: its jar has to show ×2
    // and the empty badge at the same time.
    StockOf(SeasonType::Cumin) = 0;
    StockOf(SeasonType::Sesame) = 5;
    Frames(1);
    // jar, wish shown on it ("" for none)
    const std::pair<const char*, const char*> jars[] = {
        {"CuminJar", "×2"}, {"OnionJar", "不要"}, {"SesameJar", "×1"}, {"SoySauceJar", ""}};
    for (const auto& [jar, wish] : jars) {
        GameObject* badge = FindNamed(Find(jar), "wishBadge");
        ASSERT_NE(badge, nullptr) << jar;
        EXPECT_EQ(badge->activeSelf(), *wish != 0) << jar;
        // An empty wish means that the badge is hidden, so its label is not compared; whatever
        // words a hidden badge holds do not matter.
        if (*wish) {
            EXPECT_EQ(badge->GetComponentInChildren<engine::Text>()->text, wish) << jar;
        }
    }
    EXPECT_TRUE(FindNamed(Find("CuminJar"), "emptyBadge")->activeSelf());
    EXPECT_FALSE(FindNamed(Find("SesameJar"), "emptyBadge")->activeSelf());
    EXPECT_LT(FindNamed(Find("CuminJar"), "bottleImage")->GetComponent<engine::Image>()->color.a,
              1.0f);
    // No order at all: no wishes.
    Grill().Clear();
    // The grill and the orders are both cleared, as an order left in either place could still
    // count as the one in the works.
    Orders().Clear();
    Frames(1);
    EXPECT_FALSE(FindNamed(Find("CuminJar"), "wishBadge")->activeSelf());
}

// The wish marks count down as the shakes land on the skewers, and a wish the shakes break
// turns into the framed warning chip with dark words.
TEST_F(StallEveningTest, JarWishMarksCountDownAsTheShakesLand) {
    OpenStall();
    LoadOnGrill(PlaceOrder(PicturedFood(), 2,
                           {{SeasonType::Cumin, RequestLevel::More},
                            {SeasonType::Onion, RequestLevel::None},
                            {SeasonType::Sesame, RequestLevel::Normal}}));
    for (SeasonType type : {SeasonType::Cumin, SeasonType::Onion, SeasonType::Sesame})
        StockOf(type) = 5;
    auto mark = [this](const char* jar) {
        return FindNamed(Find(jar), "wishBadge")->GetComponentInChildren<engine::Text>()->text;
    };
    // The chip carries a picture only in its warning form, so whether a sprite is set tells the
    // two forms apart.
    auto warns = [this](const char* jar) {
        auto* chip = FindNamed(Find(jar), "wishBadge")->GetComponent<engine::Image>();
        return static_cast<bool>(chip->sprite);
    };
    // Shakes go through the jar's button, the way a player makes them. The frame afterwards gives
    // the badges the chance to update before they are read.
    auto shake = [this](const char* jar) {
        Find(jar)->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(1);
    };
    Frames(1);
    EXPECT_EQ(mark("CuminJar"), "×2");
    // The mark shows the shakes still to come: "多" wants two, so it reads ×2, then ×1, then ✓ once
    // both have landed. The sesame wants one and goes from ×1 straight to ✓.
    shake("CuminJar");
    EXPECT_EQ(mark("CuminJar"), "×1");
    shake("CuminJar");
    EXPECT_EQ(mark("CuminJar"), "✓");
    EXPECT_FALSE(warns("CuminJar"));
    shake("SesameJar");
    EXPECT_EQ(mark("SesameJar"), "✓");

    EXPECT_EQ(mark("OnionJar"), "不要");
    EXPECT_FALSE(warns("OnionJar"));
    // A single shake is enough to break a wish for none. The jar then warns at once, while before
    // the shake the same words stand on a chip without the warning frame.
    shake("OnionJar");
    EXPECT_EQ(mark("OnionJar"), "不要!");
    EXPECT_TRUE(warns("OnionJar"));
    shake("CuminJar");  // a third shake spoils "多"
    EXPECT_EQ(mark("CuminJar"), "多了");
    EXPECT_TRUE(warns("CuminJar"));
}

// The stall reads on a 16:9 monitor and on a phone's 20:9 screen: its blocks do not overlap,
// stay on screen, and every control is at least 96 reference units on its short side.
TEST_F(StallEveningTest, LayoutFitsWideAndPhoneScreensWithLargeTargets) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // The size is set before the stall is opened, so the scene is laid out for this screen
        // from its first frame.
        engine::Screen::SetSize(width, height);
        OpenStall();
        LoadOnGrill(PlaceOrder(PicturedFood(), 12));  // the largest order
        Frames(1);
        const float scale =
            FindComponent<engine::Canvas>("WorkPlaceCanvas")->scaleFactor();  // pixels per unit
        // A block that cannot be found gives an empty rectangle, and the width check below then
        // reports it by name instead of the test crashing.
        auto box = [](const std::string& name) {
            GameObject* object = Find(name);
            return object ? object->GetComponent<engine::RectTransform>()->screenRect()
                          : engine::Rect{};
        };
        // The comparisons are strict, so two blocks that share an edge do not count as
        // overlapping.
        auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                   b.y < a.y + a.height;
        };
        const std::vector<std::string> blocks{
            "PlayerTopUI", "stallButtons", "OrderQueueUI", "OrderDetailPanel", "ConsumerArea",
            "Grill",       "SeasonRootUI", "CoalPanelUI",  "CookedMeat",       "RightBottomMeat"};
        const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const engine::Rect a = box(blocks[i]);
            EXPECT_GT(a.width, 0.0f) << blocks[i];
            EXPECT_TRUE(screen.Contains(a.min()) && screen.Contains(a.max())) << blocks[i];
            // Starting from i + 1 compares each pair of blocks once and no block with itself.
            for (std::size_t j = i + 1; j < blocks.size(); ++j)
                EXPECT_FALSE(overlap(a, box(blocks[j]))) << blocks[i] << " / " << blocks[j];
        }
        // Twelve skewers stay on the grill, clear of the bottles.
        const engine::Rect grill = box("Grill");
        for (GameObject* view : FindComponent<GrillAreaUI>("GrillMeat")->foodViews) {
            const engine::Rect r = view->GetComponent<engine::RectTransform>()->screenRect();
            EXPECT_TRUE(grill.Contains(r.min()) && grill.Contains(r.max()));
        }
        // Every control of the stall screen is large enough to hit with a thumb.
        std::function<void(GameObject*)> check = [&](GameObject* o) {
            // Hidden parts are left out together with all that lies below them, so panels that are
            // closed at this moment are not measured here.
            if (!o->activeInHierarchy()) return;
            if (o->GetComponent<engine::Button>()) {
                const engine::Rect r = o->GetComponent<engine::RectTransform>()->screenRect();
                // screenRect is in pixels, so it is divided by the canvas scale to get reference
                // units: at a scale of 2, a button 200 pixels high is 100 units. The half unit
                // allows for rounding in the layout.
                EXPECT_GE(std::min(r.width, r.height) / scale, 96.0f - 0.5f) << o->name();
            }
            for (std::size_t i = 0; i < o->childCount(); ++i)
                check(o->child(i));
        };
        check(Find("WorkPlaceCanvas"));
    }
}

// An early close asks first and holds the evening as the settings do; both ways back, 继续营业
// and what the back button does on top of it, leave it as it was, its speed included.
TEST_F(StallEveningTest, AnEarlyCloseAsksFirstAndGoingOnLeavesTheEveningAsItWas) {
    struct Case {
        const char* way;
        std::function<void(BBQGameUI&)> back;
    };
    const Case cases[] = {
        {"the back key's close", [](BBQGameUI&) { BackKey::TopmostShown()->close(); }},
        {"继续营业",
         [](BBQGameUI& s) { s.closeStallConfirmPanel->cancelButton->onClick.Invoke(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        BBQGameUI* stall = OpenStall();
        // The evening runs at another speed than the usual one, so that a return which resets the
        // speed instead of keeping it would be noticed at the end.
        stall->ToggleSpeed();
        auto lot = std::make_shared<FoodItemCount>();
        lot->foodType = PicturedFood()->foodType;
        lot->count = 12;
        // The lot expires on the very day of the evening. The question therefore has to list the
        // twelve wings twice, once as left over and once as lost if they are not sold tonight.
        lot->expirationYear = Clock().GetYear();
        lot->expirationMonth = Clock().GetMonth();
        lot->expirationDay = Clock().GetDay();
        // The list is replaced, not added to, so that these wings are the whole leftover text.
        Store().GetAllFoodItemCounts() = {lot};
        PlaceOrder(PicturedFood(), 4);
        Clock().SetTime(20, 0, 0);
        const bool customersHeld = ConsumerManager::Instance->isPause;
        // The whole record is kept as text. Comparing it afterwards catches a change to any saved
        // value, without naming the fields one by one.
        const std::string before = engine::ToJson(Record());
        const std::size_t orders = Orders().orderDataList.size();

        stall->goHomeButton->onClick.Invoke();
        const CloseStallConfirmPanel& question = *stall->closeStallConfirmPanel;
        ASSERT_TRUE(question.gameObject()->activeSelf());
        ASSERT_NE(BackKey::TopmostShown(), nullptr);
        EXPECT_EQ(BackKey::TopmostShown()->gameObject(), question.gameObject());
        EXPECT_EQ(question.questionText->text, "现在收摊回家？");
        const std::string wings = PicturedFood()->foodName + " 12 串";
        EXPECT_EQ(question.leftoverText->text, wings + "\n今晚不卖就会过期：" + wings);
        EXPECT_TRUE(ConsumerManager::Instance->isPause);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        // Two seconds of frames pass under the open question. If the hold failed, the clock would
        // have moved on from 20:00.
        Frames(120);
        EXPECT_EQ(Clock().GetCurrentTime(), "20:00");
        EXPECT_TRUE(Clock().data->isTimeStopped);

        c.back(*stall);
        Frames(1);
        EXPECT_FALSE(question.gameObject()->activeSelf());
        EXPECT_FALSE(stall->nightSummaryPanel->gameObject()->activeSelf());
        EXPECT_EQ(Scene(), "WorkPlace");
        EXPECT_EQ(Orders().orderDataList.size(), orders);
        EXPECT_EQ(engine::ToJson(Record()), before);
        EXPECT_EQ(ConsumerManager::Instance->isPause, customersHeld);
        // The faster evening is made by running more steps per frame and not by a larger time
        // scale. The scale therefore returns to 1 while stepsPerFrame must match the speed chosen
        // before.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(Clock().data->isTimeStopped);
        EXPECT_EQ(engine::Time::stepsPerFrame(), stall->speed());
    }
}

// The summary counts the evening's orders by how they ended and takes the income from the day's
// accounts, which the serves paid into.
TEST_F(StallEveningTest, TheNightSummaryCountsTheOrdersAndTakesTheAccountsIncome) {
    BBQGameUI* stall = OpenStall();
    // The accounts get the same 300 that the paid orders below add up to, 120 + 100 + 80, as if
    // the serves had entered it.
    SettlementManager::Instance->AddSale(300);
    Record().goodReviewNum += 3;
    Record().badReviewNum += 1;
    // Puts an order straight into its finished state without going through the grill. An empty
    // outcome stands for an order that was closed without being served.
    const auto ended = [&](std::optional<ServeOutcome> outcome, int paid) {
        OrderDataPtr order = PlaceOrder(PicturedFood(), 2);
        order->isHandle = true;
        order->serveOutcome = outcome;
        order->paid = paid;
    };
    ended(ServeOutcome::Perfect, 120);
    ended(ServeOutcome::Success, 100);
    ended(ServeOutcome::WrongSeasoning, 80);  // paid anyway, by chance
    ended(ServeOutcome::DonenessFault, 0);
    ended(std::nullopt, 0);         // short of stock: not served, not paid
    PlaceOrder(PicturedFood(), 2);  // still open: not counted
    Store().GetAllFoodItemCounts().clear();

    stall->goHomeButton->onClick.Invoke();
    stall->closeStallConfirmPanel->confirmButton->onClick.Invoke();
    const NightSummaryPanel& summary = *stall->nightSummaryPanel;
    ASSERT_TRUE(summary.gameObject()->activeSelf());
    EXPECT_FALSE(stall->closeStallConfirmPanel->gameObject()->activeSelf());
    // Four orders carry an outcome and count as served, the faulty ones included. The one short of
    // stock has none, and the one still open is not handled.
    EXPECT_EQ(summary.servedText->text, "4 单");
    EXPECT_EQ(summary.perfectText->text, "1 单");
    EXPECT_EQ(summary.incomeText->text, "¥ 300");
    // Two closed orders brought no money: the one with the doneness fault and the one short of
    // stock. The wrongly seasoned order was paid 80 and so does not belong here.
    EXPECT_EQ(summary.noPayText->text, "2 单");
    // The rate is asked from the store instead of being written out, so the expected text takes in
    // whatever reviews the record already held.
    EXPECT_EQ(summary.reviewText->text,
              fmt::format("好评 3 · 差评 1 · 好评率 {}%", Store().GetGoodReviewRate()));
    EXPECT_EQ(summary.leftoverText->text, "没有剩下的菜");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Scene(), "WorkPlace");
}
