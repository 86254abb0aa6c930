/*
 * Builds an arm animation under this object for each shake or flip it is told of. Awake subscribes
 * to both sources and OnDestroy unsubscribes. Earlier arms are left alone, so several can swing at
 * once.
 */
#include "game/BBQ/SeasonActionArea.h"

#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Season/SeasonActionService.h"
#include "game/BBQ/Season/SeasonArmAnimation.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

// Null when the template is unset or the made object carries no SeasonArmAnimation; the callers
// then play nothing.
SeasonArmAnimation* MakeArm(const ScreenTemplate& animation, engine::GameObject* area) {
    engine::GameObject* made = animation ? animation(area) : nullptr;
    return made ? made->GetComponent<SeasonArmAnimation>() : nullptr;
}

}  // namespace

void SeasonActionArea::Awake() {
    if (auto* shakes = RequireService<SeasonActionService>("SeasonActionService"))
        shakes->OnShake.Subscribe(this, [this] { ShowShake(); });
    if (auto* grill = RequireService<GrillManager>("GrillManager"))
        grill->OnFoodFlipped.Subscribe(this, [this] { ShowFlip(); });
}

void SeasonActionArea::OnDestroy() {
    // Either instance may be gone before this object is, so each is tested first.
    if (SeasonActionService* shakes = SeasonActionService::Instance)
        shakes->OnShake.Unsubscribe(this);
    if (GrillManager* grill = GrillManager::Instance) grill->OnFoodFlipped.Unsubscribe(this);
}

void SeasonActionArea::ShowShake() {
    // Runs from within the service's own OnShake, while GetShakingSeason() still names the
    // seasoning of this shake.
    if (SeasonArmAnimation* arm = MakeArm(shakeAnimation, gameObject()))
        arm->Play(SeasonActionService::Instance->GetShakingSeason());
}

void SeasonActionArea::ShowFlip() {
    if (SeasonArmAnimation* arm = MakeArm(flipAnimation, gameObject())) arm->Play();
}

}  // namespace game
