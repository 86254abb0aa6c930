/*
 * Loads the seasonings from a JSON file, all or nothing: the first bad entry ends the reading with
 * no list and an `error` naming path, entry and reason. ReadSeasonCatalogue parses the file, has
 * ReadEntry check and fill each item, and itself refuses repeated types, which a single entry
 * cannot reveal.
 */
#include "game/BBQ/Season/SeasonCatalogue.h"

#include <set>

#include <fmt/format.h>

#include "engine/data/AssetRegistry.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/Json.h"

namespace game {

namespace {
// Guards the cast to SeasonType in ReadEntry: 0 to 7 pass, and a type added beyond them is refused
// until this grows.
constexpr int kSeasonTypeCount = 8;

// The picture fields of an entry: art names, each optional.
struct PictureField {
    const char* key;
    // A pointer to member lets one loop in ReadEntry fill each picture, so a further picture needs
    // a row in kPictures and no new reading code.
    engine::PictureRef SeasonItem::*member;
};
constexpr PictureField kPictures[] = {
    {"icon", &SeasonItem::icon},
    {"bottleSprite", &SeasonItem::bottleSprite},
    {"operationArm", &SeasonItem::operationArm},
    {"spoonSprite", &SeasonItem::spoonSprite},
    {"fallEffectPrefab", &SeasonItem::fallEffectPrefab},
    {"foodEffectPrefab", &SeasonItem::foodEffectPrefab},
};

// Fills `item` from one entry; the reason it is not a seasoning, or "" when it is one.
std::string ReadEntry(const engine::OrderedJson& entry, SeasonItem& item) {
    if (!entry.is_object()) return "is not an object";
    auto type = entry.find("seasonType");
    // The range is tested in 64 bits before narrowing to int; otherwise 4294967296 could shrink to
    // 0 and pass as a valid type.
    if (type == entry.end() || !type->is_number_integer() || type->get<std::int64_t>() < 0 ||
        type->get<std::int64_t>() >= kSeasonTypeCount)
        return fmt::format("needs a seasonType from 0 to {}", kSeasonTypeCount - 1);
    item.seasonType = static_cast<SeasonType>(type->get<int>());
    auto name = entry.find("seasonName");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
        return "needs a seasonName";
    item.seasonName = name->get<std::string>();
    for (const PictureField& picture : kPictures) {
        auto art = entry.find(picture.key);
        // A missing picture keeps the item's default, while one that is present but not a string
        // refuses the whole entry.
        if (art == entry.end()) continue;
        if (!art->is_string()) return fmt::format("{} must be an art name", picture.key);
        item.*picture.member = engine::AssetRegistry::Instance().Picture(art->get<std::string>());
    }
    return "";
}

// Names an entry by its index, counted from 0, and adds the name when there is a string to show;
// it must cope with entries ReadEntry refused, even ones that are not objects.
std::string Describe(const engine::OrderedJson& entry, std::size_t index) {
    auto name = entry.is_object() ? entry.find("seasonName") : entry.end();
    if (entry.is_object() && name != entry.end() && name->is_string())
        return fmt::format("entry {} ({})", index, engine::DumpJson(*name));
    return fmt::format("entry {}", index);
}
}  // namespace

std::optional<std::vector<std::shared_ptr<SeasonItem>>> ReadSeasonCatalogue(const std::string& path,
                                                                            std::string& error) {
    const std::optional<std::string> text = engine::ReadWholeFile(path);
    std::optional<engine::OrderedJson> list;
    if (text) list = engine::ParseJsonLimited(*text);
    // The tests run left to right, so the list is touched only once it has parsed; the message
    // below repeats their order to name the first that failed.
    if (!text || !list || !list->is_array() || list->empty()) {
        // The stall cannot season anything without them: an empty list is damage, not a choice.
        error = path + (!text               ? ": the file cannot be read"
                        : !list             ? ": not valid JSON"
                        : !list->is_array() ? ": expected a list of seasonings"
                                            : ": holds no seasonings");
        return std::nullopt;
    }

    std::vector<std::shared_ptr<SeasonItem>> items;
    std::set<SeasonType> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        auto item = std::make_shared<SeasonItem>();
        std::string problem = ReadEntry((*list)[i], *item);
        // The type is recorded only for an entry that read well, so a broken one reports its own
        // problem and not a repeat. For a second entry of type 3, insert returns false and the
        // message is "repeats seasonType 3".
        if (problem.empty() && !seen.insert(item->seasonType).second)
            problem = fmt::format("repeats seasonType {}", static_cast<int>(item->seasonType));
        if (!problem.empty()) {
            error = fmt::format("{}: {} {}", path, Describe((*list)[i], i), problem);
            return std::nullopt;
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace game
