/*
 * Checks the engine's small shared services: frame time, notifications, random numbers,
 * identifiers, and local dates with a clock that can be fixed. Several of them keep state for the
 * whole process, so tests seed the random stream before relying on it and release the clock after
 * fixing it. The random tests matter most to a maintainer, since they pin exact draws as well as
 * ranges.
 */
#include <limits>
#include <set>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/core/Notification.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

using namespace engine;

TEST_F(EngineTest, TimeScalesCapsAndCounts) {
    Time::SetTimeScale(0.5f);
    Engine::Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Engine::Step(10.0);  // a stalled machine
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::kMaxDeltaTime);
    // A scale of zero stops only scaled time; the frame is still counted and unscaled time still
    // grows.
    Time::SetTimeScale(0.0f);
    Engine::Step(0.1);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 3);
    // The ten-second step counts as the cap of 1/3 s, so the total is about 0.533 and not 10.2.
    EXPECT_NEAR(Time::unscaledTime(), 0.1 + 1.0 / 3.0 + 0.1, 1e-6);
}

TEST(Notification, ListenersMayUnsubscribeDuringRaise) {
    Notification n;
    int a = 0, b = 0;
    // Only the addresses serve as subscription keys; the values are never read.
    int ownerA, ownerB;
    n.Subscribe(&ownerA, [&] {
        ++a;
        // A was subscribed first, so it removes B during the first Raise before B's turn comes. B
        // must then be skipped in that same round, which is why its count stays 0.
        n.Unsubscribe(&ownerB);
    });
    n.Subscribe(&ownerB, [&] { ++b; });
    n.Raise();
    n.Raise();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 0);
    n.Unsubscribe(&ownerA);
    EXPECT_FALSE(n.HasSubscribers());
}

TEST(RandomTest, BoundsAndSeeding) {
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        seen.insert(v);
        const float f = Random::value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // The upper bound is excluded, so Range(1, 4) gives only 1, 2 and 3, and 2000 draws must meet
    // all three.
    EXPECT_EQ(seen.size(), 3u);
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    const int first = Random::Range(0, 1000000);
    // A source of its own shares nothing with the process-wide stream: the draws on either side of
    // it agree, and a new source with seed 99 repeats its number.
    RandomSource level(99);
    const int levelDraw = level.Next(1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), first);
    EXPECT_EQ(RandomSource(99).Next(1000000), levelDraw);
}

// The same seed must give the same draws with every standard library (the browser build uses
// another one), so these are pinned: a changed table is a changed game for every seed.
TEST(RandomTest, DrawsOfASeedAreFixed) {
    // All draws up to NextDouble come from this one source in sequence, so adding, removing or
    // reordering a call changes every value after it.
    RandomSource source(20260522);
    std::vector<int> digits, spread;
    for (int i = 0; i < 6; ++i)
        digits.push_back(source.Next(0, 10));
    for (int i = 0; i < 4; ++i)
        spread.push_back(source.Next(-1000, 1000));
    EXPECT_EQ(digits, (std::vector<int>{5, 6, 4, 2, 4, 0}));
    EXPECT_EQ(spread, (std::vector<int>{363, -72, -625, -475}));
    EXPECT_EQ(source.Next(), 432894216);
    EXPECT_EQ(source.Next(), 1208161676);
    EXPECT_EQ(source.Next(), 1665381470);
    // The width of this range does not fit in an int, so it exercises the wide path that a plain
    // subtraction would overflow.
    EXPECT_EQ(source.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              -3681965);
    EXPECT_DOUBLE_EQ(source.NextDouble(), 0.12653931615225955);
    EXPECT_DOUBLE_EQ(source.NextDouble(), 0.020457041534749143);
    EXPECT_DOUBLE_EQ(source.NextDouble(), 0.9910739886171348);

    Random::InitState(7);
    std::vector<int> dice;
    for (int i = 0; i < 4; ++i)
        dice.push_back(Random::Range(1, 7));
    EXPECT_EQ(dice, (std::vector<int>{4, 1, 1, 1}));
    // Float arguments choose the floating-point overload, which continues the same stream after
    // the four dice.
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 5.0f), 2.42381477f);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 5.0f), 2.16527939f);
}

// A derived stream replays after a seeding or a reset of the world, and drawing from it leaves
// the process-wide stream where it was.
TEST(RandomTest, DerivedStreamsReplayAfterASeedOrAReset) {
    Random::InitState(7);
    const int looks = Random::Derived("looks").Next(1000000);
    // Asking again for the same purpose takes the next step in its sequence, so the replay below
    // must make both calls in the same order.
    const int next = Random::Derived("looks").Next(1000000);
    const int main = Random::Range(0, 1000000);
    EXPECT_NE(Random::Derived("levels").Next(1000000), next);  // another purpose, another stream

    Random::InitState(7);
    EXPECT_EQ(Random::Derived("looks").Next(1000000), looks);
    EXPECT_EQ(Random::Derived("looks").Next(1000000), next);
    EXPECT_EQ(Random::Range(0, 1000000), main);

    // Assigning the stream restores the seed but not the count of earlier requests. Reset has to
    // clear that, or the next "looks" would follow the two already taken instead of repeating the
    // first.
    Random::Stream() = RandomSource(7);  // the same seed, without forgetting
    Engine::Reset();
    EXPECT_EQ(Random::Derived("looks").Next(1000000), looks);
}

TEST(GuidTest, IsLowerCaseHexInFiveGroups) {
    auto wellFormed = [](const std::string& g) {
        // 32 hex digits and 4 dashes, in groups of 8, 4, 4, 4 and 12.
        if (g.size() != 36) return false;
        for (std::size_t i = 0; i < g.size(); ++i) {
            const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            const char c = g[i];
            // One comparison catches both a missing dash and a dash in the wrong place.
            if (dash != (c == '-')) return false;
            if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
        }
        return true;
    };
    std::set<std::string> all;
    for (int i = 0; i < 100; ++i) {
        const std::string g = NewGuid();
        ASSERT_TRUE(wellFormed(g)) << g;
        all.insert(g);
    }
    EXPECT_EQ(all.size(), 100u);
}

TEST(DateTimeTest, ParsesFormatsAndFixes) {
    // text, valid
    const std::vector<std::pair<std::string, bool>> cases = {
        {"2026-05-29 01:32:00", true},  {"2028-02-29 23:59:59", true},
        {"2027-02-29 10:00:00", false}, {"2026-13-01 00:00:00", false},
        {"2026-05-29 24:00:00", false}, {"2026-05-29", false},
        {"2026-05-29 01:32:00x", false}};
    // The cases cover a leap day in a leap year and in a common one, month 13, hour 24, a missing
    // time and trailing text. Accepted text must come back unchanged from ToString.
    for (const auto& [text, valid] : cases) {
        auto parsed = LocalDateTime::Parse(text);
        EXPECT_EQ(parsed.has_value(), valid) << text;
        if (parsed) {
            EXPECT_EQ(parsed->ToString(), text);
        }
    }
    DeviceClock::Fix(*LocalDateTime::Parse("2026-05-22 18:00:00"));
    EXPECT_EQ(DeviceClock::Now().ToString(), "2026-05-22 18:00:00");
    // The fixed time would otherwise stay in force for later tests in the process.
    DeviceClock::Unfix();
    EXPECT_GE(DeviceClock::Now().year, 2024);
}
