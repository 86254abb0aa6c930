#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/Common/Player/Enums.h"
#include "game/Common/Player/HistoryRecords.h"
#include "game/Common/Player/UserData.h"

namespace game {

// One food's line of a history entry.
struct FoodSales {
    FoodType food = FoodType::None;
    int skewers = 0;
    int income = 0;
    bool operator==(const FoodSales&) const = default;
};

// The rules of the day-by-day history, on plain entries.
namespace day_history {

// Single days kept before the oldest is folded into its month.
inline constexpr std::size_t kFullDays = 400;

std::vector<FoodSales> FoodsOf(const DayEntry& entry);
void AddFood(DayEntry& entry, const FoodSales& sales);
// Adds the sums of a later entry (a day or a month) into `into`, which takes its date, business
// day and money, and counts its days.
void Absorb(DayEntry& into, const DayEntry& later);
// The entries summed as one; none sum to an empty entry.
DayEntry Total(const std::vector<DayEntry>& entries);
// Keeps the last `fullDays` single days; each older day joins the entry of its month.
void Fold(std::vector<DayEntry>& history, std::size_t fullDays = kFullDays);
// The day's profit as the accounts count it: sales and other rows, less purchases and the
// fixed cost.
int Profit(const DayEntry& entry);
// The new-day card's line at the end of every seventh business day: the week's income and how
// it compares with the week before ("本周收入 ¥820，比上周多 12%"); "" on other days.
std::string WeekReview(const std::vector<DayEntry>& history, int businessDay);

}  // namespace day_history

// The record's history: the day's orders counted into the day's accounts as they finish, and
// each ended day closed into `dayHistory`. Nothing here saves: the changes go with the stall's
// and the day advance's own writes.
class DayHistory {
  public:
    explicit DayHistory(UserData& record);

    // An order finished at the stall: served or not, and what it paid.
    void CountOrder(FoodType food, int skewers, int paid, bool served, bool perfect);
    // The day just ended with its accounts filled in: its orders and reviews are joined from
    // the day's count, the entry appended and the oldest days folded.
    void CloseDay(DayEntry accounts);
    const std::vector<DayEntry>& History() const { return record_.dayHistory; }

  private:
    UserData& record_;
};

}  // namespace game
