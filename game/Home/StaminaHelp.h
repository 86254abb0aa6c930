#pragma once

#include <string>

namespace game {

// What costs stamina today and what it comes back to after the rest, one line each, for the
// explanation behind the stamina bar.
std::string StaminaHelpText();

}  // namespace game
