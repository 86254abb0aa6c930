#pragma once

#include "engine/core/Behaviour.h"
#include "game/BBQ/Cusumer/CustomerRuntime.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One customer at the stall: the customer's picture, a speech bubble stating the order, and a
// hat on holidays. Lives from the customer's order until the customer is removed.
class ConsumerUI : public engine::Behaviour {
  public:
    engine::Image* icon = nullptr;
    engine::Image* dialogIcon = nullptr;  // the bubble
    engine::Text* dialogText = nullptr;
    engine::GameObject* holidayHat = nullptr;
    CustomerRuntimePtr customer;

    void Init(CustomerRuntimePtr data);
    void RefreshUI();
    void RefreshDialog();
};

}  // namespace game
