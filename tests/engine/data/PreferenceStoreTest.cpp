/*
 * Exercises the preference store on a real folder, together with the file functions for atomic
 * writes and limited reads. A test usually puts a prefs.json in place, opens the store, sets
 * values and calls Flush, which hands the write over; WaitForWrites then tells whether it
 * succeeded. The store is a single instance shared by the tests, so each one opens its own folder
 * first. Much of the checking is about loss: a file that could not be understood is kept under
 * another name, one that could not be read is never replaced, and a failed write leaves the old
 * content.
 */
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "tests/FileSizeLimit.h"
#include "tests/ResetFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, named after the process and the test, so that test processes
// running side by side do not meet in one folder.
class PreferenceStoreTest : public ResetTest {
  protected:
    fs::path dir;
    void SetUp() override {
        ResetTest::SetUp();
        dir = fs::temp_directory_path() /
              ("ng-prefs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process number may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        ResetTest::TearDown();
        fs::remove_all(dir);
    }
    // Names everything in the folder, so a forgotten temporary makes a comparison fail. Sorted
    // because directory iteration has no fixed order.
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
    // No WaitForWrites is needed between the flush and this: opening waits for the write that was
    // handed over.
    store.Open(dir.string());
    EXPECT_EQ(store.GetString("USER_DATA"), "{\"money\":1}");
    EXPECT_FLOAT_EQ(store.GetFloat("BGM_VOLUME"), 0.8f);
    EXPECT_EQ(store.GetInt("N"), 3);
    EXPECT_EQ(store.GetInt("USER_DATA", -1), -1);  // wrong type gives the fallback
    store.DeleteKey("N");
    EXPECT_FALSE(store.HasKey("N"));
    EXPECT_EQ(Files(), (std::vector<std::string>{"prefs.json"}));  // no temp file left
}

// A text handed over as its JSON string reads and writes as the text itself, in a store of
// plain values and in one whose file holds nested values; set otherwise, it is gone.
TEST_F(PreferenceStoreTest, ATextGivenAsItsJsonStringIsStoredAsTheTextItself) {
    auto& store = PreferenceStore::Instance();
    const std::string text = R"({"money":1,"name":"\"烤串\\"})";
    std::string written;
    AppendJsonString(written, text);
    // Runs one whole round from a given starting file and returns the bytes written. The text goes
    // in either ready-made or plain, with another value set before and after it, so the two ways
    // can be compared on the complete file.
    const auto fileAfter = [&](const std::string& opened, bool asWritten) {
        std::ofstream(dir / "prefs.json") << opened;
        store.Open(dir.string());
        store.SetFloat("BGM_VOLUME", 0.8f);
        if (asWritten)
            store.SetWrittenString("USER_DATA", written);
        else
            store.SetString("USER_DATA", text);
        store.SetInt("N", 3);
        EXPECT_TRUE(store.HoldsString("USER_DATA"));
        EXPECT_EQ(store.GetString("USER_DATA"), text);
        EXPECT_TRUE(store.Flush() && store.WaitForWrites());
        return *ReadWholeFile((dir / "prefs.json").string());
    };
    // The first file has a number under the same key and a nested value beside it; the second
    // starts empty.
    for (const std::string opened : {R"({"USER_DATA": 5, "old": {"a": [1]}})", "{}"})
        EXPECT_EQ(fileAfter(opened, true), fileAfter(opened, false)) << opened;
    store.SetWrittenString("USER_DATA", written);
    store.DeleteKey("USER_DATA");
    EXPECT_EQ(store.GetString("USER_DATA", "none"), "none");
    // The number must replace the ready-made string completely, or the reopened file would still
    // hold the text and GetInt would give its fallback.
    store.SetWrittenString("USER_DATA", written);
    store.SetInt("USER_DATA", 7);
    ASSERT_TRUE(store.Flush() && store.WaitForWrites());
    store.Open(dir.string());
    EXPECT_EQ(store.GetInt("USER_DATA"), 7);
}

