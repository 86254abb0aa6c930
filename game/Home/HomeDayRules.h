#pragma once

#include <string>

#include "game/Common/GameTime/Calendar.h"
#include "game/Common/Player/Records.h"

namespace game {

// The home's rules of the day: leaving for the market or the stall, and the day's end. They
// answer the player themselves (toasts and sounds through Feedback); moving to another scene
// is the screen's part.
namespace home_day {

// Stamina needed for the market trip, and its cost (none with the e-bike).
inline constexpr int kMarketPowerNeeded = 6;
inline constexpr int kMarketPowerCost = 5;

// Logs the trip in any case; true when the player may go (stamina paid).
bool TryLeaveForMarket();
// The refusal toast for the stall, checked in order, or "" when the player may go.
std::string StallRefusal();
// Whether the stall would open now: no refusal, and no sound played to tell it.
bool StallCanOpen();
// Checks the stall's refusals; when none holds: the clock at 18:00, the day marked as gone,
// the evening begun in the record.
bool TryLeaveForStall();
// The player confirms the day's end: the click is answered and, after an evening at the stall,
// the rise of the maximum stamina drawn (1 or 2, else 0). The record is left as it is until
// RestUntilMorning, so no save while the screen fades keeps the rise without the day's end.
int ConfirmEndOfDay();
// The confirmed rest: the maximum raised, GotoRest logged for the tasks and the day advance,
// all in one write.
void RestUntilMorning(int maxPowerRise);
// The day advance: fixed cost, business day, stamina, dish expiry re-based by the refrigerator,
// the day closed into the history, expired stock gone, achievements measured, next date, new
// accounts, no evening left to take up again, saved once at the end.
void ExeAddDay();

// The next morning's stamina from the maximum: x1.1 with the new bed, +5 with the air
// conditioner (which replaces the bed's bonus). Kept in the int range.
int MorningPower(int maxPower, bool newBed, bool airConditioner);

// The new day's card: "第N天", N counting the day being started from 1, and its date
// ("5月23日 周六"), followed by the holiday's name on a holiday.
std::string NewDayTitle(int businessDay);
std::string NewDayDate(const CalendarDate& date);

}  // namespace home_day

}  // namespace game
