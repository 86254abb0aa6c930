#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/PictureRef.h"

namespace engine {

// Hands out picture references for art names ("food/chicken_wings_raw" for
// assets/art/food/chicken_wings_raw.svg). Ids live only as long as the process.
class AssetRegistry {
  public:
    static AssetRegistry& Instance();

    // The reference of that picture; the same name always gives the same reference. An empty
    // name gives no picture.
    PictureRef Picture(const std::string& artName);
    // The art name behind a reference, or nullopt when it names no picture of this process.
    std::optional<std::string> NameOf(PictureRef picture) const;

    // Folder holding data/ and art/.
    void SetAssetFolder(std::string folder) { folder_ = std::move(folder); }
    const std::string& assetFolder() const { return folder_; }

    // The shipped folder again and no reference handed out (Engine::Reset does it).
    void Reset();

  private:
    AssetRegistry();
    std::string folder_;
    std::unordered_map<std::string, int> ids_;
    std::vector<std::string> names_;  // names_[id - 1]
};

}  // namespace engine
