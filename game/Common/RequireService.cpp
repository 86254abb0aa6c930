#include "game/Common/RequireService.h"

#include <set>
#include <string>

#include "engine/core/Debug.h"

namespace game {

void ReportMissingService(std::string_view name) {
    // Only which names were already reported; it carries no game state, so it need not be
    // reset with the world.
    static std::set<std::string, std::less<>> reported;
    if (!reported.emplace(name).second) return;
    engine::Debug::LogError(
        "missing service {}: this is a programming error, the action does "
        "nothing",
        name);
}

}  // namespace game
