/*
 * Builds the same forty DayEntry records on each call, with money carried from day to day, so
 * tests can compare screens against known figures.
 */
#pragma once

#include <vector>

#include "game/Common/GameTime/Calendar.h"
#include "game/Common/Player/DayHistory.h"

// Forty days of a stall's history ending 2026-05-31: growing service, a loss every eleventh
// day, chives selling most skewers and wings most income.
inline std::vector<game::DayEntry> FortyDays() {
    std::vector<game::DayEntry> days;
    int money = 1500;
    for (int i = 0; i < 40; ++i) {
        const int served = 8 + i % 9 + i / 3;
        // At i = 4, 13 services bring 130 against 292 bought and 42 fixed, a loss of 204; at 42 a
        // service the day would gain.
        const int sales = i % 11 == 4 ? served * 10 : served * 42;
        const int bought = 260 + i * 53 % 180;
        money += sales - bought - 42;
        game::DayEntry day{.date = game::calendar::Pack(game::calendar::AddDays({2026, 4, 22}, i)),
                           .day = i + 1,
                           .money = money,
                           .sales = sales,
                           .bought = bought,
                           .fixed = 42,
                           .served = served,
                           .perfect = served / 3,
                           .reviews = served / 2,
                           .good = served / 2 - i % 3};
        game::day_history::AddFood(day, {game::FoodType::GarlicChives, 2 * served, sales / 5});
        // Wings take the remainder, so the two foods' incomes add up to sales exactly.
        game::day_history::AddFood(day, {game::FoodType::ChickenWings, served, sales - sales / 5});
        days.push_back(day);
    }
    return days;
}
