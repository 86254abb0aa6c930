#pragma once

#include <string>

#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/testing/Driver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIObject.h"
#include "game/Root/Bootstrap.h"
#include "tests/game/Settings/SettingsFixture.h"

// The settings services plus a 1920x1080 screen whose pointer reaches the widgets, a canvas to
// build panels on, and the Driver to click them as a player would.
class ScreenTest : public SettingsTest {
  protected:
    ScreenTest() : SettingsTest(game::EnsureServices) {}

    engine::GameObject* canvas = nullptr;

    void SetUp() override {
        SettingsTest::SetUp();
        engine::EventSystem::InstallInputPhase();
        canvas = engine::CreateCanvas("Canvas", nullptr);
    }
    static void Click(const std::string& path) {
        ASSERT_EQ(engine::Driver::Click(path), "") << path;
    }
    static std::string TextOf(const std::string& path) {
        return engine::Driver::TextOf(path).value_or("<none>");
    }
};
