#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/SettingsTestScene.h"
#include "scenes/UITestScene.h"
#include "scenes/ViewsTestScene.h"
#include "scenes/WorkPlaceScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/market/MarketScene.h"

namespace scenes {

void RegisterAllScenes() {
    // A bare stand-in until the main menu exists.
    engine::SceneManager::Register("StartGame", [] {});
    engine::SceneManager::Register("Home", BuildHomeScene);
    engine::SceneManager::Register("Market", BuildMarketScene);
    engine::SceneManager::Register("WorkPlace", BuildWorkPlaceScene);
    RegisterSettingsTestScene();
    engine::SceneManager::Register("ViewsTest", BuildViewsTestScene);
    engine::SceneManager::Register("UITest", BuildUITestScene);
}

}  // namespace scenes
