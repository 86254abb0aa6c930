/*
 * Drives the tutorial's hint box and arrow from the state of the stall. Each frame first compares
 * the stall with the snapshot taken when the step began and moves the tutorial forward or back,
 * then draws the hint for the step that results, so a change of step shows in the same frame. The
 * view keeps no step of its own beyond progress_, which has to begin anew whenever the tutorial's
 * step changes.
 */
#include "game/BBQ/BeginnerTutorial/TutorialHintUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/BBQ/BeginnerTutorial/BeginnerTutorial.h"
#include "game/Common/ViewHelpers.h"

namespace game {

namespace {
// Added after the conversion out of screen space, so it is in the units of the arrow's parent.
constexpr float kArrowGap = 8.0f;
const char* const kPagerName = "TutorialPager";
}  // namespace

void TutorialHintUI::Start() {
    // Must come before BeginStep, which copies the step that BeginTutorial sets.
    if (tutorial) tutorial->BeginTutorial();
    if (tutorial) progress_.BeginStep(tutorial->currentStep, StallSnapshot::Read());
}

engine::GameObject* TutorialHintUI::SearchRoot() {
    return searchRoot ? searchRoot : gameObject()->root();
}

void TutorialHintUI::Update() {
    FollowProgress();
    ShowHint();
}

void TutorialHintUI::FollowProgress() {
    if (!tutorial || tutorial->IsTutorialFinished()) return;
    const StallSnapshot now = StallSnapshot::Read();
    // Without a new mark, the change would be measured from the snapshot of an older step.
    if (progress_.step() != tutorial->currentStep)  // moved by the stall's controls
        progress_.BeginStep(tutorial->currentStep, now);
    if (progress_.LostSkewer(now))
        tutorial->SetStep(TutorialStep::UpGrill);
    else if (progress_.Observe(now))
        tutorial->NextStep();
    else
        return;
    // Reuses this frame's snapshot, so a change already seen counts for one step and the tour
    // moves at most one step per frame.
    progress_.BeginStep(tutorial->currentStep, now);
}

void TutorialHintUI::ShowHint() {
    const std::string tip = tutorial ? tutorial->GetStepTip() : std::string();
    const bool finishing = tutorial && tutorial->currentStep == TutorialStep::Finish;
    if (finishing) finishShownFor_ += engine::Time::unscaledDeltaTime();
    const float finishGoneAt = finishHintSeconds + finishFadeSeconds;
    // With the default 2.5 s and 0.5 s the finishing words disappear at 3.0 s.
    const bool show = !tip.empty() && !(finishing && finishShownFor_ >= finishGoneAt) &&
                      !FindActiveByName(SearchRoot(), kPagerName);
    if (hintRoot) hintRoot->SetActive(show);
    if (hintFade) {
        // With the defaults, 2.75 s shown gives fading 0.25 and alpha 0.5. A fade time of zero
        // skips the division and keeps alpha at 1 until the hint is hidden.
        const float fading = finishing ? finishShownFor_ - finishHintSeconds : 0.0f;
        hintFade->alpha = fading > 0.0f && finishFadeSeconds > 0.0f
                              ? 1.0f - std::clamp(fading / finishFadeSeconds, 0.0f, 1.0f)
                              : 1.0f;
    }
    if (hintText) hintText->text = tip;

    engine::GameObject* target = nullptr;
    if (show && tutorial) {
        const std::string name = tutorial->GetArrowTargetName();
        if (!name.empty()) target = FindActiveByName(SearchRoot(), name);
    }
    if (arrow) arrow->gameObject()->SetActive(target != nullptr);
    if (target) PointArrowAt(target);
}

void TutorialHintUI::PointArrowAt(engine::GameObject* target) {
    auto* targetRect = target->GetComponent<engine::RectTransform>();
    engine::RectTransform* parent = arrow->parentRect();
    engine::Affine2 screenToParent;
    if (!targetRect || !parent || !parent->localToScreen().Invert(screenToParent)) return;
    const engine::Rect onScreen = targetRect->screenRect();
    const engine::Rect box = parent->rect();
    const float centreX = onScreen.x + onScreen.width / 2;
    const engine::Vector2 top = screenToParent.Apply({centreX, onScreen.y + onScreen.height});
    const engine::Vector2 bottom = screenToParent.Apply({centreX, onScreen.y});
    // Above the element when there is room for the arrow, otherwise below it pointing up.
    const bool above = top.y + kArrowGap + arrow->sizeDelta.y <= box.y + box.height;
    const engine::Vector2 tip = above ? engine::Vector2{top.x, top.y + kArrowGap}
                                      : engine::Vector2{bottom.x, bottom.y - kArrowGap};
    // anchoredPosition counts from the anchor, so the anchor's place in the parent is subtracted:
    // a box from -400 with width 800 and anchorMin.x 0.5 puts it at x 0.
    const engine::Vector2 anchorPoint{box.x + box.width * arrow->anchorMin.x,
                                      box.y + box.height * arrow->anchorMin.y};
    arrow->anchoredPosition = {tip.x - anchorPoint.x, tip.y - anchorPoint.y};
    arrow->localRotation = above ? 0.0f : 180.0f;
}

}  // namespace game
