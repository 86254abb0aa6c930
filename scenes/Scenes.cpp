/*
 * Binds each scene name to the function that builds it; the builders are handed over here, not
 * called.
 */
#include "scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "scenes/dev/SettingsTestScene.h"
#include "scenes/dev/UITestScene.h"
#include "scenes/dev/ViewsTestScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/market/MarketScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/passage/TransitionScene.h"
#include "scenes/stall/WorkPlaceScene.h"
#include "scenes/story/StoryScenes.h"

namespace scenes {

void RegisterAllScenes(bool withDevScenes) {
    engine::SceneManager::Register("StartGame", BuildMainMenuScene);
    engine::SceneManager::Register("StoryBackground", BuildStoryBackgroundScene);
    engine::SceneManager::Register("GameIntroduction", BuildGameIntroductionScene);
    engine::SceneManager::Register("Home", BuildHomeScene);
    engine::SceneManager::Register("Market", BuildMarketScene);
    engine::SceneManager::Register("TransitionScene", BuildTransitionScene);
    engine::SceneManager::Register("WorkPlace", BuildWorkPlaceScene);
    // The development scenes come after this return, so a call with the default argument registers
    // the seven game scenes alone.
    if (!withDevScenes) return;
    // This scene registers itself because its builder is local to its own source file and cannot
    // be named here.
    RegisterSettingsTestScene();
    engine::SceneManager::Register("ViewsTest", BuildViewsTestScene);
    engine::SceneManager::Register("UITest", BuildUITestScene);
}

}  // namespace scenes
