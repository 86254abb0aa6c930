#pragma once

#include "engine/core/Behaviour.h"
#include "game/BBQ/Grill/ScreenTemplate.h"
#include "game/BBQ/Order/OrderData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The order being made, with its seasoning wishes; an empty look while there is none. It
// changes only when refreshed: when shown, on a click in the order list, after a serve and
// after a plate click that found too little stock.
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
};

}  // namespace game
