#pragma once

#include <map>
#include <optional>
#include <string>

namespace autoplay {

class Larder;
class Screen;

// What the night's rest showed and did.
struct NightRest {
    int fixedCost = 0;   // as the day's accounts showed it
    int thrownAway = 0;  // dish servings and food goods that expired at the day advance
};

// The home screen ("Home") through its buttons and panels.
class HomeVisit {
  public:
    explicit HomeVisit(Screen& screen) : screen_(screen) {}

    // Opens the phone when there is something to do there: the relief while the money is
    // low, and, when `shopping`, the cheapest product that still leaves `reserve` yuan.
    void UsePhone(bool shopping, int reserve);
    // Hands in every task the task panel offers to hand in.
    void HandInTasks();
    // Leaves for the market; false when the home keeps the player in.
    bool LeaveForMarket();
    // Turns the goods bought this morning (units by name) into dishes at the prices the dish
    // panel suggests, learning how many servings a unit makes.
    void PrepareDishes(const std::map<std::string, int>& bought, Larder& larder);
    // Leaves for the stall; the home's refusal (its toast) when the player stays.
    std::optional<std::string> LeaveForStall();
    // Opens the day's accounts, ends the day and waits for the next morning.
    NightRest Rest();

  private:
    int Money();
    void BuyCheapestProduct(int reserve);
    // Dish servings and units of food goods held.
    int Perishables();
    // Prepared servings held, by dish.
    std::map<std::string, int> ServingsByDish();
    void WaitForToasts();

    Screen& screen_;
};

}  // namespace autoplay
