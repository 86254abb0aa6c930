/*
 * Feeds scripts and command lines to the game and checks its JSON answers, error texts and exit
 * codes. Answers come back in command order, so each test picks them by position. A bad command is
 * answered with an error and the script goes on, while a bad command line ends the run with exit
 * code 2.
 */
#include <gtest/gtest.h>

#include "tests/e2e/RunGame.h"

namespace {

TEST(Script, AnswersEachCommandWithOneJsonLine) {
    const auto lines = e2e::RunScript(
        {"# a comment", "", "frames 60", "wait 0.5", "scene", "bogus 1", "frames x", "log"});
    // Eight lines give six answers, because the comment and the empty line get none.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["cmd"], "frames");
    // The time adds up over the script: 60 frames make 1.0 s, and the wait of 0.5 s brings it to
    // 1.5.
    EXPECT_NEAR(lines[0]["time"].get<double>(), 1.0, 1e-4);
    EXPECT_NEAR(lines[1]["time"].get<double>(), 1.5, 1e-4);
    EXPECT_EQ(lines[2]["scene"], "StartGame");
    EXPECT_EQ(lines[3],
              (engine::OrderedJson{{"cmd", "bogus"}, {"ok", false}, {"error", "unknown command"}}));
    EXPECT_FALSE(lines[4]["ok"].get<bool>());
    EXPECT_TRUE(lines[5]["log"].is_array());
}

// `clock set` moves the time of day and keeps the date; a malformed or out-of-range time is
// refused and leaves the clock where it was.
TEST(Script, ClockSetMovesTheTimeOfDayAndRefusesBadTimes) {
    const auto lines =
        e2e::RunScript({"frames 1", "clock set 01:59:30", "clock set 24:00:00", "clock set 1:60:00",
                        "clock set 12:00", "clock set", "clock reset 12:00:00", "clock"});
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1],
              (engine::OrderedJson{{"cmd", "clock"}, {"ok", true}, {"time", "01:59:30"}}));
    // In turn: hour 24, minute 60, no seconds, no time at all, and a word other than set.
    for (int i = 2; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(lines[i]["ok"].get<bool>());
        EXPECT_EQ(lines[i]["error"], "expects clock set HH:MM:SS");
    }
    // No frames or waits follow the accepted set, so the clock still reads exactly that time.
    EXPECT_EQ(lines[7]["time"], "01:59:30");
    EXPECT_EQ(lines[7]["date"], "2026-05-22");
}

TEST(Script, SkipsAByteOrderMarkAndRefusesCountsBeyondADay) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the f of frames is one. The two pieces join into a single command.
    const auto lines =
        e2e::RunScript({"\xEF\xBB\xBF"
                        "frames 1",
                        "frames 1e9", "wait 86401", "frames -1", "wait 1e400"});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["cmd"], "frames");
    EXPECT_TRUE(lines[0]["ok"].get<bool>());
    // command -> the error it answers
    EXPECT_EQ(lines[1]["error"], "1e9 is out of range: from 0 to 5184000 frames (a day)");
    // One second over the limit; the frame limit is the same day at 60 frames a second, 86400 * 60
    // = 5184000.
    EXPECT_EQ(lines[2]["error"], "86401 is out of range: from 0 to 86400 seconds (a day)");
    EXPECT_EQ(lines[3]["error"], "-1 is out of range: from 0 to 5184000 frames (a day)");
    // 1e400 is beyond what a double can hold, so it is refused as a number before any range
    // applies.
    EXPECT_EQ(lines[4]["error"], "not a number: 1e400");
}

TEST(Script, ABadCommandLineIsRefusedWithAReason) {
    e2e::DataFolder folder;
    // arguments -> what the refusal says
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--seed", "-1"}, "--seed expects a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed expects a whole number"},
        {{"--seed", "12x"}, "--seed expects a whole number"},
        {{"--script", folder.path}, "is a folder, not a file of commands"},
        // Without a window there is nothing to do but a script (or the bot's days).
        {{"--scene", "WorkPlace"}, "--headless needs --script FILE"},
    };
    // The second seed is 2^64, one more than an unsigned 64-bit integer holds. Each case needs at
    // least two arguments, since the trace reads args[1].
    for (const auto& [args, said] : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        std::vector<std::string> line = {"--headless"};
        line.insert(line.end(), args.begin(), args.end());
        const e2e::Output run = e2e::RunNightgrill(folder.path, line);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
    }
}

}  // namespace
