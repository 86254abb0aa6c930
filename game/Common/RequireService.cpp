#include "game/Common/RequireService.h"

#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace game {

void ReportMissingService(std::string_view name) {
    // The names already reported in this world; a reset world reports afresh.
    static std::set<std::string, std::less<>> reported;
    static unsigned long long world = engine::Engine::ResetCount();
    if (world != engine::Engine::ResetCount()) {
        reported.clear();
        world = engine::Engine::ResetCount();
    }
    if (!reported.emplace(name).second) return;
    engine::Debug::LogError(
        "missing service {}: this is a programming error, the action does "
        "nothing",
        name);
}

}  // namespace game
