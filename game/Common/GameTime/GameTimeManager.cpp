/*
 * Turns frame time into whole game seconds and carries them through minutes, hours and days in one
 * shared record. Each frame adds to an accumulator, whose whole part is applied second by second;
 * crossing midnight steps the date, hands the record to the saved game and tells the listeners.
 * Dates coming from outside, whether saved or set by a caller, are clamped to real calendar days
 * before they reach the record. The weekday is derived from the date, so whatever changes the date
 * has to refresh it before notifying. The remaining methods format the record or pass plain dates
 * to the calendar functions.
 */
#include "game/Common/GameTime/GameTimeManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/Common/Player/EnumText.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {
constexpr CalendarDate kFirstDay{2026, 5, 22};
constexpr int kSecondsPerDay = 24 * 60 * 60;

// A valid calendar date closest to the one given.
CalendarDate ClampDate(int year, int month, int day) {
    CalendarDate date;
    date.year = std::max(year, 1);
    date.month = std::clamp(month, 1, 12);
    // Uses the year and month already clamped, so the length looked up is at least 28 and the
    // range is valid: 2026-02-31 becomes 2026-02-28.
    date.day = std::clamp(day, 1, calendar::DaysInMonth(date.year, date.month));
    return date;
}

// Rates below the floor (and anything not finite) would stop or run away with the clock.
float FlooredRate(float value, float floor) {
    // A comparison with NaN is false and infinity fails isfinite, so both end up at the floor.
    return std::isfinite(value) && value > floor ? value : floor;
}
}  // namespace

void GameTimeManager::Awake() {
    ClaimInstance();
}

void GameTimeManager::Start() {
    GetCurrentTimeToSave();
}

void GameTimeManager::Update() {
    TickTime();
}

void GameTimeManager::TickTime() {
    // Returns before accumulating, so the fraction gathered so far survives the pause and no time
    // builds up during it.
    if (data->isTimeStopped) return;
    secondAccumulator += engine::Time::deltaTime() * data->realSecondsPerGameSecond;
    if (!std::isfinite(secondAccumulator)) secondAccumulator = 0.0f;
    // The whole seconds leave the accumulator at once: taking 1 at a time never ends once the
    // sum is too large for a float to hold its units. A frame applies at most one game day.
    const float whole = std::floor(secondAccumulator);
    // The fraction stays for later frames. At rate 6 and 60 frames a second each frame adds about
    // 0.1, so roughly every tenth frame applies a second.
    secondAccumulator -= whole;
    // Compared as floats before the cast, because converting a float outside the int range is
    // undefined. Seconds beyond one day are dropped, having already left the accumulator.
    const int seconds = whole < float(kSecondsPerDay) ? static_cast<int>(whole) : kSecondsPerDay;
    for (int i = 0; i < seconds; ++i)
        AddOneGameSecond();
}

void GameTimeManager::AddOneGameSecond() {
    // The carries nest, so 23:59:59 turns into 00:00:00 of the next day within one call, and the
    // time fields are already zero when the date steps.
    if (++data->second >= 60) {
        data->second = 0;
        if (++data->minute >= 60) {
            data->minute = 0;
            if (++data->hour >= 24) {
                data->hour = 0;
                AddOneDay();
            }
        }
    }
    // Raised once the carries are done, so listeners never read a second of 60. A frame that
    // applies several seconds raises it for each of them.
    OnTimeChanged.Raise();
}

void GameTimeManager::AddOneDay() {
    if (++data->day > GetDaysInMonth(data->year, data->month)) {
        data->day = 1;
        if (++data->month > 12) {
            data->month = 1;
            ++data->year;
        }
    }
    if (UserDataManager* store = RequireService<UserDataManager>()) store->saveDate(data);
    // Has to come before the notifications: listeners such as the clock display read the weekday
    // as soon as they are called.
    RefreshWeekDay();
    NotifyAllChanged();
    OnDateChanged.Raise();
}

void GameTimeManager::StopTime() {
    // Holds back only the per-frame tick; direct calls to AddOneGameSecond, AddOneDay or the
    // setters still change the record.
    data->isTimeStopped = true;
}

void GameTimeManager::ResumeTime() {
    data->isTimeStopped = false;
}

void GameTimeManager::ToggleTimeStop(bool stop) {
    data->isTimeStopped = stop;
}

void GameTimeManager::SetTime(int hour, int minute, int second) {
    data->hour = std::clamp(hour, 0, 23);
    data->minute = std::clamp(minute, 0, 59);
    data->second = std::clamp(second, 0, 59);
}

void GameTimeManager::SetDate(int year, int month, int day) {
    const CalendarDate date = ClampDate(year, month, day);
    data->year = date.year;
    data->month = date.month;
    data->day = date.day;
    RefreshWeekDay();
    NotifyAllChanged();
}

void GameTimeManager::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
    // The time goes first because setting the date is what notifies; in the other order listeners
    // would read the new date with the old time.
    SetTime(hour, minute, second);
    SetDate(year, month, day);
}

