/*
 * Keeps at most one arm animation under this object. Awake subscribes to the shake service and the
 * grill. Each notification goes through NewArm, which clears the old arm and builds one from the
 * matching template, and the handler then starts it.
 */
#include "game/BBQ/Season/SeasonActionArea.h"

#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Season/SeasonActionService.h"
#include "game/BBQ/Season/SeasonArmAnimation.h"
#include "game/Common/RequireService.h"

namespace game {

void SeasonActionArea::Awake() {
    if (auto* shakes = RequireService<SeasonActionService>())
        shakes->OnShake.Subscribe(this, [this] { ShowShake(); });
    if (auto* grill = RequireService<GrillManager>())
        grill->OnFoodFlipped.Subscribe(this, [this] { ShowFlip(); });
}

void SeasonActionArea::OnDestroy() {
    // Either service may already be gone at teardown, so each is checked before unsubscribing.
    if (SeasonActionService* shakes = FindService<SeasonActionService>())
        shakes->OnShake.Unsubscribe(this);
    if (GrillManager* grill = FindService<GrillManager>()) grill->OnFoodFlipped.Unsubscribe(this);
}

SeasonArmAnimation* SeasonActionArea::NewArm(const ScreenTemplate& animation) {
    // The arm still swinging goes at once: its picture would stack over the new one.
    for (std::size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::GameObject* old = gameObject()->child(i);
        // Hiding first takes the picture away whenever the destruction itself takes effect.
        old->SetActive(false);
        engine::GameObject::Destroy(old);
    }
    engine::GameObject* made = animation ? animation(gameObject()) : nullptr;
    // Null when the template is unset or its object carries no SeasonArmAnimation; the callers
    // then play nothing, though the old arm has already gone.
    return made ? made->GetComponent<SeasonArmAnimation>() : nullptr;
}

void SeasonActionArea::ShowShake() {
    const SeasonActionService* shakes = RequireService<SeasonActionService>();
    if (!shakes) return;
    if (SeasonArmAnimation* arm = NewArm(shakeAnimation)) arm->Play(shakes->GetShakingSeason());
}

void SeasonActionArea::ShowFlip() {
    if (SeasonArmAnimation* arm = NewArm(flipAnimation)) arm->Play();
}

}  // namespace game
