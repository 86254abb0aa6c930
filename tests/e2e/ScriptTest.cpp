#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/RunGame.h"

namespace {

TEST(Script, AnswersEachCommandWithOneJsonLine) {
    const e2e::Run run = e2e::RunScript(
        {"# a comment", "", "frames 60", "wait 0.5", "scene", "bogus 1", "frames x", "log"});
    // One line for each command, in the script's order; comments and blank lines get none.
    std::vector<std::string> answered;
    for (const engine::OrderedJson& line : run.lines)
        answered.push_back(line.value("cmd", ""));
    EXPECT_EQ(answered,
              (std::vector<std::string>{"frames", "wait", "scene", "bogus", "frames", "log"}));
    EXPECT_NEAR(run.Answer("frames 60")["time"].get<double>(), 1.0, 1e-4);
    EXPECT_NEAR(run.Answer("wait")["time"].get<double>(), 1.5, 1e-4);
    EXPECT_EQ(run.Answer("scene")["scene"], "StartGame");
    EXPECT_EQ(run.Answer("bogus"),
              (engine::OrderedJson{{"cmd", "bogus"}, {"ok", false}, {"error", "unknown command"}}));
    EXPECT_FALSE(run.Answer("frames x")["ok"].get<bool>());
    EXPECT_TRUE(run.Answer("log")["log"].is_array());
}

// `clock set` moves the time of day and keeps the date; a malformed or out-of-range time is
// refused and leaves the clock where it was.
TEST(Script, ClockSetMovesTheTimeOfDayAndRefusesBadTimes) {
    const std::vector<std::string> refused = {"clock set 24:00:00", "clock set 1:60:00",
                                              "clock set 12:00", "clock set",
                                              "clock reset 12:00:00"};
    std::vector<std::string> script = {"frames 1", "clock set 01:59:30"};
    script.insert(script.end(), refused.begin(), refused.end());
    script.push_back("clock");
    const e2e::Run run = e2e::RunScript(script);
    ASSERT_EQ(run.lines.size(), script.size());
    EXPECT_EQ(run.Answer("clock set 01:59:30"),
              (engine::OrderedJson{{"cmd", "clock"}, {"ok", true}, {"time", "01:59:30"}}));
    for (const std::string& command : refused) {
        SCOPED_TRACE(command);
        const engine::OrderedJson answer = run.Answer(command);
        EXPECT_FALSE(answer["ok"].get<bool>());
        EXPECT_EQ(answer["error"], "expects clock set HH:MM:SS");
    }
    // The plain `clock` comes after the one good and the refused `clock set`s.
    const engine::OrderedJson clock = run.Answer("clock", 1 + refused.size());
    EXPECT_EQ(clock["time"], "01:59:30");
    EXPECT_EQ(clock["date"], "2026-05-22");
}

TEST(Script, SkipsAByteOrderMarkAndRefusesCountsBeyondADay) {
    // command -> the error it answers
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"frames 1e9", "1e9 is out of range: from 0 to 5184000 frames (a day)"},
        {"wait 86401", "86401 is out of range: from 0 to 86400 seconds (a day)"},
        {"frames -1", "-1 is out of range: from 0 to 5184000 frames (a day)"},
        {"wait 1e400", "not a number: 1e400"},
    };
    std::vector<std::string> script = {
        "\xEF\xBB\xBF"
        "frames 1"};
    for (const auto& [command, error] : refused)
        script.push_back(command);
    const e2e::Run run = e2e::RunScript(script);
    ASSERT_EQ(run.lines.size(), script.size());
    EXPECT_TRUE(run.Answer("frames 1")["ok"].get<bool>());  // its cmd is "frames", mark and all
    for (const auto& [command, error] : refused)
        EXPECT_EQ(run.Answer(command)["error"], error) << command;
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
