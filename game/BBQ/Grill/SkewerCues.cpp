/*
 * Reads the skewer behind the view each frame and turns its two scores into hints and smoke. The
 * hints follow from the scores alone; only the smoke keeps state, a clock that drives how far the
 * puffs have climbed.
 */
#include "game/BBQ/Grill/SkewerCues.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/BBQ/Grill/GrillFoodView.h"
#include "game/BBQ/Grill/SideReadout.h"

namespace game {

namespace {

float FireSideScore(const GrillFoodRuntime& skewer) {
    return skewer.frontFacingFire ? skewer.frontScore : skewer.backScore;
}

void Show(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

constexpr std::size_t kLightPuffs = 2;

}  // namespace

SkewerCues::Smoke SkewerCues::SmokeOf(const GrillFoodRuntime& skewer) {
    if (!skewer.foodItem) return Smoke::None;
    const float below = FireSideScore(skewer);
    // Burnt is tested first, since a burnt score normally passes the cooked bound as well.
    if (below >= skewer.foodItem->burnedMin) return Smoke::Thick;
    if (below >= skewer.foodItem->cookedMax) return Smoke::Light;
    return Smoke::None;
}

bool SkewerCues::ReadyToTurn(const GrillFoodRuntime& skewer) {
    if (!skewer.foodItem) return false;
    const float up = skewer.frontFacingFire ? skewer.backScore : skewer.frontScore;
    // Light smoke rules out a burnt side. With bounds 60 and 100, a fire side at 70 and an upper
    // side at 40 ask for a turn; a fire side at 100 does not.
    return SmokeOf(skewer) == Smoke::Light && up < skewer.foodItem->cookedMax;
}

void SkewerCues::Update() {
    // Without a view or a skewer every hint goes off and the smoke stops.
    const GrillFoodRuntime* skewer = view && view->runtime ? view->runtime.get() : nullptr;
    const bool turnNow = skewer && side_readout::TurnNow(*skewer);
    Show(frontTurnNowHint, turnNow && skewer->frontFacingFire);
    Show(backTurnNowHint, turnNow && !skewer->frontFacingFire);
    Show(flipHint, !turnNow && skewer && ReadyToTurn(*skewer));
    ShowSmoke(skewer ? SmokeOf(*skewer) : Smoke::None);
}

void SkewerCues::ShowSmoke(Smoke smoke) {
    // Starting from 0 lets new smoke begin afresh, while a change from light to thick carries on
    // without a jump.
    clock_ = smoke == Smoke::None ? 0.0f : clock_ + engine::Time::deltaTime();
    const std::size_t shown = smoke == Smoke::None    ? 0
                              : smoke == Smoke::Light ? kLightPuffs
                                                      : puffs.size();
    const float grow = smoke == Smoke::Thick ? 1.5f : 1.0f;
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        engine::Image* puff = puffs[i];
        Show(puff->gameObject(), i < shown);
        // Must stay ahead of the phase, which divides by the shown count: that is 0 without smoke.
        // With two puffs and a period of 1.4, a clock of 0.7 puts the first halfway up and the
        // second at the bottom.
        if (i >= shown) continue;
        // Each puff a share of the period behind the one before it.
        const float phase =
            risePeriod > 0 ? std::fmod(clock_ / risePeriod + float(i) / float(shown), 1.0f) : 0;
        engine::RectTransform* rect = puff->rectTransform();
        rect->anchoredPosition = {std::sin((phase + float(i)) * 6.2832f) * 8.0f,
                                  phase * riseHeight * grow};
        const float size = (0.6f + 0.7f * phase) * grow;
        rect->localScale = {size, size};
        // Fully faded at the top, so the jump back to the bottom is not seen.
        puff->color.a = 1.0f - phase;
        const engine::PictureRef picture = smoke == Smoke::Thick ? thickPuff : lightPuff;
        if (puff->sprite != picture) puff->sprite = picture;
    }
}

}  // namespace game
