#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Common/Player/GoodsItem.h"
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

    // Reads the file: false with `error` naming the file and the entry when a field is missing,
    // unknown or out of range, or a good has two entries; `out` is replaced only when it is whole.
    static bool Read(const std::string& file, MarketCatalogue& out, std::string& error);
    // Against the goods: every good has its units per click and no other id has any, and every
    // talk is about a food good (only foods unlock, so any other talk would never be due).
    bool CheckGoods(const std::vector<GoodsItem>& goods, std::string& error) const;
};

}  // namespace game
