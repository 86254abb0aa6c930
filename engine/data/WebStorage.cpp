/*
 * Connects the game to functions that the page may place on Module. Saving and downloading are
 * single calls into the page, while choosing a file takes two steps: ChooseTextFile parks a
 * callback and asks the page, and TakeChosenFile later runs it with the text. That parked callback
 * is the only state kept here, and an engine reset drops it.
 */
#include "engine/data/WebStorage.h"

#include <utility>

#include "engine/core/ResetRegistry.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {
// The one choice the page is asked for; a later ask replaces an earlier one.
std::function<void(const std::string&)>& PendingChoice() {
    static std::function<void(const std::string&)> chosen;
    return chosen;
}
const OnReset kChoiceReset{ResetStage::Engine, "web file choice",
                           [] { PendingChoice() = nullptr; }};
}  // namespace

void WebStorage::SchedulePersist() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.ngSchedulePersist) Module.ngSchedulePersist();
    });
#endif
}

bool WebStorage::OfferDownload([[maybe_unused]] const std::string& name,
                               [[maybe_unused]] const std::string& content) {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT(
        {
            if (!Module.ngOfferDownload) return 0;
            Module.ngOfferDownload(UTF8ToString($0), UTF8ToString($1));
            return 1;
        },
        name.c_str(), content.c_str());
#else
    return false;
#endif
}

bool WebStorage::CanChooseFiles() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

void WebStorage::ChooseTextFile(std::function<void(const std::string&)> chosen) {
    if (!CanChooseFiles()) return;
    // Parked before the page is asked, so an answer finds it however soon it comes.
    PendingChoice() = std::move(chosen);
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module.ngChooseTextFile) Module.ngChooseTextFile();
    });
#endif
}

void WebStorage::TakeChosenFile(const std::string& text) {
    // Emptied before the call, so the callback may itself ask for another file without losing that
    // new request.
    std::function<void(const std::string&)> chosen = std::exchange(PendingChoice(), nullptr);
    if (chosen) chosen(text);
}

}  // namespace engine
