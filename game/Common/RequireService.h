#pragma once

#include <string_view>

namespace game {

// Says once per service name (and per world, see Engine::Reset), as an error, that a service
// the game cannot work without is missing: a programming error (a bootstrap or a fixture that
// forgot it), not a state to survive quietly. Later calls for the same name stay silent so a
// frame loop does not flood.
void ReportMissingService(std::string_view name);

// The class name of T without its namespace, read from the compiler's spelling of this
// function ("... [with T = game::UserDataManager; ...]" or "... [T = game::UserDataManager]").
template <class T>
constexpr std::string_view ServiceName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view key = "T = ";
    constexpr auto start = signature.find(key) + key.size();
    constexpr std::string_view type =
        signature.substr(start, signature.find_first_of(";]", start) - start);
    constexpr auto scope = type.rfind("::");
    return scope == std::string_view::npos ? type : type.substr(scope + 2);
}

// The one way a rule or view reaches a service: the service, or null after
// ReportMissingService, and the caller returns at once.
//   if (auto* user = RequireService<UserDataManager>()) ...
template <class T>
T* RequireService() {
    if (T* service = T::Instance) return service;
    ReportMissingService(ServiceName<T>());
    return nullptr;
}

// The same lookup, silent, where a missing service is no fault: a view letting go of a service
// the world's teardown took first, a reading with its own fallback, the composition root
// checking what it made.
template <class T>
T* FindService() {
    return T::Instance;
}

}  // namespace game
