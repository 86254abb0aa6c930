#pragma once

#include "engine/data/Record.h"
#include "game/Common/Player/Enums.h"

namespace game {

// The calendar date and time of day of the game, and how fast the clock runs.
struct GameTimeData {
    int year = 2026;
    int month = 5;
    int day = 22;
    int hour = 6;
    int minute = 0;
    int second = 0;
    // Game seconds that pass per real second (the frame time is multiplied by it).
    float realSecondsPerGameSecond = 6.0f;
    bool isTimeStopped = false;
    // Recomputed from the date whenever the clock takes one; a stored value has no authority.
    DayOfWeek weekDay = DayOfWeek::Monday;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(
            Field("year", &GameTimeData::year), Field("month", &GameTimeData::month),
            Field("day", &GameTimeData::day), Field("hour", &GameTimeData::hour),
            Field("minute", &GameTimeData::minute), Field("second", &GameTimeData::second),
            Field("realSecondsPerGameSecond", &GameTimeData::realSecondsPerGameSecond),
            Field("isTimeStopped", &GameTimeData::isTimeStopped),
            Field("weekDay", &GameTimeData::weekDay));
    }
};

}  // namespace game
