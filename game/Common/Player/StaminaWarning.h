#pragma once

namespace game {

// Stamina at or below which the player is warned that it runs low.
inline constexpr int kLowStamina = 5;

// Before an action that tires the player: with no stamina left, "太累了,明天再来吧" in red and
// the tired sound; with little left, "体力快用完了". True while any stamina is left.
bool WarnAboutStamina();

}  // namespace game
