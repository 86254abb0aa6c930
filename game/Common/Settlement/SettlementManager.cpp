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

int SettlementData::OtherTotal() const {
    return SaturatingAdd(SaturatingAdd(other.shop, other.relief),
                         SaturatingAdd(other.giftCodes, other.taskRewards));
}

int SettlementData::MoneyByAccounts() const {
    return SaturatingAdd(SaturatingSub(SaturatingAdd(startMoney, profit), Cost), OtherTotal());
}

bool SettlementManager::KeptAccountsAreToday() {
    const UserDataManager& store = *UserDataManager::Instance;
    const UserData& record = store.GetUserData();
    const DayAccounts& kept = record.dayAccounts;
    // Older records hold only the date, which a stall evening moves on at midnight.
    if (kept.businessDay == DayAccounts::kUnknown)
        return kept.date == calendar::Pack(store.Today());
    return kept.businessDay == record.businessDay;
}

void SettlementManager::Start() {
    if (!KeptAccountsAreToday()) {
        Init();
        return;
    }
    const UserData& record = UserDataManager::Instance->GetUserData();
    const DayAccounts& kept = record.dayAccounts;
    currentSettlement = SettlementData{};
    currentSettlement.Cost = kept.Cost;
    currentSettlement.profit = kept.profit;
    currentSettlement.other = kept.other;
    // A record of an older version kept no start and no other rows: the start is the one that
    // makes its purchases and sales add up to the money.
    currentSettlement.startMoney =
        kept.startMoney != DayAccounts::kUnknown
            ? kept.startMoney
            : SaturatingSub(SaturatingAdd(record.money, kept.Cost), kept.profit);
    Refresh();
    KeepInRecord();
}

void SettlementManager::Init() {
    UserData& record = UserDataManager::Instance->GetUserData();
    currentSettlement = SettlementData{};
    currentSettlement.startMoney = record.money;
    record.dayAccounts.other = OtherMoneyRows{};
    record.dayAccounts.orders = DayEntry{};
    Refresh();
    KeepInRecord();
}

void SettlementManager::KeepInRecord() {
    UserDataManager& store = *UserDataManager::Instance;
    DayAccounts& kept = store.GetUserData().dayAccounts;
    kept.date = calendar::Pack(store.Today());
    kept.businessDay = store.GetUserData().businessDay;
    kept.startMoney = currentSettlement.startMoney;
    kept.Cost = currentSettlement.Cost;
    kept.profit = currentSettlement.profit;
}

void SettlementManager::Refresh() {
    currentSettlement.FixedCost = ComputeFixedCost();
}

SettlementData SettlementManager::GetSettlement() {
    Refresh();
    currentSettlement.other = UserDataManager::Instance->GetUserData().dayAccounts.other;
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
