/*
 * Fills the cook book with one entry per food from FoodManager's list, and closes by switching the
 * panel's object off, which leaves the entries in place for the next opening.
 */
#include "game/BBQ/CookBook/CookbookPanel.h"

#include "engine/ui/Button.h"
#include "game/BBQ/CookBook/FoodItemDataUI.h"
#include "game/Common/RequireService.h"
#include "game/Common/ViewHelpers.h"
#include "game/Food/asset/FoodManager.h"

namespace game {

void CookBookPanel::Awake() {
    if (closeButton) closeButton->onClick.AddListener([this] { CloseCookBookPanel(); });
}

void CookBookPanel::Refresh() {
    // Old entries go first, so calling Refresh again does not list foods twice.
    DestroyChildren(contentRoot);
    const FoodManager* foods = RequireService<FoodManager>();
    if (!contentRoot || !itemPrefab || !foods) return;
    for (const FoodItemPtr& food : foods->GetFoodItemListHas()) {
        engine::GameObject* entry = itemPrefab(contentRoot);
        if (auto* view = entry ? entry->GetComponent<FoodItemDataUI>() : nullptr)
            view->SetData(*food);
    }
}

void CookBookPanel::CloseCookBookPanel() {
    gameObject()->SetActive(false);
}

}  // namespace game
