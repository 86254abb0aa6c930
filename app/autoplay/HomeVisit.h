#pragma once

#include <optional>
#include <string>

namespace autoplay {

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
    // Leaves for the stall; the home's refusal (its toast) when the player stays.
    std::optional<std::string> LeaveForStall();
    // Opens the day's accounts, ends the day and waits for the next morning.
    NightRest Rest();

  private:
    int Money();
    void BuyCheapestProduct(int reserve);
    // Dish servings and units of food goods held.
    int Perishables();

    Screen& screen_;
};

}  // namespace autoplay
