#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/Feedback.h"
#include "game/Common/RedeemCode/ToastManager.h"
#include "scenes/shared/ViewParts.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using game::ToastManager;

namespace {

class ToastTest : public UiTest {
  protected:
    // The scenes are empty and serve only as places to load. The first is opened before the
    // manager is created, so the manager starts inside a running scene.
    void SetUp() override {
        UiTest::SetUp();
        SceneManager::Register("ToastA", [] {});
        SceneManager::Register("ToastB", [] {});
        Engine::LoadFirstScene("ToastA");
        toasts = GameObject::Create("ToastManager")->AddComponent<ToastManager>();
    }
    // Null when no toast is up, so Alpha below may be called only while one is showing.
    GameObject* Toast() const {
        return toasts->toastContainer->childCount() ? toasts->toastContainer->child(0) : nullptr;
    }
    float Alpha() const { return Toast()->GetComponent<CanvasGroup>()->alpha; }
    ToastManager* toasts = nullptr;
};

TEST_F(ToastTest, OneToastHeldThenFadedThenRemoved) {
    auto* canvas = toasts->gameObject()->FindChild("ToastGlobalCanvas");
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder, 32767);
    EXPECT_EQ(toasts->toastContainer->name(), "ToastContainer");

    toasts->Show("", 0);
    EXPECT_TRUE(toasts->isPlayOver);
    toasts->Show("库存不足", 0);
    EXPECT_FALSE(toasts->isPlayOver);
    EXPECT_EQ(toasts->CurrentText(), "库存不足");
    ASSERT_EQ(toasts->toastContainer->childCount(), 1u);
    EXPECT_EQ(Toast()->name().rfind("Toast_", 0), 0u);
    const GameObject* text = Toast()->FindPath("Background/Text");
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->GetComponent<Text>()->raycastTarget);
    EXPECT_FALSE(Toast()->FindChild("Background")->GetComponent<Image>()->raycastTarget);

    Frames(170);  // 2.83 s: fully visible
    EXPECT_EQ(Alpha(), 1.0f);
    Frames(20);  // 3.17 s: fading
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    Frames(12);  // 3.37 s: gone
    EXPECT_TRUE(toasts->isPlayOver);
    EXPECT_EQ(toasts->toastContainer->childCount(), 0u);
    EXPECT_EQ(toasts->CurrentText(), std::nullopt);

    game::Feedback::Toast("太累了,明天再来吧", 1);  // the rules reach the service this way
    EXPECT_EQ(toasts->CurrentText(), "太累了,明天再来吧");
}

// The player reads the answer to the last action: a newer message replaces the one shown and
// gets its whole time; the same message again, even while it fades, is held anew.
TEST_F(ToastTest, TheNewestMessageReplacesTheShownOneAndTheSameOneRestartsItsTime) {
    toasts->Show("购买成功：冰箱", 0);
    Frames(120);
    game::Feedback::Toast("购买成功：二手电动车");
    EXPECT_EQ(toasts->CurrentText(), "购买成功：二手电动车");
    Frames(1);
    ASSERT_EQ(toasts->toastContainer->childCount(), 1u);
    EXPECT_EQ(Toast()->FindPath("Background/Text")->GetComponent<Text>()->text,
              "购买成功：二手电动车");

    Frames(169);  // 2.83 s since the replacement, 4.83 s since the first: still whole
    ASSERT_EQ(toasts->CurrentText(), "购买成功：二手电动车");
    EXPECT_EQ(Alpha(), 1.0f);
    Frames(10);  // fading
    EXPECT_LT(Alpha(), 1.0f);
    const GameObject* fading = Toast();

    toasts->Show("购买成功：二手电动车", 0);
    EXPECT_EQ(Toast(), fading);
    EXPECT_EQ(Alpha(), 1.0f);
    Frames(170);
    EXPECT_EQ(Alpha(), 1.0f);
    Frames(32);  // 3.37 s since it was held anew
    EXPECT_TRUE(toasts->isPlayOver);
    EXPECT_EQ(toasts->toastContainer->childCount(), 0u);

    // An alert is drawn at least once: the action's own answer in the same frame leaves it up.
    toasts->Show("无法保存游戏", 1);
    toasts->Show("感谢测评", 0);
    EXPECT_EQ(toasts->CurrentText(), "无法保存游戏");
    Frames(1);
    toasts->Show("感谢测评", 0);
    EXPECT_EQ(toasts->CurrentText(), "感谢测评");
}

