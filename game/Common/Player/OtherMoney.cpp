#include "game/Common/Player/OtherMoney.h"

#include "game/Common/Player/SaturatingMath.h"
#include "game/Common/Player/UserDataManager.h"
#include "game/Common/RequireService.h"

namespace game {

namespace {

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
    return rows.taskRewards;
}

}  // namespace

void BookOtherMoney(OtherMoney kind, int amount) {
    UserDataManager* store = RequireService<UserDataManager>("UserDataManager");
    if (!store) return;
    int& row = RowOf(store->GetUserData().dayAccounts.other, kind);
    row = SaturatingAdd(row, amount);
}

}  // namespace game
