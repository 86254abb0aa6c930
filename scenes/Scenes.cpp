#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/SettingsTestScene.h"
#include "scenes/UITestScene.h"
#include "scenes/ViewsTestScene.h"
#include "scenes/WorkPlaceScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/passage/TransitionScene.h"
#include "scenes/story/StoryScenes.h"

namespace scenes {

void RegisterAllScenes() {
    // Bare stand-ins until their screens exist.
    for (const char* name : {"Home", "Market"})
        engine::SceneManager::Register(name, [] {});
    engine::SceneManager::Register("StartGame", BuildMainMenuScene);
    engine::SceneManager::Register("TransitionScene", BuildTransitionScene);
    engine::SceneManager::Register("StoryBackground", BuildStoryBackgroundScene);
    engine::SceneManager::Register("GameIntroduction", BuildGameIntroductionScene);
    engine::SceneManager::Register("WorkPlace", BuildWorkPlaceScene);
    RegisterSettingsTestScene();
    engine::SceneManager::Register("ViewsTest", BuildViewsTestScene);
    engine::SceneManager::Register("UITest", BuildUITestScene);
}

}  // namespace scenes
