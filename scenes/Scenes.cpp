#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/dev/SettingsTestScene.h"
#include "scenes/dev/UITestScene.h"
#include "scenes/dev/ViewsTestScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/market/MarketScene.h"
#include "scenes/stall/WorkPlaceScene.h"

namespace scenes {

void RegisterAllScenes(bool withDevScenes) {
    // A bare stand-in until the main menu exists.
    engine::SceneManager::Register("StartGame", [] {});
    engine::SceneManager::Register("Home", BuildHomeScene);
    engine::SceneManager::Register("Market", BuildMarketScene);
    engine::SceneManager::Register("WorkPlace", BuildWorkPlaceScene);
    if (!withDevScenes) return;
    RegisterSettingsTestScene();
    engine::SceneManager::Register("ViewsTest", BuildViewsTestScene);
    engine::SceneManager::Register("UITest", BuildUITestScene);
}

}  // namespace scenes
