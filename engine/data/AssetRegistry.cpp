/*
 * Numbers art names in the order they are first asked for and turns those numbers back into names,
 * from one registry shared by the process.
 */
#include "engine/data/AssetRegistry.h"

namespace engine {

AssetRegistry& AssetRegistry::Instance() {
    static AssetRegistry registry;
    return registry;
}

AssetRegistry::AssetRegistry() : folder_(NG_ASSET_DIR) {}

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
