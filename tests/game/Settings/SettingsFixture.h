#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/AssetRegistry.h"
#include "game/Common/Feedback.h"
#include "tests/game/Common/GameTestFixture.h"

// The game's services started in an empty world with the feedback recorders emptied.
// WriteAsset puts a data file into a scratch asset folder.
class SettingsTest : public GameTest {
  protected:
    using GameTest::GameTest;

    void SetUp() override {
        GameTest::SetUp();
        std::filesystem::create_directories(dir / "assets" / "data");
        StartServices();
        engine::Debug::TakeCaptured();
        game::Feedback::TakeToasts();
        game::Feedback::TakeSounds();
    }

    // Switches the asset folder to the scratch one and writes data/<file> there.
    void WriteAsset(const std::string& file, const std::string& text) {
        engine::AssetRegistry::Instance().SetAssetFolder((dir / "assets").string());
        std::ofstream(dir / "assets" / "data" / file, std::ios::binary) << text;
    }
    static bool Logged(const std::string& part) {
        return GameTest::Logged(engine::Debug::TakeCaptured(), part);
    }
};
