/*
 * Checks what the player sees around a serve: the review line scrolling over the screen, the serve
 * button, and the customer's reaction with the word, the pay and the flying coins. Two helper
 * structs build these views by hand and wire their fields, after which the tests step a frame
 * before using them. A click on the serve button then runs the real serving on the grill and the
 * customer flow, and the tests follow its result into the views frame by frame. Times are counted
 * in frames of 1/60 s, so durations below translate directly into frame counts.
 */
#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObject.h"
#include "game/BBQ/Cusumer/ConsumerUI.h"
#include "game/BBQ/Cusumer/Remark/ReviewBarrageUI.h"
#include "game/BBQ/Cusumer/StallCustomerArea.h"
#include "game/BBQ/Order/OrderReadyButton.h"
#include "game/BBQ/Order/ServeAnswerUI.h"
#include "game/Common/Player/PlayerTopUI.h"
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
        // Hidden to begin with, so that a test can tell that Play is what shows the line.
        line->SetActive(false);
    }
    // Read through the view's own rect, so it reports the position the view is actually moving.
    float x() const { return ui->rect->anchoredPosition.x; }
};

class ServeViewsTest : public StallTest {};

// The counter with its customers, the serve button and the answer to a serve, as the stall
// screen holds them (a customer view: its bubble with the line and the face sticker).
struct Counter {
    // Raw pointers to components owned by their game objects; this struct does not delete them.
    game::StallCustomerArea* area = nullptr;
    game::ServeAnswerUI* answer = nullptr;
    engine::Button* serve = nullptr;
    game::PlayerTopUI* top = nullptr;

    Counter() {
        area = engine::CreateUIObject("ConsumerArea", nullptr)
                   ->AddComponent<game::StallCustomerArea>();
        area->leaveSeconds = 1.5f;
        // The area calls this to make a customer's view. The parts are attached before Init, so
        // Init finds the bubble, its text and the face in place when it receives the customer.
        area->consumerTemplate = [](engine::GameObject* parent,
                                    const game::CustomerRuntimePtr& customer) {
            engine::GameObject* view = engine::CreateUIObject("ConsumerUI", parent);
            auto* ui = view->AddComponent<game::ConsumerUI>();
            ui->dialogIcon =
                engine::CreateUIObject("dialogIcon", view)->AddComponent<engine::Image>();
            ui->dialogText = engine::CreateUIObject("dialogText", ui->dialogIcon->gameObject())
                                 ->AddComponent<engine::Text>();
            ui->reactionFace =
                engine::CreateUIObject("reactionFace", view)->AddComponent<engine::Image>();
            ui->reactionFace->gameObject()->SetActive(false);
            // The ids have no meaning beyond being different: the test reads the id on the shown
            // face to learn whether the pleased or the displeased one was chosen.
            ui->pleasedFace.instanceID = 1;
            ui->displeasedFace.instanceID = 2;
            ui->Init(customer);
            return view;
        };
        engine::GameObject* root = engine::CreateUIObject("ServeAnswerUI", nullptr);
        answer = root->AddComponent<game::ServeAnswerUI>();
        answer->customers = area;
        answer->chip = engine::CreateUIRect("serveChip", root);
        answer->wordText = engine::CreateUIObject("serveWord", answer->chip->gameObject())
                               ->AddComponent<engine::Text>();
        answer->payText = engine::CreateUIObject("servePay", answer->chip->gameObject())
                              ->AddComponent<engine::Text>();
        for (int i = 0; i < 3; ++i)
            answer->coins.push_back(
                engine::CreateUIObject("coin", root)->AddComponent<engine::Image>());
        top = engine::CreateUIObject("PlayerTopUI", nullptr)->AddComponent<game::PlayerTopUI>();
        top->moneyText =
            engine::CreateUIObject("moneyText", top->gameObject())->AddComponent<engine::Text>();
        // The lambda holds this object's address, so a Counter must stay where it was built and
        // not be copied or moved while its views are in use.
        answer->moneyCounter = [this] { return top; };
        engine::GameObject* button = engine::CreateUIObject("CookedMeat", nullptr);
        serve = button->AddComponent<engine::Button>();
        auto* ready = button->AddComponent<game::OrderReadyButton>();
        ready->button = serve;
        ready->serveAnswer = answer;
    }
    // Null when the area has no view for the customer, which is how the tests see that a customer
    // has gone from the counter.
    game::ConsumerUI* ViewOf(const game::CustomerRuntimePtr& customer) const {
        engine::GameObject* view = area->ViewOf(customer);
        return view ? view->GetComponent<game::ConsumerUI>() : nullptr;
    }
    const std::string& MoneyShown() const { return top->moneyText->text; }
    // A coin counts as flying while its object is active; the answer switches the coins on for the
    // flight and off again afterwards.
    std::size_t CoinsFlying() const {
        return std::count_if(answer->coins.begin(), answer->coins.end(),
                             [](engine::Image* coin) { return coin->gameObject()->activeSelf(); });
    }
};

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

