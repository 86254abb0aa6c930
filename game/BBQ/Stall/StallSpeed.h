#pragma once

#include <string>

namespace game::stall_speed {

// How fast an evening at the stall runs: x1, x2 or x4 steps of the evening a shown frame. A
// preference of the player's, kept across starts beside the saved game, never in the record:
// the evening is the same at any speed.
inline constexpr const char* kPreferenceKey = "STALL_SPEED";

// The stored speed; 1 when none is stored or it is not one of the speeds.
int Stored();
// Stores the speed and writes the preferences.
void Store(int speed);
// x1 -> x2 -> x4 -> x1; anything else goes back to x1.
int Next(int speed);
// "×1", "×2", "×4".
std::string Label(int speed);

}  // namespace game::stall_speed
