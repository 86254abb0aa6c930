#include "game/Common/RequireService.h"

#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/ResetRegistry.h"

namespace game {

namespace {
// The names already reported in this world; a reset world reports afresh.
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}
const engine::OnReset kReportedReset{engine::ResetStage::Game, "missing services",
                                     [] { Reported().clear(); }};
}  // namespace

void ReportMissingService(std::string_view name) {
    if (!Reported().emplace(name).second) return;
    engine::Debug::LogError(
        "missing service {}: this is a programming error, the action does "
        "nothing",
        name);
}

}  // namespace game
