/*
 * Checks the date arithmetic of GameTimeManager and the calendar helpers against fixed expected
 * values, from month lengths up to holidays. The functions are called without an object and the
 * tests share no state, so they need no set-up and can run in any order. Rows of a table are
 * checked with EXPECT_EQ, which carries on after a failure, so the message names the date that
 * failed.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "game/Common/GameTime/Calendar.h"
#include "game/Common/GameTime/GameTimeManager.h"

using namespace game;

namespace {

// 2100 divides by 100 but not by 400, so February keeps 28 days, while 2000 divides by 400 and
// gets 29. A month outside 1 to 12 yields 0 days.
TEST(Calendar, DaysInMonthFollowsGregorianLeapYears) {
    // year, month -> days
    const int cases[][3] = {{2026, 2, 28}, {2028, 2, 29},  {2100, 2, 28}, {2000, 2, 29},
                            {2026, 4, 30}, {2026, 12, 31}, {2026, 13, 0}, {2026, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GameTimeManager::GetDaysInMonth(c[0], c[1]), c[2]) << c[0] << "-" << c[1];
}

TEST(Calendar, WeekdayOfDates) {
    EXPECT_EQ(GameTimeManager::GetDayOfWeek(2026, 5, 22), DayOfWeek::Friday);
    EXPECT_EQ(GameTimeManager::GetDayOfWeek(2026, 5, 24), DayOfWeek::Sunday);
    EXPECT_EQ(GameTimeManager::GetDayOfWeek(2028, 2, 29), DayOfWeek::Tuesday);
    EXPECT_EQ(GameTimeManager::GetDayOfWeek(1, 1, 1), DayOfWeek::Monday);
    // A date before 1970 guards against a negative day count turning into a wrong weekday.
    EXPECT_EQ(GameTimeManager::GetDayOfWeek(1969, 12, 31), DayOfWeek::Wednesday);
}

TEST(Calendar, DateAfterDaysStepsOverMonthAndYearEnds) {
    // date, days to add -> date
    struct Case {
        CalendarDate from;
        int days;
        CalendarDate to;
    };
    // Negative day counts leave the date unchanged. An impossible day isn't carried over: February
    // 30 plus 1 gives March 1, as if counted from February 28. Month 13 day 5 plus 1 gives the
    // next January 1, as if counted from December 31.
    const Case cases[] = {
        {{2026, 1, 31}, 1, {2026, 2, 1}},   {{2026, 12, 31}, 1, {2027, 1, 1}},
        {{2028, 2, 28}, 1, {2028, 2, 29}},  {{2100, 2, 28}, 1, {2100, 3, 1}},
        {{2026, 5, 22}, 10, {2026, 6, 1}},  {{2026, 5, 22}, 0, {2026, 5, 22}},
        {{2026, 5, 22}, -5, {2026, 5, 22}}, {{2026, 2, 30}, 1, {2026, 3, 1}},
        {{2026, 13, 5}, 1, {2027, 1, 1}},
    };
    for (const Case& c : cases) {
        const CalendarDate got =
            GameTimeManager::CalculateDateAfterDays(c.from.year, c.from.month, c.from.day, c.days);
        EXPECT_EQ(got, c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day << " + "
                             << c.days << " gave " << got.year << "-" << got.month << "-"
                             << got.day;
    }
}

TEST(Calendar, DaysBetweenIsSignedWholeDays) {
    EXPECT_EQ(GameTimeManager::CalculateDaysBetween(2026, 5, 22, 2026, 5, 23), 1);
    EXPECT_EQ(GameTimeManager::CalculateDaysBetween(2026, 5, 23, 2026, 5, 22), -1);
    EXPECT_EQ(GameTimeManager::CalculateDaysBetween(2026, 12, 31, 2027, 1, 1), 1);
    // 2028 is a leap year, so February 29 lies between the two dates and the difference is 2.
    EXPECT_EQ(GameTimeManager::CalculateDaysBetween(2028, 2, 28, 2028, 3, 1), 2);
    EXPECT_EQ(GameTimeManager::CalculateDaysBetween(2026, 1, 1, 2027, 1, 1), 365);
    EXPECT_EQ(GameTimeManager::CalculateDaysBetween(2026, 5, 22, 2026, 5, 22), 0);
    // Two billion years is about 730 billion days, beyond 32 bits, so the result stops at the
    // limit on the side of its sign.
    EXPECT_EQ(GameTimeManager::CalculateDaysBetween(2026, 5, 22, 2000000000, 1, 1), INT32_MAX);
    EXPECT_EQ(GameTimeManager::CalculateDaysBetween(2000000000, 1, 1, 2026, 5, 22), INT32_MIN);
}

TEST(Calendar, PackedDatesOfHandEditedRecordsStayInRange) {
    // Year * 10000 + month * 100 + day: 20260000 + 500 + 22.
    EXPECT_EQ(calendar::Pack({2026, 5, 22}), 20260522);
    EXPECT_EQ(calendar::Pack({2026, 2000000000, 1}), INT32_MAX);
    EXPECT_EQ(calendar::Pack({-2000000000, 1, 1}), INT32_MIN);
}

TEST(Calendar, Holidays) {
    // date -> holiday
    const std::pair<CalendarDate, bool> cases[] = {
        {{2026, 2, 17}, true},  {{2027, 2, 17}, false}, {{2026, 2, 16}, true},
        {{2031, 4, 5}, true},   {{2026, 4, 7}, false},  {{2026, 1, 1}, true},
        {{2027, 5, 1}, true},   {{2026, 10, 3}, true},  {{2026, 10, 4}, false},
        {{2026, 6, 19}, true},  {{2027, 6, 19}, false}, {{2026, 9, 25}, true},
        {{2026, 5, 22}, false},
    };
    // February 17 and June 19 are holidays in 2026 but not in 2027, so a lookup by month and day
    // alone would fail here.
    for (const auto& [date, holiday] : cases)
        EXPECT_EQ(calendar::IsHoliday(date), holiday)
            << date.year << "-" << date.month << "-" << date.day;
}

}  // namespace
