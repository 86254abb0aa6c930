#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Season/SeasonManager.h"
#include "game/Common/ScreenTemplate.h"

namespace game {

// The skewers on the grill, one view each. While shown it rebuilds every view after each load,
// flip, clear and discard of the grill, and adds a speck to every skewer after each shake.
class GrillAreaUI : public engine::Behaviour {
  public:
    engine::GameObject* content = nullptr;  // parent of the skewer views
    ScreenTemplate grillFoodPrefab;         // one skewer view, carrying a GrillFoodView
    std::vector<engine::GameObject*> foodViews;

    void RefreshUI();
    void CreateFoodView(const GrillFoodPtr& runtime);
    void ClearOldFoods();
    void OnSeasonApplied(const SeasonItemPtr& seasonItem);

  protected:
    void Awake() override { RefreshUI(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
