#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/Common/Player/UserData.h"

namespace game {

// The stall's counters, the reviews, the day's marks and the log of the player's operations.
// Only AddServiceNum saves at once; the rest reach storage with the next save.
class CountersAndLogs {
  public:
    CountersAndLogs(UserData& record, std::function<void()> save);

    void AddBusinessDay();
    // One served order; saves.
    void AddServiceNum();
    // Reviews count in the totals and in the day's orders.
    void AddGoodReviewNum(int value);
    void AddBadReviewNum(int value);
    // Good reviews in whole percent of all reviews; 0 with none.
    int GetGoodReviewRate() const;
    void AddGoodReviewDataStr(const std::string& review);
    void AddBadReviewDataStr(const std::string& review);
    const std::vector<std::string>& GetAllGoodReviewStr() const;
    const std::vector<std::string>& GetAllBadReviewStr() const;
    // Whether the player has left for the stall today.
    bool GotoMark() const;
    void setGotoMark(bool gone);
    // Clamped to 0..100.
    void SetProfitRate(int value);

    void AddOperationLog(OperationType operationType);
    int GetOperationLogNum(OperationType operationType) const;

  private:
    UserData& record_;
    std::function<void()> save_;
};

}  // namespace game
