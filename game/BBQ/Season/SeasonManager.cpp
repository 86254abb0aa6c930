#include "game/BBQ/Season/SeasonManager.h"

#include "game/Common/Catalogues.h"

namespace game {

void SeasonManager::Awake() {
    if (!ClaimInstance()) return;
    // Copies: the manager's seasonings are its own, the catalogue stays as read.
    seasonItems.clear();
    for (const auto& item : GameCatalogues().seasons)
        if (item) seasonItems.push_back(std::make_shared<SeasonItem>(*item));
}

}  // namespace game
