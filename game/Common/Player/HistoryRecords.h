#pragma once

#include <vector>

#include "engine/data/Record.h"

namespace game {

// One day of the stall in the record's history (`dayHistory`), or a month of older days summed
// when `days` is above 0. Whole yuan; a spend is positive in `bought`, `fixed` and `waste`.
struct DayEntry {
    int date = 0;   // packed; a month's: its last day
    int day = 0;    // the business day, counted from 1; a month's: its last day
    int days = 0;   // 0 for one day; a month's entry: the days it sums
    int money = 0;  // at the day's end, after the fixed cost
    int sales = 0;
    int bought = 0;  // the market's purchases
    int fixed = 0;
    int other = 0;  // the phone shop, relief, gift codes and task rewards together
    int waste = 0;  // what the day's end threw away, at its purchase value
    int served = 0;
    int perfect = 0;
    int noPay = 0;  // finished orders that brought nothing
    int reviews = 0;
    int good = 0;  // of the reviews, the good ones
    // Per food sold, three numbers in a row: its FoodType, the skewers of the orders that paid
    // and what they brought; foods in the order first sold.
    std::vector<int> foods = {};

    bool operator==(const DayEntry&) const = default;

    // Short keys, and every field but the date, the day and the money left out while 0: ten
    // years of entries must stay under 100 kB.
    static constexpr auto Fields() {
        using engine::Field;
        using engine::OptionalField;
        return std::make_tuple(
            Field("d", &DayEntry::date), Field("n", &DayEntry::day),
            OptionalField("days", &DayEntry::days), Field("m", &DayEntry::money),
            OptionalField("s", &DayEntry::sales), OptionalField("b", &DayEntry::bought),
            OptionalField("f", &DayEntry::fixed), OptionalField("o", &DayEntry::other),
            OptionalField("w", &DayEntry::waste), OptionalField("sv", &DayEntry::served),
            OptionalField("p", &DayEntry::perfect), OptionalField("np", &DayEntry::noPay),
            OptionalField("r", &DayEntry::reviews), OptionalField("g", &DayEntry::good),
            OptionalField("fd", &DayEntry::foods));
    }
};

}  // namespace game
