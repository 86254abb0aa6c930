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
// gone. Clicking it makes its order the one being made, or, while the grill holds another
// order, the next one. The row of the order in the works is framed, and a tag says "在烤",
// "下一单" or "当前".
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
    engine::GameObject* highlight = nullptr;  // framed: the order in the works
    engine::GameObject* stateTag = nullptr;   // carries stateText
    engine::Text* stateText = nullptr;

    void SetData(OrderDataPtr data, OrderDetailPanel* orderDetailPanel1);
    void OnClickItem();
    static std::string handleEndTime(const OrderData& orderData);

  protected:
    void Awake() override;
    // The clock, the progress bar and the row's state follow every frame (scaled game time
    // drives the first two).
    void Update() override;

  private:
    void ShowState();
};

}  // namespace game
