/*
 * Checks that the sound registry, read through the asset folder, gives either a complete set of
 * sources or none. The game's own file is examined key by key. For the broken files the asset
 * folder points at a temporary one: a faulty sounds.json is written there, the process state is
 * started again, and the result is read from the manager, the captured log and the record of
 * played sounds. The folder has to be set before CreateFromRegistry reads it.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/data/AssetRegistry.h"
#include "game/Audio/AudioCueManager.h"
#include "tests/game/Audio/AudioGameTest.h"

namespace {

using game::AudioCueManager;

TEST_F(AudioGameTest, TheGamesRegistryGivesEveryKeyItsOwnClip) {
    auto* manager = AudioCueManager::CreateFromRegistry();
    ASSERT_EQ(AudioCueManager::Instance, manager);
    EXPECT_TRUE(engine::Debug::TakeCaptured().empty());
    const char* const keys[] = {"click_success",
                                "reject_click",
                                "RegularCustomer",
                                "no_stock",
                                "hule",
                                "raw",
                                "seasonerror",
                                "perfect",
                                "common",
                                "newJZ",
                                "no_studio",
                                "reject_success",
                                "oil"};
    // The copy into std::string makes key == "oil" further down compare text; on the array's const
    // char* it would compare addresses.
    for (const std::string key : keys) {
        const engine::AudioSource* source = manager->GetSoundSource(key);
        ASSERT_NE(source, nullptr) << key;
        ASSERT_NE(source->clip(), nullptr) << key;
        EXPECT_EQ(source->clip()->name(), key) << "captures read as keys";
        EXPECT_GT(source->clip()->length(), 0.05) << key;
        EXPECT_LT(source->clip()->length(), 2.0) << key;
        EXPECT_GT(source->volume(), 0.0f) << key;
        // Checks both directions: oil has to loop and the other twelve must not.
        EXPECT_EQ(source->loop(), key == "oil") << key;
    }
}

// A registry file in a folder of its own; the asset folder points there for the test.
class BrokenRegistryTest : public AudioGameTest {
  protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ng-sounds-" + std::to_string(::getpid()));

    void StartProcess() override {
        AudioGameTest::StartProcess();
        std::filesystem::create_directories(folder / "data");
        // Set after the base start, so any later call of StartProcess also ends with this folder
        // in use.
        engine::AssetRegistry::Instance().SetAssetFolder(folder.string());
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        AudioGameTest::TearDown();
    }
    void Write(const std::string& text) {
        std::ofstream(folder / "data" / "sounds.json", std::ios::binary) << text;
    }
};

TEST_F(BrokenRegistryTest, ABrokenFileIsReportedWithFileAndEntryAndLeavesNoSounds) {
    // A valid entry placed before a faulty one. Entries are counted from 1, so the fault behind it
    // is reported as entry 2.
    const std::string good = R"({"key": "click_success", "clip": "soft_pop"})";
    // file text ("" for no file) -> part of the error
    const std::pair<std::string, std::string> cases[] = {
        {"", "sounds.json: cannot be read"},
        {"[" + good, "sounds.json: not valid JSON"},
        {R"({"sounds": []})", "expected a list"},
        {"[" + good + R"(, {"key": "raw"}])", "entry 2 (raw): missing field \"clip\""},
        {R"([{"key": "oil", "clip": "sizzle"}])", "entry 1 (oil): unknown clip \"sizzle\""},
        {"[" + good + R"(, {"key": "hule", "clip": "burnt_hiss", "volume": 1.5}])",
         "entry 2 (hule): volume"},
        {R"([{"key": "oil", "clip": "oil_sizzle", "loop": "yes"}])", "field \"loop\""},
        {R"([{"key": 7, "clip": "soft_pop"}])", "entry 1: field \"key\""},
    };
    for (const auto& [text, message] : cases) {
        // Clears the file of the previous case; removing a file that does not exist is no error,
        // which the first case relies on.
        std::filesystem::remove(folder / "data" / "sounds.json");
        if (!text.empty()) Write(text);
        StartProcess();
        auto* manager = AudioCueManager::CreateFromRegistry();
        const auto log = engine::Debug::TakeCaptured();
        EXPECT_TRUE(Logged(log, message)) << message << "\n" << (log.empty() ? "" : log.back());
        EXPECT_TRUE(Logged(log, "no sound effects")) << message;
        // click_success is valid in several of these files, yet it must be gone too: one bad entry
        // drops the whole list.
        EXPECT_EQ(manager->GetSoundSource("click_success"), nullptr) << message;
        manager->Play("click_success");
        EXPECT_TRUE(engine::AudioCapture::TakePlayed().empty()) << message;
    }
}

}  // namespace
