// Every text of the stall a player must read, on a 16:9 monitor, a small 16:9 laptop and a
// phone's 20:9 screen, drawn as the game draws it: at least 32 reference units tall and at
// least 4.5:1 against what lies behind it, in every look of the evening (the rules pager, a busy
// counter with a loaded grill, toasts, reviews, a serve's answer and each panel). And every
// order a customer can ask for lies on the grill.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/BBQ/BBQGameUI.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/BBQ/Cusumer/Remark/ReviewBarrageUI.h"
#include "game/BBQ/Grill/GrillAreaUI.h"
#include "game/BBQ/Grill/GrillFoodView.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/BBQ/Strategy/TutorialPager.h"
#include "game/Common/Feedback.h"
#include "game/Common/RedeemCode/ToastManager.h"
#include "game/Food/asset/FoodManager.h"
#include "game/Root/Bootstrap.h"
#include "scenes/stall/WorkPlaceScene.h"
#include "tests/engine/render/LegibilityChecks.h"
#include "tests/game/BBQ/FindInWorld.h"
#include "tests/game/Common/GameTestFixture.h"

namespace {

using engine::GameObject;
using find_in_world::Find;
using legibility::Inside;

void Click(const std::string& name) {
    GameObject* object = Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::Button>()->onClick.Invoke();
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The panel's frame is whole on screen.
void ExpectOnScreen(const std::string& path) {
    legibility::ExpectOnScreen(engine::Driver::Find(path), path);
}

class StallLegibilityTest : public GameTest,
                            public ::testing::WithParamInterface<legibility::ScreenSize> {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Random::InitState(10);
        const auto record = engine::ReadWholeFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json");
        ASSERT_TRUE(record);
        StoreRecordText(*record);
        legibility::OpenScreen(GetParam().width, GetParam().height, platform);
        ASSERT_TRUE(platform);
        engine::SceneManager::Register("WorkPlace", scenes::BuildWorkPlaceScene);
        engine::SceneManager::SetBootstrap(game::EnsureServices);
    }
    void TearDown() override {
        GameTest::TearDown();
        platform.reset();
    }

    // The stall of the evening in `businessDay`, with its first customers at the counter.
    void OpenStall(int businessDay) {
        game::EnsureServices();
        Record().businessDay = businessDay;
        engine::Engine::LoadFirstScene("WorkPlace");
        Frames(30);
    }

    // Holds every line of text on screen now to the least size and contrast. The stall greys
    // no button, so a button's label is never let off.
    void ExpectLegible(const std::string& look) {
        SCOPED_TRACE(look);
        TextBackdropProbe probe(platform->renderer(), platform->sdlRenderer());
        legibility::ExpectReadable(probe.Capture(), legibility::MayFade::InGreyedGroups);
        engine::Engine::ForEachRoot(
            [](GameObject* root) { legibility::ExpectPressable(root, "GrillFoodView"); });
    }

    std::unique_ptr<engine::Platform> platform;
};

TEST_P(StallLegibilityTest, TheRulesPagerPageByPage) {
    OpenStall(0);
    auto* pager = Find("TutorialPager")->GetComponent<game::TutorialPager>();
    for (std::size_t page = 0; page < pager->pages.size(); ++page) {
        pager->ShowPage(static_cast<int>(page));
        Frames(1);
        ExpectLegible("page " + std::to_string(page + 1));
    }
}

TEST_P(StallLegibilityTest, ABusyCounterWithItsMessages) {
    OpenStall(1);
    ASSERT_FALSE(game::ConsumerManager::Instance->currentConsumers.empty());
    Click("AddCoalButton");
    Click("RightBottomMeat");
    Click("CuminJar");
    Frames(200);  // the skewers take colour and their badges show their standing
    ExpectLegible("a loaded grill");

    for (const int grade : {0, 1}) {
        Frames(240);  // the toast before has gone
        const std::string message = grade == 0 ? "复制成功" : "太累了,明天再来吧";
        game::Feedback::Toast(message, grade);
        Frames(2);
        ASSERT_EQ(game::ToastManager::Instance->CurrentText(), message);
        ExpectLegible(message);
    }
    Frames(240);

    // A review drifts in the middle column from its first frame to its last, over none of the
    // columns beside it.
    auto* review = Find("ReviewBarrageUI")->GetComponent<game::ReviewBarrageUI>();
    const engine::Rect centre =
        Find("stallCentre")->GetComponent<engine::RectTransform>()->screenRect();
    const auto band = [] {
        return Find("reviewBand")->GetComponent<engine::RectTransform>()->screenRect();
    };
    for (const bool good : {true, false}) {
        review->Play(
            good ? "XX烤得恰到好处，外焦里嫩，必须好评。" : "鸡翅两面全烤黑了，一股焦苦味。", good);
        Frames(1);
        EXPECT_TRUE(Inside(band(), centre)) << "a review coming in over the counter";
        Frames(180);  // half way across
        ExpectLegible(good ? "a good review" : "a bad review");
        Frames(170);
        EXPECT_TRUE(Inside(band(), centre)) << "a review leaving over the orders";
    }

    Frames(400);
    Click("CookedMeat");
    Frames(20);  // the answer rising, the customer reacting
    ASSERT_TRUE(Find("serveChip"));
    // The serve's review is only coming in from the edge; it was read above.
    Find("reviewBand")->SetActive(false);
    ExpectLegible("a serve's answer");
}

TEST_P(StallLegibilityTest, EveryPanel) {
    OpenStall(1);
    struct Look {
        const char* name;
        std::function<void()> open;
    };
    const Look looks[] = {
        {"SettingPanelUI", [] { Click("settingButton"); }},
        {"RedeemCodePanel", [] { Click("giftButton"); }},
        {"SupportPanel", [] { Click("serviceButton"); }},
    };
    for (const Look& look : looks) {
        look.open();
        Frames(2);
        ExpectLegible(look.name);
        ExpectOnScreen(look.name + std::string("/card"));
    }
    Find("SettingPanelUI")->SetActive(false);
    // Button, the frames it shows.
    const std::pair<const char*, std::vector<const char*>> panels[] = {
        {"cookButton", {"CookBookPanel/card"}},
        {"stockButton", {"StockPanelUI", "SeasonTimePanelUI", "stockCloseButton"}},
        {"coalStockButton", {"StallInfoUI/card"}},
        {"staminaButton", {"staminaHelpPanel/card"}},
    };
    for (const auto& [button, frames] : panels) {
        Click(button);
        Frames(2);
        ExpectLegible(button);
        for (const char* frame : frames)
            ExpectOnScreen(frame);
        for (const char* panel :
             {"CookBookPanel", "StockOverlay", "StallInfoUI", "staminaHelpPanel"})
            if (GameObject* open = Find(panel)) open->SetActive(false);
    }
    // Going home early: the question, then the night's summary.
    Click("goHomeButton");
    Frames(2);
    ExpectLegible("closing early");
    ExpectOnScreen("closeStallConfirmPanel/card");
    engine::Driver::Find("closeStallConfirmPanel/confirmButton")
        ->GetComponent<engine::Button>()
        ->onClick.Invoke();
    Frames(2);
    ExpectLegible("the night's summary");
    ExpectOnScreen("nightSummaryPanel/card");
}

// Every food of the catalogue in every count an order can ask for (king crab: one) lies on the
// grill's top: no skewer on its front or legs or over the columns beside it, none over another.
TEST_P(StallLegibilityTest, EveryOrderLiesOnTheGrill) {
    OpenStall(1);
    const auto present = game::ConsumerManager::Instance->GetCurrentConsumers();
    ASSERT_FALSE(present.empty());
    const game::CustomerArrivalTuning& tuning = game::ConsumerManager::Instance->tuning.arrival;
    const engine::Rect top = Find("GrillMeat")->GetComponent<engine::RectTransform>()->screenRect();
    const engine::Rect grill = Find("Grill")->GetComponent<engine::RectTransform>()->screenRect();
    auto* area = Find("GrillMeat")->GetComponent<game::GrillAreaUI>();
    const auto& foods = game::FoodManager::Instance->GetAllFoodItems();
    ASSERT_EQ(foods.size(), 6u);
    for (const game::FoodItemPtr& food : foods) {
        const bool crab = food->foodType == game::FoodType::KingCrab;
        for (int count = crab ? 1 : tuning.minSkewerCount;
             count <= (crab ? 1 : tuning.maxSkewerCount); ++count) {
            SCOPED_TRACE(food->foodName + " x" + std::to_string(count));
            auto order = std::make_shared<game::OrderData>(*present.front()->order);
            order->foodItem = food;
            order->foodCount = count;
            game::GrillManager::Instance->setCurrentMakeOrder(order);
            game::GrillManager::Instance->LoadCurrentOrderToGrill();
            Frames(1);
            engine::LayoutGroup::RebuildBelow(Find("WorkPlaceCanvas"));  // as a drawing does
            ASSERT_EQ(area->foodViews.size(), static_cast<std::size_t>(count));
            std::vector<engine::Rect> pictures;
            for (GameObject* view : area->foodViews) {
                const engine::Rect picture = view->GetComponent<game::GrillFoodView>()
                                                 ->foodImage->rectTransform()
                                                 ->screenRect();
                EXPECT_TRUE(Inside(picture, top)) << "a skewer off the grill's top";
                EXPECT_TRUE(
                    Inside(view->GetComponent<engine::RectTransform>()->screenRect(), grill))
                    << "a skewer's badges off the grill";
                for (const engine::Rect& other : pictures)
                    EXPECT_FALSE(Overlap(picture, other)) << "two skewers over each other";
                pictures.push_back(picture);
            }
        }
    }
    game::GrillManager::Instance->Clear();
}

INSTANTIATE_TEST_SUITE_P(Screens, StallLegibilityTest, legibility::kScreenSizes,
                         legibility::SizeName);

}  // namespace
