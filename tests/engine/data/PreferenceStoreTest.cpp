#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/PreferenceStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreTest : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override {
        Debug::SetConsoleEnabled(false);
        dir = fs::temp_directory_path() /
              ("ng-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        PreferenceStore::Instance().Close();
        fs::remove_all(dir);
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PreferenceStoreTest, KeepsTypedValuesAcrossFlushAndOpen) {
    auto& store = PreferenceStore::Instance();
    store.Open(dir.string());
    EXPECT_FALSE(store.HasKey("USER_DATA"));
    store.SetString("USER_DATA", "{\"money\":1}");
    store.SetFloat("BGM_VOLUME", 0.8f);
    store.SetInt("N", 3);
    ASSERT_TRUE(store.Flush());
    store.Open(dir.string());
    EXPECT_EQ(store.GetString("USER_DATA"), "{\"money\":1}");
    EXPECT_FLOAT_EQ(store.GetFloat("BGM_VOLUME"), 0.8f);
    EXPECT_EQ(store.GetInt("N"), 3);
    EXPECT_EQ(store.GetInt("USER_DATA", -1), -1);  // wrong type gives the fallback
    store.DeleteKey("N");
    EXPECT_FALSE(store.HasKey("N"));
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.json"}));  // no temp file left
}

TEST_F(PreferenceStoreTest, FloatBeyondFloatRangeGivesTheFallback) {
    std::ofstream(dir / "prefs.json") << "{\"BGM_VOLUME\": 1e39, \"SE_VOLUME\": -1e300}";
    auto& store = PreferenceStore::Instance();
    store.Open(dir.string());
    EXPECT_EQ(store.GetFloat("BGM_VOLUME", 0.5f), 0.5f);
    EXPECT_EQ(store.GetFloat("SE_VOLUME", 0.5f), 0.5f);
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAsideNotOverwritten) {
    DeviceClock::Fix({2026, 5, 22, 6, 0, 0});
    std::ofstream(dir / "prefs.json") << "{\"USER_DATA\": \"tru";
    auto& store = PreferenceStore::Instance();
    store.Open(dir.string());
    EXPECT_FALSE(store.HasKey("USER_DATA"));
    store.SetInt("N", 1);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"prefs.json", "prefs.json.unreadable-20260522-060000"}));
    EXPECT_EQ(*ReadWholeFile((dir / "prefs.json.unreadable-20260522-060000").string()),
              "{\"USER_DATA\": \"tru");
    DeviceClock::Unfix();
}

TEST_F(PreferenceStoreTest, OpeningRemovesTemporariesOfAKilledWrite) {
    std::ofstream(dir / "prefs.json") << "{\"N\": 2}";
    std::ofstream(dir / "prefs.json.tmp-AbC123") << "{\"N\": 3";
    std::ofstream(dir / "other.tmp-keep") << "x";
    PreferenceStore::Instance().Open(dir.string());
    EXPECT_EQ(PreferenceStore::Instance().GetInt("N"), 2);
    EXPECT_EQ(Files(), (std::vector<std::string>{"other.tmp-keep", "prefs.json"}));
}

TEST_F(PreferenceStoreTest, FailedWriteLeavesTheOldFile) {
    const std::string path = (dir / "file").string();
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const bool wrote = WriteFileAtomically(path, "new");
    fs::permissions(dir, fs::perms::owner_all);
    if (::geteuid() != 0) {
        EXPECT_FALSE(wrote);  // root may write anyway
    }
    EXPECT_EQ(*ReadWholeFile(path), wrote ? "new" : "old");
}

}  // namespace
