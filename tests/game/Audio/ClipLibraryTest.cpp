/*
 * Checks the generated clips against one table of recipes: their length and loudness, the seam of
 * the loops, and how the library shares clips and makes them ahead of time. The table drives the
 * loops of three tests, so a new recipe needs a row here before its sound is checked. Sample
 * checks look at the left channel.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "game/Audio/ClipLibrary.h"
#include "tests/game/Audio/AudioGameTest.h"

namespace {

using game::ClipLibrary;

// One row of the table. Both lengths are inclusive bounds, and loop selects the rows that the seam
// test reads.
struct Expected {
    const char* recipe;
    double shortest, longest;  // seconds
    bool loop;
};

// Columns: recipe, length range in seconds, whether it must loop without a seam.
constexpr Expected kRecipes[] = {
    {"soft_pop", 0.05, 0.3, false},        {"low_buzz", 0.1, 0.5, false},
    {"bell_chime", 0.5, 2.0, false},       {"falling_pair", 0.3, 1.0, false},
    {"burnt_hiss", 0.3, 1.2, false},       {"dull_thud", 0.1, 0.5, false},
    {"wobbly_fall", 0.3, 1.0, false},      {"fanfare", 0.5, 2.0, false},
    {"pleasant_pair", 0.3, 1.0, false},    {"ding_dong", 0.5, 2.0, false},
    {"tired_sigh", 0.5, 1.5, false},       {"muted_blip", 0.05, 0.3, false},
    {"cat_meow", 0.3, 1.2, false},         {"oil_sizzle", 0.9, 1.1, true},
    {"coal_crackle_low", 1.0, 3.0, true},  {"coal_crackle_medium", 1.0, 3.0, true},
    {"coal_crackle_high", 1.0, 3.0, true}, {"music_street_market", 8.0, 16.0, true},
    {"music_holiday", 8.0, 16.0, true},
};

// The data interleaves two channels and samples() counts pairs, so the left values sit at even
// positions: three samples are read from 0, 2 and 4.
std::vector<int> Left(const engine::AudioClip& clip) {
    std::vector<int> out(clip.samples());
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = clip.data()[2 * i];
    return out;
}

TEST_F(AudioGameTest, EveryRecipeIsAudibleUnclippedAndOfItsLength) {
    // The loop below walks the table alone, so this count is what catches a recipe added without a
    // row.
    ASSERT_EQ(ClipLibrary::RecipeNames().size(), std::size(kRecipes));
    for (const Expected& e : kRecipes) {
        const auto clip = ClipLibrary::Get(e.recipe);
        ASSERT_NE(clip, nullptr) << e.recipe;
        EXPECT_EQ(clip->name(), e.recipe);
        EXPECT_GE(clip->length(), e.shortest) << e.recipe;
        EXPECT_LE(clip->length(), e.longest) << e.recipe;
        const auto s = Left(*clip);
        int peak = 0;
        for (int v : s)
            peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 3000) << e.recipe << " is too quiet";
        // A 16-bit sample ends at 32767, so this bound leaves a little room below full scale.
        EXPECT_LT(peak, 32000) << e.recipe << " is driven into the limiter";
    }
}

// A click at the seam of a loop is a jump bigger than almost any step inside the clip.
TEST_F(AudioGameTest, LoopsJoinWithoutAClick) {
    for (const Expected& e : kRecipes) {
        if (!e.loop) continue;
        const auto s = Left(*ClipLibrary::Get(e.recipe));
        std::vector<int> steps;
        for (std::size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::abs(s[i] - s[i - 1]));
        // Puts the 99.9th percentile step in its place without sorting the rest. With 47999 steps
        // that is index 47951, leaving 47 steps at least as large after it.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const int usual = steps[steps.size() * 999 / 1000];
        // When a loop wraps, the last sample is followed by the first, so this difference is the
        // step heard at the seam.
        EXPECT_LE(std::abs(s.front() - s.back()), usual) << e.recipe;
    }
}

TEST_F(AudioGameTest, ClipsAreMadeOnceAndUnknownRecipesAreReported) {
    // The returned pointer is gone after this statement, so the clip is still alive only because
    // the library holds it.
    std::weak_ptr<const engine::AudioClip> pop = ClipLibrary::Get("soft_pop");
    EXPECT_FALSE(pop.expired());
    EXPECT_EQ(ClipLibrary::Get("soft_pop"), pop.lock());
    // Once the holiday is over its music goes; while it plays, every source shares one.
    auto holiday = ClipLibrary::Get("music_holiday");
    EXPECT_EQ(ClipLibrary::Get("music_holiday"), holiday);
    // A weak pointer does not keep the clip alive, so its expiry after the reset shows that the
    // library holds no owning pointer to this music.
    std::weak_ptr<const engine::AudioClip> over = holiday;
    holiday.reset();
    EXPECT_TRUE(over.expired());
    EXPECT_NE(ClipLibrary::Get("music_holiday"), nullptr);
    EXPECT_EQ(ClipLibrary::Get("no_such_sound"), nullptr);
    EXPECT_TRUE(Logged(engine::Debug::TakeCaptured(), "no sound recipe named \"no_such_sound\""));
}

TEST_F(AudioGameTest, EverythingButTheHolidayMusicIsMadeAheadOfTime) {
    ClipLibrary::MakeAheadOfTime();
    // One deadline covers the whole table, so a clip that never gets ready fails its check instead
    // of hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (const Expected& e : kRecipes) {
        if (std::string_view(e.recipe) == "music_holiday") continue;
        const auto clip = ClipLibrary::Get(e.recipe);
        while (!clip->ready() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(clip->ready()) << e.recipe;
    }
    // Get hands out a clip before its sound is ready, so this one exists but has not been made.
    EXPECT_FALSE(ClipLibrary::Get("music_holiday")->ready());
}

}  // namespace
