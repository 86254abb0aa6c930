/*
 * Runs one arm swing as a coroutine: Play sets the pictures, then PlayRoutine brings the arm in,
 * drops the effect, waits, takes the arm out and destroys the object. Both forms of Play share
 * that routine; the flip passes no seasoning, which is what keeps anything from falling.
 */
#include "game/BBQ/Season/SeasonActionUI.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/UIObject.h"

namespace game {

void SeasonActionUI::Awake() {
    if (armImage && !armRect) armRect = armImage->rectTransform();
}

void SeasonActionUI::Start() {
    PutArm(startPos);
}

void SeasonActionUI::Play(const SeasonItemPtr& seasonItem) {
    if (!seasonItem) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    if (armImage) armImage->sprite = seasonItem->operationArm;
    if (spoonImage) spoonImage->sprite = seasonItem->spoonSprite;
    StartCoroutine(PlayRoutine(seasonItem));
}

void SeasonActionUI::Play() {
    engine::Debug::Log("执行");
    if (armImage) armImage->sprite = flipOverArm;
    spoonImage = nullptr;
    StartCoroutine(PlayRoutine(nullptr));
}

void SeasonActionUI::PutArm(engine::Vector2 position) {
    if (armRect) armRect->anchoredPosition = position;
}

// The seasoning is taken by value so the coroutine holds its own pointer across the waits,
// whatever the caller does with its own.
engine::Routine SeasonActionUI::PlayRoutine(SeasonItemPtr seasonItem) {
    co_await MoveArm(startPos, targetPos, moveInTime);
    if (seasonItem && seasonItem->fallEffectPrefab && effectRoot) {
        engine::GameObject* fall = engine::CreateUIObject("FallEffect", effectRoot);
        fall->AddComponent<engine::Image>()->sprite = seasonItem->fallEffectPrefab;
    }
    co_await engine::WaitForSeconds{stayTime};
    co_await MoveArm(targetPos, startPos, moveOutTime);
    engine::GameObject::Destroy(gameObject());
}

engine::Routine SeasonActionUI::MoveArm(engine::Vector2 from, engine::Vector2 to, float duration) {
    PutArm(from);
    float t = 0.0f;
    while (t < duration) {
        // Time advances before the arm is placed, so the last pass clamps to 1 and lands exactly
        // on `to`: with 0.15 s and frames of 0.06 s, t runs 0.06, 0.12, 0.18.
        t += engine::Time::deltaTime();
        const float k = std::clamp(duration > 0.0f ? t / duration : 1.0f, 0.0f, 1.0f);
        PutArm(from + (to - from) * k);
        co_await engine::NextFrame{};
    }
}

}  // namespace game
