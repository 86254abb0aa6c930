/*
 * Builds the data path from the environment on each call and creates nothing on disk.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace app {

std::string DefaultDataFolder() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        // Reached when HOME is unset or empty too; temp_directory_path throws if it finds no
        // directory.
        base = std::filesystem::temp_directory_path();
    }
    return (base / "NightGrill" / "NightGrill").string();
}

}  // namespace app
