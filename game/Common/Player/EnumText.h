#pragma once

#include <string>

#include "game/Common/Player/Enums.h"

namespace game {

// The words a customer uses for a request level: "不要", "正常", "多"; "" for anything else.
namespace RequestLevelExtension {
std::string ToText(RequestLevel level);
}

// "周日" .. "周六"; "未知" for a value outside Sunday..Saturday.
std::string GetWeekDayCN(DayOfWeek day);
// Monday-first number: Monday 1 .. Saturday 6, Sunday 7; 0 for a value outside the week.
int GetWeekDayInt(DayOfWeek day);

}  // namespace game
