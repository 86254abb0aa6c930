#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/SettingsTestScene.h"
#include "scenes/UITestScene.h"
#include "scenes/ViewsTestScene.h"
#include "scenes/WorkPlaceScene.h"
#include "scenes/home/HomeScene.h"

namespace scenes {

void RegisterAllScenes() {
    // Bare stand-ins until their screens exist.
    for (const char* name : {"StartGame", "Market"})
        engine::SceneManager::Register(name, [] {});
    engine::SceneManager::Register("Home", BuildHomeScene);
    engine::SceneManager::Register("WorkPlace", BuildWorkPlaceScene);
    RegisterSettingsTestScene();
    engine::SceneManager::Register("ViewsTest", BuildViewsTestScene);
    engine::SceneManager::Register("UITest", BuildUITestScene);
}

}  // namespace scenes
