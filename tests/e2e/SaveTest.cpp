/*
 * Checks the stored record across whole game processes: killed while saving, launched for the
 * first time, continued, and started on a record that does not parse. The record is JSON text held
 * as a string inside prefs.json, so the helpers parse twice, first the file and then the string.
 * The script tests compare the live record ("state"), the stored one while the game runs ("save")
 * and the file after the game has ended; the last two can differ because quitting saves too. The
 * kill test instead runs the save loop over and over on one folder, so its record grows from round
 * to round.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "tests/e2e/RunGame.h"

namespace {

namespace fs = std::filesystem;
using engine::OrderedJson;

// The record under USER_DATA in the folder's prefs.json: nullopt without a file, null without
// the key, the record's JSON otherwise. A file or record that does not parse fails the test.
std::optional<OrderedJson> ReadStoredRecord(const std::string& folder) {
    const auto text = engine::ReadWholeFile(folder + "/prefs.json");
    if (!text) return std::nullopt;
    const auto prefs = engine::ParseJsonLimited(*text);
    EXPECT_TRUE(prefs && prefs->is_object()) << "torn prefs.json: " << *text;
    // EXPECT_TRUE does not return, so the same condition is tested again before the key is looked
    // up.
    if (!prefs || !prefs->contains("USER_DATA")) return OrderedJson(nullptr);
    const auto record = engine::ParseJsonLimited((*prefs)["USER_DATA"].get<std::string>());
    EXPECT_TRUE(record && record->is_object()) << "torn record";
    return record ? *record : OrderedJson(nullptr);
}

// How many saves the loop has made so far, by the stored record; 0 while there is none.
std::size_t StoredTaskCount(const std::string& folder) {
    // This is polled while the loop is still writing, so anything missing or unparsable counts as
    // 0 and fails no test; judging the file is left to ReadStoredRecord.
    const auto text = engine::ReadWholeFile(folder + "/prefs.json");
    const auto prefs = text ? engine::ParseJsonLimited(*text) : std::nullopt;
    if (!prefs || !prefs->is_object() || !prefs->contains("USER_DATA")) return 0;
    const auto record = engine::ParseJsonLimited((*prefs)["USER_DATA"].get<std::string>());
    return record && record->contains("taskIds") ? (*record)["taskIds"].size() : 0;
}

void WritePrefs(const std::string& folder, const std::string& recordText) {
    // The record goes in as a string and is escaped, so even a broken record text leaves
    // prefs.json itself valid.
    ASSERT_TRUE(engine::WriteFileAtomically(folder + "/prefs.json",
                                            OrderedJson{{"USER_DATA", recordText}}.dump()));
}

bool AnyFileNamed(const std::string& folder, const std::string& part) {
    // Only the folder's own entries are looked at, not those of its subfolders.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(part) != std::string::npos) return true;
    return false;
}

TEST(Save, AKillDuringSavingLeavesTheOldOrTheNewRecordNeverATornOne) {
    e2e::DataFolder folder;
    // The fixed seed gives the same series of delays in each run.
    std::mt19937 random(12345);
    // The record size after the previous round. The folder is shared by all rounds and the loop
    // continues what it finds there, so this may only grow.
    std::size_t lastSize = 0;
    bool written = false;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::execl(NG_SAVE_LOOP_EXE, NG_SAVE_LOOP_EXE, folder.path.c_str(), nullptr);
            ::_exit(127);
        }
        // Kill at a random moment after the loop has saved at least once more, however slowly
        // this machine starts it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // In the first round this waits for a count above 0, later for one more than the last
        // round left. The deadline keeps a loop that never saves from hanging the test.
        while (StoredTaskCount(folder.path) <= lastSize &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // 0 to 39 ms, so that the kills fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 40));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A loop that could not start or stopped early is a zombie by now, which the kill does not
        // change; its own exit status, such as 127, then shows here. Waiting for it first also
        // means nothing writes the file while it is read below.
        ASSERT_TRUE(WIFSIGNALED(status)) << "save_loop ended by itself: " << status;

        const std::optional<OrderedJson> record = ReadStoredRecord(folder.path);
        // Having no file is accepted only until some round has found a record.
        if (!record) {
            EXPECT_FALSE(written) << "the saved game disappeared";
            continue;
        }
        ASSERT_TRUE(record->is_object());
        const std::size_t size = (*record)["taskIds"].size();
        // The loop adds one task and one review and sets the money to the task count before each
        // save: 30 tasks must come with 30 reviews and money 30. A mixture of two saves would
        // break this.
        EXPECT_EQ((*record)["money"], size);
        EXPECT_EQ((*record)["goodReviewDatas"].size(), size);
        EXPECT_GE(size, lastSize) << "an older record came back";
        lastSize = size;
        written = true;
    }
    EXPECT_TRUE(written);
    // One save in each of the 25 rounds makes 25, so at least one round must have saved more than
    // once.
    EXPECT_GT(lastSize, 25u);  // every round got to save at least once
    // No restart after a kill may have set a record aside as unreadable.
    EXPECT_FALSE(AnyFileNamed(folder.path, "unreadable"));
}

TEST(Save, AFirstLaunchShowsTheNewRecordAndWritesNothing) {
    e2e::DataFolder folder;
    const e2e::Run run = e2e::RunGame(folder.path, {"frames 1", "clock", "state", "save"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), run.commands.size());
    EXPECT_EQ(run.Answer("clock"), OrderedJson::parse(R"({"cmd":"clock","ok":true,)"
                                                      R"("date":"2026-05-22","time":"06:00:00",)"
                                                      R"("stopped":false,"timeScale":6.0})"));
    const OrderedJson record = run.Answer("state")["record"];
    EXPECT_EQ(record["money"], 2000);
    EXPECT_EQ(record["seasonTimeDatas"].size(), 8u);
    EXPECT_EQ(record["seasonTimeDatas"][6]["seasonName"], "辣椒粉");
    EXPECT_TRUE(run.Answer("save")["record"].is_null());
    const auto stored = ReadStoredRecord(folder.path);
    // Read after the game has quit, so quitting must not store the untouched new record either. A
    // prefs.json without the key is accepted.
    EXPECT_TRUE(!stored || stored->is_null());
}

TEST(Save, AContinuedGameIsShownAndSavedAgainWhenTheGameQuits) {
    e2e::DataFolder folder;
    WritePrefs(folder.path,
               R"({"money":321,"saveTimeStr":"old","gameTimeData":{"year":2026,"month":7,)"
               R"("day":8,"hour":23,"minute":10}})");
    // --now fixes the real-world time, which makes the saveTimeStr written on quitting
    // predictable.
    const e2e::Run run = e2e::RunGame(folder.path, {"frames 1", "clock", "state", "save"},
                                      {"--now", "2026-06-01 12:00:00"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), run.commands.size());
    EXPECT_EQ(run.Answer("clock")["date"], "2026-07-08");
    EXPECT_EQ(run.Answer("clock")["time"], "06:00:00");
    EXPECT_EQ(run.Answer("state")["record"]["money"], 321);
    // Still "old" while the game runs: continuing alone does not save, so the new time found below
    // comes from quitting.
    EXPECT_EQ(run.Answer("save")["record"]["saveTimeStr"], "old");

    const auto stored = ReadStoredRecord(folder.path);
    ASSERT_TRUE(stored && stored->is_object());
    EXPECT_EQ((*stored)["money"], 321);
    EXPECT_EQ((*stored)["saveTimeStr"], "2026-06-01 12:00:00");
    EXPECT_EQ((*stored)["gameTimeData"]["hour"], 6);  // the live time of day, not the old 23:10
}

TEST(Save, AnUnreadableRecordIsKeptAsideAndTheGameStartsAfresh) {
    e2e::DataFolder folder;
    // Cut off after the comma, so the record fails to parse while the prefs.json around it is
    // still valid.
    WritePrefs(folder.path, R"({"money":321,)");
    const e2e::Run run = e2e::RunGame(folder.path, {"frames 1", "state", "save", "log"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), run.commands.size());
    // The same starting money as on a first launch, not the 321 of the broken text.
    EXPECT_EQ(run.Answer("state")["record"]["money"], 2000);
    EXPECT_TRUE(run.Answer("save")["record"].is_null());
    EXPECT_TRUE(AnyFileNamed(folder.path, "USER_DATA.unreadable-"));
}

}  // namespace
