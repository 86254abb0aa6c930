/*
 * Keeps the day's money totals in currentSettlement and mirrors them into the player's record.
 * TakeRecordAccounts picks up the record's rows if they belong to the current day and otherwise
 * calls Init, which starts from the money now. AddSale and AddPurchase change one row and copy the
 * totals to the record at once. The other rows run the opposite way: the record owns them, and
 * GetSettlement reads them into the result.
 */
#include "game/Common/Settlement/SettlementManager.h"

#include <utility>

#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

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
    const UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return 0;
    const UserDataManager& store = *found;
    int cost = store.GetUserData().dailyLivingCost;
    // Each owned product adds its own row: a living cost of 20 with the Ebike and
    // RefrigeratorGrade3 gives 20 + 2 + 5 = 27.
    for (const auto& [product, perDay] : kRunningCosts)
        if (store.HasPhoneProduct(product)) cost = SaturatingAdd(cost, perDay);
    return cost;
}

int SettlementData::OtherTotal() const {
    return SaturatingAdd(SaturatingAdd(other.shop, other.relief),
                         SaturatingAdd(other.giftCodes, other.taskRewards));
}

int SettlementData::MoneyByAccounts() const {
    // A start of 100, sales of 80, purchases of 50 and other rows of 10 give 100 + 80 - 50 + 10 =
    // 140.
    return SaturatingAdd(SaturatingSub(SaturatingAdd(startMoney, profit), Cost), OtherTotal());
}

bool SettlementManager::KeptAccountsAreToday() {
    const UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return false;
    const UserDataManager& store = *found;
    const UserData& record = store.GetUserData();
    const DayAccounts& kept = record.dayAccounts;
    // Older records hold only the date, which a stall evening moves on at midnight.
    if (kept.businessDay == DayAccounts::kUnknown)
        return kept.date == calendar::Pack(store.Today());
    return kept.businessDay == record.businessDay;
}

// For a kept record without a start, the start is worked backwards: money 130, purchases 50 and
// sales 80 give 130 + 50 - 80 = 100.
void SettlementManager::TakeRecordAccounts() {
    const UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    if (!KeptAccountsAreToday()) {
        Init();
        return;
    }
    const UserData& record = store->GetUserData();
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
    // Writes the derived start and the current business day back, so an older record is read like
    // a current one from here on.
    KeepInRecord();
}

void SettlementManager::Init() {
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    UserData& record = store->GetUserData();
    currentSettlement = SettlementData{};
    currentSettlement.startMoney = record.money;
    // KeepInRecord copies neither of these two, so a new day has to clear them in the record
    // itself; otherwise the next GetSettlement would bring the old day's other rows back.
    record.dayAccounts.other = OtherMoneyRows{};
    record.dayAccounts.orders = DayEntry{};
    Refresh();
    KeepInRecord();
}

void SettlementManager::KeepInRecord() {
    UserDataManager* found = RequireService<UserDataManager>();
    if (!found) return;
    UserDataManager& store = *found;
    DayAccounts& kept = store.GetUserData().dayAccounts;
    // The date and business day are stamped with every copy, because KeptAccountsAreToday later
    // judges the rows by them.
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
    if (const UserDataManager* store = RequireService<UserDataManager>())
        currentSettlement.other = store->GetUserData().dayAccounts.other;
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
