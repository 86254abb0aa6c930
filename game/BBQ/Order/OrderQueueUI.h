#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/BBQ/Order/OrderData.h"
#include "game/Common/ScreenTemplate.h"

namespace engine {
class Text;
}

namespace game {

class OrderDetailPanel;

// The list of open orders. It follows the order book: every change rebuilds all rows, so a
// finished order leaves the list at once.
class OrderQueueUI : public engine::Behaviour {
  public:
    // Holds the rows and the separator lines between them.
    engine::GameObject* content = nullptr;
    // One row, carrying an OrderItemUI.
    ScreenTemplate orderItemTemplate;
    OrderDetailPanel* orderDetailPanel = nullptr;
    std::vector<OrderDataPtr> orderList;
    engine::Text* waitOrderCount = nullptr;

    void RefreshUI();
    // Counts the open orders without rebuilding the rows.
    void Init();

  protected:
    void Start() override;
    void OnDestroy() override;
    // An order picked in the list while the grill holds another waits as the next one; once
    // the grill is empty it is the order being made (the serve itself forgets the choice).
    void Update() override;

  private:
    void ReadOpenOrders();
    OrderDataPtr next_;
};

}  // namespace game
