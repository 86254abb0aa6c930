#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/Cusumer/Remark/ReviewBarrageUI.h"
#include "game/BBQ/Order/OrderReadyButton.h"
#include "tests/game/BBQ/StallTestFixture.h"

namespace {

// The scrolling review with its moving line as a child, as the stall screen holds it.
struct Barrage {
    game::ReviewBarrageUI* ui = nullptr;
    engine::GameObject* line = nullptr;
    engine::Text* text = nullptr;

    Barrage() {
        engine::GameObject* root = engine::CreateUIObject("ReviewBarrageUI", nullptr);
        ui = root->AddComponent<game::ReviewBarrageUI>();
        engine::RectTransform* rect = engine::CreateUIRect("rect", root);
        line = rect->gameObject();
        text = line->AddComponent<engine::Text>();
        ui->rect = rect;
        ui->reviewText = text;
        line->SetActive(false);
    }
    float x() const { return ui->rect->anchoredPosition.x; }
};

class ServeViewsTest : public StallTest {};

TEST_F(ServeViewsTest, ReviewScrollsAcrossAndHides) {
    Barrage barrage;
    Frames(1);
    barrage.ui->Play("鸡翅烤得恰到好处", true);
    EXPECT_TRUE(barrage.line->activeSelf());
    EXPECT_EQ(barrage.text->text, "鸡翅烤得恰到好处");
    EXPECT_EQ(barrage.text->color, barrage.ui->goodColor);
    // From the right, so the sentence's beginning shows first; the first step is taken in the
    // frame of Play.
    EXPECT_FLOAT_EQ(barrage.x(), 895.0f);
    Frames(300);
    EXPECT_TRUE(barrage.line->activeSelf());
    Frames(60);
    EXPECT_FALSE(barrage.line->activeSelf());
    EXPECT_FALSE(barrage.ui->IsScrolling());
}

TEST_F(ServeViewsTest, NewReviewReplacesTheRunningOneAndPauseFreezesIt) {
    Barrage barrage;
    Frames(1);
    barrage.ui->Play("第一条", true);
    Frames(120);
    EXPECT_LT(barrage.x(), 300.0f);
    barrage.ui->Play("XX两面全烤黑了", false);
    EXPECT_EQ(barrage.text->text, "XX两面全烤黑了");
    EXPECT_EQ(barrage.text->color, barrage.ui->badColor);
    EXPECT_GT(barrage.x(), 890.0f);
    engine::Time::SetTimeScale(0.0f);
    const float frozen = barrage.x();
    Frames(120);
    EXPECT_FLOAT_EQ(barrage.x(), frozen);
    engine::Time::SetTimeScale(1.0f);
    Frames(400);
    EXPECT_FALSE(barrage.line->activeSelf());
}

TEST_F(ServeViewsTest, ReviewViewOnItsOwnLineObjectHidesItself) {
    engine::RectTransform* rect = engine::CreateUIRect("ReviewBarrageUI", nullptr);
    auto* ui = rect->gameObject()->AddComponent<game::ReviewBarrageUI>();
    ui->rect = rect;
    ui->reviewText = rect->gameObject()->AddComponent<engine::Text>();
    rect->gameObject()->SetActive(false);
    Frames(1);
    ui->Play("好吃", true);
    EXPECT_TRUE(rect->gameObject()->activeSelf());
    Frames(400);
    EXPECT_FALSE(rect->gameObject()->activeSelf());
    ui->Play("再来", true);
    EXPECT_TRUE(ui->IsScrolling());
}

TEST_F(ServeViewsTest, ServeButtonFollowsTheGrillAndServes) {
    Barrage barrage;
    engine::GameObject* object = engine::CreateUIObject("OrderReadyButton", nullptr);
    auto* button = object->AddComponent<engine::Button>();
    auto* ready = object->AddComponent<game::OrderReadyButton>();
    ready->button = button;
    ready->reviewBarrageUI = barrage.ui;
    Frames(1);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(ready->_userData, &Record());

    Flow().OpenStall();
    const game::CustomerRuntimePtr customer = Flow().GetCurrentConsumers().front();
    Grill().setCurrentMakeOrder(customer->order);
    Grill().LoadCurrentOrderToGrill();
    EXPECT_TRUE(object->activeSelf());
    for (const auto& skewer : Grill().grillFoods)
        skewer->frontScore = skewer->backScore = 120.0f;

    button->onClick.Invoke();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(customer->order->isHandle);
    EXPECT_TRUE(barrage.line->activeSelf());
    EXPECT_EQ(barrage.text->color, barrage.ui->badColor);
    EXPECT_EQ(Record().badReviewNum, 1);
}

}  // namespace
