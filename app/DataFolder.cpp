/*
 * Works out where the player's files live and makes the cache folder inside it. When that folder
 * can't be made, the reason is logged and the caller gets an empty path.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/data/AtomicFile.h"

namespace app {

std::string DefaultDataFolder() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        // With neither variable usable the data lands in the system's temporary folder, which may
        // be cleared between sessions.
        base = std::filesystem::temp_directory_path();
    }
    return (base / "NightGrill" / "NightGrill").string();
}

std::string CacheFolder(const std::string& dataFolder) {
    constexpr const char* kCache = "cache";
    std::string why;
    if (engine::MakeOwnFolders(dataFolder, kCache, why))
        return (std::filesystem::path(dataFolder) / kCache).string();
    engine::Debug::LogWarning("nothing is cached between runs: {}", why);
    return "";
}

}  // namespace app
