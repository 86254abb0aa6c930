#pragma once

#include "engine/core/Service.h"
#include "game/Common/Settlement/SettlementData.h"

namespace game {

// Keeps the day's accounts: the money at the day's start, the fixed cost the day advance will
// charge, the market's purchases and the stall's sales; the other rows are booked straight into
// the record (BookOtherMoney). Lives for the whole process; the day advance starts a new day with
// Init.
class SettlementManager : public engine::Service<SettlementManager> {
  public:
    SettlementData currentSettlement;

    // A new day's accounts: the money now as its start, the fixed cost computed again, every row
    // at 0.
    void Init();
    // Recomputes FixedCost only: an appliance bought today is charged tonight.
    void Refresh();
    // Refreshed, with the other rows as the record holds them.
    SettlementData GetSettlement();
    // Amounts add with saturation: hand-edited prices must not wrap the day's totals.
    void AddSale(int amount);
    void AddPurchase(int amount);

    // Living cost of the record plus the running cost of every owned appliance.
    static int ComputeFixedCost();
    // The record's accounts when they are today's, else a new day's: at start and when the
    // record is replaced.
    void TakeRecordAccounts();

  protected:
    void Awake() override { ClaimInstance(); }
    void Start() override { TakeRecordAccounts(); }

  private:
    // Whether the record's accounts belong to the record's current day.
    static bool KeptAccountsAreToday();
    // Copies the rows kept here into the record: they reach storage with the action's save.
    void KeepInRecord();
};

}  // namespace game
