/*
 * Checks what the log leaves on disk, which paths it refuses and how often a repeated warning is
 * written. The file tests work in a temporary folder named by the process id, so that runs side by
 * side do not meet. Messages are also kept in memory: TakeCaptured hands them over and empties
 * that store, so a test can drop earlier lines before it reads its own.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "tests/ResetFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string Text(const fs::path& file) {
    // A file that is missing reads as empty text, the same as an empty one, so where the
    // difference matters a test must ask fs::exists.
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

using DebugLog = ResetTest;

TEST_F(DebugLog, TheFileKeepsOneEarlierRunAndStaysWithinItsBound) {
    const fs::path dir = fs::temp_directory_path() / ("ng-log-" + std::to_string(::getpid()));
    // Process ids come round again, so an earlier run may have left this folder behind.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string log = (dir / "game.log").string();

    Debug::SetLogFile(log);
    Debug::LogWarning("the first run");
    Debug::SetLogFile(log);  // the next start
    Debug::LogWarning("the second run");
    EXPECT_NE(Text(dir / "game.1.log").find("the first run"), std::string::npos);
    EXPECT_EQ(Text(log).find("the first run"), std::string::npos);
    const std::string line(1000, 'x');
    // Three times the bound, so the log has to make room in the middle of a run, and more than
    // once.
    for (std::size_t written = 0; written < 3 * Debug::kMaxLogFileBytes; written += line.size())
        Debug::Log(line);
    Debug::LogWarning("the last line");
    Debug::SetLogFile("");
    Debug::TakeCaptured();

    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"game.1.log", "game.log"}));
    for (const std::string& name : files)
        EXPECT_LE(fs::file_size(dir / name), Debug::kMaxLogFileBytes + 2 * line.size()) << name;
    EXPECT_NE(Text(log).find("the last line"), std::string::npos);
    fs::remove_all(dir);
}

// Only a file of the game's own is the log: through a link it would be written outside the data
// folder, and opening a pipe would hold the start for ever.
TEST_F(DebugLog, WhatIsNoFileOfItsOwnUnderTheLogsNameIsNotUsed) {
    const fs::path dir = fs::temp_directory_path() / ("ng-log-odd-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path log = dir / "game.log", outside = dir / "outside.txt";
    // Creates the link's target, empty; text in it later would mean the log had followed the link.
    std::ofstream{outside};
    const std::pair<const char*, void (*)(const fs::path&, const fs::path&)> kinds[] = {
        {"it is a link",
         [](const fs::path& at, const fs::path& to) { fs::create_symlink(to, at); }},
        {"it is a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        {"it is a pipe", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }},
    };
    for (const auto& [why, make] : kinds) {
        make(log, outside);
        Debug::TakeCaptured();
        Debug::SetLogFile(log.string());
        Debug::Log("a line");
        Debug::SetLogFile("");
        const std::vector<std::string> said = Debug::TakeCaptured();
        ASSERT_FALSE(said.empty());
        // The refusal must be the first message, ahead of the line logged after it.
        EXPECT_EQ(said.front(), "the log goes to standard error only: " + log.string() +
                                    " is not used (" + why + ")");
        EXPECT_EQ(Text(outside), "") << why;
        EXPECT_FALSE(fs::exists(dir / "game.1.log")) << why;
        // Frees the name for the next kind. Of a link this removes the link itself, so the file
        // outside stays.
        fs::remove_all(log);
    }
    fs::remove_all(dir);
}

TEST_F(DebugLog, AWarningOnceIsWrittenOncePerCauseAndRun) {
    for (int i = 0; i < 3; ++i) {
        // The first argument is the cause and decides what counts as a repeat, since the texts
        // differ in each round. The two causes alternate, so remembering only the last one would
        // not be enough.
        Debug::LogWarningOnce("a lot nobody buys", "refused {}", i);
        Debug::LogWarningOnce("a price too high", "too dear {}", i);
    }
    EXPECT_EQ(Debug::TakeCaptured(), (std::vector<std::string>{"refused 0", "too dear 0"}));

    Debug::Log("said before the reset");
    // The reset forgets both the captured lines and the causes already warned of, so the earlier
    // line is gone and the same cause is written again.
    Engine::Reset();
    Debug::LogWarningOnce("a lot nobody buys", "refused {}", 3);
    EXPECT_EQ(Debug::TakeCaptured(), std::vector<std::string>{"refused 3"});
}

}  // namespace
