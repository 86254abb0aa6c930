#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Market/Goods/GoodsItem.h"
#include "game/Market/talk/TalkDialogueType.h"

namespace game {

// The market's own data (assets/data/market.json): what a click on a price tag buys, what a
// seasoning pack is worth, and the shopkeeper's talks in the order they are played.
struct MarketCatalogue {
    static constexpr const char* kFile = "market.json";

    // Uses of every seasoning one pack adds at checkout.
    int seasonUsesPerPack = 0;
    // Units one click on a good's price tag puts into the cart; every good of the catalogue
    // has an entry.
    std::map<GoodsId, int> unitsPerClick;
    std::vector<TalkDialogueType> talks;

    // Reads the file and checks it against the goods: false with `error` naming the file and
    // the entry when anything is missing, unknown or out of range.
    static std::optional<MarketCatalogue> Read(const std::string& file,
                                               const std::vector<GoodsItem>& goods,
                                               std::string& error);
};

}  // namespace game
