#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Common/Feedback.h"
#include "tests/ResetFixture.h"

namespace {

using Feedback = ResetTest;

std::vector<std::string> Keys(int from, int to) {
    std::vector<std::string> keys;
    for (int i = from; i < to; ++i)
        keys.push_back("sound_with_a_long_key_" + std::to_string(i));
    return keys;
}

// The record keeps the latest thousand in order across the wrap of its ring, and starts
// afresh after each take.
TEST_F(Feedback, RecordedSoundsKeepTheLatestThousandInOrder) {
    for (const std::string& key : Keys(0, 1250))
        game::Feedback::Sound(key);
    EXPECT_EQ(game::Feedback::TakeSounds(), Keys(250, 1250));
    EXPECT_TRUE(game::Feedback::TakeSounds().empty());
    for (const std::string& key : Keys(0, 3))
        game::Feedback::Sound(key);
    EXPECT_EQ(game::Feedback::TakeSounds(), Keys(0, 3));
}

// The screens that listened went with the world: a reset hub records only what comes after.
TEST_F(Feedback, AResetForgetsTheListeningScreensAndWhatWasAsked) {
    int heard = 0;
    game::Feedback::SetToastSink([&](const std::string&, int) { ++heard; });
    game::Feedback::SetSoundSinks([&](const std::string&) { ++heard; },
                                  [&](const std::string&) { ++heard; });
    game::Feedback::Toast("before");
    game::Feedback::Sound("before");
    EXPECT_EQ(heard, 2);

    engine::Engine::Reset();
    game::Feedback::Toast("after");
    game::Feedback::Sound("after");
    game::Feedback::PauseSound("after");
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(game::Feedback::TakeToasts(), std::vector<std::string>{"after"});
    EXPECT_EQ(game::Feedback::TakeSounds(), std::vector<std::string>{"after"});
}

}  // namespace