void GameTimeManager::SetTimeScale(float gameSecondsPerRealSecond) {
    // Zero or a negative value gives 0.01, a very slow clock and not a stopped one; stopping goes
    // through isTimeStopped.
    data->realSecondsPerGameSecond = FlooredRate(gameSecondsPerRealSecond, 0.01f);
}

void GameTimeManager::SetRealToGameTimeRatio(float realSecondsPerGameSecond) {
    data->realSecondsPerGameSecond = FlooredRate(realSecondsPerGameSecond, 0.0001f);
}

void GameTimeManager::NotifyAllChanged() {
    OnTimeChanged.Raise();
    OnDateChanged.Raise();
}

void GameTimeManager::RefreshWeekDay() {
    data->weekDay = GetDayOfWeek(data->year, data->month, data->day);
}

void GameTimeManager::TakeDateFrom(const GameTimeData& saved) {
    // Computed in full before any field is written, since the saved record may be this very clock
    // record. Only three fields are copied, which leaves the time of day and the rate alone.
    const CalendarDate date = ClampDate(saved.year, saved.month, saved.day);
    if (date != CalendarDate{saved.year, saved.month, saved.day})
        engine::Debug::LogWarning("saved date {}-{}-{} is not a calendar date; using {}-{}-{}",
                                  saved.year, saved.month, saved.day, date.year, date.month,
                                  date.day);
    data->year = date.year;
    data->month = date.month;
    data->day = date.day;
}

// Reads from the saved game, despite the name, and writes nothing to it. With no saved clock the
// present date stays, and the weekday is still worked out for it.
void GameTimeManager::GetCurrentTimeToSave() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (store && store->GetUserData().gameTimeData)
        TakeDateFrom(*store->GetUserData().gameTimeData);
    else
        engine::Debug::LogWarning("no saved clock record; the clock keeps its own date");
    RefreshWeekDay();
    NotifyAllChanged();
}

void GameTimeManager::InitTime() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (store && store->GetUserData().gameTimeData) {
        TakeDateFrom(*store->GetUserData().gameTimeData);
    } else {
        // Resets only the date; the hour, minute, second and any accumulated fraction stay as they
        // are.
        data->year = kFirstDay.year;
        data->month = kFirstDay.month;
        data->day = kFirstDay.day;
    }
    RefreshWeekDay();
    NotifyAllChanged();
}

int GameTimeManager::GetWeekDayInt() const {
    return game::GetWeekDayInt(data->weekDay);
}

int GameTimeManager::YearMothDayInt() const {
    return calendar::Pack(Today());
}

std::string GameTimeManager::GetTodayWeekDayCN() const {
    return GetWeekDayCN(data->weekDay);
}

std::string GameTimeManager::GetTodayFullDate() const {
    return fmt::format("{:04}-{:02}-{:02}", data->year, data->month, data->day);
}

std::string GameTimeManager::GetTodayMonthDay() const {
    return fmt::format("{:02}月{:02}日", data->month, data->day);
}

std::string GameTimeManager::GetTodayMonthDayStr() const {
    return fmt::format("{:02}{:02}", data->month, data->day);
}

std::string GameTimeManager::GetCurrentTime() const {
    return fmt::format("{:02}:{:02}", data->hour, data->minute);
}

engine::LocalDateTime GameTimeManager::GetCurrentDateTime() const {
    return {data->year, data->month, data->day, data->hour, data->minute, data->second};
}

bool GameTimeManager::isHoliday() const {
    return calendar::IsHoliday(Today());
}

int GameTimeManager::GetDaysInMonth(int year, int month) {
    return calendar::DaysInMonth(year, month);
}

DayOfWeek GameTimeManager::GetDayOfWeek(int year, int month, int day) {
    return calendar::DayOfWeekOf(year, month, day);
}

std::string GameTimeManager::GetWeekDayCN(DayOfWeek day) {
    return game::GetWeekDayCN(day);
}

CalendarDate GameTimeManager::CalculateDateAfterDays(int year, int month, int day, int daysToAdd) {
    return calendar::AddDays({year, month, day}, daysToAdd);
}

int GameTimeManager::CalculateDaysBetween(int year1, int month1, int day1, int year2, int month2,
                                          int day2) {
    return calendar::DaysBetween({year1, month1, day1}, {year2, month2, day2});
}

int GameTimeManager::CalculateDaysToTarget(int targetYear, int targetMonth, int targetDay) const {
    // With today at 2026-05-22, a target of 2026-06-01 gives 10 here and -10 from
    // CalculateDaysFromTarget.
    return calendar::DaysBetween(Today(), {targetYear, targetMonth, targetDay});
}

int GameTimeManager::CalculateDaysFromTarget(int targetYear, int targetMonth, int targetDay) const {
    return calendar::DaysBetween({targetYear, targetMonth, targetDay}, Today());
}

}  // namespace game
