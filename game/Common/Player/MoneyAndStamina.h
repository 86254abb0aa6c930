#pragma once

#include <functional>

#include "game/Common/Player/UserData.h"

namespace game {

// The player's money, income and daily stamina. Only AddTotalMoney saves at once; the rest
// reach storage with the next save.
class MoneyAndStamina {
  public:
    MoneyAndStamina(UserData& record, std::function<void()> save);

    void SetMoney(int value);
    void AddMoney(int value);
    bool TryConsumeMoney(int value);
    // Income of an order judged perfect or successful; saves.
    void AddTotalMoney(int income);
    void AddTotalIncome(int value);

    bool TryConsumePower(int value);
    // Stamina spent since the last call, for the bar to show; not part of the record.
    int TakeUnshownPowerSpend();
    void ResetDailyPower();
    void AddMaxPowerPerDay(int value);

  private:
    UserData& record_;
    std::function<void()> save_;
    int unshownPowerSpend_ = 0;
};

}  // namespace game