// The width follows the message's length in UTF-16 units, with 400 as the width of the short ones.
// The last row has ten characters plus one emoji of two units, 12 in all, and gets the same 560 as
// the 12 characters of the second row. Grade 0 takes the normal colour; 1, 2 and -1 take the alert
// colour.
TEST_F(ToastTest, BoxGrowsWithTheMessageAndGradesColourTheText) {
    // Columns: message, grade, box width, text colour.
    const struct {
        std::string message;
        int grade;
        float width;
        Color color;
    } cases[] = {
        {"库存不足", 0, 400, toasts->textColor},
        {"您必须得出售3种商品吧吧", 1, 560, toasts->alertColor},
        {"没有广告哟", 2, 400, toasts->alertColor},
        {"一二三四五六七八九十🍢", -1, 560, toasts->alertColor},  // the skewer counts two units
    };
    toasts->fadeOutTime = 0;
    for (const auto& c : cases) {
        toasts->Show(c.message, c.grade);
        ASSERT_TRUE(Toast()) << c.message;
        EXPECT_EQ(Toast()->GetComponent<RectTransform>()->sizeDelta, (Vector2{c.width, 80}))
            << c.message;
        EXPECT_EQ(Toast()->FindPath("Background/Text")->GetComponent<Text>()->color, c.color)
            << c.message;
        // 3.33 s, longer than the hold. The toast must be gone before the next row, whose message
        // would otherwise be dropped.
        Frames(200);
        EXPECT_TRUE(toasts->isPlayOver) << "with no fade the toast goes right after the hold";
    }
}

// A toast is one of the panels' cards: cream inside their wood frame, in their inks.
TEST_F(ToastTest, IsACreamCardInTheFrameOfThePanels) {
    namespace palette = scenes::parts::palette;
    // Columns: grade, text colour.
    const std::pair<int, Color> looks[] = {{0, palette::kInk}, {1, palette::kLanternInk}};
    for (const auto& [grade, ink] : looks) {
        toasts->Show("库存不足", grade);
        const GameObject* frame = Toast()->FindChild("Background");
        const GameObject* inside = frame->FindChild("cardInside");
        ASSERT_TRUE(inside);
        EXPECT_EQ(frame->GetComponent<Image>()->color, palette::kWood);
        EXPECT_EQ(inside->GetComponent<Image>()->color, palette::kCream);
        EXPECT_FALSE(inside->GetComponent<Image>()->raycastTarget);
        const auto* card = inside->GetComponent<RectTransform>();
        EXPECT_EQ(card->offsetMin(), (Vector2{6, 6}));
        EXPECT_EQ(card->offsetMax(), (Vector2{-6, -6}));
        EXPECT_EQ(Toast()->FindPath("Background/Text")->GetComponent<Text>()->color, ink);
        Frames(210);
    }
}

TEST_F(ToastTest, RunsOnWhileTheGameIsPausedAndIsKeptAcrossSceneLoads) {
    // A paused game (the stall's settings panel) still shows one message after another.
    Time::SetTimeScale(0);
    toasts->Show("复制成功", 0);
    // Scaled time stands still here, so the hold and the fade can only advance on real time.
    Frames(170);
    EXPECT_EQ(Alpha(), 1.0f);
    Frames(32);  // 3.37 s of real time
    EXPECT_TRUE(toasts->isPlayOver);
    toasts->Show("兑换码不存在", 0);
    EXPECT_EQ(toasts->CurrentText(), "兑换码不存在");
    // Runs the second message out, so that the one shown after the pause is accepted.
    Frames(210);
    Time::SetTimeScale(1);

    toasts->Show("库存不足", 0);
    Frames(60);
    SceneManager::LoadScene("ToastB");
    // The load takes effect in the next frame. The toast is one second old by then and must
    // survive with its manager, and its time runs on instead of starting again.
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ToastB");
    EXPECT_EQ(toasts->CurrentText(), "库存不足");
    Frames(150);  // 3.5 s since the toast was shown
    EXPECT_TRUE(toasts->isPlayOver);

    // A second manager stands down; the first one keeps serving.
    GameObject::Create("ToastManager")->AddComponent<ToastManager>();
    Frames(1);
    EXPECT_EQ(ToastManager::Instance, toasts);
}

}  // namespace
