/*
 * Keeps the list of open orders in step with the order book and carries a pick made during cooking
 * over to the next order. Each change notice reads the open orders again, updates the count and
 * rebuilds the rows. A check on each frame compares the order on the grill with the book's chosen
 * one.
 */
#include "game/BBQ/Order/OrderQueueUI.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "game/BBQ/Grill/GrillManager.h"
#include "game/BBQ/Order/OrderItemUI.h"
#include "game/BBQ/Order/OrderManager.h"
#include "game/Common/RequireService.h"
#include "game/Common/UILineTool.h"
#include "game/Common/ViewHelpers.h"

namespace game {

void OrderQueueUI::Start() {
    if (OrderManager* orders = RequireService<OrderManager>())
        orders->OnOrderChanged.Subscribe(this, [this] { RefreshUI(); });
    RefreshUI();
}

void OrderQueueUI::OnDestroy() {
    if (OrderManager* book = FindService<OrderManager>()) book->OnOrderChanged.Unsubscribe(this);
}

void OrderQueueUI::Update() {
    const GrillManager* grill = FindService<GrillManager>();
    OrderManager* book = FindService<OrderManager>();
    if (!grill || !book) return;
    if (grill->currentMakeOrder) {
        const OrderDataPtr& chosen = book->currentMakrOrder;
        // Picking A while B is on the grill stores A here; choosing B again, or clearing the
        // choice, drops the waiting pick.
        next_ = chosen && chosen != grill->currentMakeOrder ? chosen : nullptr;
        return;
    }
    // Reached only once the grill has no order. A choice already in the book wins over the waiting
    // one.
    if (next_ && !next_->isHandle && !book->currentMakrOrder) book->SetCurrentOrder(next_);
    next_ = nullptr;
}

void OrderQueueUI::ReadOpenOrders() {
    const OrderManager* orders = RequireService<OrderManager>();
    orderList = orders ? orders->GetOrderDataNoComplete() : std::vector<OrderDataPtr>{};
    if (waitOrderCount) waitOrderCount->text = std::to_string(orderList.size());
}

void OrderQueueUI::Init() {
    ReadOpenOrders();
}

void OrderQueueUI::RefreshUI() {
    ReadOpenOrders();
    engine::Debug::Log("RefreshUI {}", orderList.size());
    if (!content) return;
    // Old rows go before the template check, so without a template the list ends up empty, not
    // stale.
    DestroyChildren(content);
    if (!orderItemTemplate) return;
    for (std::size_t i = 0; i < orderList.size(); ++i) {
        engine::GameObject* row = orderItemTemplate(content);
        if (auto* item = row ? row->GetComponent<OrderItemUI>() : nullptr)
            item->SetData(orderList[i], orderDetailPanel);
        // Lines go between rows only: three orders get two.
        if (i + 1 < orderList.size())
            UILineTool::CreateHorizontalLine(content, 500.0f, 2.0f,
                                             engine::Color(0.4f, 0.3f, 0.2f, 1.0f), 0.4f);
    }
}

}  // namespace game
