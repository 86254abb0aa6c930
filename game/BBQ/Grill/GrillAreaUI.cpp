/*
 * Keeps the skewer views in step with the grill in two ways. A change of the grill discards all
 * views and makes new ones from grillFoods, while a shake of seasoning leaves the views standing
 * and adds a speck to each. Both subscriptions last from enable to disable.
 */
#include "game/BBQ/Grill/GrillAreaUI.h"

#include "game/BBQ/Grill/GrillFoodView.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"

namespace game {

void GrillAreaUI::OnEnable() {
    if (GrillManager* grill = RequireService<GrillManager>())
        grill->OnGrillChanged.Subscribe(this, [this] { RefreshUI(); });
    // The notification carries no argument, so the handler reads the applied item from the service
    // when it is raised.
    if (SeasonManager* seasons = RequireService<SeasonManager>())
        seasons->OnSeasonApplied.Subscribe(
            this, [this, seasons] { OnSeasonApplied(seasons->appliedSeasonItem); });
}

void GrillAreaUI::OnDisable() {
    if (GrillManager* grill = FindService<GrillManager>()) grill->OnGrillChanged.Unsubscribe(this);
    if (SeasonManager* seasons = FindService<SeasonManager>())
        seasons->OnSeasonApplied.Unsubscribe(this);
}

void GrillAreaUI::RefreshUI() {
    // Cleared before the service is looked up, so without a grill the area is empty instead of
    // showing old skewers.
    ClearOldFoods();
    const GrillManager* grill = RequireService<GrillManager>();
    if (!grill) return;
    for (const GrillFoodPtr& skewer : grill->grillFoods)
        CreateFoodView(skewer);
}

void GrillAreaUI::CreateFoodView(const GrillFoodPtr& runtime) {
    if (!grillFoodPrefab) return;
    engine::GameObject* view = grillFoodPrefab(content);
    if (!view) return;
    if (auto* food = view->GetComponent<GrillFoodView>()) food->SetData(runtime);
    // Kept even if it carries no GrillFoodView, so that ClearOldFoods can still destroy it.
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
