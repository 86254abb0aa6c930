/*
 * Copies the manager's seasoning list on Awake and makes one bottle from the template for each
 * entry.
 */
#include "game/BBQ/Season/SeasonRootUI.h"

#include "game/BBQ/Season/SeasonBottleUI.h"
#include "game/Common/RequireService.h"

namespace game {

void SeasonRootUI::Awake() {
    if (const SeasonManager* seasons = RequireService<SeasonManager>())
        seasonItems = seasons->GetAllSeasonItems();
    GenerateSeasonBottles();
}

void SeasonRootUI::GenerateSeasonBottles() {
    if (!seasonBottlePrefab) return;
    for (const SeasonItemPtr& item : seasonItems) {
        engine::GameObject* bottle = seasonBottlePrefab(seasonRoot);
        // Each bottle gets its own copy of playerTopUI, so a callback set after this point does
        // not reach bottles already made.
        if (auto* view = bottle ? bottle->GetComponent<SeasonBottleUI>() : nullptr)
            view->SetData(item, playerTopUI);
    }
}

}  // namespace game
