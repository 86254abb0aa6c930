#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "game/Common/GameTime/GameTimeManager.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Root/RuleServices.h"
#include "tests/ResetFixture.h"
#include "tests/game/Common/CatalogueFixture.h"

// Every test gets the base fixture's fresh process with the shipped catalogues, its own data
// folder and a fixed device clock. It builds no screen: StartServices makes the rule services,
// and a screen test passes game::EnsureServices for every service.
class GameTest : public ResetTest {
  protected:
    using ServiceMaker = void (*)();
    explicit GameTest(ServiceMaker makeServices = game::EnsureRuleServices)
        : ResetTest(kSeed), makeServices_(makeServices) {}

    // Tests spell this moment out in save times ("2026-06-01 12:30:00") and in the names of
    // kept-aside files, so a change here must be made there too.
    static constexpr engine::LocalDateTime kNow{2026, 6, 1, 12, 30, 0};
    static constexpr std::uint64_t kSeed = 20260601;
    std::filesystem::path dir;

    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        dir = std::filesystem::temp_directory_path() /
              ("ng-common-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ResetTest::SetUp();
    }
    // The game's start before its first scene: catalogues, the record's folder, the clock.
    void StartProcess() override {
        ResetTest::StartProcess();
        UseShippedCatalogues();
        engine::PreferenceStore::Instance().Open(dir.string());
        engine::DeviceClock::Fix(kNow);
    }
    void TearDown() override {
        ResetTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    // The services as a scene start makes them, through their first frame.
    void StartServices() const {
        makeServices_();
        Frames(1);
    }
    static game::UserDataManager& Store() { return *game::UserDataManager::Instance; }
    static game::UserData& Record() { return Store().GetUserData(); }
    static game::GameTimeManager& Clock() { return *game::GameTimeManager::Instance; }

    std::filesystem::path PrefsFile() const { return dir / engine::PreferenceStore::kFileName; }
    // What the file holds once the writes handed over are done.
    std::optional<std::string> PrefsText() const {
        engine::PreferenceStore::Instance().WaitForWrites();
        return engine::ReadWholeFile(PrefsFile().string());
    }
    // The record as the file on disk holds it (see above); nullopt when there is none.
    std::optional<engine::OrderedJson> StoredRecord() const {
        auto text = PrefsText();
        auto prefs = text ? engine::ParseJsonLimited(*text) : std::nullopt;
        if (!prefs || !prefs->contains("USER_DATA")) return std::nullopt;
        return engine::ParseJsonLimited((*prefs)["USER_DATA"].get<std::string>());
    }
    // Puts `recordText` on disk under USER_DATA, as an earlier run would have left it.
    void StoreRecordText(const std::string& recordText) {
        auto& prefs = engine::PreferenceStore::Instance();
        prefs.SetString("USER_DATA", recordText);
        ASSERT_TRUE(prefs.Flush());
        prefs.Open(dir.string());
    }
    // Once the writes handed over are done.
    std::vector<std::string> FilesInDataFolder() const {
        engine::PreferenceStore::Instance().WaitForWrites();
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static bool Logged(const std::vector<std::string>& log, const std::string& part) {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.find(part) != line.npos; });
    }

  private:
    ServiceMaker makeServices_;
};
