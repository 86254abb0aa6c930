/*
 * Cooks the skewers on the grill: each frame adds points to both sides at a rate set by the coal's
 * fire level and the food's own multipliers. A load builds the skewer list from the order held
 * here, so the order must be set first. Emptying the list is what stops the cooking, since the
 * frame step skips an empty grill.
 */
#include "game/BBQ/Grill/GrillManager.h"

#include "engine/core/Guid.h"
#include "engine/core/Time.h"
#include "game/BBQ/Fire/CoalManager.h"
#include "game/BBQ/Fire/FireTuning.h"
#include "game/Common/Feedback.h"
#include "game/Common/LoadedCatalogue.h"
#include "game/Common/Player/StaminaWarning.h"
#include "game/Common/RequireService.h"

namespace game {

void GrillManager::Update() {
    // The instance test keeps a second copy of the service from cooking skewers of its own.
    if (Instance == this && !grillFoods.empty()) TickCook(engine::Time::deltaTime());
}

float GrillManager::GetFirePointPerSecond() const {
    const CoalManager* coal = RequireService<CoalManager>();
    if (!currentMakeOrder || !coal) return 0.0f;
    const FireTuning& fire = LoadedCatalogue<FireTuning>::Get();
    switch (coal->GetFireLevel()) {
        case FireLevel::Low:
            return fire.lowPointsPerSecond;
        case FireLevel::Medium:
            return fire.mediumPointsPerSecond;
        case FireLevel::High:
            return fire.highPointsPerSecond;
        case FireLevel::None:
            break;
    }
    return 0.0f;
}

void GrillManager::TickCook(float deltaTime) {
    const CoalManager* coal = RequireService<CoalManager>();
    // Without coal the scores stay where they are: nothing cools down, and the sound is not asked
    // for.
    if (!coal || coal->coalData.currentCoalCount < 1) return;
    const float rate = GetFirePointPerSecond();
    Feedback::Sound("oil");
    for (const GrillFoodPtr& skewer : grillFoods) {
        if (!skewer->foodItem) continue;
        // At rate 2 with multipliers 1 and 0.25, half a second gives the near side 1 point and the
        // far side 0.25.
        const float nearGain = rate * skewer->foodItem->nearFireMultiplier * deltaTime;
        const float farGain = rate * skewer->foodItem->farFireMultiplier * deltaTime;
        skewer->frontScore += skewer->frontFacingFire ? nearGain : farGain;
        skewer->backScore += skewer->frontFacingFire ? farGain : nearGain;
    }
}

void GrillManager::LoadCurrentOrderToGrill() {
    // Without an order the grill simply ends up empty, and listeners are still told.
    grillFoods.clear();
    if (currentMakeOrder) {
        for (int i = 0; i < currentMakeOrder->foodCount; ++i) {
            auto skewer = std::make_shared<GrillFoodRuntime>();
            skewer->runtimeId = engine::NewGuid();
            skewer->foodItem = currentMakeOrder->foodItem;
            skewer->foodIndex = i;
            grillFoods.push_back(std::move(skewer));
        }
    }
    OnGrillChanged.Raise();
}

void GrillManager::FlipAllFood() {
    WarnAboutStamina();
    for (const GrillFoodPtr& skewer : grillFoods)
        skewer->Flip();
    OnFoodFlipped.Raise();
    OnGrillChanged.Raise();
}

void GrillManager::Clear() {
    Feedback::PauseSound("oil");
    grillFoods.clear();
    currentMakeOrder = nullptr;
    OnGrillChanged.Raise();
}

void GrillManager::Discard() {
    Feedback::PauseSound("oil");
    grillFoods.clear();
    OnGrillChanged.Raise();
}

}  // namespace game
