#pragma once

#include "engine/core/Behaviour.h"
#include "game/BBQ/Order/OrderData.h"

namespace game {

class OrderDetailPanel;

// The plate beside the grill: a click lays the current order's skewers on the empty grill,
// taking their servings from the dish stock. With too little stock the customer is sent away.
class PlateUI : public engine::Behaviour {
  public:
    OrderDetailPanel* orderDetailPanel = nullptr;

    void OnClickPlate();
    // Seasons the loaded order as it asks (owners of the automatic seasoner), restarting a run
    // the plate started earlier.
    void AutoSeason();

  protected:
    // Binds the click when a button sits on the plate.
    void Awake() override;

  private:
    void SendCustomerAway(const OrderDataPtr& order);

    engine::RoutineHandle autoSeason_;
};

}  // namespace game
