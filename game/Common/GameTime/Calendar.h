#pragma once

#include "game/Common/Player/Enums.h"

// Gregorian calendar arithmetic on plain dates, apart from the running clock.
namespace game {

struct CalendarDate {
    int year = 2026;
    int month = 5;
    int day = 22;
    bool operator==(const CalendarDate&) const = default;
};

namespace calendar {

bool IsLeapYear(int year);
// Days of the month; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
DayOfWeek DayOfWeekOf(int year, int month, int day);
// year * 10000 + month * 100 + day
int Pack(const CalendarDate& date);
// Steps one day at a time `days` times (none when days <= 0). The input is not checked: a day
// past its month's end moves on to the first of the next month.
CalendarDate AddDays(CalendarDate date, int days);
// The day before `date` (the last of the month before on a first).
CalendarDate PreviousDay(CalendarDate date);
// Whole days from `from` to `to`, positive when `to` is later.
int DaysBetween(const CalendarDate& from, const CalendarDate& to);
// The fixed public holidays, and the extra ones of 2026.
bool IsHoliday(const CalendarDate& date);
// The holiday's name ("国庆节"), or nullptr on an ordinary day.
const char* HolidayName(const CalendarDate& date);

}  // namespace calendar
}  // namespace game
