/*
 * Reads the market's data file into a MarketCatalogue and checks it against the goods. The helpers
 * return a problem text, empty on success, and callers add where it happened, so the final error
 * leads from the file to the faulty entry. Read fills a local object and hands it over only when
 * the whole file passes. CheckGoods is a separate second step that needs the goods catalogue
 * loaded as well.
 */
#include "game/Market/MarketCatalogue.h"

#include <set>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "game/Common/Catalogue.h"
#include "game/Common/CatalogueEnumNames.h"
#include "game/Market/Goods/GoodsCatalogue.h"

namespace game {

namespace {

using engine::OrderedJson;

// One entry of "unitsPerClick".
struct ClickUnits {
    GoodsId goodsId = GoodsId::None;
    // Starts below the accepted minimum of 1, so a value that was not filled in cannot pass.
    int units = 0;

    // Pairs the JSON keys with the members ReadEntry fills.
    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("goodsId", &ClickUnits::goodsId),
                               Field("units", &ClickUnits::units));
    }
};

// A list under `key`, or a problem.
const OrderedJson* ListAt(const OrderedJson& root, const char* key, std::string& problem) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        problem = std::string("\"") + key + "\" must be a list";
        return nullptr;
    }
    // Points into `root`, so it is usable only while that document lives. An empty list is
    // accepted here.
    return &*it;
}

std::string ReadUnits(const OrderedJson& root, MarketCatalogue& out) {
    std::string problem;
    const OrderedJson* list = ListAt(root, "unitsPerClick", problem);
    if (!list) return problem;
    for (std::size_t i = 0; i < list->size(); ++i) {
        ClickUnits entry;
        problem = catalogue_detail::ReadEntry((*list)[i], entry, {});
        // The tests form a chain so that the first problem found is the one reported. With two
        // entries for one good, the second is refused rather than replacing the first.
        if (problem.empty() && entry.units < 1)
            problem = "\"units\" must be at least 1";
        else if (problem.empty() && out.unitsPerClick.count(entry.goodsId))
            problem = "a second entry for this good";
        if (!problem.empty())
            return "unitsPerClick entry " + std::to_string(i) + " (" + EnumName(entry.goodsId) +
                   "): " + problem;
        out.unitsPerClick[entry.goodsId] = entry.units;
    }
    return "";
}

std::string ReadTalk(const OrderedJson& entry, TalkDialogueType& talk) {
    if (!entry.is_object()) return "expected an object";
    // A misspelt key is reported by name instead of being ignored.
    for (const auto& [key, value] : entry.items())
        if (key != "fGoodsId" && key != "dialogues") return "unknown field \"" + key + "\"";
    auto id = entry.find("fGoodsId");
    if (id == entry.end()) return "missing field \"fGoodsId\"";
    std::string problem;
    // Read before the dialogues so that ReadTalks can name the good when a line below is faulty.
    if (!catalogue_detail::ReadValue(*id, talk.fGoodsId, problem))
        return "field \"fGoodsId\": " + problem;
    const OrderedJson* lines = ListAt(entry, "dialogues", problem);
    if (!lines) return problem;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        DialogueData line;
        problem = catalogue_detail::ReadEntry((*lines)[i], line, {});
        if (problem.empty() && line.content.empty()) problem = "empty \"content\"";
        if (!problem.empty()) return "line " + std::to_string(i) + ": " + problem;
        talk.dialogues.push_back(std::move(line));
    }
    return "";
}

std::string ReadTalks(const OrderedJson& root, MarketCatalogue& out) {
    std::string problem;
    const OrderedJson* list = ListAt(root, "talks", problem);
    if (!list) return problem;
    std::set<GoodsId> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        TalkDialogueType talk;
        problem = ReadTalk((*list)[i], talk);
        // The id is recorded only for a talk that read without a problem; insert gives false when
        // an earlier talk has the same good.
        if (problem.empty() && !seen.insert(talk.fGoodsId).second)
            problem = "a second talk for this good";
        if (!problem.empty())
            return "talks entry " + std::to_string(i) + " (" + EnumName(talk.fGoodsId) +
                   "): " + problem;
        out.talks.push_back(std::move(talk));
    }
    return "";
}

std::string ReadRoot(const OrderedJson& root, MarketCatalogue& out) {
    if (!root.is_object()) return "expected an object with seasonUsesPerPack, unitsPerClick, talks";
    for (const auto& [key, value] : root.items())
        if (key != "seasonUsesPerPack" && key != "unitsPerClick" && key != "talks")
            return "unknown field \"" + key + "\"";
    auto uses = root.find("seasonUsesPerPack");
    std::string problem;
    if (uses == root.end()) return "missing field \"seasonUsesPerPack\"";
    if (!catalogue_detail::ReadValue(*uses, out.seasonUsesPerPack, problem))
        return "field \"seasonUsesPerPack\": " + problem;
    if (out.seasonUsesPerPack < 1) return "\"seasonUsesPerPack\" must be at least 1";
    problem = ReadUnits(root, out);
    // Talks are read only if the units were fine; otherwise the units problem is passed on as it
    // is.
    return problem.empty() ? ReadTalks(root, out) : problem;
}

// The pointer leads into `goods` and lasts only as long as that list is unchanged; null means no
// such good.
const GoodsItem* FindGood(const std::vector<GoodsItem>& goods, GoodsId id) {
    for (const GoodsItem& item : goods)
        if (item.goodsId == id) return &item;
    return nullptr;
}

}  // namespace

bool MarketCatalogue::Read(const std::string& file, MarketCatalogue& out, std::string& error) {
    const std::string path = CataloguePath(file);
    const std::optional<std::string> text = engine::ReadWholeFile(path);
    // An unreadable file leaves `root` empty without parsing; `text` then tells the two failures
    // apart in the message.
    const std::optional<OrderedJson> root = text ? engine::ParseJsonLimited(*text) : std::nullopt;
    if (!root) {
        error = path + (text ? ": not valid JSON" : ": cannot be read");
        return false;
    }
    MarketCatalogue market;
    const std::string problem = ReadRoot(*root, market);
    if (!problem.empty()) {
        error = path + ": " + problem;
        return false;
    }
    out = std::move(market);
    return true;
}

bool MarketCatalogue::CheckGoods(const std::vector<GoodsItem>& goods, std::string& error) const {
    const std::string path = CataloguePath(kFile);
    // Both directions are checked: this loop finds ids with units but no good, the next finds
    // goods without units. With goods A and B, units for A and C fail here on C, while units for A
    // alone fail below on B.
    for (const auto& [id, units] : unitsPerClick)
        if (!FindGood(goods, id)) {
            error = path + ": unitsPerClick names " + EnumName(id) + ", no good of " +
                    kGoodsCatalogueFile;
            return false;
        }
    for (const GoodsItem& good : goods)
        if (!unitsPerClick.count(good.goodsId)) {
            error = path + ": unitsPerClick has no entry for " + good.dishName;
            return false;
        }
    for (std::size_t i = 0; i < talks.size(); ++i) {
        const GoodsItem* good = FindGood(goods, talks[i].fGoodsId);
        // Coal exists as a good but is refused here, because it is not food.
        if (!good || !good->isFoodItem) {
            error = path + ": talks entry " + std::to_string(i) + " (" +
                    EnumName(talks[i].fGoodsId) + "): no food good of " + kGoodsCatalogueFile;
            return false;
        }
    }
    return true;
}

}  // namespace game
