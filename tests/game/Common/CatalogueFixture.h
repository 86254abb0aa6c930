#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/data/AssetRegistry.h"
#include "game/Root/Catalogues.h"

// The shipped catalogues, loaded the way the game's start loads them; a test that changed the
// asset folder loads from there instead.
inline void UseShippedCatalogues() {
    engine::AssetRegistry::Instance().SetAssetFolder(NG_ASSET_DIR);
    std::string error;
    ASSERT_TRUE(game::LoadCatalogues(error)) << error;
}
