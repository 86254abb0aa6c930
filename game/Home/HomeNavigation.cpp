/*
 * Loads the requested scene, putting the stall in place of an introduction that the game lacks.
 */
#include "game/Home/HomeNavigation.h"

#include "engine/core/Scene.h"

namespace game {

void LeaveHomeFor(const std::string& scene) {
    if (scene == "GameIntroduction" && !engine::SceneManager::HasScene(scene)) {
        engine::SceneManager::LoadScene("WorkPlace");
        return;
    }
    engine::SceneManager::LoadScene(scene);
}

}  // namespace game
