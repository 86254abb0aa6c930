#include "engine/data/AssetRegistry.h"

#include "engine/core/ResetRegistry.h"

namespace engine {

AssetRegistry& AssetRegistry::Instance() {
    static AssetRegistry registry;
    return registry;
}

namespace {
// The shipped folder again, and ids handed out from 1 as in a new process: whatever held the
// old references (catalogues, records) went with the reset too.
const OnReset kAssetRegistryReset{ResetStage::Engine, "asset registry",
                                  [] { AssetRegistry::Instance().Reset(); }};
}  // namespace

AssetRegistry::AssetRegistry() : folder_(NG_ASSET_DIR) {}

void AssetRegistry::Reset() {
    folder_ = NG_ASSET_DIR;
    ids_.clear();
    names_.clear();
}

PictureRef AssetRegistry::Picture(const std::string& artName) {
    if (artName.empty()) return {};
    // Computed before the push, so the first name gets 1 and index 0.
    auto [it, added] = ids_.try_emplace(artName, static_cast<int>(names_.size()) + 1);
    if (added) names_.push_back(artName);
    return PictureRef{it->second};
}

std::optional<std::string> AssetRegistry::NameOf(PictureRef picture) const {
    if (picture.instanceID < 1 || picture.instanceID > static_cast<int>(names_.size()))
        return std::nullopt;
    return names_[picture.instanceID - 1];
}

}  // namespace engine
