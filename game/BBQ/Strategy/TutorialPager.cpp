/*
 * Leads the player through the tutorial pages one at a time while the flow of customers is paused.
 * Open puts the panel back in its resting pose on the first page, the arrows move through
 * ShowPage, and Close lifts the pause and plays a coroutine that shrinks the panel away and
 * deactivates it.
 */
#include "game/BBQ/Strategy/TutorialPager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {
void SetPause(bool paused) {
    if (ConsumerManager* flow = RequireService<ConsumerManager>()) flow->isPause = paused;
}
void ShowIf(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}
}  // namespace

void TutorialPager::Awake() {
    if (!panelRoot) panelRoot = gameObject()->GetComponent<engine::RectTransform>();
    if (panelRoot) {
        // The resting pose is kept because CloseAnimation moves and shrinks the panel; ResetPanel
        // needs it to undo that.
        originPos = panelRoot->anchoredPosition;
        originScale = panelRoot->localScale;
    }
    if (leftBtn) leftBtn->onClick.AddListener([this] { Left(); });
    if (rightBtn) rightBtn->onClick.AddListener([this] { Right(); });
    if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
}

void TutorialPager::Start() {
    SetPause(true);
}

void TutorialPager::Open() {
    gameObject()->SetActive(true);
    ResetPanel();
}

void TutorialPager::ResetPanel() {
    // CloseAnimation leaves this flag set, and while it is set the arrows and Close's animation do
    // nothing.
    closing = false;
    if (panelRoot) {
        panelRoot->anchoredPosition = originPos;
        panelRoot->localScale = originScale;
    }
    ShowPage(0);
}

void TutorialPager::ShowPage(int i) {
    if (pages.empty()) return;
    const int last = static_cast<int>(pages.size()) - 1;
    // Steps past either end stay put: with three pages, -1 gives 0 and 3 gives 2. The close button
    // appears on page 2 only; a single page shows it at once, without arrows.
    index = std::clamp(i, 0, last);
    for (int p = 0; p <= last; ++p)
        if (pages[p]) pages[p]->SetActive(p == index);
    ShowIf(leftBtn, index > 0);
    ShowIf(rightBtn, index < last);
    ShowIf(closeBtn, index == last);
}

void TutorialPager::Left() {
    if (!closing) ShowPage(index - 1);
}

void TutorialPager::Right() {
    if (!closing) ShowPage(index + 1);
}

void TutorialPager::Close() {
    // Lifted before the check below, so customers flow again even if no animation runs.
    SetPause(false);
    // A hidden pager has nothing to fly away (and runs no routines).
    if (closing || !isActiveAndEnabled()) return;
    StartCoroutine(CloseAnimation());
}

engine::Routine TutorialPager::CloseAnimation() {
    closing = true;
    engine::RectTransform* panel = panelRoot;
    const engine::Vector2 startPos = panel ? panel->anchoredPosition : engine::Vector2{};
    const engine::Vector2 startScale = panel ? panel->localScale : engine::Vector2{};
    const engine::Vector2 endPos = startPos + flyTarget;
    const engine::Vector2 endScale{0.0f, 0.0f};
    float t = 0.0f;
    while (true) {
        // Tested before the step, so the final pose gets its own frame. With a duration of 0.5 and
        // frames of 0.25, p is 0.5, then 1, and the third pass hides the panel.
        if (t >= closeDuration) {
            gameObject()->SetActive(false);
            co_return;
        }
        // Unscaled time keeps the animation's length independent of the game's time scale.
        t += engine::Time::unscaledDeltaTime();
        const float p = closeDuration > 0.0f ? std::clamp(t / closeDuration, 0.0f, 1.0f) : 1.0f;
        if (panel) {
            panel->anchoredPosition = engine::Vector2::Lerp(startPos, endPos, p);
            panel->localScale = engine::Vector2::Lerp(startScale, endScale, p);
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game