TEST_F(PreferenceStoreTest, FloatBeyondFloatRangeGivesTheFallback) {
    // Both numbers fit in a double but not in a float, whose limit is about 3.4e38, so converting
    // them would not give a usable value.
    std::ofstream(dir / "prefs.json") << "{\"BGM_VOLUME\": 1e39, \"SE_VOLUME\": -1e300}";
    auto& store = PreferenceStore::Instance();
    store.Open(dir.string());
    EXPECT_EQ(store.GetFloat("BGM_VOLUME", 0.5f), 0.5f);
    EXPECT_EQ(store.GetFloat("SE_VOLUME", 0.5f), 0.5f);
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAsideNotOverwritten) {
    // The name of the file kept aside carries the device clock's time, so the clock is fixed to
    // make that name predictable.
    DeviceClock::Fix({2026, 5, 22, 6, 0, 0});
    // Cut off in the middle of a string, as a write that stopped halfway would leave it.
    std::ofstream(dir / "prefs.json") << "{\"USER_DATA\": \"tru";
    auto& store = PreferenceStore::Instance();
    store.Open(dir.string());
    EXPECT_FALSE(store.HasKey("USER_DATA"));
    store.SetInt("N", 1);
    ASSERT_TRUE(store.Flush());
    ASSERT_TRUE(store.WaitForWrites());
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"prefs.json", "prefs.json.unreadable-20260522-060000"}));
    EXPECT_EQ(*ReadWholeFile((dir / "prefs.json.unreadable-20260522-060000").string()),
              "{\"USER_DATA\": \"tru");
}

TEST_F(PreferenceStoreTest, OpeningRemovesTemporariesOfAKilledWrite) {
    std::ofstream(dir / "prefs.json") << "{\"N\": 2}";
    std::ofstream(dir / "prefs.json.tmp-AbC123") << "{\"N\": 3";
    // Does not start with the name of the preferences file, so opening must leave it alone.
    std::ofstream(dir / "other.tmp-keep") << "x";
    PreferenceStore::Instance().Open(dir.string());
    EXPECT_EQ(PreferenceStore::Instance().GetInt("N"), 2);
    EXPECT_EQ(Files(), (std::vector<std::string>{"other.tmp-keep", "prefs.json"}));
}

TEST_F(PreferenceStoreTest, FailedWriteLeavesTheOldFile) {
    const std::string path = (dir / "file").string();
    ASSERT_TRUE(WriteFileAtomically(path, "old"));
    int error = 0;
    {
        // The limit of 2 cannot hold the 11 bytes of the new content. The block ends it before the
        // checks that follow.
        FileSizeLimit full(2);
        EXPECT_FALSE(WriteFileAtomically(path, "new content", &error));
    }
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(*ReadWholeFile(path), "old");
    EXPECT_EQ(Files(), std::vector<std::string>{"file"});  // no temporary left behind
}

TEST_F(PreferenceStoreTest, AFailedFlushSaysWhyAndTheNextOneClearsIt) {
    auto& store = PreferenceStore::Instance();
    store.Open(dir.string());
    store.SetString("USER_DATA", std::string(100, 'x'));
    {
        // The wait has to stand inside this block, because the write happens after Flush has
        // returned and must still meet the limit.
        FileSizeLimit full(10);
        EXPECT_TRUE(store.Flush());  // handed over
        EXPECT_FALSE(store.WaitForWrites());
    }
    EXPECT_EQ(store.lastWriteProblem(), PreferenceStore::WriteProblem::DiskFull);
    EXPECT_FALSE(store.lastWriteError().empty());
    // Nothing is set in between: flushing again is enough to clear the problem once there is room.
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.WaitForWrites());
    EXPECT_EQ(store.lastWriteProblem(), PreferenceStore::WriteProblem::None);
}

TEST_F(PreferenceStoreTest, OpeningAnotherFolderOrClosingWaitsForTheLastWrite) {
    // how the folder is left
    const std::vector<std::pair<std::string, std::function<void(PreferenceStore&)>>> ways = {
        {"another folder opened", [&](PreferenceStore& s) { s.Open((dir / "other").string()); }},
        {"closed", [](PreferenceStore& s) { s.Close(); }},
    };
    auto& store = PreferenceStore::Instance();
    // Delays each write before its sync, so that leaving the folder without waiting would find the
    // old content, or no file, in the check below.
    SetBeforeSync([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        store.Open(dir.string());
        store.SetString("LEFT", way);
        EXPECT_TRUE(store.Flush());
        leave(store);
        const auto stored =
            ParseJsonLimited(ReadWholeFile((dir / "prefs.json").string()).value_or(""));
        // Each round stores its own name, so the second cannot pass on what the first one wrote.
        EXPECT_TRUE(stored && stored->value("LEFT", "") == way) << (stored ? stored->dump() : "");
    }
    // The hook outlives the store's use here, so it is taken out again before other tests write.
    SetBeforeSync(nullptr);
}

TEST_F(PreferenceStoreTest, OnlyRegularFilesWithinTheLimitAreRead) {
    // what stands at the path -> how reading it ends
    using Outcome = FileRead::Outcome;
    const fs::path path = dir / "f";
    // The limit passed below is 4 bytes, so "1234" is just read and "12345" is one too long. The
    // device would never end, and opening a pipe without a writer would normally block, so both
    // have to be refused without waiting for data.
    const std::vector<std::tuple<std::string, std::function<void()>, Outcome>> cases = {
        {"nothing", [] {}, Outcome::Absent},
        {"a file", [&] { std::ofstream(path) << "1234"; }, Outcome::Read},
        {"a file over the limit", [&] { std::ofstream(path) << "12345"; }, Outcome::Unreadable},
        {"a folder", [&] { fs::create_directory(path); }, Outcome::Unreadable},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", path); },
         Outcome::Unreadable},
        {"a pipe without a writer", [&] { ::mkfifo(path.c_str(), 0644); }, Outcome::Unreadable},
    };
    for (const auto& [what, make, outcome] : cases) {
        SCOPED_TRACE(what);
        // Also removes a folder, which the previous case may have left at the path.
        fs::remove_all(path);
        make();
        const FileRead read = ReadRegularFile(path.string(), 4);
        EXPECT_EQ(read.outcome, outcome);
        // A reason is given for Unreadable alone; an absent file is an ordinary result and has
        // none.
        EXPECT_EQ(read.why.empty(), outcome != Outcome::Unreadable);
    }
}

