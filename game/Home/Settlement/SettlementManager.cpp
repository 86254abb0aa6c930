/*
 * Keeps the current day's totals and derives the fixed cost from the player record. Sales and
 * purchases add up in currentSettlement as they are reported, while the fixed cost is computed
 * afresh on reading, because ownership can change during the day.
 */
#include "game/Home/Settlement/SettlementManager.h"

#include <utility>

#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"

namespace game {

namespace {

// Running cost a day of the appliances that have one.
constexpr std::pair<PhoneProductId, int> kRunningCosts[] = {
    {PhoneProductId::Ebike, 2},
    {PhoneProductId::AirConditioner, 2},
    {PhoneProductId::RefrigeratorGrade1, 2},
    {PhoneProductId::RefrigeratorGrade3, 5},
    {PhoneProductId::RunningCar, 3},
};

}  // namespace

int SettlementManager::ComputeFixedCost() {
    const UserDataManager& store = *UserDataManager::Instance;
    int cost = store.GetUserData().dailyLivingCost;
    // With a living cost of 20, an Ebike and a RefrigeratorGrade3, the result is 20 + 2 + 5 = 27.
    // Both refrigerator grades count when both are owned.
    for (const auto& [product, perDay] : kRunningCosts)
        if (store.HasPhoneProduct(product)) cost = SaturatingAdd(cost, perDay);
    return cost;
}

void SettlementManager::Init() {
    currentSettlement = SettlementData{};
    Refresh();
}

void SettlementManager::Refresh() {
    currentSettlement.FixedCost = ComputeFixedCost();
}

SettlementData SettlementManager::GetSettlement() {
    // Refreshed before the copy is made, so the caller sees appliances bought since the last
    // reading.
    Refresh();
    return currentSettlement;
}

void SettlementManager::AddSale(int amount) {
    currentSettlement.profit = SaturatingAdd(currentSettlement.profit, amount);
}

void SettlementManager::AddPurchase(int amount) {
    currentSettlement.Cost = SaturatingAdd(currentSettlement.Cost, amount);
}

}  // namespace game
