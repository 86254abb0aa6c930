/*
 * Checks that Engine::Reset undoes global state, so that one test cannot affect the next. Each
 * table row names a state and holds an action that changes it and a check that it is as new; the
 * loop runs action, reset and check in that order. The state is reached through static calls and
 * singletons and outlives a test, so a new global needs its own row to be covered here.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/PreferenceStore.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIObject.h"
#include "tests/ResetFixture.h"

using namespace engine;

namespace {

using EngineReset = ResetTest;

// state | what a test leaves behind | true when it is as a new process finds it
struct Leftover {
    const char* state;
    std::function<void()> leave;
    std::function<bool()> fresh;
};

TEST_F(EngineReset, PutsEveryStateOfTheEngineBackAsANewProcessFindsIt) {
    // Read before a row changes the folder, as the asset folder row compares against it by
    // reference.
    const std::string shipped = AssetRegistry::Instance().assetFolder();
    const std::vector<Leftover> table = {
        {"time", [] { Time::SetTimeScale(0.0f); },
         [] { return Time::timeScale() == 1.0f && Time::frameCount() == 0; }},
        {"input",
         [] {
             // The press is only queued until BeginFrame takes it in, so this leaves the button
             // held down.
             Input::PushPointerDown({10, 10});
             Input::BeginFrame();
         },
         [] {
             // Takes in whatever is still queued, so a press left in the queue would show up too.
             Input::BeginFrame();
             return !Input::GetMouseButton();
         }},
        {"event system",
         [] { EventSystem::SetSelectedGameObject(CreateUIObject("field", nullptr)); },
         [] { return EventSystem::currentSelectedGameObject() == nullptr; }},
        {"device", [] { Clipboard::SetText("兑换码"); },
         [] { return Clipboard::GetText().empty(); }},
        {"opened addresses", [] { Application::OpenURL("https://a.example"); },
         [] { return Application::TakeOpenedURLs().empty(); }},
        {"screen", [] { Screen::SetSize(800, 600); },
         [] { return Screen::width() == 1920 && Screen::height() == 1080; }},
        {"text input", [] { TextInput::Start(); }, [] { return !TextInput::active(); }},
        {"device clock",
         [] {
             // A year long past, which the real clock would not give by chance.
             DeviceClock::Fix({2000, 1, 1, 0, 0, 0});
         },
         [] { return DeviceClock::Now().year != 2000; }},
        {"preference store", [] { PreferenceStore::Instance().SetString("USER_DATA", "{}"); },
         [] { return !PreferenceStore::Instance().HasKey("USER_DATA"); }},
        {"asset folder", [] { AssetRegistry::Instance().SetAssetFolder("/nowhere"); },
         [&] { return AssetRegistry::Instance().assetFolder() == shipped; }},
        {"picture ids", [] { AssetRegistry::Instance().Picture("reset/other"); },
         [] { return AssetRegistry::Instance().Picture("reset/any").instanceID == 1; }},
        {"scenes", [] { SceneManager::Register("Left", [] {}); },
         [] { return !SceneManager::HasScene("Left"); }},
        {"frame phases", [] { Engine::SetInputPhase([] {
                                  Input::PushPointerDown({1, 1});
                              }); },
         [] {
             // An input phase that outlived the reset would run in this step and push a press,
             // which BeginFrame would then turn into a held button.
             Engine::Step(1.0 / 60.0);
             Input::BeginFrame();
             return !Input::GetMouseButton();
         }},
    };
    for (const Leftover& row : table) {
        row.leave();
        Engine::Reset();
        EXPECT_TRUE(row.fresh()) << row.state;
    }
}

}  // namespace
