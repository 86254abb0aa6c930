// What the bot reads off the screen: numbers in labels, the cook book's windows, the jars to
// shake for an order's wishes, and the lines it writes.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/autoplay/Cooking.h"
#include "app/autoplay/DayReport.h"
#include "app/autoplay/Screen.h"
#include "app/autoplay/Seasoning.h"

namespace {

TEST(ScreenReading, LeadingNumbersOfLabels) {
    // Columns: label text, the number read.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"¥ 900", 900}, {"-40", -40}, {"￥-20", -20}, {"12 串", 12},       {"好评率: 85%", 85},
        {"8/20", 8},    {"", {}},     {"无火", {}},   {"99999999999", {}},
    };
    // Signs and words before the number are passed over and whatever follows it is dropped, so
    // "8/20" gives 8. No digits, or a number too large for an int, gives an empty optional rather
    // than 0.
    for (const auto& [text, number] : cases)
        EXPECT_EQ(autoplay::LeadingNumber(text), number) << text;
}

TEST(ScreenReading, CookBookWindows) {
    const auto wings = autoplay::ParseWindow("70-115");
    // An assertion, because the next lines dereference the optional.
    ASSERT_TRUE(wings);
    EXPECT_EQ(wings->cookedMax, 70);
    EXPECT_EQ(wings->burnedMin, 115);
    EXPECT_EQ(autoplay::ParseWindow("72.5-110")->cookedMax, 72.5f);
    // The whole text must be a window with its lower end first: equal ends are refused like
    // reversed ones, and so is a single trailing space.
    for (const char* broken : {"", "70", "115-70", "70-70", "70-115 ", "a-b"})
        EXPECT_FALSE(autoplay::ParseWindow(broken)) << broken;
}

TEST(Seasoning, AsAskedFollowsTheWishesAndHabitShakesEveryJarOnce) {
    // Each jar pairs the name that comes back in the shakes with the label that wishes are matched
    // against.
    const std::vector<autoplay::Jar> jars{{"CuminJar", "孜然"},
                                          {"OnionJar", "洋葱"},
                                          {"BrushOilButton", "刷油"},
                                          {"SoySauceJar", "酱油"}};
    using Shakes = std::vector<std::string>;
    EXPECT_EQ(autoplay::ShakesAsAsked(jars, {}), Shakes{});
    // The wish "油" is part of both "刷油" and "酱油", yet it must reach only the brush. "×2" puts the
    // name in the list twice, and "不要" leaves the jar out.
    EXPECT_EQ(autoplay::ShakesAsAsked(
                  jars, {{"×1", "孜然"}, {"不要", "洋葱"}, {"×2", "油"}, {"不要", "酱油"}}),
              (Shakes{"CuminJar", "BrushOilButton", "BrushOilButton"}));
    // The other way round: "酱油" contains "油" but must not bring the brush along.
    EXPECT_EQ(autoplay::ShakesAsAsked(jars, {{"×1", "酱油"}}), Shakes{"SoySauceJar"});
    EXPECT_EQ(autoplay::ShakesByHabit(jars),
              (Shakes{"CuminJar", "OnionJar", "BrushOilButton", "SoySauceJar"}));
}

TEST(DayReport, CsvRowsAndTheProgressBar) {
    autoplay::DayRow row;
    row.day = 3;
    row.date = "2026-05-24";
    row.money = 2310;
    row.served = 11;
    row.perfect = 9;
    row.success = 1;
    row.faults = 1;
    row.goodRate = 92;
    row.thrownAway = 4;
    row.fixedCost = 40;
    // The bot's own columns first, as they always were; the history entry's after them.
    const std::string botColumns =
        "day,date,money,served,perfect,success,faults,good_rate,thrown_away,fixed_cost,asked,"
        "forecast_low,forecast_high,";
    EXPECT_EQ(autoplay::CsvHeader(),
              botColumns +
                  "day_money,sales,purchases,day_fixed_cost,other,waste_value,orders_served,"
                  "perfect_serves,no_pay,reviews,good_reviews,foods");
    // Without a history entry the eleven number columns after the bot's own are 0 and the foods
    // cell is empty, so the line ends in a comma and still matches the header's 25 columns.
    EXPECT_EQ(autoplay::CsvLine(row),
              "3,2026-05-24,2310,11,9,1,1,92,4,40,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    row.history = engine::OrderedJson::parse(
        R"({"d":20260524,"n":3,"m":2310,"s":420,"b":150,"f":40,"o":-20,"sv":11,"p":9,"r":5,)"
        R"("g":4,"fd":[2,20,300,1,12,120]})");
    // Keys the entry lacks, here those of waste_value and no_pay, come out as 0. The flat "fd"
    // list is cut into threes, joined by colons and parted by spaces, which keeps the foods in one
    // comma-free cell.
    EXPECT_EQ(autoplay::CsvLine(row),
              "3,2026-05-24,2310,11,9,1,1,92,4,40,0,0,0,2310,420,150,40,-20,0,11,9,0,5,4,"
              "2:20:300 1:12:120");

    EXPECT_EQ(autoplay::ProgressBar(0, 10, 10), "[----------] 0/10 days");
    EXPECT_EQ(autoplay::ProgressBar(5, 10, 10), "[#####-----] 5/10 days");
    EXPECT_EQ(autoplay::ProgressBar(10, 10, 10), "[##########] 10/10 days");
}

}  // namespace
