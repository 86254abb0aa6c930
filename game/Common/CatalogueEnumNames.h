#pragma once

#include <string>

#include "game/Common/Player/Enums.h"

namespace game {

// The member name of an enumeration that keys a catalogue ("ChickenWings"), for log lines; the
// number itself for a value that names no member.
std::string EnumName(GoodsId id);
std::string EnumName(FoodType type);
std::string EnumName(SeasonType type);
std::string EnumName(ConsumerLevel level);

}  // namespace game
