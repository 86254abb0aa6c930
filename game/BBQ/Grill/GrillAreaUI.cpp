#include "game/BBQ/Grill/GrillAreaUI.h"

#include "game/BBQ/Grill/GrillFoodView.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Stall/ViewHelpers.h"

namespace game {

void GrillAreaUI::OnEnable() {
    if (GrillManager::Instance)
        GrillManager::Instance->OnGrillChanged.Subscribe(this, [this] { RefreshUI(); });
    if (SeasonManager::Instance)
        SeasonManager::Instance->OnSeasonApplied.Subscribe(
            this, [this] { OnSeasonApplied(SeasonManager::Instance->appliedSeasonItem); });
}

void GrillAreaUI::OnDisable() {
    if (GrillManager::Instance) GrillManager::Instance->OnGrillChanged.Unsubscribe(this);
    if (SeasonManager::Instance) SeasonManager::Instance->OnSeasonApplied.Unsubscribe(this);
}

void GrillAreaUI::RefreshUI() {
    ClearOldFoods();
    if (!GrillManager::Instance) return;
    for (const GrillFoodPtr& skewer : GrillManager::Instance->grillFoods)
        CreateFoodView(skewer);
}

void GrillAreaUI::CreateFoodView(const GrillFoodPtr& runtime) {
    if (!grillFoodPrefab) return;
    engine::GameObject* view = grillFoodPrefab(content);
    if (!view) return;
    if (auto* food = view->GetComponent<GrillFoodView>()) food->SetData(runtime);
    foodViews.push_back(view);
}

void GrillAreaUI::ClearOldFoods() {
    DestroyAll(foodViews);
}

void GrillAreaUI::OnSeasonApplied(const SeasonItemPtr& seasonItem) {
    for (engine::GameObject* view : foodViews)
        if (auto* food = view->GetComponent<GrillFoodView>()) food->AddSeasonEffect(seasonItem);
}

}  // namespace game
