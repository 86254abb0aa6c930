#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Common/Feedback.h"

namespace {

std::vector<std::string> Keys(int from, int to) {
    std::vector<std::string> keys;
    for (int i = from; i < to; ++i)
        keys.push_back("sound_with_a_long_key_" + std::to_string(i));
    return keys;
}

// The record keeps the latest thousand in order across the wrap of its ring, and starts
// afresh after each take.
TEST(Feedback, RecordedSoundsKeepTheLatestThousandInOrder) {
    game::Feedback::TakeSounds();
    for (const std::string& key : Keys(0, 1250))
        game::Feedback::Sound(key);
    EXPECT_EQ(game::Feedback::TakeSounds(), Keys(250, 1250));
    EXPECT_TRUE(game::Feedback::TakeSounds().empty());
    for (const std::string& key : Keys(0, 3))
        game::Feedback::Sound(key);
    EXPECT_EQ(game::Feedback::TakeSounds(), Keys(0, 3));
}

}  // namespace
