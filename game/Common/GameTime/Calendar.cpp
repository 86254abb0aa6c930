/*
 * Turns dates into day numbers counted from 1970-01-01 and derives weekdays and distances from
 * those numbers. Stepping by a day works on the date fields instead, with the month lengths
 * deciding when to carry or borrow. Holidays are looked up in fixed tables by month and day.
 * Nothing here keeps state between calls or rejects an invalid date, so callers clamp first where
 * it matters.
 */
#include "game/Common/GameTime/Calendar.h"

#include <algorithm>
#include <cstdint>

namespace game::calendar {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date (valid for any year).
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // January and February count as the last months of the year before, which puts the leap day at
    // the very end of the counted year.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // gives era -1 and year 399 within it, never a negative year of the era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Counts from 1 March. For 22 May the month index is 2, (153 * 2 + 2) / 5 is 61, the days of
    // March and April, and adding 21 gives 82.
    const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 Gregorian years hold 146097 days; 719468 moves day zero from 1 March of year 0 to
    // 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}
}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DayOfWeek DayOfWeekOf(int year, int month, int day) {
    // Days before 1970 are negative and so is their remainder, hence the extra 7: day -1 gives (-1
    // + 7 + 4) % 7 = 3, a Wednesday.
    const std::int64_t days = DaysFromCivil(year, month, day);
    // 1970-01-01 was a Thursday.
    const std::int64_t weekday = ((days % 7) + 7 + 4) % 7;
    return static_cast<DayOfWeek>(weekday);
}

int Pack(const CalendarDate& date) {
    // Wide enough that a hand-edited year cannot overflow.
    const std::int64_t packed =
        std::int64_t(date.year) * 10000 + std::int64_t(date.month) * 100 + date.day;
    return static_cast<int>(std::clamp<std::int64_t>(packed, INT32_MIN, INT32_MAX));
}

CalendarDate AddDays(CalendarDate date, int days) {
    for (int i = 0; i < days; ++i) {
        // The length is looked up anew on each step, so 2028-02-28 moves to the 29th, while
        // 2026-02-28 falls through to 1 March.
        if (date.day + 1 <= DaysInMonth(date.year, date.month)) {
            ++date.day;
            continue;
        }
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

CalendarDate PreviousDay(CalendarDate date) {
    if (--date.day > 0) return date;
    if (--date.month < 1) {
        date.month = 12;
        --date.year;
    }
    date.day = DaysInMonth(date.year, date.month);
    return date;
}

int DaysBetween(const CalendarDate& from, const CalendarDate& to) {
    // Hand-edited years can lie millions of years apart; the count stops at the int range
    // rather than wrapping round to the opposite sign.
    const std::int64_t days =
        DaysFromCivil(to.year, to.month, to.day) - DaysFromCivil(from.year, from.month, from.day);
    return static_cast<int>(std::clamp<std::int64_t>(days, INT32_MIN, INT32_MAX));
}

const char* HolidayName(const CalendarDate& date) {
    struct Holiday {
        int month;
        int day;
        const char* name;
    };
    static const Holiday kEveryYear[] = {{1, 1, "元旦"},    {4, 4, "清明节"}, {4, 5, "清明节"},
                                         {4, 6, "清明节"},  {5, 1, "劳动节"}, {10, 1, "国庆节"},
                                         {10, 2, "国庆节"}, {10, 3, "国庆节"}};
    static const Holiday kIn2026[] = {
        {2, 16, "春节"}, {2, 17, "春节"}, {6, 19, "端午节"}, {9, 25, "中秋节"}};
    auto listed = [&](const auto& table) -> const char* {
        for (const Holiday& h : table)
            if (h.month == date.month && h.day == date.day) return h.name;
        return nullptr;
    };
    if (const char* name = listed(kEveryYear)) return name;
    return date.year == 2026 ? listed(kIn2026) : nullptr;
}

bool IsHoliday(const CalendarDate& date) {
    return HolidayName(date) != nullptr;
}

}  // namespace game::calendar
