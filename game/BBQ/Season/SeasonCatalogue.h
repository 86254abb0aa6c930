#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/BBQ/Season/SeasonItem.h"

namespace game {

inline constexpr const char* kSeasonCatalogueFile = "seasons.json";

// Reads the seasoning catalogue file: a JSON list of entries with seasonType (integer),
// seasonName and the art names of its pictures. Either every entry is good or nothing is
// taken: nullopt, with `error` naming the file and the first bad entry.
std::optional<std::vector<std::shared_ptr<SeasonItem>>> ReadSeasonCatalogue(const std::string& path,
                                                                            std::string& error);

}  // namespace game
