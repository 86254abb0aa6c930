#pragma once

#include <memory>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Service.h"
#include "game/BBQ/Grill/GrillFoodRuntime.h"
#include "game/BBQ/Order/OrderData.h"

namespace game {

using GrillFoodPtr = std::shared_ptr<GrillFoodRuntime>;

// The stall's grill: the order being made and one skewer per serving, cooked every frame at
// the fire's rate. It survives scene changes: skewers left on it keep cooking while coal burns.
class GrillManager : public engine::Service<GrillManager> {
  public:
    // Raised after a load, flip, clear or discard.
    engine::Notification OnGrillChanged;
    // Raised when the skewers are turned over, before OnGrillChanged: the flip arm swings.
    engine::Notification OnFoodFlipped;
    OrderDataPtr currentMakeOrder;
    std::vector<GrillFoodPtr> grillFoods;  // in foodIndex order

    void setCurrentMakeOrder(OrderDataPtr orderData) { currentMakeOrder = std::move(orderData); }
    const OrderDataPtr& GetCurrentMakeOrder() const { return currentMakeOrder; }
    const std::vector<GrillFoodPtr>& GetGrillFoods() const { return grillFoods; }

    // Lays one fresh skewer per serving of the current order, replacing what lay there.
    void LoadCurrentOrderToGrill();
    // One cooking step: nothing without burning coal; otherwise the side on the fire gains
    // points at the near rate and the side facing up at the far rate.
    void TickCook(float deltaTime);
    // 0 without an order; otherwise fire.json's points per second of the fire level.
    float GetFirePointPerSecond() const;
    // Turns every skewer over (warning when stamina runs low; spends none itself).
    void FlipAllFood();
    // Empties the grill and forgets the order.
    void Clear();
    // Empties the grill and keeps the order, so the plate loads it again.
    void Discard();

  protected:
    void Awake() override { ClaimInstance(); }
    // Cooks on scaled frame time while skewers lie on the grill.
    void Update() override;
};

}  // namespace game
