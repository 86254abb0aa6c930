#include "game/Common/Settlement/SettlementManager.h"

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
    for (const auto& [product, perDay] : kRunningCosts)
        if (store.HasPhoneProduct(product)) cost = SaturatingAdd(cost, perDay);
    return cost;
}

void SettlementManager::Start() {
    const DayAccounts& kept = UserDataManager::Instance->GetUserData().dayAccounts;
    if (kept.date != calendar::Pack(UserDataManager::Instance->Today())) {
        Init();
        return;
    }
    currentSettlement = SettlementData{};
    currentSettlement.Cost = kept.Cost;
    currentSettlement.profit = kept.profit;
    Refresh();
}

void SettlementManager::Init() {
    currentSettlement = SettlementData{};
    Refresh();
    KeepInRecord();
}

void SettlementManager::KeepInRecord() {
    UserDataManager::Instance->GetUserData().dayAccounts = {
        .date = calendar::Pack(UserDataManager::Instance->Today()),
        .Cost = currentSettlement.Cost,
        .profit = currentSettlement.profit};
}

void SettlementManager::Refresh() {
    currentSettlement.FixedCost = ComputeFixedCost();
}

SettlementData SettlementManager::GetSettlement() {
    Refresh();
    return currentSettlement;
}

void SettlementManager::AddSale(int amount) {
    currentSettlement.profit = SaturatingAdd(currentSettlement.profit, amount);
    KeepInRecord();
}

void SettlementManager::AddPurchase(int amount) {
    currentSettlement.Cost = SaturatingAdd(currentSettlement.Cost, amount);
    KeepInRecord();
}

}  // namespace game
