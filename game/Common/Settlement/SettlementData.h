#pragma once

#include "game/Common/Player/Records.h"

namespace game {

// The accounts of the current day, whole yuan. The record keeps all but the fixed cost
// (`dayAccounts`), so a restart on the same day shows them as they were. Money at the day's
// start, less the purchases, plus the sales and the other rows is the money now; the fixed cost
// is charged only at the day's end.
struct SettlementData {
    int FixedCost = 0;  // living cost plus the running costs of owned appliances
    int Cost = 0;       // spent at the market checkout today
    int SaleNum = 0;    // reset with the day; nothing counts into it
    int profit = 0;     // income from paid orders today (the day's sales, not a difference)
    int startMoney = 0;
    OtherMoneyRows other;  // as of the last GetSettlement

    int OtherTotal() const;
    // What the money should be now by these accounts.
    int MoneyByAccounts() const;
};

}  // namespace game
