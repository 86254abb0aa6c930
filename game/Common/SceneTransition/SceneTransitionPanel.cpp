/*
 * Plays the walk between two scenes as a coroutine. Start settles the pair of names, Play starts
 * Passage, and Passage finds the config, dresses the stage, moves the figure a step a frame and
 * loads the target scene. Once past the check of the active scene, each way out of Passage loads
 * toScene, so a missing config or animator costs the walk but not the journey.
 */
#include "game/Common/SceneTransition/SceneTransitionPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/SceneTransition/SceneTransitionManager.h"

namespace game {

namespace {

constexpr const char* kWalkState = "GoToMarket";
constexpr float kArrivedWithin = 0.01f;
constexpr float kNoJourney = 0.001f;

// The figure itself is tried first, then its direct children in order; an animator placed any
// deeper is not found and counts as missing.
engine::Animator* FindAnimator(engine::GameObject* figure) {
    if (auto* own = figure->GetComponent<engine::Animator>()) return own;
    for (std::size_t i = 0; i < figure->childCount(); ++i)
        if (auto* animator = figure->child(i)->GetComponent<engine::Animator>()) return animator;
    return nullptr;
}

}  // namespace

void SceneTransitionPanel::Start() {
    const SceneTransitionManager* manager = RequireService<SceneTransitionManager>();
    // With no move recorded (the passage opened on its own) it plays the walk to the market.
    if (manager && manager->fromScene) {
        fromScene = *manager->fromScene;
        toScene = manager->toScene.value_or("");
    } else {
        fromScene = "Home";
        toScene = "Market";
    }
    Play();
}

void SceneTransitionPanel::Play() {
    StartCoroutine(Passage());
}

SceneType SceneTransitionPanel::GetSceneType() const {
    return game::GetSceneType(fromScene, toScene);
}

std::optional<SceneTransitionConfig> SceneTransitionPanel::GetSceneTransitionConfig(
    SceneType sceneType) const {
    return FindPassage(sceneTransitionConfigs, sceneType);
}

engine::Routine SceneTransitionPanel::Passage() {
    if (engine::SceneManager::ActiveSceneName() != kTransitionScene) {
        engine::Debug::Log("非TransitionScene break");
        co_return;
    }
    // Without its passage or its animation the player would be stuck here: go on at once.
    const std::optional<SceneTransitionConfig> found = GetSceneTransitionConfig(GetSceneType());
    if (!found) {
        engine::Debug::LogError("Transition config missing : {} -> {}", fromScene, toScene);
        engine::SceneManager::LoadScene(toScene);
        co_return;
    }
    const SceneTransitionConfig passage = AsMadeBy(*found, HasPhoneProduct(PhoneProductId::Ebike));
    if (street) street->SetSprite(passage.street);
    if (captionText) captionText->text = passage.caption;
    engine::GameObject* figure = gameObjectPrefab(stage, passage);
    auto* rect = figure->GetComponent<engine::RectTransform>();
    // The loop below measures from the current position, so the figure has to stand at the start
    // before the first step.
    rect->anchoredPosition = passage.startPos();
    engine::Animator* animator = FindAnimator(figure);
    if (!animator) {
        engine::Debug::LogError("Transition Not Found : {} -> {}", fromScene, toScene);
        engine::SceneManager::LoadScene(toScene);
        co_return;
    }
    // The animator may sit on a child that the template left inactive, so its object is switched
    // on before the state is played.
    animator->gameObject()->SetActive(true);
    animator->Play(kWalkState);

    const engine::Vector2 end = passage.endPos();
    const float distance = (end - passage.startPos()).magnitude();
    if (distance <= kNoJourney) {
        engine::SceneManager::LoadScene(toScene);
        co_return;
    }
    // One speed for the whole way makes the walk last playSecond: 600 units in 3 seconds give 200
    // a second, so a frame of 0.02 seconds moves the figure 4 units.
    const float speed = distance / static_cast<float>(passage.playSecond);
    // Arrival is a distance within a tolerance, not equality, so float rounding cannot keep the
    // loop running.
    while ((end - rect->anchoredPosition).magnitude() > kArrivedWithin) {
        rect->anchoredPosition =
            MoveTowards(rect->anchoredPosition, end, speed * engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    engine::SceneManager::LoadScene(toScene);
}

}  // namespace game
