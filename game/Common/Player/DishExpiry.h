#pragma once

#include "game/Common/GameTime/Calendar.h"
#include "game/Common/Player/Records.h"

namespace game::dish_expiry {

// The expiry a dish lot has when the day ends: the refrigerator's shelf life from its purchase
// date, else its own. A lot that expires by today is thrown away then.
CalendarDate AtDayEnd(const FoodItemCount& lot);
bool SpoilsAtDayEnd(const FoodItemCount& lot);

}  // namespace game::dish_expiry