// Drops the capabilities that let root read and write past permissions, so the process meets
// them as a player's would. Only in a forked child: it cannot be undone.
void DropPermissionOverrides() {
    // Process number 0 means the caller. This version of the interface passes the sets as two
    // 32-bit halves, hence the array of two.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2]{};
    ::syscall(SYS_capget, &header, caps);
    // Both capabilities have numbers below 32, so their bits lie in the first half.
    caps[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    ::syscall(SYS_capset, &header, caps);
}

TEST_F(PreferenceStoreTest, APrefsFileWithoutReadPermissionIsNeverWrittenOver) {
    const std::string original = R"({"USER_DATA": "mine"})";
    std::ofstream(dir / "prefs.json") << original;
    // Writing stays allowed while reading is not, so the file's permissions alone would not stop
    // the store from replacing it.
    fs::permissions(dir / "prefs.json", fs::perms::owner_write);
    // The block runs in a child process, so neither the dropped capabilities nor the store's state
    // reach later tests. The child reports through its exit code, 0 when the flush was refused for
    // the expected reason.
    EXPECT_EXIT(
        {
            DropPermissionOverrides();
            auto& store = PreferenceStore::Instance();
            store.Open(dir.string());
            store.SetInt("N", 1);
            const bool refused = !store.Flush() && store.lastWriteProblem() ==
                                                       PreferenceStore::WriteProblem::Unreadable;
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Gives reading back, as the parent could not check the content otherwise when it is not root.
    fs::permissions(dir / "prefs.json", fs::perms::owner_all);
    EXPECT_EQ(ReadWholeFile((dir / "prefs.json").string()), original);
    EXPECT_EQ(Files(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferenceStoreTest, APrefsFileThatCannotBeReadIsNeverWrittenOver) {
    // A folder cannot be read as a file even by root, so this case needs no child process.
    fs::create_directory(dir / "prefs.json");
    auto& store = PreferenceStore::Instance();
    store.Open(dir.string());
    store.SetInt("N", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.lastWriteProblem(), PreferenceStore::WriteProblem::Unreadable);
    EXPECT_TRUE(fs::is_directory(dir / "prefs.json"));
    EXPECT_EQ(Files(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferenceStoreTest, ARepeatedKeyIsNoticedAndTheOpenedFileKeptAsideOnce) {
    DeviceClock::Fix({2026, 5, 22, 6, 0, 0});
    // Valid JSON to most parsers, which silently keep one of the two values. The store keeps the
    // last and raises a flag.
    const std::string original = R"({"USER_DATA": "first", "USER_DATA": "second"})";
    std::ofstream(dir / "prefs.json") << original;
    auto& store = PreferenceStore::Instance();
    store.Open(dir.string());
    EXPECT_TRUE(store.openedWithRepeatedKeys());
    EXPECT_EQ(store.GetString("USER_DATA"), "second");
    const std::string aside = store.KeepOpenedFileAside();
    // The second call returns the same path and makes no further copy.
    EXPECT_EQ(store.KeepOpenedFileAside(), aside);
    EXPECT_EQ(Files(),
              (std::vector<std::string>{"prefs.json", "prefs.json.unreadable-20260522-060000"}));
    EXPECT_EQ(ReadWholeFile(aside), original);
}

}  // namespace
