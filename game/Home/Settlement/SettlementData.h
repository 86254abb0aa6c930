#pragma once

namespace game {

// The accounts of the current day, whole yuan. Not saved: they start from zero with the program.
struct SettlementData {
    int FixedCost = 0;  // living cost plus the running costs of owned appliances
    int Cost = 0;       // spent at the market checkout today
    int SaleNum = 0;    // reset with the day; nothing counts into it
    int profit = 0;     // income from paid orders today (the day's sales, not a difference)
};

}  // namespace game
