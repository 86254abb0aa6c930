// A jar's wish mark counts the shakes the order still wants, and turns into a warning when
// the shakes on the skewers break the wish.
#include <gtest/gtest.h>

#include "game/BBQ/Season/WishMark.h"

using namespace game;
using wish_mark::Kind;

TEST(WishMark, CountsDownToATickAndWarnsWhenAWishIsBroken) {
    // Columns: wish, shakes on the skewers -> mark, warning.
    struct Case {
        RequestLevel wish;
        int shaken;
        Kind kind;
        const char* text;
    };
    const Case cases[] = {
        {RequestLevel::More, 0, Kind::ShakesOwed, "×2"},
        {RequestLevel::More, 1, Kind::ShakesOwed, "×1"},
        {RequestLevel::More, 2, Kind::Met, "✓"},
        {RequestLevel::More, 3, Kind::TooMany, "多了"},  // three read as plain, not 多
        {RequestLevel::Normal, 0, Kind::ShakesOwed, "×1"},
        {RequestLevel::Normal, 1, Kind::Met, "✓"},
        {RequestLevel::Normal, 4, Kind::Met, "✓"},  // a plain wish is not counted
        {RequestLevel::None, 0, Kind::Unwanted, "不要"},
        {RequestLevel::None, 1, Kind::ShakenAnyway, "不要!"},
    };
    for (const Case& c : cases) {
        const wish_mark::Mark mark = wish_mark::MarkOf(c.wish, c.shaken);
        EXPECT_EQ(mark.kind, c.kind) << c.text;
        EXPECT_EQ(mark.text, c.text);
        EXPECT_EQ(mark.warning(), c.kind == Kind::TooMany || c.kind == Kind::ShakenAnyway);
    }
}
