/*
 * Turns dates into text keys, looks for a day's key in a list, and cuts such a list down to one
 * given day's key or to nothing.
 */
#include "game/Common/Player/TrainingDays.h"

#include <algorithm>

#include <fmt/format.h>

namespace game::training_days {

std::string KeyOf(const CalendarDate& day) {
    return std::to_string(calendar::Pack(day));
}

bool UsedOn(const std::vector<std::string>& days, const CalendarDate& day) {
    return std::find(days.begin(), days.end(), KeyOf(day)) != days.end();
}

void KeepOnlyToday(std::vector<std::string>& days, const CalendarDate& today) {
    const std::string monthDay = fmt::format("{:02}{:02}", today.month, today.day);
    // Worked out before the clear, which would lose the answer.
    const bool usedToday = UsedOn(days, today) || (!days.empty() && days.back() == monthDay);
    days.clear();
    if (usedToday) days.push_back(KeyOf(today));
}

}  // namespace game::training_days
