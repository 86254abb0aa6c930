#include "engine/core/ResetRegistry.h"

#include <map>
#include <utility>

namespace engine {

namespace {
using Key = std::pair<ResetStage, std::string>;

// Ordered by stage, then by name: the run order never depends on the order of initialisation.
std::map<Key, std::function<void()>>& Resets() {
    static std::map<Key, std::function<void()>> resets;
    return resets;
}
}  // namespace

void ResetRegistry::Add(ResetStage stage, const std::string& name, std::function<void()> reset) {
    Resets()[{stage, name}] = std::move(reset);
}

void ResetRegistry::RunAll() {
    for (const auto& [key, reset] : Resets())
        reset();
}

std::vector<std::string> ResetRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Resets())
        names.push_back(entry.first.second);
    return names;
}

}  // namespace engine
