#include "game/BBQ/Season/SeasonManager.h"

#include "game/Common/LoadedCatalogue.h"

namespace game {

void SeasonManager::Awake() {
    if (!ClaimInstance()) return;
    // Copies: the manager's seasonings are its own, the catalogue stays as read.
    seasonItems.clear();
    for (const auto& item : LoadedCatalogue<std::vector<SeasonItemPtr>>::Get())
        if (item) seasonItems.push_back(std::make_shared<SeasonItem>(*item));
}

std::vector<SeasonTimeData> SeasonManager::EmptyStock() const {
    std::vector<SeasonTimeData> stock;
    for (const auto& item : seasonItems)
        if (item) stock.push_back({item->seasonType, item->seasonName, item->bottleSprite, 0});
    return stock;
}

}  // namespace game
