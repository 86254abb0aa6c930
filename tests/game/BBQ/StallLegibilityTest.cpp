// Every text of the stall a player must read, on a 16:9 monitor, a small 16:9 laptop and a
// phone's 20:9 screen, drawn as the game draws it: at least 24 reference units tall and at
// least 4.5:1 against what lies behind it, in every look of the evening (the rules pager, a busy
// counter with a loaded grill, toasts, reviews, a serve's answer and each panel). And every
// order a customer can ask for lies on the grill.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Platform.h"
#include "engine/render/FontLocator.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
#include "scenes/stall/WorkPlaceScene.h"
#include "tests/engine/render/TextBackdropProbe.h"
#include "tests/game/BBQ/FindInWorld.h"
#include "tests/game/Common/GameTestFixture.h"

namespace {

using engine::GameObject;

struct ScreenSize {
    int width, height;
};

std::string PathOf(const GameObject* o) {
    std::string path = o ? o->name() : "?";
    for (const GameObject* p = o ? o->parent() : nullptr; p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

using find_in_world::Find;

void Click(const std::string& name) {
    GameObject* object = Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::Button>()->onClick.Invoke();
}

// A line of one or two characters that ends a paragraph broken over several lines.
bool Widowed(const TextBackdropProbe::Line& line) {
    const auto* label = line.owner->GetComponent<engine::Text>();
    if (!label || engine::utf8::Decode(line.text).size() > 2) return false;
    const std::vector<std::string>& lines = label->lastLines();
    const std::string paragraphs = "\n" + label->text + "\n";
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i] == line.text && paragraphs.find(lines[i] + "\n") != std::string::npos &&
            paragraphs.find("\n" + lines[i] + "\n") == std::string::npos)
            return true;
    return false;
}

std::string Hex(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b),
                  byte(c.a));
    return text;
}

class StallLegibilityTest : public GameTest, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Random::InitState(10);
        const auto record = engine::ReadWholeFile(NG_SOURCE_DIR "/tests/e2e/StallEvening.json");
        ASSERT_TRUE(record);
        StoreRecordText(*record);
        engine::PlatformOptions options;
        options.headless = true;
        options.width = GetParam().width;
        options.height = GetParam().height;
        std::string error;
        platform = engine::Platform::Create(options, error);
        ASSERT_TRUE(platform) << error;
        platform->Install();
        auto font = engine::FindChineseFont();
        ASSERT_TRUE(font) << "install fonts-noto-cjk";
        engine::Font::SetDefault(*font);
        engine::SceneManager::Register("WorkPlace", scenes::BuildWorkPlaceScene);
        engine::SceneManager::SetBootstrap(game::EnsureServices);
    }
    void TearDown() override {
        engine::SceneManager::SetBootstrap({});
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

    // Holds every line of text on screen now to the least size and contrast.
    void ExpectLegible(const std::string& look) {
        SCOPED_TRACE(look);
        const float scale = Find("WorkPlaceCanvas")->GetComponent<engine::Canvas>()->scaleFactor();
        TextBackdropProbe probe(platform->renderer(), platform->sdlRenderer());
        const auto lines = probe.Capture();
        EXPECT_FALSE(lines.empty());
        for (const TextBackdropProbe::Line& line : lines) {
            // Covered lines are not being read; a greyed control may fade (it does nothing).
            if (line.covered || !engine::CanvasGroup::AllowsInteraction(line.owner)) continue;
            EXPECT_GE(line.pixelSize + 0.5f, 24.0f * scale)
                << "\"" << line.text << "\" of " << PathOf(line.owner);
            EXPECT_TRUE(
                Inside(line.box, line.owner->GetComponent<engine::RectTransform>()->screenRect()))
                << "\"" << line.text << "\" runs out of " << PathOf(line.owner);
            EXPECT_TRUE(Inside(line.box, Screen())) << "\"" << line.text << "\" is cut off";
            EXPECT_FALSE(Widowed(line))
                << "\"" << line.text << "\" alone at the end of " << PathOf(line.owner);
            EXPECT_GE(line.Contrast(), 4.5)
                << "\"" << line.text << "\" of " << PathOf(line.owner) << " in " << Hex(line.color)
                << " on " << Hex(line.backdrop);
        }
    }

    static engine::Rect Screen() {
        return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    }
    // Within `outer`, give or take two pixels of rounding.
    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return outer.x - 2 <= inner.x && outer.y - 2 <= inner.y &&
               inner.x + inner.width <= outer.x + outer.width + 2 &&
               inner.y + inner.height <= outer.y + outer.height + 2;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    }
    // The panel's frame is whole on screen.
    static void ExpectOnScreen(const std::string& path) {
        GameObject* frame = engine::Driver::Find(path);
        const std::string& name = path;
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_TRUE(Inside(frame->GetComponent<engine::RectTransform>()->screenRect(), Screen()))
            << name << " is cut off";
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
    Frames(200);  // the skewers take colour and their badges show scores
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

    auto* review = Find("ReviewBarrageUI")->GetComponent<game::ReviewBarrageUI>();
    for (const bool good : {true, false}) {
        review->Play(
            good ? "XX烤得恰到好处，外焦里嫩，必须好评。" : "鸡翅两面全烤黑了，一股焦苦味。", good);
        Frames(180);  // half way across
        ExpectLegible(good ? "a good review" : "a bad review");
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
    };
    for (const auto& [button, frames] : panels) {
        Click(button);
        Frames(2);
        ExpectLegible(button);
        for (const char* frame : frames)
            ExpectOnScreen(frame);
        for (const char* panel : {"CookBookPanel", "StockOverlay", "StallInfoUI"})
            if (GameObject* open = Find(panel)) open->SetActive(false);
    }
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

INSTANTIATE_TEST_SUITE_P(Screens, StallLegibilityTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{2400, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
