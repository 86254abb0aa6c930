/*
 * Hands a pair of scene names to the passage scene: the pair is stored in the service first and
 * the passage scene is loaded after, where the panel reads it back at its start. GetSceneType
 * turns such a pair into the enum value by which a passage is looked up.
 */
#include "game/Common/SceneTransition/SceneTransitionManager.h"

#include "engine/core/Scene.h"
#include "game/Common/RequireService.h"

namespace game {

void SceneTransitionManager::SetFromScene(const std::string& fromSceneT,
                                          const std::string& toSceneT) {
    fromScene = fromSceneT;
    toScene = toSceneT;
}

SceneType GetSceneType(const std::string& fromScene, const std::string& toScene) {
    if (fromScene == "Home" && toScene == "Market") return SceneType::HomeToMarket;
    if (fromScene == "Home" && toScene == "WorkPlace") return SceneType::HomeToWorkPlace;
    if (fromScene == "WorkPlace" && toScene == "Home") return SceneType::WorkPlaceToHome;
    if (fromScene == "Market" && toScene == "Home") return SceneType::MarketToHome;
    return SceneType::HomeToMarket;
}

void TravelThroughPassage(const std::string& fromScene, const std::string& toScene) {
    SceneTransitionManager* passage = RequireService<SceneTransitionManager>();
    // Without the service nothing is loaded, so the player stays in the current scene.
    if (!passage) return;
    passage->SetFromScene(fromScene, toScene);
    engine::SceneManager::LoadScene(kTransitionScene);
}

}  // namespace game
