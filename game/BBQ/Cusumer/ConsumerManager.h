#pragma once

#include <memory>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Service.h"
#include "engine/data/PictureRef.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"
#include "game/BBQ/Cusumer/CustomerTuning.h"
#include "game/Common/Player/GoodsItem.h"
#include "game/Common/Setting/CustomerFlowPause.h"

namespace game {

// The customers of the evening: waves during business hours, a guaranteed arrival when the
// stall stands empty, regulars before new faces, and each arrival's decision to buy or leave.
// A long-lived service; customers come only while a stall is open (OpenStall .. CloseStall).
// The stall screen shows them, following OnConsumersChanged.
class ConsumerManager : public engine::Service<ConsumerManager>, public CustomerFlowPause {
  public:
    // customers.json's, taken when the manager is created.
    CustomerTuning tuning;
    // While true (settings panel or rules pager open) the flow stands still.
    bool isPause = false;
    void SetPaused(bool paused) override { isPause = paused; }

    // Raised whenever currentConsumers gains, loses or drops customers.
    engine::Notification OnConsumersChanged;
    // The customers' pictures; no two customers present share one while enough exist.
    std::vector<engine::PictureRef> roleIcons;

    std::vector<CustomerRuntimePtr> currentConsumers;  // in arrival order
    float timer = 0.0f;
    float guaranteeTimer = 0.0f;
    float guaranteeSpawnInterval = 15.0f;  // the tuning's, shorter while the stall is new
    int currentHour = 18;
    int currentDayOfWeek = 1;  // Monday 1 .. Sunday 7
    bool currentHoliday = false;

    // The clock as the flow sees it.
    bool IsBusinessTime() const;
    bool IsWeekend() const;
    bool IsPeakHour() const;
    float GetCurrentSpawnInterval() const;

    // Arrivals. A wave attempts a few; one attempt may end with the customer leaving.
    void SpawnCustomersInWave();
    void SpawnOneConsumer();
    // Attempts until someone stays; false when no attempt did, with a warning once per cause.
    bool TrySpawnOneCustomerGuarantee();

    // Who arrives: a regular not seen today, else a new random customer.
    std::shared_ptr<CustomerData> GetSpawnableCustomer();
    std::shared_ptr<CustomerData> GetRandomRegularCustomer();
    std::shared_ptr<CustomerData> CreateRandomCustomer();
    static std::shared_ptr<CustomerData> GetRandomCustomer(
        const std::vector<std::shared_ptr<CustomerData>>& pool);
    engine::PictureRef GetRandomRoleIcon() const;

    static int CalculateProfit(const GoodsItem* goodsItem, int currentSalePrice);

    const std::vector<CustomerRuntimePtr>& GetCurrentConsumers() const { return currentConsumers; }
    // A customer leaves: served, or its order dropped for want of stock.
    void RemoveConsumer(const CustomerRuntimePtr& runtime);
    // Drops entries without a profile.
    void RefreshCurrentConsumers();

    // The stall opens for the evening: the holiday and weekday of the evening are read, and a
    // first wave comes at once (in business hours) unless customers of an evening taken up
    // again already wait, who are announced instead.
    void OpenStall();
    // The stall's scene goes: the customers present are forgotten and none come until a stall
    // opens again.
    void CloseStall();
    bool IsStallOpen() const { return stallOpen_; }

  protected:
    void Awake() override;
    // Scaled frame time; nothing happens while paused, outside business hours or while no
    // stall is open.
    void Update() override;

  private:
    // How one arrival ended: the customer stays, or why nobody does.
    enum class Arrival {
        Stays,
        NothingToSell,
        NoCustomer,
        NoFoodAtLevel,
        NoLotOfFood,
        TooProfitable,
        OverPriced,
        LowReputation,
        NoOrders,
    };
    static const char* CauseText(Arrival arrival);
    // `explain`: log why the customer leaves.
    Arrival ArriveOne(bool explain = true);
    void TickGuarantee();
    void ReadCalendar();

    bool stallOpen_ = false;
};

// A new customer's spending level, drawn with its own random stream.
class ConsumerLevelGenerator {
  public:
    static ConsumerLevel GetRandomLevel();
};

}  // namespace game
