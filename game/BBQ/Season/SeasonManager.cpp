#include "game/BBQ/Season/SeasonManager.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/data/AssetRegistry.h"
#include "game/BBQ/Season/SeasonCatalogue.h"

namespace game {

void SeasonManager::Awake() {
    if (!ClaimInstance()) return;
    const std::string path =
        (std::filesystem::path(engine::AssetRegistry::Instance().assetFolder()) / kCatalogueFile)
            .string();
    std::string error;
    auto items = ReadSeasonCatalogue(path, error);
    if (!items) {
        engine::Debug::LogError("seasoning catalogue not loaded, no seasonings this run: {}",
                                error);
        seasonItems.clear();
        return;
    }
    seasonItems = std::move(*items);
}

}  // namespace game
