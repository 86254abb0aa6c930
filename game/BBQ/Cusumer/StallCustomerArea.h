#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"

namespace game {

// Makes one customer's view under the parent and shows that customer in it; returns the view.
using ConsumerViewTemplate = std::function<engine::GameObject*(engine::GameObject* parent,
                                                               const CustomerRuntimePtr& customer)>;

// The stall screen's customer area: it opens the stall when it starts and closes it when it
// goes with its scene (the customer flow outlives the scene), and shows every customer present
// in a view of its own, in arrival order, following the flow's changes.
class StallCustomerArea : public engine::Behaviour {
  public:
    // Set by the scene builder: makes one customer's view under this area.
    ConsumerViewTemplate consumerTemplate;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // Views for newcomers, none for those gone, all in the flow's order.
    void ShowCustomers();

    bool opened_ = false;
    std::vector<std::pair<CustomerRuntimePtr, engine::GameObject*>> views_;
};

}  // namespace game
