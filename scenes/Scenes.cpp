#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/SettingsTestScene.h"
#include "scenes/UITestScene.h"
#include "scenes/ViewsTestScene.h"

namespace scenes {

void RegisterAllScenes() {
    // Bare stand-ins until their screens exist.
    for (const char* name : {"StartGame", "Home", "Market", "WorkPlace"})
        engine::SceneManager::Register(name, [] {});
    RegisterSettingsTestScene();
    engine::SceneManager::Register("ViewsTest", BuildViewsTestScene);
    engine::SceneManager::Register("UITest", BuildUITestScene);
}

}  // namespace scenes
