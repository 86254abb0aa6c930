#pragma once

#include <string>
#include <vector>

#include "game/Common/GameTime/Calendar.h"

// The running machine's days in the record (`runningCarClickTime`): its rule only asks whether
// the machine was used today, so the list holds today's key at most.
namespace game::training_days {

// A day's key: its packed date as decimal text, "20260522".
std::string KeyOf(const CalendarDate& day);
bool UsedOn(const std::vector<std::string>& days, const CalendarDate& day);
// Drops every key but today's. An older record's "MMdd" keys carry no year, and each was
// written once, on the first use of that month and day: only the last can be today's. It is
// taken as today's when month and day match, which may refuse a training owed a year later
// once, but never lets the machine be used twice on one day.
void KeepOnlyToday(std::vector<std::string>& days, const CalendarDate& today);

}  // namespace game::training_days
