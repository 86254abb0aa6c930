#include "game/Market/MarketCatalogue.h"

#include <set>

#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"
#include "game/Common/Catalogue.h"
#include "game/Common/CatalogueEnumNames.h"

namespace game {

namespace {

using engine::OrderedJson;

// One entry of "unitsPerClick".
struct ClickUnits {
    GoodsId goodsId = GoodsId::None;
    int units = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return std::make_tuple(Field("goodsId", &ClickUnits::goodsId),
                               Field("units", &ClickUnits::units));
    }
};

const GoodsItem* FindGood(const std::vector<GoodsItem>& goods, GoodsId id) {
    for (const GoodsItem& item : goods)
        if (item.goodsId == id) return &item;
    return nullptr;
}

std::string GoodName(const std::vector<GoodsItem>& goods, GoodsId id) {
    const GoodsItem* good = FindGood(goods, id);
    return good ? good->dishName : EnumName(id);
}

// A list under `key`, or a problem.
const OrderedJson* ListAt(const OrderedJson& root, const char* key, std::string& problem) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_array()) {
        problem = std::string("\"") + key + "\" must be a list";
        return nullptr;
    }
    return &*it;
}

std::string ReadUnits(const OrderedJson& root, const std::vector<GoodsItem>& goods,
                      MarketCatalogue& out) {
    std::string problem;
    const OrderedJson* list = ListAt(root, "unitsPerClick", problem);
    if (!list) return problem;
    for (std::size_t i = 0; i < list->size(); ++i) {
        ClickUnits entry;
        problem = catalogue_detail::ReadEntry((*list)[i], entry, {});
        if (problem.empty() && !FindGood(goods, entry.goodsId))
            problem = "goodsId " + EnumName(entry.goodsId) + " is no good of the catalogue";
        else if (problem.empty() && entry.units < 1)
            problem = "\"units\" must be at least 1";
        else if (problem.empty() && out.unitsPerClick.count(entry.goodsId))
            problem = "a second entry for this good";
        if (!problem.empty())
            return "unitsPerClick entry " + std::to_string(i) + " (" +
                   GoodName(goods, entry.goodsId) + "): " + problem;
        out.unitsPerClick[entry.goodsId] = entry.units;
    }
    for (const GoodsItem& good : goods)
        if (!out.unitsPerClick.count(good.goodsId))
            return "unitsPerClick has no entry for " + good.dishName;
    return "";
}

std::string ReadTalk(const OrderedJson& entry, const std::vector<GoodsItem>& goods,
                     TalkDialogueType& talk) {
    if (!entry.is_object()) return "expected an object";
    for (const auto& [key, value] : entry.items())
        if (key != "fGoodsId" && key != "dialogues") return "unknown field \"" + key + "\"";
    auto id = entry.find("fGoodsId");
    if (id == entry.end()) return "missing field \"fGoodsId\"";
    std::string problem;
    if (!catalogue_detail::ReadValue(*id, talk.fGoodsId, problem))
        return "field \"fGoodsId\": " + problem;
    const GoodsItem* good = FindGood(goods, talk.fGoodsId);
    // Only raw foods unlock, so a talk about anything else would never be due.
    if (!good || !good->isFoodItem)
        return "fGoodsId " + EnumName(talk.fGoodsId) + " is no food good of the catalogue";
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

std::string ReadTalks(const OrderedJson& root, const std::vector<GoodsItem>& goods,
                      MarketCatalogue& out) {
    std::string problem;
    const OrderedJson* list = ListAt(root, "talks", problem);
    if (!list) return problem;
    std::set<GoodsId> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        TalkDialogueType talk;
        problem = ReadTalk((*list)[i], goods, talk);
        if (problem.empty() && !seen.insert(talk.fGoodsId).second)
            problem = "a second talk for this good";
        if (!problem.empty())
            return "talks entry " + std::to_string(i) + " (" + GoodName(goods, talk.fGoodsId) +
                   "): " + problem;
        out.talks.push_back(std::move(talk));
    }
    return "";
}

std::string ReadRoot(const OrderedJson& root, const std::vector<GoodsItem>& goods,
                     MarketCatalogue& out) {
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
    problem = ReadUnits(root, goods, out);
    return problem.empty() ? ReadTalks(root, goods, out) : problem;
}

}  // namespace

std::optional<MarketCatalogue> MarketCatalogue::Read(const std::string& file,
                                                     const std::vector<GoodsItem>& goods,
                                                     std::string& error) {
    const std::string path = CataloguePath(file);
    const std::optional<std::string> text = engine::ReadWholeFile(path);
    const std::optional<OrderedJson> root = text ? engine::ParseJsonLimited(*text) : std::nullopt;
    if (!root) {
        error = path + (text ? ": not valid JSON" : ": cannot be read");
        return std::nullopt;
    }
    MarketCatalogue market;
    const std::string problem = ReadRoot(*root, goods, market);
    if (!problem.empty()) {
        error = path + ": " + problem;
        return std::nullopt;
    }
    return market;
}

}  // namespace game
