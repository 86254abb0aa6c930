// The writer thread: writes land in the order they were handed over, one not begun gives way to
// a newer one, a failure comes back with its reason, and its end waits for the last write.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/WriterThread.h"
#include "tests/FileSizeLimit.h"
#include "tests/StoreWrites.h"

namespace {

namespace fs = std::filesystem;
using engine::WriterThread;

// Gives each test a folder of its own and one target file in it. The path is built from dir, so
// dir has to be declared before it.
class WriterThreadTest : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() /
                   ("ng-writer-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string path = (dir / "file").string();

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The hook is shared by the whole process and may still point into a StuckDisk that is
        // gone, so it must not outlive the test.
        engine::SetBeforeSync(nullptr);
        fs::remove_all(dir);
    }
    // Returns the number of the write, which TakeDone later gives back to say which one it speaks
    // of.
    static std::uint64_t Hand(WriterThread& writer, const std::string& file, std::string text) {
        return writer.Write(file, text);
    }
};

// Holds the writer in its first fsync until let go, so writes can be handed over while one is
// under way.
class StuckDisk {
  public:
    StuckDisk() {
        // Runs on the writer's thread. It reports that a write has begun, then waits; waiting
        // gives up the mutex, so Release can take it. released_ stays true, so later writes pass
        // straight through.
        engine::SetBeforeSync([this] {
            std::unique_lock lock(mutex_);
            stuck_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
        });
    }
    void AwaitWriter() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stuck_; });
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stuck_ = false;
    bool released_ = false;
};

TEST_F(WriterThreadTest, AWriteNotBegunGivesWayToANewerOne) {
    // Declared before the writer so that it is destroyed after it: the writer's end may still run
    // the hook, which uses this object.
    StuckDisk disk;
    WriterThread writer;
    StoreWrites renames(dir.string(), "file");
    Hand(writer, path, "1");
    // Without this wait the first write might not have begun, and it too could give way to a newer
    // one.
    disk.AwaitWriter();  // the first is under way
    Hand(writer, path, "2");
    const std::uint64_t last = Hand(writer, path, "3");
    disk.Release();
    writer.Wait();
    EXPECT_EQ(engine::ReadWholeFile(path), "3");
    // One rename for "1" and one for "3".
    EXPECT_EQ(renames.Take(), 2) << "the second was written though the third had come";
    const auto done = writer.TakeDone();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->write, last);
    EXPECT_EQ(done->error, 0);
    EXPECT_FALSE(writer.TakeDone()) << "told twice";
}

TEST_F(WriterThreadTest, TheFileNeverGoesBackToAnOlderWrite) {
    // What the file holds at each fsync: the state before each rename.
    std::vector<std::string> seen;
    engine::SetBeforeSync([&] {
        seen.push_back(engine::ReadWholeFile(path).value_or(""));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    });
    WriterThread writer;
    for (int i = 1; i <= 60; ++i) {
        // The numbers run from 1001 to 1060, all four digits, so sorting them as text is the same
        // as sorting by age. The empty string for a file not yet there sorts first.
        Hand(writer, path, std::to_string(1000 + i));
        // Short pauses let the writer catch up now and then, so that some writes land between the
        // replaced ones.
        if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    writer.Wait();
    engine::SetBeforeSync(nullptr);
    seen.push_back(*engine::ReadWholeFile(path));
    EXPECT_EQ(seen.back(), "1060");
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(WriterThreadTest, AFailedWriteComesBackWithItsReasonAndLeavesTheOldFile) {
    WriterThread writer;
    Hand(writer, path, "old");
    writer.Wait();
    // Takes the result of the first write away, so the next one taken belongs to the failing
    // write.
    writer.TakeDone();
    {
        FileSizeLimit full(2);
        const std::uint64_t failing = Hand(writer, path, "new content");
        writer.Wait();
        const auto done = writer.TakeDone();
        ASSERT_TRUE(done);
        EXPECT_EQ(done->write, failing);
        EXPECT_EQ(done->error, EFBIG);
    }
    EXPECT_EQ(engine::ReadWholeFile(path), "old");
    Hand(writer, path, "again");
    writer.Wait();
    EXPECT_EQ(writer.TakeDone()->error, 0);
    EXPECT_EQ(engine::ReadWholeFile(path), "again");
}

TEST_F(WriterThreadTest, ItsEndWaitsForTheWriteStillWaiting) {
    StuckDisk disk;
    {
        WriterThread writer;
        Hand(writer, path, "1");
        disk.AwaitWriter();
        Hand(writer, path, "2");
        // Must come before the block ends, or the writer's destructor would wait for a write that
        // can never finish.
        disk.Release();
    }
    // Nobody called Wait, so "2" can be there just because the destructor finished the waiting
    // write.
    EXPECT_EQ(engine::ReadWholeFile(path), "2");
}

}  // namespace
