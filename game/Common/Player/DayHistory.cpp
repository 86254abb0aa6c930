/*
 * Keeps the stall's sales history as one list of entries: month sums first, then single days,
 * oldest first. Finished orders are counted into a running entry in the record; closing the day
 * joins that count to the day's accounts, appends the result, clears the count and folds the
 * oldest single days into months. The free functions work on plain entries and tell a single day
 * from a month by `days` being 0, so that mark and the list's order must hold.
 */
#include "game/Common/Player/DayHistory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "game/Common/Player/SaturatingMath.h"

namespace game {

namespace day_history {

namespace {

constexpr int kFoodFields = 3;
constexpr int kWeek = 7;

void Add(int& into, int value) {
    into = SaturatingAdd(into, value);
}

// The entries' sales from `first` for `count` days.
std::int64_t SalesOf(const std::vector<DayEntry>& history, std::size_t first, std::size_t count) {
    // Summed in 64 bits, as several days of int sales may add up past an int. The caller keeps
    // first + count within the history.
    std::int64_t sum = 0;
    for (std::size_t i = first; i < first + count; ++i)
        sum += history[i].sales;
    return sum;
}

}  // namespace

std::vector<FoodSales> FoodsOf(const DayEntry& entry) {
    std::vector<FoodSales> foods;
    // A hand-edited list cut short keeps its whole lines.
    for (std::size_t i = 0; i + kFoodFields <= entry.foods.size(); i += kFoodFields)
        foods.push_back(
            {static_cast<FoodType>(entry.foods[i]), entry.foods[i + 1], entry.foods[i + 2]});
    return foods;
}

void AddFood(DayEntry& entry, const FoodSales& sales) {
    std::vector<int>& foods = entry.foods;
    for (std::size_t i = 0; i + kFoodFields <= foods.size(); i += kFoodFields) {
        if (foods[i] != static_cast<int>(sales.food)) continue;
        Add(foods[i + 1], sales.skewers);
        Add(foods[i + 2], sales.income);
        return;
    }
    // A cut-off tail is dropped first so that the new line starts on a multiple of three: seven
    // numbers become six, then nine. Otherwise FoodsOf would read the new line out of step.
    foods.resize(foods.size() - foods.size() % kFoodFields);
    foods.insert(foods.end(), {static_cast<int>(sales.food), sales.skewers, sales.income});
}

void Absorb(DayEntry& into, const DayEntry& later) {
    into.date = later.date;
    into.day = later.day;
    into.money = later.money;
    // A single day stores 0 but counts as 1, while a month brings its own number: a month of 30
    // and one more day make 31.
    Add(into.days, std::max(1, later.days));
    for (int DayEntry::*sum :
         {&DayEntry::sales, &DayEntry::bought, &DayEntry::fixed, &DayEntry::other, &DayEntry::waste,
          &DayEntry::served, &DayEntry::perfect, &DayEntry::noPay, &DayEntry::reviews,
          &DayEntry::good})
        Add(into.*sum, later.*sum);
    for (const FoodSales& food : FoodsOf(later))
        AddFood(into, food);
}

DayEntry Total(const std::vector<DayEntry>& entries) {
    DayEntry total;
    for (const DayEntry& entry : entries)
        Absorb(total, entry);
    return total;
}

void Fold(std::vector<DayEntry>& history, std::size_t fullDays) {
    // Months come first, then the single days, oldest first.
    auto firstDay = std::find_if(history.begin(), history.end(),
                                 [](const DayEntry& entry) { return entry.days == 0; });
    // Each pass takes one entry off the single days, by merging it or by making it a month, so the
    // loop ends.
    while (static_cast<std::size_t>(history.end() - firstDay) > fullDays) {
        // Drops the day from the packed date: 20240315 gives 202403, so equal months of different
        // years stay apart.
        const int month = firstDay->date / 100;
        if (firstDay != history.begin() && std::prev(firstDay)->date / 100 == month) {
            Absorb(*std::prev(firstDay), *firstDay);
            // Erasing invalidates the iterator; the returned one stands at the next single day.
            firstDay = history.erase(firstDay);
        } else {
            // The first day folded of a month becomes the month's entry in place, its sums already
            // right.
            firstDay->days = 1;
            ++firstDay;
        }
    }
}

int Profit(const DayEntry& entry) {
    // Added in 64 bits and clamped only at the end, so large rows can cancel out first. Waste is
    // not taken off, since purchases already count in full.
    return ClampToInt(std::int64_t(entry.sales) + entry.other - entry.bought - entry.fixed);
}

std::string WeekReview(const std::vector<DayEntry>& history, int businessDay) {
    if (businessDay <= 0 || businessDay % kWeek != 0) return "";
    const auto days = static_cast<std::size_t>(std::count_if(
        history.begin(), history.end(), [](const DayEntry& e) { return e.days == 0; }));
    // Single days stand at the end of the list, so seven of them mean the last seven entries hold
    // no month.
    if (days < kWeek) return "";
    const std::size_t end = history.size();
    const std::int64_t week = SalesOf(history, end - kWeek, kWeek);
    std::string line = fmt::format("本周收入 ¥{}", week);
    if (days < 2 * kWeek) return line;
    const std::int64_t before = SalesOf(history, end - 2 * kWeek, kWeek);
    // Without income in the week before there is nothing to divide by, so the comparison is left
    // out.
    if (before <= 0) return line;
    // The size of the change in whole percent: 1000 then 1120 gives 12. A change that rounds to 0
    // reads as level.
    const auto percent = std::llround(double(std::llabs(week - before)) * 100.0 / double(before));
    if (percent == 0) return line + "，与上周持平";
    return line + fmt::format("，比上周{} {}%", week > before ? "多" : "少", percent);
}

}  // namespace day_history

DayHistory::DayHistory(UserData& record) : record_(record) {}

void DayHistory::CountOrder(FoodType food, int skewers, int paid, bool served, bool perfect) {
    DayEntry& today = record_.dayAccounts.orders;
    if (served) today.served = SaturatingAdd(today.served, 1);
    if (perfect) today.perfect = SaturatingAdd(today.perfect, 1);
    // An order that paid nothing gets no food line, which keeps unpaid skewers out of `foods`.
    if (paid == 0) {
        today.noPay = SaturatingAdd(today.noPay, 1);
        return;
    }
    day_history::AddFood(today, {food, skewers, paid});
}

void DayHistory::CloseDay(DayEntry accounts) {
    const DayEntry& orders = record_.dayAccounts.orders;
    accounts.served = orders.served;
    accounts.perfect = orders.perfect;
    accounts.noPay = orders.noPay;
    accounts.reviews = orders.reviews;
    accounts.good = orders.good;
    accounts.foods = orders.foods;
    accounts.days = 0;
    record_.dayHistory.push_back(std::move(accounts));
    // Cleared only after the copies above, because `orders` refers to this same entry.
    record_.dayAccounts.orders = DayEntry{};
    day_history::Fold(record_.dayHistory);
}

}  // namespace game
