#include "game/Root/Bootstrap.h"

#include "game/Audio/AudioCueManager.h"
#include "game/Common/RedeemCode/ToastManager.h"
#include "game/Common/RequireService.h"
#include "game/Root/RuleServices.h"
#include "game/Root/ServiceStep.h"

namespace game {

namespace {

// The screen's and the sound's services, after the rules they show and sound.
constexpr ServiceStep kViewServices[] = {
    StepFor<ToastManager>("ToastManager"),
    {"AudioCueManager", [] { return FindService<AudioCueManager>() != nullptr; },
     [](const char*) { AudioCueManager::CreateFromRegistry(); }},
};

}  // namespace

void EnsureServices() {
    EnsureRuleServices();
    RunServiceSteps(kViewServices);
}

}  // namespace game
