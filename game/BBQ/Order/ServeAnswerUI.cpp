/*
 * Turns a serve's report into the answer on screen: Play picks the verdict, lets the customer
 * react, sets the texts, then starts one coroutine for the chip and one for each flying coin.
 * Positions are in this view's own units, so screen points go through Local first. Successive
 * answers share the same chip and coins, which is why Play stops and hides the old ones before it
 * starts.
 */
#include "game/BBQ/Order/ServeAnswerUI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Cusumer/ConsumerUI.h"
#include "game/BBQ/Cusumer/StallCustomerArea.h"
#include "game/Common/Player/PlayerTopUI.h"

namespace game {

namespace {

// Wrong seasoning and timeout leave the switch and share the last line, which also answers a value
// with no case.
ServeVerdict FaultVerdict(ReviewIssueType fault) {
    switch (fault) {
        case ReviewIssueType::BothBurned:
            return {"烤焦了", "两面都焦了……"};
        case ReviewIssueType::OneSideBurned:
            return {"一面焦了", "有一面烤焦了……"};
        case ReviewIssueType::OneSideRaw:
            return {"一面没熟", "有一面还是生的……"};
        case ReviewIssueType::BothRaw:
            return {"没烤熟", "这还是生的……"};
        case ReviewIssueType::MissingSeasoning:
            return {"调料不够", "我要的调料没放够……"};
        case ReviewIssueType::WrongSeasoning:
        case ReviewIssueType::Timeout:
            break;
    }
    return {"调料不对", "不是我要的味道……"};
}

// Smooth start and stop.
float Ease(float t) {
    // The clamp matters to FloatChip, whose t / holdSeconds passes 1 during the fade: at 1.7 / 1.3
    // the bare curve would fall back to about 0.65 and the chip would sink.
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

ServeVerdict VerdictOf(const ServeReport& serve) {
    switch (serve.outcome) {
        case ServeOutcome::Perfect:
            return {"完美", "太香了！下次还来", true};
        case ServeOutcome::Success:
            return {"不错", "味道不错！", true};
        case ServeOutcome::Unjudged:  // a skewer of no known food: nothing to say of it
            return {"已上菜", "……"};
        case ServeOutcome::DonenessFault:
        case ServeOutcome::WrongSeasoning:
        case ServeOutcome::TooLittleSeasoning:
            break;
    }
    // A failed serve that names no fault reads as wrong seasoning.
    return FaultVerdict(serve.fault.value_or(ReviewIssueType::WrongSeasoning));
}

std::string PayText(int pay) {
    return pay > 0 ? "+¥" + std::to_string(pay) : "没给钱";
}

void ServeAnswerUI::Awake() {
    HideAll();
}

void ServeAnswerUI::HideAll() {
    if (chip) chip->gameObject()->SetActive(false);
    for (engine::Image* coin : coins)
        coin->gameObject()->SetActive(false);
}

engine::Vector2 ServeAnswerUI::Local(engine::Vector2 screenPoint) const {
    engine::Affine2 toLocal;
    const auto* own = gameObject()->GetComponent<engine::RectTransform>();
    // A view without a rect, or one whose transform cannot be inverted, puts the point at the
    // view's centre.
    if (!own || !own->localToScreen().Invert(toLocal)) return {0.0f, 0.0f};
    return toLocal.Apply(screenPoint);
}

void ServeAnswerUI::Play(const ServeReport& serve) {
    // Stopped coroutines never reach their own closing SetActive(false), so HideAll has to follow
    // to put away what they were showing.
    StopAllCoroutines();
    HideAll();
    engine::GameObject* view = customers ? customers->ViewOf(serve.customer) : nullptr;
    const ServeVerdict verdict = VerdictOf(serve);
    if (auto* consumer = view ? view->GetComponent<ConsumerUI>() : nullptr)
        consumer->React(verdict.pleased, verdict.line);
    // From the customer's middle, or the middle of the stall when the customer is not shown.
    const engine::Vector2 from =
        view ? Local(view->GetComponent<engine::RectTransform>()->screenCenter())
             : engine::Vector2{0.0f, 0.0f};
    if (wordText) {
        wordText->text = verdict.word;
        wordText->color = verdict.pleased ? pleasedColor : displeasedColor;
    }
    if (payText) payText->text = PayText(serve.pay);
    if (chip) StartCoroutine(FloatChip(from + start));
    PlayerTopUI* bar = moneyCounter ? moneyCounter() : nullptr;
    // The chip is already started here, so an unpaid serve still shows its word and pay text; just
    // the coins and the counting are skipped.
    if (serve.pay <= 0 || !bar || !bar->moneyText || coins.empty()) return;
    // Pay 19 sends one coin, 20 sends two and 45 sends 1 + 2 = 3, capped by the coins at hand. The
    // empty check above keeps this at 1 or more, so flying - 1 below cannot wrap around.
    const auto flying = std::min<std::size_t>(coins.size(), 1 + serve.pay / 20);
    // Flights last equally long, so the gap between first and last departure is also the gap
    // between their landings: three coins give 0.16 s, which the count below stretches to 0.35 s.
    const float lastLeaves = coinGap * static_cast<float>(flying - 1);
    for (std::size_t i = 0; i < flying; ++i)
        StartCoroutine(FlyCoin(coins[i], bar->moneyText->rectTransform(), from,
                               coinGap * static_cast<float>(i)));
    // From the first coin's landing to the last one's.
    bar->CountMoneyAfter(coinSeconds, std::max(lastLeaves, shortestCount));
}

engine::Routine ServeAnswerUI::FloatChip(engine::Vector2 from) {
    chip->gameObject()->SetActive(true);
    const float total = holdSeconds + fadeSeconds;
    for (float t = 0.0f; t < total; t += engine::Time::unscaledDeltaTime()) {
        // The rise is done when the hold ends; the fade then works on a chip at rest. With the
        // defaults, t = 1.5 gives alpha 1 - 0.2 / 0.4 = 0.5.
        chip->anchoredPosition = from + rise * Ease(t / holdSeconds);
        if (chipFade)
            chipFade->alpha = 1.0f - std::clamp((t - holdSeconds) / fadeSeconds, 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
    chip->gameObject()->SetActive(false);
}

engine::Routine ServeAnswerUI::FlyCoin(engine::Image* coin, engine::RectTransform* counter,
                                       engine::Vector2 from, float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    // Read after the delay, so the coin heads for where the counter is when it leaves.
    const engine::Vector2 to = Local(counter->screenCenter());
    // Up from the customer first, then over to the counter.
    const engine::Vector2 arc = engine::Vector2{from.x, std::max(from.y, to.y) + 60.0f};
    engine::RectTransform* rect = coin->rectTransform();
    coin->gameObject()->SetActive(true);
    for (float t = 0.0f; t < coinSeconds; t += engine::Time::unscaledDeltaTime()) {
        const float k = Ease(t / coinSeconds);
        // Blending two blends makes a curve that bends toward `arc` without touching it: at k =
        // 0.5 the coin is a quarter `from`, half `arc` and a quarter `to`. From height 0 to 200,
        // with `arc` at 260, that is 180.
        const engine::Vector2 a = from + (arc - from) * k;
        const engine::Vector2 b = arc + (to - arc) * k;
        rect->anchoredPosition = a + (b - a) * k;
        co_await engine::NextFrame{};
    }
    coin->gameObject()->SetActive(false);
}

}  // namespace game
