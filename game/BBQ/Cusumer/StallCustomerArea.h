#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"

namespace game {

// Makes one customer's view under the parent and shows that customer in it; returns the view.
using ConsumerViewTemplate = std::function<engine::GameObject*(engine::GameObject* parent,
                                                               const CustomerRuntimePtr& customer)>;

// The stall screen's customer area: it opens the stall when it starts and closes it when it
// goes with its scene (the customer flow outlives the scene), and shows every customer present
// in a view of its own, in arrival order, following the flow's changes. A customer who goes
// stays in its place for `leaveSeconds` of real time (named "LeavingConsumerUI"), so a serve
// can show how the customer took it; a newcomer takes over the place at once.
class StallCustomerArea : public engine::Behaviour {
  public:
    // Set by the scene builder: makes one customer's view under this area.
    ConsumerViewTemplate consumerTemplate;
    float leaveSeconds = 0.0f;

    // The view of a customer present or still leaving; null for one not shown.
    engine::GameObject* ViewOf(const CustomerRuntimePtr& customer) const;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    struct Shown {
        CustomerRuntimePtr customer;
        engine::GameObject* view = nullptr;
        double leftAt = -1.0;  // real time the customer went; below 0 while present
    };
    // Views for newcomers, leaving ones for those gone, all in the flow's order.
    void ShowCustomers();
    void Remove(Shown& shown);

    bool opened_ = false;
    std::vector<Shown> views_;
};

}  // namespace game
