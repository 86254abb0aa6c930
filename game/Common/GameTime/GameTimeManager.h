#pragma once

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Notification.h"
#include "engine/core/Service.h"
#include "game/Common/GameTime/Calendar.h"
#include "game/Common/GameTime/GameTimeData.h"

namespace game {

// The game's own calendar and time of day. Advances from scaled frame time while not stopped,
// carries seconds up to years, and tells listeners when the time or the date changes.
// Only the date is taken from the saved game; time of day and rate are the live record's.
class GameTimeManager : public engine::Service<GameTimeManager> {
  public:
    // The live clock record. After the first day change the saved game holds this same object.
    std::shared_ptr<GameTimeData> data = std::make_shared<GameTimeData>();
    // Part of a game second accumulated but not applied yet.
    float secondAccumulator = 0.0f;
    engine::Notification OnTimeChanged;
    engine::Notification OnDateChanged;

    // Advancing and control.
    // Once per frame: scaled frame time times the rate, applied as whole game seconds.
    void TickTime();
    void AddOneGameSecond();
    // Next calendar day; writes the saved game (sharing this clock record with it).
    void AddOneDay();
    void StopTime();
    void ResumeTime();
    void ToggleTimeStop(bool stop);
    // Clamped to 0..23, 0..59, 0..59; the date and the accumulator stay; no notification.
    void SetTime(int hour, int minute, int second);
    // Year at least 1, month 1..12, day within the month; then NotifyAllChanged.
    void SetDate(int year, int month, int day);
    void SetDateTime(int year, int month, int day, int hour, int minute, int second);
    // Both write the rate field (game seconds per real second), with different floors.
    void SetTimeScale(float gameSecondsPerRealSecond);
    void SetRealToGameTimeRatio(float realSecondsPerGameSecond);
    // OnTimeChanged, then OnDateChanged.
    void NotifyAllChanged();
    void RefreshWeekDay();
    // Takes the date of the saved game; runs on the clock's first frame.
    void GetCurrentTimeToSave();
    // The same for a new game, falling back to 2026-05-22 when the record has no clock.
    void InitTime();

    // Reading the live record.
    int GetYear() const { return data->year; }
    int GetMonth() const { return data->month; }
    int GetDay() const { return data->day; }
    int GetHour() const { return data->hour; }
    int GetMinute() const { return data->minute; }
    int GetSecond() const { return data->second; }
    DayOfWeek GetWeekDay() const { return data->weekDay; }
    int GetWeekDayInt() const;
    // year * 10000 + month * 100 + day of the current date.
    int YearMothDayInt() const;
    CalendarDate Today() const { return {data->year, data->month, data->day}; }
    std::string GetTodayWeekDayCN() const;
    std::string GetTodayFullDate() const;     // 2026-05-22
    std::string GetTodayMonthDay() const;     // 05月22日
    std::string GetTodayMonthDayStr() const;  // 0522
    std::string GetCurrentTime() const;       // 18:05
    engine::LocalDateTime GetCurrentDateTime() const;
    bool isHoliday() const;

    // Calendar arithmetic; the day counts need valid dates.
    static int GetDaysInMonth(int year, int month);
    static DayOfWeek GetDayOfWeek(int year, int month, int day);
    static std::string GetWeekDayCN(DayOfWeek day);
    static CalendarDate CalculateDateAfterDays(int year, int month, int day, int daysToAdd);
    static int CalculateDaysBetween(int year1, int month1, int day1, int year2, int month2,
                                    int day2);
    // From today to the target (positive when the target is later), and the reverse.
    int CalculateDaysToTarget(int targetYear, int targetMonth, int targetDay) const;
    int CalculateDaysFromTarget(int targetYear, int targetMonth, int targetDay) const;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void TakeDateFrom(const GameTimeData& saved);
};

}  // namespace game
