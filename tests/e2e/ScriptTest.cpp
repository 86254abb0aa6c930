#include <gtest/gtest.h>

#include "tests/e2e/RunGame.h"

namespace {

TEST(Script, AnswersEachCommandWithOneJsonLine) {
    const auto lines = e2e::RunScript(
        {"# a comment", "", "frames 60", "wait 0.5", "scene", "bogus 1", "frames x", "log"});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0]["cmd"], "frames");
    EXPECT_NEAR(lines[0]["time"].get<double>(), 1.0, 1e-4);
    EXPECT_NEAR(lines[1]["time"].get<double>(), 1.5, 1e-4);
    EXPECT_EQ(lines[2]["scene"], "StartGame");
    EXPECT_EQ(lines[3],
              (engine::OrderedJson{{"cmd", "bogus"}, {"ok", false}, {"error", "unknown command"}}));
    EXPECT_FALSE(lines[4]["ok"].get<bool>());
    EXPECT_TRUE(lines[5]["log"].is_array());
}

}  // namespace
