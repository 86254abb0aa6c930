/*
 * Builds the coal panel, the seasoning arm and the row of bottles by hand, and runs them against
 * the live coal, store, seasoning and grill services. References are wired while a BuildScope is
 * open, and the widgets are used only after it closes. Button clicks and change notices then drive
 * them, and the tests read back labels, pictures, playing sounds, toasts and operation logs. The
 * arm tests step frames and watch its position until its object has left the world.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/data/AssetRegistry.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/Fire/CoalPanelUI.h"
#include "game/BBQ/Season/SeasonActionUI.h"
#include "game/BBQ/Season/SeasonBottleUI.h"
#include "game/BBQ/Season/SeasonRootUI.h"
#include "tests/game/BBQ/GrillTestFixture.h"

using namespace game;

namespace {

// 1/64 is exact in binary, so adding up frame times brings in no rounding error.
constexpr double kFrame = 1.0 / 64.0;

// Arms built without a parent are roots, so a name search finds them without touching a pointer
// that may already dangle. A root waiting to be destroyed counts as gone.
bool RootNamed(const std::string& name) {
    bool found = false;
    engine::Engine::ForEachRoot([&](engine::GameObject* root) {
        found = found || (root->name() == name && !root->pendingDestroy());
    });
    return found;
}

template <class T>
T* UI(const char* name, engine::GameObject* parent) {
    return engine::CreateUIObject(name, parent)->AddComponent<T>();
}

}  // namespace

// A complete panel with its labels, button, fire bar and three crackle sources, built anew for
// each test. topBarRefreshes counts how often the panel asks the top bar to update.
class CoalPanelTest : public GrillTest {
  protected:
    CoalPanelUI* panel = nullptr;
    int topBarRefreshes = 0;

    void SetUp() override {
        GrillTest::SetUp();
        engine::AudioSettings::Open(true);  // no sound device in tests
        engine::BuildScope scope;
        engine::GameObject* root = engine::CreateUIObject("CoalPanelUI", nullptr);
        panel = root->AddComponent<CoalPanelUI>();
        panel->fireText = UI<engine::Text>("fireText", root);
        panel->coalText = UI<engine::Text>("coalText", root);
        panel->addCoalButton = UI<engine::Button>("AddCoalButton", root);
        panel->coalFillImage = UI<engine::Image>("coalFillImage", root);
        panel->fireBar = engine::CreateUIRect("fireBar", root);
        // With this width the icon's x is (pieces / 20 - 0.5) * 400, so 6 pieces give (0.3 - 0.5)
        // * 400 = -80 and 10 pieces give the middle, 0.
        panel->fireBar->sizeDelta = {400.0f, 20.0f};
        panel->fireIcon = engine::CreateUIRect("fireIcon", panel->fireBar->gameObject());
        // A height other than zero shows that the panel moves the icon sideways only and keeps its
        // y.
        panel->fireIcon->anchoredPosition = {0.0f, 7.0f};
        auto crackle = engine::AudioClip::Create("crackle", std::vector<std::int16_t>(960, 0));
        // The clip is silent, but looping keeps isPlaying() true until the panel stops a source; a
        // clip played once could end by itself and blur the check.
        for (engine::AudioSource** source : {&panel->coal_1, &panel->coal_2, &panel->coal_3}) {
            *source = root->AddComponent<engine::AudioSource>();
            (*source)->SetClip(crackle);
            (*source)->SetLoop(true);
        }
        panel->playerTopUI = [this] { ++topBarRefreshes; };
    }
    // Fills the store's stock, which is separate from the pieces in the grill (currentCoalCount).
    // The add button moves a piece from the first to the second.
    static void GiveCoal(int count) {
        GoodsItem coal;
        coal.goodsId = GoodsId::Coal;
        coal.isFoodItem = false;
        Store().AddGoodsCount(coal, count);
    }
};

TEST_F(CoalPanelTest, ThePanelShowsTheFireAndFollowsTheCoal) {
    // pieces -> label, playing crackle (low, medium, high), icon x on a 400 wide bar
    struct Case {
        int pieces;
        const char* label;
        bool low, medium, high;
        float iconX;
    };
    // The cases share one panel, so their order matters: whatever crackle is playing carries over.
    // 20 then 13 tests the fire going down, and 0 comes right after a medium fire, which is why
    // the medium crackle is still on there.
    const Case cases[] = {
        {1, "小火", true, false, false, -180.0f}, {6, "中火", false, true, false, -80.0f},
        {10, "中火", false, true, false, 0.0f},   {14, "大火", false, false, true, 80.0f},
        {20, "大火", false, false, true, 200.0f}, {13, "中火", false, true, false, 60.0f},
        {0, "无火", false, true, false, -200.0f},  // only the low crackle is stopped
    };
    for (const Case& c : cases) {
        Coal().coalData.currentCoalCount = c.pieces;
        // The count was written straight into the data, which tells nobody; the panel redraws only
        // on this notice.
        Coal().OnCoalChanged.Raise();
        SCOPED_TRACE(c.pieces);
        EXPECT_EQ(panel->fireText->text, c.label);
        EXPECT_EQ(panel->coalText->text, std::to_string(c.pieces) + "/20");
        EXPECT_FLOAT_EQ(panel->coalFillImage->fillAmount, c.pieces / 20.0f);
        EXPECT_FLOAT_EQ(panel->fireIcon->anchoredPosition.x, c.iconX);
        EXPECT_FLOAT_EQ(panel->fireIcon->anchoredPosition.y, 7.0f);
        EXPECT_EQ(panel->coal_1->isPlaying(), c.low);
        EXPECT_EQ(panel->coal_2->isPlaying(), c.medium);
        EXPECT_EQ(panel->coal_3->isPlaying(), c.high);
    }
}

TEST_F(CoalPanelTest, APanelShownAgainStillFollowsTheCoal) {
    panel->gameObject()->SetActive(false);
    Coal().coalData.currentCoalCount = 6;
    Coal().OnCoalChanged.Raise();
    EXPECT_EQ(panel->fireText->text, "无火");  // hidden: not following
    panel->gameObject()->SetActive(true);
    // Showing the panel redraws it at once from the current count, without waiting for another
    // notice.
    EXPECT_EQ(panel->fireText->text, "中火");
    Coal().coalData.currentCoalCount = 14;
    Coal().OnCoalChanged.Raise();
    EXPECT_EQ(panel->fireText->text, "大火");
    // Hiding must drop the subscription and showing must take it again. A count of 2 would mean
    // that they pile up and each change is handled twice.
    EXPECT_EQ(Coal().OnCoalChanged.SubscriberCount(), 1u);
}

TEST_F(CoalPanelTest, AddingCoalIsRefusedWhenTiredAndLoggedOtherwise) {
    GiveCoal(5);
    SetStamina(0);
    panel->addCoalButton->onClick.Invoke();
    EXPECT_EQ(Feedback::TakeToasts(), std::vector<std::string>{"太累了,明天再来吧"});
    EXPECT_EQ(Feedback::TakeSounds(), (std::vector<std::string>{"no_studio", "reject_click"}));
    // The refusal comes before the log entry, so a tired click leaves no trace in it.
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::AddCoal), 0);
    EXPECT_EQ(Coal().coalData.currentCoalCount, 0);

    SetStamina(3);
    panel->addCoalButton->onClick.Invoke();
    EXPECT_EQ(Feedback::TakeToasts(), std::vector<std::string>{"体力快用完了"});
    // One click puts in one piece and costs one stamina, 3 to 2; the low stamina toast is a
    // warning and does not block it.
    EXPECT_EQ(Coal().coalData.currentCoalCount, 1);
    EXPECT_EQ(Record().currentPower, 2);
    EXPECT_EQ(panel->coalText->text, "1/20");
    EXPECT_EQ(topBarRefreshes, 1);

    Store().ClearGoodsCountData(GoodsId::Coal);  // no stock: logged, nothing added, no message
    // Drops whatever the successful click left behind, so the silence checked below belongs to the
    // click without stock.
    Feedback::TakeSounds();
    panel->addCoalButton->onClick.Invoke();
    // The log counts accepted attempts, not pieces added: the click without stock makes it 2 while
    // the grill still holds 1.
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::AddCoal), 2);
    EXPECT_EQ(Coal().coalData.currentCoalCount, 1);
    EXPECT_TRUE(Feedback::TakeSounds().empty());

    panel->gameObject()->SetActive(false);  // a hidden panel's button does nothing
    panel->addCoalButton->onClick.Invoke();
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::AddCoal), 2);
}

class SeasonScreensTest : public GrillTest {
  protected:
    // An arm animation as its template builds it.
    SeasonActionUI* MakeArm(engine::GameObject* parent) {
        engine::BuildScope scope;
        engine::GameObject* object = engine::CreateUIObject("SeasonActionUI", parent);
        auto* arm = object->AddComponent<SeasonActionUI>();
        arm->armImage = UI<engine::Image>("armImage", object);
        arm->spoonImage = UI<engine::Image>("spoonImage", object);
        arm->effectRoot = engine::CreateUIObject("effectRoot", object);
        arm->startPos = {-600.0f, 0.0f};
        arm->targetPos = {0.0f, 100.0f};
        arm->flipOverArm = engine::AssetRegistry::Instance().Picture("season/flip_arm");
        return arm;
    }
};

TEST_F(SeasonScreensTest, TheArmSwingsInPausesAndSwingsOutThenGoes) {
    const SeasonItemPtr cumin = Seasons().GetSeasonItem(SeasonType::Cumin);
    cumin->fallEffectPrefab = engine::AssetRegistry::Instance().Picture("season/cumin_fall");
    SeasonActionUI* arm = MakeArm(nullptr);
    // MakeArm never sets armRect, so the arm must have taken it from armImage by now. It is
    // asserted because the loop below reads through it.
    ASSERT_EQ(arm->armRect, arm->armImage->rectTransform());
    Frames(1, kFrame);
    const double start = engine::Time::time();
    arm->Play(cumin);
    EXPECT_EQ(arm->armImage->sprite, cumin->operationArm);
    EXPECT_EQ(arm->spoonImage->sprite, cumin->spoonSprite);

    // When each stage was first seen, in seconds after Play.
    double arrived = -1, fell = -1, left = -1, back = -1, gone = -1;
    float halfwayIn = 0.0f;
    // The limit of 64 frames is one second. An arm that gets stuck ends the loop with its later
    // stages still at -1, which fails the checks instead of hanging.
    for (int frame = 1; frame <= 64 && gone < 0; ++frame) {
        Frames(1, kFrame);
        const double at = engine::Time::time() - start;
        // This has to come before any use of `arm`, which must not be read once its object is
        // gone.
        if (!RootNamed("SeasonActionUI")) {
            gone = at;
            break;
        }
        const engine::Vector2 position = arm->armRect->anchoredPosition;
        // 5/64 s is about 0.078 s, or 0.52 of the 0.15 s swing, so x should be near -600 + 312.5 =
        // -287.5.
        if (frame == 4) halfwayIn = position.x;
        if (arrived < 0 && position == arm->targetPos) arrived = at;
        if (fell < 0 && arm->effectRoot->childCount() == 1) fell = at;
        // Each later stage waits for the one before it. Without that, the arm resting at startPos
        // in the first frames could be taken for its return.
        if (arrived >= 0 && left < 0 && !(position == arm->targetPos)) left = at;
        if (left >= 0 && back < 0 && position == arm->startPos) back = at;
    }
    // The move counts the frame it starts in: after 5 frames of 1/64 s, 5/64 of 0.15 s.
    EXPECT_NEAR(halfwayIn, -600.0f + 600.0f * (5 / 64.0f) / 0.15f, 0.01f);
    EXPECT_NEAR(arrived, 0.15, kFrame);
    EXPECT_NEAR(fell, 0.15, 2 * kFrame);  // once there, not before
    // Swing in, pause and swing out last 0.15 s each. A stage can only end on a frame, so the lag
    // adds up and the tolerance widens from one frame to four.
    EXPECT_NEAR(left, 0.30, 3 * kFrame);
    EXPECT_NEAR(back, 0.45, 3 * kFrame);
    EXPECT_NEAR(gone, 0.45, 4 * kFrame);
}

TEST_F(SeasonScreensTest, TheFlipArmShowsItsOwnPictureAndDropsNothing) {
    SeasonActionUI* arm = MakeArm(nullptr);
    arm->Play();
    EXPECT_EQ(arm->armImage->sprite, arm->flipOverArm);
    // The flip clears the reference itself, not just the picture, so the spoon must not be read
    // after Play().
    EXPECT_EQ(arm->spoonImage, nullptr);
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "执行"));
    // 40 frames are 0.625 s, enough for the full 0.45 s of movement and the removal.
    Frames(40, kFrame);
    EXPECT_FALSE(RootNamed("SeasonActionUI"));

    MakeArm(nullptr)->Play(nullptr);  // no seasoning: it just goes
    Frames(1, kFrame);
    EXPECT_FALSE(RootNamed("SeasonActionUI"));
}

TEST_F(SeasonScreensTest, BottlesFollowTheCatalogueAndAClickShakesTheirSeasoning) {
    UseRecordingArms();
    // The callbacks below hold references to these locals and run after the inner block has ended,
    // so both must be declared outside it.
    std::vector<SeasonBottleUI*> bottles;
    int topBarRefreshes = 0;
    {
        engine::BuildScope scope;
        auto* row = UI<SeasonRootUI>("SeasonRootUI", nullptr);
        row->seasonRoot = row->gameObject();
        row->playerTopUI = [&] { ++topBarRefreshes; };
        row->seasonBottlePrefab = [&](engine::GameObject* parent) {
            engine::GameObject* object = engine::CreateUIObject("SeasonBottleUI", parent);
            object->AddComponent<engine::Button>();
            auto* bottle = object->AddComponent<SeasonBottleUI>();
            bottle->bottleImage = object->AddComponent<engine::Image>();
            // Bottles are collected in the order the row asks for them, which lets the checks
            // below match them to the catalogue by index.
            bottles.push_back(bottle);
            return object;
        };
    }
    const auto& seasons = Seasons().GetAllSeasonItems();
    ASSERT_EQ(bottles.size(), seasons.size());
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        EXPECT_EQ(bottles[i]->seasonType, seasons[i]->seasonType);
        EXPECT_EQ(bottles[i]->bottleImage->sprite, seasons[i]->bottleSprite);
    }

    LoadOnGrill(PlaceOrder(Food(35, 70, 85, 100), 2));
    // StockOf returns a reference into the store, so this sets the real stock. With one use left,
    // the first click succeeds and the second is refused.
    StockOf(seasons[0]->seasonType) = 1;
    engine::Button* button = bottles[0]->gameObject()->GetComponent<engine::Button>();
    button->onClick.Invoke();
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"click_success"});
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::UseSeason), 1);
    EXPECT_EQ(topBarRefreshes, 1);
    // Looking at the second skewer shows that a click seasons more than the first one.
    EXPECT_EQ(Grill().GetGrillFoods()[1]->seasonDatas.size(), 1u);
    // Nothing left: the jar refuses and says why; no arm, no log, no seasoning.
    button->onClick.Invoke();
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"reject_click"});
    EXPECT_EQ(Feedback::TakeToasts(), std::vector<std::string>{seasons[0]->seasonName + "用完了"});
    EXPECT_EQ(Store().GetOperationLogNum(OperationType::UseSeason), 1);
    EXPECT_EQ(Grill().GetGrillFoods()[1]->seasonDatas[0].count, 1);
    EXPECT_EQ(RecordingArm::plays.size(), 1u);
    EXPECT_EQ(Record().currentPower, 40);

    Feedback::TakeSounds();
    // A bottle without a seasoning has to refuse the click with a sound instead of reading through
    // null.
    bottles[1]->seasonItem = nullptr;
    bottles[1]->OnClick();
    EXPECT_EQ(Feedback::TakeSounds(), std::vector<std::string>{"reject_click"});
}
