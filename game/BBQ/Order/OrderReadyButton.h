#pragma once

#include "engine/core/Behaviour.h"
#include "game/BBQ/Order/OrderServing.h"

namespace engine {
class Button;
}

namespace game {

class OrderDetailPanel;
class ReviewBarrageUI;
class ServeAnswerUI;
struct UserData;

// The stall's serve button: shown while the grill holds a skewer; a click serves the order on
// the grill to its customer (see OrderServing for the judging).
class OrderReadyButton : public engine::Behaviour {
  public:
    engine::Button* button = nullptr;
    OrderDetailPanel* orderDetailPanel = nullptr;  // refreshed after a serve
    ReviewBarrageUI* reviewBarrageUI = nullptr;    // shows the customer's review
    ServeAnswerUI* serveAnswer = nullptr;          // shows how the serve went
    UserData* _userData = nullptr;                 // the player's record, taken at start
    OrderServing serving;

    // Shows the button exactly while the grill exists and holds at least one skewer.
    void UpdateButtonState();
    void OnClickServe();

  protected:
    // Binds the click, wires the review and detail views and follows the grill.
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
