#pragma once

#include <string>

namespace app {

// The folder of the player's data when --data-dir is not given:
// $XDG_DATA_HOME/NightGrill/NightGrill/, else ~/.local/share/NightGrill/NightGrill/.
// An empty XDG_DATA_HOME counts as unset.
std::string DefaultDataFolder();

// The folder of the caches inside the data folder, made when missing; "" when what stands
// under its name is not a folder of the game's own (a link, a file), with the reason logged.
std::string CacheFolder(const std::string& dataFolder);

}  // namespace app
