/*
 * Books money that moved outside the market and the stall into rows of the day's accounts, and
 * words those rows for display. Booking leaves the player's money itself alone, so the caller
 * changes that separately.
 */
#include "game/Common/Player/OtherMoney.h"

#include <utility>

#include <fmt/format.h>

#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

// Returns a reference into the record's rows, so the caller's assignment writes straight into the
// accounts.
int& RowOf(OtherMoneyRows& rows, OtherMoney kind) {
    switch (kind) {
        case OtherMoney::Shop:
            return rows.shop;
        case OtherMoney::Relief:
            return rows.relief;
        case OtherMoney::GiftCode:
            return rows.giftCodes;
        case OtherMoney::TaskReward:
            break;
    }
    // Task rewards arrive here by the break, and so would a value outside the enumeration, so a
    // row is returned in every case.
    return rows.taskRewards;
}

}  // namespace

void BookOtherMoney(OtherMoney kind, int amount) {
    UserDataManager* store = RequireService<UserDataManager>();
    if (!store) return;
    int& row = RowOf(store->GetUserData().dayAccounts.other, kind);
    row = SaturatingAdd(row, amount);
}

std::string OtherMoneyText(const OtherMoneyRows& rows) {
    const std::pair<const char*, int> named[] = {{"手机商城", rows.shop},
                                                 {"救济金", rows.relief},
                                                 {"礼包码", rows.giftCodes},
                                                 {"任务奖励", rows.taskRewards}};
    std::string text;
    for (const auto& [name, amount] : named) {
        // A row whose gains and spends cancel to 0 is left out like one that never moved.
        if (amount == 0) continue;
        if (!text.empty()) text += "，";
        text += fmt::format("{} {:+}", name, amount);
    }
    return text.empty() ? "无" : text;
}

}  // namespace game
