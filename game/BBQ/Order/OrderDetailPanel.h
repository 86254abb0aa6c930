#pragma once

#include "engine/core/Behaviour.h"
#include "game/BBQ/Order/OrderData.h"
#include "game/Common/ScreenTemplate.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The order in the works, with its seasoning wishes: the one on the grill while there is one,
// else the order being made (chosen in the list, or the first open one); an empty look while
// there is none. It follows the grill and the order book by itself.
class OrderDetailPanel : public engine::Behaviour {
  public:
    engine::GameObject* emptyRoot = nullptr;
    engine::GameObject* detailRoot = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* timeText = nullptr;
    engine::Text* foodText = nullptr;
    engine::Text* incomeText = nullptr;
    engine::Image* foodIcon = nullptr;
    engine::GameObject* requestRoot = nullptr;
    // One request row, carrying a RequestItemUI.
    ScreenTemplate requestItemTemplate;
    OrderDataPtr order;

    void Refresh();
    void ShowEmpty();
    void ShowDetail();

  protected:
    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }
    // Shows another order as soon as the one in the works changes.
    void Update() override;
};

}  // namespace game
