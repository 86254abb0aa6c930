#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetRegistry.h"
#include "engine/data/PreferenceStore.h"
#include "game/Common/Bootstrap.h"
#include "game/Common/Feedback.h"
#include "game/Common/Player/UserDataManager.h"

// An empty world with its own data folder, a fixed device clock, the game's services started
// and the feedback recorders emptied. WriteAsset puts a data file into a scratch asset folder.
class SettingsTest : public ::testing::Test {
  protected:
    std::filesystem::path dir;

    void SetUp() override {
        engine::Debug::SetConsoleEnabled(false);
        engine::Engine::Reset();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = std::filesystem::temp_directory_path() /
              ("ng-settings-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets" / "data");
        engine::PreferenceStore::Instance().Open(dir.string());
        engine::DeviceClock::Fix({2026, 6, 1, 12, 30, 0});
        game::EnsureServices();
        Frames(1);
        engine::Debug::TakeCaptured();
        game::Feedback::TakeToasts();
        game::Feedback::TakeSounds();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::AssetRegistry::Instance().SetAssetFolder(NG_ASSET_DIR);
        engine::PreferenceStore::Instance().Close();
        engine::DeviceClock::Unfix();
        std::filesystem::remove_all(dir);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Engine::Step(1.0 / 60.0);
    }
    static game::UserDataManager& Store() { return *game::UserDataManager::Instance; }
    static game::UserData& Record() { return Store().GetUserData(); }

    // Switches the asset folder to the scratch one and writes data/<file> there.
    void WriteAsset(const std::string& file, const std::string& text) {
        engine::AssetRegistry::Instance().SetAssetFolder((dir / "assets").string());
        std::ofstream(dir / "assets" / "data" / file, std::ios::binary) << text;
    }
    static bool Logged(const std::string& part) {
        const std::vector<std::string> log = engine::Debug::TakeCaptured();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(part) != line.npos; });
    }
};
