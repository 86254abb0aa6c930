// Money, stamina, counters and the small records of the player. Only the operations that say
// so save at once; the rest reach storage with the next save.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"

namespace game {

void UserDataManager::SetMoney(int value) {
    userData_.money = value;
}

// Saturating arithmetic keeps a large sum at the int limit instead of overflowing. The caller must
// see to the save.
void UserDataManager::AddMoney(int value) {
    userData_.money = SaturatingAdd(userData_.money, value);
}

// A refused payment changes nothing. The balance may go down to exactly 0: with 40 in hand, 40 is
// accepted and 41 refused.
bool UserDataManager::TryConsumeMoney(int value) {
    if (userData_.money < value) return false;
    userData_.money = SaturatingSub(userData_.money, value);
    return true;
}

// Raises only the income total, not the money in hand, and saves at once, unlike AddTotalIncome.
void UserDataManager::AddTotalMoney(int income) {
    AddTotalIncome(income);
    Save();
}

void UserDataManager::AddTotalIncome(int value) {
    userData_.totalIncome = SaturatingAdd(userData_.totalIncome, value);
}

bool UserDataManager::TryConsumePower(int value) {
    if (userData_.currentPower < value) return false;
    userData_.currentPower = SaturatingSub(userData_.currentPower, value);
    // The tally grows only with a real spend, so a value of 0 passes without adding to it. It lies
    // outside userData_ and is not stored with the record.
    if (value > 0) unshownPowerSpend_ = SaturatingAdd(unshownPowerSpend_, value);
    return true;
}

// Reading empties the tally, so a spend is handed out once: after spends of 5 and 10 the first
// call gives 15 and the next gives 0.
int UserDataManager::TakeUnshownPowerSpend() {
    return std::exchange(unshownPowerSpend_, 0);
}

// Sets the power to the day's maximum rather than adding to it, so unspent power does not carry
// over.
void UserDataManager::ResetDailyPower() {
    userData_.currentPower = userData_.maxPowerPerDay;
}

// Only the ceiling moves. Raising it from 40 to 50 leaves currentPower as it is until
// ResetDailyPower.
void UserDataManager::AddMaxPowerPerDay(int value) {
    userData_.maxPowerPerDay = SaturatingAdd(userData_.maxPowerPerDay, value);
}

void UserDataManager::AddBusinessDay() {
    userData_.businessDay = SaturatingAdd(userData_.businessDay, 1);
}

// Saves at once, unlike AddBusinessDay.
void UserDataManager::AddServiceNum() {
    userData_.serviceNum = SaturatingAdd(userData_.serviceNum, 1);
    Save();
}

void UserDataManager::AddGoodReviewNum(int value) {
    userData_.goodReviewNum = SaturatingAdd(userData_.goodReviewNum, value);
}

void UserDataManager::AddBadReviewNum(int value) {
    userData_.badReviewNum = SaturatingAdd(userData_.badReviewNum, value);
}

int UserDataManager::GetGoodReviewRate() const {
    // The sum is made in 64 bits, since two large int counters could overflow an int.
    const std::int64_t good = userData_.goodReviewNum;
    const std::int64_t all = good + userData_.badReviewNum;
    // Without reviews the rate is 0, which also avoids a division by zero.
    if (all == 0) return 0;
    // Single precision, truncated toward zero: 1 good of 3 is 33, 2 of 3 is 66.
    const float rate = static_cast<float>(good) / static_cast<float>(all) * 100.0f;
    // Casting a float outside the int range is undefined, so the rate is clamped first. The
    // counters accept negative amounts: 2000000000 good and -1999999999 bad make a total of 1, and
    // the rate is cut to 1000000000.
    return static_cast<int>(std::clamp(rate, -1e9f, 1e9f));
}

void UserDataManager::AddGoodReviewDataStr(const std::string& review) {
    userData_.goodReviewDatas.push_back(review);
}

void UserDataManager::AddBadReviewDataStr(const std::string& review) {
    userData_.badReviewDatas.push_back(review);
}

const std::vector<std::string>& UserDataManager::GetAllGoodReviewStr() const {
    return userData_.goodReviewDatas;
}

const std::vector<std::string>& UserDataManager::GetAllBadReviewStr() const {
    return userData_.badReviewDatas;
}

bool UserDataManager::GotoMark() const {
    return userData_.isGo;
}

void UserDataManager::setGotoMark(bool gone) {
    userData_.isGo = gone;
}

void UserDataManager::SetGiftCodeUsed(bool used) {
    userData_.hasUsedGiftCode = used;
}

void UserDataManager::SetProfitRate(int value) {
    // Held to a percentage: 130 is stored as 100 and -5 as 0.
    userData_.profitRate = std::clamp(value, 0, 100);
}

// Keeps one entry per type: the first call for a type appends it with a count of 1, and later
// calls raise that count. GetOperationLogNum relies on this, as it reads only the first match.
void UserDataManager::AddOperationLog(OperationType operationType) {
    for (OperationLog& log : userData_.operationLogs) {
        if (log._operationType == operationType) {
            log._operationTime = SaturatingAdd(log._operationTime, 1);
            return;
        }
    }
    userData_.operationLogs.push_back({operationType, 1});
}

int UserDataManager::GetOperationLogNum(OperationType operationType) const {
    for (const OperationLog& log : userData_.operationLogs)
        if (log._operationType == operationType) return log._operationTime;
    // A type that was never logged counts as 0.
    return 0;
}

void UserDataManager::AddTaskData(const std::string& taskId) {
    userData_.taskIds.push_back(taskId);
    Save();
}

const std::vector<std::string>& UserDataManager::taskDatas() const {
    return userData_.taskIds;
}

void UserDataManager::AddAchievement(const AchievementData& achievementData) {
    userData_.achievementDatas.push_back(achievementData);
    Save();
}

void UserDataManager::AddFixedCustomer(const std::shared_ptr<CustomerData>& customer) {
    auto& regulars = userData_.fixedCustomers;
    // Pointers are compared, not contents. A customer already listed keeps the old place in the
    // order, and null is not added.
    if (customer && std::find(regulars.begin(), regulars.end(), customer) == regulars.end())
        regulars.push_back(customer);
    // Runs even when nothing was added, so a list that grew too long by other means is cut here
    // too.
    DropOldestFixedCustomers(regulars);
}

void UserDataManager::DropOldestFixedCustomers(
    std::vector<std::shared_ptr<CustomerData>>& regulars) {
    // New customers go to the back, so the front holds the oldest: a list three over the limit
    // loses its first three. The size test must come first, because in a shorter list end() minus
    // the limit would lie before begin().
    if (regulars.size() > kMostFixedCustomers)
        regulars.erase(regulars.begin(), regulars.end() - kMostFixedCustomers);
}

void UserDataManager::RemoveFixedCustomer(const std::shared_ptr<CustomerData>& customer) {
    auto& regulars = userData_.fixedCustomers;
    // Null skips the search and ends up as "not found", so the erase below never gets end().
    auto it = customer ? std::find(regulars.begin(), regulars.end(), customer) : regulars.end();
    if (it != regulars.end()) regulars.erase(it);
}

// This is the live list itself: changes made through it reach the record, but are neither saved
// nor held to the limit here.
std::vector<std::shared_ptr<CustomerData>>& UserDataManager::GetFixedCustomers() {
    return userData_.fixedCustomers;
}

// The match is exact, so the caller must pass the code in the same normalised form that was given
// to addRedeemCode.
bool UserDataManager::HasUsedCode(const std::string& code) const {
    const auto& codes = userData_.redeemCodes;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void UserDataManager::addRedeemCode(const std::string& code) {
    // Duplicates are not checked here; Redeem asks HasUsedCode first.
    userData_.redeemCodes.push_back(code);
    Save();
}

void UserDataManager::addPhoneProductId(PhoneProductId id) {
    auto& owned = userData_.phoneProduct;
    // Buying IamHeigher takes AutoAddSeason's place: a list holding only AutoAddSeason becomes one
    // holding only IamHeigher. Removal and addition share the save below.
    if (id == PhoneProductId::IamHeigher) {
        auto autoSeason = std::find(owned.begin(), owned.end(), PhoneProductId::AutoAddSeason);
        if (autoSeason != owned.end()) owned.erase(autoSeason);
    }
    owned.push_back(id);
    Save();
}

bool UserDataManager::HasPhoneProduct(PhoneProductId id) const {
    const auto& owned = userData_.phoneProduct;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

}  // namespace game
