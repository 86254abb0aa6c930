#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/data/DataFolderLock.h"
#include "tests/ResetFixture.h"

using engine::DataFolderLock;
namespace fs = std::filesystem;

namespace {

class DataFolderLockTest : public ResetTest {
  protected:
    fs::path dir;
    void SetUp() override {
        ResetTest::SetUp();
        dir = fs::temp_directory_path() /
              ("ng-lock-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        ResetTest::TearDown();
    }
    fs::path LockFile() const { return dir / DataFolderLock::kFileName; }
};

// Each lock opens the file anew, so two in one process stand for two games (a lock that only
// knew other processes would let the second through here).
TEST_F(DataFolderLockTest, TheSecondHolderIsRefusedUntilTheFirstGoes) {
    {
        DataFolderLock first(dir.string());
        ASSERT_EQ(first.outcome(), DataFolderLock::Outcome::Held) << first.why();
        EXPECT_EQ(DataFolderLock(dir.string()).outcome(), DataFolderLock::Outcome::InUse);
        // The refused one, gone, took nothing of the holder's with it.
        EXPECT_EQ(DataFolderLock(dir.string()).outcome(), DataFolderLock::Outcome::InUse);
    }
    DataFolderLock after(dir.string());
    EXPECT_EQ(after.outcome(), DataFolderLock::Outcome::Held);
    EXPECT_TRUE(fs::is_regular_file(LockFile()));
}

TEST_F(DataFolderLockTest, AKilledHolderFreesTheFolderAtOnce) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock held(dir.string());
        const char told = held.outcome() == DataFolderLock::Outcome::Held ? 'y' : 'n';
        if (::write(ready[1], &told, 1) != 1) ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char told = 0;
    ASSERT_EQ(::read(ready[0], &told, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(told, 'y');
    EXPECT_EQ(DataFolderLock(dir.string()).outcome(), DataFolderLock::Outcome::InUse);

    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(DataFolderLock(dir.string()).outcome(), DataFolderLock::Outcome::Held);
}

// What stands where the lock file goes, and a file outside the folder that must stay as it was.
// A pipe must not hold the start; a link is not followed, even to create what it names.
TEST_F(DataFolderLockTest, AnythingButAPlainLockFileCannotBeLocked) {
    const fs::path outside = dir.parent_path() / (dir.filename().string() + "-outside");
    struct Case {
        const char* name;
        std::function<void(const fs::path& lock, const fs::path& outside)> make;
    };
    const std::vector<Case> cases = {
        {"folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
        {"pipe", [](const fs::path& lock, const fs::path&) { ::mkfifo(lock.c_str(), 0644); }},
        {"link to a file",
         [](const fs::path& lock, const fs::path& outside) {
             std::ofstream(outside) << "the player's";
             fs::create_symlink(outside, lock);
         }},
        {"link to nothing",
         [](const fs::path& lock, const fs::path& outside) { fs::create_symlink(outside, lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(LockFile());
        fs::remove(outside);
        c.make(LockFile(), outside);
        const bool outsideWas = fs::exists(outside);
        DataFolderLock lock(dir.string());
        EXPECT_EQ(lock.outcome(), DataFolderLock::Outcome::Unavailable);
        EXPECT_NE(lock.why().find(DataFolderLock::kFileName), std::string::npos) << lock.why();
        EXPECT_EQ(fs::exists(outside), outsideWas);
    }
    fs::remove(outside);
}

}  // namespace
