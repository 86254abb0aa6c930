#pragma once

#include <string>

namespace app {

// The folder of the player's data when --data-dir is not given:
// $XDG_DATA_HOME/NightGrill/NightGrill/, else ~/.local/share/NightGrill/NightGrill/.
// An empty XDG_DATA_HOME counts as unset.
std::string DefaultDataFolder();

}  // namespace app
