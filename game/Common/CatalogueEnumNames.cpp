/*
 * Turns enumeration values into names for messages by using the value as an index into a table.
 * Each enumeration has its own table and all of them share one bounds-checked lookup.
 */
#include "game/Common/CatalogueEnumNames.h"

#include <array>
#include <string_view>

namespace game {

namespace {

template <class E, std::size_t N>
std::string NameIn(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::int32_t>(value);
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // With the seven food names, 2 gives "ChickenWings" and 7 gives "7".
    if (index >= 0 && static_cast<std::size_t>(index) < N) return std::string(names[index]);
    return std::to_string(index);
}

}  // namespace

std::string EnumName(GoodsId id) {
    // Position is meaning here: the names must stand in the order of the enumeration's values,
    // starting at 0, or messages name the wrong member.
    static constexpr std::array<std::string_view, 9> kNames = {
        "None",   "GarlicChives", "ChickenWings", "PorkBelly", "Coal",
        "Season", "Lobster",      "WagyuBeef",    "KingCrab"};
    return NameIn(kNames, id);
}

std::string EnumName(FoodType type) {
    // Not interchangeable with the goods table: "Lobster" is at 4 here and at 6 there.
    static constexpr std::array<std::string_view, 7> kNames = {
        "None", "GarlicChives", "ChickenWings", "PorkBelly", "Lobster", "WagyuBeef", "KingCrab"};
    return NameIn(kNames, type);
}

std::string EnumName(SeasonType type) {
    static constexpr std::array<std::string_view, 8> kNames = {
        "Cumin",        "Onion", "PepperAndSalt",  "Sesame",
        "MincedGarlic", "Oil",   "RedChiliPowder", "SoySauce"};
    return NameIn(kNames, type);
}

std::string EnumName(ConsumerLevel level) {
    static constexpr std::array<std::string_view, 4> kNames = {"Common", "Height", "VeryHeight",
                                                               "QuiteExpensive"};
    return NameIn(kNames, level);
}

}  // namespace game
