/*
 * Updates counters, review texts and operation counts in the player's record, held by reference
 * and so required to outlive this object. Review numbers go to the lifetime totals and to today's
 * order entry in the same call, while the review texts are kept in separate lists that the numbers
 * do not depend on.
 */
#include "game/Common/Player/CountersAndLogs.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "game/Common/Player/SaturatingMath.h"

namespace game {

CountersAndLogs::CountersAndLogs(UserData& record, std::function<void()> save)
    : record_(record), save_(std::move(save)) {}

void CountersAndLogs::AddBusinessDay() {
    record_.businessDay = SaturatingAdd(record_.businessDay, 1);
}

void CountersAndLogs::AddServiceNum() {
    record_.serviceNum = SaturatingAdd(record_.serviceNum, 1);
    save_();
}

void CountersAndLogs::AddGoodReviewNum(int value) {
    record_.goodReviewNum = SaturatingAdd(record_.goodReviewNum, value);
    DayEntry& today = record_.dayAccounts.orders;
    today.reviews = SaturatingAdd(today.reviews, value);
    today.good = SaturatingAdd(today.good, value);
}

void CountersAndLogs::AddBadReviewNum(int value) {
    record_.badReviewNum = SaturatingAdd(record_.badReviewNum, value);
    DayEntry& today = record_.dayAccounts.orders;
    // A bad review raises only the day's total, so the day's bad reviews are reviews minus good.
    today.reviews = SaturatingAdd(today.reviews, value);
}

int CountersAndLogs::GetGoodReviewRate() const {
    // Summed in 64 bits, because two int counters near their limit would overflow an int.
    const std::int64_t good = record_.goodReviewNum;
    const std::int64_t all = good + record_.badReviewNum;
    // Without reviews the division below would be 0 / 0, a NaN that cannot be converted to int.
    if (all == 0) return 0;
    // Single precision, truncated toward zero: 1 good of 3 is 33, 2 of 3 is 66.
    const float rate = static_cast<float>(good) / static_cast<float>(all) * 100.0f;
    // The clamp keeps the value within the int range before the cast, even when negative counters
    // make the quotient extreme.
    return static_cast<int>(std::clamp(rate, -1e9f, 1e9f));
}

void CountersAndLogs::AddGoodReviewDataStr(const std::string& review) {
    record_.goodReviewDatas.push_back(review);
}

void CountersAndLogs::AddBadReviewDataStr(const std::string& review) {
    record_.badReviewDatas.push_back(review);
}

const std::vector<std::string>& CountersAndLogs::GetAllGoodReviewStr() const {
    return record_.goodReviewDatas;
}

const std::vector<std::string>& CountersAndLogs::GetAllBadReviewStr() const {
    return record_.badReviewDatas;
}

bool CountersAndLogs::GotoMark() const {
    return record_.isGo;
}

void CountersAndLogs::setGotoMark(bool gone) {
    record_.isGo = gone;
}

void CountersAndLogs::SetProfitRate(int value) {
    record_.profitRate = std::clamp(value, 0, 100);
}

void CountersAndLogs::AddOperationLog(OperationType operationType) {
    // One entry per operation type: a repeat raises the existing count, and only a type not found
    // is appended, starting at 1. The lookup below relies on this, as it stops at the first match.
    for (OperationLog& log : record_.operationLogs) {
        if (log._operationType == operationType) {
            log._operationTime = SaturatingAdd(log._operationTime, 1);
            return;
        }
    }
    record_.operationLogs.push_back({operationType, 1});
}

int CountersAndLogs::GetOperationLogNum(OperationType operationType) const {
    for (const OperationLog& log : record_.operationLogs)
        if (log._operationType == operationType) return log._operationTime;
    // An operation that was never logged has no entry and counts as zero.
    return 0;
}

}  // namespace game
