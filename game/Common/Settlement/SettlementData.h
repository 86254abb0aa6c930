#pragma once

namespace game {

// The accounts of the current day, whole yuan. The record keeps purchases and sales
// (`dayAccounts`), so a restart on the same day shows them as they were.
struct SettlementData {
    int FixedCost = 0;  // living cost plus the running costs of owned appliances
    int Cost = 0;       // spent at the market checkout today
    int SaleNum = 0;    // reset with the day; nothing counts into it
    int profit = 0;     // income from paid orders today (the day's sales, not a difference)
};

}  // namespace game
