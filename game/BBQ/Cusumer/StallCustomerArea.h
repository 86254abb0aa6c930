#pragma once

#include "engine/core/Behaviour.h"
#include "game/BBQ/Cusumer/ConsumerManager.h"

namespace game {

// Sits on the stall screen's customer area and ties the customer flow to it: the stall opens
// when the area starts and closes when the area goes with its scene. The flow itself outlives
// the scene, so every evening's stall screen hands it its own area this way.
class StallCustomerArea : public engine::Behaviour {
  public:
    // Set by the scene builder: makes one customer's view under this area.
    ConsumerViewTemplate consumerTemplate;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    bool opened_ = false;
};

}  // namespace game