// The replacement is immediate, not queued: text, colour and position all change with the second
// Play, while the first line is still halfway across.
TEST_F(ServeViewsTest, NewReviewReplacesTheRunningOneAndPauseFreezesIt) {
    Barrage barrage;
    Frames(1);
    barrage.ui->Play("第一条", true);
    Frames(120);
    // 120 frames at 5 units take the line from 895 to 295, so it is clearly under way before it is
    // replaced.
    EXPECT_LT(barrage.x(), 300.0f);
    barrage.ui->Play("XX两面全烤黑了", false);
    EXPECT_EQ(barrage.text->text, "XX两面全烤黑了");
    EXPECT_EQ(barrage.text->color, barrage.ui->badColor);
    EXPECT_GT(barrage.x(), 890.0f);
    // With the time scale at zero the frames still run but carry no time, so the line must hold
    // its exact position.
    engine::Time::SetTimeScale(0.0f);
    const float frozen = barrage.x();
    Frames(120);
    EXPECT_FLOAT_EQ(barrage.x(), frozen);
    engine::Time::SetTimeScale(1.0f);
    // A full crossing takes about 360 frames, so 400 are enough to finish it once time runs again.
    Frames(400);
    EXPECT_FALSE(barrage.line->activeSelf());
}

// Here the view sits on the very object it shows and hides. Play must therefore switch its own
// object on before scrolling can start, and hiding at the end must not keep a later Play from
// working.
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

// Wires the button to the scrolling review alone and leaves the answer view unset, the reverse of
// what Counter does. Serving works with either one.
TEST_F(ServeViewsTest, ServeButtonFollowsTheGrillAndServes) {
    Barrage barrage;
    engine::GameObject* object = engine::CreateUIObject("OrderReadyButton", nullptr);
    auto* button = object->AddComponent<engine::Button>();
    auto* ready = object->AddComponent<game::OrderReadyButton>();
    ready->button = button;
    ready->reviewBarrageUI = barrage.ui;
    Frames(1);
    // With nothing on the grill the button hides itself in the first frame.
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(ready->_userData, &Record());

    Flow().OpenStall();
    const game::CustomerRuntimePtr customer = Flow().GetCurrentConsumers().front();
    Grill().setCurrentMakeOrder(customer->order);
    Grill().LoadCurrentOrderToGrill();
    // No frame is stepped after loading, so the button has to react to the change on the grill
    // directly. An update of its own would not help, as its object was inactive.
    EXPECT_TRUE(object->activeSelf());
    // Both sides are well past the burning point of 100. A burned serve brings a bad review
    // without drawing a chance, which keeps the result of this test fixed.
    for (const auto& skewer : Grill().grillFoods)
        skewer->frontScore = skewer->backScore = 120.0f;

    button->onClick.Invoke();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(customer->order->isHandle);
    EXPECT_TRUE(barrage.line->activeSelf());
    EXPECT_EQ(barrage.text->color, barrage.ui->badColor);
    EXPECT_EQ(Record().badReviewNum, 1);
}

