#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Utf8.h"
#include "engine/ui/DrawContext.h"
#include "engine/ui/LineBreaker.h"
#include "engine/ui/Material.h"

using namespace engine;

namespace {

// Chinese characters are 10 units wide, everything else 5.
float FakeWidth(std::string_view text) {
    float w = 0;
    for (char32_t c : utf8::Decode(text))
        w += c < 0x2E80 ? 5.0f : 10.0f;
    return w;
}

TEST(LineBreaker, ChineseAndLatinRules) {
    // Columns: text, width of a line, expected lines.
    const struct {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"老板来串烤羊肉", 40, {"老板来串", "烤羊肉"}},
        // A paragraph's last line gets three characters from the line above.
        {"老板来串羊肉", 40, {"老板来", "串羊肉"}},
        {"完美的一单还有额外奖励。", 100, {"完美的一单还有额外", "奖励。"}},
        {"一二三四五，六七", 60, {"一二三四", "五，六七"}},
        {"一二三四\n五六七八九十甲乙", 60, {"一二三四", "五六七八九", "十甲乙"}},
        // A comma never starts a line: the character before it comes along.
        {"老板来串，羊肉", 40, {"老板来", "串，羊肉"}},
        {"来串！”好", 20, {"来", "串！”", "好"}},  // a run of closings hangs rather than loop
        // An ellipsis that no longer fits takes its first half and the character before along.
        {"一二三四五六七……", 78, {"一二三四五六", "七……"}},
        // An opening bracket never ends a line: it moves down with what follows.
        {"今天吃《烤串》", 40, {"今天吃", "《烤串》"}},
        {"grill the wings", 50, {"grill the", "wings"}},
        {"skewerskewer", 30, {"skewer", "skewer"}},
        {"烤串 BBQ 夜市", 45, {"烤串 BBQ", "夜市"}},
        {"第一行\n\n第三行", 100, {"第一行", "", "第三行"}},
        {"", 100, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BreakLines(c.text, c.width, FakeWidth), c.lines) << c.text;
}

TEST(LineBreaker, TextNeverWrappedSplitsAsAnUnboundedWidthWould) {
    for (const char* text :
         {"", "老板来串烤羊肉，好！", "grill  the wings ", "第一行\n\n第三行\n", "a\r\nb\rc",
          "a\xff"
          "b\xe7\x83"})
        EXPECT_EQ(SplitParagraphs(text), BreakLines(text, 1e9f, FakeWidth)) << text;
}

TEST(Utf8, MalformedBytesBecomeReplacementCharactersAndUtf16CountsPairs) {
    EXPECT_EQ(utf8::Decode("a\xff"
                           "b"),
              (std::vector<char32_t>{U'a', U'\uFFFD', U'b'}));
    EXPECT_EQ(utf8::Decode("\xe7\x83"), (std::vector<char32_t>{U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(utf8::Utf16Length("烤串x"), 3u);
    EXPECT_EQ(utf8::Utf16Length("🍢"), 2u);
    EXPECT_EQ(utf8::Encode(utf8::Decode("夜市 grill")), "夜市 grill");
}

TEST(RasterSize, StepsUpAndStaysFiniteOnWildSizes) {
    EXPECT_EQ(RasterSize(0.5f), 1);
    EXPECT_EQ(RasterSize(64.0f), 64);
    EXPECT_EQ(RasterSize(65.0f), 72);
    EXPECT_EQ(RasterSize(1000.0f), 1008);
    EXPECT_EQ(RasterSize(2000.0f), 2016);
    EXPECT_EQ(RasterSize(-3.0f), 1);
    EXPECT_EQ(RasterSize(std::nanf("")), 1);
    EXPECT_EQ(RasterSize(1e30f), 65536);
    EXPECT_EQ(RasterSize(std::numeric_limits<float>::infinity()), 65536);
}

TEST(Material, DayAndNightGrades) {
    Material m;
    EXPECT_TRUE(m.IsNeutral());
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(m.Grade(grey), grey);
    m.SetFloat("_Brightness", 0.8f);
    m.SetFloat("_Saturation", 1.1f);
    m.SetFloat("_Temperature", 0.2f);
    const Color night = m.Grade(grey);
    EXPECT_GT(night.r, night.b);  // warmer
    EXPECT_LT(night.g, 0.5f);     // darker
    EXPECT_EQ(night.a, 1.0f);
}

}  // namespace
