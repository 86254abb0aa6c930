#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "tests/game/Settings/ScreenFixture.h"

// A screen with the game's services where whole scenes are loaded; the scenes they lead to are
// bare, so a test sees which one was asked for.
class FrontTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* name : {"Home", "Market", "WorkPlace", "StoryBackground"})
            engine::SceneManager::Register(name, [] {});
    }
    static void Open(const std::string& scene, const engine::SceneManager::Builder& builder) {
        engine::SceneManager::Register(scene, builder);
        engine::Engine::LoadFirstScene(scene);
        Frames(1);
    }
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
    // A press of the pointer anywhere (the stories take presses wherever they land).
    static void Press() {
        engine::Input::PushPointerDown({960.0f, 540.0f});
        engine::Input::PushPointerUp({960.0f, 540.0f});
        Frames(1);
    }
};
