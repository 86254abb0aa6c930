/*
 * Changes the money, income and stamina fields of the player's record, which it refers to but does
 * not own. Sums go through saturating helpers, and stamina spends are also tallied outside the
 * record until the display collects them.
 */
#include "game/Common/Player/MoneyAndStamina.h"

#include <utility>

#include "game/Common/Player/SaturatingMath.h"

namespace game {

MoneyAndStamina::MoneyAndStamina(UserData& record, std::function<void()> save)
    : record_(record), save_(std::move(save)) {}

void MoneyAndStamina::SetMoney(int value) {
    record_.money = value;
}

void MoneyAndStamina::AddMoney(int value) {
    record_.money = SaturatingAdd(record_.money, value);
}

bool MoneyAndStamina::TryConsumeMoney(int value) {
    // An exact match is enough to pay; a refusal leaves the money untouched.
    if (record_.money < value) return false;
    record_.money = SaturatingSub(record_.money, value);
    return true;
}

void MoneyAndStamina::AddTotalMoney(int income) {
    AddTotalIncome(income);
    save_();
}

void MoneyAndStamina::AddTotalIncome(int value) {
    record_.totalIncome = SaturatingAdd(record_.totalIncome, value);
}

bool MoneyAndStamina::TryConsumePower(int value) {
    if (record_.currentPower < value) return false;
    record_.currentPower = SaturatingSub(record_.currentPower, value);
    if (value > 0) unshownPowerSpend_ = SaturatingAdd(unshownPowerSpend_, value);
    return true;
}

int MoneyAndStamina::TakeUnshownPowerSpend() {
    // Reads and clears in one step, so each spend is handed out once and a second call gives 0.
    return std::exchange(unshownPowerSpend_, 0);
}

void MoneyAndStamina::ResetDailyPower() {
    record_.currentPower = record_.maxPowerPerDay;
}

void MoneyAndStamina::AddMaxPowerPerDay(int value) {
    // Raises only the maximum; the current stamina follows at the next ResetDailyPower.
    record_.maxPowerPerDay = SaturatingAdd(record_.maxPowerPerDay, value);
}

}  // namespace game