// A serve answers from the customer: the word and the pay, coins for a paid one, the customer's
// face and line while it leaves, a shaking bubble for a bad one; then all of it goes.
TEST_F(ServeViewsTest, AServedCustomerReactsWhileLeavingAndTheAnswerRisesAndGoes) {
    struct Case {
        float score;  // both sides
        const char* word;
        const char* line;
        int face;  // 1 pleased, 2 displeased
        bool paid, shakes;
    };
    const Case cases[] = {
        {90.0f, "完美", "太香了！下次还来", 1, true, false},
        {120.0f, "烤焦了", "两面都焦了……", 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        AddRegular();  // no wishes: cooked right is perfect
        Counter counter;
        Frames(1);
        Flow().OpenStall();
        const game::CustomerRuntimePtr customer = Flow().GetCurrentConsumers().front();
        Grill().setCurrentMakeOrder(customer->order);
        Grill().LoadCurrentOrderToGrill();
        for (const auto& skewer : Grill().grillFoods)
            skewer->frontScore = skewer->backScore = c.score;
        // Money, shown amount and bubble position are noted before the click, because the serve
        // changes the first at once and the other two over the following frames.
        const int money = Record().money;
        const std::string moneyShown = counter.MoneyShown();
        game::ConsumerUI* view = counter.ViewOf(customer);
        ASSERT_NE(view, nullptr);
        const float bubbleX = view->dialogIcon->rectTransform()->anchoredPosition.x;

        counter.serve->onClick.Invoke();
        // Six frames are a tenth of a second: far enough into the leave for the bubble to have
        // moved, and early enough for the coins to be still in the air.
        Frames(6);
        // The same view object must survive the serve. It is reused for the farewell under another
        // name, not replaced by a new one.
        ASSERT_EQ(counter.ViewOf(customer), view) << "the customer stays a moment";
        EXPECT_EQ(view->gameObject()->name(), "LeavingConsumerUI");
        EXPECT_EQ(view->dialogText->text, c.line);
        EXPECT_TRUE(view->reactionFace->gameObject()->activeSelf());
        EXPECT_EQ(view->reactionFace->sprite.instanceID, c.face);
        // Compares two truths: the bubble must be off its old place exactly in the case that is
        // meant to shake.
        EXPECT_EQ(view->dialogIcon->rectTransform()->anchoredPosition.x != bubbleX, c.shakes);
        EXPECT_TRUE(counter.answer->chip->gameObject()->activeSelf());
        EXPECT_EQ(counter.answer->wordText->text, c.word);
        // Taken from the record rather than written into the table, so the chip is checked against
        // what was really paid.
        const int paid = Record().money - money;
        EXPECT_EQ(paid > 0, c.paid);
        EXPECT_EQ(counter.answer->payText->text,
                  c.paid ? "+¥" + std::to_string(paid) : std::string("没给钱"));
        EXPECT_EQ(counter.CoinsFlying() > 0, c.paid);
        // The record already holds the new amount at this point; the shown amount catches up when
        // the coins arrive. Updating the text at once would spoil the effect this line protects.
        EXPECT_EQ(counter.MoneyShown(), moneyShown) << "the coins have not landed yet";

        // The leave lasts 1.5 s, or 90 frames. With the 6 frames above, 106 have passed, so view,
        // chip and coins must all be gone and the shown money must equal the record.
        Frames(100);  // past the leave and the answer
        EXPECT_EQ(counter.ViewOf(customer), nullptr);
        EXPECT_FALSE(counter.answer->chip->gameObject()->activeSelf());
        EXPECT_EQ(counter.CoinsFlying(), 0u);
        EXPECT_EQ(counter.MoneyShown(), "¥ " + std::to_string(Record().money));
        Flow().CloseStall();
        // Each case adds its own regular, so the pool is emptied here; otherwise the previous
        // case's customer would still be in it when the stall opens again.
        Record().fixedCustomers.clear();
        Frames(1);
    }
}

// A newcomer takes the place of a customer still leaving, so the row never holds more than the
// counter's customers.
TEST_F(ServeViewsTest, ANewcomerTakesThePlaceOfACustomerStillLeaving) {
    Counter counter;
    Frames(1);
    Flow().OpenStall();
    // A copy of the list: RemoveConsumer changes the live one, and the removed customer is still
    // needed for the lookups below.
    const auto present = Flow().GetCurrentConsumers();
    ASSERT_FALSE(present.empty());
    Flow().RemoveConsumer(present.front());
    // Removed from the flow but still on screen, since the leave has just begun. No frame is
    // stepped in this test, so the view cannot vanish by running out of time; the newcomer has to
    // push it out.
    ASSERT_NE(counter.area->ViewOf(present.front()), nullptr);
    ASSERT_TRUE(Flow().TrySpawnOneCustomerGuarantee());
    EXPECT_EQ(counter.area->ViewOf(present.front()), nullptr);
    for (const auto& customer : Flow().GetCurrentConsumers())
        EXPECT_NE(counter.area->ViewOf(customer), nullptr);
}

}  // namespace
