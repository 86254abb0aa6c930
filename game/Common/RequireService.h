#pragma once

#include <string_view>

namespace game {

// Says once per service name (and per world, see Engine::Reset), as an error, that a service
// the game cannot work without is missing: a programming error (a bootstrap or a fixture that
// forgot it), not a state to survive quietly. Later calls for the same name stay silent so a
// frame loop does not flood.
void ReportMissingService(std::string_view name);

// The service's Instance, or null after ReportMissingService: the caller returns at once.
//   if (auto* user = RequireService<UserDataManager>("UserDataManager")) ...
template <class T>
T* RequireService(std::string_view name) {
    if (T* service = T::Instance) return service;
    ReportMissingService(name);
    return nullptr;
}

}  // namespace game
