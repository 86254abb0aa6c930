#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/BBQ/Order/OrderData.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class OrderDetailPanel;

// One row of the order list: who ordered, when, what, and how much of the allowed time is
// gone. Clicking it makes its order the one being made.
class OrderItemUI : public engine::Behaviour {
  public:
    engine::Text* tableText = nullptr;
    engine::Text* orderTime_text = nullptr;
    engine::Text* foodText = nullptr;
    engine::Text* currentTime = nullptr;
    engine::Text* endTime = nullptr;
    engine::Image* foodIcon = nullptr;
    engine::Slider* progressBar = nullptr;  // 0..1
    OrderDataPtr currentOrder;
    engine::Button* button = nullptr;  // the row's own
    OrderDetailPanel* orderDetailPanel = nullptr;

    void SetData(OrderDataPtr data, OrderDetailPanel* orderDetailPanel1);
    void OnClickItem();
    static std::string handleEndTime(const OrderData& orderData);

  protected:
    void Awake() override;
    // The clock and the progress bar move every frame (scaled game time drives both).
    void Update() override;
};

}  // namespace game
